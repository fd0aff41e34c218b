/*
 * Guides a curve fit over three stacked pages: the model, the fit itself and the output choices. A
 * model goes from the function list to the edit fields, through showFitPage() to the parameter
 * table, and accept() turns the table into a Fit object, runs it and writes the results back.
 * m_activeFit keeps the last fit, so that its parameters, covariance matrix and legend can be
 * produced later. setGraph() must run before setSrcTables(), which picks a worksheet by the
 * current curve. The parent serves as AnalysisHost and FitWizardHost where it is one.
 */
#include "dialogs/FitDialog.h"

#include "analysis/AnalysisHost.h"
#include "analysis/ExponentialFit.h"
#include "analysis/FitSettings.h"
#include "analysis/GaussAmpFit.h"
#include "analysis/MultiPeakFit.h"
#include "analysis/NonLinearFit.h"
#include "analysis/PluginFit.h"
#include "analysis/PolynomialFit.h"
#include "analysis/SigmoidalFit.h"
#include "analysis/ThreeExpFit.h"
#include "analysis/TwoExpFit.h"
#include "dialogs/FieldInput.h"
#include "dialogs/FitWizardHost.h"
#include "dialogs/NamedButton.h"
#include "plot2d/Graph.h"
#include "plot2d/MultiLayer.h"
#include "scripting/MyParser.h"
#include "table/Table.h"
#include "widgets/ColorBox.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/MyWidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// The values are the indexes of the pages in m_pages, so they must follow the order in which the
// constructor calls initEditPage(), initFitPage() and initAdvancedPage().
enum Page { FunctionPage = 0, FitPage = 1, OutputPage = 2 };

// One row of the built-in category. The row number in the list box is also the index into the
// table, which is how builtInParameters() finds the names.
struct BuiltInFunction {
    const char *name;
    //! Null where the formula follows the number of peaks or the order.
    const char *formula;
    // The order is that of the rows in the parameter table. swapTimesAndRates() relies on it: in
    // the exponential models the times stand at positions 1, 3 and 5.
    const char *parameters;
};

// The three rows without a formula must stay last. m_builtInFunctions leaves them out and holds
// six entries, yet it is read by row number and beside m_builtInFunctionNames; a null formula
// further up would shift every later formula against its name. The numbers in OrderedRow must move
// with the rows.
const BuiltInFunction builtInFunctionTable[] = {
    {"Boltzmann", "(A1-A2)/(1+exp((x-x0)/dx))+A2", "A1, A2, x0, dx"},
    {"ExpGrowth", "y0+A*exp(x/t)", "A, t, y0"},
    {"ExpDecay1", "y0+A*exp(-x/t)", "A, t, y0"},
    {"ExpDecay2", "y0+A1*exp(-x/t1)+A2*exp(-x/t2)", "A1, t1, A2, t2, y0"},
    {"ExpDecay3", "y0+A1*exp(-x/t1)+A2*exp(-x/t2)+A3*exp(-x/t3)", "A1, t1, A2, t2, A3, t3, y0"},
    {"GaussAmp", "y0+A*exp(-(x-xc)*(x-xc)/(2*w*w))", "y0, A, xc, w"},
    {"Gauss", nullptr, nullptr},
    {"Lorentz", nullptr, nullptr},
    {"Polynomial", nullptr, nullptr},
};
// The rows of the functions whose formula follows the order spin box.
enum OrderedRow { GaussRow = 6, LorentzRow = 7, PolynomialRow = 8 };

const QString parameterSeparator = QStringLiteral(", ");

//! The number in \a text as a number field reads it (MyParser::fieldValue()); false, with
//! \a value as it was, when it holds none.
bool parseNumber(const QString &text, double *value)
{
    // fieldValue() throws before the assignment takes place, which is what leaves the value
    // untouched. No box appears here, unlike in readNumber(), so this suits texts already checked
    // and guesses made silently.
    try {
        *value = MyParser::fieldValue(text);
        return true;
    } catch (const mu::ParserError &) {
        return false;
    }
}

} // namespace

FitDialog::FitDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_pages(new QStackedWidget(this))
{
    setWindowTitle(tr("Fit Wizard"));
    setSizeGripEnabled(true);
    m_pages->setObjectName(QStringLiteral("pages"));
    // The pages are built before a category is chosen, because that choice runs
    // showFunctionsList() and showExpression(), which use the widgets of the first page.
    initEditPage();
    initFitPage();
    initAdvancedPage();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);

    setBuiltInFunctionNames();
    setBuiltInFunctions();
    m_categoryBox->setCurrentRow(Basic);
    m_funcBox->setCurrentRow(0);
    loadPlugins();
}

// The lists are connected by currentRowChanged, so a choice made in code has the same effect as a
// click: the category leads to showFunctionsList(), the function to showExpression(), and from
// there, for all but the parser functions, to setFunction().
void FitDialog::initEditPage()
{
    auto *page = new QWidget(m_pages);

    m_categoryBox = new QListWidget(page);
    m_categoryBox->setObjectName(QStringLiteral("categoryBox"));
    // shows() compares the current row with a Category value, so these entries must stay in the
    // order of that enumeration.
    m_categoryBox->addItems({tr("User defined"), tr("Built-in"), tr("Basic"), tr("Plugins")});
    m_funcBox = new QListWidget(page);
    m_funcBox->setObjectName(QStringLiteral("funcBox"));
    m_explainBox = new QTextEdit(page);
    m_explainBox->setObjectName(QStringLiteral("explainBox"));
    m_explainBox->setReadOnly(true);
    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("Category"), page), 0, 0);
    lists->addWidget(new QLabel(tr("Function"), page), 0, 1);
    lists->addWidget(new QLabel(tr("Expression"), page), 0, 2);
    lists->addWidget(m_categoryBox, 1, 0);
    lists->addWidget(m_funcBox, 1, 1);
    lists->addWidget(m_explainBox, 1, 2);

    m_boxUseBuiltIn = new QCheckBox(tr("Fit with &built-in function"), page);
    m_boxUseBuiltIn->setObjectName(QStringLiteral("boxUseBuiltIn"));
    m_polynomOrderLabel = new QLabel(tr("Polynomial Order"), page);
    m_polynomOrderLabel->setObjectName(QStringLiteral("polynomOrderLabel"));
    m_boxOrder = new QSpinBox(page);
    m_boxOrder->setObjectName(QStringLiteral("boxOrder"));
    m_boxOrder->setMinimum(1);
    m_boxOrder->setValue(2);
    m_buttonPlugins = namedButton(tr("&Choose plugins folder..."), "buttonPlugins", page);
    m_buttonClearUsrList = namedButton(tr("Clear user &list"), "buttonClearUsrList", page);
    auto *useRow = new QHBoxLayout;
    useRow->addWidget(m_boxUseBuiltIn);
    useRow->addStretch();
    useRow->addWidget(m_polynomOrderLabel);
    useRow->addWidget(m_boxOrder);
    useRow->addWidget(m_buttonPlugins);
    useRow->addWidget(m_buttonClearUsrList);
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{m_boxUseBuiltIn, m_polynomOrderLabel, m_boxOrder,
                                          m_buttonPlugins, m_buttonClearUsrList})
        hidden->hide();

    auto *nameGroup = new QGroupBox(page);
    m_boxName = new QLineEdit(tr("user1"), nameGroup);
    m_boxName->setObjectName(QStringLiteral("boxName"));
    m_btnAddFunc = namedButton(tr("&Save"), "btnAddFunc", nameGroup);
    m_boxParam = new QLineEdit(QStringLiteral("a, b"), nameGroup);
    m_boxParam->setObjectName(QStringLiteral("boxParam"));
    m_btnDelFunc = namedButton(tr("&Remove"), "btnDelFunc", nameGroup);
    auto *fields = new QGridLayout(nameGroup);
    fields->addWidget(new QLabel(tr("Name"), nameGroup), 0, 0);
    fields->addWidget(m_boxName, 0, 1);
    fields->addWidget(m_btnAddFunc, 0, 2);
    fields->addWidget(new QLabel(tr("Parameters"), nameGroup), 1, 0);
    fields->addWidget(m_boxParam, 1, 1);
    fields->addWidget(m_btnDelFunc, 1, 2);

    m_editBox = new QPlainTextEdit(page);
    m_editBox->setObjectName(QStringLiteral("editBox"));
    m_btnAddTxt = namedButton(tr("Add &expression"), "btnAddTxt", page);
    m_btnAddName = namedButton(tr("Add &name"), "btnAddName", page);
    m_buttonClear = namedButton(tr("Rese&t"), "buttonClear", page);
    QPushButton *buttonClose = namedButton(tr("&Close"), "buttonCancel1", page);
    QPushButton *buttonFit = namedButton(tr("&Fit >>"), "btnContinue", page);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_btnAddTxt, m_btnAddName, m_buttonClear, buttonClose, buttonFit})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *editRow = new QHBoxLayout;
    editRow->addWidget(m_editBox);
    editRow->addLayout(buttons);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(lists);
    layout->addLayout(useRow);
    layout->addWidget(nameGroup);
    layout->addLayout(editRow);
    m_pages->addWidget(page);
    m_editBox->setFocus();

    connect(m_categoryBox, &QListWidget::currentRowChanged, this, &FitDialog::showFunctionsList);
    connect(m_funcBox, &QListWidget::currentRowChanged, this, &FitDialog::showExpression);
    // The order changes the formula of the current function.
    connect(m_boxOrder, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { showExpression(m_funcBox->currentRow()); });
    // toggled comes for changes made in code as well, so unchecking the box in showFunctionsList()
    // unlocks the edit fields through setFunction().
    connect(m_boxUseBuiltIn, &QCheckBox::toggled, this, &FitDialog::setFunction);
    connect(m_buttonPlugins, &QPushButton::clicked, this, &FitDialog::choosePluginsFolder);
    connect(m_buttonClearUsrList, &QPushButton::clicked, this, &FitDialog::clearUserFunctions);
    connect(m_btnAddFunc, &QPushButton::clicked, this, &FitDialog::saveUserFunction);
    connect(m_btnDelFunc, &QPushButton::clicked, this, &FitDialog::removeUserFunction);
    connect(m_btnAddTxt, &QPushButton::clicked, this, &FitDialog::pasteExpression);
    connect(m_btnAddName, &QPushButton::clicked, this, &FitDialog::pasteFunctionName);
    connect(m_buttonClear, &QPushButton::clicked, this, &FitDialog::resetFunction);
    connect(buttonClose, &QPushButton::clicked, this, &FitDialog::close);
    connect(buttonFit, &QPushButton::clicked, this, &FitDialog::showFitPage);
}

