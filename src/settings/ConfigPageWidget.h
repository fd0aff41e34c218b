#ifndef CONFIGPAGEWIDGET_H
#define CONFIGPAGEWIDGET_H

#include <QWidget>

/**
 * \brief A page of settings that a settings dialog can host.
 *
 * The dialog calls apply() when the user accepts, and the page stores what was chosen.
 */
class ConfigPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigPageWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QWidget(parent, flags)
    { }

public slots:
    virtual void apply() = 0;
};

#endif // CONFIGPAGEWIDGET_H
