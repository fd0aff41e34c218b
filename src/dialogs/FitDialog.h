#ifndef FITDIALOG_H
#define FITDIALOG_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidgetList>

#include <vector>

class ColorBox;
class Fit;
class Graph;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
struct FitSettings;

/**
 * \brief The fit wizard: the user picks or writes a model function, states its parameters,
 * fits it to a curve of a graph layer and chooses what the fit produces.
 *
 * Its three pages come in this order: the function page, where a model is taken from the
 * user's own functions, the built-in models, the parser's functions or the fit plug-ins, or
 * written in the editor; the fit page with the parameters' start values; and the output page.
 * The user's functions are kept in step with the main window, which remembers them between
 * runs: every change is sent to it at once. The last fit object stays, a child of the main
 * window, until the next fit, so that the output page can still make its tables and legend.
 * The dialog reaches its parent, the main window, only as an AnalysisHost and a
 * FitWizardHost.
 */
class FitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FitDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    //! The user emptied the list of their functions.
    void clearFunctionsList();
    //! The user's functions changed; \a functions is the whole list, one stored text each.
    void saveFunctionsList(const QStringList &functions);

public slots:
    //! Takes the stored texts in \a list ("name(x, parameters)=formula") as the user's
    //! functions, after those already known; blank entries are skipped.
    void addUserFunctions(const QStringList &list);
    //! Forgets every user function, here and in the main window.
    void clearUserFunctions();
    //! Empties the name, parameter and expression fields.
    void resetFunction();
    //! Lists the functions of \a category (user defined, built-in, basic, plug-ins) and
    //! shows the controls that go with it.
    void showFunctionsList(int category);
    //! Appends the parser's call templates to the function list.
    void showParseFunctions();
    //! Appends the names of the user's functions to the function list.
    void showUserFunctions();
    //! Adds the fit plug-ins found in the main window's plug-in folder; a library that lacks
    //! its name, formula or parameter texts is left out without a word.
    void loadPlugins();
    //! Explains the function at \a row of the function list and, while a listed function is
    //! used unchanged, puts it into the editor.
    void showExpression(int row);
    //! Inserts the explained function into the editor, in the basic category as a call
    //! around the selected text.
    void pasteExpression();
    //! Inserts the name of the current function into the editor.
    void pasteFunctionName();
    //! With \a on the current function is used unchanged: its name, expression and parameters
    //! fill the locked fields. Without, the fields are free to edit, their texts kept.
    void setFunction(bool on);
    //! Stores the edited function as a user function, replacing one of the same name; a
    //! function that could not be used is refused with a message.
    void saveUserFunction();
    //! Forgets the user function that is current in the list.
    void removeUserFunction();
    void setBuiltInFunctionNames();
    void setBuiltInFunctions();
    //! Whether the name of some user function occurs in \a text.
    bool containsUserFunctionName(const QString &text) const;
    //! Asks for another plug-in folder, which holds until the program ends, and lists its
    //! plug-ins instead.
    void choosePluginsFolder();

    void showEditPage();
    //! Makes one row of the parameter table for each parameter of the function, and shows the
    //! fit page.
    void showFitPage();
    void showAdvancedPage();
    //! Shows the number of points while the fit curve is a function of uniform x.
    void showPointsBox(bool);

    //! Fits the curves of \a layer, not owned: lists its analysable curves, the range
    //! selector's one current, and follows the range selector and the layer's closing.
    //! Nothing for a null layer.
    void setGraph(Graph *layer);
    //! The x range of the curve titled \a title into the limit fields; nothing for a title
    //! without a curve.
    void activateCurve(const QString &title);
    //! The range selector's x range into the limit fields.
    void changeDataRange();
    //! The worksheets whose columns may give the points' errors, in list order.
    void setSrcTables(const QWidgetList &tables);
    //! Lists the columns of the worksheet at \a index of the table list.
    void selectSrcTable(int index);
    //! The table and column lists are for "Arbitrary Dataset" only.
    void yErrorSourceChanged(int index);
    //! Whether every initial value can be read; the first that cannot is reported and made
    //! the current cell.
    bool validInitialValues();
    //! Makes the built-in fit \a name the kept fit and starts it from \a initialValues,
    //! times turned into the rates the models solve for; a polynomial takes no values.
    void fitBuiltInFunction(const QString &name, double *initialValues);
    //! The parameters of the kept fit as a worksheet named after the name field.
    void showParametersTable();
    //! The covariance of the kept fit as a matrix named after the covariance field.
    void showCovarianceMatrix();
    //! The output page's choices into the main window's fit settings, which are stored.
    void applyChanges();
    //! Removes the layer's fit curves and lists its curves anew.
    void deleteFitCurves();
    //! Fits the chosen curve with the model and options of the pages; never closes the
    //! dialog, so that the fitted values can start the next fit.
    void accept() override;
    //! Closes through closeEvent(), so that Escape too pastes the legend when asked to.
    void reject() override;

protected:
    //! Pastes the kept fit's legend onto a living layer when asked to.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void enableApplyChanges();

