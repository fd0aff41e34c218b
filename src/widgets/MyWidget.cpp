/*
 * Keeps the identity and status of a project window and ties them to the frame that holds it in
 * the workspace. changeEvent() notices when the window enters or leaves a frame and moves the
 * event filter along, and eventFilter() then follows the frame's state, geometry and menu
 * requests. Status changes, whether commanded here or made by the user on the frame, end in
 * m_status and the statusChanged() signal. Closing runs through closeEvent(), which turns the
 * user's answer into a signal or a cancelled event.
 */
#include "widgets/MyWidget.h"

#include "widgets/QuestionBox.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QStringList>

// The caption is not set here: updateCaption() reads virtual getters, and overrides in derived
// classes are not reached while the base is being constructed.
MyWidget::MyWidget(const QString &label, QWidget *parent, const QString &name,
                   Qt::WindowFlags flags)
    : QWidget(parent, flags), m_label(label)
{
    setObjectName(name);
}

QString MyWidget::windowLabel() const
{
    return m_label;
}

void MyWidget::setWindowLabel(const QString &label)
{
    m_label = label;
    updateCaption();
}

QString MyWidget::name() const
{
    return objectName();
}

void MyWidget::setName(const QString &name)
{
    setObjectName(name);
    updateCaption();
}

MyWidget::CaptionPolicy MyWidget::captionPolicy() const
{
    return m_captionPolicy;
}

void MyWidget::setCaptionPolicy(CaptionPolicy policy)
{
    m_captionPolicy = policy;
    updateCaption();
}

QString MyWidget::birthDate() const
{
    return m_birthDate;
}

void MyWidget::setBirthDate(const QString &date)
{
    m_birthDate = date;
}

QString MyWidget::saveAsTemplate(const QString &) const
{
    return QString();
}

void MyWidget::restore(const QStringList &)
{ }

void MyWidget::print()
{ }

void MyWidget::exportPDF(const QString &)
{ }

QString MyWidget::saveToString(const QString &) const
{
    return QString();
}

void MyWidget::setHidden()
{
    // The status is recorded and announced before the frame is hidden, so receivers of the signal
    // may still find it visible. Unlike setStatus(), this announces even when the status was
    // Hidden already.
    m_status = Hidden;
    emit statusChanged(this);
    shownWidget()->hide();
}

MyWidget::Status MyWidget::status() const
{
    return m_status;
}

void MyWidget::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(this);
}

QString MyWidget::statusText() const
{
    // Stored values outside the enumerators match no case and read as Normal too.
    switch (m_status) {
    case Hidden:
        return tr("Hidden");
    case Minimized:
        return tr("Minimized");
    case Maximized:
        return tr("Maximized");
    case Normal:
        break;
    }
    return tr("Normal");
}

void MyWidget::setNormal()
{
    showAs(&QWidget::showNormal, Normal);
}

void MyWidget::setMinimized()
{
    showAs(&QWidget::showMinimized, Minimized);
}

void MyWidget::setMaximized()
{
    showAs(&QWidget::showMaximized, Maximized);
}

void MyWidget::showAs(void (QWidget::*show)(), Status status)
{
    (shownWidget()->*show)();
    // The status is set here as well because a state change that arrives while the frame is still
    // hidden is passed over by followWindowState(). The signal goes out even when the status stays
    // the same.
    m_status = status;
    emit statusChanged(this);
}

bool MyWidget::confirmClose() const
{
    return m_confirmClose;
}

void MyWidget::setConfirmClose(bool ask)
{
    m_confirmClose = ask;
}

Folder *MyWidget::folder() const
{
    return m_folder;
}

void MyWidget::setFolder(Folder *folder)
{
    m_folder = folder;
}

QMdiSubWindow *MyWidget::frame() const
{
    return m_frame;
}

