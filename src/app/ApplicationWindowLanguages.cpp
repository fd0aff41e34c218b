// The languages of the user interface: finding the translations, switching between them while
// the program runs, and setting the window's own texts again.

#include "app/ApplicationWindow.h"

#include "widgets/Workspace.h"
#include "widgets/MyWidget.h"
#include "project/FolderListView.h"
#include "scripting/ConsoleWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QToolBar>
#include <QTranslator>

namespace {

// The toolbars' titles, in the order of ApplicationWindow::toolBars().
const char *const toolBarTitles[] = {
    QT_TRANSLATE_NOOP("ApplicationWindow", "File"),
    QT_TRANSLATE_NOOP("ApplicationWindow", "Edit"),
    QT_TRANSLATE_NOOP("ApplicationWindow", "Graph"),
    QT_TRANSLATE_NOOP("ApplicationWindow", "Plot"),
    QT_TRANSLATE_NOOP("ApplicationWindow", "Table"),
    QT_TRANSLATE_NOOP("ApplicationWindow", "Matrix Plot"),
    QT_TRANSLATE_NOOP("ApplicationWindow", "3D Surface"),
};

const QString sourceLanguage = QStringLiteral("en");
const QString programFilePrefix = QStringLiteral("Kelvaro_");

//! The language codes of the program's translation files in \a folder.
QStringList languagesIn(const QString &folder)
{
    QStringList codes;
    const QStringList files =
        QDir(folder).entryList({programFilePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files) {
        const int start = file.indexOf(QLatin1Char('_')) + 1;
        codes << file.mid(start, file.indexOf(QLatin1Char('.'), start) - start);
    }
    return codes;
}

//! Loads the program's and the toolkit's texts of \a code from \a folder, each from the working
//! directory where \a folder has none. A translator that finds no file is left empty.
void loadLanguage(QTranslator *program, QTranslator *toolkit, const QString &code,
                  const QString &folder)
{
    const QString programFile = programFilePrefix + code;
    if (!program->load(programFile, folder))
        program->load(programFile);
    const QString toolkitFile = QStringLiteral("qt_") + code;
    if (!toolkit->load(toolkitFile, folder + QStringLiteral("/qt")))
        toolkit->load(toolkitFile);
}

} // namespace

void ApplicationWindow::createLanguagesList()
{
    m_appTranslator = new QTranslator(this);
    m_qtTranslator = new QTranslator(this);
    QCoreApplication::installTranslator(m_appTranslator);
    QCoreApplication::installTranslator(m_qtTranslator);

    m_qmPath = QStringLiteral("./translations");
    m_locales = languagesIn(m_qmPath);
    if (m_locales.isEmpty()) {
        m_qmPath = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        m_locales = languagesIn(m_qmPath);
    }
    // A translation file of the source language lists it only once.
    m_locales << sourceLanguage;
    m_locales.removeDuplicates();
    m_locales.sort();

    if (m_settings.appLanguage != sourceLanguage)
        loadLanguage(m_appTranslator, m_qtTranslator, m_settings.appLanguage, m_qmPath);
}

void ApplicationWindow::switchToLanguage(int index)
{
    if (index >= 0 && index < m_locales.size())
        switchToLanguage(m_locales.at(index));
}

void ApplicationWindow::switchToLanguage(const QString &code)
{
    if (!m_locales.contains(code) || code == m_settings.appLanguage)
        return;
    m_settings.appLanguage = code;
    if (code == sourceLanguage) {
        for (QTranslator **translator : {&m_appTranslator, &m_qtTranslator}) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = new QTranslator(this);
            QCoreApplication::installTranslator(*translator);
        }
    } else {
        loadLanguage(m_appTranslator, m_qtTranslator, code, m_qmPath);
    }
    insertTranslatedStrings();
}

void ApplicationWindow::insertTranslatedStrings()
{
    // The name of a project never saved nor opened.
    if (m_projectName == QLatin1String("untitled"))
        setWindowTitle(tr("Kelvaro - untitled"));
    m_folderView->setHeaderLabels({tr("Folder")});
    m_windowListView->setHeaderLabels(
        {tr("Name"), tr("Type"), tr("View"), tr("Created"), tr("Label")});
    m_explorerWindow->setWindowTitle(tr("Project Explorer"));
    m_logWindow->setWindowTitle(tr("Results Log"));
    m_consoleWindow->setWindowTitle(tr("Scripting Console"));
    const QList<QToolBar *> bars = toolBars();
    for (int i = 0; i < bars.size(); ++i)
        bars.at(i)->setWindowTitle(tr(toolBarTitles[i]));

    const struct {
        QMenu *menu;
        QAction *entry;
        const char *title;
    } submenus[] = {
        {analysisMenu, translateMenuID, QT_TR_NOOP("&Translate")},
        {analysisMenu, smoothMenuID, QT_TR_NOOP("&Smooth")},
        {analysisMenu, filterMenuID, QT_TR_NOOP("&FFT Filter")},
        {quickFitMenu, fitExpMenuID, QT_TR_NOOP("Fit E&xponential Decay")},
        {quickFitMenu, multiPeakMenuID, QT_TR_NOOP("Fit &Multi-Peak")},
    };
    for (const auto &submenu : submenus) {
        if (submenu.menu->actions().contains(submenu.entry))
            submenu.entry->setText(tr(submenu.title));
    }

    translateActionsStrings();
    customMenu(m_workspace->activeProjectWindow());
}

const QStringList &ApplicationWindow::locales() const
{
    return m_locales;
}

QString ApplicationWindow::qmPath() const
{
    return m_qmPath;
}

QString ApplicationWindow::appLanguage() const
{
    return m_settings.appLanguage;
}
