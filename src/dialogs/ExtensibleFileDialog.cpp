/*
 * Adds a toggle button and an optional panel below the controls of Qt's own file dialog. The
 * constructor reserves a row for both, and setExtensionWidget() later puts the panel there and
 * ties its visibility to the toggle. Each toggle also changes the dialog's height by about that of
 * the panel. The toggle's state outlives the panel, so isExtended() answers even when none is
 * installed.
 */
#include "dialogs/ExtensibleFileDialog.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The part of the panel's height that the dialog's layout already finds room for.
constexpr int heightAlreadyShown = 44;

} // namespace

ExtensibleFileDialog::ExtensibleFileDialog(QWidget *parent, bool extended, Qt::WindowFlags flags)
    : QFileDialog(parent, flags), m_extensionToggle(new QPushButton(tr("<< &Advanced"), this))
{
    // The native dialog of a desktop theme has no layout to put the panel into.
    setOption(QFileDialog::DontUseNativeDialog);
    m_extensionToggle->setObjectName(QStringLiteral("extensionToggle"));
    m_extensionToggle->setCheckable(true);
    // Set before any connection exists: the dialog keeps its size and nothing shows yet.
    m_extensionToggle->setChecked(extended);
    m_extensionToggle->hide();

    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        // The first free row goes to the toggle, in the last column. In a grid of 4 rows and 3
        // columns it lands in row 4, column 2, and the panel later covers columns 0 and 1 of rows
        // 4 and 5.
        m_extensionRow = grid->rowCount();
        grid->addWidget(m_extensionToggle, m_extensionRow, grid->columnCount() - 1);
        grid->setRowStretch(m_extensionRow, 0);
        grid->setRowStretch(m_extensionRow + 1, 0);
    } else {
        layout()->addWidget(m_extensionToggle);
    }

    connect(m_extensionToggle, &QPushButton::toggled, this,
            qOverload<bool>(&ExtensibleFileDialog::resize));
    connect(this, &QDialog::accepted, this, &QWidget::close);
    connect(this, &QDialog::rejected, this, &QWidget::close);
}

QWidget *ExtensibleFileDialog::extensionWidget() const
{
    return m_extension;
}

bool ExtensibleFileDialog::isExtended() const
{
    return m_extensionToggle->isChecked();
}

QPushButton *ExtensibleFileDialog::extensionToggle() const
{
    return m_extensionToggle;
}

void ExtensibleFileDialog::setExtensionWidget(QWidget *extension)
{
    if (extension == m_extension)
        return;
    if (m_extension) {
        m_extension->hide();
        // Without this the toggle would go on showing the replaced panel, which remains a child of
        // the dialog.
        disconnect(m_extensionToggle, nullptr, m_extension, nullptr);
    }
    m_extension = extension;
    if (!extension) {
        m_extensionToggle->hide();
        return;
    }
    m_extensionToggle->show();
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(extension, m_extensionRow, 0, 2, grid->columnCount() - 1);
    else
        layout()->addWidget(extension);
    // The connection below reports only later changes, so the panel takes the toggle's present
    // state here.
    extension->setVisible(m_extensionToggle->isChecked());
    connect(m_extensionToggle, &QPushButton::toggled, extension, &QWidget::setVisible);
}

void ExtensibleFileDialog::resize(bool shown)
{
    // Also true after a caller has deleted its panel, since the guarded pointer is null by then.
    if (!m_extension)
        return;
    // A panel with a height hint of 144 changes the dialog by 100, added when it is shown and
    // taken off when it is hidden.
    const int change = m_extension->sizeHint().height() - heightAlreadyShown;
    QWidget::resize(width(), height() + (shown ? change : -change));
}
