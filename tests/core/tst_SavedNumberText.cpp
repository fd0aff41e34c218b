#include "core/SavedNumberText.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

//! What the toolkit writes for \a value, which every saved text must be.
QString toolkitText(double value)
{
    return QString::number(value, 'e', 16);
}

QString savedText(double value)
{
    QString text;
    SavedNumberText::append(&text, value);
    return text;
}

} // namespace

// Saved files keep their bytes: every number must come out as the toolkit writes it.
class TestSavedNumberText : public QObject
{
    Q_OBJECT

private slots:
    void textIsTheToolkits_data()
    {
        QTest::addColumn<double>("value");
        // Zeros of both signs, infinities and NaN; the ends of the normal and subnormal
        // ranges; values exactly halfway between two texts, where the standard library would
        // round to an even last digit; values just beside them.
        const double halfway = std::ldexp(1.0, -25);
        const QVector<QPair<const char *, double>> rows{
            {"zero", 0.0},
            {"negative zero", -0.0},
            {"infinity", std::numeric_limits<double>::infinity()},
            {"negative infinity", -std::numeric_limits<double>::infinity()},
            {"NaN", std::numeric_limits<double>::quiet_NaN()},
            {"negative NaN", -std::numeric_limits<double>::quiet_NaN()},
            {"largest", DBL_MAX},
            {"negative largest", -DBL_MAX},
            {"smallest normal", DBL_MIN},
            {"largest subnormal", std::nextafter(DBL_MIN, 0.0)},
            {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
            {"negative subnormal", -DBL_MIN / 3},
            {"halfway power of two", halfway},
            {"halfway fraction", 146820686081298.125},
            {"negative halfway fraction", -1393520913245595.25},
            {"beside halfway", std::nextafter(halfway, 1.0)},
            {"one", 1.0},
            {"tenth", 0.1},
            {"integer", 2000.0},
            {"large integer", 9007199254740993.0},
            {"power of ten", 1e22},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << row.second;
    }

    void textIsTheToolkits()
    {
        QFETCH(double, value);
        QCOMPARE(savedText(value), toolkitText(value));
    }

    void randomTextsAreTheToolkits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("any bits") << 0;
        QTest::newRow("fractions of few bits") << 1;
        QTest::newRow("decimals") << 2;
    }

    // Millions of values: any bit pattern, values of few fractional bits (where halfway
    // values lie) and short decimals as people type them.
    void randomTextsAreTheToolkits()
    {
        QFETCH(int, kind);
        std::mt19937_64 random(20261218 + kind);
        QString text;
        for (int i = 0; i < 1000000; ++i) {
            double value = 0;
            if (kind == 0) {
                const std::uint64_t bits = random();
                std::memcpy(&value, &bits, sizeof value);
            } else if (kind == 1) {
                value = std::ldexp(double(std::int64_t(random() >> 11) - (std::int64_t(1) << 52)),
                                   int(random() % 90) - 70);
            } else {
                value = double(std::int64_t(random() % 2000000001) - 1000000000)
                        / std::pow(10.0, int(random() % 12));
            }
            text.resize(0);
            SavedNumberText::append(&text, value);
            if (text != toolkitText(value))
                QFAIL(qPrintable(QStringLiteral("%1 written as %2").arg(toolkitText(value), text)));
        }
    }

    void appendsToWhatIsThere()
    {
        QString text = QStringLiteral("<cell>");
        SavedNumberText::append(&text, 0.5);
        SavedNumberText::append(&text, 0.0);
        QCOMPARE(text, QStringLiteral("<cell>5.0000000000000000e-010.0000000000000000e+00"));
    }
};

QTEST_APPLESS_MAIN(TestSavedNumberText)
#include "tst_SavedNumberText.moc"
