/*
 * Checks how ImageDialog fills its four fields, links width to height and sends the chosen
 * rectangle. Most tests build an OpenedDialog, which shows a filled dialog and records its
 * setGeometry signal; they then edit fields or click buttons and compare the fields or the
 * recorded signals with expected numbers. ImageDialog::run is tested apart, with an answerer that
 * works the dialog from a callback and an object that collects the rectangles. Tests that close a
 * dialog wait for its deletion through the event loop, since it need not be gone when the click or
 * call returns.
 */
#include "dialogs/ImageDialog.h"
#include "common/ModalDialogAnswerer.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// What the rectangles of a dialog run for it are sent to.
class RectangleReceiver : public QObject
{
public:
    QList<QRect> received;

    // The four ints match the arguments of the dialog's signal, so a pointer to this method can be
    // handed to ImageDialog::run as the target.
    void take(int x, int y, int width, int height) { received << QRect(x, y, width, height); }
};

// The dialog as its openers leave it: deleted on close, filled with an origin and a size.
struct OpenedDialog {
    explicit OpenedDialog(const QSize &size, const QPoint &origin = QPoint(10, 20))
        : dialog(new ImageDialog), sent(dialog, &ImageDialog::setGeometry)
    {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setOrigin(origin);
        dialog->setSize(size);
        dialog->show();
    }
    // The dialog may already have deleted itself on close; the QPointer is then null and the
    // delete does nothing. Otherwise this frees a dialog that is still open.
    ~OpenedDialog() { delete dialog; }

    QSpinBox *box(const char *name) const
    {
        return dialog->findChild<QSpinBox *>(QLatin1String(name));
    }
    QSpinBox *width() const { return box("widthBox"); }
    QSpinBox *height() const { return box("heightBox"); }
    // Looked up by type alone, so this relies on the dialog having a single check box; a second
    // one could be returned instead.
    QCheckBox *keepRatio() const { return dialog->findChild<QCheckBox *>(); }
    void press(const char *button) const
    {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    //! The four fields: x, y, width, height.
    QList<int> fields() const
    {
        return {box("xBox")->value(), box("yBox")->value(), width()->value(), height()->value()};
    }
    //! The rectangles sent so far, each as x, y, width, height.
    QList<QList<int>> rectangles() const
    {
        QList<QList<int>> result;
        // Reads only what the spy has stored, so it still works after the dialog has closed and
        // been deleted.
        for (const QList<QVariant> &signal : sent)
            result << QList<int>{signal[0].toInt(), signal[1].toInt(), signal[2].toInt(),
                                 signal[3].toInt()};
        return result;
    }

    // Must stay declared before the spy: members are initialised in this order, and the spy
    // connects to the dialog in its constructor.
    QPointer<ImageDialog> dialog;
    QSignalSpy sent;
};

} // namespace

class TestImageDialog : public QObject
{
    Q_OBJECT

private slots:
    void looksAsOpenersFindIt()
    {
        const OpenedDialog opened(QSize(400, 300));
        QCOMPARE(opened.dialog->windowTitle(), QStringLiteral("Image Geometry"));
        QCOMPARE(opened.fields(), (QList<int>{10, 20, 400, 300}));
        QVERIFY(opened.keepRatio()->isChecked());
        QCOMPARE(opened.keepRatio()->text(), QStringLiteral("Keep aspect ratio"));
        for (const QSpinBox *box : opened.dialog->findChildren<QSpinBox *>()) {
            QCOMPARE(box->minimum(), 0);
            QCOMPARE(box->maximum(), 2000);
            QCOMPARE(box->suffix(), QStringLiteral(" pixels"));
        }
        QStringList buttons;
        for (const QPushButton *button : opened.dialog->findChildren<QPushButton *>())
            buttons << button->text();
        QCOMPARE(buttons, (QStringList{"&Apply", "&Ok", "&Cancel"}));
    }

    // Width and height as set, then one of them edited: what the other one shows.
    void linkedSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("keepRatio");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("shown");

