#pragma once
// A source of one current row with named fields: the query slots of the SQLite driver and the data sets
// that list displays bind to a record object (LinkTable) both offer it.
#include <QString>
#include <QVariant>

class IRowSource
{
public:
    virtual ~IRowSource() = default;
    virtual int fieldCount() const = 0;
    virtual QString fieldName(int i) const = 0;
    // Position of a field by name (ASCII case ignored, as SQLite names compare), -1 when absent.
    virtual int fieldIndex(const QString& name) const = 0;
    // True while the source stands on a row.
    virtual bool hasRow() const = 0;
    // Value of field i in the current row; null outside a row.
    virtual QVariant fieldValue(int i) const = 0;
    // Replaces the source's statement and opens it; sources that cannot do that answer false.
    virtual bool requery(const QString& sql)
    {
        Q_UNUSED(sql);
        return false;
    }

    QVariant fieldValue(const QString& name) const
    {
        const int i = fieldIndex(name);
        return i < 0 ? QVariant() : fieldValue(i);
    }
};
