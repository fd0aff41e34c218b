#ifndef FORMULAGRADIENT_H
#define FORMULAGRADIENT_H

#include <muParser.h>

#include <functional>
#include <memory>
#include <vector>

/**
 * \brief The value of a compiled formula together with its exact derivatives by some of its
 * variables, computed along the formula's own compiled form with the chain rule.
 *
 * It follows the parser's bytecode step by step, carrying beside each intermediate value its
 * derivatives, so it computes what the parser computes, and calls the same functions for the
 * values. Functions it knows no derivative of (and functions of text) leave the formula
 * without one: make() then gives none, and callers fall back to differences.
 */
class FormulaGradient
{
public:
    //! Sets up a parser the way the formula's own parser is set up.
    using Configure = std::function<void(mu::Parser &)>;

    //! The derivatives of the formula that \a parser holds, compiled and evaluated once, by
    //! the variables stored at \a variables; null when some part of it has no derivative.
    //! \a configure gives a parser the functions and operators of \a parser, which tell the
    //! functions in the bytecode apart.
    static std::unique_ptr<FormulaGradient> make(const mu::ParserBase &parser,
                                                 const std::vector<const double *> &variables,
                                                 const Configure &configure);

    //! The formula's value at the variables' current values, its derivatives by the
    //! variables into \a gradient, one each.
    double evaluate(double *gradient);

    //! What a function of the formula is, for its derivative.
    enum class Rule {
        Negate,
        SecondStatement,
        Exp,
        Ln,
        Log10,
        Log2,
        Sqrt,
        Sin,
        Cos,
        Tan,
        Asin,
        Acos,
        Atan,
        Sinh,
        Cosh,
        Tanh,
        Asinh,
        Acosh,
        Atanh,
        Abs,
        Step,
        Erf,
        Erfc,
        Erfz,
        Erfq,
        Pow,
        Mod,
        If,
        Sum,
        Average,
        Minimum,
        Maximum
    };

private:
    struct Step {
        mu::ECmdCode code;
        Rule rule;
        const double *variable;
        double factor;
        double offset;
        int arguments;
        int jump;
        mu::generic_callable_type function;
    };

    FormulaGradient(std::vector<Step> steps, std::vector<const double *> variables, size_t depth);

    //! The value of the variable at \a address into the top of the stack, with its
    //! derivatives: those it was assigned in this evaluation, one by itself, else none.
    double read(const double *address, double *derivatives) const;
    //! Applies the function of \a step to the \a count values at stack place \a place.
    void call(const Step &step, int place, int count);

    std::vector<Step> steps;
    std::vector<const double *> variables;
    size_t width;
    std::vector<double> values;
    //! The derivatives of each stack place, width of them a place.
    std::vector<double> derivatives;
    //! The variables the formula assigned to in this evaluation, and what it assigned.
    std::vector<const double *> assigned;
    std::vector<double> assignedValues;
    std::vector<double> assignedDerivatives;
};

#endif // FORMULAGRADIENT_H
