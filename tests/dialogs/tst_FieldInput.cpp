/*
 * Checks both forms of readField(): one returns an optional number, the other writes to a variable
 * and returns whether it did. A lambda plays the evaluator and either gives 2.5 or throws a parser
 * error, so the field's own text has no part in the result.
 */
#include "common/MessageBoxRecorder.h"
#include "dialogs/FieldInput.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <muParser.h>

class TestFieldInput : public QObject
{
    Q_OBJECT

private slots:
    void readsOrRefuses_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("read");
        // An empty message stands for a field whose text evaluates to 2.5.
        QTest::newRow("a value") << QString() << true;
        QTest::newRow("a parser error") << QStringLiteral("Unexpected end of expression") << false;
    }

    void readsOrRefuses()
    {
        QFETCH(QString, message);
        QFETCH(bool, read);
        QDialog dialog;
        auto *other = new QLineEdit;
        auto *field = new QLineEdit;
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(other);
        layout->addWidget(field);
        dialog.show();
        // The focus starts on the other field, so it can be seen to move to a refused field and to
        // stay put after a good one.
        other->setFocus();
        const auto evaluate = [&message]() -> double {
            if (!message.isEmpty())
                throw mu::ParserError(message.toStdString());
            return 2.5;
        };

        MessageBoxRecorder boxes;
        const std::optional<double> value =
            readField(field, &dialog, QStringLiteral("Start limit error"), evaluate);
        // A number the evaluator never gives, so an untouched variable can be told from one that
        // was written.
        double into = -1.0;
        QCOMPARE(readField(field, &dialog, QStringLiteral("Start limit error"), evaluate, &into),
                 read);

        QCOMPARE(value.has_value(), read);
        // A refused field leaves the number it was to be read into as it was.
        QCOMPARE(into, read ? 2.5 : -1.0);
        if (read) {
            QCOMPARE(*value, 2.5);
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(dialog.focusWidget(), other);
            return;
        }
        const QString box = QStringLiteral("Start limit error: ") + message;
        // Both calls are refused, and each raises its own box with the same text.
        QCOMPARE(boxes.texts(), (QStringList{box, box}));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes.first().parent, &dialog);
        QCOMPARE(dialog.focusWidget(), field);
    }
};

QTEST_MAIN(TestFieldInput)
#include "tst_FieldInput.moc"
