#include "analysis/NonLinearFit.h"
#include "common/FitTest.h"
#include "common/MessageBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Values = std::vector<double>;

// A non-linear regression problem with certified results, as its file gives it: the model,
// two starting points, the certified parameters and the observations.
struct ReferenceSet {
    QString formula;
    QStringList parameters;
    Values starts[2];
    Values certified;
    Values x;
    Values y;
};

// The model lines of a reference file, "y = ... + e", in the formula language.
QString formulaOf(const QStringList &modelLines)
{
    QString model = modelLines.join(QLatin1Char(' ')).simplified();
    model.remove(QRegularExpression(QStringLiteral("^y\\s*=")));
    model.remove(QRegularExpression(QStringLiteral("\\+\\s*e$")));
    return model.replace(QLatin1String("**"), QLatin1String("^"))
        .replace(QLatin1Char('['), QLatin1Char('('))
        .replace(QLatin1Char(']'), QLatin1Char(')'))
        .trimmed();
}

// The set in the file at \a path; an empty error text when it was read whole.
QString readReferenceSet(const QString &path, ReferenceSet &set)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot open ") + path;
    const QStringList lines = QTextStream(&file).readAll().split(QLatin1Char('\n'));
    const QRegularExpression parameter(QStringLiteral("^\\s*(b\\d+)\\s*=((?:\\s+\\S+){4})\\s*$"));
    const QRegularExpression dataHeader(QStringLiteral("^Data:\\s+y\\s+x\\s*$"));
    QStringList model;
    bool inModel = false;
    bool inData = false;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (inData) {
            const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (numbers.size() == 2) {
                set.y.push_back(numbers[0].toDouble());
                set.x.push_back(numbers[1].toDouble());
            }
        } else if (dataHeader.match(text).hasMatch()) {
            inData = true;
        } else if (text.startsWith(QLatin1String("y ="))) {
            inModel = true;
        }
        if (inModel) {
            model << text;
            inModel = !text.contains(QRegularExpression(QStringLiteral("\\+\\s*e$")));
        }
        const QRegularExpressionMatch match = parameter.match(line);
        if (match.hasMatch()) {
            const QStringList values =
                match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            set.parameters << match.captured(1);
            set.starts[0].push_back(values[0].toDouble());
            set.starts[1].push_back(values[1].toDouble());
            set.certified.push_back(values[2].toDouble());
        }
    }
    set.formula = formulaOf(model);
    if (set.formula.isEmpty() || set.parameters.isEmpty() || set.x.empty())
        return QStringLiteral("no model, parameters or data in ") + path;
    return QString();
}

// The correct significant digits of \a value against \a certified, at most 15.
double digits(double value, double certified)
{
    const double error = std::fabs(value - certified) / std::fabs(certified);
    return error > 0 ? std::min(-std::log10(error), 15.0) : 15.0;
}

} // namespace

class TestReferenceFits : public FitTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gsl_set_error_handler_off();
        QLocale::setDefault(QLocale::c());
    }

    void formulaFitsReachTheCertifiedValues_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("start");
        const QDir folder(QStringLiteral(NIST_DATA_DIR));
        const QStringList files =
            folder.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() == 13,
                 qPrintable(QStringLiteral("13 reference sets expected in ") + folder.path()));
        for (const QString &file : files) {
            for (const int start : {1, 2})
                QTest::addRow("%s, start %d", qPrintable(QFileInfo(file).baseName()), start)
                    << folder.filePath(file) << start;
        }
    }

    // The user-formula fit as the fit wizard runs it, with the default solver (scaled
    // Levenberg-Marquardt), the default limit of 1000 iterations and the tolerance 1e-9 typed
    // into the wizard's tolerance field, converges from both starting points to at least six
    // digits of every certified parameter. (The default tolerance 1e-4 stops after a step of
    // a ten-thousandth of the parameters, three to five digits on the harder sets.) The
    // formulas are differentiated exactly; the digits reached are printed for every set.
    void formulaFitsReachTheCertifiedValues()
    {
        QFETCH(QString, path);
        QFETCH(int, start);
        ReferenceSet set;
        const QString unread = readReferenceSet(path, set);
        QVERIFY2(unread.isEmpty(), qPrintable(unread));
        QVERIFY(plotData(set.x, set.y));

        NonLinearFit fit(m_main.get(), m_layer, QStringLiteral("Data_y"));
        fit.setParametersList(set.parameters);
        fit.setFormula(set.formula);
        fit.setInitialGuesses(set.starts[start - 1].data());
        fit.setTolerance(1e-9);
        MessageBoxRecorder boxes;
        const bool converged = fit.fit();
        QCOMPARE(boxes.texts(), QStringList());

        QString reached = set.formula;
        QString perParameter;
        double fewest = 15;
        for (int i = 0; i < set.parameters.size(); ++i) {
            const double correct = digits(fit.results()[size_t(i)], set.certified[size_t(i)]);
            fewest = std::min(fewest, correct);
            reached += QStringLiteral("\n%1 = %2: %3 digits")
                           .arg(set.parameters[i])
                           .arg(fit.results()[size_t(i)], 0, 'g', 15)
                           .arg(correct, 0, 'f', 1);
            perParameter += QStringLiteral(" %1 %2").arg(set.parameters[i]).arg(correct, 0, 'f', 1);
        }
        const QString log = m_main->resultsLog();
        // The digits reached go to the test's output, for a look at how near each start gets.
        const QRegularExpressionMatch status =
            QRegularExpression(QStringLiteral("\nStatus = ([^\n]*)\n")).match(log);
        qInfo("%s, start %d: fewest %.1f digits;%s; status: %s",
              qPrintable(QFileInfo(path).baseName()), start, fewest, qPrintable(perParameter),
              qPrintable(status.captured(1)));
        QVERIFY2(converged, qPrintable(reached));
        QVERIFY2(fewest >= 6, qPrintable(reached));
    }
};

QTEST_MAIN(TestReferenceFits)
#include "tst_ReferenceFits.moc"
