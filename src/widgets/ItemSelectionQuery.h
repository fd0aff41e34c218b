#ifndef ITEMSELECTIONQUERY_H
#define ITEMSELECTIONQUERY_H

#include <Qt>
#include <QVector>

class QItemSelectionModel;

/**
 * \brief Answers which rows and columns of a flat item view are selected.
 *
 * A section counts as selected when it is wholly selected ("full") or merely touched by the
 * selection. Only the sections that some selection range spans are examined, so the queries
 * cost nothing on a large view with a small selection. With nothing selected the first
 * section is -1 and the last -2, so that last - first + 1 is 0.
 */
class ItemSelectionQuery
{
public:
    //! A null \a selection reads as an empty one.
    explicit ItemSelectionQuery(const QItemSelectionModel *selection);

    //! Columns for Qt::Horizontal, rows for Qt::Vertical.
    bool isSelected(Qt::Orientation orientation, int section, bool full) const;
    //! In ascending order.
    QVector<int> selectedSections(Qt::Orientation orientation, bool full) const;
    int count(Qt::Orientation orientation, bool full) const;
    int first(Qt::Orientation orientation, bool full) const;
    int last(Qt::Orientation orientation, bool full) const;
    //! False outside the model, without asking the selection.
    bool isCellSelected(int row, int column) const;

private:
    //! The disjoint, ascending runs of sections that the selection ranges span.
    QVector<QPair<int, int>> spannedRuns(Qt::Orientation orientation) const;

    const QItemSelectionModel *m_selection;
};

#endif // ITEMSELECTIONQUERY_H
