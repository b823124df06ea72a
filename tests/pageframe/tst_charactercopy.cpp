/*
 * Checks what copyCharacterToClipboard leaves on the clipboard by reading it back. The selection
 * test copies each character twice, through a real QTextEdit and through the function, and
 * compares formats and bytes; the document test parses the HTML again and reads the text and
 * format it gives. Both work through the one application clipboard, so a result has to be saved
 * with clipboard() before the next copy replaces it.
 */
#include "pageframe/charactercopy.h"
#include "platform/codepage1252.h"
#include "testenvironment.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

const QString Family = QStringLiteral("DejaVu Sans");
const QString Odf = QStringLiteral("application/vnd.oasis.opendocument.text");

// A snapshot with its own bytes, because the QMimeData belongs to the clipboard and may be gone
// after the next copy.
struct Copied
{
    QStringList formats;
    QMap<QString, QByteArray> data;
};

Copied clipboard()
{
    Copied copied;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return copied;
    copied.formats = mime->formats();
    for (const QString &format : std::as_const(copied.formats))
        copied.data.insert(format, mime->data(format));
    return copied;
}

// What a rich-text box puts on the clipboard for its selection of the character.
Copied copiedByATextBox(QTextEdit &box, const QString &character, const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(14);
    format.setForeground(QColor(Qt::black));
    box.clear();
    QTextCursor cursor = box.textCursor();
    cursor.insertText(character, format);
    // The insert leaves cursor and anchor behind the character. Moving only the position to 0
    // selects it; copy() does nothing without a selection.
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    box.copy();
    return clipboard();
}

// The first character's format in the HTML.
QTextCharFormat htmlFormat(const QString &html, QString *text)
{
    // The text comes back through toRawText because toPlainText would turn a no-break space into
    // an ordinary one, and that row could then not match.
    QTextDocument rich;
    rich.setHtml(html);
    *text = rich.toRawText();
    QTextCursor cursor(&rich);
    // charFormat looks at the character before the cursor, so position 1 reads the first one.
    cursor.setPosition(1);
    return cursor.charFormat();
}

} // namespace

class TstCharacterCopy : public QObject
{
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void selectionIsWhatATextBoxCopies_data();
    void selectionIsWhatATextBoxCopies();
    void documentIsTheCharacterAndAWholePage_data();
    void documentIsTheCharacterAndAWholePage();
};

void TstCharacterCopy::selectionIsWhatATextBoxCopies_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("a family") << Family;
    QTest::newRow("markup in the name") << QStringLiteral("A<b>&\"'");
}

void TstCharacterCopy::selectionIsWhatATextBoxCopies()
{
    // Every character of the map, against the hidden text box the map used to copy through.
    QFETCH(QString, family);
    QTextEdit box;
    // Code 0 is never copied: the map has no character there.
    for (int code = 1; code < 256; ++code) {
        // The counter is an int because a quint8 would wrap from 255 to 0 and never reach 256; it
        // is narrowed only here.
        const QString character = stringFromCodePage1252(quint8(code));
        const Copied expected = copiedByATextBox(box, character, family);
        // Removes the box's copy, which would otherwise pass for the function's result if that
        // copied nothing.
        QGuiApplication::clipboard()->clear();
        copyCharacterToClipboard(character, family, CharacterCopyKind::Selection);
        const Copied copied = clipboard();
        const QString where = QStringLiteral("code %1").arg(code);
        // Two empty clipboards would compare equal, so the reference must hold something.
        QVERIFY2(!expected.formats.isEmpty(), qPrintable(where));
        QVERIFY2(copied.formats == expected.formats,
                 qPrintable(where + QLatin1Char(' ') + copied.formats.join(u',') +
                            QLatin1String(" for ") + expected.formats.join(u',')));
        for (const QString &format : std::as_const(expected.formats)) {
            // The OpenDocument text is a zip archive that holds the time it was written.
            if (format == Odf)
                QVERIFY2(!copied.data.value(format).isEmpty(), qPrintable(where));
            else
                QVERIFY2(copied.data.value(format) == expected.data.value(format),
                         qPrintable(where + QLatin1Char(' ') + format));
        }
    }
}

void TstCharacterCopy::documentIsTheCharacterAndAWholePage_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("letter") << QStringLiteral("A");
    QTest::newRow("no-break space, kept as it is") << QStringLiteral("\u00A0");
    QTest::newRow("markup") << QStringLiteral("<");
    // Two UTF-16 units, so a copy that took one QChar would lose half of it.
    QTest::newRow("beyond the BMP") << QString::fromUcs4(U"\U0001F600", 1);
}

void TstCharacterCopy::documentIsTheCharacterAndAWholePage()
{
    QFETCH(QString, character);
    copyCharacterToClipboard(character, Family, CharacterCopyKind::Document);
    const Copied copied = clipboard();
    // The list is compared in order, and a further format, such as the OpenDocument one, fails the
    // row.
    QCOMPARE(copied.formats, QStringList({"text/plain", "text/html"}));
    QCOMPARE(QString::fromUtf8(copied.data.value("text/plain")), character);
    const QString html = QString::fromUtf8(copied.data.value("text/html"));
    // A whole document, with the page's own font, not a fragment of one.
    QVERIFY(html.contains(QLatin1String("<body style=")));
    QVERIFY(!html.contains(QLatin1String("StartFragment")));
    QString text;
    const QTextCharFormat format = htmlFormat(html, &text);
    QCOMPARE(text, character);
    QCOMPARE(format.fontFamilies().toStringList().value(0), Family);
    QCOMPARE(format.fontPointSize(), 14.0);
    QCOMPARE(format.foreground().color(), QColor(Qt::black));
}

QUILLORY_TEST_MAIN(TstCharacterCopy)
#include "tst_charactercopy.moc"
