/*
 * Builds a dialog with one page for each of three curve types and turns the page shown into a
 * curve. The constructor fills a stack of pages, and the type box decides which one is visible and
 * which one apply() reads. Both Ok and Apply end in acceptPage(), which checks the limits, hands
 * the formulas to the parent for its lists and then calls either the parent or the layer to make
 * the curve. The layer and the curve index, set beforehand by setGraph() or setCurveToModify(),
 * decide between a new window, a new curve and a changed one. A failure leaves the dialog open.
 */
#include "dialogs/FunctionDialog.h"

#include "dialogs/FieldInput.h"
#include "dialogs/FunctionPlotHost.h"
#include "dialogs/NamedButton.h"
#include "plot2d/FunctionCurve.h"
#include "plot2d/Graph.h"
#include "scripting/MyParser.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

// These values serve at once as the row in the type box, the page in the stack, the index into
// m_page and the type number passed to the host and the layer. Reordering them means reordering
// all of these.
enum Type { Function = 0, Parametric = 1, Polar = 2 };

//! What tells the parametric and the polar page apart: the names of their controls, the
//! parameter and the end of its range at start, and the labels of their formula boxes.
struct ParameterPage {
    // Start of the object names of the parameter, limit and point controls, as in "boxPolarFrom".
    const char *prefix;
    const char *parameter;
    const char *to;
    // Untranslated label text; parameterPage() passes it through tr() when the label is made.
    const char *first;
    const char *second;
    const char *firstName;
    const char *secondName;
};

// Indexed by type - Parametric, so the parametric entry must come first. The texts are marked for
// the "FunctionDialog" context because that is where tr() looks them up later.
const ParameterPage parameterPages[2] = {
    {"boxParametric", "m", "1", QT_TRANSLATE_NOOP("FunctionDialog", "x = "),
     QT_TRANSLATE_NOOP("FunctionDialog", "y = "), "boxX", "boxY"},
    {"boxPolar", "t", "pi", QT_TRANSLATE_NOOP("FunctionDialog", "R ="),
     QT_TRANSLATE_NOOP("FunctionDialog", "Theta ="), "boxR", "boxTheta"},
};

