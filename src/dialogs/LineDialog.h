#ifndef LINEDIALOG_H
#define LINEDIALOG_H

#include <QDialog>

class ArrowMarker;
class ColorButton;
class EditedPages;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

/**
 * \brief The "Line options" dialog of one line marker of a 2D layer: its pen, its arrow heads
 * and its end points, in scale coordinates or in canvas pixels.
 *
 * It edits the marker it is given, which it does not own, and keeps no copy: "&Apply" writes
 * the page that is shown to the marker, "&Ok" every page changed since it was applied as well.
 * "Set &Default" makes the shown pen and heads the look of new lines in every layer. Its
 * openers make it delete itself when closed and run it modally.
 */
class LineDialog : public QDialog
{
    Q_OBJECT

public:
    LineDialog(ArrowMarker *line, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    ArrowMarker *line() const { return m_line; }

private slots:
    //! "Set &Default" is for the pen and the heads, not for the end points of one line.
    void enableButtonDefault(QWidget *page);
    void setDefaultValues();
    //! Shows the marker's end points in \a unit: 0 scale coordinates, 1 pixels. What was typed
    //! and not applied is lost.
    void displayCoordinates(int unit);
    //! Selects the line type of \a style; a style that is none of them leaves the choice.
    void setLineStyle(Qt::PenStyle style);
    void pickColor();
    //! Applies the page shown and every page changed, then closes; a refusal keeps the
    //! dialog open on its page.
    void accept() override;
    //! Writes the page shown to the marker and redraws it.
    void apply();

private:
    void buildGeometryPage();
    //! apply(); false, with the marker as it was, when a field was refused.
    bool applyShownPage();
    //! Moves the marker's ends to the points typed, read in \a unit; false, after a message
    //! naming the field and with nothing moved, for a text that is no number of the unit.
    bool applyGeometry(int unit);
    //! The heads can be edited only while the line has one; the page follows the last apply.
    void updateHeadPage();
    Qt::PenStyle penStyle() const;
    //! The width typed; 0 for a text that is no integer.
    int lineWidth() const;

    ArrowMarker *m_line;
    QTabWidget *m_tabs;
    QWidget *m_optionsPage;
    QWidget *m_headPage;
    QWidget *m_geometryPage = nullptr;
    ColorButton *m_color;
    QComboBox *m_lineType;
    QComboBox *m_width;
    QCheckBox *m_startArrow;
    QCheckBox *m_endArrow;
    QSpinBox *m_headLength;
    QSpinBox *m_headAngle;
    QCheckBox *m_filledHead;
    QComboBox *m_unit = nullptr;
    QLineEdit *m_startX = nullptr;
    QLineEdit *m_startY = nullptr;
    QLineEdit *m_endX = nullptr;
    QLineEdit *m_endY = nullptr;
    QPushButton *m_setDefault;
    EditedPages *m_edited = nullptr;
};

#endif // LINEDIALOG_H
