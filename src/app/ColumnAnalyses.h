#ifndef COLUMNANALYSES_H
#define COLUMNANALYSES_H

class ApplicationWindow;

/**
 * \brief The main window's analyses of the selected columns or rows of the active worksheet
 * (correlations, convolutions, statistics), and of the active matrix (determinant, inverse).
 *
 * Each does nothing while the active window is of another kind, and tells the user when the
 * selection does not suit it.
 */
class ColumnAnalyses
{
public:
    //! The results go to \a main's log and windows.
    explicit ColumnAnalyses(ApplicationWindow *main);

    void autoCorrelate();
    void correlate();
    void convolute();
    void deconvolute();
    void showColStatistics();
    void showRowStatistics();
    void matrixDeterminant();
    void invertMatrix();

private:
    ApplicationWindow *m_main;
};

#endif // COLUMNANALYSES_H
