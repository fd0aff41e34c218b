/*
 * Works out selected rows and columns from the ranges of a selection, without visiting single
 * cells. spans() turns each range into a pair of intervals, along and across the orientation asked
 * for, and selects() tests one section against them. selectedRuns() applies that test to whole
 * stretches of sections, and the list, count, first and last answers are all read from its runs.
 */
#include "widgets/ItemSelectionQuery.h"

#include <QItemSelectionModel>

#include <algorithm>

// The ranges are copied here, so answers built on them keep to the selection as it was at
// construction, while isCellSelected() asks the live selection model. Each initializer uses the
// ones before it, so the members must stay declared in this order.
ItemSelectionQuery::ItemSelectionQuery(const QItemSelectionModel *selection, int rows)
    : m_selection(selection && selection->model() ? selection : nullptr),
      m_ranges(m_selection ? m_selection->selection() : QItemSelection()),
      m_heldRows(m_selection ? m_selection->model()->rowCount() : 0),
      m_rows(std::max(rows, m_heldRows))
{ }

QVector<QPair<ItemSelectionQuery::Span, ItemSelectionQuery::Span>> ItemSelectionQuery::spans(
    Qt::Orientation orientation) const
{
    QVector<QPair<Span, Span>> spans;
    spans.reserve(m_ranges.size());
    for (const QItemSelectionRange &range : m_ranges) {
        const Span columns(range.left(), range.right());
        // With 256 rows held of 1000, a range over rows 10 to 255 is read as 10 to 999, while one
        // over 10 to 100 stays as it is.
        const Span rows(range.top(),
                        range.bottom() == m_heldRows - 1 ? m_rows - 1 : range.bottom());
        spans.append(orientation == Qt::Horizontal ? qMakePair(columns, rows)
                                                   : qMakePair(rows, columns));
    }
    return spans;
}

bool ItemSelectionQuery::selects(const QVector<QPair<Span, Span>> &spans,
                                 Qt::Orientation orientation, int section, bool full) const
{
    QVector<Span> across;
    for (const auto &span : spans) {
        if (span.first.first <= section && section <= span.first.second)
            across.append(span.second);
    }
    // Being touched is enough unless full is asked for; a section that no range touches is never
    // full. A null selection has no ranges and so returns here, before the model is needed.
    if (!full || across.isEmpty())
        return !across.isEmpty();
    const int length = orientation == Qt::Horizontal ? m_rows : m_selection->model()->columnCount();
    // The sweep below finds gaps only if the spans come in order of their start. For a length of
    // 10, spans 0-4 and 3-9 raise covered to 5 and then 10, which is full; with 0-4 and 6-9, 6
    // lies beyond 5 and leaves a gap.
    std::sort(across.begin(), across.end());
    int covered = 0; // every item before this one is selected
    for (const Span &span : qAsConst(across)) {
        if (span.first > covered)
            return false;
        // The maximum matters where a span lies inside an earlier one and would otherwise pull the
        // mark back.
        covered = std::max(covered, span.second + 1);
    }
    return covered >= length;
}

bool ItemSelectionQuery::isSelected(Qt::Orientation orientation, int section, bool full) const
{
    return m_selection && selects(spans(orientation), orientation, section, full);
}

QVector<QPair<int, int>> ItemSelectionQuery::selectedRuns(Qt::Orientation orientation,
                                                          bool full) const
{
    const QVector<QPair<Span, Span>> all = spans(orientation);
    // Between two consecutive range edges every section is selected alike, so one test per
    // stretch answers for all of its sections.
    QVector<int> edges;
    // The second edge is the first section past the range. Columns 2-5 and 4-8 give the edges 2,
    // 4, 6 and 9, and so the stretches 2-3, 4-5 and 6-8, which merge into the run 2-8 when all are
    // selected.
    for (const auto &span : all)
        edges << span.first.first << span.first.second + 1;
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    QVector<Span> runs;
    // The last edge lies past every range and starts no stretch.
    for (int i = 0; i + 1 < edges.size(); ++i) {
        if (!selects(all, orientation, edges[i], full))
            continue;
        if (!runs.isEmpty() && runs.last().second + 1 == edges[i])
            runs.last().second = edges[i + 1] - 1;
        else
            runs.append(Span(edges[i], edges[i + 1] - 1));
    }
    return runs;
}

QVector<int> ItemSelectionQuery::selectedSections(Qt::Orientation orientation, bool full) const
{
    // This list grows with the number of selected sections; count() and selectedRuns() avoid that
    // cost for large selections.
    QVector<int> sections;
    for (const Span &run : selectedRuns(orientation, full)) {
        for (int section = run.first; section <= run.second; ++section)
            sections.append(section);
    }
    return sections;
}

int ItemSelectionQuery::count(Qt::Orientation orientation, bool full) const
{
    int sections = 0;
    for (const Span &run : selectedRuns(orientation, full))
        sections += run.second - run.first + 1;
    return sections;
}

int ItemSelectionQuery::first(Qt::Orientation orientation, bool full) const
{
    const QVector<Span> runs = selectedRuns(orientation, full);
    return runs.isEmpty() ? -1 : runs.first().first;
}

int ItemSelectionQuery::last(Qt::Orientation orientation, bool full) const
{
    const QVector<Span> runs = selectedRuns(orientation, full);
    return runs.isEmpty() ? -2 : runs.last().second;
}

bool ItemSelectionQuery::isCellSelected(int row, int column) const
{
    if (!m_selection)
        return false;
    const QAbstractItemModel *model = m_selection->model();
    if (row < 0 || column < 0 || row >= m_rows || column >= model->columnCount())
        return false;
    // A row below those held is selected where the last one held is.
    return m_selection->isSelected(model->index(std::min(row, m_heldRows - 1), column));
}
