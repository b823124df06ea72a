/*
 * Draws text either through Qt or as an image from the line shaper, as the health service decides
 * for the face, size and text. The checks need real device pixels, so the font's size is
 * multiplied by the device's pixel ratio first. draw() ties the steps together: it asks, then lets
 * Qt paint or passes the result of shapedLine() to drawLine().
 */
#include "pageframe/guardedtext.h"

#include "context/fonthealthservice.h"

#include <QPaintDevice>
#include <QPainter>

namespace GuardedText {

double pixelSize(const QFont &font, const QPaintDevice &device)
{
    // A font set in points reports -1 here and is converted by the device's resolution: 12 points
    // at 96 dpi give 16 pixels.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * device.logicalDpiY() / 72.0;
}

bool qtMayDraw(FontHealthService &health, const FamilyFace &face, const QPaintDevice &device,
               const QString &text)
{
    return health.qtMayDraw(face.file, face.index,
                            pixelSize(face.font, device) * device.devicePixelRatioF(), text);
}

QString drawableText(FontHealthService &health, const FamilyFace &face, const QPaintDevice &device,
                     const QString &text)
{
    return health.drawableText(face.file, face.index,
                               pixelSize(face.font, device) * device.devicePixelRatioF(), text);
}

TextGuard textGuard(FontHealthService &health)
{
    // The guard keeps a reference, so the service must outlive it. Its size is already in device
    // pixels and is not scaled again.
    return [&health](const QString &file, int index, double devicePixels, const QString &text) {
        return health.drawableText(file, index, devicePixels, text);
    };
}

ShapedLine shapedLine(FontHealthService &health, const FamilyFace &face, const QPaintDevice &device,
                      const QString &text, const QColor &color)
{
    LineRequest request;
    request.file = face.file;
    request.index = face.index;
    // Left unscaled, unlike in the checks above, because the ratio travels in its own field.
    request.pixelSize = pixelSize(face.font, device);
    request.devicePixelRatio = device.devicePixelRatioF();
    request.text = text;
    request.color = color;
    return health.safeLine(request);
}

void drawLine(QPainter &painter, const ShapedLine &line, const QFont &font, const QRectF &rect,
              int flags)
{
    // Without an image nothing is painted, not even an underline.
    if (line.image.isNull())
        return;
    double x = rect.left();
    if (flags & Qt::AlignRight)
        x = rect.right() - line.advance;
    else if (flags & Qt::AlignHCenter)
        x = rect.center().x() - line.advance / 2;
    double baseline = rect.top() + line.ascent;
    // Centring balances ascent and descent: with 12 and 4 around a centre at 20 the baseline is
    // 24, and the line spans 12 to 28.
    if (flags & Qt::AlignBottom)
        baseline = rect.bottom() - line.descent;
    else if (flags & Qt::AlignVCenter)
        baseline = rect.center().y() + (line.ascent - line.descent) / 2;
    // Subtracting the origin puts that point of the image on the start of the baseline.
    painter.drawImage(QPointF(x, baseline) - line.origin, line.image);
    const auto rule = [&](double position, double thickness) {
        painter.fillRect(
            QRectF(x, baseline + position - thickness / 2, line.advance, std::max(thickness, 1.0)),
            painter.pen().color());
    };
    if (font.underline())
        rule(line.underlinePosition, line.underlineThickness);
    // Negated because this position counts upwards from the baseline while y grows downwards.
    if (font.strikeOut())
        rule(-line.strikeOutPosition, line.strikeOutThickness);
}

void draw(QPainter &painter, FontHealthService &health, const FamilyFace &face, const QRectF &rect,
          int flags, const QString &text)
{
    QPaintDevice &device = *painter.device();
    if (qtMayDraw(health, face, device, text)) {
        painter.setFont(face.font);
        painter.drawText(rect, flags, text);
        return;
    }
    drawLine(painter, shapedLine(health, face, device, text, painter.pen().color()), face.font,
             rect, flags);
}

} // namespace GuardedText
