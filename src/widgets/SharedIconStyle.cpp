#include "widgets/SharedIconStyle.h"

#include <QApplication>

SharedIconStyle::SharedIconStyle(QStyle *base) : QProxyStyle(base)
{
    // The settings know the style by its name.
    setObjectName(base->objectName());
}

void SharedIconStyle::install()
{
    QStyle *style = QApplication::style();
    // The wrapper takes the style over from the application, which takes the wrapper.
    if (!qobject_cast<SharedIconStyle *>(style))
        QApplication::setStyle(new SharedIconStyle(style));
}

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                    const QWidget *widget) const
{
    // An option may carry a state or a direction of its own.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Key key(2 * int(icon) + (QGuiApplication::isRightToLeft() ? 1 : 0), QIcon::themeName());
    auto kept = m_icons.constFind(key);
    if (kept == m_icons.cend())
        kept = m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    return *kept;
}
