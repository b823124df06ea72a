#include "fontfiles/tconfform.h"
#include "fontmodel/htmltablewriter.h"
#include "formfixture.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// A catalogue that marks every text it is asked for, so that a text shown without the mark did
// not go through the program's catalogue.
class MarkingTranslator : public QTranslator
{
public:
    static constexpr QChar Mark = u'\u2039';

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        return text.isEmpty() ? text : Mark + text;
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString &text)
{
    return text.contains(MarkingTranslator::Mark);
}

struct Message
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
};

// The text of the current element; a character that XML cannot hold, such as CR, is written
// as <byte value="xd"/>.
QString catalogueText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != u"byte")
            break;
    }
    return text;
}

// The texts the program has for translation, as the English catalogue lists them.
QList<Message> englishMessages()
{
    QFile file(QStringLiteral(":/sources/quillory_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = catalogueText(xml).toUtf8();
        else if (xml.name() == u"message")
            messages.append({context, {}, {}});
        else if (xml.name() == u"source" && !messages.isEmpty())
            messages.last().source = catalogueText(xml).toUtf8();
        else if (xml.name() == u"comment" && !messages.isEmpty())
            messages.last().comment = catalogueText(xml).toUtf8();
    }
    return messages;
}

// What a translation has to keep of its source: the arguments, the line breaks, the spaces
// that join it to the text before and after it, and an accelerator.
QString shape(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%\\d+"));
    static const QRegularExpression accelerator(QStringLiteral("&[^&\\s]"));
    QStringList arguments;
    for (const QRegularExpressionMatch &match : argument.globalMatch(text))
        arguments << match.captured();
    arguments.sort();
    return arguments.join(QLatin1Char(',')) +
           QStringLiteral(" lines %1/%2").arg(text.count(u'\n')).arg(text.count(u'\r')) +
           (text.startsWith(u' ') ? QStringLiteral(" leading space") : QString()) +
           (text.endsWith(u' ') ? QStringLiteral(" trailing space") : QString()) +
           (text.contains(accelerator) ? QStringLiteral(" accelerator") : QString());
}

bool hasMark(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).contains(MarkingTranslator::Mark);
}
} // namespace

// Every text the window and its dialogs show goes through the catalogue of the user's language.
class TstTranslations : public QObject
{
    Q_OBJECT
    FormFixture f;
    MarkingTranslator m_marks;
    QStringList m_unmarked;

    void check(const QString &what, const QString &text)
    {
        if (!text.trimmed().isEmpty() && !marked(text))
            m_unmarked << what + QStringLiteral(": ") + text;
    }
    // The texts of the controls under `root`, but for the status bars, which show data too.
    void checkControls(QWidget *root)
    {
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
            check(button->objectName(), button->text());
            check(button->objectName() + QStringLiteral(" hint"), button->toolTip());
        }
        for (QLabel *label : root->findChildren<QLabel *>())
            if (!qobject_cast<StatusBar *>(label->parentWidget()))
                check(label->objectName(), label->text());
        for (QGroupBox *box : root->findChildren<QGroupBox *>())
            check(box->objectName(), box->title());
        for (QTabWidget *tabs : root->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->objectName(), tabs->tabText(i));
        // The column titles of the lists that show them.
        for (QHeaderView *header : root->findChildren<QHeaderView *>())
            if (header->orientation() == Qt::Horizontal && !header->isHidden() && header->model())
                for (int column = 0; column < header->model()->columnCount(); ++column)
                    check(header->parentWidget()->objectName() + QStringLiteral(" header"),
                          header->model()->headerData(column, Qt::Horizontal).toString());
        for (QMenu *menu : root->findChildren<QMenu *>())
            for (QAction *item : menu->actions())
                if (!item->isSeparator())
                    check(menu->objectName() + QLatin1Char('/') + item->objectName(), item->text());
    }

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&m_marks); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_marks); }
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void everyShownTextIsTranslated();
    void catalogueIsBuiltIn();
    void catalogueTranslatesEveryText_data();
    void catalogueTranslatesEveryText();
    void rightToLeftLanguageMirrorsTheWindow_data();
    void rightToLeftLanguageMirrorsTheWindow();
    void filesStayTheSameInEveryLanguage();
};

void TstTranslations::everyShownTextIsTranslated()
{
    TForm1 &form = f.start();
    m_unmarked.clear();
    QTabBar *tabs = form.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        check(QStringLiteral("tab"), tabs->tabText(i));
    checkControls(&form);
    for (QWidget *dialog : form.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (dialog->objectName() == QLatin1String("SplashForm"))
            continue; // the product's picture and name
        check(dialog->objectName(), dialog->windowTitle());
        checkControls(dialog);
    }
    // The fixed texts of the status bars, before the number or family they name.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TForm1::PageScal).center());
    for (const auto &[bar, panel] : {std::pair{form.page<InstalledPage>().StatusBarAll, 0},
                                     {form.page<InstalledPage>().StatusBarAll, 1},
                                     {form.page<SelectedPage>().StatusBarSel, 0},
                                     {form.page<ZoomPage>().StatusBarScal, 0},
                                     {form.page<CharMapPage>().StatusBarCharMap, 1}})
        check(bar->objectName(), bar->panelText(panel));
    QVERIFY2(m_unmarked.isEmpty(), qPrintable(m_unmarked.join(QLatin1Char('\n'))));
}

