/*
 * Builds a fit model at run time from functions that a shared library exports under fixed names.
 * load() opens the chosen file through loadFile(), looks up the required symbols in turn and
 * returns false at the first one missing; textOf() turns the exported texts into parameters, name
 * and formula. Drawing the curve calls straight into the library through functionEval, so
 * calculateFitCurveData() needs a load() that succeeded.
 */
#include "analysis/PluginFit.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <vector>

Fit::Model PluginFit::model()
{
    // Only the explanation is known this early; load() supplies the callbacks, parameters and
    // formula.
    Model plugin;
    plugin.explanation = tr("Plugin Fit");
    return plugin;
}

void PluginFit::refuse(const char *name, const QString &purpose) const
{
    showError(tr("Plugin Error"), purpose.arg(QLatin1String(name)));
}

QString PluginFit::textOf(QLibrary &library, const char *name)
{
    // The text is decoded from the local 8-bit encoding into a QString of its own, independent of
    // the library's buffer.
    const auto text = reinterpret_cast<TextFunction>(library.resolve(name));
    return text ? QString::fromLocal8Bit(text()) : QString();
}

bool PluginFit::loadFile(QLibrary &library, const QString &path)
{
    library.setFileName(path);
    // After loading, fileName() tells which file was really opened. The path must be canonical
    // already, because it is compared with a canonical one: a request for /p/fit that opened
    // /p/libfit.so does not match and is unloaded again.
    const bool loaded = library.load() && QFileInfo(library.fileName()).canonicalFilePath() == path;
    if (!loaded && library.isLoaded())
        library.unload();
    return loaded;
}

bool PluginFit::load(const QString &pluginName)
{
    const QFileInfo file(pluginName);
    if (!file.exists()) {
        showError(
            tr("File not found"),
            tr("Plugin file: <p><b> %1 </b> <p>not found. Operation aborted!").arg(pluginName));
        return false;
    }
    setObjectName(pluginName);
    // Going out of scope does not unload a QLibrary, so the function pointers kept below stay
    // valid after load() returns.
    QLibrary library;
    const bool loadedChosen = loadFile(library, file.canonicalFilePath());

    const QString simplex =
        tr("The plugin does not implement a %1 method necessary for simplex fitting.");
    // resolve() would itself try to load a library that is not loaded, so it is not called after a
    // failed loadFile(). Such a file is reported as lacking function_d.
    functionD = loadedChosen ? reinterpret_cast<SumOfSquaresFunction>(library.resolve("function_d"))
                             : nullptr;
    if (!functionD) {
        refuse("function_d", simplex);
        return false;
    }
    const QString levenbergMarquardt =
        tr("The plugin does not implement a %1 method necessary for Levenberg-Marquardt fitting.");
    functionF = reinterpret_cast<ResidualsFunction>(library.resolve("function_f"));
    if (!functionF) {
        refuse("function_f", levenbergMarquardt);
        return false;
    }
    functionDf = reinterpret_cast<JacobianFunction>(library.resolve("function_df"));
    if (!functionDf) {
        refuse("function_df", levenbergMarquardt);
        return false;
    }
    functionFdf = reinterpret_cast<ResidualsJacobianFunction>(library.resolve("function_fdf"));
    if (!functionFdf) {
        refuse("function_fdf", levenbergMarquardt);
        return false;
    }
    functionEval = reinterpret_cast<EvaluationFunction>(library.resolve("function_eval"));
    if (!functionEval || !library.resolve("parameters"))
        return false;
    // The name titles the fit's curve: a library without one is incomplete.
    if (!library.resolve("name")) {
        refuse("name", tr("The plugin does not give the %1 of its model. Operation aborted!"));
        return false;
    }

    // Empty parts are dropped but spaces are kept: "a,,b" gives two names, "a, b" gives "a" and "
    // b". The explanations are optional, since a missing function yields a null text and so an
    // empty list.
    setParameters(textOf(library, "parameters").split(QLatin1Char(','), Qt::SkipEmptyParts),
                  textOf(library, "explanations").split(QLatin1Char(','), Qt::SkipEmptyParts));
    // Replaces the file name set above, which served only until the library's own name could be
    // read.
    setObjectName(textOf(library, "name"));
    if (!library.resolve("function"))
        return false;
    formula = textOf(library, "function");
    return true;
}

void PluginFit::calculateFitCurveData(const double *par, double *x, double *y)
{
    fitCurveX(x);
    // The library's signature takes the parameters as writable.
    std::vector<double> parameters(par, par + parameterCount);
    for (int i = 0; i < outputPoints; ++i)
        y[i] = functionEval(x[i], parameters.data());
}
