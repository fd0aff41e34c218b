#ifndef FORMULAHISTORY_H
#define FORMULAHISTORY_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct UserSettings;

/**
 * \brief The formulas that the function, fit and surface dialogs offer again: the newest ten
 * of the parametric and polar curves and of the surfaces, and the fit functions as the fit
 * dialog leaves them.
 *
 * The lists are the main window's settings, which store them with the other settings.
 */
class FormulaHistory
{
public:
    explicit FormulaHistory(UserSettings &settings);

    // Each as the main window's member of the same name.
    void updateFunctionLists(int type, const QStringList &formulas);
    void updateSurfaceFuncList(const QString &formula);
    void saveFitFunctionsList(const QStringList &formulas);
    void clearParamFunctionsList();
    void clearPolarFunctionsList();
    void clearFitFunctionsList();
    void clearSurfaceFunctionsList();
    //! Every list with its key in the settings group "UserFunctions".
    QList<QPair<QStringList *, QString>> userFunctionLists() const;

private:
    UserSettings &m_settings;
};

#endif // FORMULAHISTORY_H
