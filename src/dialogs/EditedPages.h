#ifndef EDITEDPAGES_H
#define EDITEDPAGES_H

#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QTabWidget;
class QWidget;

/**
 * \brief Which pages of a tabbed dialog hold input that the user changed since the page was
 * last applied or filled, so that OK can apply each of them and none is lost.
 *
 * A field reports a change through the notify signal of its user property (the text of a
 * line edit, the value of a spin box, the current text of a combo box, the state of a check
 * box) and a button through its click, as the colour and font buttons that only open a
 * chooser do. Filling a page from what it edits changes its fields too: every page counts as
 * unchanged when the dialog shows, and the dialog marks a page unchanged when it fills it anew.
 */
class EditedPages : public QObject
{
    Q_OBJECT

public:
    //! The pages are those of \a tabs, which may come and go, in \a dialog.
    EditedPages(QWidget *dialog, QTabWidget *tabs);

    bool eventFilter(QObject *watched, QEvent *event) override;

    //! Follows the fields of \a page from now on.
    void watch(QWidget *page);
    bool isEdited(const QWidget *page) const { return m_edited.contains(page); }
    void setUnchanged(const QWidget *page) { m_edited.remove(page); }
    void setAllUnchanged() { m_edited.clear(); }

    bool anyEdited() const { return !m_edited.isEmpty(); }

    //! Applies through \a apply the pages of the tab widget that were changed, and the current
    //! one when \a withCurrent, in page order; each is made current first, so that a refusal
    //! shows its page. Stops at the first refusal (false). A page applied counts as unchanged.
    bool applyEdited(const std::function<bool(QWidget *)> &apply, bool withCurrent = true);

private slots:
    //! A watched field's user property changed.
    void fieldChanged();

private:
    //! The page that holds \a field counts as changed.
    void markEdited(const QWidget *field);

    QPointer<QTabWidget> m_tabs;
    QSet<const QWidget *> m_watched;
    QSet<const QWidget *> m_edited;
};

#endif // EDITEDPAGES_H
