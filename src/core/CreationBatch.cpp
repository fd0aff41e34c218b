/*
 * Counts the open batches per thread; while the count is above 0, both getters fill a shared
 * reading on first request and return it from then on.
 */
#include "core/CreationBatch.h"

#include <optional>

namespace {

// The readings of the batches open in this thread.
struct Readings {
    int depth = 0;
    std::optional<QDateTime> time;
    std::optional<NumericFormatSetting::ColumnDefaults> numericDefaults;
};

thread_local Readings readings;

} // namespace

CreationBatch::CreationBatch()
{
    ++readings.depth;
}

CreationBatch::CreationBatch(const QDateTime &time)
{
    ++readings.depth;
    // Applies inside an outer batch too if no time was read yet, and then outlasts this batch.
    if (!readings.time)
        readings.time = time;
}

CreationBatch::~CreationBatch()
{
    // Going from 2 to 1 keeps the readings for the outer batch.
    if (--readings.depth == 0)
        readings = Readings();
}

QDateTime CreationBatch::creationTime()
{
    if (readings.depth == 0)
        return QDateTime::currentDateTime();
    if (!readings.time)
        readings.time = QDateTime::currentDateTime();
    return *readings.time;
}

NumericFormatSetting::ColumnDefaults CreationBatch::numericColumnDefaults()
{
    if (readings.depth == 0)
        return NumericFormatSetting::columnDefaults();
    // Settings changed after this first reading stay unseen until the depth returns to 0.
    if (!readings.numericDefaults)
        readings.numericDefaults = NumericFormatSetting::columnDefaults();
    return *readings.numericDefaults;
}
