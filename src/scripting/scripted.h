#ifndef SCRIPTED_H
#define SCRIPTED_H

#include <memory>

class QObject;
class QString;
class Script;
class ScriptingChangeEvent;
class ScriptingEnv;

/**
 * \brief The mix-in base of every class that runs code.
 *
 * It keeps the scripting environment in use counted and moves to the new one when a language
 * switch is announced, so the old environment goes once its last user has moved on.
 */
class scripted
{
public:
    //! Counts \a env; an object made without an environment holds none until a switch.
    explicit scripted(ScriptingEnv *env);
    virtual ~scripted();

    scripted(const scripted &) = delete;
    scripted &operator=(const scripted &) = delete;

    //! Releases the held environment and takes the one \a event carries.
    void scriptingChangeEvent(ScriptingChangeEvent *event);
    ScriptingEnv *scriptingEnv() const;
    //! A script of the held environment for \a context whose errors and printed text reach
    //! the environment's signals; null without an environment or from one that makes none.
    std::unique_ptr<Script> newScript(const QString &code, QObject *context,
                                      const QString &name) const;

private:
    ScriptingEnv *d_env;
};

#endif // SCRIPTED_H
