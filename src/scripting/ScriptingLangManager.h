#ifndef SCRIPTINGLANGMANAGER_H
#define SCRIPTINGLANGMANAGER_H

#include <QStringList>

class ApplicationWindow;
class ScriptingEnv;

/**
 * \brief The registry of scripting languages: a fixed table of language names and the
 * factories of their environments.
 *
 * The first language of the table is the default one. Static members only.
 */
class ScriptingLangManager
{
public:
    //! A new environment of the default language; null when no language is registered.
    static ScriptingEnv *newEnv(ApplicationWindow *parent);
    //! A new environment of the language spelt exactly \a name; null when there is none.
    static ScriptingEnv *newEnv(const char *name, ApplicationWindow *parent);
    //! The names of all languages, in table order.
    static QStringList languages();

private:
    ScriptingLangManager() = delete;

    struct LanguageEntry {
        const char *name;
        ScriptingEnv *(*constructor)(ApplicationWindow *parent);
    };
    //! Ended by an entry without constructor.
    static const LanguageEntry langs[];
};

#endif // SCRIPTINGLANGMANAGER_H