QLineEdit *lineEdit(const QString &text, const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

//! Formulas typed over several lines keep their breaks as line feeds.
QString withLineFeeds(QString text)
{
    // The text is taken by value, so replacing in place leaves the caller's string alone.
    return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

//! The value of the limit in \a field, read in lower case so that "PI" is pi; the parser's
//! message under \a title, with the focus on the field, when it is no constant expression.
std::optional<double> limit(QLineEdit *field, const QString &title)
{
    // Lower case applies to the text handed to the parser; the field keeps what the user typed.
    return readField(field, nullptr, title,
                     [field] { return MyParser::constantValue(field->text().toLower()); });
}

//! Chooses \a formula in \a box when it is listed there, otherwise shows it as the edit text.
void showFormula(QComboBox *box, const QString &formula)
{
    // Case counts in the match, so a listed "sin(M)" is not chosen for "sin(m)". The fallback to
    // the edit text works because parameterPage() makes the boxes editable.
    const int index = box->findText(formula, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(formula);
}

} // namespace

FunctionDialog::FunctionDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_typeBox(new QComboBox(this)),
      m_pages(new QStackedWidget(this)),
      m_functionBox(new QTextEdit(this)),
      m_clearButton(namedButton(tr("Clear Function"), "buttonClear", this))
{
    setWindowTitle(tr("Add function curve"));
    setSizeGripEnabled(true);

    m_typeBox->setObjectName(QStringLiteral("boxType"));
    // Same order as Type, since the current row is used as the type.
    m_typeBox->addItems({tr("Function"), tr("Parametric plot"), tr("Polar plot")});
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(tr("Curve type "), this));
    typeRow->addWidget(m_typeBox, 1);

    m_pages->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // The pages go in by Type order, because raiseWidget() uses the type box's row as the stack
    // index.
    m_pages->addWidget(functionPage());
    m_pages->addWidget(parameterPage(Parametric));
    m_pages->addWidget(parameterPage(Polar));

    auto *applyButton = namedButton(tr("&Apply"), "buttonApply", this);
    auto *okButton = namedButton(tr("Ok"), "buttonOk", this);
    okButton->setDefault(true);
    auto *closeButton = namedButton(tr("Close"), "buttonCancel", this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(applyButton);
    buttonRow->addStretch();
    buttonRow->addWidget(m_clearButton);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(typeRow);
    layout->addWidget(m_pages);
    layout->addLayout(buttonRow);
    // Focus given to the dialog as a whole goes to the formula editor of the plain function page.
    setFocusProxy(m_functionBox);

    // activated() is emitted for a choice by the user and not for setCurrentIndex(), which is why
    // showType() has to call raiseWidget() itself.
    connect(m_typeBox, QOverload<int>::of(&QComboBox::activated), this,
            &FunctionDialog::raiseWidget);
    connect(applyButton, &QPushButton::clicked, this, &FunctionDialog::apply);
    connect(okButton, &QPushButton::clicked, this, &FunctionDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &FunctionDialog::reject);
    connect(m_clearButton, &QPushButton::clicked, this, &FunctionDialog::clearList);
}

QWidget *FunctionDialog::functionPage()
{
    auto *page = new QWidget(this);
    // The editor was created as a child of the dialog in the constructor, so it is moved into the
    // page here.
    m_functionBox->setParent(page);
    m_functionBox->setObjectName(QStringLiteral("boxFunction"));
    m_functionBox->setMinimumWidth(350);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tr("f(x)= "), page), 0, 0);
    grid->addWidget(m_functionBox, 0, 1);
    // The limits take rows 1 and 2 and the points row 3, below the editor in row 0.
    addLimitRows(m_page[Function], grid, QStringLiteral("box"), 1, 3, tr("From x= "), tr("To x= "),
                 QStringLiteral("1"));
    return page;
}

QWidget *FunctionDialog::parameterPage(int type)
{
    // Parametric (1) gives entry 0 and Polar (2) entry 1; Function would index before the array,
    // so this must not be called with it.
    const ParameterPage &texts = parameterPages[type - Parametric];
    const QString prefix = QLatin1String(texts.prefix);
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    Page &controls = m_page[type];
    controls.parameter =
        lineEdit(QLatin1String(texts.parameter), prefix + QStringLiteral("Parameter"), page);
    grid->addWidget(new QLabel(tr("Parameter"), page), 0, 0);
    grid->addWidget(controls.parameter, 0, 1);
    // The limits take rows 1 and 2 and the points row 5, which leaves rows 3 and 4 for the two
    // formula boxes added below.
    addLimitRows(controls, grid, prefix, 1, 5, tr("From"), tr("To"), QLatin1String(texts.to));
    controls.first = new QComboBox(page);
    controls.second = new QComboBox(page);
    const char *const labels[2] = {texts.first, texts.second};
    const char *const names[2] = {texts.firstName, texts.secondName};
    QComboBox *const boxes[2] = {controls.first, controls.second};
    for (int row = 0; row < 2; ++row) {
        boxes[row]->setEditable(true);
        boxes[row]->setObjectName(QLatin1String(names[row]));
        grid->addWidget(new QLabel(tr(labels[row]), page), 3 + row, 0);
        grid->addWidget(boxes[row], 3 + row, 1);
    }
    grid->setColumnStretch(1, 1);
    return page;
}

