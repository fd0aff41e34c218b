/*
 * Files actions under names and keeps each name's shortcuts, last text and command apart from the
 * actions themselves. Adding an action also tracks it, which keeps a copy of its text up to date.
 * Removal, whether requested or set off by destruction, ends the tracking and takes the pointer
 * out of the lists. A name stays listed with an empty list, so its shortcuts and text outlive its
 * actions.
 */
#include "core/ActionManager.h"

#include <QAction>

ActionManager::ActionManager() = default;

void ActionManager::addAction(QAction *action, const QString &internalName)
{
    if (!action)
        return;
    auto listed = m_actions.find(internalName);
    if (listed == m_actions.end()) {
        m_actions.insert(internalName, {action});
        m_shortcuts.insert(internalName, action->shortcuts());
    } else {
        if (!listed->contains(action))
            listed->append(action);
        // This also holds when the name's list has run empty: a newly made action takes the kept
        // shortcuts, not its own defaults.
        action->setShortcuts(m_shortcuts.value(internalName));
    }
    m_texts.insert(internalName, action->text());
    track(action);
}

void ActionManager::track(QAction *action)
{
    // An action may be listed under several names, but one pair of connections serves them all.
    if (m_tracked.contains(action))
        return;
    m_tracked.insert(action, {action, action->text()});
    connect(action, &QObject::destroyed, this, qOverload<QObject *>(&ActionManager::removeAction));
    connect(action, &QAction::changed, this,
            [this, action]() { m_tracked[action].text = action->text(); });
}

void ActionManager::removeAction(QAction *action)
{
    if (!action)
        return;
    // Disconnect before dropping the entry: a later changed() would make the lambda's
    // m_tracked[action] insert a new one.
    disconnect(action, nullptr, this, nullptr);
    m_tracked.remove(action);
    forget(action, action->text());
}

void ActionManager::removeAction(QObject *action)
{
    // While destroyed() is emitted the object is no longer a QAction: it is known only by
    // its address.
    if (QAction *alive = qobject_cast<QAction *>(action)) {
        removeAction(alive);
        return;
    }
    const auto tracked = m_tracked.find(action);
    if (tracked == m_tracked.end())
        return;
    const Tracked last = *tracked;
    m_tracked.erase(tracked);
    forget(last.action, last.text);
}

void ActionManager::forget(QAction *action, const QString &lastText)
{
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        if (it->removeAll(action) > 0)
            m_texts.insert(it.key(), lastText);
    }
}

QStringList ActionManager::registeredNames() const
{
    return m_actions.keys();
}

QString ActionManager::displayText(const QString &internalName) const
{
    const auto listed = m_actions.constFind(internalName);
    // An unlisted name gives a null text, while a listed name without actions falls through to its
    // recorded text.
    if (listed == m_actions.constEnd())
        return QString();
    if (!listed->isEmpty())
        return listed->last()->text();
    return m_texts.value(internalName, internalName);
}

QAction *ActionManager::action(const QString &internalName) const
{
    const QList<QAction *> listed = m_actions.value(internalName);
    return listed.isEmpty() ? nullptr : listed.last();
}

void ActionManager::setCommand(const QString &internalName, const QString &command)
{
    m_commands.insert(internalName, command);
}

QString ActionManager::command(const QString &internalName) const
{
    return m_commands.value(internalName);
}

QList<QKeySequence> ActionManager::shortcutsFor(const QString &internalName) const
{
    return m_shortcuts.value(internalName);
}

void ActionManager::assignShortcuts(const QString &internalName,
                                    const QList<QKeySequence> &shortcuts)
{
    // The operator[] lists an unknown name with no actions, so the first action added later takes
    // these shortcuts instead of setting its own.
    for (QAction *action : m_actions[internalName])
        action->setShortcuts(shortcuts);
    m_shortcuts.insert(internalName, shortcuts);
}

QString ActionManager::title() const
{
    return m_title;
}

void ActionManager::setTitle(const QString &title)
{
    m_title = title;
}
