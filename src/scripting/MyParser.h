#ifndef MYPARSER_H
#define MYPARSER_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <muParser.h>

/**
 * \brief The expression parser of dialogs and plot objects: the parser library's own with
 * the constants pi, Pi and PI, GSL's special functions and if(condition, a, b) added.
 *
 * Callers bind their variables by address, set the expression and evaluate it, catching
 * mu::ParserError. Unlike scripts it knows no implicit variables, statements or comments.
 */
class MyParser : public mu::Parser
{
    Q_DECLARE_TR_FUNCTIONS(MyParser)

public:
    MyParser();

    //! Sets \a expression; one longer than the library takes is refused with a
    //! mu::ParserError whose message says so in the user's words.
    void setExpression(const QString &expression);

    //! The value of the constant expression \a expression, for instance "2*pi". Throws
    //! mu::ParserError when it is none.
    static double constantValue(const QString &expression);
    //! The value of the number field text \a text: a number as the program's locale writes
    //! it, as the field showed it, else the value of the constant expression in it. Throws
    //! mu::ParserError when it is neither.
    static double fieldValue(const QString &text);

    //! The insertion templates of the functions offered in the fit dialog, in menu order.
    static QStringList functionsList();
    //! The untranslated help text of entry \a index of functionsList(); empty outside it.
    static QString explainFunction(int index);
};

#endif // MYPARSER_H
