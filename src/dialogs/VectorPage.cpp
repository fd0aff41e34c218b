/*
 * Edits the look of a vector curve and the two columns that give its ends. The end columns travel
 * as text: load() reads them out of the curve's tree node, the combo boxes hold them as full
 * "table_column" names, and nodeText() writes them back in the node's short form. setColumnNames()
 * has to come before load(), because the boxes are filled from that list only while a node text is
 * being read. apply() passes the page's values to the layer and leaves the node text to the
 * caller.
 */
#include "dialogs/VectorPage.h"

#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"
#include "plot2d/VectorCurve.h"
#include "widgets/ColorBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

//! Fills \a box with \a names and selects \a wanted, or shows it in place of the current
//! entry when it is not among them.
void offerColumns(QComboBox *box, const QStringList &names, const QString &wanted)
{
    box->clear();
    box->addItems(names);
    // findText() gives -1 for a name that is not listed. After refilling, the current entry is the
    // first one, so an unknown name takes the place of that first entry; with an empty list the
    // box stays empty.
    const int index = box->findText(wanted);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->count() > 0)
        box->setItemText(box->currentIndex(), wanted);
}

// Takes the text by value, as remove() works in place. Both marks are tried because the node may
// describe end points or angle and magnitude: "u(X)" and "u(A)" both become "u".
QString withoutMarks(QString text, const char *first, const char *second)
{
    return text.remove(QLatin1String(first)).remove(QLatin1String(second));
}

} // namespace

VectorPage::VectorPage(QWidget *parent)
    : QWidget(parent),
      m_color(new ColorBox),
      m_width(namedSpinBox("vectWidthBox", 0, 100)),
      m_headLength(namedSpinBox("headLengthBox", 0, 100)),
      m_headAngle(namedSpinBox("headAngleBox", 0, 85, 5)),
      m_filled(new QCheckBox(tr("&Filled"))),
      m_endPoint(new QGroupBox(tr("End Point"))),
      m_endX(namedComboBox("xEndBox")),
      m_endY(namedComboBox("yEndBox")),
      m_position(namedComboBox("vectPosBox"))
{
    m_color->setObjectName(QStringLiteral("vectColorBox"));
    m_filled->setObjectName(QStringLiteral("filledHeadBox"));
    m_endPoint->setObjectName(QStringLiteral("endPointGroup"));
    m_position->addItems({tr("Tail"), tr("Middle"), tr("Head")});

    auto *look = new QGroupBox;
    fillFormGrid(new QGridLayout(look), {{tr("Color"), m_color}, {tr("Line Width"), m_width}});
    auto *heads = new QGroupBox(tr("Arrowheads"));
    auto *headsGrid = new QGridLayout(heads);
    fillFormGrid(headsGrid, {{tr("Length"), m_headLength}, {tr("Angle"), m_headAngle}});
    // Row 2 holds the check box and should not grow; the spare height goes to the empty row 3.
    headsGrid->setRowStretch(2, 0);
    headsGrid->addWidget(m_filled, 2, 0);
    headsGrid->setRowStretch(3, 1);
    const QList<QLabel *> labels =
        fillFormGrid(new QGridLayout(m_endPoint),
                     {{tr("X End"), m_endX}, {tr("Y End"), m_endY}, {tr("Position"), m_position}});
    // Kept because customVectorsPage() renames the first two labels and hides or shows the third
    // together with its box.
    m_endXLabel = labels.at(0);
    m_endYLabel = labels.at(1);
    m_positionLabel = labels.at(2);

    auto *column = new QVBoxLayout;
    column->addWidget(look);
    column->addWidget(heads);
    auto *page = new QHBoxLayout(this);
    page->addLayout(column);
    page->addWidget(m_endPoint);
}

