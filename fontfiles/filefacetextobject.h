#pragma once

#include <QColor>
#include <QObject>
#include <QRawFont>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextDocument;

// Text drawn in a font file's own face, as one object of a text document: the Browser's preview
// of a file that is not installed. The face comes from the file's bytes (QRawFont), so no
// application font is registered and Qt's font database is neither asked nor rebuilt, and every
// character shows the face's own glyph (one the face lacks shows its missing-glyph box). The
// text is set one glyph per character with the face's kerning, as the character map sets it;
// bold and italic the face lacks are drawn emboldened and slanted, as Qt does for a face it
// draws through a QFont, and underline and strike-out follow the face's metrics.
class FileFaceTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int Type = QTextFormat::UserObject + 1;
    enum Property {
        FontProperty = QTextFormat::UserProperty + 1,
        TextProperty,
        StyleProperty,
    };

    explicit FileFaceTextObject(QObject *parent = nullptr);

    // Lets `document` draw these objects; the handler is a child of the document.
    static void install(QTextDocument *document);
    // The format of the one character that shows `text` in `font` (at its pixel size) with the
    // style bits of the sample style, in `color`.
    static QTextCharFormat format(const QRawFont &font, const QString &text, quint8 style,
                                  const QColor &color);
    static QRawFont font(const QTextFormat &format);
    static QString text(const QTextFormat &format);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
};
