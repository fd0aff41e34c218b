/*
 * Builds a form whose rows depend on the text type, takes the current values through setters and
 * sends the edited ones out as signals. Widgets that a type does not use stay null; the setters
 * for alignment, frame and background test for this, so they do nothing on a dialog of the other
 * type. The font has no widget that holds it and lives in m_font, while the other values are read
 * from their widgets when apply() runs.
 */
#include "dialogs/TextDialog.h"

#include "dialogs/MarkerDefaultsHost.h"
#include "dialogs/NamedButton.h"
#include "dialogs/PageControls.h"
#include "widgets/ColorButton.h"
#include "widgets/TextFormatButtons.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <iterator>

namespace {

//! The alignment choices in their order: "Center", "Left", "Right".
constexpr int alignments[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight};

} // namespace

TextDialog::TextDialog(int type, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_type(type), m_textColor(new ColorButton), m_editor(new QTextEdit)
{
    setWindowTitle(tr("Text options"));
    setSizeGripEnabled(true);
    setFocusPolicy(Qt::StrongFocus);

    m_textColor->setObjectName(QStringLiteral("colorBtn"));
    auto *font = namedButton(tr("&Font"), "buttonFont", this);
    QPushButton *ok = namedButton(tr("&OK"), "buttonOk", this);
    ok->setAutoDefault(true);
    ok->setDefault(true);
    QPushButton *apply = namedButton(tr("&Apply"), "buttonApply", this);
    apply->setDefault(true);
    QPushButton *cancel = namedButton(tr("&Cancel"), "buttonCancel", this);

    auto *group = new QGroupBox(this);
    auto *grid = new QGridLayout(group);
    addLabelledRow(grid, 0, tr("Text Color"), m_textColor);
    grid->addWidget(ok, 0, 3);
    addLabelledRow(grid, 1, tr("Font"), font);
    grid->addWidget(apply, 1, 3);
    // The type is fixed at construction, so exactly one of m_alignment and m_frame is created.
    // Code that uses either must check the pointer or the type first.
    if (m_type == AxisTitle) {
        m_alignment = namedComboBox("alignmentBox", {tr("Center"), tr("Left"), tr("Right")});
        addLabelledRow(grid, 2, tr("Alignment"), m_alignment);
    } else {
        m_frame = namedComboBox("backgroundBox", {tr("None"), tr("Rectangle"), tr("Shadow")});
        addLabelledRow(grid, 2, tr("Frame"), m_frame);
    }
    grid->addWidget(cancel, 2, 3);
    // m_opacity and m_backgroundColor are created together here, so testing one of them for null
    // covers both.
    if (m_type == TextMarker) {
        // The range is that of a colour's alpha channel, in steps of 5. With wrapping, a step up
        // from 255 arrives at 0, and 0 is shown as the word "Transparent".
        m_opacity = namedSpinBox("boxBackgroundTransparency", 0, 255, 5);
        m_opacity->setWrapping(true);
        m_opacity->setSpecialValueText(tr("Transparent"));
        addLabelledRow(grid, 3, tr("Opacity"), m_opacity);
        QPushButton *setDefault = namedButton(tr("Set As &Default"), "buttonDefault", this);
        grid->addWidget(setDefault, 3, 3);
        m_backgroundColor = new ColorButton;
        m_backgroundColor->setObjectName(QStringLiteral("backgroundBtn"));
        // Matches the spin box's initial value of 0. valueChanged comes only with a change, so it
        // would not set this starting state.
        m_backgroundColor->setEnabled(false);
        addLabelledRow(grid, 4, tr("Background color"), m_backgroundColor);

        connect(m_backgroundColor, &ColorButton::clicked, this, &TextDialog::pickBackgroundColor);
        connect(m_opacity, qOverload<int>(&QSpinBox::valueChanged), this,
                &TextDialog::updateTransparency);
        connect(setDefault, &QPushButton::clicked, this, &TextDialog::setDefaultValues);
    }
    grid->setColumnStretch(2, 1);

    // Pasted text loses its formatting, in line with apply(), which sends plain text only.
    m_editor->setAcceptRichText(false);
    m_editor->setFont(QFont());
    auto *formatButtons = new TextFormatButtons(m_editor, this);
    formatButtons->toggleCurveButton(m_type == TextMarker);

    // The editor was created without a parent; adding it to this layout makes it a child of the
    // dialog, which then deletes it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(formatButtons);
    layout->addWidget(m_editor);
    // Focus given to the dialog itself goes on to the editor.
    setFocusProxy(m_editor);

    connect(ok, &QPushButton::clicked, this, &TextDialog::accept);
    connect(apply, &QPushButton::clicked, this, &TextDialog::apply);
    connect(cancel, &QPushButton::clicked, this, &TextDialog::reject);
    connect(font, &QPushButton::clicked, this, &TextDialog::customFont);
    connect(m_textColor, &ColorButton::clicked, this, &TextDialog::pickTextColor);
}

void TextDialog::setText(const QString &text)
{
    // textCursor() returns a copy. Inserting through it changes the document at once, but its
    // selection shows in the editor only after setTextCursor() below.
    QTextCursor cursor = m_editor->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    // Selected, so that typing replaces the whole text.
    cursor.select(QTextCursor::Document);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus(Qt::OtherFocusReason);
}

void TextDialog::setTextColor(const QColor &color)
{
    m_textColor->setColor(color);
}

void TextDialog::setBackgroundColor(const QColor &color)
{
    if (!m_opacity)
        return;
    // A colour with alpha 128 sets the spin box to 128 and gives the button the same colour at
    // alpha 255. backgroundColor() later joins the two again.
    m_opacity->setValue(color.alpha());
    m_backgroundColor->setEnabled(color.alpha() != 0);
    QColor opaque = color;
    opaque.setAlpha(255);
    m_backgroundColor->setColor(opaque);
}

void TextDialog::setFont(const QFont &font)
{
    m_font = font;
}

void TextDialog::setBackgroundType(int style)
{
    if (m_frame)
        m_frame->setCurrentIndex(style);
}

void TextDialog::setAlignment(int flags)
{
    if (!m_alignment)
        return;
    // The flags are compared as a whole: Qt::AlignRight selects index 2, while Qt::AlignRight
    // combined with Qt::AlignVCenter matches no entry and changes nothing.
    for (int index = 0; index < int(std::size(alignments)); ++index) {
        if (flags == alignments[index])
            m_alignment->setCurrentIndex(index);
    }
}

void TextDialog::setAngle(int)
{ }

void TextDialog::customFont()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, m_font, this);
    // Cancelling, or confirming the font already held, sends no signal.
    if (!chosen || font == m_font)
        return;
    m_font = font;
    emit changeFont(m_font);
}

