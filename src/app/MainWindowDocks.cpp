#include "app/MainWindowDocks.h"

#include "app/ApplicationWindow.h"
#include "app/FolderCommands.h"
#include "app/ResultsLog.h"
#include "project/FolderListItem.h"
#include "project/FolderListView.h"
#include "project/WindowListItem.h"
#include "scripting/ConsoleWidget.h"
#include "widgets/Folder.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QSplitter>
#include <QTextEdit>

MainWindowDocks::MainWindowDocks(ApplicationWindow *parent)
    : QObject(parent),
      m_main(parent),
      m_explorerWindow(new QDockWidget(parent)),
      m_consoleWindow(new ConsoleWidget(parent))
{ }

void MainWindowDocks::initExplorer(FolderListView *folderView, FolderListView *windowListView,
                                   FolderCommands *folders)
{
    using W = ApplicationWindow;
    m_explorerWindow->setWindowTitle(tr("Project Explorer"));
    m_explorerWindow->setObjectName(QStringLiteral("explorerWindow"));
    m_explorerWindow->setMinimumHeight(150);
    m_main->addDockWidget(Qt::BottomDockWidgetArea, m_explorerWindow);

    // A rename in progress is committed when its editor loses the focus, as the toolkit's
    // editors do.
    folderView->setHeaderLabels({tr("Folder")});
    folderView->header()->setSectionsClickable(false);
    folderView->setRootIsDecorated(true);
    folderView->header()->setStretchLastSection(true);
    folderView->setHeaderHidden(true);
    folderView->setSelectionMode(QAbstractItemView::SingleSelection);

    folders->connectFolderChanges();
    connect(folderView, &FolderListView::itemRenamed, m_main, &W::renameFolder);
    connect(folderView, &FolderListView::renameAbandoned, m_main,
            [folders](QTreeWidgetItem *item) { folders->folderRenameAbandoned(item); });
    connect(folderView, &FolderListView::contextMenuRequested, m_main,
            qOverload<QTreeWidgetItem *, const QPoint &>(&W::showFolderPopupMenu));
    connectExplorerRequests(folderView);

    Folder *root = m_main->projectFolder();
    root->setFolderListItem(new FolderListItem(folderView, root));

    windowListView->setColumnCount(WindowListItem::LabelColumn + 1);
    windowListView->header()->setStretchLastSection(true);
    windowListView->setRootIsDecorated(false);
    windowListView->setMinimumHeight(80);
    windowListView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *splitter = new QSplitter(Qt::Horizontal, m_explorerWindow);
    splitter->addWidget(folderView);
    splitter->addWidget(windowListView);
    m_explorerWindow->setWidget(splitter);
    splitter->setSizes({50, 50});
    m_explorerWindow->hide();
}

void MainWindowDocks::initLogAndConsole(ResultsLog *log)
{
    QDockWidget *dock = log->dock();
    dock->setObjectName(QStringLiteral("logWindow"));
    dock->setWindowTitle(tr("Results Log"));
    m_main->addDockWidget(Qt::TopDockWidgetArea, dock);
    log->view()->setReadOnly(true);
    dock->setWidget(log->view());
    dock->hide();

    m_consoleWindow->setObjectName(QStringLiteral("consoleWindow"));
    m_main->addDockWidget(Qt::TopDockWidgetArea, m_consoleWindow);
    m_consoleWindow->hide();
}

void MainWindowDocks::connectExplorerRequests(FolderListView *view) const
{
    using W = ApplicationWindow;
    connect(view, &FolderListView::dragItems, m_main, &W::dragFolderItems);
    connect(view, &FolderListView::dropItems, m_main, &W::dropFolderItems);
    connect(view, &FolderListView::renameItem, m_main,
            qOverload<QTreeWidgetItem *>(&W::startRenameFolder));
    connect(view, &FolderListView::addFolderItem, m_main, &W::addFolder);
    connect(view, &FolderListView::deleteSelection, m_main, &W::deleteSelectedItems);
}

void MainWindowDocks::retranslate(ResultsLog *log)
{
    m_main->folderView()->setHeaderLabels({tr("Folder")});
    m_main->windowListView()->setHeaderLabels(
        {tr("Name"), tr("Type"), tr("View"), tr("Created"), tr("Label")});
    m_explorerWindow->setWindowTitle(tr("Project Explorer"));
    log->dock()->setWindowTitle(tr("Results Log"));
    m_consoleWindow->setWindowTitle(tr("Scripting Console"));
}
