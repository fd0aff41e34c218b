#include "core/column/Column.h"

#include "core/column/ColumnClearCmd.h"
#include "core/column/ColumnClearFormulasCmd.h"
#include "core/column/ColumnClearMasksCmd.h"
#include "core/column/ColumnClearValidityCmd.h"
#include "core/column/ColumnFullCopyCmd.h"
#include "core/column/ColumnInsertEmptyRowsCmd.h"
#include "core/column/ColumnPartialCopyCmd.h"
#include "core/column/ColumnPrivate.h"
#include "core/column/ColumnRemoveRowsCmd.h"
#include "core/column/ColumnReplaceDateTimesCmd.h"
#include "core/column/ColumnReplaceTextsCmd.h"
#include "core/column/ColumnReplaceValuesCmd.h"
#include "core/column/ColumnSetDateTimeCmd.h"
#include "core/column/ColumnSetFormulaCmd.h"
#include "core/column/ColumnSetInvalidCmd.h"
#include "core/column/ColumnSetMaskedCmd.h"
#include "core/column/ColumnSetModeCmd.h"
#include "core/column/ColumnSetPlotDesignationCmd.h"
#include "core/column/ColumnSetTextCmd.h"
#include "core/column/ColumnSetValueCmd.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/AbstractSimpleFilter.h"
#include "widgets/IconLoader.h"

#include <QIcon>

#include <memory>

Column::Column(const QString &name, Kelvaro::ColumnMode mode)
    : AbstractColumn(name), d(new Private(this, mode))
{
    initFilters();
}

Column::Column(const QString &name, const QVector<double> &data, const QList<Interval<int>> &invalid)
    : AbstractColumn(name),
      d(new Private(this, Kelvaro::Numeric,
                    std::make_unique<Private::Data>(std::in_place_type<QVector<double>>, data), invalid))
{
    initFilters();
}

Column::Column(const QString &name, const QStringList &data, const QList<Interval<int>> &invalid)
    : AbstractColumn(name),
      d(new Private(this, Kelvaro::Text,
                    std::make_unique<Private::Data>(std::in_place_type<QVector<QString>>, data.toVector()),
                    invalid))
{
    initFilters();
}

Column::Column(const QString &name, const QList<QDateTime> &data, const QList<Interval<int>> &invalid)
    : AbstractColumn(name),
      d(new Private(this, Kelvaro::DateTime,
                    std::make_unique<Private::Data>(std::in_place_type<QVector<QDateTime>>, data.toVector()),
                    invalid))
{
    initFilters();
}

Column::~Column()
{
    delete m_stringIO;
    delete d;
    m_numbers = nullptr;
}

void Column::initFilters()
{
    d->publishData();
    m_stringIO = new ColumnStringIO(this);
    d->inputFilter()->connectInput(0, m_stringIO);
    d->outputFilter()->connectInput(0, this);
    addChild(d->inputFilter());
    addChild(d->outputFilter());
}

void Column::notifyDisplayChange()
{
    emit dataChanged(this);
    emit aspectDescriptionChanged(this);
}

Kelvaro::ColumnDataType Column::dataType() const
{
    return d->dataType();
}

bool Column::isReadOnly() const
{
    return false;
}

Kelvaro::ColumnMode Column::columnMode() const
{
    return d->columnMode();
}

int Column::rowCount() const
{
    return d->rowCount();
}

Kelvaro::PlotDesignation Column::plotDesignation() const
{
    return d->plotDesignation();
}

void Column::setColumnMode(Kelvaro::ColumnMode mode, AbstractSimpleFilter *conversion)
{
    std::unique_ptr<AbstractSimpleFilter> given(conversion);
    if (mode == columnMode() || !d->acceptsConversion(mode, conversion))
        return;
    beginMacro(tr("%1: change column type").arg(name()));
    AbstractSimpleFilter *oldInput = d->inputFilter();
    AbstractSimpleFilter *oldOutput = d->outputFilter();
    exec(new ColumnSetModeCmd(d, mode, given.release()));
    replaceFilter(oldInput, d->inputFilter(), m_stringIO);
    replaceFilter(oldOutput, d->outputFilter(), this);
    endMacro();
}

void Column::replaceFilter(AbstractSimpleFilter *old, AbstractSimpleFilter *filter, const AbstractColumn *input)
{
    if (filter == old)
        return;
    removeChild(old);
    addChild(filter);
    filter->connectInput(0, input);
}

void Column::setPlotDesignation(Kelvaro::PlotDesignation designation)
{
    if (designation != plotDesignation())
        exec(new ColumnSetPlotDesignationCmd(d, designation));
}

bool Column::copy(const AbstractColumn *other)
{
    Q_CHECK_PTR(other);
    if (other->dataType() != dataType())
        return false;
    exec(new ColumnFullCopyCmd(d, other));
    return true;
}

