#include "widgets/ItemSelectionQuery.h"

#include <QItemSelectionModel>

#include <algorithm>

ItemSelectionQuery::ItemSelectionQuery(const QItemSelectionModel *selection)
    : m_selection(selection && selection->model() ? selection : nullptr),
      m_ranges(m_selection ? m_selection->selection() : QItemSelection())
{
}

QVector<QPair<ItemSelectionQuery::Span, ItemSelectionQuery::Span>>
ItemSelectionQuery::spans(Qt::Orientation orientation) const
{
    QVector<QPair<Span, Span>> spans;
    spans.reserve(m_ranges.size());
    for (const QItemSelectionRange &range : m_ranges) {
        const Span columns(range.left(), range.right());
        const Span rows(range.top(), range.bottom());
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
    if (!full || across.isEmpty())
        return !across.isEmpty();
    const QAbstractItemModel *model = m_selection->model();
    const int length = orientation == Qt::Horizontal ? model->rowCount() : model->columnCount();
    std::sort(across.begin(), across.end());
    int covered = 0; // every item before this one is selected
    for (const Span &span : qAsConst(across)) {
        if (span.first > covered)
            return false;
        covered = std::max(covered, span.second + 1);
    }
    return covered >= length;
}

bool ItemSelectionQuery::isSelected(Qt::Orientation orientation, int section, bool full) const
{
    return m_selection && selects(spans(orientation), orientation, section, full);
}

QVector<int> ItemSelectionQuery::selectedSections(Qt::Orientation orientation, bool full) const
{
    const QVector<QPair<Span, Span>> all = spans(orientation);
    // Between two consecutive range edges every section is selected alike, so one test per
    // stretch answers for all of its sections.
    QVector<int> edges;
    for (const auto &span : all)
        edges << span.first.first << span.first.second + 1;
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    QVector<int> sections;
    for (int i = 0; i + 1 < edges.size(); ++i) {
        if (!selects(all, orientation, edges[i], full))
            continue;
        for (int section = edges[i]; section < edges[i + 1]; ++section)
            sections.append(section);
    }
    return sections;
}

int ItemSelectionQuery::count(Qt::Orientation orientation, bool full) const
{
    return selectedSections(orientation, full).size();
}

int ItemSelectionQuery::first(Qt::Orientation orientation, bool full) const
{
    const QVector<int> sections = selectedSections(orientation, full);
    return sections.isEmpty() ? -1 : sections.first();
}

int ItemSelectionQuery::last(Qt::Orientation orientation, bool full) const
{
    const QVector<int> sections = selectedSections(orientation, full);
    return sections.isEmpty() ? -2 : sections.last();
}

bool ItemSelectionQuery::isCellSelected(int row, int column) const
{
    if (!m_selection)
        return false;
    const QAbstractItemModel *model = m_selection->model();
    if (row < 0 || column < 0 || row >= model->rowCount() || column >= model->columnCount())
        return false;
    return m_selection->isSelected(model->index(row, column));
}
