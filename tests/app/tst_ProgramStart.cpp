#include "app/ApplicationWindow.h"
#include "app/ProgramStart.h"
#include "common/ModalDialogAnswerer.h"
#include "table/Table.h"
#include "widgets/MyWidget.h"

#include <QProcess>
#include <QSplashScreen>
#include <QTextStream>
#include <QtTest>

namespace {

// Set in the program that the test starts: it runs the real start-up and reports on it.
const char probeVariable[] = "KELVARO_START_PROBE";

ApplicationWindow *shownMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<ApplicationWindow *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Waits, as a user would, for the main window to show, writes what it offers to the standard
// output, and closes it at once; a box that the close raises is cancelled and reported.
void reportOnTheStart()
{
    if (!qEnvironmentVariableIsSet(probeVariable))
        return;
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll]() {
        ApplicationWindow *window = shownMainWindow();
        if (!window)
            return;
        poll->stop();
        QTextStream out(stdout);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QSplashScreen *>(widget) && widget->isVisible())
                out << "splash shown\n";
        }
        for (MyWidget *project : window->windowsList()) {
            if (auto *table = qobject_cast<Table *>(project))
                out << "table " << table->name() << ' ' << table->numRows() << ' '
                    << table->numCols() << '\n';
        }
        const ModalDialogAnswerer box([](QDialog *dialog) { dialog->reject(); });
        window->close();
        if (box.seen())
            out << "box on close\n";
    });
    poll->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportOnTheStart)

class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void startWithoutArgumentsShowsOneEmptyWorksheet()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(probeVariable), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The splash has gone by the time the window shows; closing asks nothing.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()),
                 QStringLiteral("table Table1 30 2\n"));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(probeVariable))
        return startProgram(argc, argv);
    QApplication app(argc, argv);
    TestProgramStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProgramStart.moc"