        // 401 * 300 / 400 is 300.75, shown as 300: the fraction is dropped, not rounded.
        QTest::newRow("wider, the height truncated")
            << QSize(400, 300) << true << "width" << 401 << QSize(401, 300);
        // 301 * 400 / 300 is 401.33, so the width becomes 401.
        QTest::newRow("higher, the width truncated")
            << QSize(400, 300) << true << "height" << 301 << QSize(401, 301);
        // The fields can show only 2000 x 1500 for this size, yet the ratio stays 2 : 1 as given:
        // a width of 1000 yields 500, where the shown values would yield 750.
        QTest::newRow("a large size keeps its own ratio")
            << QSize(3000, 1500) << true << "width" << 1000 << QSize(1000, 500);
        // The ratio 3 : 1 asks for a width of 2400, which is cut to the field's maximum of 2000.
        QTest::newRow("a large size, the other side bounded")
            << QSize(3000, 1000) << true << "height" << 800 << QSize(2000, 800);
        // 5 * 2000000000 is 10000000000, more than a 32-bit int holds, so the result has to be
        // bounded before it is narrowed to the field's type.
        QTest::newRow("a tiny ratio, bounded at 2000")
            << QSize(1, 2000000000) << true << "width" << 5 << QSize(5, 2000);
        // A side of 0 leaves no usable ratio. The side that was not edited goes to or stays at 0,
        // and the edited one keeps the typed value; no division by zero may happen in these rows.
        QTest::newRow("zero height, the width follows to 0")
            << QSize(400, 0) << true << "height" << 50 << QSize(0, 50);
        QTest::newRow("zero height, the height stays 0")
            << QSize(400, 0) << true << "width" << 300 << QSize(300, 0);
        QTest::newRow("zero width, the height follows to 0")
            << QSize(0, 300) << true << "width" << 70 << QSize(70, 0);
        QTest::newRow("nothing at all, the height stays 0")
            << QSize(0, 0) << true << "width" << 70 << QSize(70, 0);
        QTest::newRow("unlinked, the width alone")
            << QSize(400, 300) << false << "width" << 100 << QSize(100, 300);
        QTest::newRow("unlinked, the height alone")
            << QSize(400, 300) << false << "height" << 7 << QSize(400, 7);
    }

    void linkedSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, keepRatio);
        QFETCH(QString, edited);
        QFETCH(int, value);
        QFETCH(QSize, shown);

        const OpenedDialog opened(size);
        // Set before the edit, because the link is applied at the moment a field changes.
        opened.keepRatio()->setChecked(keepRatio);
        (edited == QLatin1String("width") ? opened.width() : opened.height())->setValue(value);
        QCOMPARE(QSize(opened.width()->value(), opened.height()->value()), shown);
    }

    void largeSizesShowAsTheBound()
    {
        // The origin is bounded like the size: x is given as 3000 and shows as 2000. Apply then
        // sends the bounded field values, not the numbers originally set.
        const OpenedDialog opened(QSize(2500, 2100), QPoint(3000, 5));
        QCOMPARE(opened.fields(), (QList<int>{2000, 5, 2000, 2000}));
        opened.press("buttonApply");
        QCOMPARE(opened.rectangles(), (QList<QList<int>>{{2000, 5, 2000, 2000}}));
    }

    void ratioKeptFromTheLastUnlinkedEdit()
    {
        const OpenedDialog opened(QSize(400, 300));
        // With the link off, the next two edits leave each other alone and end at 200 x 400. That
        // pair defines the ratio once the link is back: a width of 300 gives 300 * 400 / 200 =
        // 600.
        opened.keepRatio()->setChecked(false);
        opened.width()->setValue(200);
        opened.height()->setValue(400);
        opened.keepRatio()->setChecked(true);
        // Linked again at 1 : 2, not at the 4 : 3 of the size given.
        opened.width()->setValue(300);
        QCOMPARE(opened.height()->value(), 600);
        // Rounding does not creep: the ratio stays while the fields drive each other.
        opened.height()->setValue(601);
        opened.height()->setValue(600);
        // A height of 601 gives a width of 300.5, cut to 300. Were the ratio taken again from 300
        // x 601, going back to 600 would give 299; 300 shows that the 1 : 2 ratio was kept.
        QCOMPARE(opened.width()->value(), 300);
    }

    void theFieldsAreUnlinkedUntilASizeIsSet()
    {
        // setSize is not called here, so there is no ratio to follow and the height keeps its 0.
        ImageDialog dialog;
        dialog.findChild<QSpinBox *>(QStringLiteral("widthBox"))->setValue(100);
        QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("heightBox"))->value(), 0);
    }

    void buttonsSendTheRectangle_data()
    {
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("open");

        // Apply sends and leaves the dialog open, Ok sends and closes, Cancel closes without
        // sending. Ok after Apply therefore sends a second time, even though nothing was edited in
        // between.
        QTest::newRow("apply twice") << QStringList{"buttonApply", "buttonApply"} << 2 << true;
        QTest::newRow("ok after apply") << QStringList{"buttonApply", "buttonOk"} << 2 << false;
        QTest::newRow("ok") << QStringList{"buttonOk"} << 1 << false;
        QTest::newRow("cancel after apply")
            << QStringList{"buttonApply", "buttonCancel"} << 1 << false;
    }

    void buttonsSendTheRectangle()
    {
        QFETCH(QStringList, pressed);
        QFETCH(int, sent);
        QFETCH(bool, open);

        const OpenedDialog opened(QSize(400, 300));
        for (const QString &button : pressed)
            opened.press(qPrintable(button));
        QCOMPARE(opened.sent.size(), sent);
        for (const QList<int> &rectangle : opened.rectangles())
            QCOMPARE(rectangle, (QList<int>{10, 20, 400, 300}));
        // Closed for good: the dialog is deleted when it closes.
        QTRY_COMPARE(opened.dialog.isNull(), !open);
    }

    void aRunDialogShowsTheRectangleAndSendsItsOwn_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");

        // A null title leaves the dialog's own title in place.
        QTest::newRow("its own title") << QString() << "Image Geometry";
        QTest::newRow("the opener's title") << "Layer Geometry"
                                            << "Layer Geometry";
    }

    void aRunDialogShowsTheRectangleAndSendsItsOwn()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);

        QWidget parent;
        RectangleReceiver receiver;
        QPointer<QDialog> run;
        QString seenTitle;
        QList<int> seenFields;
        // Has to exist before run is called, as the callback does its work while run is in
        // progress. It reads the title and fields first, so the later edit of x does not affect
        // what is compared.
        const ModalDialogAnswerer answerer([&](QDialog *dialog) {
            run = dialog;
            seenTitle = dialog->windowTitle();
            for (const char *name : {"xBox", "yBox", "widthBox", "heightBox"})
                seenFields << dialog->findChild<QSpinBox *>(QLatin1String(name))->value();
            dialog->findChild<QSpinBox *>(QStringLiteral("xBox"))->setValue(15);
            // Apply and Ok each send the rectangle, both after x became 15, so the receiver ends
            // up with two equal entries.
            dialog->findChild<QPushButton *>(QStringLiteral("buttonApply"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("buttonOk"))->click();
        });
        ImageDialog::run(&parent, QRect(10, 20, 120, 80), &receiver, &RectangleReceiver::take,
                         title);
        QVERIFY(answerer.seen());
        QCOMPARE(seenTitle, shown);
        QCOMPARE(seenFields, (QList<int>{10, 20, 120, 80}));
        QCOMPARE(receiver.received, (QList<QRect>{QRect(15, 20, 120, 80), QRect(15, 20, 120, 80)}));
        QTRY_VERIFY(run.isNull());
    }

    void theWindowsCloseButtonSendsNothing()
    {
        const OpenedDialog opened(QSize(400, 300));
        // Closing the window counts as a cancel: the dialog is deleted, but the spy belongs to the
        // test object and can still be asked for its count.
        opened.dialog->close();
        QTRY_VERIFY(opened.dialog.isNull());
        QCOMPARE(opened.sent.size(), 0);
    }
};

QTEST_MAIN(TestImageDialog)
#include "tst_ImageDialog.moc"