namespace {

// Other state flags, such as the one for the active window, do not count against being normal.
bool isNormal(const QWidget *frame)
{
    return !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

} // namespace

QRect MyWidget::normalFrameGeometry() const
{
    if (!m_frame)
        return QRect();
    return isNormal(m_frame) ? m_frame->geometry() : m_normalFrameGeometry;
}

QWidget *MyWidget::shownWidget()
{
    // Hiding only the inner widget would leave an empty frame on the workspace.
    return m_frame ? static_cast<QWidget *>(m_frame) : this;
}

// The values come from the virtual getters, so overrides take effect. With the name Table1 and the
// label Voltage, Both gives "Table1 - Voltage"; without a label the name stands alone, also under
// the Label policy.
void MyWidget::updateCaption()
{
    const QString label = windowLabel();
    switch (captionPolicy()) {
    case Name:
        setWindowTitle(name());
        break;
    case Label:
        setWindowTitle(label.isEmpty() ? name() : label);
        break;
    case Both:
        setWindowTitle(label.isEmpty() ? name() : name() + QStringLiteral(" - ") + label);
        break;
    }
}

const char *MyWidget::closeQuestionContext() const
{
    return "MyWidget";
}

void MyWidget::deleteOnClose()
{
    emit closedWindow(this);
}

MyWidget::CloseAnswer MyWidget::askOnClose()
{
    // The context is known only at run time, so QT_TR_NOOP just marks the texts for extraction and
    // the lookup happens in the lambda. A class that returns its own context needs these texts
    // translated there.
    const char *context = closeQuestionContext();
    const auto text = [context](const char *source) {
        return QCoreApplication::translate(context, source);
    };
    // The text is HTML, so the name is escaped; otherwise a name with a "<" in it would be read as
    // markup.
    const int answer = QuestionBox::ask(
        this, text(QT_TR_NOOP("Kelvaro")),
        text(QT_TR_NOOP("Do you want to hide or delete")) + QStringLiteral("<p><b>'")
            + objectName().toHtmlEscaped() + QStringLiteral("'</b> ?"),
        {text(QT_TR_NOOP("Delete")), text(QT_TR_NOOP("Hide")), text(QT_TR_NOOP("Cancel"))}, true);
    // The answers go in the order of the buttons.
    return CloseAnswer(answer);
}

void MyWidget::closeEvent(QCloseEvent *event)
{
    // With the question switched off, closing counts as Delete.
    switch (m_confirmClose ? askOnClose() : Delete) {
    case Delete:
        deleteOnClose();
        event->accept();
        break;
    case Hide:
        // The close event is refused so that the window stays alive; hiding it is left to the
        // receiver of the signal.
        event->ignore();
        emit hiddenWindow(this);
        break;
    case Cancel:
        event->ignore();
        break;
    }
}

void MyWidget::followWindowState(const QWidget *holder)
{
    // A frame reports its activation and its own intermediate states as state changes too:
    // only a change of the status that the state means is announced.
    if (holder->isHidden())
        return;
    // A window minimized from the maximized state can carry both flags, so Minimized is tested
    // first.
    const Qt::WindowStates state = holder->windowState();
    Status status = Normal;
    if (state & Qt::WindowMinimized)
        status = Minimized;
    else if (state & Qt::WindowMaximized)
        status = Maximized;
    setStatus(status);
}

void MyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        // The frame draws its own title bar, so the frame itself is what we watch.
        if (m_frame)
            m_frame->removeEventFilter(this);
        // Outside the workspace the parent is missing or of another type, and the cast leaves
        // m_frame null.
        m_frame = qobject_cast<QMdiSubWindow *>(parentWidget());
        if (m_frame) {
            m_frame->installEventFilter(this);
            // This is the starting value, for a frame that is minimized or maximized before it has
            // moved or changed size.
            m_normalFrameGeometry = m_frame->geometry();
        }
    } else if (event->type() == QEvent::WindowStateChange && !m_frame) {
        // Standing alone, the window's own state counts; inside a frame, the state comes through
        // eventFilter() instead.
        followWindowState(this);
    }
    QWidget::changeEvent(event);
}

// Returning false lets the frame handle the event as usual, which it needs for moving, resizing
// and state changes. Only a title-bar menu request is kept from it.
bool MyWidget::eventFilter(QObject *object, QEvent *event)
{
    if (object != m_frame)
        return QWidget::eventFilter(object, event);

    switch (event->type()) {
    case QEvent::ContextMenu: {
        // Requests that this window's own widgets passed on arrive here too; only those
        // above the window, on the frame's title bar, ask for the title-bar menu.
        auto *request = static_cast<QContextMenuEvent *>(event);
        // Both values are in the frame's coordinates, as the window is its child. With the
        // window's top at 24, a request at 10 opens the title-bar menu and one at 24 goes on to
        // the frame.
        if (request->pos().y() >= geometry().top())
            return false;
        emit showTitleBarMenu();
        request->accept();
        return true;
    }
    case QEvent::WindowStateChange:
        // The frame runs its own state handling in any case; we only follow it.
        followWindowState(m_frame);
        return false;
    case QEvent::Move:
    case QEvent::Resize:
        // The frame is already minimized or maximized when it takes its new size.
        if (isNormal(m_frame))
            m_normalFrameGeometry = m_frame->geometry();
        return false;
    default:
        return false;
    }
}
