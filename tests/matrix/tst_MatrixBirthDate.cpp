#include "matrix/Matrix.h"
#include "matrix/future_Matrix.h"
#include "scripting/MuParserScripting.h"

#include <QtTest>

#include <memory>

namespace {

// Before the application exists, so that the system locale is one whose short format writes
// the year with two digits.
const bool twoDigitYears = qputenv("LC_ALL", "en_US.UTF-8");

} // namespace

class TestMatrixBirthDate : public QObject
{
    Q_OBJECT

private slots:
    void birthDateIsTheCreationTime()
    {
        const QString format = QLocale::system().dateTimeFormat(QLocale::ShortFormat);
        QVERIFY(twoDigitYears && !format.contains(QLatin1String("yyyy")));

        // The part owns the window.
        auto *window = new Matrix(new MuParserScripting(nullptr), 1, 1, QStringLiteral("M"));
        const std::unique_ptr<future::Matrix> part(window->matrix());
        const QDateTime created = part->creationTime();
        const QString text = QLocale::system().toString(created, QLocale::ShortFormat);
        QCOMPARE(window->birthDate(), text);
        QCOMPARE(window->MyWidget::birthDate(), text);
        // Its own text leaves the time as it is, to the millisecond.
        window->setBirthDate(text);
        QCOMPARE(part->creationTime(), created);

        // A short year lands in the latest century that keeps the time in the past.
        const QDateTime past(QDate(2021, 3, 4), QTime(5, 6));
        const QString pastText = QLocale::system().toString(past, QLocale::ShortFormat);
        window->setBirthDate(pastText);
        QCOMPARE(part->creationTime(), past);
        QCOMPARE(window->birthDate(), pastText);

        // A text that does not read is kept as text, the time stays.
        window->setBirthDate(QStringLiteral("no date"));
        QCOMPARE(part->creationTime(), past);
        QCOMPARE(window->MyWidget::birthDate(), QStringLiteral("no date"));
    }
};

QTEST_MAIN(TestMatrixBirthDate)
#include "tst_MatrixBirthDate.moc"
