/*
 * Takes a curve, an interpolation method and two x limits from the user and hands them to an
 * Integration, which does the calculation. A click on the action button runs accept(), which looks
 * up the curve, gets its x extent and passes both fields through readLimit(); a step that fails
 * ends the attempt and leaves the dialog open for another. The limit fields also serve as output,
 * since readLimit() writes looked-up and cut limits back into them.
 */
#include "dialogs/IntDialog.h"

#include "analysis/Integration.h"
#include "widgets/MessageBoxHook.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <qwt_plot_curve.h>

IntDialog::IntDialog(QWidget *parent, Qt::WindowFlags flags)
    : CurveAnalysisDialog(Range::Followed, tr("Integration of"), tr("&Integrate"), parent, flags),
      m_method(new QComboBox(this)),
      m_from(new QLineEdit(this)),
      m_to(new QLineEdit(this))
{
    setWindowTitle(tr("Integration Options"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // In the order of the interpolation methods.
    m_method->addItems({tr("Linear"), tr("Cubic"), tr("Non-rounded Akima")});
    addRow(tr("Interpolation"), m_method);
    addRow(tr("Lower limit"), m_from);
    addRow(tr("Upper limit"), m_to);
    stretchLastRow();
    // The base class was constructed with Range::Followed and needs to know which two fields
    // follow the range selector.
    setRangeFields(m_from, m_to);
    connect(actionButton(), &QPushButton::clicked, this, &IntDialog::accept);
    connect(addButton(tr("&Help")), &QPushButton::clicked, this, &IntDialog::help);
}

void IntDialog::help()
{
    MessageBoxHook::about(
        this, tr("Help for Integration"),
        tr("The integration of a curve consists of the following five steps:\n 1) Choose which "
           "curve you want to integrate\n 2) Set the order of the integration. The higher it "
           "is the more accurate the calculation is\n 3) Choose the number of iterations \n "
           "4) Choose the tolerance \n 5) Choose the lower and the upper limit.\n The code "
           "integrates the curve with an iterative algorithm. The tolerance determines the "
           "termination criteria for the solver.\n Because, sometimes we ask for too much "
           "accuracy, the number of iterations makes sure that the solver will not work for "
           "ever.\n IMPORTANT \nThe limits must be within the range of x; If you do not know "
           "the maximum (minimum) value of x, type max (min) in the boxes."));
}

void IntDialog::accept()
{
    AnalysisHost *main = host();
    // A missing host and a refused curve both give null here, so one return below covers the two.
    const QwtPlotCurve *curve =
        main ? checkedCurve(tr("Kelvaro") + QLatin1String(" - ") + tr("Warning")) : nullptr;
    if (!curve)
        return;
    double minX = 0.0;
    double maxX = 0.0;
    curveXExtent(curve, &minX, &maxX);
    double from = 0.0;
    double to = 0.0;
    // The lower limit goes first, and its failure skips the upper one. With min and max typed in,
    // the first click therefore writes out only the minimum.
    if (!readLimit(m_from, true, minX, maxX, &from) || !readLimit(m_to, false, minX, maxX, &to))
        return;
    Integration integration(main, graph(), curveBox()->currentText(), from, to);
    // The box's index is passed on as the method without any mapping, so its entries cannot be
    // reordered on their own.
    integration.setMethod(m_method->currentIndex());
    integration.run();
}

bool IntDialog::readLimit(QLineEdit *field, bool lower, double minX, double maxX, double *value)
{
    // Lower case lets MIN and Max work as keywords; the expression is evaluated in lower case too.
    const QString text = field->text().toLower();
    if (text == QLatin1String("min") || text == QLatin1String("max")) {
        // The number is only shown at this point: returning false ends the run, and the next click
        // reads it as an ordinary limit.
        writeLimit(field, text == QLatin1String("min") ? minX : maxX);
        return false;
    }
    const auto refuse = [field](const QString &message) {
        MessageBoxHook::show(QMessageBox::Warning, field->window(), tr("Input error"), message);
        field->clear();
        field->setFocus();
        return false;
    };
    if (!evaluate(field, text, lower ? tr("Start limit error") : tr("End limit error"), value)) {
        field->clear();
        return false;
    }
    // For x from 0 to 10, an upper limit of 12 is cut to 10 and the field shows the new value,
    // while a lower limit of 12 is refused further down.
    if (!lower && *value > maxX) {
        *value = maxX;
        writeLimit(field, maxX);
    }
    // Written so that a limit that is not a number is refused too.
    if (!(*value >= minX)) {
        return refuse(lower ? tr("Please give a number larger or equal to the minimum value of "
                                 "X, for the lower limit.\n If you do not know that value, type "
                                 "min in the box.")
                            : tr("Please give a number larger or equal to the minimum value of "
                                 "X, for the upper limit.\n If you do not know that value, type "
                                 "min in the box."));
    }
    if (lower && *value > maxX) {
        return refuse(tr("Please give a number smaller or equal to the maximum value of X, for "
                         "the lower limit.\n If you do not know that value, type max in the box."));
    }
    return true;
}
