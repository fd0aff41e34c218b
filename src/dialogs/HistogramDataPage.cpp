/*
 * Fills a form with the binning of a histogram and writes the edited values back. load() shows the
 * current values; apply() has validInput() read the fields, each through fieldValue(), and touches
 * the histogram only once they all hold usable numbers. The fields are the only state between the
 * two calls: no histogram is remembered, so the caller passes it to both.
 */
#include "dialogs/HistogramDataPage.h"

#include "dialogs/FieldInput.h"
#include "dialogs/NamedButton.h"
#include "dialogs/PageControls.h"
#include "plot2d/Graph.h"
#include "plot2d/QwtHistogram.h"
#include "scripting/MyParser.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QLineEdit *namedLineEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

//! Whether \a text is digits and decimal points only, after one leading "-" when
//! \a minusIsPlain.
bool looksPlain(const QString &text, bool minusIsPlain)
{
    QString copy = text;
    copy.remove(QLatin1Char('.'));
    if (minusIsPlain && copy.startsWith(QLatin1Char('-')))
        copy.remove(0, 1);
    static const QRegularExpression nonDigit(QStringLiteral("\\D"));
    return !copy.contains(nonDigit);
}

QString number(double value)
{
    // Six significant digits: 1234567 becomes "1.23457e+06", which is not plain for looksPlain()
    // because of its "e" and "+" and so is read back by the parser.
    return QString::number(value, 'g', 6);
}

} // namespace

HistogramDataPage::HistogramDataPage(QWidget *parent)
    : QWidget(parent),
      m_automatic(new QCheckBox(tr("Automatic Binning"))),
      m_values(new QGroupBox),
      m_binSize(namedLineEdit("binSizeBox")),
      m_begin(namedLineEdit("histogramBeginBox")),
      m_end(namedLineEdit("histogramEndBox"))
{
    m_automatic->setObjectName(QStringLiteral("automaticBox"));
    QPushButton *statistics = namedButton(tr("&Show statistics"), "buttonStatistics", this);
    auto *row = new QHBoxLayout;
    row->addWidget(m_automatic);
    row->addStretch();
    row->addWidget(statistics);
    auto *grid = new QGridLayout(m_values);
    fillFormGrid(grid, {{tr("Bin Size"), m_binSize}, {tr("Begin"), m_begin}, {tr("End"), m_end}});
    grid->setRowStretch(3, 0);
    // Installed on the page, this layout makes the check box and the group children of the page,
    // which then deletes them.
    auto *page = new QVBoxLayout(this);
    page->addLayout(row);
    page->addWidget(m_values);
    page->addStretch();

    // clicked() comes from the user only, not from setChecked(), so load() has to call
    // setAutomaticBinning() itself.
    connect(m_automatic, &QCheckBox::clicked, this, &HistogramDataPage::setAutomaticBinning);
    connect(statistics, &QPushButton::clicked, this, &HistogramDataPage::statisticsRequested);
}

void HistogramDataPage::setAutomaticBinning()
{
    m_values->setEnabled(!m_automatic->isChecked());
}

void HistogramDataPage::load(const QwtHistogram *histogram)
{
    m_automatic->setChecked(histogram->autoBinning());
    m_binSize->setText(number(histogram->binSize()));
    m_begin->setText(number(histogram->begin()));
    m_end->setText(number(histogram->end()));
    setAutomaticBinning();
}

bool HistogramDataPage::fieldValue(QLineEdit *field, bool minusIsPlain, const QString &title,
                                   double &value)
{
    const QString text = field->text();
    if (looksPlain(text, minusIsPlain)) {
        bool ok = false;
        value = text.toDouble(&ok);
        if (ok)
            return true;
        // Digits that do not make one number, as a slip like "1.2.3", are no limit of 0:
        // the parser says what is wrong with them.
    }
    return readField(
        field, this, title, [&text] { return MyParser::constantValue(text); }, &value);
}

// All three fields are tested for being empty before any is evaluated: with "abc" as begin and no
// end, the message is about the end. The results may be partly written when this returns false.
bool HistogramDataPage::validInput(double &begin, double &end, double &binSize)
{
    const QString inputError = tr("Input error");
    if (m_begin->text().isEmpty()) {
        refuseField(m_begin, this, inputError, tr("Please enter a valid start limit!"));
        return false;
    }
    if (m_end->text().isEmpty()) {
        refuseField(m_end, this, inputError, tr("Please enter a valid end limit!"));
        return false;
    }
    if (m_binSize->text().isEmpty()) {
        refuseField(m_binSize, this, inputError, tr("Please enter a valid bin size value!"));
        return false;
    }
    // The || stops at the first limit that fails, so the user gets one message at a time.
    if (!fieldValue(m_begin, true, tr("Start limit error"), begin)
        || !fieldValue(m_end, true, tr("End limit error"), end))
        return false;
    // Equal limits are refused as well: 5 to 5 leaves no range to divide into bins.
    if (begin >= end) {
        refuseField(m_end, this, inputError, tr("Please enter limits that satisfy: begin < end!"));
        return false;
    }
    const QString binSizeError = tr("Bin size input error");
    if (!fieldValue(m_binSize, false, binSizeError, binSize))
        return false;
    if (binSize <= 0) {
        refuseField(m_binSize, this, binSizeError, tr("Please enter a positive bin size value!"));
        return false;
    }
    return true;
}

bool HistogramDataPage::apply(Graph *layer, QwtHistogram *histogram)
{
    double begin = 0.0;
    double end = 0.0;
    double binSize = 0.0;
    // The fields are checked even while automatic binning has them disabled, since their values
    // are handed to setBinning() in that mode too.
    if (!validInput(begin, end, binSize))
        return false;
    const bool automatic = m_automatic->isChecked();
    if (histogram->autoBinning() == automatic && histogram->binSize() == binSize
        && histogram->begin() == begin && histogram->end() == end)
        return true;
    // The last check is the histogram's own, as the number of bins depends on the range and the
    // bin size together. Data, scale and notification follow only once it has accepted the values.
    if (!histogram->setBinning(automatic, binSize, begin, end)) {
        refuseField(m_binSize, this, tr("Bin size input error"),
                    tr("Please enter a bin size that makes at most a million bins!"));
        return false;
    }
    histogram->loadData();
    layer->updateScale();
    layer->notifyChanges();
    return true;
}
