#ifndef WHOLENAME_H
#define WHOLENAME_H

#include <QString>
#include <QStringList>

/**
 * \brief Finds worksheet, column and matrix names in texts that join several of them, such as
 * the column associations of curves and the source texts of 3D plots, as whole names only.
 *
 * Names are made of letters, digits, "_" and "-". An occurrence counts only where the text
 * does not run on into a longer name, so that Table1_A is not found in Table1_AB nor Table1
 * in Table10_A: a column's full name or a matrix name must have no name character on either
 * side, a worksheet name must be followed by the "_" that begins a column name and have no
 * name character before it, and a window name may stand either way.
 */
class WholeName
{
public:
    enum Kind {
        Whole, //!< a full column name or a matrix name
        TablePart, //!< a worksheet name, the part of full column names before their "_"
        WindowName //!< a window name, standing alone or as the worksheet part
    };

    static bool isNameCharacter(QChar c)
    {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
    }
    //! The position of the first occurrence of \a name in \a text from \a from on; -1 when
    //! there is none or \a name is empty.
    static int indexIn(const QString &text, const QString &name, Kind kind = Whole, int from = 0);
    static bool contains(const QString &text, const QString &name, Kind kind = Whole);
    //! \a text with every occurrence of \a oldName replaced by \a newName.
    static QString replaced(QString text, const QString &oldName, const QString &newName,
                            Kind kind = Whole);

    // Look-ups by name. Every Whole occurrence of a name in a text begins one of the text's
    // runs, and that run is the name's leading run; so an index of the runs of texts finds
    // every text that holds a name, and a few that do not.
    //! The stretches of name characters of \a text, each as long as it goes.
    static QStringList runs(const QString &text);
    //! The name characters at the start of \a name, up to its first other character.
    static QString leadingRun(const QString &name);
};

#endif // WHOLENAME_H