void TstTranslations::catalogueIsBuiltIn()
{
    // The program finds its catalogue for the user's language among its resources.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(QLocale::English, QLocale::UnitedStates),
                           QStringLiteral("quillory"), QStringLiteral("_"),
                           QStringLiteral(":/translations")));
    QCOMPARE(QFileInfo(catalogue.filePath()).fileName(), QStringLiteral("quillory_en.qm"));
}

void TstTranslations::catalogueTranslatesEveryText_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
}

void TstTranslations::catalogueTranslatesEveryText()
{
    QFETCH(QLocale, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(language, QStringLiteral("quillory"), QStringLiteral("_"),
                           QStringLiteral(":/translations")));
    QCOMPARE(QFileInfo(catalogue.filePath()).fileName(),
             QStringLiteral("quillory_%1.qm").arg(QLocale::languageToCode(language.language())));
    const QList<Message> messages = englishMessages();
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &message : messages) {
        const QString source = QString::fromUtf8(message.source);
        // An unfinished translation is left out of the built catalogue, so it reads as empty.
        const QString translation =
            catalogue.translate(message.context.constData(), message.source.constData(),
                                message.comment.isEmpty() ? nullptr : message.comment.constData());
        if (translation.trimmed().isEmpty())
            faults << QStringLiteral("not translated: %1 \"%2\"").arg(message.context, source);
        else if (shape(translation) != shape(source))
            faults << QStringLiteral("%1 \"%2\" -> \"%3\": %4 instead of %5")
                          .arg(message.context, source, translation, shape(translation),
                               shape(source));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstTranslations::rightToLeftLanguageMirrorsTheWindow_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << Qt::LeftToRight;
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << Qt::RightToLeft;
}

void TstTranslations::rightToLeftLanguageMirrorsTheWindow()
{
    QFETCH(QLocale, language);
    QFETCH(Qt::LayoutDirection, direction);
    QTranslator catalogue;
    QVERIFY(catalogue.load(language, QStringLiteral("quillory"), QStringLiteral("_"),
                           QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&catalogue);
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    TForm1 &form = f.start();
    QCOMPARE(form.layoutDirection(), direction);
    // The first page's tab stands at the start of the line in the language's direction.
    QTabBar *tabs = form.PageControl1->tabBar();
    const QRect first = tabs->tabRect(0);
    QCOMPARE(first.center().x() > tabs->width() / 2, direction == Qt::RightToLeft);
    // The uninstall question, whose controls stand at fixed places, reads the same way: its
    // picture at the starting edge, "Yes" before "No", every control inside the box.
    const TConfForm *question = form.ConfForm;
    QCOMPARE(question->layoutDirection(), direction);
    QCOMPARE(question->Image1->geometry().center().x() > question->width() / 2,
             direction == Qt::RightToLeft);
    QCOMPARE(question->BitBtnYes->x() > question->BitBtnNo->x(), direction == Qt::RightToLeft);
    QCOMPARE(question->Label1->x() < question->Image1->x(), direction == Qt::RightToLeft);
    for (const QWidget *control : question->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(question->rect().contains(control->geometry()), qPrintable(control->objectName()));
    // The samples of the Zoom page and of the Browser's preview, wider than the page, open at
    // the start of their lines, where the size labels stand, in every language.
    const auto opensAtLineStart = [](QTextEdit *samples) {
        QCoreApplication::processEvents();
        // The largest sample, before the empty line that ends the document.
        const QTextBlock largest = samples->document()->lastBlock().previous();
        const int start = samples->cursorRect(QTextCursor(largest)).x();
        return samples->horizontalScrollBar()->maximum() > 0 && start >= 0 &&
               start < samples->viewport()->width();
    };
    form.PageControl1->setActivePage(TForm1::PageScal);
    QVERIFY(opensAtLineStart(form.page<ZoomPage>().RichEditScal));
    form.openInBrowser(TestEnvironment::instance()->fontFolder() +
                       QStringLiteral("DejaVuSans.ttf"));
    QCOMPARE(form.PageControl1->activePageIndex(), int(TForm1::PageInstaller));
    QVERIFY(opensAtLineStart(form.page<BrowserPage>().RichEdit2));
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TstTranslations::filesStayTheSameInEveryLanguage()
{
    // With every translated text marked, what the program writes has no mark: the state files,
    // their names and the HTML table read the same in every language.
    f.start();
    QVERIFY(f.close());
    QDir folder(TestEnvironment::instance()->programFolder());
    const QStringList names = folder.entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        QVERIFY2(!marked(name), qPrintable(name));
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!hasMark(file.readAll()), qPrintable(name));
    }
    HtmlTableLook look;
    look.sampleText = QStringLiteral("Sample");
    const HtmlTableWriter table(look);
    QVERIFY(!hasMark(table.head() + table.familyBlock(QStringLiteral("Family")) + table.tail()));
}

QUILLORY_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
