// Sample text and style.
#include "app/mainwindow.h"

#include "app/statefiles.h"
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

void TForm1::setTestText(const QString &text)
{
    TestText = limitSampleText(text, TestTextLimit);
}

void TForm1::loadSampleTexts()
{
    QStringList lines;
    if (const QString error =
            StateFiles::readSampleTexts(stateFile(StateFiles::SampleTextFile), lines);
        !error.isEmpty()) {
        reportError(error);
        return;
    }
    QStringList entries{lines.value(0)};
    for (int i = 1; i < 5; ++i)
        if (!lines.value(i).isEmpty())
            entries << lines[i];
    for (QComboBox *box : std::as_const(m_sampleBoxes)) {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(entries);
        box->setCurrentIndex(0);
        box->lineEdit()->setCursorPosition(0);
    }
    setTestText(ComboBox1->currentText());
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
        ListView1Data->setRowCount(m_fontTable->count());
        selectRow(ListView1, 0);
        ListViewSel1Data->setRowCount(SelectedFonts->Count());
        selectRow(ListViewSel1, 0);
    }
    quint16 size = quint16(Settings.FontSize + step);
    Settings.FontSize = size < 10 ? 10 : size;
    applyListFontSize();
    const QString text = QStringLiteral("Size ") + MakeItAString(Settings.FontSize);
    StatusBarAll->setPanelText(1, text);
    StatusBarSel->setPanelText(1, text);
}

void TForm1::toggleStyle(quint8 bit)
{
    Settings.FontStyle ^= bit;
    setStyleButtons(bit, Settings.FontStyle & bit);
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
    setTestText(ComboBox1->currentText());
    setSampleBoxes(TestText, ComboBox1);
    repaintLists();
}

void TForm1::ComboBox4Change()
{
    setTestText(ComboBox4->currentText());
    setSampleBoxes(TestText, ComboBox4);
    repaintLists();
    TabSheetScalShow();
}

void TForm1::ComboBox5Change()
{
    setTestText(ComboBox5->currentText());
    setSampleBoxes(TestText, ComboBox5);
    ShellListView1Click();
}

void TForm1::GetTestTextExecute()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        reportError(QStringLiteral("Cannot open clipboard"));
        return;
    }
    setTestText(clipboard->text(QClipboard::Clipboard));
    repaintLists();
    setSampleBoxes(TestText, nullptr);
    if (const auto &changed = activePage().sampleTextChanged)
        changed();
}
