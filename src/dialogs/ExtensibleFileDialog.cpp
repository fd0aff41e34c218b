#include "dialogs/ExtensibleFileDialog.h"

#include <QGridLayout>

ExtensibleFileDialog::ExtensibleFileDialog(QWidget *parent, const QString &caption,
                                           const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    setOption(QFileDialog::DontUseNativeDialog);
}

QWidget *ExtensibleFileDialog::extensionWidget() const
{
    return m_extension;
}

void ExtensibleFileDialog::setExtensionWidget(QWidget *extension)
{
    if (extension == m_extension)
        return;
    delete m_extension;
    m_extension = extension;
    if (!extension)
        return;
    // The toolkit's own dialog lays out its widgets on a grid; the panel spans a row of its
    // own below them.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(extension, grid->rowCount(), 0, 1, grid->columnCount());
    else
        extension->setParent(this);
}
