/*
 * Collects a formula and six limits as text, and lets them out as signals only after all of them
 * have passed the parser. The table of limit fields fixes one order, start before end for x, y and
 * z, which the constructor, accept() and setLimits() share through the index into m_limitFields.
 * accept() evaluates the limits first, since the trial of the formula needs them as sample points.
 * The formula box holds both the text being edited and the earlier formulas to choose from.
 */
#include "dialogs/SurfaceDialog.h"

#include "dialogs/FieldInput.h"
#include "dialogs/NamedButton.h"
#include "dialogs/SurfaceFunctionHistory.h"
#include "scripting/MyParser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ties a limit field's object name to the title of the message shown when its text is refused. The
// titles are only marked for translation here, in the context of SurfaceDialog; accept()
// translates them with tr() when it reads the fields, so they follow the language in use at that
// time.
struct LimitField {
    const char *objectName;
    const char *errorTitle;
};

//! The limit fields in the order in which they are read and checked.
const LimitField limitFields[6] = {
    {"boxXFrom", QT_TRANSLATE_NOOP("SurfaceDialog", "X Start limit error")},
    {"boxXTo", QT_TRANSLATE_NOOP("SurfaceDialog", "X End limit error")},
    {"boxYFrom", QT_TRANSLATE_NOOP("SurfaceDialog", "Y Start limit error")},
    {"boxYTo", QT_TRANSLATE_NOOP("SurfaceDialog", "Y End limit error")},
    {"boxZFrom", QT_TRANSLATE_NOOP("SurfaceDialog", "Z Start limit error")},
    {"boxZTo", QT_TRANSLATE_NOOP("SurfaceDialog", "Z End limit error")},
};

} // namespace

SurfaceDialog::SurfaceDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_boxFunction(new QComboBox(this)),
      m_buttonOk(namedButton(tr("&OK"), "buttonOk", this)),
      m_buttonClear(namedButton(tr("Clear &list"), "buttonClear", this)),
      m_buttonCancel(namedButton(tr("&Close"), "buttonCancel", this))
{
    setWindowTitle(tr("Define surface plot"));
    setSizeGripEnabled(true);

    m_boxFunction->setObjectName(QStringLiteral("boxFunction"));
    m_boxFunction->setEditable(true);
    auto *functionRow = new QHBoxLayout;
    functionRow->addWidget(new QLabel(tr("f(x,y)="), this), 1);
    functionRow->addWidget(m_boxFunction, 10);

    auto *axesRow = new QHBoxLayout;
    const QString axisTitles[3] = {tr("X - axis"), tr("Y - axis"), tr("Z - axis")};
    for (int direction = 0; direction < 3; ++direction) {
        auto *group = new QGroupBox(axisTitles[direction], this);
        auto *grid = new QGridLayout(group);
        const QString labels[2] = {tr("From"), tr("To")};
        const QString initial[2] = {tr("-1"), tr("1")};
        for (int end = 0; end < 2; ++end) {
            // Start and end of an axis are neighbours in the table: the end of Y has direction 1
            // and end 1, which gives index 3, "boxYTo".
            const int index = 2 * direction + end;
            auto *field = new QLineEdit(initial[end], group);
            field->setObjectName(QLatin1String(limitFields[index].objectName));
            m_limitFields[index] = field;
            grid->addWidget(new QLabel(labels[end], group), end, 0);
            grid->addWidget(field, end, 1);
        }
        // The empty third row takes up the spare height, which keeps the two fields together at
        // the top of the group.
        grid->setRowStretch(2, 1);
        axesRow->addWidget(group);
    }

    m_buttonOk->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_buttonOk);
    buttonRow->addWidget(m_buttonClear);
    buttonRow->addWidget(m_buttonCancel);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(functionRow);
    layout->addLayout(axesRow);
    layout->addLayout(buttonRow);
    adjustSize();
    // Giving the dialog the focus puts the cursor into the formula box.
    setFocusProxy(m_boxFunction);

    connect(m_buttonClear, &QPushButton::clicked, this, &SurfaceDialog::clearList);
    connect(m_buttonOk, &QPushButton::clicked, this, &SurfaceDialog::accept);
    connect(m_buttonCancel, &QPushButton::clicked, this, &SurfaceDialog::reject);
}

