#ifndef ITEMSELECTIONQUERY_H
#define ITEMSELECTIONQUERY_H

#include <QItemSelection>
#include <QPair>
#include <QVector>
#include <Qt>

class QItemSelectionModel;

/**
 * \brief Answers which rows and columns of a flat item view are selected.
 *
 * A section counts as selected when it is wholly selected ("full") or merely touched by the
 * selection. The answers come from the selection's ranges alone, taking every item as
 * selectable, so their cost follows the number of ranges and never the size of the view.
 * With nothing selected the first section is -1 and the last -2, so that last - first + 1
 * is 0.
 *
 * A model may hold only the first rows of what it shows, fetching more as a view scrolls;
 * a range that reaches its last row then reaches on to the last row it stands for.
 */
class ItemSelectionQuery
{
public:
    //! A null \a selection reads as an empty one. \a rows, when more than the model has,
    //! is how many rows the model stands for.
    explicit ItemSelectionQuery(const QItemSelectionModel *selection, int rows = 0);

    //! Columns for Qt::Horizontal, rows for Qt::Vertical.
    bool isSelected(Qt::Orientation orientation, int section, bool full) const;
    //! In ascending order.
    QVector<int> selectedSections(Qt::Orientation orientation, bool full) const;
    //! The selected sections as runs (first, last) in ascending order, neighbouring runs
    //! merged, so that a selection of millions of rows takes a few runs.
    QVector<QPair<int, int>> selectedRuns(Qt::Orientation orientation, bool full) const;
    int count(Qt::Orientation orientation, bool full) const;
    int first(Qt::Orientation orientation, bool full) const;
    int last(Qt::Orientation orientation, bool full) const;
    //! False outside the rows and columns, without asking the selection.
    bool isCellSelected(int row, int column) const;

private:
    using Span = QPair<int, int>;

    //! Of every range: its span along \a orientation and its span across it.
    QVector<QPair<Span, Span>> spans(Qt::Orientation orientation) const;
    //! Whether the ranges touch \a section, or with \a full cover it from end to end.
    bool selects(const QVector<QPair<Span, Span>> &spans, Qt::Orientation orientation, int section,
                 bool full) const;

    const QItemSelectionModel *m_selection;
    QItemSelection m_ranges;
    //! The rows that the model holds and that it stands for.
    int m_heldRows = 0;
    int m_rows = 0;
};

#endif // ITEMSELECTIONQUERY_H
