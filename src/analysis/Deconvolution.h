#ifndef DECONVOLUTION_H
#define DECONVOLUTION_H

#include "analysis/Convolution.h"

/**
 * \brief Undoes a convolution: divides the spectrum of a signal column by that of a response
 * column, with the same checks, padding and result columns as the convolution.
 *
 * There is no regularisation: a response whose spectrum has zeros, such as 1, 2, 1, is
 * refused with a message, and nothing is written.
 */
class Deconvolution : public Convolution
{
    Q_OBJECT

public:
    //! Takes the columns \a signalColName and \a responseColName of \a table.
    Deconvolution(AnalysisHost *parent, Table *table, const QString &signalColName,
                  const QString &responseColName);

protected:
    void output() override;
};

#endif // DECONVOLUTION_H
