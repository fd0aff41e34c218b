#ifndef FUNCTIONCURVE_H
#define FUNCTIONCURVE_H

#include "plot2d/PlotCurve.h"
#include "scripting/scripted.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ApplicationWindow;
class MuParserScript;

/**
 * \brief A curve computed from formulas over a range of one parameter: y of x, x and y of
 * the parameter, or a radius and an angle (in radians) of it.
 *
 * Each curve evaluates its formulas in an environment of the muParser language of its own.
 * A load that fails keeps the points the curve had, so that a rejected edit leaves the plot
 * as it was.
 */
class FunctionCurve : public QObject, public PlotCurve, public scripted
{
    Q_OBJECT

public:
    enum FunctionType { Normal = 0, Parametric = 1, Polar = 2 };

    //! A Normal curve of "x" without formulas, to be given the settings of another curve by
    //! copy().
    explicit FunctionCurve(ApplicationWindow *parent, const QString &name = QString());
    FunctionCurve(ApplicationWindow *parent, FunctionType type, const QString &name = QString());

    int functionType() const { return m_functionType; }
    void setFunctionType(int type) { m_functionType = type; }
    //! The name of the parameter in the formulas.
    QString variable() const { return m_variable; }
    void setVariable(const QString &name) { m_variable = name; }
    //! Normal: y; Parametric: x, then y; Polar: the radius, then the angle.
    QStringList formulas() const { return m_formulas; }
    void setFormulas(const QStringList &formulas) { m_formulas = formulas; }
    void setRange(double start, double end);
    double rangeStart() const { return m_rangeStart; }
    double rangeEnd() const { return m_rangeEnd; }

    //! Takes over the function type, variable, formulas and range of \a other; not its title,
    //! pen or points.
    void copy(const FunctionCurve *other);

    //! Evaluates \a points points spread evenly over the range, the first on its start; 0
    //! evaluates as many as the curve has. False, with the points as they were, when a
    //! formula gives no number or the formulas are too few for the function type.
    bool loadData(int points = 0);
    //! The title, ": " and the formulas as the legend shows them.
    QString legend() const;

public slots:
    //! Shows the error in a message box that does not block.
    void scriptError(const QString &message, const QString &scriptName, int lineNumber);

private:
    //! A formula made into a script of the curve's muParser environment, which binds the
    //! parameter by address and gives its number alone, so that a point costs no look-up
    //! and no conversion.
    struct Formula {
        std::unique_ptr<MuParserScript> script;
        double *parameter;
    };
    //! The first \a count formulas; none when there are fewer or one refuses the parameter's
    //! name, which it reports once.
    std::vector<Formula> prepareFormulas(int count);

    int m_functionType;
    QString m_variable = QStringLiteral("x");
    QStringList m_formulas;
    double m_rangeStart = 0.0;
    double m_rangeEnd = 0.0;
};

#endif // FUNCTIONCURVE_H