// Sets up the page from which accept() reads its input. The combo boxes are connected by activated
// and textActivated, which report user choices only, so code that fills them has to call the
// matching slot itself, as setGraph() and setSrcTables() do.
void FitDialog::initFitPage()
{
    auto *page = new QWidget(m_pages);

    m_lblFunction = new QLabel(page);
    m_lblFunction->setObjectName(QStringLiteral("lblFunction"));
    m_boxFunction = new QTextEdit(page);
    m_boxFunction->setObjectName(QStringLiteral("boxFunction"));
    m_boxFunction->setReadOnly(true);
    QPalette palette = m_boxFunction->palette();
    palette.setColor(QPalette::Base, Qt::lightGray);
    m_boxFunction->setPalette(palette);
    m_boxFunction->setMaximumHeight(50);

    m_boxParams = new QTableWidget(0, 3, page);
    m_boxParams->setObjectName(QStringLiteral("boxParams"));
    m_boxParams->setHorizontalHeaderLabels({tr("Parameter"), tr("Value"), tr("Constant")});
    QHeaderView *header = m_boxParams->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ConstantColumn, QHeaderView::ResizeToContents);
    m_boxParams->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_boxParams->verticalHeader()->hide();

    m_boxCurve = new QComboBox(page);
    m_boxCurve->setObjectName(QStringLiteral("boxCurve"));
    m_boxAlgorithm = new QComboBox(page);
    m_boxAlgorithm->setObjectName(QStringLiteral("boxAlgorithm"));
    // accept() casts the index to Fit::Solver, so the entries must keep the order of that
    // enumeration.
    m_boxAlgorithm->addItems({tr("Scaled Levenberg-Marquardt"), tr("Unscaled Levenberg-Marquardt"),
                              tr("Nelder-Mead Simplex")});
    m_boxColor = new ColorBox(page);
    m_boxColor->setObjectName(QStringLiteral("boxColor"));
    m_boxColor->setColor(Qt::red);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Curve"), page), 0, 0);
    grid->addWidget(m_boxCurve, 0, 1);
    grid->addWidget(new QLabel(tr("Function"), page), 1, 0);
    grid->addWidget(m_lblFunction, 1, 1);
    grid->addWidget(m_boxFunction, 2, 1);
    grid->addWidget(new QLabel(tr("Initial guesses"), page), 3, 0);
    grid->addWidget(m_boxParams, 3, 1);
    grid->addWidget(new QLabel(tr("Algorithm"), page), 4, 0);
    grid->addWidget(m_boxAlgorithm, 4, 1);
    grid->addWidget(new QLabel(tr("Color"), page), 5, 0);
    grid->addWidget(m_boxColor, 5, 1);

    auto *rangeGroup = new QGroupBox(page);
    m_boxFrom = new QLineEdit(rangeGroup);
    m_boxFrom->setObjectName(QStringLiteral("boxFrom"));
    m_boxTo = new QLineEdit(rangeGroup);
    m_boxTo->setObjectName(QStringLiteral("boxTo"));
    auto *rangeGrid = new QGridLayout(rangeGroup);
    rangeGrid->addWidget(new QLabel(tr("From x="), rangeGroup), 0, 0);
    rangeGrid->addWidget(m_boxFrom, 0, 1);
    rangeGrid->addWidget(new QLabel(tr("To x="), rangeGroup), 1, 0);
    rangeGrid->addWidget(m_boxTo, 1, 1);
    auto *solverGroup = new QGroupBox(page);
    m_boxIterations = new QSpinBox(solverGroup);
    m_boxIterations->setObjectName(QStringLiteral("boxIterations"));
    // The range has to come before the value: a spin box starts with a maximum of 99, to which
    // 1000 would be cut.
    m_boxIterations->setRange(10, 10000);
    m_boxIterations->setSingleStep(50);
    m_boxIterations->setValue(1000);
    m_boxTolerance = new QLineEdit(QStringLiteral("1e-4"), solverGroup);
    m_boxTolerance->setObjectName(QStringLiteral("boxTolerance"));
    auto *solverGrid = new QGridLayout(solverGroup);
    solverGrid->addWidget(new QLabel(tr("Iterations"), solverGroup), 0, 0);
    solverGrid->addWidget(m_boxIterations, 0, 1);
    solverGrid->addWidget(new QLabel(tr("Tolerance"), solverGroup), 1, 0);
    solverGrid->addWidget(m_boxTolerance, 1, 1);
    auto *limits = new QHBoxLayout;
    limits->addWidget(rangeGroup);
    limits->addWidget(solverGroup);

    auto *errorGroup = new QGroupBox(page);
    m_boxYErrorSource = new QComboBox(errorGroup);
    m_boxYErrorSource->setObjectName(QStringLiteral("boxYErrorSource"));
    // The index is cast to Fit::ErrorSource in accept() and compared with Fit::CustomErrors in
    // yErrorSourceChanged(), so the order matters here as well.
    m_boxYErrorSource->addItems({tr("Errors Unknown"), tr("Associated"),
                                 tr("Statistical (Poisson)"), tr("Arbitrary Dataset")});
    m_tableNamesBox = new QComboBox(errorGroup);
    m_tableNamesBox->setObjectName(QStringLiteral("tableNamesBox"));
    m_colNamesBox = new QComboBox(errorGroup);
    m_colNamesBox->setObjectName(QStringLiteral("colNamesBox"));
    // activated does not come for the initial index, so the worksheet and column boxes get their
    // enabled state by a direct call.
    yErrorSourceChanged(m_boxYErrorSource->currentIndex());
    auto *errorRow = new QHBoxLayout(errorGroup);
    errorRow->addWidget(new QLabel(tr("Y Error Source"), errorGroup));
    errorRow->addWidget(m_boxYErrorSource);
    errorRow->addWidget(m_tableNamesBox);
    errorRow->addWidget(m_colNamesBox);

    QPushButton *buttonEdit = namedButton(tr("<< &Edit function"), "btnBack", page);
    QPushButton *buttonDelete = namedButton(tr("&Delete Fit Curves"), "btnDeleteFitCurves", page);
    QPushButton *buttonFit = namedButton(tr("&Fit"), "buttonOk", page);
    buttonFit->setDefault(true);
    QPushButton *buttonClose = namedButton(tr("&Close"), "buttonCancel2", page);
    QPushButton *buttonOutput = namedButton(tr("Custom &Output >>"), "btnAdvanced", page);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {buttonEdit, buttonDelete, buttonFit, buttonClose, buttonOutput})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(limits);
    layout->addWidget(errorGroup);
    layout->addLayout(buttons);
    m_pages->addWidget(page);

    connect(m_boxCurve, &QComboBox::textActivated, this, &FitDialog::activateCurve);
    connect(buttonFit, &QPushButton::clicked, this, &FitDialog::accept);
    connect(buttonClose, &QPushButton::clicked, this, &FitDialog::close);
    connect(buttonEdit, &QPushButton::clicked, this, &FitDialog::showEditPage);
    connect(buttonDelete, &QPushButton::clicked, this, &FitDialog::deleteFitCurves);
    connect(m_boxYErrorSource, QOverload<int>::of(&QComboBox::activated), this,
            &FitDialog::yErrorSourceChanged);
    connect(buttonOutput, &QPushButton::clicked, this, &FitDialog::showAdvancedPage);
    connect(m_tableNamesBox, QOverload<int>::of(&QComboBox::activated), this,
            &FitDialog::selectSrcTable);
}

