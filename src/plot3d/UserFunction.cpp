#include "plot3d/UserFunction.h"

#include "scripting/MyParser.h"
#include "widgets/MessageBoxHook.h"

UserFunction::UserFunction(const QString &formula, Qwt3D::SurfacePlot &plot)
    : Qwt3D::Function(plot), m_formulaText(formula)
{ }

double UserFunction::operator()(double x, double y)
{
    if (m_formulaText.isEmpty())
        return 0;
    try {
        MyParser parser;
        parser.DefineVar("x", &x);
        parser.DefineVar("y", &y);
        parser.setExpression(m_formulaText);
        return parser.Eval();
    } catch (const mu::ParserError &error) {
        // A formula read from a project is not checked beforehand and fails at every point
        // alike: one box tells the user, the rest of the surface stays flat.
        if (!m_errorReported) {
            m_errorReported = true;
            MessageBoxHook::show(QMessageBox::Critical, nullptr,
                                 QStringLiteral("Input function error"),
                                 QString::fromStdString(error.GetMsg()));
        }
        return 0;
    }
}

bool UserFunction::create()
{
    m_errorReported = false;
    return Qwt3D::Function::create();
}

QString UserFunction::formula() const
{
    return m_formulaText;
}
