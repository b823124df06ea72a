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

void TForm1::fillSampleBoxes()
{
    for (QComboBox *box : std::as_const(m_sampleBoxes)) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(m_context->sampleTexts());
        box->setCurrentIndex(0);
        box->lineEdit()->setCursorPosition(0);
    }
}

void TForm1::setSampleBoxes(const QString &text, QComboBox *except)
{
    // Written from the program: the boxes' change handlers must not run.
    for (QComboBox *box : std::as_const(m_sampleBoxes)) {
        if (box == except)
            continue;
        const QSignalBlocker blocker(box);
        box->setEditText(text);
        box->lineEdit()->setCursorPosition(0);
    }
}

void TForm1::repaintLists()
{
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
        ListView1Data->setRowCount(m_context->fontTable().count());
        selectRow(ListView1, 0);
        ListViewSel1Data->setRowCount(m_context->selectedFonts().Count());
        selectRow(ListViewSel1, 0);
    }
    quint16 size = quint16(m_context->settings().FontSize + step);
    m_context->settings().FontSize = size < 10 ? 10 : size;
    applyListFontSize();
    const QString text =
        QStringLiteral("Size ") + FontContext::MakeItAString(m_context->settings().FontSize);
    StatusBarAll->setPanelText(1, text);
    StatusBarSel->setPanelText(1, text);
}

void TForm1::toggleStyle(quint8 bit)
{
    m_context->settings().FontStyle ^= bit;
    setStyleButtons(bit, m_context->settings().FontStyle & bit);
    StyleChangeExecute();
}

void TForm1::BoldExecute()
{
    toggleStyle(FontStyleBits::Bold);
}

void TForm1::ItalicExecute()
{
    toggleStyle(FontStyleBits::Italic);
}

void TForm1::UnderLineExecute()
{
    toggleStyle(FontStyleBits::Underline);
}

void TForm1::StrikeOutExecute()
{
    toggleStyle(FontStyleBits::StrikeOut);
}

void TForm1::StyleChangeExecute()
{
    // The lists and the map repaint as after a font change; the Zoom page and the browser's
    // preview are rebuilt.
    const PageEntry &page = activePage();
    if (page.restyle)
        page.restyle();
    else if (page.repaint)
        page.repaint();
}

void TForm1::ComboBox1Change()
{
    m_context->setTestText(ComboBox1->currentText());
    setSampleBoxes(m_context->testText(), ComboBox1);
    repaintLists();
}

void TForm1::ComboBox4Change()
{
    m_context->setTestText(ComboBox4->currentText());
    setSampleBoxes(m_context->testText(), ComboBox4);
    repaintLists();
    TabSheetScalShow();
}

void TForm1::ComboBox5Change()
{
    m_context->setTestText(ComboBox5->currentText());
    setSampleBoxes(m_context->testText(), ComboBox5);
    ShellListView1Click();
}

void TForm1::GetTestTextExecute()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        reportError(QStringLiteral("Cannot open clipboard"));
        return;
    }
    m_context->setTestText(clipboard->text(QClipboard::Clipboard));
    repaintLists();
    setSampleBoxes(m_context->testText(), nullptr);
    if (const auto &changed = activePage().sampleTextChanged)
        changed();
}
