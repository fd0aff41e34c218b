/*
 * Collects a curve, a source of errors and a direction, and reports them through one of two
 * signals when the Add button is clicked. The curve names have to be set before the worksheets,
 * because setSrcTables() reads the current curve to choose the worksheet to show first. The table
 * box and m_tables are filled in the same order, so an index of the box also finds the widget in
 * the list, and selectSrcTable() fills the column box from it. Nothing is stored about the choice
 * itself: add() reads it from the widgets at the moment of the click.
 */
#include "dialogs/ErrDialog.h"

#include "dialogs/NamedButton.h"
#include "table/Table.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ErrDialog::ErrDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_curveLabel(new QLabel(this)),
      m_curveBox(new QComboBox(this)),
      m_sourceBox(new QGroupBox(this)),
      m_columnSource(new QRadioButton(m_sourceBox)),
      m_tableBox(new QComboBox(m_sourceBox)),
      m_columnBox(new QComboBox(m_sourceBox)),
      m_percentSource(new QRadioButton(m_sourceBox)),
      m_percentBox(new QLineEdit(m_sourceBox)),
      m_deviationSource(new QRadioButton(m_sourceBox)),
      m_xErrors(new QRadioButton(this)),
      m_yErrors(new QRadioButton(this)),
      m_addButton(namedButton(QString(), "buttonAdd", this)),
      m_closeButton(namedButton(QString(), "buttonCancel", this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizeGripEnabled(true);
    m_curveBox->setObjectName(QStringLiteral("curves"));
    m_tableBox->setObjectName(QStringLiteral("tables"));
    m_columnBox->setObjectName(QStringLiteral("columns"));
    m_percentBox->setObjectName(QStringLiteral("percent"));

    auto *curveRow = new QHBoxLayout;
    curveRow->addWidget(m_curveLabel);
    curveRow->addWidget(m_curveBox, 1);

    // The group makes the three sources exclusive. With one checked from the start, exactly one
    // stays checked, and add() relies on that when it takes "neither column nor percent" to mean
    // the standard deviation.
    auto *sources = new QButtonGroup(this);
    auto *sourceGrid = new QGridLayout(m_sourceBox);
    auto *columnRow = new QHBoxLayout;
    columnRow->addWidget(m_tableBox);
    columnRow->addWidget(m_columnBox);
    sourceGrid->addWidget(m_columnSource, 0, 0);
    sourceGrid->addLayout(columnRow, 0, 1);
    sourceGrid->addWidget(m_percentSource, 1, 0);
    sourceGrid->addWidget(m_percentBox, 1, 1);
    sourceGrid->addWidget(m_deviationSource, 2, 0);
    for (QRadioButton *source : {m_columnSource, m_percentSource, m_deviationSource})
        sources->addButton(source);
    m_columnSource->setChecked(true);
    m_percentBox->setAlignment(Qt::AlignHCenter);
    // The toggled() connections are made only at the end of the constructor, so checking the
    // column source above does not reach this field and its matching state is set by hand. The
    // table and column boxes start enabled, which already fits.
    m_percentBox->setEnabled(false);

    auto *directionBox = new QGroupBox(this);
    auto *directionRow = new QHBoxLayout(directionBox);
    auto *directions = new QButtonGroup(this);
    for (QRadioButton *direction : {m_xErrors, m_yErrors}) {
        directions->addButton(direction);
        directionRow->addWidget(direction);
    }
    m_yErrors->setChecked(true);

    auto *left = new QVBoxLayout;
    left->setSpacing(5);
    left->addLayout(curveRow);
    left->addWidget(m_sourceBox);
    left->addWidget(directionBox);

    m_addButton->setDefault(true);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_closeButton);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    // Needs every widget to exist. The texts live in that one function so that changeEvent() can
    // set them again when the language changes.
    languageChange();

    connect(m_addButton, &QPushButton::clicked, this, &ErrDialog::add);
    connect(m_closeButton, &QPushButton::clicked, this, &ErrDialog::reject);
    connect(m_percentSource, &QRadioButton::toggled, m_percentBox, &QWidget::setEnabled);
    connect(m_columnSource, &QRadioButton::toggled, m_tableBox, &QWidget::setEnabled);
    connect(m_columnSource, &QRadioButton::toggled, m_columnBox, &QWidget::setEnabled);
    // activated() comes only from a choice by the user, not from setCurrentIndex(), which is why
    // setSrcTables() calls selectSrcTable() itself.
    connect(m_tableBox, QOverload<int>::of(&QComboBox::activated), this,
            &ErrDialog::selectSrcTable);
}

void ErrDialog::languageChange()
{
    setWindowTitle(tr("Error Bars"));
    m_xErrors->setText(tr("&X Error Bars"));
    m_addButton->setText(tr("&Add"));
    m_curveLabel->setText(tr("Add Error Bars to"));
    m_sourceBox->setTitle(tr("Source of errors"));
    m_percentSource->setText(tr("Percent of data (%)"));
    m_percentBox->setText(tr("5"));
    m_deviationSource->setText(tr("Standard Deviation of Data"));
    m_yErrors->setText(tr("&Y Error Bars"));
    m_closeButton->setText(tr("&Close"));
    m_columnSource->setText(QStringLiteral("Existing column"));
}

void ErrDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}

void ErrDialog::setCurveNames(const QStringList &names)
{
    m_curveBox->addItems(names);
}

void ErrDialog::setSrcTables(const QWidgetList &tables)
{
    m_tableBox->clear();
    m_tables = tables;
    for (const QWidget *window : tables)
        m_tableBox->addItem(window->objectName());
    // A curve is named after its worksheet's column; a function curve's name holds "=".
    const QString curve = m_curveBox->currentText();
    if (!curve.contains(QLatin1Char('='))) {
        // For a curve called "Table1_B" the parts are "Table1" and "B", and the first one is
        // looked up. An empty curve name has no parts, and value(0) then gives an empty string
        // instead of reading past the end. If no entry matches, findText() returns -1 and the box
        // is left without a current worksheet.
        const QString table = curve.split(QLatin1Char('_'), Qt::SkipEmptyParts).value(0);
        m_tableBox->setCurrentIndex(
            m_tableBox->findText(table, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // For a function curve the box still stands on its first entry, which became current when it
    // was added to the empty box. With index -1 this call just empties the column list.
    selectSrcTable(m_tableBox->currentIndex());
}

void ErrDialog::selectSrcTable(int index)
{
    // Cleared before the lookup, so that no columns of the previous worksheet remain when there is
    // none at this index. value() gives null outside the list, and the cast gives null for that
    // and for a widget that is not a Table.
    m_columnBox->clear();
    if (const auto *table = qobject_cast<const Table *>(m_tables.value(index)))
        m_columnBox->addItems(table->colNames());
}

void ErrDialog::add()
{
    const QString curve = m_curveBox->currentText();
    const int direction = m_xErrors->isChecked() ? 0 : 1;
    // The checked source picks the overload. Table "Table1" with column "B" is sent as "Table1_B";
    // otherwise the type is 0 for percent and 1 for the deviation, and the percent text goes along
    // in both cases, unparsed.
    if (m_columnSource->isChecked())
        emit options(curve,
                     m_tableBox->currentText() + QLatin1Char('_') + m_columnBox->currentText(),
                     direction);
    else
        emit options(curve, m_percentSource->isChecked() ? 0 : 1, m_percentBox->text(), direction);
}
