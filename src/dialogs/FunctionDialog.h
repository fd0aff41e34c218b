#ifndef FUNCTIONDIALOG_H
#define FUNCTIONDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <array>

class Graph;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTextEdit;

/**
 * \brief Defines a curve computed from formulas: y = f(x), a parametric curve x(t), y(t) or a
 * polar curve r(t), theta(t), each over an interval of its parameter in a number of points.
 *
 * Without a layer every accepted definition becomes a graph window of its own; with a layer it
 * becomes a new curve of that layer, or the new definition of the function curve chosen by
 * setCurveToModify(). The limits may be constant expressions; the parent (a FunctionPlotHost,
 * the main window) makes the graph windows and remembers the formulas.
 */
class FunctionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FunctionDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    //! The index of the function curve that an accepted definition changes; -1 while the
    //! dialog makes new curves.
    int curveToModify() const { return m_curveIndex; }

signals:
    //! The user asked to forget the remembered parametric formulas.
    void clearParamFunctionsList();
    //! The user asked to forget the remembered polar formulas.
    void clearPolarFunctionsList();

protected slots:
    //! Shows the page of function type \a index, and the clear button's text that goes with it.
    void raiseWidget(int index);

public slots:
    //! The curve of the page shown; true when it was made or changed.
    bool apply();
    //! Closes after a successful apply(); otherwise stays open with the focus on the fault.
    void accept() override;
    bool acceptFunction();
    bool acceptParametric();
    bool acceptPolar();
    //! Edits the function curve at \a index of \a layer; when there is none there, accepted
    //! curves are added to \a layer instead. Nothing for a null layer.
    void setCurveToModify(Graph *layer, int index);
    //! Offers \a xList and \a yList before the formulas of the parametric page's boxes.
    void insertParamFunctionsList(const QStringList &xList, const QStringList &yList);
    //! Offers \a rList and \a thetaList before the formulas of the polar page's boxes.
    void insertPolarFunctionsList(const QStringList &rList, const QStringList &thetaList);
    //! Empties the formulas of the page shown; on the parametric and polar pages also asks for
    //! the remembered formulas of that kind to be forgotten.
    void clearList();
    //! Accepted curves are added to \a layer.
    void setGraph(Graph *layer);

private:
    //! The controls of one function type's page. The plain function has no parameter box and
    //! one formula box.
    struct Page {
        QLineEdit *parameter = nullptr;
        QLineEdit *from = nullptr;
        QLineEdit *to = nullptr;
        QSpinBox *points = nullptr;
        //! The "x = ", "R =" boxes and the "y = ", "Theta =" ones.
        QComboBox *first = nullptr;
        QComboBox *second = nullptr;
    };

    QWidget *functionPage();
    //! The parametric (\a type 1) or polar (2) page.
    QWidget *parameterPage(int type);
    //! The "From" and "To" rows of \a page at \a row and below, and its "Points" row at
    //! \a pointsRow, their controls named after \a prefix.
    static void addLimitRows(Page &page, QGridLayout *grid, const QString &prefix, int row,
                             int pointsRow, const QString &fromLabel, const QString &toLabel,
                             const QString &to);
    //! Checks the limits of the page of \a type, then makes or changes the curve.
    bool acceptPage(int type);
    //! Where the focus goes when the formulas of page \a type give no curve.
    QWidget *firstFormulaControl(int type) const;
    //! The formulas of page \a type, paragraph breaks as line feeds.
    QStringList formulas(int type) const;
    //! The type box and the pages as a choice of \a type in the box leaves them.
    void showType(int type);

    QComboBox *m_typeBox;
    QStackedWidget *m_pages;
    QTextEdit *m_functionBox;
    std::array<Page, 3> m_page;
    QPushButton *m_clearButton;
    QPointer<Graph> m_layer;
    int m_curveIndex = -1;
};

#endif // FUNCTIONDIALOG_H
