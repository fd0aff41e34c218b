#ifndef EXTENSIBLEFILEDIALOG_H
#define EXTENSIBLEFILEDIALOG_H

#include <QFileDialog>

/**
 * \brief A file dialog that shows a panel of further options below its file list.
 *
 * The export and import dialogs put their own settings on the panel, so that the user picks
 * the file and the way it is written in one place. The dialog is always the toolkit's own,
 * since a native one has no room for the panel.
 */
class ExtensibleFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit ExtensibleFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                                  const QString &directory = QString(),
                                  const QString &filter = QString());

    //! The panel, null until one is set.
    QWidget *extensionWidget() const;
    //! Shows \a extension below the file list; the dialog takes it over and deletes the
    //! previous panel.
    void setExtensionWidget(QWidget *extension);

private:
    QWidget *m_extension = nullptr;
};

#endif // EXTENSIBLEFILEDIALOG_H
