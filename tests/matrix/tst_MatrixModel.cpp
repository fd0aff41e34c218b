/*
 * Checks the item model that presents a matrix part to Qt's views: header texts, cell roles,
 * editing and change signals. The reading tests build the model straight on a part that has no
 * window, change the part and look at what the model reports. Writing through setData needs a part
 * with a window, so those tests bind a view to a part inside a project and count the steps on its
 * undo stack. Texts depend on the default locale, which is C unless a test sets another for its
 * own duration.
 */
#include "core/Project.h"
#include "matrix/MatrixModel.h"
#include "matrix/MatrixView.h"
#include "matrix/future_Matrix.h"

#include <QBrush>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

namespace {

// A matrix part in a project, bound to a view as its window binds it.
struct Bound {
    // The binding goes both ways: the view is given the part, then the part is given the view.
    // From then on matrix->view() leads to the view and to the model below it.
    Bound(int rows, int columns) : matrix(new future::Matrix(rows, columns, QStringLiteral("M")))
    {
        project.addChild(matrix);
        auto *view = new MatrixView;
        view->setMatrix(matrix);
        matrix->setView(view);
    }

    // The model belongs to the view, so it is searched by type among the view's child objects.
    // This works only after the constructor has bound the view.
    MatrixModel &model() { return *matrix->view()->findChild<MatrixModel *>(); }

    Project project;
    future::Matrix *matrix;
};

// Sets the default locale for as long as it lives.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    // Returns to the C locale that initTestCase() sets, not to the one that was active before, so
    // two of these must not be nested. As a destructor it also runs when a failed check leaves the
    // test early.
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
    // A copy would reset the locale a second time, at the end of its own life.
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;
};

// Collects the display texts of all sections along one orientation. The section count comes from
// the model, so a missing or surplus section shows up in the comparison as well.
QStringList headerTexts(const QAbstractItemModel &model, Qt::Orientation orientation)
{
    const int count = orientation == Qt::Horizontal ? model.columnCount() : model.rowCount();
    QStringList texts;
    for (int section = 0; section < count; ++section)
        texts << model.headerData(section, orientation).toString();
    return texts;
}

} // namespace

class TestMatrixModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. The expected texts have a decimal point and no group
    // separators, which a system locale might not give.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void headersShowNumberAndCoordinate_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // In the order x start, x end, y start, y end, as setCoordinates() takes them.
        QTest::addColumn<QVector<double>>("coordinates");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("expected");

        // One column leaves no distance to divide, so it shows x start, 2.5, and x end, 7, plays
        // no part.
        QTest::newRow("one column: x start, no step")
            << 2 << 1 << QVector<double>{2.5, 7, 0, 1} << int(Qt::Horizontal)
            << QStringList{"1 (2.500000)"};
        // Three columns have two steps between them: (1 - 0) / 2 = 0.5.
        QTest::newRow("columns step evenly")
            << 1 << 3 << QVector<double>{0, 1, 0, 1} << int(Qt::Horizontal)
            << QStringList{"1 (0.000000)", "2 (0.500000)", "3 (1.000000)"};
        QStringList descending;
        QStringList ascending;
        // Ten rows between 10 and 1 are nine steps of 1 in either direction. Row index 3, for
        // example, reads "4 (7.000000)" descending and "4 (4.000000)" ascending.
        for (int row = 0; row < 10; ++row) {
            descending << QStringLiteral("%1 (%2.000000)").arg(row + 1).arg(10 - row);
            ascending << QStringLiteral("%1 (%2.000000)").arg(row + 1).arg(row + 1);
        }
        QTest::newRow("descending y")
            << 10 << 1 << QVector<double>{0, 1, 10, 1} << int(Qt::Vertical) << descending;
        QTest::newRow("ascending y")
            << 10 << 1 << QVector<double>{0, 1, 1, 10} << int(Qt::Vertical) << ascending;
        // Equal ends give each row the same coordinate, so the step is 0.
        const QStringList five{"1 (5.000000)", "2 (5.000000)", "3 (5.000000)"};
        QTest::newRow("equal y ends")
            << 3 << 1 << QVector<double>{0, 1, 5, 5} << int(Qt::Vertical) << five;
        // The step of 5e-13 is far below the six digits shown, so the texts must equal those of
        // equal ends.
        QTest::newRow("y ends apart by rounding noise")
            << 3 << 1 << QVector<double>{0, 1, 5, 5 + 1e-12} << int(Qt::Vertical) << five;
        // As with one column: y start is shown and y end, 4, is ignored. The second column has no
        // influence on the row header.
        QTest::newRow("one row: y start") << 1 << 2 << QVector<double>{0, 1, -3, 4}
                                          << int(Qt::Vertical) << QStringList{"1 (-3.000000)"};
    }

    void headersShowNumberAndCoordinate()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QVector<double>, coordinates);
        QFETCH(int, orientation);
        QFETCH(QStringList, expected);

        // A part without project and window is enough, because the headers are read from the part
        // alone.
        future::Matrix matrix(rows, columns, QStringLiteral("M"));
        matrix.setCoordinates(coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
        MatrixModel model(&matrix);
        const auto header = Qt::Orientation(orientation);
        QCOMPARE(headerTexts(model, header), expected);
        // The tooltip repeats the whole header text, which helps when a narrow section cuts it
        // off.
        QCOMPARE(model.headerData(0, header, Qt::ToolTipRole).toString(), expected.first());
        // Headers cannot be edited, so the edit role gives an invalid value.
        QVERIFY(!model.headerData(0, header, Qt::EditRole).isValid());
    }

    void headersFollowTheFormat()
    {
        future::Matrix matrix(2, 1, QStringLiteral("M"));
        // Equal x ends put the column at 100, and two rows from 0 to 1 put the second row at 1.
        // With format 'E' and two digits these read 1.00E+02 and 1.00E+00, so the headers use the
        // same format settings as the cells.
        matrix.setCoordinates(100, 100, 0, 1);
        matrix.setNumericFormat('E');
        matrix.setDisplayedDigits(2);
        MatrixModel model(&matrix);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1 (1.00E+02)"));
        QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("2 (1.00E+00)"));
    }

    void formatChangeAnnouncesHeadersThenCells()
    {
        future::Matrix matrix(2, 3, QStringLiteral("M"));
        MatrixModel model(&matrix);
        // Both signals write into this one log, so the comparison checks their order as well as
        // their ranges.
        QStringList log;
        connect(&model, &QAbstractItemModel::headerDataChanged, this,
                [&log](Qt::Orientation orientation, int first, int last) {
                    log << QStringLiteral("header(%1,%2,%3)")
                               .arg(orientation == Qt::Horizontal ? "H" : "V")
                               .arg(first)
                               .arg(last);
                });
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&log](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    log << QStringLiteral("data(%1,%2,%3,%4)")
                               .arg(topLeft.row())
                               .arg(topLeft.column())
                               .arg(bottomRight.row())
                               .arg(bottomRight.column());
                });

        // The matrix has 2 rows and 3 columns, so the last sections are column 2 and row 1. Both
        // headers and the full cell area are named because the format affects all these texts.
        const QStringList formatChange{"header(H,0,2)", "header(V,0,1)", "data(0,0,1,2)"};
        matrix.setNumericFormat('e');
        QCOMPARE(log, formatChange);
        log.clear();
        matrix.setDisplayedDigits(3);
        QCOMPARE(log, formatChange);
        log.clear();
        // Each of the four coordinates is announced as it is set.
        matrix.setXEnd(4);
        // Eight entries, a pair for each of the four coordinates, and no data entry: the cells do
        // not depend on the coordinates.
        QStringList coordinatesChange;
        for (int coordinate = 0; coordinate < 4; ++coordinate)
            coordinatesChange << "header(H,0,2)"
                              << "header(V,0,1)";
        QCOMPARE(log, coordinatesChange);
        log.clear();
        matrix.setCell(1, 2, 7);
        // A change of one cell names this cell as both corners and leaves the headers out.
        QCOMPARE(log, QStringList{"data(1,2,1,2)"});
    }

    void cellRoles()
    {
        future::Matrix matrix(2, 2, QStringLiteral("M"));
        // A third has no finite decimal form, which makes the difference between the roles
        // visible: six digits to look at, but sixteen to edit, so that an edit does not lose
        // precision.
        matrix.setCell(0, 1, 1.0 / 3.0);
        MatrixModel model(&matrix);
        const QModelIndex cell = model.index(0, 1);
        QCOMPARE(model.data(cell).toString(), QStringLiteral("0.333333"));
        QCOMPARE(model.data(cell, Qt::ToolTipRole).toString(), QStringLiteral("0.333333"));
        QCOMPARE(model.data(cell, Qt::EditRole).toString(), QStringLiteral("0.3333333333333333"));
        // A cell that was set and one never touched must have the same colours.
        for (const QModelIndex &index : {cell, model.index(1, 0)}) {
            QCOMPARE(model.data(index, Qt::BackgroundRole).value<QBrush>(),
                     QBrush(QColor(255, 255, 119)));
            QCOMPARE(model.data(index, Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::black));
        }
        QVERIFY(!model.data(cell, Qt::DecorationRole).isValid());
        // An invalid index gives no data, and its flags below lack selecting and editing.
        QVERIFY(!model.data(QModelIndex()).isValid());
        QCOMPARE(model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);
    }

    void editTextReadsBackExactly_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");

        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("a third") << QLocale::c() << 1.0 / 3.0;
        QTest::newRow("a tenth") << QLocale::c() << 0.1;
        QTest::newRow("tiny") << QLocale::c() << -1.2345678901234567e-300;
        QTest::newRow("large with fraction") << QLocale::c() << 123456789.12345679;
        // The decimal sign is now a comma, so the text is read back correctly only if writing and
        // reading use the same locale.
        QTest::newRow("a third, decimal comma") << german << 1.0 / 3.0;
        // German groups thousands with a dot. If one side took the dot for a decimal point, a
        // grouped text would turn into another number.
        QTest::newRow("thousands, decimal comma") << german << 1234.5;
        QTest::newRow("thousands, group separator") << QLocale(QLocale::English) << 1234567.25;
    }

    // Takes the text an editor would show and hands it back unchanged, as pressing Return without
    // typing does. The cell must keep its value.
    void editTextReadsBackExactly()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);

        // Comes before the part and the view are built, because a QLocale made without arguments
        // takes the default that holds at that moment.
        DefaultLocale pinned(locale);
        Bound bound(1, 1);
        bound.matrix->setCell(0, 0, value);
        QUndoStack *stack = bound.project.undoStack();
        // Counted after the setup, whose own steps are not the subject here.
        const int steps = stack->count();
        MatrixModel &model = bound.model();
        const QModelIndex cell = model.index(0, 0);
        const QVariant text = model.data(cell, Qt::EditRole);
        // The type matters: for a double, Qt's standard delegate would open a spin box with few
        // decimals instead of a line edit.
        QCOMPARE(text.userType(), int(QMetaType::QString));
        QVERIFY(model.setData(cell, text, Qt::EditRole));
        QCOMPARE(bound.matrix->cell(0, 0), value);
        // Writing back an equal value still counts as one step.
        QCOMPARE(stack->count(), steps + 1);
        stack->undo();
        QCOMPARE(bound.matrix->cell(0, 0), value);
    }

    void setDataTakesNumbersInTheEditRoleOnly()
    {
        Bound bound(2, 2);
        MatrixModel &model = bound.model();
        QUndoStack *stack = bound.project.undoStack();
        const int steps = stack->count();

        // Surrounding spaces and an exponent are accepted.
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral(" 2.5e3 "), Qt::EditRole));
        QCOMPARE(bound.matrix->cell(1, 0), 2500.0);
        QCOMPARE(stack->count(), steps + 1);

        // Four refusals in a row: wrong role, invalid index, a word, and a null text. The checks
        // after them show that none of the four changed the cell or added a step.
        QVERIFY(!model.setData(model.index(1, 1), QStringLiteral("4"), Qt::DisplayRole));
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("4"), Qt::EditRole));
        QVERIFY(!model.setData(model.index(1, 1), QStringLiteral("four"), Qt::EditRole));
        QVERIFY(!model.setData(model.index(1, 1), QString(), Qt::EditRole));
        QCOMPARE(bound.matrix->cell(1, 1), 0.0);
        QCOMPARE(stack->count(), steps + 1);

        // Without a window nothing can take the text.
        future::Matrix unbound(1, 1, QStringLiteral("U"));
        MatrixModel unboundModel(&unbound);
        // The role is left out and defaults to the edit role, so the missing window is the one
        // thing that can refuse this text.
        QVERIFY(!unboundModel.setData(unboundModel.index(0, 0), QStringLiteral("4")));
        QCOMPARE(unbound.cell(0, 0), 0.0);
    }

    void cellsHaveNoChildren()
    {
        future::Matrix matrix(3, 4, QStringLiteral("M"));
        MatrixModel model(&matrix);
        const QModelIndex cell = model.index(1, 2);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 4);
        // A table model has to report no rows and columns below a valid cell, otherwise a view
        // could take the cells for branches of a tree.
        QCOMPARE(model.rowCount(cell), 0);
        QCOMPARE(model.columnCount(cell), 0);
        QVERIFY(!model.hasChildren(cell));
        QVERIFY(!model.parent(cell).isValid());
        // Row 3 is one past the last row and column -1 lies before the first. Both must give an
        // invalid index.
        QVERIFY(!model.index(3, 0).isValid());
        QVERIFY(!model.index(0, -1).isValid());
    }

    // Every structure change reaches a view as one well-formed insertion or removal.
    void viewsFollowStructureChanges()
    {
        future::Matrix matrix(3, 2, QStringLiteral("M"));
        MatrixModel model(&matrix);
        QTableView table;
        // The view is attached before the changes, so its headers learn of them through the
        // model's signals. A wrong or missing announcement leaves their section counts behind.
        table.setModel(&model);
        // Compares the part with the headers' counts, which the view keeps itself, and with the
        // model's counts.
        const auto sameShape = [&] {
            return table.horizontalHeader()->count() == matrix.columnCount()
                   && table.verticalHeader()->count() == matrix.rowCount()
                   && model.columnCount() == matrix.columnCount()
                   && model.rowCount() == matrix.rowCount();
        };

        // From 3 x 2 the insertions lead to 6 rows and 4 columns.
        matrix.insertColumns(1, 2);
        matrix.insertRows(0, 3);
        QVERIFY(sameShape());
        // Takes out rows 4 and 5, the last two, and then the first column, which leaves 4 rows and
        // 3 columns.
        matrix.removeRows(4, 2);
        matrix.removeColumns(0, 1);
        QVERIFY(sameShape());
        // Fewer rows and more columns in one call, and then transposing 2 x 5 to 5 x 2, need
        // insertions and removals in both directions.
        matrix.setDimensions(2, 5);
        matrix.transpose();
        // The fixed numbers are needed beside sameShape(), which would also hold if the part
        // itself had the wrong size.
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), 2);
        QVERIFY(sameShape());
        matrix.setDimensions(0, 0);
        // A format change on an empty matrix has no first or last section to announce, and must
        // still leave the view intact.
        matrix.setNumericFormat('e');
        QVERIFY(sameShape());
    }
};

QTEST_MAIN(TestMatrixModel)
#include "tst_MatrixModel.moc"
