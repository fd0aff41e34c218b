/*
 * Builds the settings window around a stack of pages whose index 0 is the root page, with a
 * heading and an icon list for each category. addPage() puts an icon into a category's model and
 * the page into the stack, and a double click in the General list turns the icon's row back into a
 * stack index. Code that works on a category finds its widgets through listView() and
 * headingLabel(), which index by the Category number. On a resize each list gets a new height to
 * suit its icons.
 */
#include "settings/SettingsDialog.h"

#include "settings/ApplicationSettingsPage.h"
#include "settings/GeneralAppreanceSettings.h"
#include "settings/SettingsPage.h"
#include "settings/kSettingsListView.h"

#include "ui_SettingsDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QStandardItemModel>

#include <algorithm>

namespace {

//! The style sheet of a heading label in \a color, a little faded.
QString headingStyle(const QColor &color)
{
    // Each arg() fills the lowest marker left, so the order of the calls matters. An alpha of 150
    // out of 255 leaves the text about 59 percent opaque.
    return QStringLiteral(
               "QLabel {color : rgba(%1,%2,%3,%4); padding-left: 10px; padding-right: 10px; "
               "padding-top: 10px; padding-bottom: 10px}")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(150);
}

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::SettingsDialog>()),
      m_viewMenu(new QMenu(this)),
      m_viewGroup(new QActionGroup(this)),
      m_treeView(new QAction(this)),
      m_iconView(new QAction(this)),
      m_placeholderModel(new QStandardItemModel(this))
{
    // addPage() appends to these models and the lists are attached to them further down, so they
    // have to exist first.
    for (QStandardItemModel *&model : m_models)
        model = new QStandardItemModel(this);
    ui->setupUi(this);
    setWindowIcon(QIcon());

    // The style sheets below take these colours as fixed numbers, so a later change of palette
    // does not reach them.
    m_baseColor = palette().color(QPalette::Base);
    m_textColor = palette().color(QPalette::Text);

    ui->configureButton->setIcon(QIcon(QStringLiteral(":/data/gtk-preferences.svg")));
    ui->settingsButton->setIcon(QIcon(QStringLiteral(":/data/go-previous.svg")));

    for (QAction *action : {m_treeView, m_iconView}) {
        // An action group is exclusive by default, so checking one view unchecks the other.
        m_viewGroup->addAction(action);
        action->setCheckable(true);
        m_viewMenu->addAction(action);
    }
    m_treeView->setText(tr("Tree view"));
    m_iconView->setText(tr("Icon view"));
    ui->configureButton->setMenu(m_viewMenu);

    // The type selector limits the background to scroll areas, so the labels and lists inside keep
    // their own.
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea {background-color : rgba(%1,%2,%3,%4); border: 0;}")
            .arg(m_baseColor.red())
            .arg(m_baseColor.green())
            .arg(m_baseColor.blue())
            .arg(m_baseColor.alpha()));
    ui->generalLabel->setStyleSheet(headingStyle(m_textColor));
    ui->plot2dLabel->setStyleSheet(headingStyle(m_textColor));
    // Headings start hidden and addPage() shows the one of each category that gets a page, so this
    // loop has to run before the pages are added.
    for (int category = 0; category < CategoryCount; ++category)
        headingLabel(category)->hide();

    // Each call appends a row to the General list, and test() opens row r as stack index r + 1.
    // The indexes therefore follow the order of the calls: the third page is row 2 and index 3.
    addPage(General, 1, new ApplicationSettingsPage);
    addPage(General, 2, new ApplicationSettingsPage);
    addPage(General, 3, new GeneralAppreanceSettings);

    const QList<QPair<QString, QString>> placeholders{
        {tr("Open"), QStringLiteral(":/data/document-open-remote.png")},
        {tr("Save"), QStringLiteral(":/data/document-save.png")},
        {tr("Removable Drive"), QStringLiteral(":/data/drive-removable-media-usb-pendrive.png")},
        {tr("Download"), QStringLiteral(":/data/download.png")},
        {tr("Media Player"), QStringLiteral(":/data/media-player.png")},
        {tr("Music Player"), QStringLiteral(":/data/music-player.png")},
        {tr("Qt"), QStringLiteral(":/data/qtlogo.png")}};
    for (const auto &placeholder : placeholders)
        m_placeholderModel->appendRow(
            new QStandardItem(QIcon(placeholder.second), placeholder.first));

    // The 2D Plot list shows what is to come; its own model has no page yet.
    for (int category = 0; category < CategoryCount; ++category)
        listView(category)->setModel(category == Plot2D ? m_placeholderModel : m_models[category]);

    connect(ui->settingsButton, &QPushButton::clicked, this,
            &SettingsDialog::getBackToRootSettingsPage);
    connect(ui->generalListView, &QListView::clicked, this,
            &SettingsDialog::generalEnsureSelection);
    connect(ui->plot2dListView, &QListView::clicked, this, &SettingsDialog::plot2dEnsureSelection);
    connect(ui->generalListView, &QListView::doubleClicked, this, &SettingsDialog::test);
}

// The form class is only declared in the header, so the unique_ptr has to be destroyed here, where
// the class is complete.
SettingsDialog::~SettingsDialog() = default;