void FunctionDialog::addLimitRows(Page &page, QGridLayout *grid, const QString &prefix, int row,
                                  int pointsRow, const QString &fromLabel, const QString &toLabel,
                                  const QString &to)
{
    // The owner comes from the grid, so the grid must already be installed on its page when this
    // is called.
    QWidget *owner = grid->parentWidget();
    page.from = lineEdit(QStringLiteral("0"), prefix + QStringLiteral("From"), owner);
    page.to = lineEdit(to, prefix + QStringLiteral("To"), owner);
    grid->addWidget(new QLabel(fromLabel, owner), row, 0);
    grid->addWidget(page.from, row, 1);
    grid->addWidget(new QLabel(toLabel, owner), row + 1, 0);
    grid->addWidget(page.to, row + 1, 1);

    page.points = new QSpinBox(owner);
    page.points->setObjectName(prefix + QStringLiteral("Points"));
    // The range has to precede the value: a new spin box ends at 99 and would cut the 100 set
    // below. Two points are the least that can span an interval.
    page.points->setRange(2, 1000000);
    page.points->setSingleStep(100);
    page.points->setValue(100);
    grid->addWidget(new QLabel(tr("Points"), owner), pointsRow, 0);
    grid->addWidget(page.points, pointsRow, 1);
}

void FunctionDialog::raiseWidget(int index)
{
    m_clearButton->setText(index == Function ? tr("Clear Function") : tr("Clear list"));
    m_pages->setCurrentIndex(index);
}

// Moves the box and the pages together, for changes made by code instead of by the user.
void FunctionDialog::showType(int type)
{
    m_typeBox->setCurrentIndex(type);
    raiseWidget(type);
}

bool FunctionDialog::apply()
{
    switch (m_typeBox->currentIndex()) {
    case Function:
        return acceptFunction();
    case Parametric:
        return acceptParametric();
    case Polar:
        return acceptPolar();
    // Reached when the type box has no current row, which is index -1.
    default:
        return false;
    }
}

void FunctionDialog::accept()
{
    if (apply())
        QDialog::accept();
}

bool FunctionDialog::acceptFunction()
{
    return acceptPage(Function);
}

bool FunctionDialog::acceptParametric()
{
    return acceptPage(Parametric);
}

bool FunctionDialog::acceptPolar()
{
    return acceptPage(Polar);
}

bool FunctionDialog::acceptPage(int type)
{
    const Page &page = m_page[type];
    // The limits are read one after the other with a return between them, so a bad start limit is
    // reported alone and the end limit is not looked at yet.
    const std::optional<double> start = limit(page.from, tr("Start limit error"));
    if (!start)
        return false;
    const std::optional<double> end = limit(page.to, tr("End limit error"));
    if (!end)
        return false;
    // Equal limits are refused too: 0 to 1 passes, 1 to 1 does not. The comparison uses the
    // computed values, so the polar page's initial 0 and "pi" pass as 0 < 3.14159.
    if (*start >= *end) {
        refuseField(page.to, nullptr, tr("Input error"),
                    type == Function
                        ? tr("Please enter x limits that satisfy: from < end!")
                        : tr("Please enter parameter limits that satisfy: from < end!"));
        return false;
    }

    // The parent is needed even when a layer is set, because the formulas are handed to it in
    // every case. Without such a parent nothing is made.
    auto *host = dynamic_cast<FunctionPlotHost *>(parentWidget());
    if (!host)
        return false;
    const QStringList formulas = this->formulas(type);
    // The plain function page has no parameter box, its pointer being null, so the variable is
    // fixed as x.
    const QString variable = type == Function ? QStringLiteral("x") : page.parameter->text();
    const QList<double> range{*start, *end};
    const int points = page.points->value();
    // This comes before the curve is attempted, so the host receives the formulas even when no
    // curve results from them.
    host->updateFunctionLists(type, formulas);
    bool made = false;
    // m_layer is a QPointer and turns null when the layer is destroyed, so a dialog that outlives
    // its layer goes on by making a new window. With a living layer, a negative index adds a curve
    // and any other index changes the existing one.
    if (!m_layer)
        made = host->newFunctionPlot(type, formulas, variable, range, points);
    else if (m_curveIndex < 0)
        made = m_layer->addFunctionCurve(nullptr, type, formulas, variable, range, points);
    else
        made = m_layer->modifyFunctionCurve(nullptr, m_curveIndex, type, formulas, variable, range,
                                            points);
    if (!made)
        firstFormulaControl(type)->setFocus();
    return made;
}

