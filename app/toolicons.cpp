/*
 * Makes the program's icons in two ways: small pictures painted at run time, and named pictures
 * looked up in the desktop's icon theme with a built-in resource as fallback. The functions keep
 * no state and return a finished QIcon.
 */
#include "app/toolicons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

QIcon glyphIcon(const QString &glyph, bool bold, bool italic, bool underline, bool strikeOut)
{
    QIcon icon;
    // One pass per icon mode: dark grey for Normal, dark blue for Active, which Qt shows under the
    // mouse.
    for (const bool active : {false, true}) {
        QPixmap pixmap(32, 32);
        // A new pixmap's content is undefined until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = QGuiApplication::font();
        // Three or more characters get the smaller size to fit 32 pixels.
        font.setPixelSize(glyph.size() > 2 ? 12 : 20);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStrikeOut(strikeOut);
        painter.setFont(font);
        const QColor ink = active ? QColor(0, 0, 128) : QColor(40, 40, 40);
        painter.setPen(ink);
        if (glyph == QLatin1String("<") || glyph == QLatin1String(">")) {
            // Arrows are drawn, not looked up in a font: a character the font lacks would send
            // the text engine through every installed font.
            const qreal d = glyph == QLatin1String("<") ? -1 : 1;
            const QPointF c(16, 16);
            painter.setBrush(ink);
            painter.drawPolygon(
                QPolygonF{c + QPointF(8 * d, 0), c + QPointF(-6 * d, -8), c + QPointF(-6 * d, 8)});
        } else {
            painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
        }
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
    // With the 1.5 pen the outline reaches from 1.75 to 14.25 across, inside the 16 pixels.
    painter.drawRect(QRectF(2.5, 3.5, 11, 9));
    return QIcon(pixmap);
}

QIcon themeIcon(const QString &name)
{
    // For "edit-paste" the fallback is ":/icons/edit-paste.svg", so a name needs a resource of the
    // same spelling.
    return QIcon::fromTheme(name,
                            QIcon(QStringLiteral(":/icons/") + name + QStringLiteral(".svg")));
}

QIcon applicationIcon()
{
    return QIcon::fromTheme(QStringLiteral("org.quillory.Quillory"),
                            QIcon(QStringLiteral(":/icons/org.quillory.Quillory.svg")));
}
