#include "dialogs/EditedPages.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTabWidget>
#include <QWidget>

EditedPages::EditedPages(QWidget *dialog, QTabWidget *tabs) : QObject(dialog), m_tabs(tabs)
{
    dialog->installEventFilter(this);
}

bool EditedPages::eventFilter(QObject *watched, QEvent *event)
{
    // The openers fill the dialog before they show it.
    if (event->type() == QEvent::Show && watched == parent())
        setAllUnchanged();
    return QObject::eventFilter(watched, event);
}

void EditedPages::watch(QWidget *page)
{
    if (!page || m_watched.contains(page))
        return;
    m_watched << page;
    static const QMetaMethod changed =
        metaObject()->method(metaObject()->indexOfSlot("fieldChanged()"));
    for (QWidget *field : page->findChildren<QWidget *>()) {
        // A check box or radio button tells by its state; a push button by its click.
        if (auto *button = qobject_cast<QAbstractButton *>(field);
            button && !button->isCheckable()) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { markEdited(button); });
            continue;
        }
        const QMetaProperty property = field->metaObject()->userProperty();
        if (property.hasNotifySignal())
            connect(field, property.notifySignal(), this, changed);
    }
}

void EditedPages::fieldChanged()
{
    markEdited(qobject_cast<const QWidget *>(sender()));
}

void EditedPages::markEdited(const QWidget *field)
{
    for (const QWidget *widget = field; widget; widget = widget->parentWidget()) {
        if (m_watched.contains(widget)) {
            m_edited << widget;
            return;
        }
    }
}

bool EditedPages::applyEdited(const std::function<bool(QWidget *)> &apply, bool withCurrent)
{
    if (!m_tabs)
        return false;
    QWidget *current = m_tabs->currentWidget();
    // Without pages the dialog still answers whether there was something to apply to.
    if (withCurrent && !current)
        return apply(nullptr);
    QList<QWidget *> pages;
    for (int index = 0; index < m_tabs->count(); ++index) {
        QWidget *page = m_tabs->widget(index);
        if ((withCurrent && page == current) || isEdited(page))
            pages << page;
    }
    for (QWidget *page : qAsConst(pages)) {
        // Applying one page may take another away or change what it shows.
        if (m_tabs->indexOf(page) < 0)
            continue;
        m_tabs->setCurrentWidget(page);
        if (!apply(page))
            return false;
        setUnchanged(page);
    }
    return true;
}
