#include "app/toolicons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

QIcon pageStateIcon(bool shown)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(shown ? QColor(0, 0, 128) : Qt::transparent);
    painter.drawRect(QRectF(2.5, 3.5, 11, 9));
    return QIcon(pixmap);
}

QIcon themeIcon(const QString &name)
{
    return QIcon::fromTheme(name,
                            QIcon(QStringLiteral(":/icons/") + name + QStringLiteral(".svg")));
}

QIcon applicationIcon()
{
    return QIcon::fromTheme(QStringLiteral("org.quillory.Quillory"),
                            QIcon(QStringLiteral(":/icons/org.quillory.Quillory.svg")));
}
