#ifndef TABLECOMMENTSHEADERVIEW_H
#define TABLECOMMENTSHEADERVIEW_H

#include "widgets/GridHeaderView.h"

class TableDoubleHeaderView;

/**
 * \brief The never shown header that draws the comment row of a worksheet's header.
 *
 * It reads the comments through a TableCommentsHeaderModel of its own over the worksheet
 * model. Column insertions reach it from the TableDoubleHeaderView that holds it, not from
 * the model, so that both headers apply each insertion exactly once.
 */
class TableCommentsHeaderView : public GridHeaderView
{
    Q_OBJECT

public:
    explicit TableCommentsHeaderView(QWidget *parent = nullptr);
    //! Deletes the comment model.
    ~TableCommentsHeaderView() override;

    //! Shows the comments of \a model through a new comment model, deleting the previous one.
    void setModel(QAbstractItemModel *model) override;

private:
    friend class TableDoubleHeaderView;
};

#endif // TABLECOMMENTSHEADERVIEW_H
