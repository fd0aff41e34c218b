/*
 * Lets the user edit a rectangle in four pixel fields and sends it out as a signal, leaving the
 * use of it to the receiver. setOrigin() and setSize() fill the fields, and the first setSize()
 * also links width and height. From then on adjustHeight() and adjustWidth() share m_ratio: with
 * the box checked they read it to set the other field, otherwise they renew it from both fields.
 * update() emits what the fields show at that moment.
 */
#include "dialogs/ImageDialog.h"

#include "dialogs/NamedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPoint>
#include <QSignalBlocker>
#include <QSize>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *pixelBox(const char *name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The spin box bounds whatever setValue() gives it to this range, and linkedValue() takes its
    // limits from here.
    box->setRange(0, 2000);
    // A free function has no translation context of its own, so the dialog's is borrowed. The
    // suffix is display only; value() returns the bare number.
    box->setSuffix(ImageDialog::tr(" pixels"));
    return box;
}

//! Width divided by height; 0 for a zero height, whose ratio would be infinite.
double ratioOf(int width, int height)
{
    return height ? double(width) / height : 0.0;
}

} // namespace

ImageDialog::ImageDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_xBox(pixelBox("xBox", this)),
      m_yBox(pixelBox("yBox", this)),
      m_widthBox(pixelBox("widthBox", this)),
      m_heightBox(pixelBox("heightBox", this)),
      m_keepRatioBox(new QCheckBox(tr("Keep aspect ratio"), this))
{
    setWindowTitle(tr("Image Geometry"));
    m_keepRatioBox->setChecked(true);

    auto *origin = new QGroupBox(tr("Origin"), this);
    auto *originGrid = new QGridLayout(origin);
    originGrid->addWidget(new QLabel(tr("X= "), origin), 0, 0);
    // Adding a box to the grid of a group moves it from the dialog, its first parent, into that
    // group.
    originGrid->addWidget(m_xBox, 0, 1);
    originGrid->addWidget(new QLabel(tr("Y= "), origin), 1, 0);
    originGrid->addWidget(m_yBox, 1, 1);
    originGrid->setRowStretch(2, 1);

    auto *size = new QGroupBox(tr("Size"), this);
    auto *sizeGrid = new QGridLayout(size);
    sizeGrid->addWidget(new QLabel(tr("width= "), size), 0, 0);
    sizeGrid->addWidget(m_widthBox, 0, 1);
    sizeGrid->addWidget(new QLabel(tr("height= "), size), 2, 0);
    sizeGrid->addWidget(m_heightBox, 2, 1);
    sizeGrid->addWidget(m_keepRatioBox, 3, 1);
    sizeGrid->setRowStretch(4, 1);

    auto *boxes = new QHBoxLayout;
    boxes->addWidget(origin);
    boxes->addWidget(size);

    QPushButton *apply = namedButton(tr("&Apply"), "buttonApply", this);
    QPushButton *ok = namedButton(tr("&Ok"), "buttonOk", this);
    QPushButton *cancel = namedButton(tr("&Cancel"), "buttonCancel", this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &ImageDialog::accept);
    connect(apply, &QPushButton::clicked, this, &ImageDialog::update);
    // Cancel sends nothing, but it does not take back a rectangle already sent by "&Apply".
    connect(cancel, &QPushButton::clicked, this, &ImageDialog::reject);
}

void ImageDialog::setOrigin(const QPoint &origin)
{
    // An origin left of or above 0 is shown as 0, and 0 is then what update() sends.
    m_xBox->setValue(origin.x());
    m_yBox->setValue(origin.y());
}

void ImageDialog::setSize(const QSize &size)
{
    {
        // Filling the fields is no edit that one of them should follow.
        const QSignalBlocker widthBlocker(m_widthBox);
        const QSignalBlocker heightBlocker(m_heightBox);
        m_widthBox->setValue(size.width());
        m_heightBox->setValue(size.height());
    }
    // From the size as given: a field shows at most 2000, the ratio stays that of the rectangle.
    m_ratio = ratioOf(size.width(), size.height());
    // Linked here and not in the constructor, so that no field follows another before a ratio is
    // known. Qt::UniqueConnection keeps a second call of setSize() from connecting the slots
    // twice.
    connect(m_widthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ImageDialog::adjustHeight, Qt::UniqueConnection);
    connect(m_heightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ImageDialog::adjustWidth, Qt::UniqueConnection);
}

void ImageDialog::accept()
{
    // The rectangle goes out before the dialog closes. As close() is used and not
    // QDialog::accept(), the opener learns of it from setGeometry(), not from the result of
    // exec().
    update();
    close();
}

void ImageDialog::update()
{
    emit setGeometry(m_xBox->value(), m_yBox->value(), m_widthBox->value(), m_heightBox->value());
}

void ImageDialog::adjustHeight(int width)
{
    // Unlinked, the ratio follows the fields: 300 by 100 makes it 3, and that is what holds once
    // the box is checked again.
    if (!m_keepRatioBox->isChecked()) {
        m_ratio = ratioOf(width, m_heightBox->value());
        return;
    }
    // The height set here must not move the width in turn.
    const QSignalBlocker blocker(m_heightBox);
    // With a ratio of 2 a width of 301 gives 150.5, set as 150. The ratio stays 2 and is not taken
    // from 301 by 150, so rounding does not add up over several edits. The test for 0 also avoids
    // the division by zero.
    m_heightBox->setValue(m_ratio != 0.0 ? linkedValue(width / m_ratio, m_heightBox) : 0);
}

void ImageDialog::adjustWidth(int height)
{
    if (!m_keepRatioBox->isChecked()) {
        // A width of 0 makes the ratio 0 just as a height of 0 does.
        m_ratio = ratioOf(m_widthBox->value(), height);
        return;
    }
    const QSignalBlocker blocker(m_widthBox);
    // The reverse of adjustHeight(): with a ratio of 2 a height of 150 gives a width of 300, while
    // 1500 would give 3000 and stops at the 2000 of the field.
    m_widthBox->setValue(m_ratio != 0.0 ? linkedValue(height * m_ratio, m_widthBox) : 0);
}

int ImageDialog::linkedValue(double value, const QSpinBox *box)
{
    // Bounded before the conversion: a tiny ratio can make the value too large for an int.
    return int(qBound(double(box->minimum()), value, double(box->maximum())));
}
