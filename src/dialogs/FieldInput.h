#ifndef FIELDINPUT_H
#define FIELDINPUT_H

#include <QString>

#include <functional>
#include <optional>

class QWidget;

//! Tells the user in a critical box titled \a title over \a boxParent why \a field cannot be
//! used, and puts the focus there, so that the text can be mended at once.
void refuseField(QWidget *field, QWidget *boxParent, const QString &title, const QString &text);

//! The number \a evaluate reads from \a field, a limit, step or width that may be written as a
//! constant expression ("2*pi"). When it throws mu::ParserError there is none: the field is
//! refused (refuseField()) with the parser's message.
std::optional<double> readField(QWidget *field, QWidget *boxParent, const QString &title,
                                const std::function<double()> &evaluate);
//! As above, into \a value, which keeps what it held when the field is refused; false then.
bool readField(QWidget *field, QWidget *boxParent, const QString &title,
               const std::function<double()> &evaluate, double *value);

#endif // FIELDINPUT_H
