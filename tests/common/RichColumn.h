/*
 * Builds a five-row column whose cells and display filter follow the data type of the requested
 * mode, then lays the same invalid row, masks, formulas and descriptive properties over it
 * whatever the type.
 */
#ifndef RICHCOLUMN_H
#define RICHCOLUMN_H

#include "core/column/Column.h"
#include "core/filters/DateTime2StringFilter.h"
#include "core/filters/Double2StringFilter.h"

#include <memory>

const QDateTime sampleTime(QDate(2016, 2, 3), QTime(14, 5, 9, 7));

// A column in the given mode with something of everything a column keeps: cells of all
// kinds, an invalid row, masks, formulas, a designation, a comment and a display format.
inline std::unique_ptr<Column> richColumn(Kelvaro::ColumnMode mode,
                                          const QString &name = QStringLiteral("rich"))
{
    auto column = std::make_unique<Column>(name, mode);
    // The casts of the output filter are unchecked and rely on this type to pick the right filter
    // class.
    switch (column->dataType()) {
    case Kelvaro::TypeDouble:
        // The last value is 0.30000000000000004, which three digits cannot show, so stored number
        // and displayed text differ.
        column->replaceValues(0, {1.5, -0.25, 1e-300, 6.02214076e23, 0.1 + 0.2});
        static_cast<Double2StringFilter *>(column->outputFilter())->setNumDigits(3);
        static_cast<Double2StringFilter *>(column->outputFilter())->setNumericFormat('e');
        break;
    case Kelvaro::TypeQString:
        column->replaceTexts(0, {"a", "b & <c>", QString(), "line\nbreak", "  spaced  "});
        break;
    case Kelvaro::TypeQDateTime:
        column->replaceDateTimes(0, {sampleTime, QDateTime(), sampleTime.addMSecs(1),
                                     sampleTime.addDays(-400),
                                     QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
        // The format drops the time: rows 0 and 2, one millisecond apart, both read 03.02.2016.
        static_cast<DateTime2StringFilter *>(column->outputFilter())
            ->setFormat(QStringLiteral("dd.MM.yyyy"));
        break;
    }
    column->setInvalid(Interval<int>(3, 3));
    column->setMasked(Interval<int>(0, 1));
    // Cells fill rows 0 to 4 only, so this mask and the second formula range reach past them.
    column->setMasked(Interval<int>(4, 6));
    column->setFormula(Interval<int>(0, 2), QStringLiteral("col(\"a\") * 2 < 5"));
    column->setFormula(Interval<int>(5, 9), QStringLiteral("sin(i)"));
    column->setPlotDesignation(Kelvaro::yErr);
    column->setComment(QStringLiteral("first\nsecond"));
    column->setCaptionSpec(QStringLiteral("%n (%c)"));
    return column;
}

#endif // RICHCOLUMN_H