// Fills the controls from the stored settings first and connects them afterwards; connected
// earlier, these first values could enable Apply before the user had changed anything. accept()
// reads the curve type, the points and the error scaling straight from the controls, so these
// count for the next fit even before they are applied.
void FitDialog::initAdvancedPage()
{
    const FitSettings settings = fitSettings();
    auto *page = new QWidget(m_pages);

    auto *curveGroup = new QGroupBox(tr("Generated Fit Curve"), page);
    m_generatePointsBtn = new QRadioButton(tr("&Uniform X Function"), curveGroup);
    m_generatePointsBtn->setObjectName(QStringLiteral("generatePointsBtn"));
    m_generatePointsLabel = new QLabel(tr("Points"), curveGroup);
    m_generatePointsBox = new QSpinBox(curveGroup);
    m_generatePointsBox->setObjectName(QStringLiteral("generatePointsBox"));
    m_generatePointsBox->setRange(0, 1000000);
    m_generatePointsBox->setSingleStep(10);
    m_generatePointsBox->setValue(settings.points);
    m_samePointsBtn = new QRadioButton(tr("Same X as Fitting &Data"), curveGroup);
    m_samePointsBtn->setObjectName(QStringLiteral("samePointsBtn"));
    m_generatePointsBtn->setChecked(settings.generateFunction);
    m_samePointsBtn->setChecked(!settings.generateFunction);
    auto *curveGrid = new QGridLayout(curveGroup);
    curveGrid->addWidget(m_generatePointsBtn, 0, 0);
    curveGrid->addWidget(m_generatePointsLabel, 0, 1);
    curveGrid->addWidget(m_generatePointsBox, 0, 2);
    curveGrid->addWidget(m_samePointsBtn, 1, 0);
    showPointsBox(settings.generateFunction);

    auto *outputGroup = new QGroupBox(tr("Parameters Output"), page);
    m_boxPrecision = new QSpinBox(outputGroup);
    m_boxPrecision->setObjectName(QStringLiteral("boxPrecision"));
    m_boxPrecision->setRange(0, 15);
    m_boxPrecision->setValue(settings.outputPrecision);
    QPushButton *buttonTable = namedButton(tr("Parameters &Table"), "btnParamTable", outputGroup);
    m_paramTableName = new QLineEdit(tr("Parameters"), outputGroup);
    m_paramTableName->setObjectName(QStringLiteral("paramTableName"));
    QPushButton *buttonMatrix = namedButton(tr("Covariance &Matrix"), "btnCovMatrix", outputGroup);
    m_covMatrixName = new QLineEdit(tr("CovMatrix"), outputGroup);
    m_covMatrixName->setObjectName(QStringLiteral("covMatrixName"));
    auto *outputGrid = new QGridLayout(outputGroup);
    outputGrid->addWidget(new QLabel(tr("Significant Digits"), outputGroup), 0, 0);
    outputGrid->addWidget(m_boxPrecision, 0, 1);
    outputGrid->addWidget(buttonTable, 1, 0);
    outputGrid->addWidget(new QLabel(tr("Name: "), outputGroup), 1, 1);
    outputGrid->addWidget(m_paramTableName, 1, 2);
    outputGrid->addWidget(buttonMatrix, 2, 0);
    outputGrid->addWidget(new QLabel(tr("Name: "), outputGroup), 2, 1);
    outputGrid->addWidget(m_covMatrixName, 2, 2);

    m_scaleErrorsBox = new QCheckBox(tr("Scale Errors with sqrt(Chi^2/doF)"), page);
    m_scaleErrorsBox->setObjectName(QStringLiteral("scaleErrorsBox"));
    m_scaleErrorsBox->setChecked(settings.scaleErrors);
    m_logBox = new QCheckBox(tr("&Write Parameters to Result Log"), page);
    m_logBox->setObjectName(QStringLiteral("logBox"));
    m_logBox->setChecked(settings.writeResultsToLog);
    m_plotLabelBox = new QCheckBox(tr("&Paste Parameters to Plot"), page);
    m_plotLabelBox->setObjectName(QStringLiteral("plotLabelBox"));
    m_plotLabelBox->setChecked(settings.pasteResultsToPlot);

    QPushButton *buttonFit = namedButton(tr("<< &Fit"), "btnBack2", page);
    m_btnApply = namedButton(tr("&Apply"), "btnApply", page);
    m_btnApply->setEnabled(false);
    QPushButton *buttonClose = namedButton(tr("&Close"), "buttonCancel3", page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(buttonFit);
    buttons->addWidget(m_btnApply);
    buttons->addWidget(buttonClose);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(curveGroup);
    layout->addWidget(outputGroup);
    layout->addWidget(m_scaleErrorsBox);
    layout->addWidget(m_logBox);
    layout->addWidget(m_plotLabelBox);
    layout->addStretch();
    layout->addLayout(buttons);
    m_pages->addWidget(page);

    for (QRadioButton *button : {m_generatePointsBtn, m_samePointsBtn}) {
        // clicked enables Apply for the user's own choice. Switching toggles both buttons with
        // opposite arguments, so showPointsBox() runs twice for a change and has to ask the button
        // instead of its argument.
        connect(button, &QRadioButton::clicked, this, &FitDialog::enableApplyChanges);
        connect(button, &QRadioButton::toggled, this, &FitDialog::showPointsBox);
    }
    for (QSpinBox *box : {m_generatePointsBox, m_boxPrecision})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &FitDialog::enableApplyChanges);
    for (QCheckBox *box : {m_scaleErrorsBox, m_logBox, m_plotLabelBox})
        connect(box, &QCheckBox::stateChanged, this, &FitDialog::enableApplyChanges);
    connect(buttonTable, &QPushButton::clicked, this, &FitDialog::showParametersTable);
    connect(buttonMatrix, &QPushButton::clicked, this, &FitDialog::showCovarianceMatrix);
    // Back on the fit page the output choices hold for the next fit.
    connect(buttonFit, &QPushButton::clicked, this, &FitDialog::showFitPage);
    // Returning to the fit page stores the choices just as Apply does. showFitPage(), connected
    // first, takes the precision from the spin box and does not need the stored one.
    connect(buttonFit, &QPushButton::clicked, this, &FitDialog::applyChanges);
    connect(m_btnApply, &QPushButton::clicked, this, &FitDialog::applyChanges);
    connect(buttonClose, &QPushButton::clicked, this, &FitDialog::close);
}

FitSettings FitDialog::fitSettings() const
{
    // Without a parent that is an AnalysisHost the default settings serve, so the dialog can be
    // built alone.
    if (const auto *host = dynamic_cast<const AnalysisHost *>(parentWidget()))
        return host->fitSettings();
    return FitSettings();
}

bool FitDialog::shows(Category category) const
{
    return m_categoryBox->currentRow() == category;
}

void FitDialog::setBuiltInFunctionNames()
{
    for (const BuiltInFunction &function : builtInFunctionTable)
        m_builtInFunctionNames << QLatin1String(function.name);
}

void FitDialog::setBuiltInFunctions()
{
    for (const BuiltInFunction &function : builtInFunctionTable) {
        if (function.formula)
            m_builtInFunctions << QLatin1String(function.formula);
    }
}

