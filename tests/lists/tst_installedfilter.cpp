#include "app/mainmenu.h"
#include "context/fonthealthservice.h"
#include "facefixtures.h"
#include "fontmodel/familytraits.h"
#include "formfixture.h"
#include "lists/htmlexport.h"
#include "lists/installedfilter.h"
#include "lists/quicksearch.h"
#include "pageframe/statusbar.h"
#include "platform/fonttable.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {
const QString truetype = QStringLiteral("/usr/share/fonts/truetype/");
// A font FreeType cannot render from about 36 points (see overflowingFace()), written before
// the application exists, outside the font folder until a test installs it.
QString overflowFile;

// Besides the usual fonts: an Arabic-only family, a family of musical symbols only, a variable
// family with italic instances, a family with a bold and an italic face, and a colour family. The
// usual set brings a monospaced family and one whose letters lie outside the Basic Multilingual
// Plane.
QStringList fixtureFonts()
{
    return TestEnvironment::defaultFontFiles() +
           QStringList{truetype + "noto/NotoSansArabic-Regular.ttf",
                       truetype + "noto/NotoMusic-Regular.ttf",
                       truetype + "inter-vf/Inter.var.ttf",
                       truetype + "liberation2/LiberationSerif-Bold.ttf",
                       truetype + "liberation2/LiberationSerif-Italic.ttf",
                       truetype + "noto/NotoColorEmoji.ttf"};
}

InstalledPage &installed(TForm1 &form)
{
    return form.page<InstalledPage>();
}

InstalledFilter &filterOf(TForm1 &form)
{
    return *installed(form).installedFilter();
}

QStringList shownRows(TForm1 &form)
{
    QStringList out;
    const QAbstractItemModel *model = installed(form).ListView1->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}

// The window, started and with the families' traits read in the background.
TForm1 &startReady(FormFixture &f)
{
    TForm1 &form = f.start();
    if (!QTest::qWaitFor(
            [&] { return form.context().fontIndexService().familyTraits() != nullptr; }, 10000))
        qFatal("the families' traits never arrived");
    return form;
}

QAction *languageItem(TForm1 &form, const QString &code)
{
    for (QAction *item : filterOf(form).languageMenu()->actions())
        if (item->data().toString() == code)
            return item;
    return nullptr;
}
} // namespace

class TstInstalledFilter : public QObject
{
    Q_OBJECT
    FormFixture f;

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void filtersWaitForTheTraits();
    void filterKeepsTheFamiliesThatFit_data();
    void filterKeepsTheFamiliesThatFit();
    void languagesAreCountedMostCommonFirst();
    void quantityButtonAndEscape();
    void currentFontIndexStaysAnIndexIntoTheWholeList();
    void exportAndQuickSearchGoThroughTheRowsShown();
    void aFontInstalledMeanwhileIsFiltered();
    void listMenuOffersTheFilters();
    void damagedKeepsWhatTheHealthCheckMarks();
};

