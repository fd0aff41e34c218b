#ifndef MEMORYBUDGET_H
#define MEMORYBUDGET_H

#include <QtGlobal>

/**
 * \brief The memory that one table or matrix made from a file may take, and the test of a size
 * against it.
 *
 * Sizes read from files, templates and images are checked here before anything is allocated,
 * at what each cell, row and column really costs once the part and its view hold it, so that
 * a few bytes of a damaged file cannot make the program take all the machine's memory.
 */
class MemoryBudget
{
public:
    //! Bytes one part may take: half the memory the program can have (the machine's, or a
    //! lower limit set on the process or its control group), since a transposition, an undo
    //! backup or a copy briefly needs a second set of cells; while an Override lives, its size.
    static qint64 bytes();
    //! Whether \a rows by \a columns cells at \a cellBytes each, with \a rowBytes for every
    //! row and \a columnBytes for every column, fit into bytes(); false for negative counts
    //! and for sizes that overflow.
    static bool allows(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes,
                       qint64 columnBytes);
    //! The most rows that allows() takes with \a columns at the same costs: 0 when not even
    //! the columns fit, and no bound when a row costs nothing.
    static qint64 mostRows(qint64 columns, qint64 cellBytes, qint64 rowBytes, qint64 columnBytes);
    //! Whether the same size takes more than an eighth of bytes(): a share that a few bytes of
    //! a template should not claim before the user says so.
    static bool isLargeShare(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes,
                             qint64 columnBytes);

    /**
     * \brief Another budget for as long as it lives, the one before it back afterwards.
     *
     * A refusal is then met at sizes that take little time and memory to write and to check,
     * whatever the machine has, which is how the checks are tested.
     */
    class Override
    {
    public:
        explicit Override(qint64 bytes);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        qint64 m_previous;
    };

private:
    //! Whether the size fits into \a budget bytes.
    static bool fits(qint64 budget, qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes,
                     qint64 columnBytes);

    //! The budget of the Override that lives, 0 while none does.
    static qint64 s_override;
};

#endif // MEMORYBUDGET_H
