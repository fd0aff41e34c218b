#ifndef TABLETEMPLATE_H
#define TABLETEMPLATE_H

#include "core/Kelvaro.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace future {
class Table;
}

/**
 * \brief The keyed lines of a worksheet template: the shape, names and designations, widths,
 * formulas, modes and comments of the columns, without cells.
 *
 * Writes the blocks from a table part and reads them back, also in the older forms, into
 * lists that the worksheet window applies. Nothing is quoted or escaped, so a tab or line
 * break inside a name or comment splits it when read. Static members only.
 */
class TableTemplate
{
public:
    //! The blocks of a template body; a block is absent when the lines end before it.
    struct Body {
        std::optional<QStringList> header;
        std::optional<QStringList> widths;
        //! One entry per column, a formula or empty.
        std::optional<QStringList> formulas;
        std::optional<QStringList> types;
        std::optional<QStringList> comments;
    };

    //! The template body: size, \a geometry unchanged, then every block and "</table>".
    static QString body(const future::Table &table, const QString &geometry);
    //! "header" and per column a tab, its name and its designation's mark.
    static QString header(const future::Table &table);
    //! "ColWidth", a tab, and per column its width and a tab.
    static QString columnWidths(const future::Table &table);
    //! "<com>", one "<col nr=...>" block per column whose formula at row 0 is not empty, "</com>".
    static QString commands(const future::Table &table);
    //! "ColType" and per column a tab, its mode and the fixed old format part ";0/6".
    static QString columnTypes(const future::Table &table);
    //! "Comments", a tab, and per column its comment and a tab.
    static QString comments(const future::Table &table);

    //! Reads the lines of a body that follow its geometry line, for a table of \a columns.
    //! Keys are not compared except those that choose the formula form.
    static Body readBody(const QStringList &lines, int columns);
    //! Reads the blocks from \a lines by their keys, in any order, for a table of \a columns;
    //! lines with other keys are skipped.
    static Body readKeyedLines(const QStringList &lines, int columns);
    //! The name of a header entry, with every "_" as "-", and the designation of the first
    //! mark found in it ("[X]", "[Y]", "[Z]", "[xEr]", "[yEr]"), which is removed.
    static QString headerName(const QString &entry, Kelvaro::PlotDesignation *designation);
    //! The old type code of a type entry ("6;0/6" gives 6); 0 when it is no number.
    static int typeCode(const QString &entry);
    //! The column mode of an old type code; -1 when the column keeps its mode.
    static int modeOfTypeCode(int code);

private:
    TableTemplate() = delete;
};

#endif // TABLETEMPLATE_H
