#ifndef PLUGINFIT_H
#define PLUGINFIT_H

#include "analysis/CurveOperation.h"
#include "analysis/Fit.h"

#include <QString>

class QLibrary;

/**
 * \brief A fit of a model that a shared library chosen by the user supplies: the four model
 * callbacks, the model at one x, and the texts of its parameters, name and formula.
 *
 * Nothing is fitted until load() has found all of them in the library.
 */
class PluginFit : public CurveOperation<PluginFit, Fit>
{
    Q_OBJECT

public:
    //! On a layer alone, on the whole curve titled curveTitle, or on the points of that
    //! curve with x from start to end.
    using CurveOperation::CurveOperation;

    //! The model every constructor starts from.
    static Model model();

    //! Loads the library at \a pluginName and takes its model; true only when every function
    //! and text it needs was found, otherwise the user is told why where the reason matters.
    //! The library stays loaded until the program ends.
    bool load(const QString &pluginName);

    //! Loads into \a library the file at \a path and no other: the loader would otherwise
    //! search the library path for a bare name, and try names with other prefixes and
    //! suffixes beside a file it cannot load. False, with nothing left loaded, when that file
    //! is no library.
    static bool loadFile(QLibrary &library, const QString &path);

protected:
    //! The library's model at the curve's x values.
    void calculateFitCurveData(const double *par, double *x, double *y) override;

private:
    using EvaluationFunction = double (*)(double x, double *params);
    using TextFunction = const char *(*)();

    //! Tells the user that the library lacks \a name, which \a purpose needs.
    void refuse(const char *name, const QString &purpose) const;
    //! The text the library's function \a name gives; null text when it has none.
    static QString textOf(QLibrary &library, const char *name);

    EvaluationFunction functionEval = nullptr;
};

#endif // PLUGINFIT_H
