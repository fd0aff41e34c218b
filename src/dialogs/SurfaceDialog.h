#ifndef SURFACEDIALOG_H
#define SURFACEDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

/**
 * \brief Asks for a formula z = f(x, y) and the x, y and z ranges of a formula surface.
 *
 * The limits may be any expression; they and the formula are checked with the expression
 * parser before options() hands them on. The formulas used before are offered in an editable
 * list; each accepted formula is reported to the parent when it keeps that list (a
 * SurfaceFunctionHistory, the main window).
 */
class SurfaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SurfaceDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void options(const QString &formula, double xFrom, double xTo, double yFrom, double yTo,
                 double zFrom, double zTo);
    //! The user asked to forget the remembered formulas.
    void clearFunctionsList();
    void custom3DToolBar();

public slots:
    //! Checks the limits and the formula; stays open with a message at the first fault,
    //! otherwise hands them on and closes.
    void accept() override;
    //! Offers \a list after the first formula of the box.
    void insertFunctionsList(const QStringList &list);
    //! Empties the formula box and asks for the remembered formulas to be forgotten.
    void clearList();
    //! Shows \a formula, choosing it in the box when it is listed there.
    void setFunction(const QString &formula);
    void setLimits(double xFrom, double xTo, double yFrom, double yTo, double zFrom, double zTo);

private:
    QComboBox *m_boxFunction;
    //! x start, x end, y start, y end, z start, z end.
    std::array<QLineEdit *, 6> m_limitFields;
    QPushButton *m_buttonOk;
    QPushButton *m_buttonClear;
    QPushButton *m_buttonCancel;
};

#endif // SURFACEDIALOG_H
