// The Info page: the current family's font files and the strings of their naming tables.
#include "app/mainwindow.h"

#include "fontfiles/infolines.h"
#include "lists/pagecontrol.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QTextCharFormat lineFormat(InfoLine::Emphasis emphasis)
{
    // Every line gets a complete format of its own, so that nothing of an emphasised line carries
    // over to the plain line after it.
    QTextCharFormat format;
    format.setFontWeight(emphasis == InfoLine::Emphasis::None ? QFont::Normal : QFont::Bold);
    format.setForeground(emphasis == InfoLine::Emphasis::Navy ? QColor(0, 0, 128)
                                                              : QColor(Qt::black));
    return format;
}

void writeLines(QTextEdit *edit, const InfoLines &lines)
{
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    bool first = true;
    for (const InfoLine &line : lines) {
        const QTextCharFormat format = lineFormat(line.emphasis);
        if (first)
            cursor.setBlockCharFormat(format);
        else
            cursor.insertBlock(QTextBlockFormat(), format);
        // A string of the naming table may hold line breaks of its own; a CR LF pair is one.
        QString text = line.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        cursor.insertText(text, format);
        first = false;
    }
    cursor.endEditBlock();
}

} // namespace

void TForm1::InfoAllClick()
{
    PageControl1->setActivePage(PageInfo);
    ScanFontFolder();
    RichEditInfo->setUpdatesEnabled(false);
    RichEditInfo->clear();
    writeLines(RichEditInfo, InfoPage::buildInfoLines(*FontIndex, CurrentFontName));
    RichEditInfo->setUpdatesEnabled(true);
    RichEditInfo->moveCursor(QTextCursor::Start);
    // The page takes the keyboard, so that the arrow and page keys scroll it at once.
    RichEditInfo->setFocus();
    RichEditInfo->verticalScrollBar()->setValue(RichEditInfo->verticalScrollBar()->minimum());
}
