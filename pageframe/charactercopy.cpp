/*
 * Puts the character into a temporary text document so that Qt's own exporters write the rich
 * formats, then passes the collected data to the clipboard.
 */
#include "pageframe/charactercopy.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>

namespace {

QTextCharFormat copyFormat(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(14);
    format.setForeground(QColor(Qt::black));
    return format;
}

QMimeData *asSelection(const QTextDocumentFragment &fragment)
{
    auto *copied = new QMimeData;
    copied->setText(fragment.toPlainText());
    copied->setHtml(fragment.toHtml());
    copied->setData(QStringLiteral("text/markdown"), fragment.toMarkdown().toUtf8());
    QBuffer odf;
    odf.open(QIODevice::WriteOnly);
    // If the writer fails, only this format is missing and the others are still offered.
    if (QTextDocumentWriter(&odf, "ODF").write(fragment))
        copied->setData(QStringLiteral("application/vnd.oasis.opendocument.text"), odf.data());
    return copied;
}

} // namespace

void copyCharacterToClipboard(const QString &character, const QString &family,
                              CharacterCopyKind kind)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(character, copyFormat(family));
    QMimeData *copied = nullptr;
    if (kind == CharacterCopyKind::Selection) {
        // Inserting left the cursor at the end; moving it to 0 with the anchor kept selects the
        // whole text, without which the fragment would be empty.
        cursor.setPosition(0, QTextCursor::KeepAnchor);
        copied = asSelection(QTextDocumentFragment(cursor));
    } else {
        copied = new QMimeData;
        copied->setText(character);
        copied->setHtml(document.toHtml());
    }
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);
}