void TstInstalledFilter::filtersWaitForTheTraits()
{
    TForm1 &form = f.start();
    InstalledFilter &filter = filterOf(form);
    // Read after the first paint, on another thread: until then the menu says so.
    QVERIFY(!form.context().fontIndexService().familyTraits());
    QVERIFY(filter.notReadyItem()->isVisible());
    QVERIFY(!filter.monospacedItem()->isEnabled());
    QVERIFY(!filter.languageMenu()->isEnabled());
    QVERIFY(!filter.containsEdit()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(form.context().fontIndexService().familyTraits() != nullptr, 10000);
    QVERIFY(!filter.notReadyItem()->isVisible());
    QVERIFY(filter.monospacedItem()->isEnabled());
    QVERIFY(filter.languageMenu()->isEnabled());
    QVERIFY(filter.containsEdit()->isEnabled());
    QVERIFY(!filter.isOn());
    QCOMPARE(shownRows(form), form.context().fontTable().families());
}

void TstInstalledFilter::filterKeepsTheFamiliesThatFit_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("expected");

    const QString latin = QStringLiteral("Hamburg");
    // fontconfig gives the emoji font's cells one width, so it is monospaced too.
    QTest::newRow("monospaced") << QStringList{"FilterMonospaced"} << QString() << QString()
                                << latin << QStringList{"DejaVu Sans Mono", "Noto Color Emoji"};
    QTest::newRow("variable") << QStringList{"FilterVariable"} << QString() << QString() << latin
                              << QStringList{"Inter"};
    QTest::newRow("colour") << QStringList{"FilterColour"} << QString() << QString() << latin
                            << QStringList{"Noto Color Emoji"};
    // Liberation Sans has a bold face but no italic one.
    QTest::newRow("bold and italic") << QStringList{"FilterBoldItalic"} << QString() << QString()
                                     << latin << QStringList{"Inter", "Liberation Serif"};
    QTest::newRow("covers a Latin sample")
        << QStringList{"FilterCoversSample"} << QString() << QString() << latin
        << QStringList{"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono", "DejaVu Serif",
                       "Inter",       "Liberation Sans",       "Liberation Serif"};
    QTest::newRow("covers an Arabic sample, spaces aside")
        << QStringList{"FilterCoversSample"} << QString() << QString() << QStringLiteral(" سلام  ")
        << QStringList{"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono",
                       "Noto Sans Arabic"};
    QTest::newRow("language ar") << QStringList{} << QStringLiteral("ar") << QString() << latin
                                 << QStringList{"DejaVu Sans", "DejaVu Sans Condensed",
                                                "DejaVu Sans Mono", "Noto Sans Arabic"};
    QTest::newRow("language and monospaced: both must hold")
        << QStringList{"FilterMonospaced"} << QStringLiteral("ar") << QString() << latin
        << QStringList{"DejaVu Sans Mono"};
    QTest::newRow("contains a letter beyond the BMP")
        << QStringList{} << QString() << QStringLiteral("\U000118A1") << latin
        << QStringList{"Noto Sans WarangCiti"};
    QTest::newRow("contains a musical symbol beyond the BMP")
        << QStringList{} << QString() << QStringLiteral("\U0001D11E") << latin
        << QStringList{"Noto Music"};
    // U+1D5D4 is in DejaVu Sans Bold alone: "Contains" asks every face, the sample the regular.
    QTest::newRow("contains a character of the bold face only")
        << QStringList{} << QString() << QStringLiteral("\U0001D5D4") << latin
        << QStringList{"DejaVu Sans"};
    QTest::newRow("covers a sample only the bold face has")
        << QStringList{"FilterCoversSample"} << QString() << QString()
        << QStringLiteral("\U0001D5D4") << QStringList{};
    QTest::newRow("contains ß€")
        << QStringList{} << QString() << QStringLiteral("ß€") << latin
        << QStringList{"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono", "DejaVu Serif",
                       "Inter",       "Liberation Sans",       "Liberation Serif"};
    QTest::newRow("contains, with variable")
        << QStringList{"FilterVariable"} << QString() << QStringLiteral("ŋ") << latin
        << QStringList{"Inter"};
    QTest::newRow("contains what no family has")
        << QStringList{} << QString() << QStringLiteral("日本") << latin << QStringList{};
}

void TstInstalledFilter::filterKeepsTheFamiliesThatFit()
{
    QFETCH(QStringList, items);
    QFETCH(QString, language);
    QFETCH(QString, contains);
    QFETCH(QString, sample);
    QFETCH(QStringList, expected);

    TForm1 &form = startReady(f);
    form.context().samples().setTestText(sample);
    InstalledFilter &filter = filterOf(form);
    for (const QString &name : std::as_const(items)) {
        auto *item = filter.filterMenu()->findChild<QAction *>(name);
        QVERIFY2(item, qPrintable(name));
        item->trigger();
        QVERIFY(item->isChecked());
    }
    if (!language.isEmpty()) {
        QAction *item = languageItem(form, language);
        QVERIFY(item);
        item->trigger();
    }
    filter.containsEdit()->setText(contains);

    QCOMPARE(shownRows(form), expected);
    QVERIFY(filter.isOn());
    // The rows are the families the context hands to the other pages, too.
    QCOMPARE(form.context().lists().installedFamilies(), expected);
}

