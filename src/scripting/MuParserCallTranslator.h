#ifndef MUPARSERCALLTRANSLATOR_H
#define MUPARSERCALLTRANSLATOR_H

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

/**
 * \brief Rewrites the worksheet calls that users write in formulas, col(), tablecol() and
 * cell(), into the data-access functions the parser knows: column(), column_(), column__(),
 * cell() and cell_().
 *
 * A quoted argument (or a bare one naming a column of the worksheet) becomes a column path,
 * any other one a number expression whose own calls are rewritten in turn. The text is read
 * once from left to right, the open calls on a stack of their own, so that the cost grows
 * with the text's length however deep the calls nest. Strings are never searched for calls.
 */
class MuParserCallTranslator
{
    Q_DECLARE_TR_FUNCTIONS(MuParserScript)

public:
    //! Whether the worksheet the formula runs for has a column named exactly \a name.
    using ColumnLookup = std::function<bool(const QString &name)>;

    explicit MuParserCallTranslator(ColumnLookup isColumnName);

    //! Rewrites every call in \a text; on failure leaves \a text unchanged and returns false.
    bool translate(QString &text);
    //! Why the last translate() failed.
    QString errorMessage() const;

private:
    enum Function { Col, TableCol, Cell };
    //! A call whose closing parenthesis is still ahead.
    struct OpenCall {
        Function function = Col;
        //! The piece that gets the call's new name once its arguments are known.
        int placeholder = 0;
        //! The arguments begun so far.
        int arguments = 0;
        int argumentStart = 0;
        //! Parentheses open inside the current argument.
        int depth = 0;
        //! The current argument goes on as written: no call in it is rewritten.
        bool asWritten = false;
        //! The current argument holds a rewritten call, so it names no column.
        bool holdsCall = false;
        bool firstQuoted = false;
        bool secondQuoted = false;
        //! The first argument names a column (col() only).
        bool firstIsPath = false;
        // The first two arguments as written, from start to end.
        int firstStart = 0;
        int firstEnd = 0;
        int secondStart = 0;
        int secondEnd = 0;
    };
    //! A piece of the result: a run of the text, or a text of its own where \a from is -1.
    struct Piece {
        int from = -1;
        int length = 0;
        QString text;
    };

    //! The call that starts at \a at, with the index after its opening parenthesis in
    //! \a argumentStart; false when none does.
    bool callAt(int at, Function *function, int *argumentStart) const;
    void openCall(Function function, int nameStart, int argumentStart);
    void startArgument(int at);
    void finishArgument(int end);
    bool closeCall(int at);

    void emitRun(int from, int to);
    void emitText(const QString &text);
    QString run(int from, int to) const;
    bool fail(const QString &message);

    ColumnLookup m_isColumnName;
    QString m_error;
    // The state of one translate() run.
    const QString *m_text = nullptr;
    std::vector<OpenCall> m_calls;
    std::vector<Piece> m_pieces;
    //! Where the text that goes into the result unchanged starts.
    int m_copyFrom = 0;
};

#endif // MUPARSERCALLTRANSLATOR_H