// Gives the parameter names for a built-in row, with the current order taken into account for the
// last three. Row 1, ExpGrowth, gives A, t and y0; a row outside the table gives an empty list.
QStringList FitDialog::builtInParameters(int row) const
{
    const int order = m_boxOrder->value();
    switch (row) {
    case GaussRow:
    case LorentzRow:
        return MultiPeakFit::generateParameterList(order);
    case PolynomialRow:
        return PolynomialFit::generateParameterList(order);
    default:
        if (row < 0 || row >= GaussRow)
            return QStringList();
        return QString::fromLatin1(builtInFunctionTable[row].parameters).split(parameterSeparator);
    }
}

// "f(x, a)=a*(x==1)" gives "a*(x==1)": the signs after the first one stay in the formula. An index
// outside the list gives an empty string.
QString FitDialog::userFunctionFormula(int index) const
{
    // Everything after the first "=": a formula may compare with "==" or "<=".
    return m_userFunctions.value(index).section(QLatin1Char('='), 1);
}

// Rebuilds the function list for a category. The controls that depend on the category are first
// hidden or disabled, so each case below needs to bring back just its own.
void FitDialog::showFunctionsList(int category)
{
    // A checked box reports this change to setFunction(false), which unlocks the edit fields and
    // keeps what is in them.
    m_boxUseBuiltIn->setChecked(false);
    m_boxUseBuiltIn->setEnabled(false);
    m_boxUseBuiltIn->hide();
    m_buttonPlugins->hide();
    m_buttonClearUsrList->hide();
    m_buttonClearUsrList->setEnabled(false);
    m_btnDelFunc->setEnabled(false);
    m_polynomOrderLabel->hide();
    m_boxOrder->hide();

    {
        // Clearing and refilling could otherwise send row changes to showExpression() while the
        // list is half made. The block ends with these braces, so that the choice of row 0 after
        // them is reported.
        const QSignalBlocker blocker(m_funcBox);
        m_funcBox->clear();
        m_explainBox->clear();
        switch (category) {
        case UserDefined:
            if (!m_userFunctionNames.isEmpty()) {
                showUserFunctions();
                m_boxUseBuiltIn->setEnabled(true);
                m_buttonClearUsrList->setEnabled(true);
            }
            m_boxUseBuiltIn->setText(tr("Fit with selected &user function"));
            m_boxUseBuiltIn->show();
            m_buttonClearUsrList->show();
            m_btnDelFunc->setEnabled(true);
            break;
        case BuiltIn:
            m_boxUseBuiltIn->setText(tr("Fit using &built-in function"));
            m_boxUseBuiltIn->show();
            m_boxUseBuiltIn->setEnabled(true);
            m_funcBox->addItems(m_builtInFunctionNames);
            break;
        case Basic:
            showParseFunctions();
            break;
        case Plugins:
            m_buttonPlugins->show();
            m_boxUseBuiltIn->setText(tr("Fit using &plugin function"));
            m_boxUseBuiltIn->show();
            if (!m_pluginFunctionNames.isEmpty()) {
                m_funcBox->addItems(m_pluginFunctionNames);
                m_boxUseBuiltIn->setEnabled(true);
            }
            break;
        default:
            break;
        }
    }
    // Reported to showExpression(), which fills the explanation. In an empty list there is no row
    // 0, and the explanation stays as cleared above.
    m_funcBox->setCurrentRow(0);
}

void FitDialog::showParseFunctions()
{
    m_funcBox->addItems(MyParser::functionsList());
}

void FitDialog::showUserFunctions()
{
    m_funcBox->addItems(m_userFunctionNames);
}

// Shows the formula or help of the function at a row, then lets setFunction() copy it to the edit
// fields if the box is checked. The order spin box calls it too, to rebuild the formula for the
// new number of peaks or the new order.
void FitDialog::showExpression(int row)
{
    if (row < 0)
        return;
    switch (m_categoryBox->currentRow()) {
    case Basic:
        // Returns without setFunction(): a parser function is a building block to paste, not a
        // model to fit.
        m_explainBox->setPlainText(MyParser::explainFunction(row));
        return;
    case BuiltIn:
        m_polynomOrderLabel->show();
        m_boxOrder->show();
        if (row == GaussRow || row == LorentzRow) {
            m_polynomOrderLabel->setText(tr("Peaks"));
            m_explainBox->setPlainText(MultiPeakFit::generateFormula(
                m_boxOrder->value(),
                row == GaussRow ? MultiPeakFit::Gauss : MultiPeakFit::Lorentz));
        } else if (row == PolynomialRow) {
            m_polynomOrderLabel->setText(tr("Polynomial Order"));
            m_explainBox->setPlainText(PolynomialFit::generateFormula(m_boxOrder->value()));
        } else {
            m_polynomOrderLabel->hide();
            m_boxOrder->hide();
            // The next peak or polynomial function starts from one peak, or order one.
            const QSignalBlocker blocker(m_boxOrder);
            // Unblocked, the change would come back through valueChanged and run this method again
            // for the same row.
            m_boxOrder->setValue(1);
            m_explainBox->setPlainText(m_builtInFunctions.value(row));
        }
        break;
    case Plugins:
        if (m_pluginFunctions.isEmpty()) {
            m_explainBox->clear();
            return;
        }
        m_explainBox->setPlainText(m_pluginFunctions.value(row));
        break;
    case UserDefined:
        if (row < m_userFunctions.size())
            m_explainBox->setPlainText(userFunctionFormula(row));
        else
            m_explainBox->clear();
        break;
    default:
        return;
    }
    // Comes last, because setFunction() copies the text just put into the explanation box.
    setFunction(m_boxUseBuiltIn->isChecked());
}

// Locks the edit fields while a listed function is used as it stands, and copies its name, formula
// and parameters into them, so that showFitPage() reads one set of fields whatever the source.
// Unchecking frees the fields with the copied text still in them, ready to be changed.
void FitDialog::setFunction(bool on)
{
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_editBox, m_boxParam, m_boxName, m_btnAddFunc,
                                          m_btnAddTxt, m_btnAddName, m_buttonClear})
        field->setEnabled(!on);
    if (!on)
        return;

    const int row = m_funcBox->currentRow();
    if (const QListWidgetItem *item = m_funcBox->currentItem())
        m_boxName->setText(item->text());
    // For Gauss, Lorentz and Polynomial this text and the names below both follow the order spin
    // box, and so agree.
    m_editBox->setPlainText(m_explainBox->toPlainText());
    if (shows(BuiltIn))
        m_boxParam->setText(builtInParameters(row).join(parameterSeparator));
    else if (shows(UserDefined) && !m_userFunctionParameters.isEmpty())
        m_boxParam->setText(m_userFunctionParameters.value(row));
    else if (shows(Plugins) && !m_pluginParameters.isEmpty())
        m_boxParam->setText(m_pluginParameters.value(row));
}

// Inserts at the cursor, in place of a selection if there is one. For a parser function the
// selection is read first and ends up inside the call: with "a*x" selected and "abs(x):"
// explained, the result is "abs(a*x)"; with nothing selected it is "abs()".
void FitDialog::pasteExpression()
{
    QString text = m_explainBox->toPlainText();
    if (shows(Basic)) {
        // A parser function's help begins with its call, "abs(x):": the selection becomes
        // its argument.
        const QString call = text.left(text.indexOf(QLatin1Char('(')) + 1);
        // A text cursor gives the line breaks within a selection as paragraph separators, which
        // are turned back into newlines before the text is inserted.
        const QString selected = m_editBox->textCursor().selectedText().replace(
            QChar::ParagraphSeparator, QLatin1Char('\n'));
        text = call + selected + QLatin1Char(')');
    }
    m_editBox->insertPlainText(text);
    m_editBox->setFocus();
}

void FitDialog::pasteFunctionName()
{
    const QListWidgetItem *item = m_funcBox->currentItem();
    if (!item)
        return;
    m_editBox->insertPlainText(item->text());
    m_editBox->setFocus();
}

void FitDialog::resetFunction()
{
    m_boxName->clear();
    m_boxParam->clear();
    m_editBox->clear();
}

