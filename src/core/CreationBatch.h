#ifndef CREATIONBATCH_H
#define CREATIONBATCH_H

#include "core/filters/NumericFormatSetting.h"

#include <QDateTime>

/**
 * \brief While one lives, the aspects made share one creation time and the numeric columns
 * made share one reading of the user's number display settings.
 *
 * An operation that makes thousands of aspects at once (a wide import, a worksheet of many
 * columns, a paste that adds columns) opens one, so that it reads the local time, which
 * without TZ set consults the zone file, and opens the settings store once instead of once
 * per aspect. Batches nest; the outermost one keeps the readings. Outside a batch every call
 * reads afresh.
 */
class CreationBatch
{
public:
    CreationBatch();
    //! Aspects made while it lives take \a time, unless an outer batch has a time already:
    //! for the parts an aspect makes along with itself.
    explicit CreationBatch(const QDateTime &time);
    ~CreationBatch();

    CreationBatch(const CreationBatch &) = delete;
    CreationBatch &operator=(const CreationBatch &) = delete;

    //! The creation time of an aspect made now.
    static QDateTime creationTime();
    //! How a numeric column made now shows its numbers.
    static NumericFormatSetting::ColumnDefaults numericColumnDefaults();
};

#endif // CREATIONBATCH_H