void SurfaceDialog::accept()
{
    std::array<double, 6> limits{};
    for (int index = 0; index < 6; ++index) {
        QLineEdit *field = m_limitFields[index];
        // The text is lower-cased before it is parsed, so "1E3" is read as "1e3". The first field
        // that fails ends the method, before any signal is emitted.
        if (!readField(
                field, this, tr(limitFields[index].errorTitle),
                [field] { return MyParser::fieldValue(field->text().toLower()); }, &limits[index]))
            return;
    }
    // The names bind by position, so their order has to be that of limitFields.
    const auto [xFrom, xTo, yFrom, yTo, zFrom, zTo] = limits;
    // Equal limits are refused too: a range from 1 to 1 has no extent.
    if (xFrom >= xTo || yFrom >= yTo || zFrom >= zTo) {
        refuseField(m_limitFields[1], this, tr("Input error"),
                    tr("Please enter limits that satisfy: from < end!"));
        return;
    }

    const QString formula = m_boxFunction->currentText();
    try {
        // The parser keeps the addresses of x and y, not their values. They are therefore
        // variables of their own beside the constant limits, and are declared before the parser so
        // that they outlive it.
        double x = xFrom;
        double y = yFrom;
        MyParser parser;
        parser.DefineVar("x", &x);
        parser.DefineVar("y", &y);
        parser.setExpression(formula);
        parser.Eval();
        // Changing the variables is enough for the next Eval() to use the new values. The formula
        // is thus tried at two opposite corners, with the initial limits at (-1, -1) and (1, 1);
        // points between them are not tried.
        x = xTo;
        y = yTo;
        parser.Eval();
    } catch (const mu::ParserError &error) {
        refuseField(m_boxFunction, this, tr("Input function error"),
                    QString::fromStdString(error.GetMsg()));
        return;
    }

    emit options(formula, xFrom, xTo, yFrom, yTo, zFrom, zTo);
    emit custom3DToolBar();
    // The cast gives null for a missing parent as well as for one that keeps no history, and the
    // formula is then simply not recorded.
    if (auto *history = dynamic_cast<SurfaceFunctionHistory *>(parentWidget()))
        history->updateSurfaceFuncList(formula);
    // QDialog::accept() is not called, so accepted() is not emitted; the options() signal is what
    // tells a caller of the result.
    close();
}

void SurfaceDialog::insertFunctionsList(const QStringList &list)
{
    // An index past the end appends, so into an empty box the list goes first.
    m_boxFunction->insertItems(1, list);
}

void SurfaceDialog::clearList()
{
    // Clearing an editable combo box also removes the text in its edit field, so a formula being
    // typed goes with the list.
    m_boxFunction->clear();
    emit clearFunctionsList();
}

void SurfaceDialog::setFunction(const QString &formula)
{
    // Case counts in the search; otherwise a listed formula that differs only in case would
    // replace the one given.
    const int index = m_boxFunction->findText(formula, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_boxFunction->setCurrentIndex(index);
    else
        m_boxFunction->setEditText(formula);
}

void SurfaceDialog::setLimits(double xFrom, double xTo, double yFrom, double yTo, double zFrom,
                              double zTo)
{
    const double limits[6] = {xFrom, xTo, yFrom, yTo, zFrom, zTo};
    // Six significant digits are kept, so 0.12345678 appears as 0.123457, with the decimal
    // separator of the default locale. accept() later reads this rounded text, not the number
    // passed in.
    for (int index = 0; index < 6; ++index)
        m_limitFields[index]->setText(QLocale().toString(limits[index], 'g', 6));
}
