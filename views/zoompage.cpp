// The Zoom page, and the previous/next steps through the current list that it shares with the
// character map.
#include "app/mainwindow.h"

#include "app/statusbar.h"
#include "platform/fonttable.h"
#include "views/zoomdocument.h"

#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>

void TForm1::TabSheetScalShow()
{
    showOnlyToolBar(3);
    StatusBarScal->setPanelText(1, QLatin1Char(' ') + CurrentFontName);
    rebuildZoomDocument(*RichEditScal->document(), CurrentFontName, Settings.FontStyle,
                        Settings.TextColor, Settings.BackgroundColor, TestText);
    QScrollBar *scroll = RichEditScal->verticalScrollBar();
    scroll->setValue(scroll->minimum());
}

bool TForm1::stepCurrentFont(int step)
{
    // The list views keep their rows: the row follows the index when the user returns to the
    // list's page.
    if (CurrentListIsAll) {
        const int next = CurrentFontIndex + step;
        if (next < 0 || next >= ListView1->model()->rowCount())
            return false;
        CurrentFontIndex = next;
        CurrentFontName = m_fontTable->family(CurrentFontIndex);
        return true;
    }
    const int next = CurrentSelectedIndex + step;
    if (next < 0 || next >= ListViewSel1->model()->rowCount())
        return false;
    CurrentSelectedIndex = next;
    CurrentFontName = selectedCaption(CurrentSelectedIndex).value_or(QString());
    return true;
}

void TForm1::ToolButtonPreviousFont4Click()
{
    if (stepCurrentFont(-1))
        TabSheetScalShow();
}

void TForm1::ToolButtonNextFont4Click()
{
    if (stepCurrentFont(1))
        TabSheetScalShow();
}
