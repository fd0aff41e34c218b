#include "table/TableDoubleHeaderView.h"

#include "table/TableCommentsHeaderView.h"

TableDoubleHeaderView::TableDoubleHeaderView(QWidget *parent)
    : GridHeaderView(Qt::Horizontal, parent), m_commentHeader(new TableCommentsHeaderView)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_commentHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TableDoubleHeaderView::~TableDoubleHeaderView()
{
    delete m_commentHeader;
}

QSize TableDoubleHeaderView::sizeHint() const
{
    QSize hint = GridHeaderView::sizeHint();
    if (m_commentsShown)
        hint.rheight() += m_commentHeader->sizeHint().height();
    return hint;
}

void TableDoubleHeaderView::setModel(QAbstractItemModel *model)
{
    // The toolkit header connects the model to the slots by their signatures, so header
    // changes and column insertions reach this class's versions.
    m_commentHeader->setModel(model);
    GridHeaderView::setModel(model);
}

void TableDoubleHeaderView::showComments(bool on)
{
    // Nothing to lay out again, which would walk every section.
    if (on == m_commentsShown)
        return;
    m_commentsShown = on;
    // The texts stay as they were: only the height changes.
    relayout();
}

bool TableDoubleHeaderView::areCommentsShown() const
{
    return m_commentsShown;
}

const QHeaderView *TableDoubleHeaderView::commentHeader() const
{
    return m_commentHeader;
}

void TableDoubleHeaderView::refresh()
{
    m_commentHeader->remeasure();
    remeasure();
    relayout();
}

void TableDoubleHeaderView::relayout()
{
    // Switching the last section's stretching has the view lay the header out again. The
    // comment header is never shown, so only its measure counts, and the stretch would only
    // walk all its sections.
    setStretchLastSection(true);
    updateGeometry();
    setStretchLastSection(false);
    viewport()->update();
}

void TableDoubleHeaderView::headerDataChanged(Qt::Orientation orientation, int, int)
{
    if (orientation == Qt::Horizontal)
        refresh();
}

void TableDoubleHeaderView::paintSection(QPainter *painter, const QRect &rect,
                                         int logicalIndex) const
{
    const int commentHeight = m_commentHeader->sizeHint().height();
    QRect upper = rect;
    if (m_commentsShown)
        upper.setBottom(rect.bottom() - commentHeight);
    QHeaderView::paintSection(painter, upper, logicalIndex);

    const int textHeight = GridHeaderView::sizeHint().height();
    if (m_commentsShown && rect.height() > textHeight) {
        QRect lower = rect;
        lower.setTop(rect.top() + textHeight);
        m_commentHeader->paintSection(painter, lower, logicalIndex);
    }
}

void TableDoubleHeaderView::sectionsInserted(const QModelIndex &parent, int logicalFirst,
                                             int logicalLast)
{
    m_commentHeader->QHeaderView::sectionsInserted(parent, logicalFirst, logicalLast);
    QHeaderView::sectionsInserted(parent, logicalFirst, logicalLast);
}
