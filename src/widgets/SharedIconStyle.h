#ifndef SHAREDICONSTYLE_H
#define SHAREDICONSTYLE_H

#include <QHash>
#include <QIcon>
#include <QPair>
#include <QProxyStyle>

/**
 * \brief The application's style, with each standard icon made once and shared.
 *
 * Every new frame of the workspace asks the style for the icons of its title bar and system
 * menu, which the toolkit's styles read from their image files each time: a fifth of making a
 * graph window. Everything else is the wrapped style's.
 */
class SharedIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    //! Wraps the application's style in one, named as the style, unless it is one already.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    explicit SharedIconStyle(QStyle *base);

    //! By icon, direction and icon theme: the icons depend on nothing else without an option.
    using Key = QPair<int, QString>;
    mutable QHash<Key, QIcon> m_icons;
};

#endif // SHAREDICONSTYLE_H
