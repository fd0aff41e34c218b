/*
 * The dialog edits a working copy of the preferences and writes it back to the main window on
 * Apply or OK. The constructor copies fonts and 3D colours from the host, builds the five pages
 * with the stored values in their controls, and then languageChange() fills in the texts and the
 * translated lists. Font and 3D colour pickers change only members of the dialog, while other
 * choices stay in their widgets. applyAll() first checks the column separator, then writes the
 * settings and calls the host so that open windows follow, and saves at the end. Without a host as
 * parent, the dialog still opens but has nothing to load or store.
 */
#include "dialogs/ConfigDialog.h"

#include "analysis/FitSettings.h"
#include "dialogs/ApplyOkCancelRow.h"
#include "dialogs/AsciiImportOptions.h"
#include "dialogs/ColumnSeparatorBox.h"
#include "dialogs/PageControls.h"
#include "dialogs/PreferencesHost.h"
#include "dialogs/UserSettings.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "scripting/ScriptingLangManager.h"
#include "settings/Plot2DSettings.h"
#include "settings/Plot3DSettings.h"
#include "widgets/ColorBox.h"
#include "widgets/ColorButton.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/MyWidget.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The pages, in the order of the page list and of the stack.
const struct {
    // A page's position here is also its row in the list and its index in the stack, so a page
    // added or moved here must be added or moved in the constructor's addWidget() calls too.
    const char *name;
    const char *icon;
} pageNames[] = {
    {QT_TRANSLATE_NOOP("ConfigDialog", "General"), ":/general.xpm"},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Tables"), ":/configTable.xpm"},
    {QT_TRANSLATE_NOOP("ConfigDialog", "2D Plots"), ":/config_curves.xpm"},
    {QT_TRANSLATE_NOOP("ConfigDialog", "3D Plots"), ":/3dplots.xpm"},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Fitting"), ":/fit.xpm"},
};
// applyAll() selects this row when it rejects the column separator; it must follow the Tables
// entry if the pages are reordered.
const int tablesPageIndex = 1;

// The default curve styles that the curves tab offers, with the curve type each stands for.
const struct {
    // The position is the row in the curve style box, and the type is what the settings store.
    // Line has to stay first, because both an unknown stored type and an empty selection fall back
    // to it.
    const char *text;
    const char *icon;
    int type;
} curveStyles[] = {
    {QT_TRANSLATE_NOOP("ConfigDialog", " Line"), ":/lPlot.xpm", Graph::Line},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Scatter"), ":/pPlot.xpm", Graph::Scatter},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Line + Symbol"), ":/lpPlot.xpm", Graph::LineSymbols},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Vertical drop lines"), ":/dropLines.xpm",
     Graph::VerticalDropLines},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Spline"), ":/spline.xpm", Graph::Spline},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Vertical steps"), ":/vert_steps.xpm",
     Graph::VerticalSteps},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Horizontal steps"), ":/hor_steps.xpm",
     Graph::HorizontalSteps},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Area"), ":/area.xpm", Graph::Area},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Vertical Bars"), ":/vertBars.xpm", Graph::VerticalBars},
    {QT_TRANSLATE_NOOP("ConfigDialog", " Horizontal Bars"), ":/hBars.xpm", Graph::HorizontalBars},
};

// The row number itself is stored as the tick style, so reordering these entries would change the
// meaning of saved settings: "Out" is stored as 1 and "In" as 3.
const char *const tickStyles[] = {
    QT_TRANSLATE_NOOP("ConfigDialog", "None"),
    QT_TRANSLATE_NOOP("ConfigDialog", "Out"),
    QT_TRANSLATE_NOOP("ConfigDialog", "In & Out"),
    QT_TRANSLATE_NOOP("ConfigDialog", "In"),
};

// The letter travels as the data of the box's entry and is what the settings keep, so these rows
// can be reordered without touching stored values.
const struct {
    const char *text;
    char format;
} numericFormats[] = {
    {QT_TRANSLATE_NOOP("ConfigDialog", "Decimal"), 'f'},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Scientific (e)"), 'e'},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Scientific (E)"), 'E'},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Automatic (e)"), 'g'},
    {QT_TRANSLATE_NOOP("ConfigDialog", "Automatic (E)"), 'G'},
};

//! The locales of the decimal separator entries: the system's, C, German and French.
QList<QLocale> separatorLocales()
{
    // The positions match the rows of the decimal separator box, and chosenLocale() looks the
    // locale up by row. The system locale must stay first, since fillDecimalSeparators() labels
    // row 0 as the default and falls back to it.
    return {QLocale::system(), QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::French)};
}

// No translation file is looked up for this code; insertLanguagesList() lists it under a fixed
// name.
const QString sourceLanguage = QStringLiteral("en");
// Each translation file names its own language by its translation of this text.
const struct {
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, which fills these two
    // fields in this order. Both are needed for the lookup, because the comment is part of the key
    // of a translation.
    const char *source;
    const char *comment;
} languageName = QT_TRANSLATE_NOOP3(
    "ApplicationWindow", "English",
    "translate this to the language of the translation file, NOT to the meaning of "
    "English!");

// The setter depends on the kind of widget: push buttons, check boxes and radio buttons are all
// QAbstractButton, while a group box has a title. A widget of any other kind is left unchanged, so
// a new kind passed to keepTranslated() needs a branch here.
void setWidgetText(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(text);
}

//! A layout holding \a widgets in a row, for a page or group box.
QHBoxLayout *rowOf(const QList<QWidget *> &widgets)
{
    // The layout has no parent yet. The widgets get theirs when the caller installs the row in a
    // group box or adds it to a page's layout.
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    return row;
}

} // namespace