// Stores the edited function under its name, replacing one of the same name. The checks come
// before any change, so a refusal leaves the lists and the texts of the fields as they were.
void FitDialog::saveUserFunction()
{
    const QString expression = m_editBox->toPlainText();
    if (expression.trimmed().isEmpty()) {
        refuseField(m_editBox, this, tr("Input function error"),
                    tr("Please enter a valid function!"));
        return;
    }
    // Blanks around the name would let a built-in name through, and never read back.
    const QString name = m_boxName->text().trimmed();
    if (name.isEmpty()) {
        refuseField(m_boxName, this, tr("Input function error"),
                    tr("Please enter a function name!"));
        return;
    }
    const QString parameters = m_boxParam->text();
    // Separators alone are no parameters: ", ;" is empty once they are taken out, and is refused.
    if (QString(parameters).remove(QRegularExpression(QStringLiteral("[,;\\s]"))).isEmpty()) {
        refuseField(m_boxParam, this, tr("Input function error"),
                    tr("Please enter at least one parameter name!"));
        return;
    }
    // modelFormula() defines built-in models by name, so a user function of the same name would
    // give one name two meanings.
    if (m_builtInFunctionNames.contains(name)) {
        refuseField(
            m_editBox, this, tr("Error: function name"),
            QStringLiteral("<p><b>") + name + QStringLiteral("</b>")
                + tr(
                    " is a built-in function name<p>You must choose another name for your function!"));
        return;
    }
    // In a model the name is defined by this formula, which cannot contain itself.
    if (expression.contains(name)) {
        refuseField(m_editBox, this, tr("Input function error"),
                    tr("You can't define functions recursevely!"));
        return;
    }

    // Name "line", parameters "a, b" and formula "a*x+b" give "line(x, a, b)=a*x+b", the form
    // addUserFunctions() takes apart. Line breaks go, because modelFormula() writes one definition
    // to a line.
    const QString stored = name + QStringLiteral("(x, ") + parameters + QStringLiteral(")=")
                           + QString(expression).remove(QLatin1Char('\n'));
    // m_userFunctionNames, m_userFunctions and m_userFunctionParameters run in parallel, so an
    // entry has to be replaced, added or removed in all three at the same index.
    const int index = m_userFunctionNames.indexOf(name);
    if (index >= 0) {
        m_userFunctions[index] = stored;
        m_userFunctionParameters[index] = parameters;
        const QListWidgetItem *item = m_funcBox->currentItem();
        if (shows(UserDefined) && item && item->text() == name)
            showExpression(index);
    } else {
        m_userFunctionNames << name;
        m_userFunctions << stored;
        m_userFunctionParameters << parameters;
        if (shows(UserDefined)) {
            m_funcBox->addItem(name);
            // The row change leads to showExpression(), which reads the lists, so they had to be
            // extended first.
            m_funcBox->setCurrentRow(m_funcBox->count() - 1);
            m_boxUseBuiltIn->setEnabled(true);
        }
    }
    m_buttonClearUsrList->setEnabled(true);
    emit saveFunctionsList(m_userFunctions);
}

void FitDialog::removeUserFunction()
{
    const QListWidgetItem *item = m_funcBox->currentItem();
    // The entry is found by its text. No current item, or one that is no user function, gives -1,
    // and nothing happens.
    const int index = item ? m_userFunctionNames.indexOf(item->text()) : -1;
    if (index < 0)
        return;
    m_explainBox->clear();
    m_userFunctionNames.removeAt(index);
    m_userFunctions.removeAt(index);
    m_userFunctionParameters.removeAt(index);
    {
        const QSignalBlocker blocker(m_funcBox);
        m_funcBox->clear();
        showUserFunctions();
    }
    m_funcBox->setCurrentRow(0);
    if (m_userFunctionNames.isEmpty()) {
        // Left checked, the box would keep the fields locked with nothing to use.
        m_boxUseBuiltIn->setChecked(false);
        m_boxUseBuiltIn->setEnabled(false);
        m_buttonClearUsrList->setEnabled(false);
    }
    emit saveFunctionsList(m_userFunctions);
}

void FitDialog::clearUserFunctions()
{
    m_userFunctions.clear();
    m_userFunctionNames.clear();
    m_userFunctionParameters.clear();
    // Under another category the list box holds other functions and the check box belongs to them,
    // so both are left alone.
    if (shows(UserDefined)) {
        m_funcBox->clear();
        m_explainBox->clear();
        m_boxUseBuiltIn->setChecked(false);
        m_boxUseBuiltIn->setEnabled(false);
        m_buttonClearUsrList->setEnabled(false);
    }
    emit clearFunctionsList();
}

// Takes in stored functions, adding them to those already held. The function list is not refreshed
// here; it shows them when the user-defined category is next chosen.
void FitDialog::addUserFunctions(const QStringList &list)
{
    if (list.isEmpty()) {
        m_boxUseBuiltIn->setEnabled(false);
        return;
    }
    for (const QString &entry : list) {
        const QString text = entry.simplified();
        if (text.isEmpty())
            continue;
        // "name(x, parameters)=formula": the parameters follow "(x, ".
        const int open = text.indexOf(QLatin1Char('('));
        // In "line(x, a, b)=a*x+b" the opening parenthesis is at 4, the parameters start at 8 and
        // the closing one is at 12, so four characters, "a, b", are taken. An entry without "(" is
        // all name and has no parameters; one without ")" gives the rest of the text.
        const int start = open + 4;
        const int close = text.indexOf(QLatin1Char(')'), start);
        m_userFunctions << text;
        m_userFunctionNames << (open < 0 ? text : text.left(open));
        m_userFunctionParameters << (open < 0 ? QString()
                                              : text.mid(start, close < 0 ? -1 : close - start));
    }
}

bool FitDialog::containsUserFunctionName(const QString &text) const
{
    for (const QString &name : m_userFunctionNames) {
        // Every text contains the empty string, so an empty name would always match.
        if (!name.isEmpty() && text.contains(name))
            return true;
    }
    return false;
}

// Adds the fit models found in the host's plugins folder to four parallel lists: name, formula,
// parameters and file. It only appends, so choosePluginsFolder() empties the lists before calling
// it again.
void FitDialog::loadPlugins()
{
    const auto *host = dynamic_cast<const FitWizardHost *>(parentWidget());
    if (!host)
        return;
    using TextFunction = const char *(*)();
    const QString folder = host->fitPluginsFolder() + QLatin1Char('/');
    const QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &file : files) {
        const QString path = folder + file;
        QLibrary library;
        if (!PluginFit::loadFile(library, QFileInfo(path).canonicalFilePath()))
            continue;
        const auto name = reinterpret_cast<TextFunction>(library.resolve("name"));
        const auto function = reinterpret_cast<TextFunction>(library.resolve("function"));
        const auto parameters = reinterpret_cast<TextFunction>(library.resolve("parameters"));
        // A library counts as a fit model when it exports all three functions; none of them is
        // called before this test.
        if (!name || !function || !parameters) {
            // Not a fit model: nothing of it stays in the program.
            library.unload();
            continue;
        }
        // The texts are copied into strings here, so the lists do not point into the library.
        m_pluginFunctionNames << QString::fromLocal8Bit(name());
        m_pluginFunctions << QString::fromLocal8Bit(function());
        m_pluginParameters << QString::fromLocal8Bit(parameters());
        // accept() loads the library again from this path when the model is used.
        m_pluginFiles << path;
    }
}

void FitDialog::choosePluginsFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose the plugins folder"), QDir::currentPath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    m_pluginFiles.clear();
    m_pluginFunctionNames.clear();
    m_pluginFunctions.clear();
    m_pluginParameters.clear();
    m_funcBox->clear();
    m_explainBox->clear();
    if (auto *host = dynamic_cast<FitWizardHost *>(parentWidget()))
        host->setFitPluginsFolder(folder);
    // loadPlugins() asks the host for its folder, so the new one had to be stored first.
    loadPlugins();
    if (m_pluginFunctionNames.isEmpty()) {
        m_boxUseBuiltIn->setChecked(false);
        m_boxUseBuiltIn->setEnabled(false);
    } else {
        m_funcBox->addItems(m_pluginFunctionNames);
        m_boxUseBuiltIn->setEnabled(true);
    }
    m_funcBox->setCurrentRow(0);
}

void FitDialog::showEditPage()
{
    m_pages->setCurrentIndex(FunctionPage);
}

