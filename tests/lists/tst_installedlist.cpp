/*
 * Drives the installed-fonts list and checks it against the font files on disk. Most cases start
 * the form through the shared fixture, change the user font folder or the selected list, call
 * RefreshExecute and then compare rows, status texts and current indexes with what the font table
 * says. Fonts are told apart by the bytes of their naming table, so a substituted face shows up
 * even where a family text would match. The uninstall case builds a context and an Installed page
 * by hand instead of a form. Added font files lie in a folder that belongs to the common
 * TestEnvironment, so the cases take them away again.
 */
#include "context/programsettings.h"
#include "fontmodel/tfontselectedcol.h"
#include "formfixture.h"
#include "lists/fontlistmodel.h"
#include "pageframe/installcommands.h"
#include "pageframe/statusbar.h"
#include "pageframe/toolbands.h"
#include "platform/fonttable.h"
#include "testfiles.h"

#include <QGlyphRun>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRawFont>
#include <QTableView>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {
const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

// The naming table identifies a font file.
QByteArray nameTableOfFile(const QString &path)
{
    // The pixel size only serves to load the file, as the table is the same at every size. A file
    // that cannot be loaded gives an empty array.
    return QRawFont(path, 16).fontTable("name");
}
QByteArray nameTableOfFont(const QFont &font)
{
    // fromFont resolves the request the way Qt does for drawing, so this is the table of the face
    // really picked, after any substitution.
    return QRawFont::fromFont(font).fontTable("name");
}
// How many pixels a sample covers: bold text covers clearly more.
int inkOf(const QFont &font)
{
    // A new QImage holds undefined pixels; the white fill gives each one grey 255, so only painted
    // text can fall under the threshold below.
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Hamburgefonstiv"));
    // The painter is ended before the pixels are read, so that all drawing has reached the image.
    painter.end();
    // A pixel counts when it is darker than middle grey: a stroke's core of grey 40 adds one, a
    // pale antialiased edge of grey 200 adds nothing.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The family names as the list shows them, read from column 0 of the view's model and not from the
// font table, so that the two can be compared.
QStringList rows(TForm1 &form)
{
    QStringList out;
    for (int r = 0; r < form.page<InstalledPage>().ListView1->model()->rowCount(); ++r)
        out << form.page<InstalledPage>().ListView1->model()->index(r, 0).data().toString();
    return out;
}
} // namespace

// Qt Test runs each private slot between init() and cleanup(), in the order of declaration. The
// fixture is shared by all of them, so a form started in one slot must not be used in the next.
class TstInstalledList : public QObject
{
    Q_OBJECT
    FormFixture f;

    // Copies a font into the user font folder as another program would; the mtime of the
    // folder must differ from the one the table saw.
    QString addFontFile(const QString &source, const QString &name)
    {
        // The pause moves the coming write to a later timestamp; a copy made in the same instant
        // as the last look could leave the folder's mtime unchanged.
        QTest::qWait(20);
        return TestEnvironment::instance()->installFont(source, name);
    }

private slots:
    void init() { f.clearProgramFolder(); }
    void cleanup() { f.finish(); }

    void rowsAreTheInstalledFamiliesInTheirOwnFaces();
    void selectingARowMakesItsFamilyCurrent();
    void refreshShowsAFontAddedByAnotherProgram();
    void refreshDropsMissingSelectedFamiliesOnePerTick();
    void fontColumnKeepsItsWidthAndShowsCutNamesWhole();
    void delUninstallsWithoutTheBrowserPage();
};

