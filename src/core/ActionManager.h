#ifndef ACTIONMANAGER_H
#define ACTIONMANAGER_H

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

/**
 * \brief The registry of one part class's actions, or of one main window's, under stable
 * internal names.
 *
 * Every instance of the class registers the actions it creates; all actions of one name share
 * one shortcut list, the one the first registered action carried unless it was assigned, and
 * a destroyed action leaves the registry by itself. The registry lives in memory only.
 */
class ActionManager : public QObject
{
    Q_OBJECT

public:
    //! How a part class describes one of its actions: the member that keeps it, the name it
    //! is registered under, its text with the translator's comment, its default shortcut.
    //! Text and shortcut are translated in the part class's context unless \a translated is
    //! false, which leaves the text as it is.
    template <typename Part>
    struct Entry {
        QAction *Part::*member;
        const char *name;
        const char *text;
        const char *comment = nullptr;
        const char *shortcut = nullptr;
        bool translated = true;
    };

    ActionManager();

    //! Creates the actions of \a entries in order, each with \a part as parent, keeps each in
    //! its member and registers it under its name before the next one is made.
    template <typename Part, std::size_t N>
    void createActions(Part *part, const Entry<Part> (&entries)[N])
    {
        const QMetaObject &context = Part::staticMetaObject;
        for (const Entry<Part> &entry : entries) {
            const QString text = entry.translated ? context.tr(entry.text, entry.comment)
                                                  : QString::fromLatin1(entry.text);
            auto *action = new QAction(text, part);
            if (entry.shortcut)
                action->setShortcut(QKeySequence(context.tr(entry.shortcut, nullptr)));
            part->*entry.member = action;
            addAction(action, QLatin1String(entry.name));
        }
    }

    //! Lists \a action under \a internalName and gives it the name's shortcuts.
    void addAction(QAction *action, const QString &internalName);
    //! Every name ever registered, in code-unit order, also those without live actions.
    QStringList registeredNames() const;
    //! The text of the newest live action of the name, else its last recorded text, else
    //! the name itself; a null text for a name never registered.
    QString displayText(const QString &internalName) const;
    //! The newest live action of the name; null when it has none.
    QAction *action(const QString &internalName) const;
    //! Records what the actions of the name run, as the class that made them names it.
    void setCommand(const QString &internalName, const QString &command);
    //! Empty for a name without a recorded command.
    QString command(const QString &internalName) const;
    QList<QKeySequence> shortcutsFor(const QString &internalName) const;
    //! Gives every action of the name \a shortcuts, and so every action added under it later.
    void assignShortcuts(const QString &internalName, const QList<QKeySequence> &shortcuts);

    QString title() const;
    void setTitle(const QString &title);

public slots:
    void removeAction(QAction *action);
    //! The form the destroyed signal reaches, when the action can no longer be asked anything.
    void removeAction(QObject *action);

private:
    //! Starts following the text and the destruction of \a action, once.
    void track(QAction *action);
    //! Takes every occurrence of \a action out of the lists, recording \a lastText for its
    //! names; names and shortcut lists stay. Only compares \a action, never calls it.
    void forget(QAction *action, const QString &lastText);

    QMap<QString, QList<QAction *>> m_actions;
    QMap<QString, QList<QKeySequence>> m_shortcuts;
    QMap<QString, QString> m_texts;
    QMap<QString, QString> m_commands;
    // Keyed by the object, so that a dying action is found by its address alone; the text is
    // kept up to date because it cannot be read once destruction has begun.
    struct Tracked {
        QAction *action;
        QString text;
    };
    QHash<const QObject *, Tracked> m_tracked;
    QString m_title;
};

#endif // ACTIONMANAGER_H
