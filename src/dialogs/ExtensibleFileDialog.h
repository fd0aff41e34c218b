#ifndef EXTENSIBLEFILEDIALOG_H
#define EXTENSIBLEFILEDIALOG_H

#include <QFileDialog>
#include <QPointer>

class QPushButton;

/**
 * \brief A file dialog with a panel of further options that the user shows or hides with an
 * "Advanced" toggle placed in the dialog's own layout.
 *
 * The open, import and export dialogs put their own settings on the panel, so that the user
 * picks the file and the way it is read or written in one place. The dialog is always the
 * toolkit's own, since a native one has no layout to take the panel. Accepting and rejecting
 * both close it, so that subclasses see a close event whichever way it ends.
 */
class ExtensibleFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    //! With \a extended set, a panel installed later shows from the start.
    explicit ExtensibleFileDialog(QWidget *parent = nullptr, bool extended = true,
                                  Qt::WindowFlags flags = {});

    using QFileDialog::resize;

    //! The panel, null while none is installed.
    QWidget *extensionWidget() const;
    //! Installs \a extension as the panel, or removes the panel when it is null. A panel that
    //! is replaced is hidden and stays with the dialog as its child.
    void setExtensionWidget(QWidget *extension);
    //! Whether the toggle is on, so that the panel shows; callers store it for the next time.
    bool isExtended() const;

protected:
    QPushButton *extensionToggle() const;

private slots:
    //! Grows the dialog by the panel's height while it is \a shown, and shrinks it back.
    void resize(bool shown);

private:
    QPushButton *m_extensionToggle;
    // Followed by a guard: a caller may delete the panel it installed.
    QPointer<QWidget> m_extension;
    int m_extensionRow = 0;
};

#endif // EXTENSIBLEFILEDIALOG_H