private:
    enum Category { UserDefined = 0, BuiltIn = 1, Basic = 2, Plugins = 3 };
    enum ParameterColumn { NameColumn = 0, ValueColumn = 1, ConstantColumn = 2 };

    void initEditPage();
    void initFitPage();
    void initAdvancedPage();
    //! The fit settings of the main window, or the defaults without one.
    FitSettings fitSettings() const;
    //! The parameter names of the built-in function at \a row, for the current order.
    QStringList builtInParameters(int row) const;
    //! The formula of the user function at \a index: its stored text after the first "=".
    QString userFunctionFormula(int index) const;
    //! Whether the function list shows the functions of \a category.
    bool shows(Category category) const;
    //! The layer while it and its graph window live; null once either is gone or while
    //! either is torn down.
    Graph *fitGraph() const;
    //! The text a limit is written as: the shortest that the user's number format reads back
    //! exactly.
    static QString limitText(double value);
    //! The number in \a text: a number in the user's format as it is, any other text as an
    //! expression. A refused expression is shown in a box titled \a title, \a focus gets
    //! the focus, and false.
    bool readNumber(const QString &text, const QString &title, QWidget *focus, double *value);
    //! A fitted value as the value cells show it, to the chosen significant digits.
    QString outputText(double value) const;
    //! Whether \a row of the parameter table is held constant.
    bool isConstant(int row) const;
    //! The model as the formula fit takes it: definitions of the constants, whose values are
    //! at their rows of \a values, of the built-in and the user's functions it uses, then the
    //! function text.
    QString modelFormula(const std::vector<double> &values) const;
    //! Refuses a result name field left empty; otherwise a name no window has.
    bool uniqueResultName(const QLineEdit *field, const QString &emptyText, QString *name);
    //! A new fit of the built-in function \a name on the layer, a child of the main window;
    //! null for another name or without a layer.
    Fit *newBuiltInFit(const QString &name) const;
    //! Turns the times among the parameter \a values of the built-in function \a name into
    //! the rates its model solves for, or rates back into times.
    static void swapTimesAndRates(const QString &name, double *values);
    //! Fills the value cells of a built-in function with the values its quick fit would start
    //! from, guessed from the points of the chosen curve between the limits; once for a
    //! model, curve and range, so that fitted and typed values stay.
    void guessBuiltInValues();

    QStringList m_userFunctions;
    QStringList m_userFunctionNames;
    QStringList m_userFunctionParameters;
    QStringList m_builtInFunctionNames;
    QStringList m_builtInFunctions;
    QStringList m_pluginFunctionNames;
    QStringList m_pluginFunctions;
    QStringList m_pluginFiles;
    QStringList m_pluginParameters;

    QStackedWidget *m_pages;

    // The function page.
    QListWidget *m_categoryBox;
    QListWidget *m_funcBox;
    QTextEdit *m_explainBox;
    QCheckBox *m_boxUseBuiltIn;
    QLabel *m_polynomOrderLabel;
    QSpinBox *m_boxOrder;
    QPushButton *m_buttonPlugins;
    QPushButton *m_buttonClearUsrList;
    QLineEdit *m_boxName;
    QLineEdit *m_boxParam;
    QPushButton *m_btnAddFunc;
    QPushButton *m_btnDelFunc;
    QPlainTextEdit *m_editBox;
    QPushButton *m_btnAddTxt;
    QPushButton *m_btnAddName;
    QPushButton *m_buttonClear;

    // The fit page.
    QLabel *m_lblFunction;
    QTextEdit *m_boxFunction;
    QTableWidget *m_boxParams;
    QComboBox *m_boxCurve;
    QComboBox *m_boxAlgorithm;
    ColorBox *m_boxColor;
    QLineEdit *m_boxFrom;
    QLineEdit *m_boxTo;
    QSpinBox *m_boxIterations;
    QLineEdit *m_boxTolerance;
    QComboBox *m_boxYErrorSource;
    QComboBox *m_tableNamesBox;
    QComboBox *m_colNamesBox;

    // The output page.
    QRadioButton *m_generatePointsBtn;
    QRadioButton *m_samePointsBtn;
    QLabel *m_generatePointsLabel;
    QSpinBox *m_generatePointsBox;
    QSpinBox *m_boxPrecision;
    QLineEdit *m_paramTableName;
    QLineEdit *m_covMatrixName;
    QCheckBox *m_scaleErrorsBox;
    QCheckBox *m_logBox;
    QCheckBox *m_plotLabelBox;
    QPushButton *m_btnApply;

    //! The layer, not owned.
    QPointer<Graph> m_fitGraph;
    //! The worksheets offered for the points' errors; empty until some are given.
    QList<QPointer<QWidget>> m_sourceTables;
    //! The last fit, a child of the main window; kept until the next fit.
    QPointer<Fit> m_activeFit;
    //! The model, curve and range the value cells were last guessed for.
    QString m_guessedFor;
};

#endif // FITDIALOG_H
