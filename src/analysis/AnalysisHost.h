#ifndef ANALYSISHOST_H
#define ANALYSISHOST_H

#include <QList>
#include <QString>

class Column;
class Matrix;
class MultiLayer;
class QWidget;
class Table;
struct FitSettings;

/**
 * \brief What an analysis operation asks of the main window it runs in: the window that
 * parents it and its messages, the fit settings and the digits of its reports, names, hidden
 * tables, worksheets, matrices and graph windows for its results, and the results log.
 *
 * The main window implements it, and operations reach it through these members alone, so no
 * operation depends on the main window's class.
 */
class AnalysisHost
{
public:
    virtual ~AnalysisHost() = default;

    //! The parent object of the operations and of their message boxes.
    virtual QWidget *hostWindow() = 0;
    virtual const FitSettings &fitSettings() const = 0;
    //! The significant digits of the numbers in reports that are not fit results.
    virtual int decimalDigits() const = 0;
    //! \a base followed by a number that no window name has yet.
    virtual QString makeUniqueWindowName(const QString &base, bool increment = true) const = 0;
    //! A worksheet of exactly \a columns, which it takes over, named \a name and labelled
    //! \a label, added to the project and hidden.
    virtual Table *newHiddenTable(const QString &name, const QString &label,
                                  const QList<Column *> &columns) = 0;
    //! An empty worksheet of \a rows and \a columns named \a caption, added to the project;
    //! when the name is taken it gets another one and the user is told.
    virtual Table *newTable(const QString &caption, int rows, int columns) = 0;
    //! An empty matrix of \a rows and \a columns named \a caption, or \a caption and a number
    //! when the name is taken, added to the project.
    virtual Matrix *newMatrix(const QString &caption, int rows, int columns) = 0;
    //! The worksheet named as \a name up to its first "_", so that a column's full name finds
    //! it; null when there is none.
    virtual Table *table(const QString &name) const = 0;
    //! A graph window named \a caption followed by the next free number, with one layer
    //! that has a legend, shown; null when none could be made.
    virtual MultiLayer *newGraph(const QString &caption) = 0;
    //! Appends \a text to the results log and shows it; an empty text does nothing.
    virtual void updateLog(const QString &text) = 0;
};

#endif // ANALYSISHOST_H
