#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>

// The about box's picture: a drawing scaled to the screen's device pixels, with the program's
// name, version and hint set over it as text, so that both stay sharp at any scale.
class AboutPicture
{
    Q_DECLARE_TR_FUNCTIONS(AboutPicture)

public:
    static constexpr int Width = 300;
    static constexpr int Height = 188;

    struct Line
    {
        QString text;
        QFont font;
        QRectF box; // where the text is set, in logical pixels
    };

    // The texts and where they go: each inside the picture, clear of the quill, in a smaller
    // size when a translation is too long for its place.
    static QList<Line> lines(const QString &subtitle, const QString &version, const QString &hint);
    // The part of the picture the quill takes.
    static QRectF quillArea();

    // The picture for a screen of the given device pixel ratio, with the program's own texts.
    static QPixmap render(qreal devicePixelRatio);
    static QPixmap render(qreal devicePixelRatio, const QList<Line> &lines);
};
