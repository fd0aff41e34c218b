#ifndef ZEROPAGEBLOCK_H
#define ZEROPAGEBLOCK_H

#include <QVector>

/**
 * \brief Lengthens a block of numbers with zeros that take no memory until they are written.
 *
 * A row far below the others makes its column that long. Grown in the usual way, the block
 * has every number up to that row written as 0, which takes as much time and memory as a
 * column full of numbers. Grown here, the new numbers lie in memory that is handed out zeroed,
 * which the system backs with pages only as they are written: the rows between cost neither
 * time nor memory until they are. An empty numeric cell is 0 with its row marked invalid, so
 * these zeros are the empty cells they stand for.
 */
class ZeroPageBlock
{
public:
    //! Growth by fewer numbers than this takes the usual way: zeroing them takes no time worth
    //! saving, and the block stays with the allocator that Qt uses.
    static constexpr int FarRows = 1 << 16;

    //! Makes \a block \a size numbers long, the numbers added 0, with room for at least
    //! \a capacity numbers; a block as long or longer stays. Throws std::bad_alloc, leaving
    //! \a block as it was, when the memory cannot be had.
    static void grow(QVector<double> *block, int size, int capacity);
};

#endif // ZEROPAGEBLOCK_H
