#include "core/column/Column.h"

#include "core/column/ColumnPrivate.h"
#include "core/column/ColumnStringIO.h"
#include "core/filters/AbstractSimpleFilter.h"
#include "widgets/IconLoader.h"

#include <QIcon>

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

QString Column::formulaAt(int row) const
{
    return d->formulas().value(row);
}

QList<Interval<int>> Column::formulaIntervals() const
{
    return d->formulas().intervals();
}

QString Column::textAt(int row) const
{
    return d->textAt(row);
}

QDate Column::dateAt(int row) const
{
    return d->dateAt(row);
}

QTime Column::timeAt(int row) const
{
    return d->timeAt(row);
}

QDateTime Column::dateTimeAt(int row) const
{
    return d->dateTimeAt(row);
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
