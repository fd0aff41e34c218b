#ifndef SCRIPTINGCOMMANDS_H
#define SCRIPTINGCOMMANDS_H

#include <QCoreApplication>

#include <functional>

class ApplicationWindow;
class QString;
class ScriptingEnv;

/**
 * \brief The scripting environment of a main window: switching it to another language,
 * restarting it, the dialog that chooses the language, and the notes that run on it when a
 * project opens.
 *
 * The environment reports its errors and output to the main window, which is connected to it
 * afresh whenever it changes.
 */
class ScriptingCommands
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! What makes a new environment of a language, null for an unknown one.
    using EnvironmentMaker = std::function<ScriptingEnv *(const QString &lang)>;

    explicit ScriptingCommands(ApplicationWindow *main);

    //! A new environment of the language named exactly \a lang, for the main window; null
    //! when no such language is registered.
    ScriptingEnv *newEnvironment(const QString &lang) const;
    //! The language switches make their environments with \a maker instead of
    //! newEnvironment(), as a test does to count them or to make them fail.
    void setEnvironmentMaker(const EnvironmentMaker &maker);

    // Each as the main window's member of the same name.
    bool setScriptingLang(const QString &lang, bool force);
    void connectScriptingEnv(ScriptingEnv *env) const;
    void restartScriptingEnv();
    void showScriptingLangDialog() const;
    void executeNotes() const;

private:
    ApplicationWindow *const m_main;
    EnvironmentMaker m_makeEnvironment;
};

#endif // SCRIPTINGCOMMANDS_H
