#ifndef WINDOWFACTORY_H
#define WINDOWFACTORY_H

#include "project/WindowCreators.h"

#include <QList>
#include <QString>

class ApplicationWindow;
class Column;
class Matrix;
class MultiLayer;
class MyWidget;
class Note;
class QLocale;
class ScriptingEnv;
class Table;

/**
 * \brief Creates the project windows of a main window and registers them with it and its
 * current folder.
 *
 * Worksheets and matrices are registered when their parts join the project, which also
 * happens when an undo or a redo brings a part back; every window it registers reports to
 * the main window through its signals, once however often it is registered.
 */
class WindowFactory : public WindowCreators
{
public:
    explicit WindowFactory(ApplicationWindow *app);

    //! The main window's current environment.
    ScriptingEnv *scriptingEnv() const override;

    //! A note named \a caption, or by the next free "Notes" name when it is empty or taken;
    //! registered and shown.
    Note *newNote(const QString &caption = QString()) override;
    //! Names, files and connects \a note; it is not shown yet.
    void initNote(Note *note, const QString &caption);

    // The worksheet creators. Each part joins the project, which has its window registered
    // through initTable before the creator returns.
    //! A worksheet of \a rows by \a columns named \a name, or by the next free "Table" name
    //! when \a name is empty.
    Table *newTable(int rows, int columns, const QString &name = QString(),
                    const QString &legend = QString());
    //! A worksheet named \a caption, unless another part bears that name: then the project
    //! gives it another, the user is told and the pair is recorded among the changed window
    //! names.
    //! A caption that breaks the rule of window names gives the next free "Table" name,
    //! recorded the same way without a word.
    Table *newTable(const QString &caption, int rows, int columns);
    //! Adds \a window, made beforehand, to the project under \a caption as newTable(caption,
    //! rows, columns) names it; for worksheets read from a file before they join.
    Table *adoptTable(Table *window, const QString &caption) override;
    //! A worksheet read from the delimited text file \a fileName, labelled with the file name,
    //! under the next free "Table" name; null, and nothing made, when the file gave no column.
    //! What the reading has to tell, why nothing was made for one, goes to \a report.
    Table *newTable(const QString &fileName, const QString &separator, int ignoredLines,
                    bool renameCols, bool stripSpaces, bool simplifySpaces, bool convertToNumeric,
                    const QLocale &numericLocale, QString *report = nullptr);
    //! A worksheet of exactly \a columns, which it takes over, named as newTable(rows, ...).
    Table *newTable(const QString &name, const QString &legend, const QList<Column *> &columns);
    //! As newTable(name, label, columns), then hidden.
    Table *newHiddenTable(const QString &name, const QString &label,
                          const QList<Column *> &columns);
    //! Files, shows and connects the window of a worksheet part that joined the project.
    void initTable(Table *window);
    //! The connections through which a worksheet reports to the main window.
    void connectTable(Table *window);

    //! A matrix of \a rows by \a columns under the next free "Matrix" name, in the default
    //! numeric format.
    Matrix *newMatrix(int rows, int columns);
    //! A matrix named \a caption, or \a caption and a number when some window bears it, or the
    //! next free "Matrix" name when \a caption breaks the rule of window names; a changed name
    //! is recorded among the changed window names.
    Matrix *newMatrix(const QString &caption, int rows, int columns);
    //! Adds \a window, made beforehand with its own numeric format, to the project under
    //! \a caption as newMatrix(caption, rows, columns) names it.
    Matrix *adoptMatrix(Matrix *window, const QString &caption) override;
    //! Files, shows and connects the window of a matrix part that joined the project. It
    //! changes nothing undoable: it also runs inside undo and redo.
    void initMatrix(Matrix *window);

    //! Registers the new graph window \a window under \a name, or under the next free
    //! "Graph" name while \a name is taken: in the current folder, the workspace and the
    //! window list, reporting to the main window, with the print defaults. It is not shown.
    void initBareMultilayerPlot(MultiLayer *window, const QString &name);
    //! The requests and changes through which a graph window reports to the main window.
    void connectMultilayerPlot(MultiLayer *window);

private:
    //! Names \a window \a name and adds its part to the project, which registers it.
    Table *addTable(Table *window, const QString &name);
    //! \a name, made a window name when it breaks the rule, or the next free "Table" name
    //! when nothing is left of it.
    QString tableName(const QString &name) const;
    //! A matrix outside the project in the default numeric format.
    Matrix *formattedMatrix(int rows, int columns) const;
    //! Names \a window \a name and adds its part to the project, which registers it.
    Matrix *addMatrix(Matrix *window, const QString &name);
    //! \a caption, or the next free name made from \a base when it breaks the rule of window
    //! names.
    QString ruledName(const QString &caption, const QString &base) const;
    //! Records among the changed window names that a window which asked for \a caption, not
    //! empty, was named \a name instead.
    void recordRenaming(const QString &caption, const QString &name) const;
    //! Puts \a window into the current folder, the workspace and the window list.
    void fileWindow(MyWidget *window);
    //! The requests that windows of every kind make of the main window.
    void connectWindow(MyWidget *window);

    ApplicationWindow *m_app;
};

#endif // WINDOWFACTORY_H
