/*
 * Creates environments and lists names from one static table, whose end is the first entry without
 * a constructor.
 */
#include "scripting/ScriptingLangManager.h"

#include "scripting/MuParserScripting.h"
#include "scripting/ScriptingEnv.h"

#include <QByteArray>

// Every language adds its entry here; the first one is the default language.
const ScriptingLangManager::LanguageEntry ScriptingLangManager::langs[] = {
    {MuParserScripting::langName, MuParserScripting::constructor},
    {nullptr, nullptr},
};

ScriptingEnv *ScriptingLangManager::newEnv(ApplicationWindow *parent)
{
    // In a table without languages the end entry is entry 0, so its null constructor means that
    // there is no default.
    if (!langs[0].constructor)
        return nullptr;
    return langs[0].constructor(parent);
}

ScriptingEnv *ScriptingLangManager::newEnv(const char *name, ApplicationWindow *parent)
{
    for (const LanguageEntry *entry = langs; entry->constructor; ++entry) {
        // The comparison is case-sensitive; qstrcmp() accepts a null name, which then matches no
        // named entry.
        if (qstrcmp(entry->name, name) == 0)
            return entry->constructor(parent);
    }
    return nullptr;
}

QStringList ScriptingLangManager::languages()
{
    QStringList names;
    for (const LanguageEntry *entry = langs; entry->constructor; ++entry)
        names << QString::fromLatin1(entry->name);
    return names;
}