// Carries the model from the edit fields to the fit page. Parameter rows are reused by position:
// going from two parameters to four makes rows 2 and 3 and leaves the values in rows 0 and 1 as
// they are, so earlier results or typed guesses survive a visit to the edit page.
void FitDialog::showFitPage()
{
    const QString parameterText = m_boxParam->text().simplified();
    // "a, b; c" gives a, b and c, and a trailing comma adds no empty name.
    const QStringList names = parameterText.split(
        QRegularExpression(QStringLiteral("\\s*[,;]+\\s*")), Qt::SkipEmptyParts);

    const int oldRows = m_boxParams->rowCount();
    m_boxParams->setRowCount(names.size());
    // Hidden until the model is known to allow constants.
    m_boxParams->hideColumn(ConstantColumn);
    // Leaves room for the header and at most seven rows: three names ask for four header heights
    // plus 4 pixels, ten names for eight plus 4.
    m_boxParams->setMinimumHeight(
        (qMin(names.size(), 7) + 1) * m_boxParams->horizontalHeader()->sizeHint().height() + 4);
    // Fixed notation with as many decimals as the output precision: 3 gives 1.000, with the
    // decimal sign of the locale.
    const QString one = QLocale().toString(1.0, 'f', m_boxPrecision->value());
    for (int row = oldRows; row < names.size(); ++row) {
        auto *name = new QTableWidgetItem;
        name->setFlags(Qt::NoItemFlags);
        name->setBackground(Qt::lightGray);
        name->setForeground(Qt::darkRed);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        m_boxParams->setItem(row, NameColumn, name);
        auto *value = new QTableWidgetItem(one);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_boxParams->setItem(row, ValueColumn, value);
    }
    for (int row = 0; row < names.size(); ++row)
        m_boxParams->item(row, NameColumn)->setText(names.at(row));

    // A function used unchanged fits all its parameters; any other may hold some constant.
    const bool unchanged = m_boxUseBuiltIn->isChecked() && (shows(BuiltIn) || shows(Plugins));
    // A user function keeps the column even when taken from the list, because it runs as a
    // NonLinearFit, which is given its free parameters by name.
    if (!unchanged) {
        m_boxParams->showColumn(ConstantColumn);
        for (int row = 0; row < names.size(); ++row) {
            // A new item replaces the old one, so each visit to this page starts with all
            // parameters free.
            auto *constant = new QTableWidgetItem;
            constant->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            constant->setCheckState(Qt::Unchecked);
            constant->setBackground(Qt::lightGray);
            m_boxParams->setItem(row, ConstantColumn, constant);
        }
    }

    // Has to follow the making of the rows: the guesses are written into them, and their number is
    // compared with the points of the curve.
    if (unchanged && shows(BuiltIn))
        guessBuiltInValues();
    // Put on one line, as modelFormula() ends each definition with a newline and adds this text as
    // the last line.
    m_boxFunction->setPlainText(m_editBox->toPlainText().simplified());
    m_lblFunction->setText(m_boxName->text() + QStringLiteral(" (x, ") + parameterText
                           + QLatin1Char(')'));
    m_pages->setCurrentIndex(FitPage);
}

void FitDialog::showAdvancedPage()
{
    m_pages->setCurrentIndex(OutputPage);
}

void FitDialog::showPointsBox(bool)
{
    const bool uniform = m_generatePointsBtn->isChecked();
    m_generatePointsLabel->setVisible(uniform);
    m_generatePointsBox->setVisible(uniform);
}

// Gives the layer to work on, or null once it or its graph window is being torn down. Callers ask
// here at each use and stop on null, since the dialog may still be running when the graph goes.
Graph *FitDialog::fitGraph() const
{
    // The layer's destroyed() comes while it is torn down, when it is a Graph no more; its
    // graph window's destroyed() comes before the window deletes its layers, while the
    // window is a MultiLayer no more.
    Graph *layer = qobject_cast<Graph *>(static_cast<QObject *>(m_fitGraph.data()));
    for (const QWidget *parent = layer ? layer->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (qobject_cast<const MultiLayer *>(parent))
            return layer;
    }
    return nullptr;
}

