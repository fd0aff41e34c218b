/*
 * Turns a parser error thrown while a dialog field is evaluated into a message box and an empty
 * result. The bool form of readField() works through the optional one, which catches
 * mu::ParserError and nothing else; another exception from the evaluation goes on to the caller.
 */
#include "dialogs/FieldInput.h"

#include "widgets/MessageBoxHook.h"

#include <QWidget>

#include <muParser.h>

void refuseField(QWidget *field, QWidget *boxParent, const QString &title, const QString &text)
{
    MessageBoxHook::show(QMessageBox::Critical, boxParent, title, text);
    field->setFocus();
}

std::optional<double> readField(QWidget *field, QWidget *boxParent, const QString &title,
                                const std::function<double()> &evaluate)
{
    try {
        return evaluate();
    } catch (const mu::ParserError &error) {
        refuseField(field, boxParent, title, QString::fromStdString(error.GetMsg()));
        return std::nullopt;
    }
}

bool readField(QWidget *field, QWidget *boxParent, const QString &title,
               const std::function<double()> &evaluate, double *value)
{
    const std::optional<double> read = readField(field, boxParent, title, evaluate);
    if (read)
        *value = *read;
    return read.has_value();
}
