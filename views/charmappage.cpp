// The character map page.
#include "app/mainwindow.h"

#include "app/colorvalue.h"
#include "app/statusbar.h"
#include "lists/pagecontrol.h"
#include "platform/messageboxes.h"
#include "views/charmapgeometry.h"
#include "views/charmaptexts.h"
#include "views/codepage1252.h"

#include <QAction>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

void TForm1::TabSheetCharMapShow()
{
    showOnlyToolBar(1);
}

void TForm1::CharMapAllClick()
{
    PageControl1->setActivePage(PageCharMap);
}

void TForm1::PaintBox1Paint(QPainter &canvas)
{
    CharMapState state;
    state.size = PaintBox1->size();
    state.family = CurrentFontName;
    state.FontStyle = Settings.FontStyle;
    state.TextColor = Settings.TextColor;
    state.BackgroundColor = Settings.BackgroundColor;
    state.CharNumbering = Settings.CharNumbering;
    state.SelectedChar = Settings.SelectedChar;
    PaintBox1->mapPainter().paint(canvas, state);
    StatusBarCharMap->setPanelText(1, charMapKeyText(Settings.SelectedChar));
    StatusBarCharMap->setPanelText(2, charMapFamilyText(CurrentFontName));
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::RightButton) {
        Settings.SelectedChar = -1;
        PaintBox1->repaintMap();
        StatusBarCharMap->setPanelText(1, charMapKeyText(Settings.SelectedChar));
        return;
    }
    // A press that hits no cell leaves the box showing the background alone until its next
    // paint.
    PaintBox1->fillBackground(colorFromValue(Settings.BackgroundColor));
    Settings.SelectedChar = 0;
    if (const int code = CharMapGeometry(PaintBox1->size()).codeAt(qreal(x), qreal(y))) {
        Settings.SelectedChar = qint16(code);
        PaintBox1->repaintMap();
    }
    StatusBarCharMap->setPanelText(1, charMapKeyText(Settings.SelectedChar));
}

void TForm1::setCharNumbering(quint8 mode)
{
    Settings.CharNumbering = mode;
    const QList<QAction *> items = PopupMenuNum->actions();
    if (mode < items.size())
        items.at(mode)->setChecked(true);
    PaintBox1->repaintMap();
}

void TForm1::Off1Click()
{
    setCharNumbering(CharNumberingMode::Off);
}

void TForm1::Character1Click()
{
    setCharNumbering(CharNumberingMode::Character);
}

void TForm1::Decimal1Click()
{
    setCharNumbering(CharNumberingMode::Decimal);
}

void TForm1::Hexadecimal1Click()
{
    setCharNumbering(CharNumberingMode::Hexadecimal);
}

void TForm1::ToolButtonNumber2Click()
{
    setCharNumbering(nextCharNumbering(Settings.CharNumbering));
}

void TForm1::ToolButtonCopyCharClick()
{
    // Code 0 is what a press beside every cell leaves: no character was chosen either.
    if (Settings.SelectedChar == -1 || Settings.SelectedChar == 0) {
        if (m_env.messages)
            m_env.messages->showInformation(
                QStringLiteral("Previously it is necessary to select the character.\r"
                               "Press the left mouse button on the necessary character."));
        return;
    }
    // The page's hidden text box copies the character as formatted text in the family and as
    // plain text.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{CurrentFontName});
    format.setFontPointSize(14);
    format.setForeground(QColor(Qt::black));
    RichEdit1->clear();
    RichEdit1->setFocus();
    QTextCursor cursor = RichEdit1->textCursor();
    const int start = cursor.position();
    cursor.insertText(stringFromCodePage1252(quint8(Settings.SelectedChar & 0xFF)), format);
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
    RichEdit1->copy();
    cursor.clearSelection();
    RichEdit1->setTextCursor(cursor);
}

void TForm1::ToolButtonPreviousFont2Click()
{
    if (stepCurrentFont(-1))
        PaintBox1->repaintMap();
}

void TForm1::ToolButtonNextFont2Click()
{
    if (stepCurrentFont(1))
        PaintBox1->repaintMap();
}