void TstInstalledList::rowsAreTheInstalledFamiliesInTheirOwnFaces()
{
    TForm1 &form = f.start();
    const QStringList listed = rows(form);
    // The order counts as well as the names: the other cases use a family's index in families() as
    // its row number in the list.
    QCOMPARE(listed, form.context().fontTable().families());
    for (const char *family : {"Default", "DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Serif",
                               "Liberation Sans", "Liberation Serif", "Noto Sans WarangCiti"})
        QVERIFY2(listed.contains(QLatin1String(family)), family);
    // The row is named as the file's own Microsoft family record, not as fontconfig's first name.
    QVERIFY(!listed.contains(QStringLiteral("Noto Sans Warang Citi")));

    // Without this check the test after the refresh would prove nothing, as the family could have
    // been there from the start.
    QVERIFY(!listed.contains(QStringLiteral("DejaVu Sans Light")));
    const QString light = addFontFile(dejavu + "DejaVuSans-ExtraLight.ttf", "light.ttf");
    form.RefreshExecute();
    QVERIFY(form.context().fontTable().families().contains(QStringLiteral("DejaVu Sans Light")));

    // Each entry pairs a request with the file that must answer it. Style 0 goes with the regular
    // files and style 1 with the bold ones.
    const struct
    {
        const char *family;
        quint8 style;
        QString file;
    } faces[] = {{"DejaVu Sans", 0, dejavu + "DejaVuSans.ttf"},
                 {"DejaVu Sans", 1, dejavu + "DejaVuSans-Bold.ttf"},
                 {"DejaVu Sans Condensed", 0, dejavu + "DejaVuSansCondensed.ttf"},
                 {"DejaVu Sans Mono", 0, dejavu + "DejaVuSansMono.ttf"},
                 {"Liberation Sans", 1, liberation + "LiberationSans-Bold.ttf"},
                 {"Liberation Serif", 0, liberation + "LiberationSerif-Regular.ttf"},
                 {"DejaVu Sans Light", 0, light},
                 {"Noto Sans WarangCiti", 0,
                  QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansWarangCiti-Regular.ttf")}};
    for (const auto &face : faces) {
        const QFont font =
            form.context().fontTable().sampleFont(QLatin1String(face.family), face.style, 16);
        // Compares whole naming tables: a bold request answered by the regular file fails here,
        // because the two files have different tables.
        QVERIFY2(nameTableOfFont(font) == nameTableOfFile(face.file), face.family);
        // Every glyph of the drawn sample comes from that file, even the ones it lacks.
        QTextLayout layout(form.context().testText(), font);
        // Glyph runs exist only after a layout pass. The single line is given no width, so it
        // takes the whole text.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Qt starts a new run where the font changes, so a character taken from a fallback font
        // appears as a run with another naming table.
        for (const QGlyphRun &run : layout.glyphRuns())
            QVERIFY2(run.rawFont().fontTable("name") == nameTableOfFile(face.file), face.family);
    }
    // "Default" draws in the application's default face.
    QCOMPARE(
        QFontInfo(form.context().fontTable().sampleFont(QStringLiteral("Default"), 0, 16)).family(),
        QFontInfo(QGuiApplication::font()).family());

    // A family without a bold face is drawn bold from its own face.
    for (const char *family : {"DejaVu Sans Condensed", "DejaVu Sans Light"}) {
        // Equal tables show that style 1 was answered by the same file as style 0, and the ink
        // shows that it was still emboldened. With 1000 dark pixels for the regular text, the bold
        // text needs more than 1200.
        const QFont bold = form.context().fontTable().sampleFont(QLatin1String(family), 1, 16);
        const QFont regular = form.context().fontTable().sampleFont(QLatin1String(family), 0, 16);
        QVERIFY2(nameTableOfFont(bold) == nameTableOfFont(regular), family);
        QVERIFY2(inkOf(bold) > inkOf(regular) * 1.2, family);
    }
    f.saveScreenshot(QStringLiteral("installed-list"));
    // The file is removed, and the pause and refresh let the table notice it, so the family is
    // gone again before the next case.
    QVERIFY(QFile::remove(light));
    QTest::qWait(20);
    form.RefreshExecute();
    QVERIFY(!form.context().fontTable().families().contains(QStringLiteral("DejaVu Sans Light")));
}

void TstInstalledList::selectingARowMakesItsFamilyCurrent()
{
    TForm1 &form = f.start();
    const int row = form.context().fontTable().families().indexOf(QStringLiteral("DejaVu Serif"));
    // The click goes to the viewport because visualRect() answers in viewport coordinates; sent to
    // the view itself, it would be off by the header.
    QTest::mouseClick(
        form.page<InstalledPage>().ListView1->viewport(), Qt::LeftButton, {},
        form.page<InstalledPage>()
            .ListView1->visualRect(form.page<InstalledPage>().ListView1->model()->index(row, 0))
            .center());
    QCOMPARE(form.context().lists().currentFontIndex(), row);
    QCOMPARE(form.context().currentFontName(), QStringLiteral("DejaVu Serif"));
    // The family stands in panel 2 of the first two bars but in panel 1 of the Zoom page's bar,
    // each time with a leading space.
    for (auto [bar, panel] : {std::pair{form.page<InstalledPage>().StatusBarAll, 2},
                              {form.page<CharMapPage>().StatusBarCharMap, 2},
                              {form.page<ZoomPage>().StatusBarScal, 1}})
        QCOMPARE(bar->panelText(panel), QStringLiteral(" DejaVu Serif"));
}

void TstInstalledList::refreshShowsAFontAddedByAnotherProgram()
{
    TForm1 &form = f.start();
    // The expected numbers are relative to this count, so the test does not depend on how many
    // families the machine offers.
    const int before = form.page<InstalledPage>().ListView1->model()->rowCount();
    QVERIFY(!rows(form).contains(QStringLiteral("Liberation Mono")));
    const QString file = addFontFile(liberation + "LiberationMono-Regular.ttf", "mono.ttf");

    form.RefreshExecute(); // one tick
    // One new family is exactly one new row: with 40 rows before, there must be 41, and the status
    // bar must read "Quantity 41".
    QCOMPARE(form.page<InstalledPage>().ListView1->model()->rowCount(), before + 1);
    QCOMPARE(form.page<InstalledPage>().StatusBarAll->panelText(0),
             QStringLiteral("Quantity %1").arg(before + 1));
    QVERIFY(rows(form).contains(QStringLiteral("Liberation Mono")));
    QCOMPARE(nameTableOfFont(
                 form.context().fontTable().sampleFont(QStringLiteral("Liberation Mono"), 0, 16)),
             nameTableOfFile(file));
    // The current family is not re-read and the selected row stays where it was.
    QCOMPARE(form.context().lists().currentFontIndex(), 0);

    // The way back is tested too: with the file gone, one refresh returns the list to its first
    // length.
    QVERIFY(QFile::remove(file));
    QTest::qWait(20);
    form.RefreshExecute();
    QCOMPARE(form.page<InstalledPage>().ListView1->model()->rowCount(), before);
}

void TstInstalledList::refreshDropsMissingSelectedFamiliesOnePerTick()
{
    // Two of the three entries name families that are not installed, with an installed one between
    // them, so the order of removal can be seen.
    f.writeProgramFile("Selected.cfg", "Gone One\r\nDejaVu Sans\r\nGone Two\r\n");
    TForm1 &form = f.start();
    const QString one = addFontFile(dejavu + "DejaVuSerif-Bold.ttf", "serif-bold.ttf");
    form.RefreshExecute(); // the count is the same: DejaVu Serif already had a row
    // A refresh that leaves the number of families as it was drops nothing, although a font file
    // was added and two entries are missing.
    QCOMPARE(form.context().lists().selectedFonts().Count(), 3);

    // This file brings a new family, so the count changes. The refresh then drops "Gone One", the
    // first missing entry, and leaves "Gone Two" for a later one.
    const QString two = addFontFile(liberation + "LiberationMono-Regular.ttf", "mono2.ttf");
    form.RefreshExecute();
    QCOMPARE(form.context().lists().selectedFonts().families(),
             QStringList({"DejaVu Sans", "Gone Two"}));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 2"));
    // The index stays 0 but now means another entry, since "DejaVu Sans" moved up into the first
    // place.
    QCOMPARE(form.context().lists().currentSelectedIndex(), 0);
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(2), QStringLiteral(" DejaVu Sans"));

    // Taking the file away changes the count again and so gives the second missing entry its turn:
    // the list goes from 3 entries to 2 and then to 1.
    QVERIFY(QFile::remove(two));
    QTest::qWait(20);
    form.RefreshExecute();
    QCOMPARE(form.context().lists().selectedFonts().families(), QStringList({"DejaVu Sans"}));
    QCOMPARE(form.context().lists().currentSelectedIndex(), 0);
    QCOMPARE(form.page<SelectedPage>().ListViewSel1->model()->rowCount(), 1);

    // The last entry leaves: the empty-list texts.
    form.context().lists().selectedFonts().Items(0)->setFontFamily(QStringLiteral("Gone Three"));
    // The one entry left was just renamed to a family that does not exist. A file with a new
    // family is added again so that this refresh sees a changed count and drops the entry.
    addFontFile(liberation + "LiberationMono-Regular.ttf", "mono3.ttf");
    form.RefreshExecute();
    QCOMPARE(form.context().lists().selectedFonts().Count(), 0);
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(0), QStringLiteral("Selected 0"));
    QCOMPARE(form.page<SelectedPage>().StatusBarSel->panelText(2),
             QStringLiteral(" No selected fonts"));
    // The path is put together here because the one returned by addFontFile was not kept. Both
    // files must go, as the folder outlives this case.
    QVERIFY(QFile::remove(TestEnvironment::instance()->fontFolder() + "mono3.ttf"));
    QVERIFY(QFile::remove(one));
}