bool Column::copyRows(const AbstractColumn *source, int sourceStart, int destStart, int numRows)
{
    Q_CHECK_PTR(source);
    if (source->dataType() != dataType() || sourceStart < 0 || destStart < 0 || numRows < 0)
        return false;
    exec(new ColumnPartialCopyCmd(d, source, sourceStart, destStart, numRows));
    return true;
}

void Column::insertRows(int before, int count)
{
    if (count >= 1 && before >= 0)
        exec(new ColumnInsertEmptyRowsCmd(d, before, count));
}

void Column::removeRows(int first, int count)
{
    if (count >= 1 && first >= 0)
        exec(new ColumnRemoveRowsCmd(d, first, count));
}

void Column::clear()
{
    exec(new ColumnClearCmd(d));
}

bool Column::isInvalidAt(int row) const
{
    return d->invalidRows().isSet(row);
}

bool Column::isInvalid(const Interval<int> &i) const
{
    return d->invalidRows().isSet(i);
}

QList<Interval<int>> Column::invalidIntervals() const
{
    return d->invalidRows().intervals();
}

bool Column::isMaskedAt(int row) const
{
    return d->maskedRows().isSet(row);
}

bool Column::isMasked(const Interval<int> &i) const
{
    return d->maskedRows().isSet(i);
}

QList<Interval<int>> Column::maskedIntervals() const
{
    return d->maskedRows().intervals();
}

void Column::clearValidity()
{
    exec(new ColumnClearValidityCmd(d));
}

void Column::clearMasks()
{
    exec(new ColumnClearMasksCmd(d));
}

void Column::setInvalid(const Interval<int> &rows, bool invalid)
{
    exec(new ColumnSetInvalidCmd(d, rows, invalid));
}

void Column::setInvalidAt(int row, bool invalid)
{
    setInvalid(Interval<int>(row, row), invalid);
}

void Column::setMasked(const Interval<int> &rows, bool mask)
{
    exec(new ColumnSetMaskedCmd(d, rows, mask));
}

void Column::setMaskedAt(int row, bool mask)
{
    setMasked(Interval<int>(row, row), mask);
}

QString Column::formulaAt(int row) const
{
    return d->formulas().value(row);
}

QList<Interval<int>> Column::formulaIntervals() const
{
    return d->formulas().intervals();
}

void Column::clearFormulas()
{
    exec(new ColumnClearFormulasCmd(d));
}

void Column::setFormula(const Interval<int> &rows, const QString &formula)
{
    exec(new ColumnSetFormulaCmd(d, rows, formula));
}

void Column::setFormulaAt(int row, const QString &formula)
{
    setFormula(Interval<int>(row, row), formula);
}

QString Column::textAt(int row) const
{
    return d->textAt(row);
}

void Column::setTextAt(int row, const QString &text)
{
    if (row >= 0)
        exec(new ColumnSetTextCmd(d, row, text));
}

void Column::replaceTexts(int first, const QStringList &texts)
{
    if (!texts.isEmpty() && first >= 0)
        exec(new ColumnReplaceTextsCmd(d, first, texts));
}

QDate Column::dateAt(int row) const
{
    return d->dateAt(row);
}

void Column::setDateAt(int row, const QDate &date)
{
    setDateTimeAt(row, QDateTime(date, timeAt(row)));
}

QTime Column::timeAt(int row) const
{
    return d->timeAt(row);
}

void Column::setTimeAt(int row, const QTime &time)
{
    setDateTimeAt(row, QDateTime(dateAt(row), time));
}

QDateTime Column::dateTimeAt(int row) const
{
    return d->dateTimeAt(row);
}

void Column::setDateTimeAt(int row, const QDateTime &dateTime)
{
    if (row >= 0)
        exec(new ColumnSetDateTimeCmd(d, row, dateTime));
}

void Column::replaceDateTimes(int first, const QList<QDateTime> &dateTimes)
{
    if (!dateTimes.isEmpty() && first >= 0)
        exec(new ColumnReplaceDateTimesCmd(d, first, dateTimes));
}

void Column::setValueAt(int row, double value)
{
    if (row >= 0)
        exec(new ColumnSetValueCmd(d, row, value));
}

void Column::replaceValues(int first, const QVector<double> &values)
{
    if (!values.isEmpty() && first >= 0)
        exec(new ColumnReplaceValuesCmd(d, first, values));
}

AbstractSimpleFilter *Column::outputFilter() const
{
    return d->outputFilter();
}

ColumnStringIO *Column::stringIO() const
{
    return m_stringIO;
}

QIcon Column::icon() const
{
    switch (dataType()) {
    case Kelvaro::TypeDouble:
        return IconLoader::load(QStringLiteral("number-type"), IconLoader::Themed);
    case Kelvaro::TypeQString:
        return IconLoader::load(QStringLiteral("text-type"), IconLoader::Themed);
    case Kelvaro::TypeQDateTime:
        return QIcon(QStringLiteral(":/datetype.png"));
    }
    return QIcon();
}
