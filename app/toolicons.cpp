#include "app/toolicons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

QIcon glyphIcon(const QString &glyph, bool bold, bool italic, bool underline, bool strikeOut)
{
    QIcon icon;
    for (const bool active : {false, true}) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = QGuiApplication::font();
        font.setPixelSize(glyph.size() > 2 ? 12 : 20);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStrikeOut(strikeOut);
        painter.setFont(font);
        painter.setPen(active ? QColor(0, 0, 128) : QColor(40, 40, 40));
        painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
        painter.end();
        icon.addPixmap(pixmap, active ? QIcon::Active : QIcon::Normal);
    }
    return icon;
}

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