void TstInstalledFilter::languagesAreCountedMostCommonFirst()
{
    TForm1 &form = startReady(f);
    const std::vector<FamilyTraits::Language> &languages =
        form.context().fontIndexService().familyTraits()->languages();
    QVERIFY(!languages.empty());
    for (size_t i = 1; i < languages.size(); ++i)
        QVERIFY(languages[i - 1].families >= languages[i].families);
    const auto arabic = std::find_if(languages.cbegin(), languages.cend(),
                                     [](const auto &l) { return l.code == QLatin1String("ar"); });
    QVERIFY(arabic != languages.cend());
    QCOMPARE(arabic->families, 4);
    // The menu lists them in that order, each with its count.
    const QList<QAction *> items = filterOf(form).languageMenu()->actions();
    QCOMPARE(items.size(), qsizetype(languages.size()));
    QCOMPARE(items.first()->data().toString(), languages.front().code);
    QAction *item = languageItem(form, QStringLiteral("ar"));
    QVERIFY(item->text().startsWith(QStringLiteral("Arabic (ar)")));
    QVERIFY(item->text().endsWith(QStringLiteral("\t4")));
    // Choosing the chosen language again drops it.
    item->trigger();
    QCOMPARE(shownRows(form).size(), 4);
    item->trigger();
    QVERIFY(!filterOf(form).isOn());
    QCOMPARE(shownRows(form), form.context().fontTable().families());
}

void TstInstalledFilter::quantityButtonAndEscape()
{
    TForm1 &form = startReady(f);
    InstalledFilter &filter = filterOf(form);
    StatusBar *status = installed(form).StatusBarAll;
    const int total = form.context().fontTable().count();
    QCOMPARE(status->panelText(0), QStringLiteral("Quantity %1").arg(total));
    QVERIFY(shownRows(form).contains(QStringLiteral("Default")));
    QVERIFY(!filter.filterButton()->isChecked());
    QCOMPARE(filter.filterButton()->accessibleName(), QStringLiteral("Filter"));
    QVERIFY(filter.filterButton()->menu() == filter.filterMenu());

    filter.containsEdit()->setText(QStringLiteral("ŋ"));
    // Every family but the Arabic, the musical, the Warang Citi one, the emoji and "Default".
    QCOMPARE(status->panelText(0), QStringLiteral("Quantity %1 of %2").arg(total - 5).arg(total));
    QVERIFY(!shownRows(form).contains(QStringLiteral("Default")));
    QVERIFY(filter.filterButton()->isChecked());
    QVERIFY(filter.clearItem()->isEnabled());
    f.saveScreenshot(QStringLiteral("installed-filter"));

    // Esc in the list drops the filter; a second one does what it always did.
    focusControl(installed(form).ListView1);
    QTest::keyClick(installed(form).ListView1, Qt::Key_Escape);
    QVERIFY(!filter.isOn());
    QVERIFY(filter.containsEdit()->text().isEmpty());
    QVERIFY(!filter.filterButton()->isChecked());
    QCOMPARE(status->panelText(0), QStringLiteral("Quantity %1").arg(total));
    QCOMPARE(shownRows(form), form.context().fontTable().families());
    QTest::keyClick(installed(form).ListView1, Qt::Key_Escape);
    QCOMPARE(shownRows(form), form.context().fontTable().families());
    QVERIFY(installed(form).isActive());

    // The menu's item does the same.
    filter.monospacedItem()->trigger();
    QCOMPARE(status->panelText(0), QStringLiteral("Quantity 2 of %1").arg(total));
    filter.clearItem()->trigger();
    QVERIFY(!filter.monospacedItem()->isChecked());
    QCOMPARE(status->panelText(0), QStringLiteral("Quantity %1").arg(total));
}

