#ifndef ABSTRACTFILTER_H
#define ABSTRACTFILTER_H

#include "core/AbstractAspect.h"

#include <QVarLengthArray>

class AbstractColumn;

/**
 * \brief An aspect that reads columns on numbered input ports and offers columns on numbered
 * output ports.
 *
 * The filter does not own its inputs. It follows each input's signals through the virtual
 * input slots, lets go of an input that is destroyed and moves a port to the column that
 * replaces its input. A filter may start without following its inputs' change notices, to
 * follow them from the first call of followInputNotices() on: a connection per notice costs
 * every filter of every column, though most are only read.
 */
class AbstractFilter : public AbstractAspect
{
    Q_OBJECT

public:
    explicit AbstractFilter(const QString &name, bool followsInputNotices = true);
    ~AbstractFilter() override;

    //! From now on the input slots hear every change notice of the inputs.
    void followInputNotices();

    //! The number of input ports; a negative number means any number.
    virtual int inputCount() const = 0;
    virtual int outputCount() const = 0;
    virtual QString inputLabel(int port) const;
    virtual AbstractColumn *output(int port) = 0;
    virtual const AbstractColumn *output(int port) const = 0;

    //! Connects \a source to \a port; a null source disconnects the port. False when refused.
    bool connectInput(int port, const AbstractColumn *source);
    //! Connects every output of \a sources to the input port of the same number.
    bool connectInputs(AbstractFilter *sources);
    //! The column on \a port; null for an empty or unknown port.
    const AbstractColumn *input(int port) const;

protected:
    virtual bool inputAcceptable(int port, const AbstractColumn *source) const;
    virtual void inputAboutToBeDisconnected(const AbstractColumn *source);

protected slots:
    virtual void inputDescriptionAboutToChange(const AbstractColumn *source);
    void inputDescriptionAboutToChange(const AbstractAspect *aspect);
    virtual void inputDescriptionChanged(const AbstractColumn *source);
    void inputDescriptionChanged(const AbstractAspect *aspect);
    virtual void inputPlotDesignationAboutToChange(const AbstractColumn *source);
    virtual void inputPlotDesignationChanged(const AbstractColumn *source);
    virtual void inputModeAboutToChange(const AbstractColumn *source);
    virtual void inputModeChanged(const AbstractColumn *source);
    virtual void inputDataAboutToChange(const AbstractColumn *source);
    virtual void inputDataChanged(const AbstractColumn *source);
    //! Moves the port of \a source to \a replacement.
    virtual void inputAboutToBeReplaced(const AbstractColumn *source,
                                        const AbstractColumn *replacement);
    virtual void inputRowsAboutToBeInserted(const AbstractColumn *source, int before, int count);
    virtual void inputRowsInserted(const AbstractColumn *source, int before, int count);
    virtual void inputRowsAboutToBeRemoved(const AbstractColumn *source, int first, int count);
    virtual void inputRowsRemoved(const AbstractColumn *source, int first, int count);
    virtual void inputMaskingAboutToChange(const AbstractColumn *source);
    virtual void inputMaskingChanged(const AbstractColumn *source);
    //! Empties the port of \a source.
    void inputAboutToBeDestroyed(const AbstractColumn *source);

private:
    friend class AbstractColumn;

    //! Takes this filter's entry for one port off the readers of \a source.
    void leaveReaders(const AbstractColumn *source);
    int portOf(const AbstractColumn *source) const;
    void connectSignals(const AbstractColumn *source);
    void connectNotices(const AbstractColumn *source);

    // Most filters read one column: its port lives in the filter itself.
    QVarLengthArray<const AbstractColumn *, 1> m_inputs;
    bool m_followsInputNotices;
};

#endif // ABSTRACTFILTER_H
