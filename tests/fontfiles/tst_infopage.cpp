#include "fontfiles/infolines.h"
#include "fontfiles/tfontcorrespondencecol.h"
#include "formfixture.h"
#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

const QColor navy(0, 0, 128);
const QColor black(0, 0, 0);

QList<QTextBlock> blocks(const QTextEdit *edit)
{
    QList<QTextBlock> out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        out << b;
    return out;
}

// The format a line is shown in: that of its text, or the block's own for an empty line. False
// when the line's text is not in one format.
bool lineFormat(const QTextBlock &block, QTextCharFormat &format)
{
    format = block.charFormat();
    bool first = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat fragment = it.fragment().charFormat();
        if (!first && fragment != format)
            return false;
        format = fragment;
        first = false;
    }
    return true;
}

QString describe(const QTextBlock &block)
{
    QTextCharFormat format;
    if (!lineFormat(block, format))
        return QStringLiteral("mixed formats: ") + block.text();
    return QStringLiteral("%1 %2: %3")
        .arg(format.fontWeight() == QFont::Bold ? "bold" : "regular",
             format.foreground().color().name(), block.text());
}

// How the page shows a line: one line per line break of its text, all in the line's form.
QStringList describe(const InfoLine &line)
{
    QString form = QStringLiteral("regular #000000: ");
    if (line.emphasis == InfoLine::Emphasis::Navy)
        form = QStringLiteral("bold #000080: ");
    else if (line.emphasis == InfoLine::Emphasis::Black)
        form = QStringLiteral("bold #000000: ");
    QStringList shown;
    for (const QString &part : QString(line.text).replace("\r\n", "\n").split(QLatin1Char('\n')))
        shown << form + part;
    return shown;
}

int blockNumber(const QTextEdit *edit, const QString &text)
{
    const QTextBlock found = edit->document()->find(text).block();
    return found.isValid() && found.text() == text ? found.blockNumber() : -1;
}

} // namespace

class TstInfoPage : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void infoTabDescribesTheCurrentFamilysFiles();
    void familyWithoutFilesIsNotAvailable();
};

void TstInfoPage::infoTabDescribesTheCurrentFamilysFiles()
{
    TForm1 &form = f.start();
    const int row = form.fontTable().families().indexOf(QStringLiteral("DejaVu Sans"));
    QVERIFY(row >= 0);
    form.selectRow(form.ListView1, row);
    QCOMPARE(form.CurrentFontName, QStringLiteral("DejaVu Sans"));

    QTabBar *tabs = form.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageInfo).center());
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInfo));
    QTextEdit *edit = form.RichEditInfo;
    QVERIFY(edit->isVisible());
    QVERIFY(edit->updatesEnabled());
    QCOMPARE(form.focusWidget(), edit);

    // The summary: the two files of the test font folder.
    const QString folder = TestEnvironment::instance()->fontFolder();
    const qint64 regular = QFileInfo(folder + "DejaVuSans.ttf").size();
    const qint64 bold = QFileInfo(folder + "DejaVuSans-Bold.ttf").size();
    const QStringList text = edit->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(text.mid(0, 5),
             (QStringList{"Summary of \"DejaVu Sans\" Font Family", "",
                          "Quantity of font subfamilys - 2",
                          "Family size - " + InfoPage::kilobytesText(regular + bold), "Files:"}));
    QStringList files = text.mid(5, 2);
    files.sort();
    QCOMPARE(files, (QStringList{"    - DejaVuSans-Bold.ttf", "    - DejaVuSans.ttf"}));
    QCOMPARE(text.at(7), QString());

    // Each file's block: its subfamily, name, size and naming-table strings.
    for (const auto &[subfamily, fileName, size, fullName] :
         {std::tuple{"Book", "DejaVuSans.ttf", regular, "DejaVu Sans"},
          std::tuple{"Bold", "DejaVuSans-Bold.ttf", bold, "DejaVu Sans Bold"}}) {
        const int heading = text.indexOf(QStringLiteral("Font Subfamily - ") + subfamily);
        QVERIFY2(heading > 7, subfamily);
        QCOMPARE(text.mid(heading, 7),
                 (QStringList{QStringLiteral("Font Subfamily - ") + subfamily, "", "File", fileName,
                              "", "File size", InfoPage::kilobytesText(size)}));
        const int label = text.indexOf(QStringLiteral("Full font name"), heading);
        QVERIFY2(label > heading, subfamily);
        QCOMPARE(text.at(label + 1), QString::fromLatin1(fullName));
    }

    // Every line in its form: the emphasised ones bold in navy or black, the others regular
    // black, whatever stood before them.
    const int title = 0;
    const int copyright = blockNumber(edit, QStringLiteral("Copyright"));
    QVERIFY(copyright > 0);
    const QList<QTextBlock> lines = blocks(edit);
    for (const auto &[number, weight, colour] :
         {std::tuple{title, QFont::Bold, navy}, std::tuple{copyright, QFont::Bold, black},
          std::tuple{copyright + 1, QFont::Normal, black}, std::tuple{2, QFont::Normal, black}}) {
        QTextCharFormat format;
        QVERIFY(lineFormat(lines.at(number), format));
        QCOMPARE(format.fontWeight(), int(weight));
        QCOMPARE(format.foreground().color(), colour);
    }
    const InfoLines expected =
        InfoPage::buildInfoLines(*form.FontIndex, QStringLiteral("DejaVu Sans"),
                                 form.ShellGetFolderPath(TForm1::ShellFolder::Fonts));
    QStringList shown, wanted;
    for (const QTextBlock &block : lines)
        shown << describe(block);
    for (const InfoLine &line : expected)
        wanted << describe(line);
    QCOMPARE(shown, wanted);

    f.saveScreenshot(QStringLiteral("info-page"));

    // Coming back to the page after reading further down starts at the top again, the caret
    // included.
    QScrollBar *scroll = edit->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageAll).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageInfo).center());
    QCOMPARE(scroll->value(), scroll->minimum());
    QCOMPARE(edit->textCursor().position(), 0);
    QVERIFY(!edit->textCursor().hasSelection());
    QCOMPARE(blocks(edit).size(), lines.size());
}

void TstInfoPage::familyWithoutFilesIsNotAvailable()
{
    TForm1 &form = f.start();
    form.CurrentFontName = QStringLiteral("DejaVu Sans");
    form.InfoAllClick();
    QVERIFY(blocks(form.RichEditInfo).size() > 4);
    form.PageControl1->setActivePage(TForm1::PageAll);

    // The page is rebuilt from nothing for a name that matches the files only without case.
    form.CurrentFontName = QStringLiteral("dejavu sans");
    form.findChild<QAction *>(QStringLiteral("InfoAll"))->trigger();
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInfo));
    const QStringList expected = {
        "bold #000080: Info about \"dejavu sans\" font family is not available",
        "regular #000000: ",
        "bold #000000: Font info available only for TrueType & OpenType files.",
        "regular #000000: ",
    };
    QStringList shown;
    for (const QTextBlock &block : blocks(form.RichEditInfo))
        shown << describe(block);
    QCOMPARE(shown, expected);
}

QUILLORY_TEST_MAIN(TstInfoPage)
#include "tst_infopage.moc"
