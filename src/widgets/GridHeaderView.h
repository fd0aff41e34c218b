#ifndef GRIDHEADERVIEW_H
#define GRIDHEADERVIEW_H

#include <QFont>
#include <QHeaderView>
#include <QList>
#include <QMetaObject>
#include <QSize>

class QAbstractItemModel;
class QEvent;

/**
 * \brief A header of a grid of cells that measures its section texts only after they changed.
 *
 * The toolkit's header forgets its measure on every resize of itself or of a section, and then
 * measures up to two hundred texts again at the next look at its size, which a window being
 * laid out asks for many times. This header measures as the toolkit's does, but again only
 * after what the measure depends on changed: the header texts, the sections, the font, the
 * style or the language.
 */
class GridHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
    //! A header set up as a table view sets up its own: clickable, highlighting the sections
    //! of the selection.
    static GridHeaderView *forTable(Qt::Orientation orientation, QWidget *parent);

    //! The toolkit header's size hint, measured again only after a change it depends on.
    QSize sizeHint() const override;
    void setModel(QAbstractItemModel *model) override;
    void reset() override;

    //! The next sizeHint() measures the texts again, the toolkit header's own memory of its
    //! measure forgotten too.
    void remeasure();

protected:
    //! The toolkit header's measure of the section. A section shown by its text and icon
    //! alone takes the measure of the same text and icon in the same font, style and direction
    //! taken by any grid header before: every worksheet and matrix numbers its rows, and most
    //! their columns, alike.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    //! The next sizeHint() asks the toolkit header, which forgot its measure by itself.
    void forgetMeasure();

    //! What the measure was taken for besides the model's texts.
    struct Measured {
        int changes = -1;
        int count = 0;
        int hidden = 0;
        bool sortIndicator = false;
        //! A window handed on to its frame and then to the workspace is told of a new font
        //! each time, mostly the one it had: only a font that measures otherwise counts.
        QFont font;
        int dpi = 0;

        bool operator==(const Measured &other) const
        {
            return changes == other.changes && count == other.count && hidden == other.hidden
                   && sortIndicator == other.sortIndicator && dpi == other.dpi
                   && font == other.font;
        }
    };
    Measured now() const;

    QList<QMetaObject::Connection> m_modelConnections;
    //! Counts the changes of the texts, the sections, the style and the language.
    int m_changes = 0;
    mutable Measured m_measured;
    mutable QSize m_sizeHint;
};

#endif // GRIDHEADERVIEW_H
