#ifndef PARSERMESSAGE_H
#define PARSERMESSAGE_H

#include "scripting/MyParser.h"

#include <QString>

// The message the expression parser gives for \a expression evaluated as a constant; empty when
// it evaluates.
inline QString parserMessage(const QString &expression)
{
    try {
        MyParser parser;
        parser.setExpression(expression);
        parser.Eval();
    } catch (const mu::ParserError &error) {
        return QString::fromStdString(error.GetMsg());
    }
    return QString();
}

#endif // PARSERMESSAGE_H
