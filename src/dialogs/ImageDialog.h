#ifndef IMAGEDIALOG_H
#define IMAGEDIALOG_H

#include <QDialog>
#include <QIcon>
#include <QRect>
#include <QString>

class QCheckBox;
class QPoint;
class QSize;
class QSpinBox;

/**
 * \brief Edits a rectangle in pixels, its origin and its size, optionally keeping the ratio of
 * width to height while either is edited.
 *
 * It changes nothing itself: "&Apply" and "&Ok" send the four numbers through setGeometry(),
 * and the opener decides what the rectangle belongs to (a picture, a layer, a window). The
 * fields take 0 to 2000 pixels.
 */
class ImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setOrigin(const QPoint &origin);
    //! Shows \a size, bounded to the fields, and keeps the ratio of the size as given; from
    //! then on width and height are linked while "Keep aspect ratio" is checked.
    void setSize(const QSize &size);

    //! Runs a dialog over \a parent, deleted when it closes, that shows \a rectangle and sends
    //! the rectangles of "&Apply" and "&Ok" to \a apply of \a receiver. An empty \a title
    //! keeps the dialog's own.
    template <class Receiver>
    static void run(QWidget *parent, const QRect &rectangle, Receiver *receiver,
                    void (Receiver::*apply)(int, int, int, int), const QString &title = QString(),
                    const QIcon &icon = QIcon())
    {
        auto *dialog = new ImageDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &ImageDialog::setGeometry, receiver, apply);
        if (!title.isEmpty())
            dialog->setWindowTitle(title);
        dialog->setWindowIcon(icon);
        dialog->setOrigin(rectangle.topLeft());
        dialog->setSize(rectangle.size());
        dialog->exec();
    }

signals:
    // Named as the openers connect it; it hides QWidget::setGeometry(), which nothing calls on
    // this dialog.
    void setGeometry(int x, int y, int width, int height);

protected slots:
    //! Sends the rectangle, then closes.
    void accept() override;
    //! Sends the rectangle and stays open.
    void update();
    //! The width became \a width: the height follows the kept ratio, or the ratio follows.
    void adjustHeight(int width);
    //! The height became \a height: the width follows the kept ratio, or the ratio follows.
    void adjustWidth(int height);

private:
    //! \a value bounded to what \a box takes, truncated toward zero.
    static int linkedValue(double value, const QSpinBox *box);

    QSpinBox *m_xBox;
    QSpinBox *m_yBox;
    QSpinBox *m_widthBox;
    QSpinBox *m_heightBox;
    QCheckBox *m_keepRatioBox;
    //! Width divided by height; 0 when the height was 0, and then no ratio is kept: while the
    //! box is checked, a change of either field sets the other to 0.
    double m_ratio = 1.0;
};

#endif // IMAGEDIALOG_H
