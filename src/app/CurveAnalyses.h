#ifndef CURVEANALYSES_H
#define CURVEANALYSES_H

#include <QCoreApplication>

class ApplicationWindow;
class Graph;
class QString;

/**
 * \brief The main window's quick analyses of one curve of the active layer: the fits that
 * need no dialog, the derivative and the fits of several peaks; and the removal of the tables
 * that fits left.
 *
 * A quick analysis runs on the selected curve, or on the only curve it can analyse; with
 * several to choose from it asks which. The fits start from the main window's fit settings.
 */
class CurveAnalyses
{
    // Its messages were written for the main window and are translated there.
    Q_DECLARE_TR_FUNCTIONS(ApplicationWindow)

public:
    //! The results go to \a main's log and windows.
    explicit CurveAnalyses(ApplicationWindow *main);

    // Each as the main window's member of the same name.
    void analysis(const QString &whichFit);
    void analyzeCurve(Graph *layer, const QString &whichFit, const QString &curveTitle);
    void deleteFitTables();
    void fitMultiPeak(int profile);

private:
    ApplicationWindow *const m_main;
};

#endif // CURVEANALYSES_H
