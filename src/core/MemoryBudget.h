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
    //! Bytes one part may take: half the machine's memory, since a transposition, an undo
    //! backup or a copy briefly needs a second set of cells.
    static qint64 bytes();
    //! Whether \a rows by \a columns cells at \a cellBytes each, with \a rowBytes for every
    //! row and \a columnBytes for every column, fit into bytes(); false for negative counts
    //! and for sizes that overflow.
    static bool allows(qint64 rows, qint64 columns, qint64 cellBytes, qint64 rowBytes, qint64 columnBytes);
};

#endif // MEMORYBUDGET_H
