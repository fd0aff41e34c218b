#ifndef SCRIPTINGCHANGEEVENT_H
#define SCRIPTINGCHANGEEVENT_H

#include <QEvent>

class ScriptingEnv;

/**
 * \brief Announces a switch of the scripting language to a scriptable object and carries
 * the new environment.
 *
 * The event counts the environment until it is destroyed: an event still queued when the
 * language is switched once more must not point at an environment that was freed meanwhile.
 */
class ScriptingChangeEvent : public QEvent
{
public:
    //! The event type, the first one free for applications (1000).
    static constexpr QEvent::Type EventType = QEvent::User;

    explicit ScriptingChangeEvent(ScriptingEnv *env);
    ~ScriptingChangeEvent() override;

    ScriptingChangeEvent(const ScriptingChangeEvent &) = delete;
    ScriptingChangeEvent &operator=(const ScriptingChangeEvent &) = delete;

    ScriptingEnv *scriptingEnv() const;

private:
    ScriptingEnv *d_env;
};

#endif // SCRIPTINGCHANGEEVENT_H