// Writes the shortest digits that stand for the same number. With six digits 1234567.5 would
// become 1.23457e+06, which is 1234570, and the moved limit could take in or leave out points of
// the curve.
QString FitDialog::limitText(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// The precision counts significant digits, not decimals: with 4, 0.0123456 shows as 0.01235.
QString FitDialog::outputText(double value) const
{
    // Zero digits still show one, as the C format does.
    return QLocale().toString(value, 'g', qMax(1, m_boxPrecision->value()));
}

bool FitDialog::readNumber(const QString &text, const QString &title, QWidget *focus, double *value)
{
    return readField(
        focus, this, title, [&text] { return MyParser::fieldValue(text); }, value);
}

// Binds the dialog to a layer: lists its curves, prefers the one selected on the plot and takes
// the x limits from it. From then on the dialog closes when the layer reports its closing and
// follows its data range.
void FitDialog::setGraph(Graph *layer)
{
    if (!layer)
        return;
    m_fitGraph = layer;
    m_boxCurve->clear();
    m_boxCurve->addItems(layer->analysableCurvesList());
    const QString selected = layer->selectedCurveTitle();
    if (!selected.isEmpty())
        m_boxCurve->setCurrentIndex(
            m_boxCurve->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Setting the index in code does not send textActivated, so the limits are filled by this
    // call.
    activateCurve(m_boxCurve->currentText());
    connect(layer, &Graph::closedGraph, this, &QWidget::close);
    connect(layer, &Graph::dataRangeChanged, this, &FitDialog::changeDataRange);
}

void FitDialog::activateCurve(const QString &title)
{
    const Graph *layer = fitGraph();
    if (!layer)
        return;
    // An unknown title gives -1, and an item without a curve is passed over; the limits then stay
    // as they were.
    const int index = layer->plotItemsList().indexOf(title);
    if (index < 0 || !layer->curve(index))
        return;
    double start = 0.0;
    double end = 0.0;
    layer->range(index, &start, &end);
    // A range from 10 down to 2 is written as from 2 to 10, since accept() refuses a start that is
    // not below the end.
    m_boxFrom->setText(limitText(qMin(start, end)));
    m_boxTo->setText(limitText(qMax(start, end)));
}

void FitDialog::changeDataRange()
{
    const Graph *layer = fitGraph();
    if (!layer)
        return;
    const double start = layer->selectedXStartValue();
    const double end = layer->selectedXEndValue();
    m_boxFrom->setText(limitText(qMin(start, end)));
    m_boxTo->setText(limitText(qMax(start, end)));
}

// Fills the choice of worksheets for an arbitrary error column. m_sourceTables and the entries of
// the name box share their indexes, which selectSrcTable() uses.
void FitDialog::setSrcTables(const QWidgetList &tables)
{
    if (tables.isEmpty()) {
        m_tableNamesBox->addItem(tr("No data tables"));
        m_colNamesBox->addItem(tr("No data tables"));
        return;
    }
    m_sourceTables.clear();
    m_tableNamesBox->clear();
    for (QWidget *window : tables) {
        m_sourceTables << window;
        const auto *table = qobject_cast<const MyWidget *>(window);
        m_tableNamesBox->addItem(table ? table->name() : window->objectName());
    }
    // A curve is named after its worksheet: "Table1_B" comes from Table1.
    const QStringList parts = m_boxCurve->currentText().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // No match leaves the box without a choice, and selectSrcTable() then empties the columns.
    m_tableNamesBox->setCurrentIndex(
        parts.isEmpty()
            ? -1
            : m_tableNamesBox->findText(parts.first(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    selectSrcTable(m_tableNamesBox->currentIndex());
}

void FitDialog::selectSrcTable(int index)
{
    m_colNamesBox->clear();
    // Index -1 means that no worksheet matches the curve's name; an index past the list can come
    // from the placeholder entry.
    if (index < 0 || index >= m_sourceTables.size())
        return;
    if (const auto *table = qobject_cast<const Table *>(m_sourceTables.at(index).data()))
        m_colNamesBox->addItems(table->colNames());
}

void FitDialog::yErrorSourceChanged(int index)
{
    const bool arbitrary = index == Fit::CustomErrors;
    m_tableNamesBox->setEnabled(arbitrary);
    m_colNamesBox->setEnabled(arbitrary);
}

// Tells whether the user holds a parameter fixed. The hidden column must be asked about first: its
// items can remain from an earlier model with their checks, and would fix parameters of a model
// that fits all of them.
bool FitDialog::isConstant(int row) const
{
    if (m_boxParams->isColumnHidden(ConstantColumn))
        return false;
    const QTableWidgetItem *item = m_boxParams->item(row, ConstantColumn);
    return item && item->checkState() == Qt::Checked;
}

// Makes sure that each row holds a number, constants included, so accept() may parse the cells
// again without looking at the outcome. It stops at the first bad cell and makes it current, to
// show which one is meant.
bool FitDialog::validInitialValues()
{
    for (int row = 0; row < m_boxParams->rowCount(); ++row) {
        QTableWidgetItem *cell = m_boxParams->item(row, ValueColumn);
        const QString text = cell ? cell->text() : QString();
        if (text.trimmed().isEmpty()) {
            m_boxParams->setCurrentCell(row, ValueColumn);
            refuseField(m_boxParams, this, tr("Input error"),
                        tr("Please enter initial guesses for your parameters!"));
            return false;
        }
        double value = 0.0;
        if (!readNumber(text, tr("Start limit error"), m_boxParams, &value)) {
            m_boxParams->setCurrentCell(row, ValueColumn);
            return false;
        }
    }
    return true;
}

// Builds the text for the parser: definitions first, one to a line, then the model. With the user
// function "decay" as "A*exp(-x/t)", the model "y0+decay" and t held at 2.5, the lines are
// "t=2.5", "decay=A*exp(-x/t)" and "y0+decay".
QString FitDialog::modelFormula(const std::vector<double> &values) const
{
    const QString function = m_boxFunction->toPlainText();
    QString formula;
    for (int index = 0; index < m_userFunctionNames.size(); ++index) {
        const QString &name = m_userFunctionNames.at(index);
        if (!name.isEmpty() && function.contains(name))
            formula += QStringLiteral("%1=%2\n").arg(name, userFunctionFormula(index));
    }
    formula += function;
    // Only the models with a fixed formula can be defined by name.
    for (int index = 0; index < m_builtInFunctions.size(); ++index) {
        const QString &name = m_builtInFunctionNames.at(index);
        if (formula.contains(name))
            formula.prepend(QStringLiteral("%1=%2\n").arg(name, m_builtInFunctions.at(index)));
    }
    // Constants go in front of all else, so the formulas after them can use their values. The
    // argument holds an entry for each row, free ones included, and is read by row.
    for (int row = 0; row < m_boxParams->rowCount(); ++row) {
        // At full precision, in the formula language's own number format.
        if (isConstant(row))
            formula.prepend(QStringLiteral("%1=%2\n").arg(
                m_boxParams->item(row, NameColumn)->text(),
                QLocale::c().toString(values.at(std::size_t(row)), 'g',
                                      QLocale::FloatingPointShortest)));
    }
    return formula;
}

// Checks the curve, the guesses, the limits and the tolerance in that order, then makes the Fit,
// feeds it and runs it. Until the checks are through, the previous fit stays and can still give
// its table and matrix. The dialog stays open, with the results as the next starting values.
void FitDialog::accept()
{
    Graph *layer = fitGraph();
    auto *main = dynamic_cast<AnalysisHost *>(parentWidget());
    if (!layer || !main)
        return;
    const QString curve = m_boxCurve->currentText();
    // Curves may have been removed while the dialog was open. The list is filled again, and the
    // user starts the fit anew.
    if (!layer->curvesList().contains(curve)) {
        MessageBoxHook::show(
            QMessageBox::Critical, this, tr("Warning"),
            tr("The curve <b> %1 </b> doesn't exist anymore! Operation aborted!").arg(curve));
        m_boxCurve->clear();
        m_boxCurve->addItems(layer->curvesList());
        return;
    }
    if (!validInitialValues())
        return;
    double start = 0.0;
    double end = 0.0;
    if (!readNumber(m_boxFrom->text(), tr("Start limit error"), m_boxFrom, &start)
        || !readNumber(m_boxTo->text(), tr("End limit error"), m_boxTo, &end))
        return;
    if (start >= end) {
        refuseField(m_boxTo, this, tr("Input error"),
                    tr("Please enter x limits that satisfy: from < end!"));
        return;
    }
    double tolerance = 0.0;
    if (!readNumber(m_boxTolerance->text(), tr("Tolerance input error"), m_boxTolerance,
                    &tolerance))
        return;
    if (tolerance < 0.0 || tolerance >= 1.0) {
        refuseField(m_boxTolerance, this, tr("Tolerance input error"),
                    tr("The tolerance value must be positive and less than 1!"));
        return;
    }

    // Every value was read above; the free ones start the fit.
    std::vector<double> values;
    // The first list has an entry for every row, the guesses and free names for the free ones
    // alone. With A=1, t=2 held constant and y0=0, values is 1, 2, 0, guesses is 1, 0 and the
    // names are A and y0.
    std::vector<double> guesses;
    QStringList freeNames;
    for (int row = 0; row < m_boxParams->rowCount(); ++row) {
        double value = 0.0;
        parseNumber(m_boxParams->item(row, ValueColumn)->text(), &value);
        values.push_back(value);
        if (!isConstant(row)) {
            guesses.push_back(value);
            freeNames << m_boxParams->item(row, NameColumn)->text();
        }
    }
    const QString formula = modelFormula(values);

    // From here on the earlier results are gone, even if the new fit is refused below.
    delete m_activeFit;
    const bool listed = m_boxUseBuiltIn->isChecked();
    const QListWidgetItem *function = m_funcBox->currentItem();
    // Built-in and plugin models run in their own classes; their column for constants is hidden,
    // so the guesses cover all their parameters. Typed formulas, and user functions from the list,
    // go to the NonLinearFit below.
    if (listed && shows(BuiltIn) && function) {
        fitBuiltInFunction(function->text(), guesses.data());
    } else if (listed && shows(Plugins)) {
        auto *fit = new PluginFit(main, layer);
        // The loader tells the user why a library cannot be used.
        if (!fit->load(m_pluginFiles.value(m_funcBox->currentRow()))) {
            // The fit is not yet in m_activeFit, so it has to be deleted here.
            delete fit;
            return;
        }
        fit->setInitialGuesses(guesses.data());
        m_activeFit = fit;
    } else {
        auto *fit = new NonLinearFit(main, layer);
        fit->setParametersList(freeNames);
        fit->setFormula(formula);
        fit->setInitialGuesses(guesses.data());
        m_activeFit = fit;
    }
    Fit *fit = m_activeFit;
    if (!fit)
        return;
    // The error source is set after the data, and only if they were taken. The error column is
    // named by worksheet and column: "Table1" and "B" give "Table1_B". A refusal of either drops
    // the fit.
    if (!fit->setDataFromCurve(curve, start, end)
        || !fit->setYErrorSource(Fit::ErrorSource(m_boxYErrorSource->currentIndex()),
                                 m_tableNamesBox->currentText() + QLatin1Char('_')
                                     + m_colNamesBox->currentText())) {
        delete fit;
        return;
    }
    fit->setTolerance(tolerance);
    fit->setSolver(Fit::Solver(m_boxAlgorithm->currentIndex()));
    fit->setColorIndex(m_boxColor->currentIndex());
    fit->setGenerateFunction(m_generatePointsBtn->isChecked(), m_generatePointsBox->value());
    fit->setMaximumIterations(m_boxIterations->value());
    fit->setScaleErrors(m_scaleErrorsBox->isChecked());
    // Separate curves for the peaks need at least two of them; with one, the whole model is that
    // peak.
    if (auto *peaks = qobject_cast<MultiPeakFit *>(fit); peaks && m_boxOrder->value() > 1) {
        const FitSettings settings = fitSettings();
        peaks->enablePeakCurves(settings.generatePeakCurves);
        peaks->setPeakCurvesColor(settings.peaksColor);
    }
    // A refused or unfinished fit leaves the values the user gave, to start again from.
    if (!fit->fit())
        return;
    // Results are matched with the free parameters alone, so the index moves on only at their
    // rows: with the middle one of three rows constant, results 0 and 1 go to rows 0 and 2.
    const std::vector<double> &results = fit->results();
    std::size_t index = 0;
    for (int row = 0; row < m_boxParams->rowCount() && index < results.size(); ++row) {
        if (!isConstant(row))
            m_boxParams->item(row, ValueColumn)->setText(outputText(results[index++]));
    }
}

// Makes the fit of a built-in model and hands it the starting values. Those are changed in place:
// the times of an exponential model have become rates when this returns, so the caller must not
// show them afterwards.
void FitDialog::fitBuiltInFunction(const QString &name, double *initialValues)
{
    Fit *fit = newBuiltInFit(name);
    delete m_activeFit;
    m_activeFit = fit;
    // A polynomial is solved directly: it has no starting values.
    if (!fit || name == QLatin1String("Polynomial"))
        return;
    // The exponential models solve for rates: each time goes to them as one over it.
    swapTimesAndRates(name, initialValues);
    fit->setInitialGuesses(initialValues);
}

// Makes the fit object for a built-in name, or gives null for an unknown name, a missing host or a
// layer being torn down. The caller owns the object: fitBuiltInFunction() keeps it in m_activeFit,
// guessBuiltInValues() just until it has its guesses.
Fit *FitDialog::newBuiltInFit(const QString &name) const
{
    auto *main = dynamic_cast<AnalysisHost *>(parentWidget());
    Graph *layer = fitGraph();
    if (!main || !layer)
        return nullptr;
    if (name == QLatin1String("ExpDecay1") || name == QLatin1String("ExpGrowth"))
        return new ExponentialFit(main, layer, name == QLatin1String("ExpGrowth"));
    if (name == QLatin1String("ExpDecay2"))
        return new TwoExpFit(main, layer);
    if (name == QLatin1String("ExpDecay3"))
        return new ThreeExpFit(main, layer);
    if (name == QLatin1String("Boltzmann"))
        return new SigmoidalFit(main, layer);
    if (name == QLatin1String("GaussAmp"))
        return new GaussAmpFit(main, layer);
    if (name == QLatin1String("Gauss") || name == QLatin1String("Lorentz"))
        return new MultiPeakFit(main, layer,
                                name == QLatin1String("Gauss") ? MultiPeakFit::Gauss
                                                               : MultiPeakFit::Lorentz,
                                m_boxOrder->value());
    if (name == QLatin1String("Polynomial"))
        return new PolynomialFit(main, layer, m_boxOrder->value(), false);
    return nullptr;
}

// Turns the times shown in the table into the rates the exponential fits work with, and back by
// the same call. ExpDecay2 with 5, 2, 3, 10, 0 becomes 5, 0.5, 3, 0.1, 0; ExpGrowth turns a time
// of 4 into -0.25, and that into 4 again.
void FitDialog::swapTimesAndRates(const QString &name, double *values)
{
    // t = sign / l and l = sign / t: the same step either way.
    const double sign = name == QLatin1String("ExpGrowth") ? -1.0 : 1.0;
    // The number of exponential terms; 0 for the other models, whose values stay as they are.
    const int terms = name == QLatin1String("ExpDecay1") || name == QLatin1String("ExpGrowth") ? 1
                      : name == QLatin1String("ExpDecay2")                                     ? 2
                      : name == QLatin1String("ExpDecay3")                                     ? 3
                                                                                               : 0;
    // The parameters run A1, t1, A2, t2 and so on, which puts the times of terms 0, 1 and 2 at
    // indexes 1, 3 and 5.
    for (int term = 0; term < terms; ++term)
        values[2 * term + 1] = sign / values[2 * term + 1];
}

// Fills the value column with starting values estimated from the chosen curve within the limits.
// It works through a temporary Fit and leaves m_activeFit, and so the last results, as it is. When
// a condition below is not met it returns early, and the rows keep their values.
void FitDialog::guessBuiltInValues()
{
    // The models the quick fits start from the curve; the others start from the values the
    // rows hold.
    static const QStringList guessed{QStringLiteral("Boltzmann"), QStringLiteral("ExpGrowth"),
                                     QStringLiteral("ExpDecay1"), QStringLiteral("ExpDecay2"),
                                     QStringLiteral("ExpDecay3"), QStringLiteral("Gauss"),
                                     QStringLiteral("Lorentz")};
    const QListWidgetItem *function = m_funcBox->currentItem();
    const Graph *layer = fitGraph();
    if (!function || !guessed.contains(function->text()) || !layer)
        return;
    const QString name = function->text();
    const QString curveTitle = m_boxCurve->currentText();
    // Once guessed for a model, curve and range, the values are the user's: fitted, or typed.
    const QString guessedFor = QStringList{name, QString::number(m_boxOrder->value()), curveTitle,
                                           m_boxFrom->text(), m_boxTo->text()}
                                   .join(QLatin1Char('\n'));
    double start = 0.0;
    double end = 0.0;
    const QwtPlotCurve *curve = layer->curve(layer->curveIndex(curveTitle));
    // The same model, order, curve title and limit texts as last time mean that these values have
    // been offered before. Changing one of them, such as two peaks to three, brings a new guess.
    if (guessedFor == m_guessedFor || !curve || !parseNumber(m_boxFrom->text(), &start)
        || !parseNumber(m_boxTo->text(), &end))
        return;
    // Too few points for the model would be refused, with a box, when the data are taken.
    int points = 0;
    // The points are counted one by one, since x need not be ascending. The limits have not been
    // checked on this path, so they are taken in either order.
    for (size_t i = 0; i < curve->dataSize(); ++i) {
        const double x = curve->sample(i).x();
        points += x >= qMin(start, end) && x <= qMax(start, end);
    }
    const std::unique_ptr<Fit> fit(newBuiltInFit(name));
    // ExpDecay2 has five rows and so needs five points within the limits.
    if (!fit || points < m_boxParams->rowCount() || !fit->setDataFromCurve(curveTitle, start, end))
        return;
    fit->guessInitialValues();
    std::vector<double> values = fit->initialValues();
    swapTimesAndRates(name, values.data());
    // Written with the output precision, so the fit starts from the rounded numbers the user sees.
    for (int row = 0; row < m_boxParams->rowCount() && size_t(row) < values.size(); ++row)
        m_boxParams->item(row, ValueColumn)->setText(outputText(values[size_t(row)]));
    // Recorded after success alone, so a curve that could not be used is tried again on the next
    // visit.
    m_guessedFor = guessedFor;
}

// Checks that a result window can be made and finds its name. True also promises that m_activeFit
// is set, which showParametersTable() and showCovarianceMatrix() rely on when they use it straight
// away.
bool FitDialog::uniqueResultName(const QLineEdit *field, const QString &emptyText, QString *name)
{
    auto *main = dynamic_cast<AnalysisHost *>(parentWidget());
    QString refusal;
    if (field->text().isEmpty())
        refusal = emptyText;
    else if (!m_activeFit || !main)
        refusal = tr("Please perform a fit first and try again.");
    if (!refusal.isEmpty()) {
        MessageBoxHook::show(QMessageBox::Critical, this, tr("Error"), refusal);
        return false;
    }
    *name = main->makeUniqueWindowName(field->text(), false);
    return true;
}

void FitDialog::showParametersTable()
{
    QString name;
    if (uniqueResultName(m_paramTableName,
                         tr("Please enter a valid name for the parameters table."), &name))
        m_activeFit->parametersTable(name);
}

void FitDialog::showCovarianceMatrix()
{
    QString name;
    if (uniqueResultName(m_covMatrixName,
                         tr("Please enter a valid name for the covariance matrix."), &name))
        m_activeFit->covarianceMatrix(name);
}

void FitDialog::applyChanges()
{
    // Starting from the host's present settings keeps the members this page does not show, such as
    // the peak curve choices accept() reads.
    FitSettings settings = fitSettings();
    settings.outputPrecision = m_boxPrecision->value();
    settings.pasteResultsToPlot = m_plotLabelBox->isChecked();
    settings.writeResultsToLog = m_logBox->isChecked();
    settings.points = m_generatePointsBox->value();
    settings.generateFunction = m_generatePointsBtn->isChecked();
    settings.scaleErrors = m_scaleErrorsBox->isChecked();
    // The settings are handed over before they are saved, as saveSettings() takes no argument and
    // is not told of the new values.
    if (auto *host = dynamic_cast<FitWizardHost *>(parentWidget())) {
        host->setFitSettings(settings);
        host->saveSettings();
    }
    m_btnApply->setEnabled(false);
}

void FitDialog::enableApplyChanges()
{
    m_btnApply->setEnabled(true);
}

void FitDialog::deleteFitCurves()
{
    Graph *layer = fitGraph();
    if (!layer)
        return;
    layer->deleteFitCurves();
    // The box is refilled, because the deleted fit curves may have been among its entries. The
    // limit fields are not touched.
    m_boxCurve->clear();
    m_boxCurve->addItems(layer->curvesList());
}

// Escape ends a dialog through reject(), which by default hides it without a close event. Going
// through close() gives closeEvent() its chance to paste the legend.
void FitDialog::reject()
{
    close();
}

// Pastes the results of the last fit onto the plot as the dialog closes, if that option is
// checked. The base class is not called: QDialog::closeEvent() would call reject(), which here
// leads back to close().
void FitDialog::closeEvent(QCloseEvent *event)
{
    // Closed by the graph window's end, the layer is gone or going: nothing to paste onto.
    if (m_activeFit && m_plotLabelBox->isChecked() && fitGraph())
        m_activeFit->showLegend();
    event->accept();
}