QSize SettingsDialog::sizeHint() const
{
    return QSize(610, 420);
}

void SettingsDialog::addPage(int category, int stackIndex, SettingsPage *page)
{
    // Indexed by Category, so a new category needs its prefix at the same position. QT_TR_NOOP
    // only marks the texts for translation; tr() looks them up below.
    static const char *const prefixes[] = {QT_TR_NOOP("General "), QT_TR_NOOP("Table "),
                                           QT_TR_NOOP("2DPlot "),  QT_TR_NOOP("3DPlot "),
                                           QT_TR_NOOP("Fitting "), QT_TR_NOOP("Scripting ")};
    // The icon takes the bare window title, while the page's heading gets the category prefix in
    // front of it.
    auto *item = new QStandardItem(page->windowIcon(), page->windowTitle());
    if (category >= 0 && category < CategoryCount) {
        m_models[category]->appendRow(item);
        page->setTitle(tr(prefixes[category]) + page->windowTitle());
        headingLabel(category)->show();
    } else {
        // No model has taken the item over in this branch, so it is deleted by hand. The page
        // still joins the stack below, without an icon that leads to it.
        qDebug() << "Settings page item not added";
        delete item;
    }
    // The stack becomes the page's parent and so deletes it. An index beyond the end appends the
    // page instead.
    ui->stackedWidget->insertWidget(stackIndex, page);
}

void SettingsDialog::getBackToRootSettingsPage()
{
    // Reverses the four steps of test(); a control that one of them switches has to be switched
    // back by the other.
    ui->stackedWidget->setCurrentIndex(0);
    ui->searchBox->show();
    ui->configureButton->show();
    ui->settingsButton->setEnabled(false);
}

void SettingsDialog::test(const QModelIndex &index)
{
    qDebug() << "sugnal recived " << index.row() << index.data().toString();
    ui->stackedWidget->setCurrentIndex(index.row() + 1);
    ui->searchBox->hide();
    ui->configureButton->hide();
    ui->settingsButton->setEnabled(true);
}

void SettingsDialog::generalEnsureSelection(const QModelIndex &index)
{
    ensureSelection(General, index);
}

void SettingsDialog::tableEnsureSelection(const QModelIndex &index)
{
    ensureSelection(Table, index);
}

void SettingsDialog::plot2dEnsureSelection(const QModelIndex &index)
{
    ensureSelection(Plot2D, index);
}

void SettingsDialog::plot3dEnsureSelection(const QModelIndex &index)
{
    ensureSelection(Plot3D, index);
}

void SettingsDialog::fittingEnsureSelection(const QModelIndex &index)
{
    ensureSelection(Fitting, index);
}

void SettingsDialog::scriptingEnsureSelection(const QModelIndex &index)
{
    ensureSelection(Scripting, index);
}

void SettingsDialog::ensureSelection(int category, const QModelIndex &index)
{
    // Every list keeps a selection of its own, so an icon chosen earlier in another list would
    // stay selected beside the new one.
    clearSelections();
    listView(category)->setCurrentIndex(index);
}

void SettingsDialog::clearSelections()
{
    for (int category = 0; category < CategoryCount; ++category)
        listView(category)->clearSelection();
}

void SettingsDialog::resizeEvent(QResizeEvent *)
{
    for (int category = 0; category < CategoryCount; ++category) {
        kSettingsListView *view = listView(category);
        // The estimate is only the fallback for a list whose fitHeightToItems() returns false.
        if (!view->fitHeightToItems())
            estimateListHeight(view);
    }
}

void SettingsDialog::estimateListHeight(QListView *view)
{
    const int rows = view->model() ? view->model()->rowCount() : 0;
    if (rows == 0) {
        view->setFixedHeight(0);
        return;
    }
    // The grid's width also serves as the height of a row. With 7 icons, a grid of 100 and a
    // dialog 610 wide, rowWidth is 560, 700 / 560 gives 1 full row, one more is added for the
    // rest, and the height is 2 * 100 + 5 = 205.
    const int grid = view->gridSize().width();
    // At least one icon a row, however narrow the dialog.
    const int rowWidth = std::max(width() - 50, 1);
    view->setFixedHeight((rows * grid / rowWidth + 1) * grid + 5);
}

kSettingsListView *SettingsDialog::listView(int category) const
{
    // The order has to be that of the Category enum, since the number is used as the index without
    // a check. Callers pass a loop value below CategoryCount or one of the enum's constants.
    const std::array<kSettingsListView *, CategoryCount> views{
        ui->generalListView, ui->tableListView,   ui->plot2dListView,
        ui->plot3dListView,  ui->fittingListView, ui->scriptingListView};
    return views[category];
}

QLabel *SettingsDialog::headingLabel(int category) const
{
    // Same order as the enum again; addPage() checks the category's range before it asks for a
    // label.
    const std::array<QLabel *, CategoryCount> labels{ui->generalLabel, ui->tableLabel,
                                                     ui->plot2dLabel,  ui->plot3dLabel,
                                                     ui->fittingLabel, ui->scriptingLabel};
    return labels[category];
}
