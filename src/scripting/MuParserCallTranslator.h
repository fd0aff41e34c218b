#ifndef MUPARSERCALLTRANSLATOR_H
#define MUPARSERCALLTRANSLATOR_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * \brief Rewrites the worksheet calls that users write in formulas, col(), tablecol() and
 * cell(), into the data-access functions the parser knows: column(), column_(), column__(),
 * cell() and cell_().
 *
 * A quoted argument (or a bare one naming a column of the worksheet) becomes a column path,
 * any other one a number expression; argument expressions are rewritten in turn.
 */
class MuParserCallTranslator
{
    Q_DECLARE_TR_FUNCTIONS(MuParserScript)

public:
    //! Whether the worksheet the formula runs for has a column named exactly \a name.
    using ColumnLookup = std::function<bool(const QString &name)>;

    explicit MuParserCallTranslator(ColumnLookup isColumnName);

    //! Rewrites every call in \a text; on failure leaves \a text unspecified and returns false.
    bool translate(QString &text);
    //! Why the last translate() failed.
    QString errorMessage() const;

private:
    //! The call \a function with \a arguments in the parser's functions, in \a result.
    bool replacement(const QString &function, const QStringList &arguments, QString &result);
    bool translateArgument(const QString &argument, QString &result);
    bool fail(const QString &message);

    ColumnLookup m_isColumnName;
    QString m_error;
};

#endif // MUPARSERCALLTRANSLATOR_H
