/*
 * Computes a formula's value together with its derivatives by running the parser's bytecode on a
 * stack of its own, where each place holds a number and one derivative per variable. make
 * translates the tokens into steps, finds the rule of each called function by its callback, and
 * gives up with null when something is unknown or a trial run disagrees with the parser. evaluate
 * then walks the steps, with read supplying variables and call handling functions. It works in
 * member buffers that each run overwrites, so one object cannot serve two evaluations at once.
 */
#include "scripting/FormulaGradient.h"

#include <muParserBytecode.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Rule = FormulaGradient::Rule;

//! A formula of the variable v calling each function with a derivative rule, the function
//! being the last call of its bytecode.
const std::pair<const char *, Rule> probes[] = {
    {"-v", Rule::Negate},        {"v;v", Rule::SecondStatement}, {"exp(v)", Rule::Exp},
    {"ln(v)", Rule::Ln},         {"log(v)", Rule::Ln},           {"log10(v)", Rule::Log10},
    {"log2(v)", Rule::Log2},     {"sqrt(v)", Rule::Sqrt},        {"sin(v)", Rule::Sin},
    {"cos(v)", Rule::Cos},       {"tan(v)", Rule::Tan},          {"asin(v)", Rule::Asin},
    {"acos(v)", Rule::Acos},     {"atan(v)", Rule::Atan},        {"sinh(v)", Rule::Sinh},
    {"cosh(v)", Rule::Cosh},     {"tanh(v)", Rule::Tanh},        {"asinh(v)", Rule::Asinh},
    {"acosh(v)", Rule::Acosh},   {"atanh(v)", Rule::Atanh},      {"abs(v)", Rule::Abs},
    {"sign(v)", Rule::Step},     {"rint(v)", Rule::Step},        {"ceil(v)", Rule::Step},
    {"floor(v)", Rule::Step},    {"erf(v)", Rule::Erf},          {"erfc(v)", Rule::Erfc},
    {"erfz(v)", Rule::Erfz},     {"erfq(v)", Rule::Erfq},        {"pow(v,v)", Rule::Pow},
    {"mod(v,v)", Rule::Mod},     {"if(v,v,v)", Rule::If},        {"sum(v,v)", Rule::Sum},
    {"avg(v,v)", Rule::Average}, {"min(v,v)", Rule::Minimum},    {"max(v,v)", Rule::Maximum},
};

using Known = std::vector<std::pair<mu::generic_callable_type, Rule>>;

//! The functions of a parser set up by \a configure, each with its rule. A function the set-up
//! lacks or that another probe already named stays out.
Known knownFunctions(const FormulaGradient::Configure &configure)
{
    Known known;
    for (const auto &[text, rule] : probes) {
        mu::Parser parser;
        configure(parser);
        double v = 0.5;
        try {
            parser.DefineVar("v", &v);
            parser.SetExpr(text);
            // Eval is what makes the parser compile the text. Its result is not used, so a value
            // outside a function's domain, such as 0.5 for acosh, does no harm as long as nothing
            // is thrown.
            parser.Eval();
        } catch (const mu::ParserError &) {
            continue;
        }
        const mu::ParserByteCode &code = parser.GetByteCode();
        const mu::SToken *call = nullptr;
        for (const mu::SToken *token = code.GetBase(); token->Cmd != mu::cmEND; ++token) {
            if (token->Cmd == mu::cmFUNC)
                call = token;
        }
        // Different names may lead to one callback; the probe listed first then decides its rule.
        const bool named =
            call && std::any_of(known.cbegin(), known.cend(), [&](const auto &entry) {
                return entry.first == call->Fun.cb;
            });
        if (call && !named)
            known.emplace_back(call->Fun.cb, rule);
    }
    return known;
}

//! The derivative of the function of \a rule at \a x, where it has the value \a value.
double unaryDerivative(Rule rule, double x, double value)
{
    constexpr double twoOverRootPi = 1.1283791670955126;
    constexpr double oneOverRootTwoPi = 0.3989422804014327;
    switch (rule) {
    case Rule::Negate:
        return -1.0;
    case Rule::Exp:
        return value;
    case Rule::Ln:
        return 1.0 / x;
    case Rule::Log10:
        return 1.0 / (x * M_LN10);
    case Rule::Log2:
        return 1.0 / (x * M_LN2);
    case Rule::Sqrt:
        // The function's value is reused here: at x = 4 the root is 2 and the slope 0.5 / 2 =
        // 0.25.
        return 0.5 / value;
    case Rule::Sin:
        return std::cos(x);
    case Rule::Cos:
        return -std::sin(x);
    case Rule::Tan:
        return 1.0 + value * value;
    case Rule::Asin:
        return 1.0 / std::sqrt(1.0 - x * x);
    case Rule::Acos:
        return -1.0 / std::sqrt(1.0 - x * x);
    case Rule::Atan:
        return 1.0 / (1.0 + x * x);
    case Rule::Sinh:
        return std::cosh(x);
    case Rule::Cosh:
        return std::sinh(x);
    case Rule::Tanh:
        return 1.0 - value * value;
    case Rule::Asinh:
        return 1.0 / std::sqrt(x * x + 1.0);
    case Rule::Acosh:
        return 1.0 / std::sqrt(x * x - 1.0);
    case Rule::Atanh:
        return 1.0 / (1.0 - x * x);
    case Rule::Abs:
        return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
    case Rule::Erf:
        return twoOverRootPi * std::exp(-x * x);
    case Rule::Erfc:
        return -twoOverRootPi * std::exp(-x * x);
    case Rule::Erfz:
        return -x * value;
    case Rule::Erfq:
        return -oneOverRootTwoPi * std::exp(-0.5 * x * x);
    default:
        return 0.0;
    }
}

