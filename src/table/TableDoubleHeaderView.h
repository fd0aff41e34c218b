#ifndef TABLEDOUBLEHEADERVIEW_H
#define TABLEDOUBLEHEADERVIEW_H

#include "widgets/GridHeaderView.h"

class TableCommentsHeaderView;

/**
 * \brief The worksheet's horizontal header: each column's header text above its comment.
 *
 * The upper row is drawn as by any header over the worksheet model, the lower row by a
 * hidden TableCommentsHeaderView over the columns' comments. The comment row can be
 * switched off; the header then is one row high. Its height follows the comments.
 */
class TableDoubleHeaderView : public GridHeaderView
{
    Q_OBJECT

public:
    explicit TableDoubleHeaderView(QWidget *parent = nullptr);
    ~TableDoubleHeaderView() override;

    //! The height grows by the comment row's while it is shown.
    QSize sizeHint() const override;
    void setModel(QAbstractItemModel *model) override;

    void showComments(bool on = true);
    bool areCommentsShown() const;
    //! The hidden header that draws the comment row.
    const QHeaderView *commentHeader() const;

public slots:
    //! Makes both rows measure their texts again, so that the height follows the comments.
    void refresh();
    //! Takes the place of the toolkit header's slot: horizontal changes refresh the header.
    void headerDataChanged(Qt::Orientation orientation, int logicalFirst, int logicalLast);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

protected slots:
    //! Takes the place of the toolkit header's slot: inserts the sections into both headers.
    void sectionsInserted(const QModelIndex &parent, int logicalFirst, int logicalLast);

private:
    //! Has the view lay the header out again for its present measure.
    void relayout();

    TableCommentsHeaderView *m_commentHeader;
    bool m_commentsShown = true;
};

#endif // TABLEDOUBLEHEADERVIEW_H
