#include "app/InterfaceLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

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

InterfaceLanguages::InterfaceLanguages(QObject *parent) : QObject(parent)
{ }

void InterfaceLanguages::findLanguages(const QString &code)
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

    if (code != sourceLanguage)
        loadLanguage(m_appTranslator, m_qtTranslator, code, m_qmPath);
}

void InterfaceLanguages::switchTo(const QString &code)
{
    if (code != sourceLanguage) {
        loadLanguage(m_appTranslator, m_qtTranslator, code, m_qmPath);
        return;
    }
    for (QTranslator **translator : {&m_appTranslator, &m_qtTranslator}) {
        QCoreApplication::removeTranslator(*translator);
        delete *translator;
        *translator = new QTranslator(this);
        QCoreApplication::installTranslator(*translator);
    }
}