//! \a target = \a a * \a target + \a b * \a source over \a width derivatives, where a part
//! that has no derivative adds nothing even when its factor is not finite: a constant
//! exponent of a negative base, the square root of a constant 0.
void combine(double *target, double a, const double *source, double b, size_t width)
{
    for (size_t k = 0; k < width; ++k) {
        // For (-2)^3 with a constant exponent, b is the not-a-number log(-2) while source is 0;
        // the test keeps it out, and a variable base still gets 3 * 4 = 12.
        const double first = target[k] == 0.0 ? 0.0 : a * target[k];
        const double second = source[k] == 0.0 ? 0.0 : b * source[k];
        target[k] = first + second;
    }
}

void scale(double *target, double a, size_t width)
{
    for (size_t k = 0; k < width; ++k)
        target[k] = target[k] == 0.0 ? 0.0 : a * target[k];
}

//! Whether two evaluations of a formula agree, not-a-number agreeing with itself.
bool agree(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // The plain comparison comes first for equal infinities, whose difference is not a number.
    // Otherwise the tolerance is relative, about 1e-6 for values near 1e6.
    return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

// width is taken from the member, since the parameter of the same name has been moved from by
// then. The run raises its place before the first write, so place 0 stays free, and depth + 2
// places reach up to depth + 1.
FormulaGradient::FormulaGradient(std::vector<Step> steps, std::vector<const double *> variables,
                                 size_t depth)
    : steps(std::move(steps)),
      variables(std::move(variables)),
      width(this->variables.size()),
      values(depth + 2),
      derivatives((depth + 2) * width)
{ }

std::unique_ptr<FormulaGradient> FormulaGradient::make(const mu::ParserBase &parser,
                                                       const std::vector<const double *> &variables,
                                                       const Configure &configure)
{
    const Known known = knownFunctions(configure);
    std::vector<Step> steps;
    const mu::ParserByteCode &code = parser.GetByteCode();
    try {
        for (const mu::SToken *token = code.GetBase(); token->Cmd != mu::cmEND; ++token) {
            Step step{token->Cmd, Rule::Step, nullptr, 0.0, 0.0, 0, 0, mu::generic_callable_type{}};
            switch (token->Cmd) {
            case mu::cmVAR:
            case mu::cmVARPOW2:
            case mu::cmVARPOW3:
            case mu::cmVARPOW4:
            case mu::cmVARMUL:
            case mu::cmVAL:
                step.variable = token->Val.ptr;
                step.factor = token->Val.data;
                step.offset = token->Val.data2;
                break;
            case mu::cmASSIGN:
                step.variable = token->Oprt.ptr;
                break;
            case mu::cmIF:
            case mu::cmELSE:
                step.jump = token->Oprt.offset;
                break;
            case mu::cmFUNC: {
                const auto found =
                    std::find_if(known.cbegin(), known.cend(),
                                 [&](const auto &entry) { return entry.first == token->Fun.cb; });
                // Without a rule the derivative would be wrong, so the whole formula is refused
                // rather than the function treated as constant.
                if (found == known.cend())
                    return nullptr;
                step.rule = found->second;
                step.arguments = token->Fun.argc;
                step.function = token->Fun.cb;
                break;
            }
            default:
                // Relies on the order of muParser's command codes: operators, brackets and the
                // like stand below cmVARMUL, and what lies above it and has no case here is
                // refused, since evaluate has no step for it.
                if (token->Cmd > mu::cmVARMUL)
                    return nullptr;
                break;
            }
            // One step for every token, even for those evaluate passes over, because jump counts
            // tokens.
            steps.push_back(step);
        }
    } catch (const mu::ParserError &) {
        // No bytecode: the formula was never compiled.
        return nullptr;
    }
    std::unique_ptr<FormulaGradient> gradient(
        new FormulaGradient(std::move(steps), variables, code.GetMaxStackSize()));
    // The parser's own value is the test that the bytecode was read as the parser reads it.
    std::vector<double> unused(variables.size());
    try {
        if (!agree(gradient->evaluate(unused.data()), parser.Eval()))
            return nullptr;
    } catch (const mu::ParserError &) {
        return nullptr;
    }
    return gradient;
}

// An assignment in the formula is kept in the assigned lists and not written to its address, so
// these are searched first; otherwise a later use would read the old number and lose the
// derivatives of the assigned expression.
double FormulaGradient::read(const double *address, double *target) const
{
    const auto done = std::find(assigned.cbegin(), assigned.cend(), address);
    if (done != assigned.cend()) {
        const size_t slot = size_t(done - assigned.cbegin());
        std::copy_n(assignedDerivatives.cbegin() + std::ptrdiff_t(slot * width), width, target);
        return assignedValues[slot];
    }
    // A variable's derivative by itself is 1 and by the others 0; an address that is not among the
    // variables gets zeros and so counts as a constant.
    for (size_t k = 0; k < width; ++k)
        target[k] = variables[k] == address ? 1.0 : 0.0;
    return *address;
}

// Value and derivatives move through the stack together, with the chain rule applied to the places
// a command consumes. For x * y at x = 2, y = 5 the places hold 2 with (1, 0) and 5 with (0, 1),
// and the product leaves 10 with (5, 2). The caller's array needs room for one derivative per
// variable.
double FormulaGradient::evaluate(double *gradient)
{
    // Left over from the previous run, these would shadow the variables' current values.
    assigned.clear();
    assignedValues.clear();
    assignedDerivatives.clear();
    // The stack starts at place 1, as the parser's does.
    int top = 0;
    const auto at = [this](int place) {
        return derivatives.data() + size_t(place) * width;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        switch (step.code) {
        case mu::cmLE:
        case mu::cmGE:
        case mu::cmNEQ:
        case mu::cmEQ:
        case mu::cmLT:
        case mu::cmGT:
        case mu::cmLAND:
        case mu::cmLOR: {
            // A binary operator leaves its result in the place of its left operand; the right one
            // still lies above, at top + 1.
            --top;
            const double a = values[size_t(top)];
            const double b = values[size_t(top) + 1];
            bool result = false;
            switch (step.code) {
            case mu::cmLE:
                result = a <= b;
                break;
            case mu::cmGE:
                result = a >= b;
                break;
            case mu::cmNEQ:
                result = a != b;
                break;
            case mu::cmEQ:
                result = a == b;
                break;
            case mu::cmLT:
                result = a < b;
                break;
            case mu::cmGT:
                result = a > b;
                break;
            case mu::cmLAND:
                result = a != 0 && b != 0;
                break;
            default:
                result = a != 0 || b != 0;
                break;
            }
            values[size_t(top)] = result ? 1.0 : 0.0;
            std::fill_n(at(top), width, 0.0);
            break;
        }
        case mu::cmADD:
        case mu::cmSUB:
        case mu::cmMUL:
        case mu::cmDIV:
        case mu::cmPOW: {
            --top;
            double &a = values[size_t(top)];
            const double b = values[size_t(top) + 1];
            double *da = at(top);
            const double *db = at(top + 1);
            if (step.code == mu::cmADD) {
                a += b;
                combine(da, 1.0, db, 1.0, width);
            } else if (step.code == mu::cmSUB) {
                a -= b;
                combine(da, 1.0, db, -1.0, width);
            } else if (step.code == mu::cmMUL) {
                // The derivatives need both old operands, so they come before a is overwritten; at
                // a = 3, b = 4 they are 4 da + 3 db.
                combine(da, b, db, a, width);
                a *= b;
            } else if (step.code == mu::cmDIV) {
                const double quotient = a / b;
                combine(da, 1.0 / b, db, -quotient / b, width);
                a = quotient;
            } else {
                const double power = std::pow(a, b);
                // At a = 2, b = 3 this gives 12 da + 8 ln(2) db.
                combine(da, b * std::pow(a, b - 1.0), db, power * std::log(a), width);
                a = power;
            }
            break;
        }
        case mu::cmASSIGN:
            --top;
            values[size_t(top)] = values[size_t(top) + 1];
            std::copy_n(at(top + 1), width, at(top));
            assigned.push_back(step.variable);
            assignedValues.push_back(values[size_t(top)]);
            assignedDerivatives.insert(assignedDerivatives.end(), at(top), at(top) + width);
            break;
        case mu::cmIF:
            // The condition is popped in either case. On 0 the index jumps ahead and the loop's
            // own increment takes it one step further: from step 4 with a jump of 3 the next one
            // is 8. Only the chosen branch runs, so the gradient is that branch's.
            if (values[size_t(top--)] == 0)
                i += size_t(step.jump);
            break;
        case mu::cmELSE:
            i += size_t(step.jump);
            break;
        case mu::cmENDIF:
            break;
        case mu::cmVAL:
            ++top;
            values[size_t(top)] = step.offset;
            std::fill_n(at(top), width, 0.0);
            break;
        case mu::cmVAR:
            ++top;
            values[size_t(top)] = read(step.variable, at(top));
            break;
        case mu::cmVARMUL:
            ++top;
            // 2 * x + 3 at x = 4 fits one such step: the value is 11, and scale turns the
            // derivative 1 into 2.
            values[size_t(top)] = read(step.variable, at(top)) * step.factor + step.offset;
            scale(at(top), step.factor, width);
            break;
        case mu::cmVARPOW2:
        case mu::cmVARPOW3:
        case mu::cmVARPOW4: {
            ++top;
            const double x = read(step.variable, at(top));
            const int n = step.code == mu::cmVARPOW2 ? 2 : step.code == mu::cmVARPOW3 ? 3 : 4;
            double lower = 1.0;
            for (int k = 1; k < n; ++k)
                lower *= x;
            // At x = 2 with n = 3, lower is 4, the value 8 and the derivative 3 * 4 = 12.
            values[size_t(top)] = lower * x;
            scale(at(top), n * lower, width);
            break;
        }
        case mu::cmFUNC: {
            // muParser marks a function with a variable number of arguments by a negative count;
            // -3 stands for three. With them in places 2 to 4, top falls to 2, where call leaves
            // the result.
            const int count = step.arguments < 0 ? -step.arguments : step.arguments;
            top -= count - 1;
            call(step, top, count);
            break;
        }
        default:
            break;
        }
    }
    std::copy_n(at(top), width, gradient);
    return values[size_t(top)];
}

// The arguments lie in consecutive places from place on, and the result with its derivatives
// replaces the first. Except for SecondStatement, the values come from the parser's own callbacks,
// so there only the derivatives depend on the rules.
void FormulaGradient::call(const Step &step, int place, int count)
{
    double *value = values.data() + place;
    double *d = derivatives.data() + size_t(place) * width;
    const auto derivativesOf = [&](int argument) {
        return d + size_t(argument) * width;
    };
    switch (step.rule) {
    case Rule::SecondStatement:
        value[0] = value[1];
        std::copy_n(derivativesOf(1), width, d);
        return;
    case Rule::Pow: {
        const double a = value[0];
        const double b = value[1];
        const double power = step.function.call_fun<2>(a, b);
        combine(d, b * std::pow(a, b - 1.0), derivativesOf(1), power * std::log(a), width);
        value[0] = power;
        return;
    }
    case Rule::Mod: {
        const double a = value[0];
        const double b = value[1];
        value[0] = step.function.call_fun<2>(a, b);
        // Takes the remainder as a - trunc(a / b) * b, with the whole part constant between jumps:
        // at 7 and 3 the derivatives are da - 2 db.
        combine(d, 1.0, derivativesOf(1), -std::trunc(a / b), width);
        return;
    }
    case Rule::If: {
        // Read before value[0] is overwritten with the result. Unlike with cmIF, both alternatives
        // have been computed already, and only the derivatives of the chosen one are kept.
        const bool first = value[0] != 0;
        value[0] = step.function.call_fun<3>(value[0], value[1], value[2]);
        std::copy_n(derivativesOf(first ? 1 : 2), width, d);
        return;
    }
    case Rule::Sum:
    case Rule::Average: {
        const double result = step.function.call_multfun(value, count);
        for (int argument = 1; argument < count; ++argument)
            combine(d, 1.0, derivativesOf(argument), 1.0, width);
        if (step.rule == Rule::Average)
            scale(d, 1.0 / count, width);
        value[0] = result;
        return;
    }
    case Rule::Minimum:
    case Rule::Maximum: {
        const double result = step.function.call_multfun(value, count);
        // The derivatives of the argument that gave the result.
        const int chosen = int(std::find(value, value + count, result) - value);
        // Of equal arguments the first is taken. Nothing is copied when it is argument 0, already
        // in place, or when the result equals none of them, as not-a-number does.
        if (chosen > 0 && chosen < count)
            std::copy_n(derivativesOf(chosen), width, d);
        value[0] = result;
        return;
    }
    default: {
        const double x = value[0];
        value[0] = step.function.call_fun<1>(x);
        // The inner derivatives are multiplied by the slope at x, which is why x was saved before
        // value[0] changed.
        scale(d, unaryDerivative(step.rule, x, value[0]), width);
        return;
    }
    }
}
