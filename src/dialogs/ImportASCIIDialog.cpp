/*
 * Lets the user pick data files and say how they are to be read. The constructor builds the panel
 * and fills it with default options; setOptions() and options() then move an AsciiImportOptions
 * into the controls and back out, so the controls themselves hold the current choices. The mode
 * box and the decimal separators box are used by index, which ties the order of their entries to
 * ImportMode and to decimalLocales(). No file is read here: the caller acts on options(),
 * importMode() and rememberOptions().
 */
#include "dialogs/ImportASCIIDialog.h"

#include "dialogs/ColumnSeparatorBox.h"
#include "widgets/MessageBoxHook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

//! The locales of the decimal separators box, in the order of its entries.
QList<QLocale> decimalLocales()
{
    // A position in this list is also an index of the box: createPanel() labels the entries from
    // it, setOptions() searches it and decimalSeparators() looks the choice up in it. The system's
    // locale has to stay first, because the label and the search treat index 0 apart.
    return {QLocale::system(), QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::French)};
}

// Shared by the tool tips of the two white space options, which carry the same risk.
QString overlapWarning()
{
    return ImportASCIIDialog::tr(
               "Warning: checking this option leads to column \noverlaping if the columns in "
               "the ASCII file don't \nhave the same number of rows.")
           + QLatin1Char('\n')
           + ImportASCIIDialog::tr(
               "To avoid this problem you should precisely \ndefine the column separator using "
               "TAB and \nSPACE characters.");
}

// Sets one text as both tool tip and What's This help, so that the two agree.
void explain(QWidget *widget, const QString &text)
{
    widget->setToolTip(text);
    widget->setWhatsThis(text);
}

} // namespace

ImportASCIIDialog::ImportASCIIDialog(bool importModeEnabled, QWidget *parent, bool extended,
                                     Qt::WindowFlags flags)
    : ExtensibleFileDialog(parent, extended, flags)
{
    setWindowTitle(tr("Import ASCII File(s)"));
    setNameFilters({tr("All files") + QStringLiteral(" (*)"),
                    tr("Text files") + QStringLiteral(" (*.TXT *.txt)"),
                    tr("Data files") + QStringLiteral(" (*.DAT *.dat)"),
                    tr("Comma Separated Values") + QStringLiteral(" (*.CSV *.csv)"),
                    tr("Tab Separated Values") + QStringLiteral(" (*.TSV *.tsv)")});
    // Set directly because the mode box is connected only at the end; several files suit its first
    // entry, New Table.
    setFileMode(QFileDialog::ExistingFiles);
    // createPanel() assigns the control pointers, so it has to run before the lines below, which
    // use them.
    setExtensionWidget(createPanel());
    // The box starts at its first entry, so while the user cannot change it importMode() answers
    // NewTables.
    m_importModeBox->setEnabled(importModeEnabled);
    setOptions(AsciiImportOptions());
    connect(m_importModeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ImportASCIIDialog::updateImportMode);
}