void TextDialog::pickTextColor()
{
    pickNewColor(m_textColor, this);
}

void TextDialog::pickBackgroundColor()
{
    pickNewColor(m_backgroundColor, this);
}

void TextDialog::accept()
{
    // The values must go out before the dialog closes. close() is used in place of
    // QDialog::accept(), so accepted() is not emitted and an opener has to rely on the value
    // signals.
    apply();
    close();
}

void TextDialog::apply()
{
    // A title gets three separate signals and no font, because customFont() has already sent that.
    // Any other type gets one signal with everything; m_frame is set there, since the constructor
    // creates it for each type but AxisTitle.
    if (m_type == AxisTitle) {
        emit changeAlignment(alignment());
        emit changeText(m_editor->toPlainText());
        emit changeColor(m_textColor->color());
    } else {
        // The dialog does not show the angle: what it sends is always 0.
        emit values(m_editor->toPlainText(), 0, m_frame->currentIndex(), m_font,
                    m_textColor->color(), backgroundColor());
    }
}

void TextDialog::setDefaultValues()
{
    // The cast gives null when the dialog has no parent or the parent does not implement the
    // interface, and the button then has no effect.
    if (auto *host = dynamic_cast<MarkerDefaultsHost *>(parentWidget()))
        host->setLegendDefaultSettings(m_frame->currentIndex(), m_font, m_textColor->color(),
                                       backgroundColor());
}

void TextDialog::updateTransparency(int alpha)
{
    m_backgroundColor->setEnabled(alpha != 0);
}

int TextDialog::alignment() const
{
    // A combo box without a selection reports index -1, which must not reach the array.
    const int index = m_alignment->currentIndex();
    return index >= 0 && index < int(std::size(alignments)) ? alignments[index] : -1;
}

QColor TextDialog::backgroundColor() const
{
    // Without a background button the result is an invalid QColor, not a transparent one.
    if (!m_backgroundColor)
        return QColor();
    QColor color = m_backgroundColor->color();
    color.setAlpha(m_opacity->value());
    return color;
}
