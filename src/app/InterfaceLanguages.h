#ifndef INTERFACELANGUAGES_H
#define INTERFACELANGUAGES_H

#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

/**
 * \brief The languages of the user interface: the codes of the translation files found beside
 * the program, and the translators of the language in use, installed in the application.
 *
 * The source language needs no file: switching to it leaves the translators empty.
 */
class InterfaceLanguages : public QObject
{
public:
    explicit InterfaceLanguages(QObject *parent);

    //! Installs the translators and looks for the translation files, in "./translations" and
    //! else beside the program; loads those of \a code unless it is the source language.
    void findLanguages(const QString &code);
    //! Loads the texts of \a code, one of locales(); empties the translators for the source
    //! language.
    void switchTo(const QString &code);
    //! The codes of the languages found, the source language among them, sorted.
    const QStringList &locales() const { return m_locales; }
    //! The folder the translation files were found in.
    QString qmPath() const { return m_qmPath; }

private:
    QTranslator *m_appTranslator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
    QString m_qmPath;
    QStringList m_locales;
};

#endif // INTERFACELANGUAGES_H