// The controls become children of the panel, which deletes them with itself; the members are plain
// pointers for later access.
QWidget *ImportASCIIDialog::createPanel()
{
    auto *panel = new QGroupBox(this);
    auto *grid = new QGridLayout;

    grid->addWidget(new QLabel(tr("Import each file as: "), panel), 0, 0);
    m_importModeBox = new QComboBox(panel);
    m_importModeBox->setObjectName(QStringLiteral("importModeBox"));
    // Same order as ImportMode, since importMode() returns the bare index: New Rows is entry 2,
    // the value of NewRows.
    m_importModeBox->addItems(
        {tr("New Table"), tr("New Columns"), tr("New Rows"), tr("Overwrite Current Table")});
    grid->addWidget(m_importModeBox, 0, 1);
    m_renameColumnsBox = new QCheckBox(tr("Use first row to &name columns"), panel);
    m_renameColumnsBox->setObjectName(QStringLiteral("renameColumnsBox"));
    grid->addWidget(m_renameColumnsBox, 0, 2, 1, 2);

    const QString separatorHelp =
        tr("The column separator can be customized. \nThe following special codes can be used:\n\\t for a TAB "
           "character \n\\s for a SPACE")
        + QLatin1Char('\n')
        + tr("The separator must not contain the following characters: \n0-9eE.+-");
    auto *separatorLabel = new QLabel(tr("Separator:"), panel);
    explain(separatorLabel, separatorHelp);
    grid->addWidget(separatorLabel, 1, 0);
    m_separatorBox = new ColumnSeparatorBox(panel);
    m_separatorBox->setObjectName(QStringLiteral("separatorBox"));
    explain(m_separatorBox, separatorHelp);
    grid->addWidget(m_separatorBox, 1, 1);
    m_stripSpacesBox = new QCheckBox(tr("&Remove white spaces from line ends"), panel);
    m_stripSpacesBox->setObjectName(QStringLiteral("stripSpacesBox"));
    explain(m_stripSpacesBox,
            tr("By checking this option all white spaces will be \nremoved from the beginning "
               "and the end of \nthe lines in the ASCII file.")
                + QStringLiteral("\n\n") + overlapWarning());
    grid->addWidget(m_stripSpacesBox, 1, 2, 1, 2);

    grid->addWidget(new QLabel(tr("Ignore first"), panel), 2, 0);
    m_ignoredLinesBox = new QSpinBox(panel);
    m_ignoredLinesBox->setObjectName(QStringLiteral("ignoredLinesBox"));
    // The spin box holds its value to this range, so an option of 20000 lines shows as 10000, and
    // options() then gives 10000 back.
    m_ignoredLinesBox->setRange(0, mostIgnoredLines);
    m_ignoredLinesBox->setSuffix(QLatin1Char(' ') + tr("lines"));
    m_ignoredLinesBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(m_ignoredLinesBox, 2, 1);
    m_simplifySpacesBox = new QCheckBox(tr("&Simplify white spaces"), panel);
    m_simplifySpacesBox->setObjectName(QStringLiteral("simplifySpacesBox"));
    explain(
        m_simplifySpacesBox,
        tr("By checking this option all white spaces will be \nremoved from the beginning and the end of the "
           "\nlines and each sequence of internal \nwhitespaces (including the TAB character) will \nbe "
           "replaced with a single space.")
            + QStringLiteral("\n\n") + overlapWarning());
    grid->addWidget(m_simplifySpacesBox, 2, 2, 1, 2);

    m_convertToNumericBox = new QCheckBox(tr("&Numeric data"), panel);
    m_convertToNumericBox->setObjectName(QStringLiteral("convertToNumericBox"));
    grid->addWidget(m_convertToNumericBox, 3, 0);
    grid->addWidget(new QLabel(tr("Decimal Separators"), panel), 3, 1);
    m_decimalSeparatorsBox = new QComboBox(panel);
    m_decimalSeparatorsBox->setObjectName(QStringLiteral("decimalSeparatorsBox"));
    const QList<QLocale> locales = decimalLocales();
    // The first entry is marked as the default because its number can look like another one: on a
    // German system it reads 1.000,0, just as the German entry does.
    m_decimalSeparatorsBox->addItem(tr("default") + QStringLiteral(" (")
                                    + locales.first().toString(1000.0, 'f', 1) + QLatin1Char(')'));
    for (int i = 1; i < locales.size(); ++i)
        m_decimalSeparatorsBox->addItem(locales.at(i).toString(1000.0, 'f', 1));
    grid->addWidget(m_decimalSeparatorsBox, 3, 2);
    connect(m_convertToNumericBox, &QCheckBox::toggled, m_decimalSeparatorsBox,
            &QWidget::setEnabled);

    auto *buttons = new QHBoxLayout;
    m_rememberBox = new QCheckBox(tr("Re&member the above options"), panel);
    m_rememberBox->setObjectName(QStringLiteral("rememberBox"));
    buttons->addWidget(m_rememberBox);
    buttons->addStretch();
    auto *help = new QPushButton(tr("&Help"), panel);
    help->setObjectName(QStringLiteral("helpButton"));
    connect(help, &QPushButton::clicked, this, &ImportASCIIDialog::displayHelp);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    return panel;
}

