#ifndef CURVESDIALOGHOST_H
#define CURVESDIALOGHOST_H

#include "core/Kelvaro.h"

class Graph;
class Matrix;
class QDialog;
class QSize;
class QString;
class QStringList;
class Table;
struct Plot2DSettings;

/**
 * \brief What the add and remove curves dialog asks of its parent, the main window: the
 * worksheet columns and matrices it offers, the defaults of new curves, the dialogs it hands a
 * curve on to, and the memory of its size and folder filter.
 */
class CurvesDialogHost
{
public:
    virtual ~CurvesDialogHost() = default;

    //! The full names of the project's columns designated \a plotType.
    virtual QStringList columnsList(Kelvaro::PlotDesignation plotType) const = 0;
    //! The same, of the worksheets of the current folder only; none without a current folder.
    virtual QStringList currentFolderColumns(Kelvaro::PlotDesignation plotType) const = 0;
    virtual QStringList matrixNames() const = 0;
    //! The names of the matrices of the current folder; none without a current folder.
    virtual QStringList currentFolderMatrixNames() const = 0;
    //! Null when there is no such matrix.
    virtual Matrix *matrix(const QString &name) const = 0;
    //! The worksheet named as \a name up to its first "_"; null when there is none.
    virtual Table *table(const QString &name) const = 0;
    //! The style, line width and symbol size of new curves.
    virtual const Plot2DSettings &plot2DSettings() const = 0;

    //! Whether the dialog offers the columns of the current folder only, as it was left.
    virtual bool curvesDialogCurrentFolder() const = 0;
    virtual void setCurvesDialogCurrentFolder(bool on) = 0;
    //! Remembers the size the dialog was closed at, for the next one to open at.
    virtual void setCurvesDialogSize(const QSize &size) = 0;

    //! The editor of the columns of the curve at \a curve of the active layer.
    virtual void showPlotAssociations(int curve) = 0;
    //! The editor of the function curve at \a curve of \a layer.
    virtual void showFunctionDialog(Graph *layer, int curve) = 0;
    //! The editor of the rows that the curve at \a curve of \a layer shows; null when none
    //! opened.
    virtual QDialog *showCurveRangeDialog(Graph *layer, int curve) = 0;
};

#endif // CURVESDIALOGHOST_H
