#ifndef SCRIPTINGLANGSWITCHER_H
#define SCRIPTINGLANGSWITCHER_H

class QString;

/**
 * \brief What switches the scripting language of the whole program: the language dialog
 * asks its parent, the main window, through this interface.
 */
class ScriptingLangSwitcher
{
public:
    virtual ~ScriptingLangSwitcher() = default;

    //! Switches every scriptable object to a new environment of \a lang; without \a force
    //! the current language stays as it is. False, keeping the current environment, when
    //! \a lang is unknown or its environment fails to initialize.
    virtual bool setScriptingLang(const QString &lang, bool force = false) = 0;
};

#endif // SCRIPTINGLANGSWITCHER_H
