/*
 * Edits one window's name, label and caption policy together: setWidget() loads them into the
 * fields and remembers the window, and accept() writes them back. The name goes first because the
 * main window may refuse it, and then the label and policy are still untouched. accept() needs
 * both a window from setWidget() and an ApplicationWindow as parent; without either it returns and
 * the dialog stays open.
 */
#include "app/RenameWindowDialog.h"

#include "app/ApplicationWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// Only the button group gets its parent here; the other widgets get theirs when the layouts of the
// group box and the dialog take them in, and are deleted with it.
RenameWindowDialog::RenameWindowDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_okButton(new QPushButton(tr("&OK"))),
      m_cancelButton(new QPushButton(tr("&Cancel"))),
      m_titleBox(new QGroupBox(tr("Window Title"))),
      m_policyButtons(new QButtonGroup(this)),
      m_nameButton(new QRadioButton(tr("&Name (single word)"))),
      m_labelButton(new QRadioButton(tr("&Label"))),
      m_bothButton(new QRadioButton(tr("&Both Name and Label"))),
      m_nameEdit(new QLineEdit),
      m_labelEdit(new QPlainTextEdit)
{
    setWindowTitle(tr("Rename Window"));

    m_labelEdit->setFixedHeight(100);
    auto *grid = new QGridLayout(m_titleBox);
    grid->addWidget(m_nameButton, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    // Spans rows 1 to 3, so the label button in row 2 sits beside its middle.
    grid->addWidget(m_labelEdit, 1, 1, 3, 1);
    grid->addWidget(m_labelButton, 2, 0);
    grid->addWidget(m_bothButton, 4, 0);
    for (QRadioButton *button : {m_nameButton, m_labelButton, m_bothButton})
        m_policyButtons->addButton(button);
    m_policyButtons->setExclusive(true);

    m_okButton->setAutoDefault(true);
    m_okButton->setDefault(true);
    m_cancelButton->setAutoDefault(true);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_titleBox);
    layout->addLayout(buttons);

    setFocusProxy(m_nameEdit);
    connect(m_okButton, &QPushButton::clicked, this, &RenameWindowDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &RenameWindowDialog::reject);
}

void RenameWindowDialog::setWidget(MyWidget *window)
{
    m_window = window;
    m_nameEdit->setText(window->name());
    m_labelEdit->setPlainText(window->windowLabel());
    switch (window->captionPolicy()) {
    case MyWidget::Name:
        m_nameButton->setChecked(true);
        break;
    case MyWidget::Label:
        m_labelButton->setChecked(true);
        break;
    case MyWidget::Both:
        m_bothButton->setChecked(true);
        break;
    }
}

MyWidget::CaptionPolicy RenameWindowDialog::getCaptionPolicy() const
{
    if (m_labelButton->isChecked())
        return MyWidget::Label;
    if (m_bothButton->isChecked())
        return MyWidget::Both;
    return MyWidget::Name;
}

void RenameWindowDialog::accept()
{
    QString name = m_nameEdit->text();
    name.remove(QLatin1Char('='));
    // remove_if moves the kept characters forward and returns their end, whose distance from
    // begin() is the new length: "my data=1" is "my data1" by now, and 7 characters stay,
    // "mydata1".
    name.truncate(int(std::remove_if(name.begin(), name.end(), [](QChar c) { return c.isSpace(); })
                      - name.begin()));
    QString label = m_labelEdit->toPlainText();
    const MyWidget::CaptionPolicy policy = getCaptionPolicy();

    auto *app = qobject_cast<ApplicationWindow *>(parentWidget());
    if (!app || !m_window)
        return;
    if (name.contains(QLatin1Char('_'))) {
        QMessageBox::warning(
            this, tr("Warning"),
            tr("For internal consistency reasons the underscore character is replaced with a minus sign."));
        name.replace(QLatin1Char('_'), QLatin1Char('-'));
    }
    // An unchanged name skips the rename, so the label or policy can be changed alone. The cleaned
    // name is compared: "a b" typed for a window named "ab" renames nothing.
    if (name != m_window->name() && !app->renameWindow(m_window, name))
        return;

    label.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    m_window->setWindowLabel(label);
    m_window->setCaptionPolicy(policy);
    // The name is read from the window again, since the rename may have changed it.
    app->setListViewLabel(m_window->name(), label);
    app->modifiedProject(m_window);
    QDialog::accept();
}
