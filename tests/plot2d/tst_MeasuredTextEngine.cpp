/*
 * Compares a text engine that keeps its measurements with Qwt's plain engine, which serves as the
 * reference for sizes, heights and margins. Each text is measured twice, first fresh and then from
 * what was kept, for several fonts and flags. A last test makes sure that a plot's texts really go
 * to this engine.
 */
#include "plot2d/MeasuredTextEngine.h"
#include "plot2d/Plot.h"

#include <QtTest>

#include <qwt_text.h>

class TestMeasuredTextEngine : public QObject
{
    Q_OBJECT

private slots:
    void measuresAsThePlainEngine_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        const QFont plain = QApplication::font();
        QFont bold(plain.family(), 12, QFont::Bold);
        QFont italic(plain.family(), 8);
        italic.setItalic(true);
        // One engine measures every row, so that a text kept for one font shows in another.
        for (const auto &[name, font] :
             {std::pair<const char *, QFont>{"plain", plain}, {"bold", bold}, {"italic", italic}}) {
            const QByteArray prefix(name);
            QTest::newRow((prefix + " label").constData())
                << font << 0 << QStringLiteral("-2.5e+06");
            QTest::newRow((prefix + " label centred").constData())
                << font << int(Qt::AlignCenter) << QStringLiteral("-2.5e+06");
            QTest::newRow((prefix + " title wrapped").constData())
                << font << int(Qt::AlignCenter | Qt::TextWordWrap)
                << QStringLiteral("X Axis Title of many words");
            QTest::newRow((prefix + " two lines").constData())
                << font << 0 << QStringLiteral("a\nbc");
            QTest::newRow((prefix + " empty").constData()) << font << 0 << QString();
        }
    }

    void measuresAsThePlainEngine()
    {
        QFETCH(QFont, font);
        QFETCH(int, flags);
        QFETCH(QString, text);
        // Static, so that measurements kept in one data row are still there in the next and a
        // mix-up of fonts or flags would show.
        static const MeasuredTextEngine measured;
        const QwtPlainTextEngine plain;
        // The second time from what was kept.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(measured.textSize(font, flags, text), plain.textSize(font, flags, text));
            // Two widths for the same text: a height kept for 30 must not be returned for 500.
            for (const double width : {30.0, 500.0})
                QCOMPARE(measured.heightForWidth(font, flags, text, width),
                         plain.heightForWidth(font, flags, text, width));
            // Row 0 takes the margins of the engine under test, row 1 those of the reference.
            double margins[2][4];
            measured.textMargins(font, text, margins[0][0], margins[0][1], margins[0][2],
                                 margins[0][3]);
            plain.textMargins(font, text, margins[1][0], margins[1][1], margins[1][2],
                              margins[1][3]);
            for (int side = 0; side < 4; ++side)
                QCOMPARE(margins[0][side], margins[1][side]);
        }
    }

    void plotTextsAreMeasuredByIt()
    {
        // Qwt keeps its engines for the whole process, so the lookup comes only after a plot has
        // been made.
        const Plot plot(nullptr);
        QVERIFY(dynamic_cast<const MeasuredTextEngine *>(QwtText::textEngine(QwtText::PlainText)));
        const QwtText title = plot.axisTitle(QwtPlot::xBottom);
        // AutoText lets Qwt choose the engine by the content of the text, and the default axis
        // title must end up at the same one.
        QVERIFY(dynamic_cast<const MeasuredTextEngine *>(
            QwtText::textEngine(title.text(), QwtText::AutoText)));
    }
};

QTEST_MAIN(TestMeasuredTextEngine)
#include "tst_MeasuredTextEngine.moc"
