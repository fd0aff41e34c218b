// The languages of the user interface: finding the translations, switching between them while
// the program runs, and setting the window's own texts again.

#include "app/ApplicationWindow.h"

#include "app/InterfaceLanguages.h"
#include "app/MainWindowDocks.h"
#include "widgets/MyWidget.h"
#include "widgets/Workspace.h"

#include <QMenu>
#include <QToolBar>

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

} // namespace

void ApplicationWindow::createLanguagesList()
{
    m_languages->findLanguages(m_settings.appLanguage);
}

// Turns a position in locales() into a language code for the overload below. An index outside the
// list, such as -1 for no choice, changes nothing.
void ApplicationWindow::switchToLanguage(int index)
{
    if (index >= 0 && index < m_languages->locales().size())
        switchToLanguage(m_languages->locales().at(index));
}

void ApplicationWindow::switchToLanguage(const QString &code)
{
    // A code without a translation in the list, or the language already in use, leaves settings
    // and texts as they are.
    if (!m_languages->locales().contains(code) || code == m_settings.appLanguage)
        return;
    m_settings.appLanguage = code;
    // Has to come before the texts are set again: tr() looks each text up in the translators
    // installed at that moment.
    m_languages->switchTo(code);
    insertTranslatedStrings();
}

void ApplicationWindow::insertTranslatedStrings()
{
    // The name of a project never saved nor opened.
    if (projectName() == QLatin1String("untitled"))
        setWindowTitle(tr("Kelvaro - untitled"));
    m_docks->retranslate(m_log);
    // Titles are matched to toolbars by position alone: the fifth toolbar gets "Table". toolBars()
    // must therefore keep the order of toolBarTitles and return no more than its seven entries.
    const QList<QToolBar *> bars = toolBars();
    for (int i = 0; i < bars.size(); ++i)
        bars.at(i)->setWindowTitle(tr(toolBarTitles[i]));

    // QT_TR_NOOP only marks the titles for the translation tools and leaves them in the source
    // language; the tr() in the loop translates them.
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
        // The pointers are only compared here, so an entry that its menu does not hold at present
        // is skipped without being touched.
        if (submenu.menu->actions().contains(submenu.entry))
            submenu.entry->setText(tr(submenu.title));
    }

    translateActionsStrings();
    // The menus are fitted to the active window again once the actions have their new texts.
    customMenu(m_workspace->activeProjectWindow());
}

const QStringList &ApplicationWindow::locales() const
{
    return m_languages->locales();
}

QString ApplicationWindow::qmPath() const
{
    return m_languages->qmPath();
}