// Changes only captions and visibility. The columns selected in the two boxes stay, and a hidden
// position box still supplies its index to apply().
void VectorPage::customVectorsPage(bool angleMagnitude)
{
    m_endPoint->setTitle(angleMagnitude ? tr("Vector Data") : tr("End Point"));
    m_endXLabel->setText(angleMagnitude ? tr("Angle") : tr("X End"));
    m_endYLabel->setText(angleMagnitude ? tr("Magnitude") : tr("Y End"));
    m_positionLabel->setVisible(angleMagnitude);
    m_position->setVisible(angleMagnitude);
}

void VectorPage::load(const VectorCurve *vectors, const QString &nodeText)
{
    m_color->setColor(vectors->color());
    m_width->setValue(vectors->width());
    m_headLength->setValue(vectors->headLength());
    m_headAngle->setValue(vectors->headAngle());
    m_filled->setChecked(vectors->filledArrowHead());
    m_position->setCurrentIndex(vectors->position());
    // Comes from the node text, not from the curve, so the text passed in has to belong to the
    // same curve.
    updateEndPointColumns(nodeText);
}

void VectorPage::updateEndPointColumns(const QString &nodeText)
{
    // "Table1: x(X),y(Y),u(X),v(Y)": the worksheet, then the X, Y and the two end columns.
    const QStringList parts = nodeText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // With fewer than four parts there are no end columns to read, and both boxes keep their
    // earlier entries.
    if (parts.size() < 4)
        return;
    // For the text above, the first part is "Table1: x(X)", and cutting it at the colon leaves
    // "Table1".
    const QString table = parts.first().split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
    // The underscore belongs to the test: "Table1_" accepts "Table1_u" but not "Table10_u".
    const QString prefix = table + QLatin1Char('_');
    QStringList names;
    for (const QString &name : m_columnNames) {
        if (name.startsWith(prefix))
            names << name;
    }
    // "u(X)" turns into "Table1_u" and, in the next line, "v(Y)" into "Table1_v", the form the
    // offered names have.
    offerColumns(m_endX, names, prefix + withoutMarks(parts.at(2), "(X)", "(A)"));
    offerColumns(m_endY, names, prefix + withoutMarks(parts.at(3), "(Y)", "(M)"));
}

QString VectorPage::endXColumn() const
{
    return m_endX->currentText();
}

QString VectorPage::endYColumn() const
{
    return m_endY->currentText();
}

void VectorPage::apply(Graph *layer, int index) const
{
    layer->updateVectorsLayout(index, m_color->color(), m_width->value(), m_headLength->value(),
                               m_headAngle->value(), m_filled->isChecked(),
                               m_position->currentIndex(), endXColumn(), endYColumn());
}

QString VectorPage::nodeText(const QString &nodeText, int type) const
{
    // Splitting at colon and space gives the bare table name and the column list without a leading
    // space. A text of another shape is returned unchanged.
    const QStringList parts = nodeText.split(QStringLiteral(": "), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return nodeText;
    const QString &table = parts.at(0);
    QStringList columns = parts.at(1).split(QLatin1Char(','));
    if (columns.size() < 4)
        return nodeText;
    const QString prefix = table + QLatin1Char('_');
    // The type decides the marks: "Table1_u" is written as "u(X)" for end points and as "u(A)"
    // otherwise.
    const bool endPoints = type == Graph::VectXYXY;
    const QString endX = QString(endXColumn()).remove(prefix)
                         + (endPoints ? QStringLiteral("(X)") : QStringLiteral("(A)"));
    const QString endY = QString(endYColumn()).remove(prefix)
                         + (endPoints ? QStringLiteral("(Y)") : QStringLiteral("(M)"));
    if (endX == columns.at(2) && endY == columns.at(3))
        return nodeText;
    // Only the two end columns are replaced. Choosing "Table1_w" for the X end turns "Table1:
    // x(X),y(Y),u(X),v(Y)" into "Table1: x(X),y(Y),w(X),v(Y)".
    columns[2] = endX;
    columns[3] = endY;
    return table + QStringLiteral(": ") + columns.join(QLatin1Char(','));
}
