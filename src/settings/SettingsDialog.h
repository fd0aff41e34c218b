#ifndef SETTINGSDIALOG_H
#define SETTINGSDIALOG_H

#include <QColor>
#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QListView;
class QMenu;
class QModelIndex;
class QStandardItemModel;
class SettingsPage;
class kSettingsListView;

namespace Ui {
class SettingsDialog;
}

/**
 * \brief The page-based settings window that the main window builds once and keeps.
 *
 * Its root page lists the settings pages as icons under their categories; a double click on
 * an icon of the General list shows its page, "All Settings" goes back to the root. It only
 * shows and navigates its pages: nothing in it reads or writes the settings store, and its
 * search box and view choices act on nothing yet.
 */
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    //! The categories of the root page, in their order there.
    enum Category { General = 0, Table, Plot2D, Plot3D, Fitting, Scripting, CategoryCount };

    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    QSize sizeHint() const override;

protected:
    //! The icon lists grow and shrink with the width that their rows of icons get.
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void getBackToRootSettingsPage();
    //! Shows the page of the General icon at \a index.
    void test(const QModelIndex &index);
    // Each selects the icon at the index in its own list, and only that one on the root page.
    void generalEnsureSelection(const QModelIndex &index);
    void tableEnsureSelection(const QModelIndex &index);
    void plot2dEnsureSelection(const QModelIndex &index);
    void plot3dEnsureSelection(const QModelIndex &index);
    void fittingEnsureSelection(const QModelIndex &index);
    void scriptingEnsureSelection(const QModelIndex &index);

private:
    //! Lists \a page under \a category and puts it into the stack of pages at \a stackIndex.
    void addPage(int category, int stackIndex, SettingsPage *page);
    //! Deselects the icons of every list.
    void clearSelections();
    //! Sets the height of \a view from its row count and the dialog's width, for a view that
    //! cannot measure its items.
    void estimateListHeight(QListView *view);
    void ensureSelection(int category, const QModelIndex &index);
    kSettingsListView *listView(int category) const;
    QLabel *headingLabel(int category) const;

    std::unique_ptr<Ui::SettingsDialog> ui;
    QColor m_baseColor;
    QColor m_textColor;
    QMenu *m_viewMenu;
    QActionGroup *m_viewGroup;
    QAction *m_treeView;
    QAction *m_iconView;
    std::array<QStandardItemModel *, CategoryCount> m_models;
    //! Icons that stand for pages still to come; they open nothing.
    QStandardItemModel *m_placeholderModel;
};

#endif // SETTINGSDIALOG_H
