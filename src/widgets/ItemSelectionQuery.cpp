#include "widgets/ItemSelectionQuery.h"

#include <QItemSelectionModel>
#include <QPair>

#include <algorithm>

ItemSelectionQuery::ItemSelectionQuery(const QItemSelectionModel *selection)
    : m_selection(selection && selection->model() ? selection : nullptr)
{
}

bool ItemSelectionQuery::isSelected(Qt::Orientation orientation, int section, bool full) const
{
    if (!m_selection)
        return false;
    const QModelIndex root;
    if (orientation == Qt::Horizontal)
        return full ? m_selection->isColumnSelected(section, root)
                    : m_selection->columnIntersectsSelection(section, root);
    return full ? m_selection->isRowSelected(section, root)
                : m_selection->rowIntersectsSelection(section, root);
}

QVector<QPair<int, int>> ItemSelectionQuery::spannedRuns(Qt::Orientation orientation) const
{
    QVector<QPair<int, int>> spans;
    if (!m_selection)
        return spans;
    const QItemSelection ranges = m_selection->selection();
    for (const QItemSelectionRange &range : ranges) {
        if (orientation == Qt::Horizontal)
            spans.append({range.left(), range.right()});
        else
            spans.append({range.top(), range.bottom()});
    }
    std::sort(spans.begin(), spans.end());
    QVector<QPair<int, int>> runs;
    for (const auto &span : qAsConst(spans)) {
        if (!runs.isEmpty() && span.first <= runs.last().second + 1)
            runs.last().second = std::max(runs.last().second, span.second);
        else
            runs.append(span);
    }
    return runs;
}

QVector<int> ItemSelectionQuery::selectedSections(Qt::Orientation orientation, bool full) const
{
    QVector<int> sections;
    for (const auto &run : spannedRuns(orientation)) {
        for (int section = run.first; section <= run.second; ++section) {
            if (isSelected(orientation, section, full))
                sections.append(section);
        }
    }
    return sections;
}

int ItemSelectionQuery::count(Qt::Orientation orientation, bool full) const
{
    return selectedSections(orientation, full).size();
}

int ItemSelectionQuery::first(Qt::Orientation orientation, bool full) const
{
    for (const auto &run : spannedRuns(orientation)) {
        for (int section = run.first; section <= run.second; ++section) {
            if (isSelected(orientation, section, full))
                return section;
        }
    }
    return -1;
}

int ItemSelectionQuery::last(Qt::Orientation orientation, bool full) const
{
    const QVector<QPair<int, int>> runs = spannedRuns(orientation);
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        for (int section = run->second; section >= run->first; --section) {
            if (isSelected(orientation, section, full))
                return section;
        }
    }
    return -2;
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