QWidget *FunctionDialog::firstFormulaControl(int type) const
{
    if (type == Function)
        return m_functionBox;
    return m_page[type].first;
}

QStringList FunctionDialog::formulas(int type) const
{
    // One entry for the plain function, otherwise two with the first box's formula leading;
    // setCurveToModify() fills the boxes in the same order.
    if (type == Function)
        return {withLineFeeds(m_functionBox->toPlainText())};
    return {withLineFeeds(m_page[type].first->currentText()),
            withLineFeeds(m_page[type].second->currentText())};
}

void FunctionDialog::setCurveToModify(Graph *layer, int index)
{
    if (!layer)
        return;
    // The layer is kept before the curve is examined, so the early returns below still leave it as
    // the target for curves.
    m_layer = layer;
    const auto *curve = dynamic_cast<const FunctionCurve *>(layer->curve(index));
    // Any other curve there, or none, leaves the dialog adding curves to the layer.
    if (!curve)
        return;
    const int type = curve->functionType();
    // The type indexes m_page below, so a value outside 0 to 2 must not get past this point.
    if (type < Function || type > Polar)
        return;
    m_curveIndex = index;
    const QStringList formulas = curve->formulas();
    Page &page = m_page[type];
    showType(type);
    if (type == Function) {
        // value() yields an empty string when the list is shorter than expected, where at() would
        // not allow it.
        m_functionBox->setPlainText(formulas.value(0));
    } else {
        showFormula(page.first, formulas.value(0));
        showFormula(page.second, formulas.value(1));
        page.parameter->setText(curve->variable());
    }
    // Fifteen significant digits keep decimal input readable: 0.1 comes back as "0.1", whereas 17
    // digits would show 0.10000000000000001. A limit entered as "pi" comes back as
    // 3.14159265358979.
    page.from->setText(QString::number(curve->rangeStart(), 'g', 15));
    page.to->setText(QString::number(curve->rangeEnd(), 'g', 15));
    // The spin box holds the count within its range of 2 to 1000000.
    page.points->setValue(int(curve->dataSize()));
}

void FunctionDialog::insertParamFunctionsList(const QStringList &xList, const QStringList &yList)
{
    // Inserting at 0 puts the list ahead of present entries and keeps its order. showFormula()
    // searches the entries present when it runs, so a list inserted before setCurveToModify() can
    // supply the chosen entry.
    m_page[Parametric].first->insertItems(0, xList);
    m_page[Parametric].second->insertItems(0, yList);
}

void FunctionDialog::insertPolarFunctionsList(const QStringList &rList,
                                              const QStringList &thetaList)
{
    m_page[Polar].first->insertItems(0, rList);
    m_page[Polar].second->insertItems(0, thetaList);
}

void FunctionDialog::clearList()
{
    switch (m_typeBox->currentIndex()) {
    case Function:
        // No signal here: the plain function has no remembered list to forget, just the editor's
        // text.
        m_functionBox->clear();
        break;
    case Parametric:
        // Clearing an editable combo box removes its entries and its edit text together; the
        // signal then lets the owner of the remembered formulas drop them as well.
        m_page[Parametric].first->clear();
        m_page[Parametric].second->clear();
        emit clearParamFunctionsList();
        break;
    case Polar:
        m_page[Polar].second->clear();
        m_page[Polar].first->clear();
        emit clearPolarFunctionsList();
        break;
    default:
        break;
    }
}

void FunctionDialog::setGraph(Graph *layer)
{
    // A null layer makes apply() create a graph window for the next curve.
    m_layer = layer;
}
