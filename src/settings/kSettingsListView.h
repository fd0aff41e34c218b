#ifndef KSETTINGSLISTVIEW_H
#define KSETTINGSLISTVIEW_H

#include <QListView>

/**
 * \brief The icon list of one category of the settings dialog's root page: large icons on a
 * fixed grid, on the page's own background, as high as its rows need and no higher, so that
 * the categories stack in one scrolling column.
 */
class kSettingsListView : public QListView
{
    Q_OBJECT

public:
    explicit kSettingsListView(QWidget *parent = nullptr);

    //! Makes the view as high as its rows of icons; false, and nothing changed, while the view
    //! is hidden and its items have no place to measure.
    bool fitHeightToItems();
};

#endif // KSETTINGSLISTVIEW_H
