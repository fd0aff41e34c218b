#include "widgets/GridHeaderView.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QStringList>

GridHeaderView::GridHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{ }

GridHeaderView *GridHeaderView::forTable(Qt::Orientation orientation, QWidget *parent)
{
    auto *header = new GridHeaderView(orientation, parent);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    return header;
}

namespace {

//! \a font with its families written one way. The fonts a window is handed on its way into the
//! workspace name their family once, twice or only in the list of families; all pick one face.
QFont measuringFont(QFont font)
{
    QStringList families = font.families();
    families << font.family();
    families.removeDuplicates();
    font.setFamilies(families);
    return font;
}

} // namespace

GridHeaderView::Measured GridHeaderView::now() const
{
    return {
        m_changes,    count(), hiddenSectionCount(), isSortIndicatorShown(), measuringFont(font()),
        logicalDpiY()};
}

QSize GridHeaderView::sizeHint() const
{
    const Measured current = now();
    if (!(current == m_measured)) {
        m_sizeHint = QHeaderView::sizeHint();
        m_measured = current;
    }
    return m_sizeHint;
}

void GridHeaderView::setModel(QAbstractItemModel *model)
{
    if (model == this->model())
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    forgetMeasure();
    // Connected before the toolkit header's own slots, so that the views which the header
    // tells of new sections already find the measure forgotten.
    if (model) {
        const auto forget = [this] {
            forgetMeasure();
        };
        m_modelConnections << connect(model, &QAbstractItemModel::headerDataChanged, this,
                                      [this](Qt::Orientation changed) {
                                          if (changed == orientation())
                                              forgetMeasure();
                                      })
                           << connect(model, &QAbstractItemModel::layoutChanged, this, forget)
                           << connect(model, &QAbstractItemModel::modelReset, this, forget);
        if (orientation() == Qt::Horizontal) {
            m_modelConnections << connect(model, &QAbstractItemModel::columnsInserted, this, forget)
                               << connect(model, &QAbstractItemModel::columnsRemoved, this, forget)
                               << connect(model, &QAbstractItemModel::columnsMoved, this, forget);
        } else {
            m_modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, forget)
                               << connect(model, &QAbstractItemModel::rowsRemoved, this, forget)
                               << connect(model, &QAbstractItemModel::rowsMoved, this, forget);
        }
    }
    QHeaderView::setModel(model);
}

void GridHeaderView::reset()
{
    forgetMeasure();
    QHeaderView::reset();
}

void GridHeaderView::remeasure()
{
    forgetMeasure();
    // A change of header data is the cheapest way to have the toolkit header forget.
    if (count() > 0)
        QHeaderView::headerDataChanged(orientation(), 0, 0);
}

void GridHeaderView::forgetMeasure()
{
    ++m_changes;
}

bool GridHeaderView::viewportEvent(QEvent *event)
{
    // Where the toolkit header forgets its measure for the new style: before it tells the view,
    // which asks for the new size at once. A new font is told apart from the measured one.
    if (event->type() == QEvent::StyleChange)
        forgetMeasure();
    return QHeaderView::viewportEvent(event);
}

void GridHeaderView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LanguageChange)
        remeasure();
    QHeaderView::changeEvent(event);
}
