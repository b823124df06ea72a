#include "fontfiles/previewedit.h"

#include "fontfiles/filefacetextobject.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

QMimeData *PreviewEdit::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    QTextDocument *doc = document();
    QString text;
    bool samples = false;
    for (int position = selection.selectionStart(); position < selection.selectionEnd();
         ++position) {
        const QChar c = doc->characterAt(position);
        QTextCursor at(doc);
        at.setPosition(position + 1); // the format of the character before the cursor
        if (c == QChar::ObjectReplacementCharacter &&
            at.charFormat().objectType() == FileFaceTextObject::Type) {
            text += FileFaceTextObject::text(at.charFormat());
            samples = true;
        } else {
            text += c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
        }
    }
    if (!samples)
        return QTextEdit::createMimeDataFromSelection();
    // Plain text only: rich text would hold the objects, which no other program can draw.
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}
