#ifndef COLUMNATTRIBUTECMD_H
#define COLUMNATTRIBUTECMD_H

#include "core/column/ColumnPrivate.h"

#include <QUndoCommand>

//! The invalid rows of a column's storage, as the attribute commands record and restore them.
struct ColumnInvalidRows {
    using Value = RowAttribute<bool>;
    static const Value &get(const Column::Private &d) { return d.invalidRows(); }
    static void restore(Column::Private &d, const Value &value) { d.replaceData(nullptr, value); }
};

//! The masked rows of a column's storage.
struct ColumnMaskedRows {
    using Value = RowAttribute<bool>;
    static const Value &get(const Column::Private &d) { return d.maskedRows(); }
    static void restore(Column::Private &d, const Value &value) { d.replaceMasks(value); }
};

//! The formulas of a column's storage.
struct ColumnFormulas {
    using Value = RowAttribute<QString>;
    static const Value &get(const Column::Private &d) { return d.formulas(); }
    static void restore(Column::Private &d, const Value &value) { d.replaceFormulas(value); }
};

/**
 * \brief The shape of the commands that change one row attribute of a column: the invalid
 * rows, the masks or the formulas.
 *
 * The first redo records the whole attribute; every redo applies the change again, and undo
 * puts the recorded attribute back, so that whatever the change joined or split returns.
 */
template <typename Attribute>
class ColumnAttributeCmd : public QUndoCommand
{
public:
    void redo() override
    {
        if (!m_recorded) {
            m_old = Attribute::get(*m_col);
            m_recorded = true;
        }
        apply();
    }

    void undo() override { Attribute::restore(*m_col, m_old); }

protected:
    ColumnAttributeCmd(Column::Private *col, const QString &text, QUndoCommand *parent)
        : QUndoCommand(text, parent), m_col(col)
    { }

    virtual void apply() = 0;

    Column::Private *m_col;

private:
    typename Attribute::Value m_old;
    bool m_recorded = false;
};

#endif // COLUMNATTRIBUTECMD_H