ConfigDialog::ConfigDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // These values have no widget that holds them, so the dialog keeps its own copies. The pickers
    // change the copies and applyAll() hands them back, which is why Cancel leaves the host's
    // fonts and 3D colours as they were.
    if (const PreferencesHost *main = host()) {
        const UserSettings &values = main->userSettings();
        m_tableTextFont = values.tableTextFont;
        m_tableHeaderFont = values.tableHeaderFont;
        const PreferencesHost::Plot2DFonts plotFonts = main->plot2DFonts();
        m_plotAxesFont = plotFonts.axes;
        m_plotNumbersFont = plotFonts.numbers;
        m_plotLegendFont = plotFonts.legend;
        m_plotTitleFont = plotFonts.title;
        m_appFont = values.appFont;
        const Plot3DSettings &plot3D = values.plot3DSettings;
        m_plot3DTitleFont = plot3D.titleFont;
        m_plot3DNumbersFont = plot3D.numbersFont;
        m_plot3DAxesFont = plot3D.axesFont;
        m_plot3DColors = plot3D.colorNames;
    }

    m_pages = new QStackedWidget;
    m_pageList = new QListWidget;
    m_pageList->setSpacing(10);
    m_pageList->setAlternatingRowColors(true);

    // The order has to be that of pageNames, because the row of the page list is used directly as
    // the index in this stack.
    m_pages->addWidget(generalPage());
    m_pages->addWidget(tablesPage());
    m_pages->addWidget(plots2DPage());
    m_pages->addWidget(plots3DPage());
    m_pages->addWidget(fittingPage());

    m_header = new QLabel;
    m_header->setObjectName(QStringLiteral("pageHeader"));
    QFont headerFont = font();
    headerFont.setPointSize(headerFont.pointSize() + 3);
    headerFont.setWeight(QFont::Bold);
    m_header->setFont(headerFont);
    m_header->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    if (const PreferencesHost *main = host()) {
        QPalette palette = m_header->palette();
        palette.setColor(QPalette::Window, main->userSettings().panelsColor);
        m_header->setPalette(palette);
    }
    // A label does not paint its own background by default, so without this the panels colour set
    // in the palette would not show.
    m_header->setAutoFillBackground(true);

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(m_header);
    right->addWidget(m_pages);
    auto *top = new QHBoxLayout;
    top->setSpacing(5);
    top->setContentsMargins(5, 5, 5, 5);
    top->addWidget(m_pageList);
    top->addLayout(right);

    const ApplyOkCancelRow buttons(this);
    // With autoDefault set, Enter presses whichever of these buttons has the focus; OK answers it
    // when no such button has.
    for (QPushButton *button : {buttons.apply, buttons.ok, buttons.cancel})
        button->setAutoDefault(true);
    buttons.ok->setDefault(true);
    keepTranslated(buttons.apply, QT_TR_NOOP("&Apply"));
    keepTranslated(buttons.ok, QT_TR_NOOP("&OK"));
    keepTranslated(buttons.cancel, QT_TR_NOOP("&Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons.row);

    // Controls are created without text and several boxes without entries, so this call completes
    // the first setup. It must come after all pages and buttons exist, since it reaches into their
    // members and walks the registered texts.
    languageChange();

    // Connected after languageChange(), so the filling of the page list above does not switch
    // pages yet. The explicit setCurrentPage(0) below then sets the first page and its header.
    connect(m_pageList, &QListWidget::currentRowChanged, this, &ConfigDialog::setCurrentPage);
    connect(buttons.ok, &QPushButton::clicked, this, &ConfigDialog::accept);
    connect(buttons.apply, &QPushButton::clicked, this, &ConfigDialog::apply);
    connect(buttons.cancel, &QPushButton::clicked, this, &ConfigDialog::reject);
    setCurrentPage(0);
}

PreferencesHost *ConfigDialog::host() const
{
    // The parent need not be a PreferencesHost: the cast gives null for another kind of widget and
    // for no parent at all. Callers therefore test the result before they use it.
    return dynamic_cast<PreferencesHost *>(parentWidget());
}

// Registers a widget for languageChange(), which sets its text now and after each change of
// language. The pointers are kept as they are, so the strings must be literals or live as long as
// the dialog, and the widget must not be deleted before it.
void ConfigDialog::keepTranslated(QWidget *widget, const char *source, const char *comment)
{
    m_texts << TranslatedText{widget, source, comment};
}

// The buddy takes the focus when the label's mnemonic is pressed. The label stays blank until
// languageChange() runs.
QLabel *ConfigDialog::newLabel(const char *text, QWidget *buddy)
{
    auto *label = new QLabel;
    label->setBuddy(buddy);
    keepTranslated(label, text);
    return label;
}

// The comment is handed to tr() as the disambiguation and has to match the one in the translation
// files for the text to be found.
QCheckBox *ConfigDialog::newCheckBox(const char *text, const char *comment)
{
    auto *box = new QCheckBox;
    keepTranslated(box, text, comment);
    return box;
}

QPushButton *ConfigDialog::newButton(const char *text)
{
    auto *button = new QPushButton;
    keepTranslated(button, text);
    return button;
}

QGroupBox *ConfigDialog::newGroupBox(const char *title)
{
    auto *group = new QGroupBox;
    keepTranslated(group, title);
    return group;
}

// The tab starts with an empty title, and the index that QTabWidget returns is remembered so that
// languageChange() can set it. The indexes hold only while tabs are neither removed nor moved.
void ConfigDialog::addTab(QTabWidget *tabs, QWidget *page, const char *title)
{
    m_tabTitles << TabTitle{tabs, tabs->addTab(page, QString()), title};
}

QWidget *ConfigDialog::generalPage()
{
    auto *tabs = new QTabWidget;
    addTab(tabs, applicationTab(), QT_TR_NOOP("Application"));
    addTab(tabs, confirmationsTab(), QT_TR_NOOP("Confirmations"));
    addTab(tabs, colorsTab(), QT_TR_NOOP("Colors"));
    addTab(tabs, numericFormatTab(), QT_TR_NOOP("Numeric Format"));
    return tabs;
}

QWidget *ConfigDialog::applicationTab()
{
    const PreferencesHost *main = host();
    m_languageBox = new QComboBox;
    // The list is filled once, here, and not in languageChange(): each language is named in its
    // own words, so the names do not depend on the current one.
    insertLanguagesList();
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so filling
    // the list does not switch the language. A choice takes effect at once, without waiting for
    // Apply.
    connect(m_languageBox, QOverload<int>::of(&QComboBox::activated), this,
            &ConfigDialog::switchToLanguage);

    m_styleBox = new QComboBox;
    QStringList styles = QStyleFactory::keys();
    styles.sort();
    m_styleBox->addItems(styles);
    // This match ignores letter case, so a stored "fusion" finds the entry "Fusion". A style that
    // is not installed gives -1, which leaves the box without a selection.
    m_styleBox->setCurrentIndex(
        main ? m_styleBox->findText(main->userSettings().appStyle, Qt::MatchWildcard) : -1);

    m_appFontButton = newButton(QT_TR_NOOP("Choose &font"));
    connect(m_appFontButton, &QPushButton::clicked, this, &ConfigDialog::pickApplicationFont);

    m_scriptingBox = new QComboBox;
    m_scriptingBox->addItems(ScriptingLangManager::languages());
    // Unlike the style, the language name has to match in full and in letter case; otherwise
    // nothing is selected.
    m_scriptingBox->setCurrentIndex(
        main ? m_scriptingBox->findText(main->userSettings().defaultScriptingLang,
                                        Qt::MatchExactly | Qt::MatchCaseSensitive)
             : -1);

    m_autoSave = newCheckBox(QT_TR_NOOP("Save every"));
    m_autoSaveMinutes = namedSpinBox("autoSaveMinutes", 1, 100);
    m_undoLimit = namedSpinBox("undoLimit", 1, 10000);
    if (main) {
        const UserSettings &values = main->userSettings();
        m_autoSave->setChecked(values.autoSave);
        m_autoSaveMinutes->setValue(values.autoSaveTime);
        m_undoLimit->setValue(values.undoLimit);
    }
    // The toggled signal reports later changes only, and it is connected after the stored value
    // was set, so the starting state is set by hand.
    m_autoSaveMinutes->setEnabled(m_autoSave->isChecked());
    connect(m_autoSave, &QCheckBox::toggled, m_autoSaveMinutes, &QWidget::setEnabled);

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(newLabel(QT_TR_NOOP("Language"), m_languageBox), 0, 0);
    grid->addWidget(m_languageBox, 0, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Style"), m_styleBox), 1, 0);
    grid->addWidget(m_styleBox, 1, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Main Font"), m_appFontButton), 2, 0);
    grid->addWidget(m_appFontButton, 2, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Default scripting language"), m_scriptingBox), 3, 0);
    grid->addWidget(m_scriptingBox, 3, 1);
    grid->addWidget(m_autoSave, 4, 0);
    grid->addWidget(m_autoSaveMinutes, 4, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Undo/Redo History limit"), m_undoLimit), 5, 0);
    grid->addWidget(m_undoLimit, 5, 1);
    grid->setRowStretch(7, 1);

    auto *tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::confirmationsTab()
{
    m_confirmFolders = newCheckBox(QT_TR_NOOP("Folders"));
    m_confirmTables = newCheckBox(QT_TR_NOOP("Tables"));
    m_confirmMatrices = newCheckBox(QT_TR_NOOP("Matrices"));
    m_confirmPlots2D = newCheckBox(QT_TR_NOOP("2D Plots"));
    m_confirmPlots3D = newCheckBox(QT_TR_NOOP("3D Plots"));
    m_confirmNotes = newCheckBox(QT_TR_NOOP("&Notes"));
    // Without a host the boxes stay unchecked. With one, each box mirrors one flag, which
    // applyAll() writes back: the folder flag directly and the other five through
    // updateConfirmOptions().
    if (const PreferencesHost *main = host()) {
        const UserSettings &values = main->userSettings();
        m_confirmFolders->setChecked(values.confirmCloseFolder);
        m_confirmTables->setChecked(values.confirmCloseTable);
        m_confirmMatrices->setChecked(values.confirmCloseMatrix);
        m_confirmPlots2D->setChecked(values.confirmClosePlot2D);
        m_confirmPlots3D->setChecked(values.confirmClosePlot3D);
        m_confirmNotes->setChecked(values.confirmCloseNotes);
    }

    QGroupBox *group = newGroupBox(QT_TR_NOOP("Prompt on closing"));
    auto *column = new QVBoxLayout(group);
    for (QCheckBox *box : {m_confirmFolders, m_confirmTables, m_confirmMatrices, m_confirmPlots2D,
                           m_confirmPlots3D, m_confirmNotes})
        column->addWidget(box);
    column->addStretch();

    auto *tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::colorsTab()
{
    m_workspaceColor = new ColorButton;
    m_panelsColor = new ColorButton;
    m_panelsTextColor = new ColorButton;
    // The buttons themselves hold the chosen colours until applyAll() reads them, so no extra
    // members are needed as for the 3D colours.
    if (const PreferencesHost *main = host()) {
        const UserSettings &values = main->userSettings();
        m_workspaceColor->setColor(values.workspaceColor);
        m_panelsColor->setColor(values.panelsColor);
        m_panelsTextColor->setColor(values.panelsTextColor);
    }
    connect(m_workspaceColor, &ColorButton::clicked, this, &ConfigDialog::pickWorkspaceColor);
    connect(m_panelsColor, &ColorButton::clicked, this, &ConfigDialog::pickPanelsColor);
    connect(m_panelsTextColor, &ColorButton::clicked, this, &ConfigDialog::pickPanelsTextColor);

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(newLabel(QT_TR_NOOP("Workspace"), m_workspaceColor), 0, 0);
    grid->addWidget(m_workspaceColor, 0, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Panels"), m_panelsColor), 1, 0);
    grid->addWidget(m_panelsColor, 1, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Panels text"), m_panelsTextColor), 2, 0);
    grid->addWidget(m_panelsTextColor, 2, 1);
    grid->setRowStretch(3, 1);

    auto *tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::numericFormatTab()
{
    // The spin box and the preview label are set up before the signals are connected, because
    // updateDecSepPreview() reads all the controls of this tab.
    m_decimalDigits = namedSpinBox("decimalDigits", 0, 16);
    if (const PreferencesHost *main = host())
        m_decimalDigits->setValue(main->userSettings().decimalDigits);
    m_decimalSeparators = new QComboBox;
    m_groupSeparators =
        newCheckBox(QT_TR_NOOP("Use group separator"), "option: use separator every 3 digits");
    // The locale stores the opposite of what the box asks: the flag means that separators are left
    // out, so the box is checked when the flag is absent.
    m_groupSeparators->setChecked(!QLocale().numberOptions().testFlag(QLocale::OmitGroupSeparator));
    m_preview = new QLabel;
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_numericFormat = new QComboBox;

    // Each of the three choices affects how the sample number looks, so they share one slot, which
    // reads the current state from the widgets instead of the signal's argument.
    connect(m_groupSeparators, &QCheckBox::toggled, this, &ConfigDialog::updateDecSepPreview);
    connect(m_decimalSeparators, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfigDialog::updateDecSepPreview);
    connect(m_decimalDigits, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ConfigDialog::updateDecSepPreview);

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(newLabel(QT_TR_NOOP("Default Number of Decimal Digits"), m_decimalDigits), 0,
                    0);
    grid->addWidget(m_decimalDigits, 0, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Decimal Separators"), m_decimalSeparators), 1, 0);
    grid->addWidget(m_decimalSeparators, 1, 1);
    grid->addWidget(m_groupSeparators, 2, 0);
    grid->addWidget(m_preview, 2, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Default numeric format"), m_numericFormat), 3, 0);
    grid->addWidget(m_numericFormat, 3, 1);
    grid->setRowStretch(4, 1);

    auto *tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::tablesPage()
{
    const PreferencesHost *main = host();
    m_tableComments = newCheckBox(QT_TR_NOOP("&Display Comments in Header"));
    // The entries are listed by the box itself; the stored separator is put in by
    // languageChange(), after it has listed them again.
    m_columnSeparator = new ColumnSeparatorBox;
    m_columnSeparator->setToolTip(ColumnSeparatorBox::rules());
    m_columnSeparator->setWhatsThis(ColumnSeparatorBox::rules());
    QLabel *separatorLabel = newLabel(QT_TR_NOOP("Default Column Separator"), m_columnSeparator);
    separatorLabel->setToolTip(ColumnSeparatorBox::rules());
    separatorLabel->setWhatsThis(ColumnSeparatorBox::rules());

    m_tableBackground = new ColorButton;
    m_tableText = new ColorButton;
    m_tableHeader = new ColorButton;
    if (main) {
        const UserSettings &values = main->userSettings();
        m_tableComments->setChecked(values.tableCommentsShown);
        // A colour not chosen yet shows as worksheets draw it, from the palette.
        const QPalette palette;
        // An invalid colour means that none is stored. The button then takes the Base colour of
        // the application's palette, and the two below fall back to Text and ButtonText in the
        // same way.
        m_tableBackground->setColor(values.tableBackgroundColor.isValid()
                                        ? values.tableBackgroundColor
                                        : palette.color(QPalette::Base));
        m_tableText->setColor(values.tableTextColor.isValid() ? values.tableTextColor
                                                              : palette.color(QPalette::Text));
        m_tableHeader->setColor(values.tableHeaderColor.isValid()
                                    ? values.tableHeaderColor
                                    : palette.color(QPalette::ButtonText));
    }
    connect(m_tableBackground, &ColorButton::clicked, this, &ConfigDialog::pickBgColor);
    connect(m_tableText, &ColorButton::clicked, this, &ConfigDialog::pickTextColor);
    connect(m_tableHeader, &ColorButton::clicked, this, &ConfigDialog::pickHeaderColor);

    QGroupBox *colors = newGroupBox(QT_TR_NOOP("Colors"));
    auto *colorGrid = new QGridLayout(colors);
    colorGrid->addWidget(newLabel(QT_TR_NOOP("Background"), m_tableBackground), 0, 0);
    colorGrid->addWidget(m_tableBackground, 0, 1);
    colorGrid->addWidget(newLabel(QT_TR_NOOP("Text"), m_tableText), 1, 0);
    colorGrid->addWidget(m_tableText, 1, 1);
    colorGrid->addWidget(newLabel(QT_TR_NOOP("Labels"), m_tableHeader), 2, 0);
    colorGrid->addWidget(m_tableHeader, 2, 1);

    QPushButton *textFont = newButton(QT_TR_NOOP("&Text Font"));
    QPushButton *headerFont = newButton(QT_TR_NOOP("&Labels Font"));
    connect(textFont, &QPushButton::clicked, this, &ConfigDialog::pickTextFont);
    connect(headerFont, &QPushButton::clicked, this, &ConfigDialog::pickHeaderFont);
    QGroupBox *fonts = newGroupBox(QT_TR_NOOP("Fonts"));
    // Installing the row as the group's layout makes the group the parent of both buttons.
    fonts->setLayout(rowOf({textFont, headerFont}));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_tableComments);
    QHBoxLayout *separatorRow = rowOf({separatorLabel, m_columnSeparator});
    separatorRow->setSpacing(5);
    layout->addLayout(separatorRow, 1);
    layout->addWidget(colors);
    layout->addWidget(fonts);
    layout->addStretch();
    return page;
}

QWidget *ConfigDialog::plots2DPage()
{
    auto *tabs = new QTabWidget;
    addTab(tabs, plotOptionsTab(), QT_TR_NOOP("Options"));
    addTab(tabs, curvesTab(), QT_TR_NOOP("Curves"));
    addTab(tabs, ticksTab(), QT_TR_NOOP("Ticks"));
    addTab(tabs, plotFontsTab(), QT_TR_NOOP("Fonts"));
    addTab(tabs, printTab(), QT_TR_NOOP("Print"));
    return tabs;
}

QWidget *ConfigDialog::plotOptionsTab()
{
    m_autoscale = newCheckBox(QT_TR_NOOP("Auto&scaling"));
    m_scaleFonts = newCheckBox(QT_TR_NOOP("Scale &Fonts"));
    m_title = newCheckBox(QT_TR_NOOP("Show &Title"));
    m_allAxes = newCheckBox(QT_TR_NOOP("Sho&w all axes"));
    m_antialiasing = newCheckBox(QT_TR_NOOP("Antia&liasing"));
    m_axesBackbones = newCheckBox(QT_TR_NOOP("Axes &backbones"));
    m_canvasFrame = newCheckBox(QT_TR_NOOP("Canvas Fra&me"));
    m_frameWidth = namedSpinBox("frameWidth", 1, 100);
    m_frameWidthLabel = newLabel(QT_TR_NOOP("Frame width"), m_frameWidth);
    m_axesLineWidth = namedSpinBox("axesLineWidth", 0, 100);
    m_margin = namedSpinBox("margin", 0, 1000, 5);
    m_doNotResize = newCheckBox(QT_TR_NOOP("Do not &resize layers when window size changes"));
    // The stored values are loaded before the signals are connected further down, so the dependent
    // controls are brought in line by explicit calls at the end.
    if (const PreferencesHost *main = host()) {
        const Plot2DSettings &plot = main->userSettings().plot2DSettings;
        m_autoscale->setChecked(plot.autoscale);
        m_scaleFonts->setChecked(plot.autoScaleFonts);
        m_title->setChecked(plot.title);
        m_allAxes->setChecked(plot.allAxes);
        m_antialiasing->setChecked(plot.antialiasing);
        m_axesBackbones->setChecked(plot.axesBackbones);
        m_canvasFrame->setChecked(plot.canvasFrame);
        m_frameWidth->setValue(plot.canvasFrameWidth);
        m_axesLineWidth->setValue(plot.axesLineWidth);
        m_margin->setValue(plot.margin);
        // The box asks the opposite of the setting: checked means that layers are not resized with
        // the window. The sign is turned only here; applyAll() passes the box's own state on.
        m_doNotResize->setChecked(!plot.autoResizeLayers);
    }

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(m_autoscale, 0, 0);
    grid->addWidget(m_scaleFonts, 0, 1);
    grid->addWidget(m_title, 1, 0);
    grid->addWidget(m_allAxes, 1, 1);
    grid->addWidget(m_antialiasing, 2, 0);
    grid->addWidget(m_axesBackbones, 2, 1);
    grid->addWidget(m_canvasFrame, 3, 0);
    grid->addWidget(m_frameWidthLabel, 4, 0);
    grid->addWidget(m_frameWidth, 4, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Axes linewidth"), m_axesLineWidth), 5, 0);
    grid->addWidget(m_axesLineWidth, 5, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Margin"), m_margin), 6, 0);
    grid->addWidget(m_margin, 6, 1);
    grid->setRowStretch(7, 1);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->setSpacing(5);
    layout->addWidget(group);
    layout->addWidget(m_doNotResize);

    // This has to wait until the grid has given the label and the spin box a parent. A widget
    // without a parent that is made visible opens as a window of its own.
    showFrameWidth(m_canvasFrame->isChecked());
    enableScaleFonts();
    connect(m_canvasFrame, &QCheckBox::toggled, this, &ConfigDialog::showFrameWidth);
    // Clicked is sent for the user's clicks and not for setChecked(), hence the direct call above
    // for the loaded value.
    connect(m_doNotResize, &QCheckBox::clicked, this, &ConfigDialog::enableScaleFonts);
    return tab;
}

QWidget *ConfigDialog::curvesTab()
{
    // The box stays empty here. fillCurveStyles() adds the translated entries and selects the
    // stored style.
    m_curveStyle = new QComboBox;
    m_lineWidth = namedSpinBox("lineWidth", 1, 100);
    m_symbolSize = namedSpinBox("symbolSize", 1, 100);
    if (const PreferencesHost *main = host()) {
        const Plot2DSettings &plot = main->userSettings().plot2DSettings;
        m_lineWidth->setValue(plot.defaultCurveLineWidth);
        // The box shows the half size that the symbols of the settings are drawn around.
        m_symbolSize->setValue(plot.defaultSymbolSize / 2);
    }

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(newLabel(QT_TR_NOOP("Default curve style"), m_curveStyle), 0, 0);
    grid->addWidget(m_curveStyle, 0, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Line width"), m_lineWidth), 1, 0);
    grid->addWidget(m_lineWidth, 1, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Symbol size"), m_symbolSize), 2, 0);
    grid->addWidget(m_symbolSize, 2, 1);
    grid->setRowStretch(3, 1);

    auto *tab = new QWidget;
    (new QHBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::ticksTab()
{
    // Both style boxes are filled by fillTickStyles(), as their entries are translated; only the
    // lengths are loaded here.
    m_majorTicks = new QComboBox;
    m_majorTicksLength = namedSpinBox("majorTicksLength", 0, 100);
    m_minorTicks = new QComboBox;
    m_minorTicksLength = namedSpinBox("minorTicksLength", 0, 100);
    if (const PreferencesHost *main = host()) {
        m_majorTicksLength->setValue(main->userSettings().plot2DSettings.majorTicksLength);
        m_minorTicksLength->setValue(main->userSettings().plot2DSettings.minorTicksLength);
    }

    auto *group = new QGroupBox;
    auto *grid = new QGridLayout(group);
    grid->addWidget(newLabel(QT_TR_NOOP("Major Ticks"), m_majorTicks), 0, 0);
    grid->addWidget(m_majorTicks, 0, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Length"), m_majorTicksLength), 0, 2);
    grid->addWidget(m_majorTicksLength, 0, 3);
    grid->addWidget(newLabel(QT_TR_NOOP("Minor Ticks"), m_minorTicks), 1, 0);
    grid->addWidget(m_minorTicks, 1, 1);
    grid->addWidget(newLabel(QT_TR_NOOP("Length"), m_minorTicksLength), 1, 2);
    grid->addWidget(m_minorTicksLength, 1, 3);
    grid->setRowStretch(4, 1);

    auto *tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::plotFontsTab()
{
    QPushButton *title = newButton(QT_TR_NOOP("T&itle"));
    QPushButton *legend = newButton(QT_TR_NOOP("&Legend"));
    QPushButton *axes = newButton(QT_TR_NOOP("A&xes Labels"));
    QPushButton *numbers = newButton(QT_TR_NOOP("Axes &Numbers"));
    // The four buttons change the font members that the constructor copied from the host. The
    // fonts reach the plots when applyAll() passes them to setPlot2DFonts().
    connect(title, &QPushButton::clicked, this, &ConfigDialog::pickTitleFont);
    connect(legend, &QPushButton::clicked, this, &ConfigDialog::pickLegendFont);
    connect(axes, &QPushButton::clicked, this, &ConfigDialog::pickAxesFont);
    connect(numbers, &QPushButton::clicked, this, &ConfigDialog::pickNumbersFont);

    auto *group = new QGroupBox;
    auto *column = new QVBoxLayout(group);
    for (QPushButton *button : {title, legend, axes, numbers})
        column->addWidget(button);
    column->addStretch();

    auto *tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(group);
    return tab;
}

QWidget *ConfigDialog::printTab()
{
    m_scaleLayersOnPrint = newCheckBox(QT_TR_NOOP("&Scale layers to paper size"));
    m_printCropmarks = newCheckBox(QT_TR_NOOP("Print Crop &Marks"));
    if (const PreferencesHost *main = host()) {
        m_scaleLayersOnPrint->setChecked(main->userSettings().plot2DSettings.scaleLayersOnPrint);
        m_printCropmarks->setChecked(main->userSettings().plot2DSettings.printCropmarks);
    }
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(m_scaleLayersOnPrint);
    layout->addWidget(m_printCropmarks);
    layout->addStretch();
    return tab;
}

QWidget *ConfigDialog::plots3DPage()
{
    m_resolution = namedSpinBox("resolution", 1, 100);
    m_legend3D = newCheckBox(QT_TR_NOOP("&Show Legend"));
    m_projection = newCheckBox(QT_TR_NOOP("Show &Projection"));
    m_smoothLine = newCheckBox(QT_TR_NOOP("Smoot&h Line"));
    m_orthogonal = newCheckBox(QT_TR_NOOP("O&rthogonal"));
    m_autoscale3D = newCheckBox(QT_TR_NOOP("Autosca&ling"));
    // The 3D colours and fonts are not loaded here, because the constructor has already copied
    // them into members before it builds the pages.
    if (const PreferencesHost *main = host()) {
        const Plot3DSettings &plot = main->userSettings().plot3DSettings;
        m_resolution->setValue(plot.resolution);
        m_legend3D->setChecked(plot.legend);
        m_projection->setChecked(plot.projection);
        m_smoothLine->setChecked(plot.smoothMesh);
        m_orthogonal->setChecked(plot.orthogonal);
        m_autoscale3D->setChecked(plot.autoscale);
    }

    auto *options = new QGroupBox;
    auto *optionsGrid = new QGridLayout(options);
    optionsGrid->setSpacing(5);
    optionsGrid->addWidget(newLabel(QT_TR_NOOP("Resolution"), m_resolution), 0, 0);
    optionsGrid->addWidget(m_resolution, 0, 1);
    optionsGrid->addWidget(m_legend3D, 1, 0);
    optionsGrid->addWidget(m_projection, 1, 1);
    optionsGrid->addWidget(m_smoothLine, 2, 0);
    optionsGrid->addWidget(m_orthogonal, 2, 1);
    optionsGrid->addWidget(m_autoscale3D, 3, 0);

    // The buttons in the order of the grid, each with the slot that picks its colour.
    const struct {
        // The text is marked for translation here and translated later, through newButton().
        const char *text;
        void (ConfigDialog::*pick)();
    } colorButtons[] = {
        {QT_TR_NOOP("&Data Max"), &ConfigDialog::pickDataMaxColor},
        {QT_TR_NOOP("Lab&els"), &ConfigDialog::pick3DLabelsColor},
        {QT_TR_NOOP("Mesh &Line"), &ConfigDialog::pickMeshColor},
        {QT_TR_NOOP("&Grid"), &ConfigDialog::pickGridColor},
        {QT_TR_NOOP("Data &Min"), &ConfigDialog::pickDataMinColor},
        {QT_TR_NOOP("&Numbers"), &ConfigDialog::pick3DNumbersColor},
        {QT_TR_NOOP("A&xes"), &ConfigDialog::pick3DAxesColor},
        {QT_TR_NOOP("&Background"), &ConfigDialog::pick3DBackgroundColor},
    };
    QGroupBox *colors = newGroupBox(QT_TR_NOOP("Colors"));
    auto *colorGrid = new QGridLayout(colors);
    // Four buttons fill a row: i = 5, "Numbers", goes to row 5 / 4 = 1 and column 5 % 4 = 1. A
    // further entry in the table would start a third row without any change here.
    for (int i = 0; i < int(std::size(colorButtons)); ++i) {
        QPushButton *button = newButton(colorButtons[i].text);
        connect(button, &QPushButton::clicked, this, colorButtons[i].pick);
        colorGrid->addWidget(button, i / 4, i % 4);
    }

    QPushButton *title = newButton(QT_TR_NOOP("&Title"));
    QPushButton *axes = newButton(QT_TR_NOOP("&Axes Labels"));
    QPushButton *numbers = newButton(QT_TR_NOOP("&Numbers"));
    connect(title, &QPushButton::clicked, this, &ConfigDialog::pick3DTitleFont);
    connect(axes, &QPushButton::clicked, this, &ConfigDialog::pick3DAxesFont);
    connect(numbers, &QPushButton::clicked, this, &ConfigDialog::pick3DNumbersFont);
    QGroupBox *fonts = newGroupBox(QT_TR_NOOP("Fonts"));
    fonts->setLayout(rowOf({title, axes, numbers}));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(options);
    layout->addWidget(colors);
    layout->addWidget(fonts);
    layout->addStretch();
    return page;
}

QWidget *ConfigDialog::fittingPage()
{
    m_uniformX = new QRadioButton;
    keepTranslated(m_uniformX, QT_TR_NOOP("Uniform X Function"));
    m_sameX = new QRadioButton;
    keepTranslated(m_sameX, QT_TR_NOOP("Same X as Fitting Data"));
    m_points = namedSpinBox("points", 0, 1000000, 10);
    m_pointsLabel = newLabel(QT_TR_NOOP("Points"), m_points);
    m_twoPointsLinear = newCheckBox(QT_TR_NOOP("2 points for linear fits"));
    m_peakCurves = newGroupBox(QT_TR_NOOP("Display Peak Curves for Multi-peak Fits"));
    // The group's own check box is the setting, and unchecking it disables the colour box inside.
    // It has to be checkable before setChecked() can have an effect.
    m_peakCurves->setCheckable(true);
    m_peaksColor = new ColorBox;
    m_significantDigits = namedSpinBox("significantDigits", 0, 99);
    m_writeToLog = newCheckBox(QT_TR_NOOP("Write Parameters to Result Log"));
    m_pasteToPlot = newCheckBox(QT_TR_NOOP("Paste Parameters to Plot"));
    m_scaleErrors = newCheckBox(QT_TR_NOOP("Scale Errors with sqrt(Chi^2/doF)"));
    if (const PreferencesHost *main = host()) {
        const FitSettings &fit = main->userSettings().fitSettings;
        // One flag decides both radio buttons. They are set as opposites, so exactly one is
        // checked once the settings are loaded.
        m_uniformX->setChecked(fit.generateFunction);
        m_sameX->setChecked(!fit.generateFunction);
        m_points->setValue(fit.points);
        m_twoPointsLinear->setChecked(fit.twoPointsLinearFit);
        m_peakCurves->setChecked(fit.generatePeakCurves);
        // The colour is kept as an index in the colour box, not as a colour value.
        m_peaksColor->setCurrentIndex(fit.peaksColor);
        m_significantDigits->setValue(fit.outputPrecision);
        m_writeToLog->setChecked(fit.writeResultsToLog);
        m_pasteToPlot->setChecked(fit.pasteResultsToPlot);
        m_scaleErrors->setChecked(fit.scaleErrors);
    }

    QGroupBox *curve = newGroupBox(QT_TR_NOOP("Generated Fit Curve"));
    auto *curveGrid = new QGridLayout(curve);
    curveGrid->setSpacing(5);
    // Both radio buttons get the same parent through this grid, which makes them exclude each
    // other.
    curveGrid->addWidget(m_uniformX, 0, 0);
    curveGrid->addWidget(m_pointsLabel, 0, 1);
    curveGrid->addWidget(m_points, 0, 2);
    curveGrid->addWidget(m_twoPointsLinear, 0, 3);
    curveGrid->addWidget(m_sameX, 1, 0);

    auto *peaksRow = new QHBoxLayout(m_peakCurves);
    peaksRow->addWidget(newLabel(QT_TR_NOOP("Peaks Color"), m_peaksColor));
    peaksRow->addWidget(m_peaksColor);

    QGroupBox *output = newGroupBox(QT_TR_NOOP("Parameters Output"));
    auto *outputGrid = new QGridLayout(output);
    outputGrid->addWidget(newLabel(QT_TR_NOOP("Significant Digits"), m_significantDigits), 0, 0);
    outputGrid->addWidget(m_significantDigits, 0, 1);
    outputGrid->addWidget(m_writeToLog, 1, 0);
    outputGrid->addWidget(m_pasteToPlot, 2, 0);
    outputGrid->addWidget(m_scaleErrors, 3, 0);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(curve);
    layout->addWidget(m_peakCurves);
    layout->addWidget(output);
    layout->addStretch();

    // The argument is ignored: the slot looks at the radio button. The call comes after the grid
    // has taken in the three widgets, so that showing them cannot open separate windows.
    showPointsBox(true);
    connect(m_uniformX, &QRadioButton::toggled, this, &ConfigDialog::showPointsBox);
    connect(m_sameX, &QRadioButton::toggled, this, &ConfigDialog::showPointsBox);
    return page;
}

// Sets every text that depends on the language, at the end of the constructor and again on each
// change of language. Lists with translated entries have to be emptied and filled anew, which
// loses their selection, so each is set again from the stored settings. Choices in those boxes
// that have not been applied are replaced by the stored ones, whereas spin boxes and check boxes
// keep their values.
void ConfigDialog::languageChange()
{
    setWindowTitle(tr("Preferences"));

    m_pageList->clear();
    for (const auto &page : pageNames)
        m_pageList->addItem(new QListWidgetItem(QIcon(QLatin1String(page.icon)), tr(page.name)));
    // Clearing the list has dropped the current row. Once the list is connected, this also brings
    // the dialog back to its first page and refreshes the header in the new language.
    m_pageList->setCurrentRow(0);
    m_pageList->setIconSize(QSize(32, 32));
    // The width depends on the translated names and on the icon size, so both are set before it is
    // measured.
    fitPageListWidth();

    for (const TranslatedText &text : qAsConst(m_texts))
        setWidgetText(text.widget, tr(text.source, text.comment));
    for (const TabTitle &title : qAsConst(m_tabTitles))
        title.tabs->setTabText(title.index, tr(title.source));
    m_autoSaveMinutes->setSuffix(tr(" minutes"));
    // At its minimum a spin box shows this text in place of the number, so the text has to contain
    // the "1" itself.
    m_resolution->setSpecialValueText(QStringLiteral("1 ") + tr("(all data shown)"));

    fillTickStyles();
    fillCurveStyles();
    fillNumericFormats();
    fillDecimalSeparators();
    // Listing the entries again discards the text of the box, so the stored separator has to be
    // set afterwards and not before.
    m_columnSeparator->fillItems();
    if (const PreferencesHost *main = host())
        setColumnSeparator(main->userSettings().asciiImportOptions.columnSeparator);
}

void ConfigDialog::changeEvent(QEvent *event)
{
    // Qt sends this event to a window when a translator is installed or removed. The base class
    // still gets it below, along with the other kinds of change.
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}

void ConfigDialog::fillTickStyles()
{
    for (QComboBox *box : {m_majorTicks, m_minorTicks}) {
        box->clear();
        for (const char *style : tickStyles)
            box->addItem(tr(style));
    }
    if (const PreferencesHost *main = host()) {
        // The stored style is the row itself, in the order of tickStyles, so no lookup is needed.
        // Without a host the first entry stays selected.
        m_majorTicks->setCurrentIndex(main->userSettings().plot2DSettings.majorTicksStyle);
        m_minorTicks->setCurrentIndex(main->userSettings().plot2DSettings.minorTicksStyle);
    }
}

void ConfigDialog::fillCurveStyles()
{
    m_curveStyle->clear();
    for (const auto &style : curveStyles)
        m_curveStyle->addItem(QIcon(QLatin1String(style.icon)), tr(style.text));
    const PreferencesHost *main = host();
    if (!main)
        return;
    // The settings hold a curve type and not a row, so the row is searched for. A type that the
    // table does not offer selects row 0, Line.
    const int type = main->userSettings().plot2DSettings.defaultCurveStyle;
    const auto found = std::find_if(std::begin(curveStyles), std::end(curveStyles),
                                    [type](const auto &style) { return style.type == type; });
    m_curveStyle->setCurrentIndex(
        found == std::end(curveStyles) ? 0 : int(found - std::begin(curveStyles)));
}

void ConfigDialog::fillNumericFormats()
{
    m_numericFormat->clear();
    for (const auto &format : numericFormats)
        m_numericFormat->addItem(tr(format.text), QString(QLatin1Char(format.format)));
    // The lookup goes by the format letter kept as each entry's data. An unknown letter gives -1,
    // and applyLocale() then leaves the stored format alone.
    if (const PreferencesHost *main = host())
        m_numericFormat->setCurrentIndex(
            m_numericFormat->findData(QString(main->userSettings().defaultNumericFormat)));
}

void ConfigDialog::fillDecimalSeparators()
{
    // Fills the box with the number 1000.0 as each locale writes it, so that the user chooses by
    // looks: the German entry reads "1.000,0". The signals are already connected, so clearing and
    // filling update the preview along the way.
    const QList<QLocale> locales = separatorLocales();
    m_decimalSeparators->clear();
    for (int i = 0; i < locales.size(); ++i) {
        const QString sample = locales.at(i).toString(1000.0, 'f', 1);
        m_decimalSeparators->addItem(
            i == 0 ? tr("default") + QStringLiteral(" (") + sample + QLatin1Char(')') : sample);
    }
    // By name: the system locale and the default may be one and the same without being equal.
    const QString current = QLocale().name();
    // Row 0 is both the starting value and the sign that nothing was found yet, which ends the
    // loop at the first match. With "de_DE" as the current name, the third locale matches and the
    // entry becomes 2; with a name that is not listed it stays 0.
    int entry = 0;
    for (int i = 1; i < locales.size() && entry == 0; ++i) {
        if (locales.at(i).name() == current)
            entry = i;
    }
    m_decimalSeparators->setCurrentIndex(entry);
    // Written last, so it replaces whatever the signals put there during filling. It shows the
    // locale in use now, not the one of the selected row.
    m_preview->setText(tr("Preview:", "preview of the decimal separator") + QLatin1Char(' ')
                       + QLocale().toString(1000.1234567890124, 'f', m_decimalDigits->value()));
}

QLocale ConfigDialog::chosenLocale() const
{
    // With no row selected the index is -1, and value() returns the default locale instead of
    // reading outside the list. This happens while the box is being cleared.
    QLocale locale = separatorLocales().value(m_decimalSeparators->currentIndex(), QLocale());
    QLocale::NumberOptions options = locale.numberOptions();
    // Just this one option is changed, so the other number options of the locale survive. An
    // unchecked box sets the flag and the digits run together.
    options.setFlag(QLocale::OmitGroupSeparator, !m_groupSeparators->isChecked());
    locale.setNumberOptions(options);
    return locale;
}

void ConfigDialog::updateDecSepPreview()
{
    // The sample has a thousands group and many decimals, so a change of separator, grouping or
    // digits is visible at once. Nothing is applied to the application here.
    m_preview->setText(
        tr("Preview:", "preview of the decimal separator") + QLatin1Char(' ')
        + chosenLocale().toString(1000.1234567890124, 'f', m_decimalDigits->value()));
}

void ConfigDialog::fitPageListWidth()
{
    // Takes the widest page name in the list's current font, with 32 pixels as the least. It runs
    // again after Apply, because a new application font changes the widths.
    int width = 32;
    for (int i = 0; i < m_pageList->count(); ++i)
        width = std::max(width,
                         m_pageList->fontMetrics().horizontalAdvance(m_pageList->item(i)->text()));
    // A name 60 pixels wide with 32 pixel icons gives 60 + 32 + 50 = 142. The maximum keeps the
    // layout from giving the list more room.
    m_pageList->setMaximumWidth(width + m_pageList->iconSize().width() + 50);
    m_pageList->resize(m_pageList->maximumWidth(), m_pageList->height());
}

void ConfigDialog::insertLanguagesList()
{
    m_languageBox->clear();
    const PreferencesHost *main = host();
    if (!main)
        return;
    // Each code adds exactly one entry, so a row in the box is also an index in locales().
    // switchToLanguage() relies on that, so a code must not be skipped even when its file cannot
    // be loaded.
    for (const QString &code : main->locales()) {
        if (code == sourceLanguage) {
            m_languageBox->addItem(QStringLiteral("English"));
            continue;
        }
        // This translator is never installed. It serves to ask one file for the name of its
        // language and is gone at the end of the pass, so the language in use is not affected.
        QTranslator translator;
        QString name;
        if (translator.load(QStringLiteral("Kelvaro_") + code, main->qmPath()))
            name = translator.translate("ApplicationWindow", languageName.source,
                                        languageName.comment);
        // A file that fails to load, or that has no translation of the name, leaves the name empty
        // and the bare code is listed.
        m_languageBox->addItem(name.isEmpty() ? code : name);
    }
    // A stored language that is not among the locales gives -1 from indexOf(), which is raised to
    // the first entry.
    m_languageBox->setCurrentIndex(
        std::max(0, main->locales().indexOf(main->userSettings().appLanguage)));
}

void ConfigDialog::setCurrentPage(int index)
{
    // The row is the stack index. QStackedWidget ignores an index without a page, such as the -1
    // that is sent when the list is cleared.
    m_pages->setCurrentIndex(index);
    // The header repeats the translated name from the list. While the list is empty there is no
    // current item, and the old text stays.
    if (const QListWidgetItem *item = m_pageList->currentItem())
        m_header->setText(item->text());
}

void ConfigDialog::setColumnSeparator(const QString &separator)
{
    m_columnSeparator->setSeparator(separator);
}

void ConfigDialog::switchToLanguage(int index)
{
    // The host is given the row, which equals the position in its locales(). The texts are set
    // again afterwards, when the new language is in place, without depending on a change event.
    if (PreferencesHost *main = host())
        main->switchToLanguage(index);
    languageChange();
}

void ConfigDialog::enableScaleFonts()
{
    // Scaling fonts goes with resizing layers, so the box is disabled when they are not resized.
    // It keeps its check mark, and applyAll() passes that on even while it is disabled.
    m_scaleFonts->setEnabled(!m_doNotResize->isChecked());
}

void ConfigDialog::showFrameWidth(bool on)
{
    // Hiding the width does not reset it: applyAll() stores the value of the spin box whether or
    // not the frame is shown.
    m_frameWidthLabel->setVisible(on);
    m_frameWidth->setVisible(on);
}

void ConfigDialog::showPointsBox(bool)
{
    // The slot is connected to both radio buttons, so one change calls it twice. Reading the
    // button instead of the argument, which is true for one and false for the other, gives the
    // same answer from either.
    const bool uniform = m_uniformX->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(m_pointsLabel), static_cast<QWidget *>(m_points),
                            static_cast<QWidget *>(m_twoPointsLinear)})
        widget->setVisible(uniform);
}

int ConfigDialog::curveStyle() const
{
    // Turns the row back into the curve type for the settings. Row 0 is Line as well, so it shares
    // the fallback with -1, an empty selection; row 1 gives Graph::Scatter.
    const int index = m_curveStyle->currentIndex();
    return index >= 1 && index < int(std::size(curveStyles)) ? curveStyles[index].type
                                                             : int(Graph::Line);
}

void ConfigDialog::accept()
{
    // A rejected separator keeps the dialog open, on the page where it can be corrected.
    if (applyAll())
        QDialog::accept();
}

void ConfigDialog::apply()
{
    // The result is not needed, since the dialog stays open either way.
    applyAll();
}

// Returns false only when the separator is rejected, and then before anything was written.
// Otherwise it stores all pages at once, including those the user never opened, because their
// controls were loaded with the current values.
bool ConfigDialog::applyAll()
{
    PreferencesHost *main = host();
    // With no host there is nothing to store, and true lets OK close the dialog.
    if (!main)
        return true;
    // Numbers in the file could not be told from the separator.
    const QString separator = m_columnSeparator->separator(QStringLiteral("\t"), Qt::CaseSensitive);
    // The words and codes are already resolved here, so the "E" in SPACE does no harm: ";SPACE"
    // arrives as a semicolon and a blank and passes. The word is read in capitals only, so "space"
    // in small letters stays as it is and is refused for its "e". The hyphen stands last in the
    // brackets, where it means itself and not a range.
    if (separator.contains(QRegularExpression(QStringLiteral("[0-9.eE+-]")))) {
        MessageBoxHook::show(
            QMessageBox::Warning, nullptr, tr("Import options error"),
            tr("The separator must not contain the following characters: 0-9eE.+-"));
        // The change of row switches the stack through setCurrentPage(). The Tables page has to be
        // in front before its box can usefully take the focus.
        m_pageList->setCurrentRow(tablesPageIndex);
        m_columnSeparator->setFocus();
        return false;
    }

    // A reference to the host's own settings, so each assignment below takes effect in the host at
    // once and the calls in between already see the new values.
    UserSettings &values = main->userSettings();
    values.asciiImportOptions.columnSeparator = separator;
    main->customizeTables(m_tableBackground->color(), m_tableText->color(), m_tableHeader->color(),
                          m_tableTextFont, m_tableHeaderFont, m_tableComments->isChecked());

    // The four values that setGraphDefaultSettings() passes on to the open layers follow it.
    Plot2DSettings &plot = values.plot2DSettings;
    // These values are written straight into the settings, whereas autoscaling, font scaling,
    // resizing and antialiasing go through the host's call.
    plot.title = m_title->isChecked();
    plot.allAxes = m_allAxes->isChecked();
    plot.canvasFrame = m_canvasFrame->isChecked();
    plot.canvasFrameWidth = m_frameWidth->value();
    plot.axesBackbones = m_axesBackbones->isChecked();
    plot.axesLineWidth = m_axesLineWidth->value();
    plot.margin = m_margin->value();
    plot.defaultCurveStyle = curveStyle();
    plot.defaultCurveLineWidth = m_lineWidth->value();
    // The stored size is always odd, which leaves a middle pixel with n on each side: a box value
    // of 3 gives 7.
    plot.defaultSymbolSize = 2 * m_symbolSize->value() + 1;
    plot.majorTicksLength = m_majorTicksLength->value();
    plot.minorTicksLength = m_minorTicksLength->value();
    plot.majorTicksStyle = m_majorTicks->currentIndex();
    plot.minorTicksStyle = m_minorTicks->currentIndex();
    plot.printCropmarks = m_printCropmarks->isChecked();
    plot.scaleLayersOnPrint = m_scaleLayersOnPrint->isChecked();
    // The third argument is the state of "Do not resize", so it is the opposite of the
    // autoResizeLayers setting it was loaded from.
    main->setGraphDefaultSettings(m_autoscale->isChecked(), m_scaleFonts->isChecked(),
                                  m_doNotResize->isChecked(), m_antialiasing->isChecked());
    // The braces fill the fonts by position: axes, numbers, legend, title. All four are QFont, so
    // a swapped pair would compile without a word.
    main->setPlot2DFonts({m_plotAxesFont, m_plotNumbersFont, m_plotLegendFont, m_plotTitleFont});
    // The window list holds other kinds of window as well, and the cast picks out the plots. The
    // two print options are set on each open plot here, as the settings alone would not reach
    // them.
    for (MyWidget *window : main->windowsList()) {
        if (auto *graph = qobject_cast<MultiLayer *>(window)) {
            graph->setScaleLayersOnPrint(plot.scaleLayersOnPrint);
            graph->printCropmarks(plot.printCropmarks);
        }
    }

    main->changeAppFont(m_appFont);
    // The dialog also takes the font itself, which is why the width of the page list is worked out
    // again at the end.
    setFont(m_appFont);
    main->changeAppStyle(m_styleBox->currentText());
    main->setSaveSettings(m_autoSave->isChecked(), m_autoSaveMinutes->value());
    values.defaultScriptingLang = m_scriptingBox->currentText();
    main->setUndoLimit(m_undoLimit->value());
    values.decimalDigits = m_decimalDigits->value();
    // Runs after the decimal digits have been stored, so the new digits are already in the
    // settings if the host reacts to the change of locale.
    applyLocale(main);
    values.confirmCloseFolder = m_confirmFolders->isChecked();
    main->updateConfirmOptions(m_confirmTables->isChecked(), m_confirmMatrices->isChecked(),
                               m_confirmPlots2D->isChecked(), m_confirmPlots3D->isChecked(),
                               m_confirmNotes->isChecked());
    // The picked colours are kept: the panels colour is the one this dialog's header shows.
    values.workspaceColor = m_workspaceColor->color();
    values.panelsColor = m_panelsColor->color();
    values.panelsTextColor = m_panelsTextColor->color();

    Plot3DSettings &plot3D = values.plot3DSettings;
    // The whole list is handed over, with the entries that were not picked unchanged from when the
    // dialog was opened.
    plot3D.colorNames = m_plot3DColors;
    plot3D.legend = m_legend3D->isChecked();
    plot3D.projection = m_projection->isChecked();
    plot3D.resolution = m_resolution->value();
    plot3D.titleFont = m_plot3DTitleFont;
    plot3D.numbersFont = m_plot3DNumbersFont;
    plot3D.axesFont = m_plot3DAxesFont;
    plot3D.orthogonal = m_orthogonal->isChecked();
    plot3D.smoothMesh = m_smoothLine->isChecked();
    plot3D.autoscale = m_autoscale3D->isChecked();
    // The call takes no values, so the 3D settings have to be complete before it.
    main->setPlot3DOptions();

    FitSettings &fit = values.fitSettings;
    fit.outputPrecision = m_significantDigits->value();
    fit.pasteResultsToPlot = m_pasteToPlot->isChecked();
    fit.writeResultsToLog = m_writeToLog->isChecked();
    fit.points = m_points->value();
    // The "Same X" button needs no line of its own, because it is the opposite of this one.
    fit.generateFunction = m_uniformX->isChecked();
    fit.generatePeakCurves = m_peakCurves->isChecked();
    fit.peaksColor = m_peaksColor->currentIndex();
    fit.scaleErrors = m_scaleErrors->isChecked();
    fit.twoPointsLinearFit = m_twoPointsLinear->isChecked();

    // Saving comes after all the assignments and host calls, so that one write covers the complete
    // set.
    main->saveSettings();
    fitPageListWidth();
    return true;
}

void ConfigDialog::applyLocale(PreferencesHost *main) const
{
    // The entry's data is a string of one letter, so at(0) exists whenever a row is selected. With
    // no selection the stored format is kept.
    if (m_numericFormat->currentIndex() >= 0)
        main->userSettings().defaultNumericFormat = m_numericFormat->currentData().toString().at(0);
    // Compared with the default locale in use, so that an Apply which leaves the separators alone
    // does not make the host set the locale again.
    const QLocale locale = chosenLocale();
    // Equal locales also have equal number options.
    if (locale != QLocale())
        main->setDefaultLocale(locale);
}

void ConfigDialog::pickBgColor()
{
    // The button is both the start and the place of the result; applyAll() later reads the colour
    // from it. The other pickers for table, workspace and panel colours work the same way.
    pickNewColor(m_tableBackground, this);
}

void ConfigDialog::pickTextColor()
{
    pickNewColor(m_tableText, this);
}

void ConfigDialog::pickHeaderColor()
{
    pickNewColor(m_tableHeader, this);
}

void ConfigDialog::pickWorkspaceColor()
{
    pickNewColor(m_workspaceColor, this);
}

void ConfigDialog::pickPanelsColor()
{
    pickNewColor(m_panelsColor, this);
}

void ConfigDialog::pickPanelsTextColor()
{
    pickNewColor(m_panelsTextColor, this);
}

void ConfigDialog::pick3DColor(int index)
{
    // Past the end of the list value() returns an empty entry instead of failing, and the size
    // check below keeps such an index from being written. A cancelled dialog returns an invalid
    // colour and leaves the entry as it was.
    const QColor color = QColorDialog::getColor(QColor(m_plot3DColors.value(index)), this);
    // Written as "#" and six digits even when the colour stays, as the settings keep it.
    if (color.isValid() && index < m_plot3DColors.size())
        m_plot3DColors[index] = color.name();
}

void ConfigDialog::pickDataMaxColor()
{
    // The colour pickers for 3D plots differ just in this index into the list of colour names,
    // whose order Plot3DSettings defines. The change stays in the dialog until it is applied.
    pick3DColor(Plot3DSettings::MaxData);
}

void ConfigDialog::pickDataMinColor()
{
    pick3DColor(Plot3DSettings::MinData);
}

void ConfigDialog::pick3DBackgroundColor()
{
    pick3DColor(Plot3DSettings::Background);
}

void ConfigDialog::pickMeshColor()
{
    pick3DColor(Plot3DSettings::Mesh);
}

void ConfigDialog::pickGridColor()
{
    pick3DColor(Plot3DSettings::Grid);
}

void ConfigDialog::pick3DAxesColor()
{
    pick3DColor(Plot3DSettings::Axes);
}

void ConfigDialog::pick3DNumbersColor()
{
    pick3DColor(Plot3DSettings::Numbers);
}

void ConfigDialog::pick3DLabelsColor()
{
    pick3DColor(Plot3DSettings::Labels);
}

// Opens the font dialog with the current font and overwrites it only when the user confirms. The
// font belongs to the caller and must not be null. The result tells whether a font was chosen, for
// callers that have to show it.
bool ConfigDialog::pickFont(QFont *font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, *font, this);
    if (ok)
        *font = chosen;
    return ok;
}

void ConfigDialog::pickTextFont()
{
    // The result is not used, as no control shows this font. The member alone carries the choice
    // to applyAll(), which is also how the other table and plot fonts work.
    pickFont(&m_tableTextFont);
}

void ConfigDialog::pickHeaderFont()
{
    pickFont(&m_tableHeaderFont);
}

void ConfigDialog::pickAxesFont()
{
    pickFont(&m_plotAxesFont);
}

void ConfigDialog::pickNumbersFont()
{
    pickFont(&m_plotNumbersFont);
}

void ConfigDialog::pickLegendFont()
{
    pickFont(&m_plotLegendFont);
}

void ConfigDialog::pickTitleFont()
{
    pickFont(&m_plotTitleFont);
}

void ConfigDialog::pickApplicationFont()
{
    // The button previews the font when the choice is confirmed. The application and the rest of
    // the dialog take it over in applyAll().
    if (pickFont(&m_appFont))
        m_appFontButton->setFont(m_appFont);
}

void ConfigDialog::pick3DTitleFont()
{
    // Changes the dialog's copy; applyAll() stores it with the other 3D fonts before it calls
    // setPlot3DOptions().
    pickFont(&m_plot3DTitleFont);
}

void ConfigDialog::pick3DNumbersFont()
{
    pickFont(&m_plot3DNumbersFont);
}

void ConfigDialog::pick3DAxesFont()
{
    pickFont(&m_plot3DAxesFont);
}
