#include "views/zoomdocument.h"

#include "app/colorvalue.h"
#include "platform/fontstyle.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {
constexpr int Ladder[] = {8, 12, 18, 24, 36, 48, 60, 72, 84};
constexpr int LabelWidth = 4;
constexpr int NumberWidth = 3;
constexpr qreal NumberPointSize = 8;

QTextCharFormat textFormat(const QString &family, quint8 style, const QColor &color,
                           qreal pointSize)
{
    // Every style property is set, so none is inherited from the document's default font.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(pointSize);
    format.setFontWeight(style & FontStyleBits::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style & FontStyleBits::Italic);
    format.setFontUnderline(style & FontStyleBits::Underline);
    format.setFontStrikeOut(style & FontStyleBits::StrikeOut);
    format.setForeground(color);
    return format;
}
} // namespace

void rebuildZoomDocument(QTextDocument &document, const QString &family, quint8 fontStyle,
                         quint32 textColor, quint32 backgroundColor, const QString &sample)
{
    document.clear();

    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setBackground(colorFromValue(backgroundColor));
    document.rootFrame()->setFrameFormat(frame);

    QFont font = document.defaultFont();
    font.setFamilies(QStringList{family});
    applyFontStyle(font, fontStyle);
    document.setDefaultFont(font);

    const QColor color = colorFromValue(textColor);
    const QTextCharFormat numberFormat =
        textFormat(QStringLiteral("Arial"), 0, color, NumberPointSize);

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (int size : Ladder) {
        if (!first)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        first = false;
        const QString label = QString::number(size).leftJustified(LabelWidth);
        cursor.insertText(label.left(NumberWidth), numberFormat);
        cursor.insertText(label.mid(NumberWidth), QTextCharFormat());
        if (!sample.isEmpty())
            cursor.insertText(sample, textFormat(family, fontStyle, color, size));
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.endEditBlock();
}