void ImportASCIIDialog::setOptions(const AsciiImportOptions &options)
{
    setColumnSeparator(options.columnSeparator);
    m_ignoredLinesBox->setValue(options.ignoredLines);
    m_renameColumnsBox->setChecked(options.renameColumns);
    m_stripSpacesBox->setChecked(options.stripSpaces);
    m_simplifySpacesBox->setChecked(options.simplifySpaces);
    m_convertToNumericBox->setChecked(options.convertToNumeric);
    // Needed besides the connection made in createPanel(): a check box that is already unchecked
    // emits no toggled when it is unchecked again, and the separators would stay enabled.
    m_decimalSeparatorsBox->setEnabled(options.convertToNumeric);
    // The system's locale is no choice of its own: any locale but those listed shows it.
    const QList<QLocale> locales = decimalLocales();
    int index = 0;
    // The search starts at 1 and ends at the first match, since an index still at 0 means not
    // found. A locale named de_DE gives 2, while de_AT is not in the list and gives 0.
    for (int i = 1; i < locales.size() && index == 0; ++i) {
        if (options.asciiImportLocale.name() == locales.at(i).name())
            index = i;
    }
    m_decimalSeparatorsBox->setCurrentIndex(index);
}

AsciiImportOptions ImportASCIIDialog::options() const
{
    AsciiImportOptions options;
    options.columnSeparator = columnSeparator();
    options.ignoredLines = m_ignoredLinesBox->value();
    options.renameColumns = m_renameColumnsBox->isChecked();
    options.stripSpaces = m_stripSpacesBox->isChecked();
    options.simplifySpaces = m_simplifySpacesBox->isChecked();
    options.convertToNumeric = m_convertToNumericBox->isChecked();
    // Filled in even while numeric conversion is unchecked, so a disabled separators box still
    // keeps its choice through setOptions() and options().
    options.asciiImportLocale = decimalSeparators();
    return options;
}

int ImportASCIIDialog::importMode() const
{
    return m_importModeBox->currentIndex();
}

bool ImportASCIIDialog::rememberOptions() const
{
    return m_rememberBox->isChecked();
}

QString ImportASCIIDialog::columnSeparator() const
{
    // The argument is what a TAB resolves to. Simplifying turns each run of white space, tabs
    // included, into one space, so a simplified line has no TAB left to split at.
    return m_separatorBox->separator(m_simplifySpacesBox->isChecked() ? QStringLiteral(" ")
                                                                      : QStringLiteral("\t"));
}

void ImportASCIIDialog::setColumnSeparator(const QString &separator)
{
    m_separatorBox->setSeparator(separator);
}

QLocale ImportASCIIDialog::decimalSeparators() const
{
    // An index outside the list, such as -1 for no selection, gives the default QLocale instead of
    // an access out of bounds.
    return decimalLocales().value(m_decimalSeparatorsBox->currentIndex(), QLocale());
}

void ImportASCIIDialog::displayHelp()
{
    const QString text =
        ColumnSeparatorBox::rules() + QStringLiteral("\n\n")
        + tr("Remove white spaces from line ends") + QStringLiteral(":\n")
        + tr(
            "By checking this option all white spaces will be removed from the beginning and the end of the lines "
            "in the ASCII file.")
        + QStringLiteral("\n\n") + tr("Simplify white spaces") + QStringLiteral(":\n")
        + tr(
            "By checking this option each sequence of internal whitespaces (including the TAB character) will be "
            "replaced with a single space.")
        + tr(
            "By checking this option all white spaces will be removed from the beginning and the end of the lines "
            "and each sequence of internal whitespaces (including the TAB character) will be replaced with a "
            "single space.")
        + QStringLiteral("\n\n")
        + tr(
            "Warning: using these two last options leads to column overlaping if the columns in the ASCII file "
            "don't have the same number of rows.")
        + QLatin1Char('\n')
        + tr(
            "To avoid this problem you should precisely define the column separator using TAB and SPACE "
            "characters.");
    MessageBoxHook::about(this, tr("Help"), text);
}

void ImportASCIIDialog::updateImportMode(int mode)
{
    // The slot receives the box's index, which compares directly with ImportMode. Only entry 3
    // narrows the choice to one file, because there is one current table to overwrite.
    setFileMode(mode == Overwrite ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
}

void ImportASCIIDialog::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the close, while the panel and the name filter are still
    // as the user left them.
    emit closedWith(isExtended(), selectedNameFilter());
    // Closed from the title bar, the dialog still ends as rejected.
    ExtensibleFileDialog::closeEvent(event);
}
