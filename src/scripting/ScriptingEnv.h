#ifndef SCRIPTINGENV_H
#define SCRIPTINGENV_H

#include <QObject>
#include <QString>
#include <QStringList>

class ApplicationWindow;
class Script;

/**
 * \brief One running instance of a scripting language, shared by every object that uses it.
 *
 * Each operation has a neutral default, so a language overrides only what it supports. Users
 * count themselves with incref() and decref(); the environment deletes itself when the last
 * one lets go.
 */
class ScriptingEnv : public QObject
{
    Q_OBJECT

public:
    //! \a parent is the main window the language works for; it is not the QObject parent.
    ScriptingEnv(ApplicationWindow *parent, const char *langName);

    //! Prepares the language; a switch to an environment that answers false is abandoned.
    virtual bool initialize();
    virtual bool isRunning() const;
    //! A script of this language, owned by the caller; null for a language without scripts.
    virtual Script *newScript(const QString &code, QObject *context, const QString &name);
    virtual QString stackTraceString() const;
    //! Names of the language's built-in mathematical functions.
    virtual QStringList mathFunctions() const;
    virtual QString mathFunctionDoc(const QString &name) const;
    //! Extensions of the language's source files, without the dot.
    virtual QStringList fileExtensions() const;

    //! The filter of the language's source files that file dialogs list first; empty when the
    //! language has no source files.
    QString fileFilter() const;
    bool initialized() const;
    ApplicationWindow *application() const;

public slots:
    virtual bool setQObject(QObject *object, const char *name);
    virtual bool setInt(int value, const char *name);
    virtual bool setDouble(double value, const char *name);
    virtual void clear();
    virtual void stopExecution();
    virtual void startExecution();
    void incref();
    //! Deletes the environment when this releases the last count.
    void decref();

signals:
    void error(const QString &message, const QString &scriptName, int lineNumber);
    void print(const QString &output);

protected:
    void setInitialized(bool initialized);

private:
    ApplicationWindow *d_application;
    bool d_initialized = false;
    int d_refCount = 0;
};

#endif // SCRIPTINGENV_H
