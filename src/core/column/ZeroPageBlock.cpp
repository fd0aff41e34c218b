#include "core/column/ZeroPageBlock.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

void ZeroPageBlock::grow(QVector<double> *block, int size, int capacity)
{
    const int old = block->size();
    if (size <= old)
        return;
    capacity = std::max(capacity, size);
    if (size - old < FarRows) {
        block->reserve(capacity);
        block->resize(size);
        return;
    }
    // A block of the layout QVector gives its own blocks: the header, then the numbers at
    // their alignment; QVector frees it with free(), as its own. calloc() hands out fresh
    // pages of zeros without writing them.
    using Data = QTypedArrayData<double>;
    const size_t headerBytes = sizeof(QArrayData) + alignof(double);
    if (size_t(capacity) > (size_t(INT_MAX) - headerBytes) / sizeof(double))
        throw std::bad_alloc();
    void *memory = std::calloc(1, headerBytes + size_t(capacity) * sizeof(double));
    if (!memory)
        throw std::bad_alloc();
    auto *data = static_cast<Data *>(memory);
    const quintptr start = quintptr(memory) + sizeof(QArrayData);
    const quintptr aligned = (start + alignof(double) - 1) & ~quintptr(alignof(double) - 1);
    data->ref.atomic.storeRelaxed(1);
    data->size = size;
    data->alloc = uint(capacity);
    data->capacityReserved = 0;
    data->offset = qptrdiff(aligned - quintptr(memory));
    // Only the numbers that are not zero are written, so that zeros of a block grown here
    // before stay without pages in this one too.
    const double *from = block->cbegin();
    double *to = data->begin();
    for (int i = 0; i < old; ++i) {
        quint64 bits = 0;
        std::memcpy(&bits, from + i, sizeof bits);
        if (bits != 0)
            to[i] = from[i];
    }
    *block = QVector<double>(QArrayDataPointerRef<double>{data});
}