void TstInstalledList::delUninstallsWithoutTheBrowserPage()
{
    // No pause is needed before this copy, because the context that reads the folder is built only
    // afterwards.
    const QString mono = TestEnvironment::instance()->installFont(
        liberation + "LiberationMono-Regular.ttf", "uninstall-me.ttf");
    // Fontconfig keeps the font set it has loaded. This makes it read the folders again, so the
    // file just copied is known before the context is built.
    FcInitReinitialize();
    // The Installed page with what it is built on, and no other page: no Browser page, no
    // window of the program.
    RecordingMessageBoxes messages;
    // The context gets a pointer to the message recorder, which is declared first and therefore
    // destroyed last.
    FontContext context(FormEnvironment{TestEnvironment::instance()->programFolder(), &messages});
    context.fontIndexService().startFontIndex();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *coolBar = new QWidget;
    new QVBoxLayout(coolBar); // the bands' rows
    layout->addWidget(coolBar);
    // These are handed to the bands by address and declared before them, so they are still alive
    // when the bands are destroyed.
    QAction help, options;
    QMenu helpMenu;
    QObject actions;
    ToolBands bands(context, &window, coolBar, &help, &helpMenu, &options, &actions);
    InstallCommands commands(context);
    QStringList asked;
    // Stands in for the confirmation: it notes the family it is asked about and answers yes. It
    // holds a reference to the list declared above, which must live as long as the commands can
    // ask.
    commands.setDialogs(nullptr, [&](const QString &family) {
        asked << family;
        return true;
    });
    InstalledPage page(context, bands, commands);
    layout->addWidget(page.sheet());
    window.show();
    // Announced by hand once the page is built and shown. The row is looked up only after this,
    // from the table as it then stands.
    emit context.fontsChanged();
    const QString family = QStringLiteral("Liberation Mono");
    const int row = int(context.fontTable().families().indexOf(family));
    // indexOf() gives -1 for a family that was not found; selecting such a row would make the rest
    // of the case meaningless.
    QVERIFY(row >= 0);
    selectRow(page.ListView1, row);
    focusControl(page.ListView1);
    QTest::keyClick(page.ListView1, Qt::Key_Delete);
    // The uninstall goes on after the key event returns. The macro keeps the event loop running
    // for up to 20 seconds, and the checks on files below hold only once the context is no longer
    // busy.
    QTRY_VERIFY_WITH_TIMEOUT(!context.isBusy(), 20000);

    // One question, for this family alone: a second prompt or another name would make the lists
    // differ.
    QCOMPARE(asked, QStringList{family});
    QVERIFY2(messages.errors.isEmpty(), qPrintable(messages.errors.join('\n')));
    QVERIFY(!QFile::exists(mono));
    // Uninstalling moves the file and does not delete it: it keeps its file name in the uninstall
    // folder. The folder path already ends in a separator, since the name is simply appended.
    const QString moved = context.settings().uninstallFolder() + "uninstall-me.ttf";
    // The bytes are compared with the packaged source, because the installed copy is gone by now.
    QCOMPARE(readFile(moved), readFile(liberation + "LiberationMono-Regular.ttf"));
    QVERIFY(!context.fontTable().families().contains(family));
    QVERIFY(QDir(context.settings().uninstallFolder()).removeRecursively());
}

