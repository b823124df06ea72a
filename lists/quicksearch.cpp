// The quick search of the installed list.
#include "app/mainwindow.h"

#include "app/fontcontext.h"

#include "lists/prefixsearch.h"
#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>

void TForm1::SearchDialogExecute()
{
    // The search box lies on the installed page, so it could not be seen from another one.
    if (PageControl1->activePageIndex() != PageAll)
        return;
    GroupBoxSearchAll->show();
    GroupBoxSearchAll->raise();
    Edit1->setFocus();
    Edit1->clear();
}

bool TForm1::ListView1KeyPress(QChar key)
{
    // Printable characters and Backspace and Enter start a search; Esc and Del (which the X
    // server sends as the character 0x7F) do not.
    if (!key.isPrint() && key != QChar(8) && key != QChar(13))
        return false;
    GroupBoxSearchAll->show();
    GroupBoxSearchAll->raise();
    Edit1->setFocus();
    // Setting a text the field already holds emits no textChanged. Clearing it first makes the
    // search run even when the last search ended with the same single letter.
    Edit1->clear();
    Edit1->setText(QString(key));
    Edit1->setCursorPosition(1);
    return true;
}

void TForm1::Edit1Change()
{
    const QString text = Edit1->text();
    // Clearing the field also ends up here and leaves the selected row alone.
    if (text.isEmpty())
        return;
    // Each change searches from the top again, so deleting a letter can move the selection back up
    // to an earlier name.
    const int row = ListView1DataFind(text, 0);
    if (row >= 0)
        selectRow(ListView1, row);
    // Without a match the old row stays selected, and it is still scrolled into view.
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        ListView1->scrollTo(selected.first(), QAbstractItemView::EnsureVisible);
}

bool TForm1::Edit1KeyPress(QChar key)
{
    if (key != QChar(27))
        return false;
    GroupBoxSearchAll->hide();
    return true;
}

void TForm1::Edit1Exit()
{
    GroupBoxSearchAll->hide();
}

int TForm1::ListView1DataFind(const QString &findString, int startIndex)
{
    return findFamilyByPrefix(m_context->fontTable().families(), findString, startIndex);
}
