/*
 * Presents a column as texts and turns texts written to it into the column's own values. Reads go
 * to the owner's output filter; writes pass its input filter, whose output column is then copied
 * into the owner. The copying methods lend that filter another source while they run, whereas
 * setTextAt() lets the filter read this view, which answers with the pending text.
 */
#include "core/column/ColumnStringIO.h"

#include "core/column/Column.h"
#include "core/column/ColumnPrivate.h"
#include "core/filters/AbstractSimpleFilter.h"

#include <QScopeGuard>

// The name is never shown: the view belongs to no folder and no list names it.
ColumnStringIO::ColumnStringIO(Column *owner)
    : AbstractColumn(QStringLiteral("as string")), m_owner(owner)
{ }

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
    // The owner's validity describes the cells as they were, not the text being entered.
    return m_setting ? false : m_owner->isInvalidAt(row);
}

QString ColumnStringIO::textAt(int row) const
{
    if (m_setting)
        return m_pendingText;
    // The filter itself, which its output column would ask: that column is made only on need.
    return m_owner->outputFilter()->textAt(row);
}

template <typename Copy>
bool ColumnStringIO::copyThroughInputFilter(const AbstractColumn *source, Copy copy)
{
    if (!source || source->columnMode() != Kelvaro::Text)
        return false;
    AbstractSimpleFilter *filter = m_owner->d->inputFilter();
    filter->connectInput(0, source);
    // The filter converts as it is read, so the source must stay connected until the copy is done.
    // The guard then gives the port back to this view, on which setTextAt() relies.
    const auto reconnect = qScopeGuard([this, filter] { filter->connectInput(0, this); });
    copy(filter->output(0));
    return true;
}

bool ColumnStringIO::copy(const AbstractColumn *other)
{
    return copyThroughInputFilter(
        other, [this](const AbstractColumn *converted) { m_owner->copy(converted); });
}

bool ColumnStringIO::copyRows(const AbstractColumn *source, int sourceStart, int destStart,
                              int numRows)
{
    return copyThroughInputFilter(source, [=](const AbstractColumn *converted) {
        m_owner->copyRows(converted, sourceStart, destStart, numRows);
    });
}

void ColumnStringIO::replaceTexts(int first, const QStringList &texts)
{
    const Column temporary(QStringLiteral("tmp"), texts);
    copyRows(&temporary, 0, first, texts.size());
}

void ColumnStringIO::setTextAt(int row, const QString &text)
{
    m_setting = true;
    m_pendingText = text;
    const auto reset = qScopeGuard([this] {
        m_setting = false;
        m_pendingText.clear();
    });
    // Row 0 yields the new text: while m_setting is on, textAt() ignores the row it is asked for.
    m_owner->copyRows(m_owner->d->inputFilter()->output(0), 0, row, 1);
}
