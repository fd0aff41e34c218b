/*
 * Carries a curve's connection, pen and fill into the page's controls and back. load() fills the
 * controls without asking for an apply, and apply() writes them to the curve through its layer.
 * User choices in the combo boxes and clicks on the fill box emit applyRequested(); a changed
 * width does not, and goes in with the next apply().
 */
#include "dialogs/CurveLinePage.h"

#include "dialogs/PageControls.h"
#include "dialogs/PenStyleBox.h"
#include "plot2d/Graph.h"
#include "widgets/ColorBox.h"
#include "widgets/PatternBox.h"

#include <QBrush>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPen>
#include <QSignalBlocker>

#include <qwt_plot_curve.h>

namespace {

// The number of "Connect" entries. It must match the list filled in the constructor, whose order
// is that of the connection codes 0 to 6, because load() and apply() use the entry's index as the
// code.
constexpr int connectEntries = 7;

} // namespace

CurveLinePage::CurveLinePage(QWidget *parent)
    : QWidget(parent),
      m_connect(new QComboBox),
      m_style(new PenStyleBox),
      m_width(namedSpinBox("boxLineWidth", 1, 99)),
      m_color(new ColorBox),
      m_fill(new QGroupBox(tr("Fill area under curve"))),
      m_areaColor(new ColorBox),
      m_pattern(new PatternBox)
{
    m_connect->setObjectName(QStringLiteral("boxConnect"));
    m_connect->addItems({tr("No line"), tr("Lines"), tr("Sticks"), tr("Horizontal Steps"),
                         tr("Dots"), tr("Spline"), tr("Vertical Steps")});
    m_style->setObjectName(QStringLiteral("boxLineStyle"));
    m_color->setObjectName(QStringLiteral("boxLineColor"));
    m_fill->setObjectName(QStringLiteral("fillGroupBox"));
    m_fill->setCheckable(true);
    // setCheckable() turns the check on by default, so it is cleared here to start without a fill.
    m_fill->setChecked(false);
    m_areaColor->setObjectName(QStringLiteral("boxAreaColor"));
    m_pattern->setObjectName(QStringLiteral("boxPattern"));

    auto *line = new QGroupBox;
    fillFormGrid(new QGridLayout(line), {{tr("Connect"), m_connect},
                                         {tr("Style"), m_style},
                                         {tr("Width"), m_width},
                                         {tr("Color"), m_color}});
    // An unchecked group disables its colour and pattern boxes by itself.
    fillFormGrid(new QGridLayout(m_fill),
                 {{tr("Fill color"), m_areaColor}, {tr("Pattern"), m_pattern}});
    auto *page = new QHBoxLayout(this);
    page->addWidget(line);
    page->addWidget(m_fill);

    // Only the user's choices apply: loading a curve sets the controls without a signal.
    for (QComboBox *box :
         {static_cast<QComboBox *>(m_color), m_connect, static_cast<QComboBox *>(m_style),
          static_cast<QComboBox *>(m_areaColor), static_cast<QComboBox *>(m_pattern)})
        connect(box, qOverload<int>(&QComboBox::activated), this, &CurveLinePage::applyRequested);
    // clicked() rather than toggled(), because toggled() would also fire when code changes the
    // check.
    connect(m_fill, &QGroupBox::clicked, this, &CurveLinePage::applyRequested);
}

void CurveLinePage::load(const QwtPlotCurve *curve, int type)
{
    // Bars, histograms and boxes draw no connection, whatever style their layout left them.
    const int code = drawsNoConnection(type) ? -1 : Graph::drawnConnectCode(curve);
    // A code outside 0 to 6 selects nothing: 5 shows "Spline", while 7 or -1 leaves the box blank.
    m_connect->setCurrentIndex(code >= 0 && code < connectEntries ? code : -1);
    const QPen pen = curve->pen();
    m_style->setPenStyle(pen.style());
    m_color->setColor(pen.color());
    m_width->setValue(pen.width());
    const QBrush brush = curve->brush();
    {
        // Holds back toggled() only. setChecked() still enables or disables the boxes inside the
        // group, as it does that directly and not through the signal.
        const QSignalBlocker blocker(m_fill);
        m_fill->setChecked(brush.style() != Qt::NoBrush);
    }
    m_areaColor->setColor(brush.color());
    m_pattern->setPattern(brush.style());
}

bool CurveLinePage::drawsNoConnection(int type)
{
    return type == Graph::VerticalBars || type == Graph::HorizontalBars || type == Graph::Histogram
           || type == Graph::Box;
}

int CurveLinePage::connectIndex() const
{
    return m_connect->currentIndex();
}

// Emits no applyRequested(), since setCurrentIndex() does not send activated(); the caller has to
// apply the change.
void CurveLinePage::setConnectIndex(int index)
{
    m_connect->setCurrentIndex(index);
}

void CurveLinePage::setConnectEnabled(bool on)
{
    m_connect->setEnabled(on);
}

void CurveLinePage::apply(Graph *layer, int index) const
{
    // The layer maps the code to the toolkit's style; bars, histograms and boxes hand -1,
    // which leaves their drawing as it is.
    layer->setCurveStyle(index, m_connect->currentIndex());
    // A default QBrush has the style Qt::NoBrush, which load() reads back as an unchecked fill
    // group.
    layer->setCurveBrush(index, m_fill->isChecked()
                                    ? QBrush(m_areaColor->color(), m_pattern->selectedPattern())
                                    : QBrush());
    // The pen is built anew from colour, width and style, so other properties of the curve's
    // former pen, such as its cap and join, are not carried over.
    layer->setCurvePen(index, QPen(m_color->color(), m_width->value(), m_style->penStyle()));
}
