#ifndef MYWIDGET_H
#define MYWIDGET_H

#include <QRect>
#include <QString>
#include <QWidget>

class Folder;
class QCloseEvent;
class QEvent;
class QMdiSubWindow;
class QStringList;

/**
 * \brief The base of every project window in the main window's workspace.
 *
 * It gives tables, matrices, graphs, 3D plots and notes one identity (name, label, caption
 * policy, birth date), one status that the explorer shows and the project file records, and
 * one close question, and it reports all of this to the main window through its signals.
 * Inside the workspace the window sits in a QMdiSubWindow frame, which it watches for
 * title-bar menu requests and state changes, and which it hides and shows in its place.
 */
class MyWidget : public QWidget
{
    Q_OBJECT

public:
    // A fixed type, since stored values outside the enumerators are read back as they are.
    enum Status : int { Hidden = -1, Normal = 0, Minimized = 1, Maximized = 2 };
    Q_ENUM(Status)
    enum CaptionPolicy : int { Name = 0, Label = 1, Both = 2 };
    Q_ENUM(CaptionPolicy)

    //! The creator calls updateCaption() once the window is named.
    explicit MyWidget(const QString &label = QString(), QWidget *parent = nullptr,
                      const QString &name = QString(), Qt::WindowFlags flags = Qt::WindowFlags());

    virtual QString windowLabel() const;
    virtual void setWindowLabel(const QString &label);
    virtual QString name() const;
    virtual void setName(const QString &name);
    virtual CaptionPolicy captionPolicy() const;
    virtual void setCaptionPolicy(CaptionPolicy policy);
    virtual QString birthDate() const;
    //! Leaves the title alone: the date is shown in the explorer only.
    virtual void setBirthDate(const QString &date);

    //! The window's template text; the base has none.
    virtual QString saveAsTemplate(const QString &geometryInfo) const;
    //! Reads back the lines of the window's project section.
    virtual void restore(const QStringList &lines);
    virtual void print();
    virtual void exportPDF(const QString &fileName);
    //! The window's project section; the base writes nothing.
    virtual QString saveToString(const QString &geometryInfo) const;
    //! Records the status Hidden and hides the window's frame.
    virtual void setHidden();
    using QWidget::setHidden;

    Status status() const;
    //! Records a state that the caller established itself; announces only a change.
    void setStatus(Status status);
    QString statusText() const;
    void setNormal();
    void setMinimized();
    void setMaximized();

    bool confirmClose() const;
    void setConfirmClose(bool ask);

    Folder *folder() const;
    void setFolder(Folder *folder);

    //! The workspace frame around the window; null outside the workspace.
    QMdiSubWindow *frame() const;
    //! The frame in the workspace, or the window itself when it stands alone: what is shown,
    //! hidden and closed in the window's place.
    QWidget *shownWidget();
    //! Where the frame stands when shown normal: a minimized frame is only its title bar on
    //! the workspace's shelf, and a maximized one fills the workspace, so for these the frame
    //! geometry it had when it was last normal. A null rectangle outside the workspace.
    QRect normalFrameGeometry() const;

public slots:
    void updateCaption();

signals:
    void closedWindow(MyWidget *window);
    void hiddenWindow(MyWidget *window);
    void modifiedWindow(QWidget *window);
    void resizedWindow(QWidget *window);
    void statusChanged(MyWidget *window);
    void showTitleBarMenu();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    //! The translation context of the close question, so each kind of window asks in its own.
    virtual const char *closeQuestionContext() const;
    //! What Delete in the close question does: the base asks the main window to close it.
    virtual void deleteOnClose();

private:
    enum CloseAnswer { Delete, Hide, Cancel };
    CloseAnswer askOnClose();
    void showAs(void (QWidget::*show)(), Status status);
    //! Takes the status from the window state of \a holder unless it is hidden.
    void followWindowState(const QWidget *holder);

    QMdiSubWindow *m_frame = nullptr;
    QRect m_normalFrameGeometry;
    Folder *m_folder = nullptr;
    QString m_label;
    QString m_birthDate;
    Status m_status = Normal;
    CaptionPolicy m_captionPolicy = Both;
    bool m_confirmClose = true;
};

#endif // MYWIDGET_H
