/*
 * Constructs the fits, the differentiation and the integration on one plotted curve in each of
 * their constructor forms and checks how many points they took. A table of factory functions lets
 * the same test body run for these unrelated classes: the data functions pass an index into the
 * table, and the body builds the operation through it. Each test starts from a fresh eight-point
 * curve drawn by init().
 */
#include "analysis/Differentiation.h"
#include "analysis/GaussAmpFit.h"
#include "analysis/GaussFit.h"
#include "analysis/Integration.h"
#include "analysis/LinearFit.h"
#include "analysis/LorentzFit.h"
#include "analysis/NonLinearFit.h"
#include "analysis/PluginFit.h"
#include "analysis/SigmoidalFit.h"
#include "analysis/ThreeExpFit.h"
#include "analysis/TwoExpFit.h"
#include "common/CurveAnalysisTest.h"
#include "common/CurveThrough.h"
#include "common/MessageBoxRecorder.h"

#include <QLocale>
#include <QPointF>
#include <QVector>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// Reads how many points an operation took.
struct TakenPoints : Filter {
    // The member is not reachable through a plain Filter. Naming it through the derived class
    // satisfies the access check, and the resulting pointer to member works on any Filter.
    static int of(const Filter &operation) { return operation.*(&TakenPoints::pointCount); }
};

enum Form { LayerOnly, WholeCurve, XRange };

using Make = std::unique_ptr<Filter> (*)(AnalysisHost *, Graph *, Form, double, double);

// One instance per operation gives functions of the same type, which is what allows them to sit in
// a table. Operation must offer the three constructors used here.
template <class Operation>
std::unique_ptr<Filter> make(AnalysisHost *host, Graph *layer, Form form, double start, double end)
{
    const QString title = QStringLiteral("Decay");
    switch (form) {
    case LayerOnly:
        return std::make_unique<Operation>(host, layer);
    case WholeCurve:
        return std::make_unique<Operation>(host, layer, title);
    case XRange:
        break;
    }
    return std::make_unique<Operation>(host, layer, title, start, end);
}

struct Kind {
    const char *name;
    Make make;
    //! The fewest points the operation is set up to take.
    int fewest;
};

// The tests pass positions in this table as test data, so a new operation needs just a line here,
// with its own fewest number of points.
const Kind kinds[] = {
    {"Gauss", make<GaussFit>, 4},       {"Lorentz", make<LorentzFit>, 4},
    {"GaussAmp", make<GaussAmpFit>, 4}, {"Boltzmann", make<SigmoidalFit>, 4},
    {"two decays", make<TwoExpFit>, 5}, {"three decays", make<ThreeExpFit>, 7},
    {"line", make<LinearFit>, 2},       {"formula", make<NonLinearFit>, 2},
    {"plugin", make<PluginFit>, 2},     {"derivative", make<Differentiation>, 4},
    {"integral", make<Integration>, 2},
};

} // namespace

// Lets Qt Test keep a Form in its data columns. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Form)

// Every constructor form of the operations on one curve takes the points it names, and only
// after the operation's own set-up has said how many it needs.
class TestCurveOperation : public CurveAnalysisTest
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        // This slot hides the one of the base class, which therefore has to be called by hand,
        // before m_layer is used.
        CurveAnalysisTest::init();
        // Eight points at x = 0 to 7.
        QVector<QPointF> points;
        for (int x = 0; x < 8; ++x)
            points << QPointF(x, 8.0 - 0.5 * x);
        plotCurveThrough(m_layer, points, QStringLiteral("Decay"));
    }

    void constructorsTakeTheirPoints_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Form>("form");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("refused");
        for (int index = 0; index < int(std::size(kinds)); ++index) {
            const Kind &kind = kinds[index];
            // Streams the index in as the first data column. The return type is spelled out
            // because QTestData cannot be copied.
            const auto row = [&kind, index](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", kind.name, what) << index;
            };
            // The points lie at x = 0 to 7, so a range from 8 - fewest to 7 holds exactly the
            // fewest: for 4 points it is 4 to 7. Starting one later, at 5, leaves 3.
            const double justEnough = 8 - kind.fewest;
            // Without a title no curve is chosen yet, which is not an error: no points and no
            // message.
            row("layer alone") << LayerOnly << 0.0 << 0.0 << 0 << false;
            row("whole curve") << WholeCurve << 0.0 << 0.0 << 8 << false;
            row("x range") << XRange << 1.0 << 7.0 << 7 << false;
            // The ends may come in either order and both belong to the range, so 7 to 1 takes the
            // same seven points as 1 to 7.
            row("reversed x range") << XRange << 7.0 << 1.0 << 7 << false;
            row("just enough points") << XRange << justEnough << 7.0 << kind.fewest << false;
            // The points are still counted when there are too few; the refusal shows in the
            // message box.
            row("one point too few") << XRange << justEnough + 1 << 7.0 << kind.fewest - 1 << true;
        }
    }

    void constructorsTakeTheirPoints()
    {
        QFETCH(int, kind);
        QFETCH(Form, form);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, points);
        QFETCH(bool, refused);
        // Must exist before the operation does, because the message about too few points comes
        // from the constructor.
        MessageBoxRecorder recorder;
        const std::unique_ptr<Filter> operation =
            kinds[kind].make(m_main.get(), m_layer, form, start, end);
        QCOMPARE(TakenPoints::of(*operation), points);
        QCOMPARE(recorder.boxes.size(), refused ? 1 : 0);
    }

    void missingCurveIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        for (int index = 0; index < int(std::size(kinds)); ++index)
            QTest::newRow(kinds[index].name) << index;
    }

    // A title no curve has leaves the operation unable to run, whichever form names it.
    void missingCurveIsRefused()
    {
        QFETCH(int, kind);
        // init() has drawn this curve; removing it makes the title that the factories use name
        // nothing.
        m_layer->removeCurve(QStringLiteral("Decay"));
        MessageBoxRecorder recorder;
        // The form with the layer alone is left out, as it names no curve.
        for (const Form form : {WholeCurve, XRange}) {
            const std::unique_ptr<Filter> operation =
                kinds[kind].make(m_main.get(), m_layer, form, 0, 7);
            QCOMPARE(TakenPoints::of(*operation), 0);
            QVERIFY(!operation->run());
        }
    }
};

// Provides main(); the moc output follows because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestCurveOperation)
#include "tst_CurveOperation.moc"
