#include "widgets/GridHeaderView.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QPair>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <vector>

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

//! What the measure of a section shown by its text and icon alone depends on besides them,
//! and the measures taken so far.
struct TextMeasures {
    const QStyle *style;
    QFont font;
    int dpi;
    Qt::Orientation orientation;
    Qt::Alignment alignment;
    bool sortIndicator;
    //! A section's icon (0 for none) and text.
    using Key = QPair<qint64, QString>;
    QHash<Key, QSize> sizes;

    bool measuresAlike(const TextMeasures &other) const
    {
        return style == other.style && dpi == other.dpi && orientation == other.orientation
               && alignment == other.alignment && sortIndicator == other.sortIndicator
               && font == other.font;
    }
};

//! Shared by all grid headers; forgotten when any of them meets a new style, since a style
//! that replaced a deleted one may sit at its address.
std::vector<TextMeasures> &textMeasures()
{
    static std::vector<TextMeasures> measures;
    return measures;
}

//! Bounds the memory of headers that show ever new texts, such as far row numbers.
constexpr int MaxTextMeasures = 1 << 14;

} // namespace

QSize GridHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    ensurePolished();
    const QAbstractItemModel *model = this->model();
    const Qt::Orientation direction = orientation();
    // A style sheet may style sections by their place, and a section's own size or font is
    // no text's: those are measured as the toolkit does. So is a section's pixmap, which
    // becomes a new icon at each measure; an icon, kept by its owner, is known by its key.
    const auto data = [&](Qt::ItemDataRole role) {
        return model->headerData(logicalIndex, direction, role);
    };
    if (!model || style()->inherits("QStyleSheetStyle") || data(Qt::SizeHintRole).isValid()
        || data(Qt::FontRole).userType() == QMetaType::QFont)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant decoration = data(Qt::DecorationRole);
    const QIcon icon = qvariant_cast<QIcon>(decoration);
    if (icon.isNull() && !qvariant_cast<QPixmap>(decoration).isNull())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    TextMeasures context{
        style(), font(), logicalDpiY(), direction, defaultAlignment(), isSortIndicatorShown(), {}};
    std::vector<TextMeasures> &all = textMeasures();
    auto measures = std::find_if(all.begin(), all.end(), [&context](const TextMeasures &known) {
        return known.measuresAlike(context);
    });
    if (measures == all.end())
        measures = all.insert(all.end(), std::move(context));
    const TextMeasures::Key key(icon.cacheKey(), data(Qt::DisplayRole).toString());
    const auto known = measures->sizes.constFind(key);
    if (known != measures->sizes.cend())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (measures->sizes.size() >= MaxTextMeasures)
        measures->sizes.clear();
    measures->sizes.insert(key, size);
    return size;
}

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
    if (event->type() == QEvent::StyleChange) {
        textMeasures().clear();
        forgetMeasure();
    }
    return QHeaderView::viewportEvent(event);
}

void GridHeaderView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        textMeasures().clear();
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LanguageChange)
        remeasure();
    QHeaderView::changeEvent(event);
}
