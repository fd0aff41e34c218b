#include "core/column/ColumnStringIO.h"

#include "core/column/Column.h"
#include "core/filters/AbstractSimpleFilter.h"

ColumnStringIO::ColumnStringIO(Column *owner) : AbstractColumn(tr("as string")), m_owner(owner)
{
}

Kelvaro::ColumnDataType ColumnStringIO::dataType() const
{
    return Kelvaro::TypeQString;
}

Kelvaro::ColumnMode ColumnStringIO::columnMode() const
{
    return Kelvaro::Text;
}

int ColumnStringIO::rowCount() const
{
    return m_owner->rowCount();
}

Kelvaro::PlotDesignation ColumnStringIO::plotDesignation() const
{
    return m_owner->plotDesignation();
}

bool ColumnStringIO::isInvalidAt(int row) const
{
    return m_setting ? false : m_owner->isInvalidAt(row);
}

QString ColumnStringIO::textAt(int row) const
{
    if (m_setting)
        return m_pendingText;
    return m_owner->outputFilter()->output(0)->textAt(row);
}
