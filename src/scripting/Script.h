#ifndef SCRIPT_H
#define SCRIPT_H

#include <QObject>
#include <QString>
#include <QVariant>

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
