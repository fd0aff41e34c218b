/*
 * Keeps the recently used formulas directly in the user settings, so it holds no lists of its own.
 * Curve and surface formulas go through one helper that orders and limits them, while the fit
 * functions are replaced as a whole.
 */
#include "app/FormulaHistory.h"

#include "dialogs/UserSettings.h"

namespace {

//! Puts \a formula at the front of \a list, once, and keeps the ten newest.
void rememberFormula(QStringList &list, const QString &formula)
{
    // Reusing the fourth of ten formulas moves it to the front and drops none; a new one makes
    // eleven, so the oldest goes.
    constexpr int kept = 10;
    list.removeAll(formula);
    list.prepend(formula);
    while (list.size() > kept)
        list.removeLast();
}

} // namespace

FormulaHistory::FormulaHistory(UserSettings &settings) : m_settings(settings)
{ }

void FormulaHistory::updateFunctionLists(int type, const QStringList &formulas)
{
    // Both formulas of a pair are needed, so a shorter list changes nothing.
    if (formulas.size() < 2)
        return;
    // Type 2 is a polar pair and type 1 a parametric one; other types are ignored.
    if (type == 2) {
        rememberFormula(m_settings.rFunctions, formulas.at(0));
        rememberFormula(m_settings.thetaFunctions, formulas.at(1));
    } else if (type == 1) {
        rememberFormula(m_settings.xFunctions, formulas.at(0));
        rememberFormula(m_settings.yFunctions, formulas.at(1));
    }
}

void FormulaHistory::updateSurfaceFuncList(const QString &formula)
{
    rememberFormula(m_settings.surfaceFunctions, formula);
}

void FormulaHistory::saveFitFunctionsList(const QStringList &formulas)
{
    m_settings.fitFunctions = formulas;
}

void FormulaHistory::clearParamFunctionsList()
{
    m_settings.xFunctions.clear();
    m_settings.yFunctions.clear();
}

void FormulaHistory::clearPolarFunctionsList()
{
    m_settings.rFunctions.clear();
    m_settings.thetaFunctions.clear();
}

void FormulaHistory::clearFitFunctionsList()
{
    m_settings.fitFunctions.clear();
}

void FormulaHistory::clearSurfaceFunctionsList()
{
    m_settings.surfaceFunctions.clear();
}

// The pointers lead into the settings, so callers can fill the lists through them.
QList<QPair<QStringList *, QString>> FormulaHistory::userFunctionLists() const
{
    return {
        {&m_settings.xFunctions, QStringLiteral("xFunctions")},
        {&m_settings.yFunctions, QStringLiteral("yFunctions")},
        {&m_settings.rFunctions, QStringLiteral("rFunctions")},
        {&m_settings.thetaFunctions, QStringLiteral("thetaFunctions")},
        {&m_settings.fitFunctions, QStringLiteral("FitFunctions")},
        {&m_settings.surfaceFunctions, QStringLiteral("SurfaceFunctions")},
    };
}
