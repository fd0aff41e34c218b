#ifndef RECORDINGWINDOW_H
#define RECORDINGWINDOW_H

#include "app/ApplicationWindow.h"
#include "core/ActionManager.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QSignalMapper>
#include <QStringList>

//! Keeps the name of every command that an action of the window runs, instead of running it:
//! each action that the window lists with a slot of its own as command records that slot's
//! name, a toggle with the state it takes; the groups of the graph and 3D tools record the
//! command of the listed action they hand on, the plot-type mapper the curve type it maps to.
//! What an action runs on another object still runs.
class RecordingWindow : public ApplicationWindow
{
public:
    RecordingWindow()
    {
        recordListed();
        recordGroups();
        for (QSignalMapper *plotTypes : findChildren<QSignalMapper *>()) {
            if (QObject::disconnect(plotTypes, &QSignalMapper::mappedInt, this, nullptr))
                connect(plotTypes, &QSignalMapper::mappedInt, this, [this](int type) {
                    calls << QStringLiteral("selectPlotType(%1)").arg(type);
                });
        }
    }

    QStringList calls;

private:
    void recordListed()
    {
        const ActionManager *listed = actionManager();
        for (const QString &name : listed->registeredNames()) {
            const QString command = listed->command(name);
            QAction *action = listed->action(name);
            m_listedCommands.insert(action, command);
            if (command.contains(QLatin1String("::")))
                continue;
            if (QObject::disconnect(action, &QAction::triggered, this, nullptr)) {
                connect(action, &QAction::triggered, this, [this, command]() { calls << command; });
            } else if (QObject::disconnect(action, &QAction::toggled, this, nullptr)) {
                connect(action, &QAction::toggled, this, [this, command](bool on) {
                    calls << command + (on ? QLatin1String("(true)") : QLatin1String("(false)"));
                });
            }
        }
    }

    //! The form's actions among the tools reach nothing that is recorded.
    void recordGroups()
    {
        for (QActionGroup *group :
             findChildren<QActionGroup *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!QObject::disconnect(group, &QActionGroup::triggered, this, nullptr))
                continue;
            connect(group, &QActionGroup::triggered, this, [this](QAction *action) {
                if (m_listedCommands.contains(action))
                    calls << m_listedCommands.value(action);
            });
        }
    }

    QHash<const QAction *, QString> m_listedCommands;
};

#endif // RECORDINGWINDOW_H