void TstInstalledFilter::currentFontIndexStaysAnIndexIntoTheWholeList()
{
    TForm1 &form = startReady(f);
    const QStringList all = form.context().fontTable().families();
    InstalledFilter &filter = filterOf(form);
    languageItem(form, QStringLiteral("ar"))->trigger();
    // "Default" was current; the first row shown takes over.
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(form.context().lists().currentFontIndex(),
             int(all.indexOf(QStringLiteral("DejaVu Sans"))));

    selectRow(installed(form).ListView1, 3);
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Noto Sans Arabic"));
    const int arabic = int(all.indexOf(QStringLiteral("Noto Sans Arabic")));
    QVERIFY(arabic != 3);
    QCOMPARE(form.context().lists().currentFontIndex(), arabic);
    QCOMPARE(form.page<ZoomPage>().StatusBarScal->panelText(1),
             QStringLiteral(" Noto Sans Arabic"));

    // Zoom and the character map step through the rows shown.
    QVERIFY(form.context().stepCurrentFont(-1));
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(form.context().stepCurrentFont(1));
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Noto Sans Arabic"));
    QVERIFY(!form.context().stepCurrentFont(1));
    QCOMPARE(form.context().lists().currentFontIndex(), arabic);

    // Another page and back: the same family's row.
    form.PageControl1Change(Page::PageScal);
    form.PageControl1Change(Page::PageAll);
    QCOMPARE(installed(form).ListView1->selectionModel()->selectedRows().value(0).row(), 3);

    // Clearing the filter keeps the family and shows its row in the whole list.
    filter.ClearFilterClick();
    QCOMPARE(form.context().lists().currentFontIndex(), arabic);
    QCOMPARE(installed(form).ListView1->selectionModel()->selectedRows().value(0).row(), arabic);

    // Closing with a filter on writes the settings record as ever, and the next start shows
    // every family: the filter lives only as long as the window.
    filter.variableItem()->trigger();
    QVERIFY(f.close());
    QCOMPARE(f.readProgramFile("QLV.cfg").size(), Settings::RecordSize);
    f.form.reset();
    TForm1 &again = startReady(f);
    QVERIFY(!filterOf(again).isOn());
    QCOMPARE(shownRows(again), all);
}

void TstInstalledFilter::exportAndQuickSearchGoThroughTheRowsShown()
{
    TForm1 &form = startReady(f);
    InstalledFilter &filter = filterOf(form);
    filter.coversSampleItem()->trigger();
    form.context().samples().setTestText(QStringLiteral("سلام"));
    const QStringList shown = {"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono",
                               "Noto Sans Arabic"};
    QCOMPARE(shownRows(form), shown);

    // The quick search finds the row among those shown.
    QuickSearch &search = *installed(form).quickSearch();
    QCOMPARE(search.ListView1DataFind(QStringLiteral("Noto"), 0), 3);
    QCOMPARE(search.ListView1DataFind(QStringLiteral("Liberation"), 0), -1);
    focusControl(installed(form).ListView1);
    // In the whole list "n" would find "Noto Music" first.
    QTest::keyClick(installed(form).ListView1, 'n');
    QCOMPARE(form.context().currentFontName(), QStringLiteral("Noto Sans Arabic"));

    // The HTML table holds the rows shown, no other family.
    auto *button = form.findChild<QToolButton *>(QStringLiteral("ToolButtonHTMLTable1"));
    QVERIFY(button);
    button->click();
    QTRY_VERIFY(!installed(form).htmlExport()->isRunning());
    const QByteArray table = f.readProgramFile("TableOfFonts.html");
    for (const QString &family : shown)
        QVERIFY2(table.contains(family.toUtf8()), qPrintable(family));
    for (const char *other : {"Liberation Sans", "DejaVu Serif", "Noto Music", "Inter"})
        QVERIFY2(!table.contains(other), other);
}

