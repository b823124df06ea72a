// Sample text and style.
#include "app/mainwindow.h"

#include "app/fontcontext.h"
#include "lists/fontlistmodel.h"
#include "lists/sampletextlimit.h"
#include "lists/tfontselectedcol.h"
#include "platform/fontstyle.h"
#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

bool TForm1::loadSampleTexts()
{
    return m_context->loadSampleTexts();
}

void TForm1::repaintLists()
{
    // Both lists show the same sample text and style, so the hidden one is refreshed as well.
    ListView1Data->refreshAll();
    ListViewSel1Data->refreshAll();
}

void TForm1::ToolButtonIncSize1Click()
{
    FontReSize(2);
}

void TForm1::ToolButtonDecSize1Click()
{
    FontReSize(-2);
}

void TForm1::FontReSize(qint8 step)
{
    for (int pass = 0; pass < 2; ++pass) {
        // The row counts are set before row 0 is selected, so that the row exists as soon as there
        // is a font for it.
        ListView1Data->setRowCount(m_context->fontTable().count());
        selectRow(ListView1, 0);
        ListViewSel1Data->setRowCount(m_context->selectedFonts().Count());
        selectRow(ListViewSel1, 0);
    }
    // The sum is an int and is cut back to 16 bits. From 12 a step of -2 gives 10; from 10 it
    // gives 8, which is raised to 10, the smallest size.
    quint16 size = quint16(m_context->settings().FontSize + step);
    m_context->settings().FontSize = size < 10 ? 10 : size;
    applyListFontSize();
    // Read back from the settings, so that the panels show the size after the lower limit was
    // applied.
    const QString text =
        QStringLiteral("Size ") + FontContext::MakeItAString(m_context->settings().FontSize);
    StatusBarAll->setPanelText(1, text);
    StatusBarSel->setPanelText(1, text);
}
