#pragma once
// The table model of the grid display: one column per header entry, one row per row of the data set.
// Rows are read through the data set's row access (blocks of 50 by row id); the model never moves the cursor.
#include "browse/BrowDataSet.h"
#include "browse/BrowTypes.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

struct TBrowSpalte
{
    QString caption; // header text
    QString feld;    // table column, or the name of a calculated field
    bool rechts = false;
};

class TBrowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TBrowModel(TBrowDataSet& ds, QObject* parent = nullptr);

    void setSpalten(std::vector<TBrowSpalte> s);
    const std::vector<TBrowSpalte>& spalten() const { return m_spalten; }
    // Called when the data set holds a new keyset.
    void neuGelesen();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text a cell shows: the value as it stands (numbers are never reformatted), control characters
    // shown as blanks.
    static QString zellText(const QVariant& v);
    // The text of cell (row, col), both 0-based; empty outside the columns.
    QString text(int row, int col) const;
    // Whether a row (0-based) is marked by the row selection; marked rows take the mark colour.
    std::function<bool(int row)> istMarkiert;

private:
    TBrowDataSet& m_ds;
    std::vector<TBrowSpalte> m_spalten;
};
