#ifndef ABSTRACTSIMPLEFILTER_H
#define ABSTRACTSIMPLEFILTER_H

#include "core/Interval.h"
#include "core/Kelvaro.h"
#include "core/RowAttribute.h"
#include "core/filters/AbstractFilter.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

class QXmlStreamAttributes;
class QXmlStreamWriter;
class SimpleFilterColumn;
class XmlStreamReader;

/**
 * \brief A filter with one input and one output column whose cells are converted from the
 * input's row by row, whenever they are read.
 *
 * Nothing converted is stored. The output column, the filter's one child, is made when first
 * asked for; it repeats the input's notifications as its own from its first follower on, and
 * its masks are the filter's own. Subclasses replace the readers of the type they produce and
 * say which inputs they accept.
 */
class AbstractSimpleFilter : public AbstractFilter
{
    Q_OBJECT

public:
    AbstractSimpleFilter();

    int inputCount() const override;
    int outputCount() const override;
    AbstractColumn *output(int port) override;
    const AbstractColumn *output(int port) const override;

    virtual Kelvaro::PlotDesignation plotDesignation() const;
    virtual Kelvaro::ColumnDataType dataType() const;
    virtual Kelvaro::ColumnMode columnMode() const;
    virtual QString textAt(int row) const;
    virtual QDate dateAt(int row) const;
    virtual QTime timeAt(int row) const;
    virtual QDateTime dateTimeAt(int row) const;
    virtual double valueAt(int row) const;
    virtual int rowCount() const;
    //! The output rows that depend on \a inputRange of the input.
    virtual QList<Interval<int>> dependentRows(const Interval<int> &inputRange) const;
    virtual bool isMaskedAt(int row) const;
    virtual bool isMasked(const Interval<int> &i) const;
    virtual QList<Interval<int>> maskedIntervals() const;
    virtual void clearMasks();
    virtual void setMasked(const Interval<int> &i, bool mask = true);
    virtual void setMaskedAt(int row, bool mask = true);
    virtual bool isInvalidAt(int row) const;
    virtual bool isInvalid(const Interval<int> &i) const;
    virtual QList<Interval<int>> invalidIntervals() const;
    virtual void writeExtraAttributes(QXmlStreamWriter *writer) const;

    void save(QXmlStreamWriter *writer) const override;
    bool load(XmlStreamReader *reader) override;

    //! The text of an undo step that sets one of the filter's settings to \a value: \a ofColumn
    //! with the name of the column the filter belongs to and \a value, or \a alone with
    //! \a value for a filter that belongs to none.
    QString settingText(const QString &ofColumn, const QString &alone, const QString &value) const;

protected:
    //! Applies the settings among the element's \a attributes once the element has loaded.
    virtual void readExtraAttributes(const QXmlStreamAttributes &attributes,
                                     XmlStreamReader *reader);

    //! The output column, made if it is not yet.
    SimpleFilterColumn *outputColumn() const;
    //! Makes the output column: a column asks for its filters' outputs only when they are used.
    void makeDeferredChildren() const override;
    //! Emits \a signal of the output column, if it is made: before, nothing can follow it.
    void emitOutputSignal(void (AbstractColumn::*signal)(const AbstractColumn *)) const;

    // The validity of the filters that read text, from their isInvalidAt(): an interval is
    // invalid when no row of it converts, and the invalid intervals are the maximal runs of
    // rows that do not convert, in ascending order.
    bool noRowConverts(const Interval<int> &i) const;
    QList<Interval<int>> nonConvertingRuns() const;

protected slots:
    void inputPlotDesignationAboutToChange(const AbstractColumn *source) override;
    void inputPlotDesignationChanged(const AbstractColumn *source) override;
    void inputModeAboutToChange(const AbstractColumn *source) override;
    void inputModeChanged(const AbstractColumn *source) override;
    void inputDataAboutToChange(const AbstractColumn *source) override;
    void inputDataChanged(const AbstractColumn *source) override;
    void inputRowsAboutToBeInserted(const AbstractColumn *source, int before, int count) override;
    void inputRowsInserted(const AbstractColumn *source, int before, int count) override;
    void inputRowsAboutToBeRemoved(const AbstractColumn *source, int first, int count) override;
    void inputRowsRemoved(const AbstractColumn *source, int first, int count) override;

private:
    using RowsSignal = void (AbstractColumn::*)(const AbstractColumn *, int, int);
    //! Emits \a signal of the output column for every output interval that rows of the input make.
    void emitDependentRows(RowsSignal signal, int first, int count);

    RowAttribute<bool> m_masking;
    mutable SimpleFilterColumn *m_outputColumn = nullptr;
};

#endif // ABSTRACTSIMPLEFILTER_H
