/*
 * Writes down what a column announces, so that a test can check which signals an edit raised, how
 * often and in what order. Two local helpers in the constructor connect the signals by their
 * shape, with or without a row range, and all of them append to the same list. The replacement
 * signal carries a second column and is connected by itself.
 */
#ifndef COLUMNSIGNALRECORDER_H
#define COLUMNSIGNALRECORDER_H

#include "core/column/AbstractColumn.h"

#include <QObject>
#include <QStringList>

// Records the signals of one column as "signal" or "signal(before,count)" lines, in order.
class ColumnSignalRecorder : public QObject
{
public:
    explicit ColumnSignalRecorder(const AbstractColumn *column)
    {
        using C = AbstractColumn;
        // The inner lambda copies the pointer to the name, not its characters, so a name has to
        // outlive the recorder; the string literals passed below do.
        auto plain = [this, column](void (C::*signal)(const C *), const char *name) {
            connect(column, signal, this, [this, name](const C *) { log << QLatin1String(name); });
        };
        // Rows 2 to 4 reported by rowsInserted, that is first 2 and count 3, become
        // "rowsInserted(2,3)".
        auto rows = [this, column](void (C::*signal)(const C *, int, int), const char *name) {
            connect(column, signal, this, [this, name](const C *, int first, int count) {
                log << QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(first).arg(count);
            });
        };
        plain(&C::plotDesignationAboutToChange, "plotDesignationAboutToChange");
        plain(&C::plotDesignationChanged, "plotDesignationChanged");
        plain(&C::modeAboutToChange, "modeAboutToChange");
        plain(&C::modeChanged, "modeChanged");
        plain(&C::dataAboutToChange, "dataAboutToChange");
        plain(&C::dataChanged, "dataChanged");
        plain(&C::maskingAboutToChange, "maskingAboutToChange");
        plain(&C::maskingChanged, "maskingChanged");
        plain(&C::aboutToBeDestroyed, "aboutToBeDestroyed");
        rows(&C::rowsAboutToBeInserted, "rowsAboutToBeInserted");
        rows(&C::rowsInserted, "rowsInserted");
        rows(&C::rowsAboutToBeRemoved, "rowsAboutToBeRemoved");
        rows(&C::rowsRemoved, "rowsRemoved");
        // The line names the new column, not the one being recorded, so the replacement must not
        // be null.
        connect(column, &C::aboutToBeReplaced, this, [this](const C *, const C *replacement) {
            log << QStringLiteral("aboutToBeReplaced(%1)").arg(replacement->name());
        });
    }

    QStringList log;
};

#endif // COLUMNSIGNALRECORDER_H
