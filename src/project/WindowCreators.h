#ifndef WINDOWCREATORS_H
#define WINDOWCREATORS_H

class Matrix;
class Note;
class QString;
class ScriptingEnv;
class Table;

/**
 * \brief The creators through which the project's reader adds the windows it rebuilds to
 * the main window: they name the windows, put them into the current folder and connect them.
 */
class WindowCreators
{
public:
    virtual ~WindowCreators() = default;

    //! The environment that new worksheets and matrices run their formulas in.
    virtual ScriptingEnv *scriptingEnv() const = 0;
    //! Adds \a window, made beforehand, to the project under \a caption, or under another
    //! name when that one is taken or breaks the rule of window names.
    virtual Table *adoptTable(Table *window, const QString &caption) = 0;
    virtual Matrix *adoptMatrix(Matrix *window, const QString &caption) = 0;
    //! A note named \a caption, or by the next free "Notes" name when it is empty or taken;
    //! registered and shown.
    virtual Note *newNote(const QString &caption) = 0;
};

#endif // WINDOWCREATORS_H
