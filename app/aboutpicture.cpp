/*
 * Paints the about box's picture: an SVG drawing with the title, subtitle, version and hint
 * written over it. lines() settles fonts and boxes in logical pixels, and render() draws them as
 * given, together with a rule at a fixed height. The one-argument render() joins the two with
 * translated texts. Both share the 300 by 188 coordinates, so moving a line may mean moving the
 * rule too.
 */
#include "app/aboutpicture.h"

#include "quilloryversion.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

namespace {
constexpr qreal Margin = 24;
// The title shares its row with the quill; the lines under the quill have the whole width.
constexpr qreal QuillLeft = 208;
constexpr qreal QuillBottom = 100;
const QColor TextColor(255, 255, 255);
const QColor HintColor(214, 224, 242);

// The font at the given pixel size, made smaller until the text fits the width.
QFont fitted(QFont font, int pixelSize, const QString &text, qreal width)
{
    // The search ends here: a text still too wide at 7 pixels keeps that size, and render() cuts
    // it with an ellipsis.
    constexpr int Smallest = 7;
    for (int size = pixelSize; size >= Smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

AboutPicture::Line lineAt(const QString &text, const QFont &font, qreal top, qreal right)
{
    const QFontMetricsF metrics(font);
    // The box is as wide as the text, but ends at `right` at the latest. For the title that leaves
    // 200 - 24 = 176 pixels, the same width fitted() is given.
    const qreal width = qMin(metrics.horizontalAdvance(text), right - Margin);
    return {text, font, QRectF(Margin, top, width, metrics.height())};
}
} // namespace

QRectF AboutPicture::quillArea()
{
    return QRectF(QPointF(QuillLeft, 0), QPointF(Width, QuillBottom));
}

QList<AboutPicture::Line> AboutPicture::lines(const QString &subtitle, const QString &version,
                                              const QString &hint)
{
    const QString name = QStringLiteral("Quillory");
    QFont serif(QStringLiteral("serif"));
    serif.setBold(true);
    QFont sans(QStringLiteral("sans-serif"));
    const qreal under = Width - Margin;
    QList<Line> result;
    result << lineAt(name, fitted(serif, 32, name, QuillLeft - 8 - Margin), 28, QuillLeft - 8);
    result << lineAt(subtitle, fitted(sans, 14, subtitle, under - Margin), QuillBottom + 2, under);
    result << lineAt(version, fitted(sans, 12, version, under - Margin), 122, under);
    result << lineAt(hint, fitted(sans, 11, hint, under - Margin), 158, under);
    return result;
}

QPixmap AboutPicture::render(qreal devicePixelRatio)
{
    const QString subtitle = tr("Font viewer and font manager");
    const QString version = tr("Version %1").arg(QStringLiteral(QUILLORY_VERSION));
    const QString hint = tr("Click or press Esc to close");
    return render(devicePixelRatio, lines(subtitle, version, hint));
}

QPixmap AboutPicture::render(qreal devicePixelRatio, const QList<Line> &lines)
{
    // The drawing is read at the device size, not scaled up from the logical one.
    const QSize deviceSize(qRound(Width * devicePixelRatio), qRound(Height * devicePixelRatio));
    QImageReader reader(QStringLiteral(":/app/pictures/about.svg"));
    reader.setScaledSize(deviceSize);
    QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    // A drawing that cannot be read gives a null image, whose size differs from the device size; a
    // plain dark ground then keeps the light text readable.
    if (image.size() != deviceSize) {
        image = QImage(deviceSize, QImage::Format_RGB32);
        image.fill(QColor(0x1b, 0x35, 0x63));
    }
    // Set before the painter opens, so that it takes logical coordinates: at a ratio of 1.5 the
    // image has 450 by 282 pixels but is drawn on as 300 by 188.
    image.setDevicePixelRatio(devicePixelRatio);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        painter.setFont(line.font);
        // The hint is known by its place alone: the last line of the list gets its colour.
        painter.setPen(i == lines.size() - 1 ? HintColor : TextColor);
        painter.drawText(
            line.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetricsF(line.font).elidedText(line.text, Qt::ElideRight, line.box.width()));
    }
    // A rule between the version and the hint.
    painter.setPen(QPen(HintColor, 1.5));
    painter.drawLine(QPointF(Margin, 146), QPointF(178, 146));
    painter.end();
    return QPixmap::fromImage(image);
}
