#ifndef SCRIPT_H
#define SCRIPT_H

#include "core/Interval.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class ScriptingEnv;

/**
 * \brief One piece of code bound to a scripting environment, with a name shown with its
 * errors and a context object whose data the code reads.
 *
 * Errors never leave as exceptions: they are emitted through error() and the call answers
 * with its failure value. The script keeps its environment counted for its whole life.
 */
class Script : public QObject
{
    Q_OBJECT

public:
    enum CompileState { NotCompiled = 0, Compiled = 1, CompileFailed = 2 };

    //! The values of one evaluation per row of a run of rows, counted from the run's first.
    struct RowValues {
        //! Room for the values of \a rows rows, none set yet. More rows than one block holds
        //! throw std::bad_alloc before any memory is asked for.
        void reset(int rows);

        //! Every row's number; NaN where the value is none.
        QVector<double> numbers;
        //! The values that are no number, by row.
        QHash<int, QVariant> others;
    };

    Script(ScriptingEnv *env, const QString &code, QObject *context = nullptr,
           const QString &name = QString());
    ~Script() override;

    virtual void addCode(const QString &code);
    virtual void setCode(const QString &code);
    //! The object the code runs for; not owned.
    virtual void setContext(QObject *context);

    QString code() const;
    QString name() const;
    void setName(const QString &name);
    QObject *context() const;
    ScriptingEnv *environment() const;
    CompileState compileState() const;
    bool emitErrors() const;
    //! While off, the script reports no errors.
    void setEmitErrors(bool emitErrors);
    //! One eval() for each of the 0-based \a rows, with the variable "i" set to the 1-based
    //! row before each, into \a values; false, with the values unspecified, when one fails.
    virtual bool evalRows(const Interval<int> &rows, RowValues &values);

public slots:
    virtual bool compile(bool forEval = true);
    //! The value of the code; an invalid QVariant on failure.
    virtual QVariant eval();
    //! Runs the code for its effect.
    virtual bool exec();
    virtual bool setQObject(const QObject *object, const char *name);
    virtual bool setInt(int value, const char *name);
    virtual bool setDouble(double value, const char *name);

signals:
    void codeChanged();
    void error(const QString &message, const QString &scriptName, int lineNumber);
    void print(const QString &output);

protected:
    void setCompileState(CompileState state);
    //! Emits error() with the script's name and line 0, unless errors are switched off.
    void reportError(const QString &message);

private:
    ScriptingEnv *d_env;
    QString d_code;
    QString d_name;
    QObject *d_context;
    CompileState d_compileState = NotCompiled;
    bool d_emitErrors = true;
};

#endif // SCRIPT_H