void TstInstalledList::fontColumnKeepsItsWidthAndShowsCutNamesWhole()
{
    // The width is kept in this settings file. One left by an earlier run would replace the
    // default of 200 that is expected below.
    QFile::remove(ProgramSettings::defaultPath());
    TForm1 &form = f.start();
    QHeaderView *header = form.page<InstalledPage>().ListView1->horizontalHeader();
    QCOMPARE(header->sectionSize(0), 200);
    header->resizeSection(0, 90);
    // A name wider than its column is there whole for the tool tip.
    const QModelIndex name = form.page<InstalledPage>().ListView1Data->index(1, 0);
    QCOMPARE(name.data(Qt::ToolTipRole), name.data(Qt::DisplayRole));
    // Column 1 offers no tool tip, so only the name column explains a cut text.
    QVERIFY(name.sibling(1, 1).data(Qt::ToolTipRole).isNull());
    // Closing ends the first run. The reference to its form is not used after this point; the
    // second start below gives a new one.
    QVERIFY(f.close());

    // The next run, and the width is there; the settings record is not touched by it.
    const QByteArray record = f.readProgramFile("QLV.cfg");
    TForm1 &again = f.start();
    QCOMPARE(again.page<InstalledPage>().ListView1->horizontalHeader()->sectionSize(0), 90);
    QCOMPARE(f.readProgramFile("QLV.cfg").size(), record.size());
    // Removed so that the width of 90 does not reach the cases that run after this one.
    QFile::remove(ProgramSettings::defaultPath());
}

QUILLORY_TEST_MAIN(TstInstalledList)
#include "tst_installedlist.moc"