void TstInstalledFilter::aFontInstalledMeanwhileIsFiltered()
{
    TForm1 &form = startReady(f);
    filterOf(form).monospacedItem()->trigger();
    const int before = form.context().fontTable().count();
    QTest::qWait(20); // the folder's time must differ from the one the table saw
    const QString file = TestEnvironment::instance()->installFont(
        truetype + "liberation2/LiberationMono-Regular.ttf", "mono.ttf");
    const auto traits = form.context().fontIndexService().familyTraits();
    form.RefreshExecute();
    // The traits are read again for the new list; the filter then keeps the new family.
    QTRY_VERIFY_WITH_TIMEOUT(form.context().fontIndexService().familyTraits() != traits, 10000);
    QCOMPARE(shownRows(form),
             QStringList({"DejaVu Sans Mono", "Liberation Mono", "Noto Color Emoji"}));
    QCOMPARE(installed(form).StatusBarAll->panelText(0),
             QStringLiteral("Quantity 3 of %1").arg(before + 1));
    QVERIFY(QFile::remove(file));
    QTest::qWait(20);
    form.RefreshExecute();
    QCOMPARE(shownRows(form), QStringList({"DejaVu Sans Mono", "Noto Color Emoji"}));
}

void TstInstalledFilter::listMenuOffersTheFilters()
{
    TForm1 &form = startReady(f);
    QMenu *menu = installed(form).PopupMenuAll;
    const QList<QAction *> items = menu->actions();
    const auto filterItem = std::find_if(items.cbegin(), items.cend(), [&](QAction *item) {
        return item->menu() == filterOf(form).filterMenu();
    });
    QVERIFY(filterItem != items.cend());
    QCOMPARE((*filterItem)->text(), QStringLiteral("Filter"));
    // The Selected list is never filtered.
    filterOf(form).monospacedItem()->trigger();
    // The main menu names the same menu after the band's button and its state; the list's item
    // keeps its own name once the filter is off again.
    emit form.mainMenu()->aboutToShow();
    filterOf(form).ClearFilterClick();
    emit installed(form).PopupMenuAll->aboutToShow();
    QCOMPARE((*filterItem)->text(), QStringLiteral("Filter"));
    filterOf(form).monospacedItem()->trigger();
    form.context().lists().addSelectedFamily(QStringLiteral("Liberation Sans"));
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->model()->rowCount(), 1);
}

void TstInstalledFilter::damagedKeepsWhatTheHealthCheckMarks()
{
    TForm1 &form = startReady(f);
    FontHealthService &health = form.context().fontHealth();
    InstalledFilter &filter = filterOf(form);
    QVERIFY(filter.damagedItem()->isEnabled());
    QCOMPARE(filter.damagedItem()->text(), QStringLiteral("Damaged"));
    // Nothing damaged among the usual fonts (a colour emoji font of bitmaps among them): the
    // filter keeps no family.
    QTRY_VERIFY_WITH_TIMEOUT(!health.isChecking() && health.checkedFiles() > 0, 20000);
    filter.damagedItem()->trigger();
    QVERIFY(filter.isOn());
    QCOMPARE(shownRows(form), QStringList());

    // A damaged font installed meanwhile comes into the filter when its check is in.
    QTest::qWait(20); // the folder's time must differ from the one the table saw
    const QString file = TestEnvironment::instance()->installFont(overflowFile, "overflow.ttf");
    form.RefreshExecute();
    QTRY_VERIFY_WITH_TIMEOUT(health.isFamilyDamaged(QStringLiteral("Fixture Overflow")), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(form), QStringList{"Fixture Overflow"}, 10000);
    // With another filter: both must hold.
    filter.monospacedItem()->trigger();
    QCOMPARE(shownRows(form), QStringList());
    filter.ClearFilterClick();
    QVERIFY(!filter.damagedItem()->isChecked());
    QCOMPARE(shownRows(form), form.context().fontTable().families());
    QVERIFY(QFile::remove(file));
    QTest::qWait(20);
    form.RefreshExecute();
}

int main(int argc, char **argv)
{
    TestEnvironment environment(fixtureFonts());
    overflowFile = environment.root() + QStringLiteral("/fixture-overflow.ttf");
    if (!SfntBuilder::write(
            overflowFile,
            FaceFixtures::overflowingFace(truetype + "dejavu/DejaVuSans.ttf", "Fixture Overflow")
                .build()))
        qFatal("cannot write the damaged font");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstInstalledFilter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_installedfilter.moc"
