// The grid display's table model.
#include "browse/BrowModel.h"
#include "core/ToSetups.h"
#include "platform/VclTypes.h"

#include <QBrush>
#include <algorithm>

TBrowModel::TBrowModel(TBrowDataSet& ds, QObject* parent) : QAbstractTableModel(parent), m_ds(ds) {}

void TBrowModel::setSpalten(std::vector<TBrowSpalte> s)
{
    // Resetting the model, not only swapping the vector, makes views ask columnCount and every
    // header again.
    beginResetModel();
    m_spalten = std::move(s);
    endResetModel();
}

void TBrowModel::neuGelesen()
{
    // Nothing changes here; the reset alone makes views ask rowCount anew and drop every cell they
    // show, since places of rows may differ in the new keyset.
    beginResetModel();
    endResetModel();
}

int TBrowModel::rowCount(const QModelIndex& parent) const
{
    // Only the counted size of the selection; no row id or row is read for it.
    return parent.isValid() ? 0 : m_ds.RecordCount();
}

int TBrowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_spalten.size());
}

QString TBrowModel::zellText(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return QString();
    if (v.typeId() == QMetaType::QByteArray) return QString(); // record images are not shown as text
    QString s = v.toString();
    // Control characters show as blanks (the text is copied only when it has any).
    const auto steuer = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    // With no control character the string is answered as it is, and the loop below runs only
    // otherwise.
    if (std::none_of(s.cbegin(), s.cend(), steuer)) return s;
    for (QChar& c : s)
        if (steuer(c)) c = QLatin1Char(' ');
    return s;
}

QVariant TBrowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= int(m_spalten.size())) return QVariant();
    const TBrowSpalte& sp = m_spalten[size_t(index.column())];
    // The tooltip shows the same text as the cell.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((sp.rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    // Without an istMarkiert callback no row is marked; a zero GlobMarkierColor falls back to a
    // fixed colour.
    if (role == Qt::BackgroundRole && istMarkiert && istMarkiert(index.row()))
        return QBrush(GlobMarkierColor ? vcl::toQColor(GlobMarkierColor) : QColor(168, 202, 236));
    return QVariant();
}

QString TBrowModel::text(int row, int col) const
{
    if (row < 0 || col < 0 || col >= int(m_spalten.size())) return QString();
    // wert fetches row blocks into the data set's caches, hence the const_cast from this const
    // method.
    return zellText(const_cast<TBrowDataSet&>(m_ds).wert(row, m_spalten[size_t(col)].feld));
}

QVariant TBrowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < int(m_spalten.size()) ? m_spalten[size_t(section)].caption : QString();
    return QVariant();
}
