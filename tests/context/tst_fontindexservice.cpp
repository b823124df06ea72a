#include "context/fontcontext.h"
#include "context/fontindexservice.h"
#include "fontmodel/familytraits.h"
#include "fontmodel/readnametable.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "platform/fonttable.h"
#include "sfntbuilder.h"
#include "testenvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <semaphore>
#include <thread>

namespace {

// Holds the background work at the first file or family it looks at (or the `holdAt`th), until it
// is opened or the work is cancelled, and counts what the work looks at. It outlives the jobs it
// watches.
class Gate
{
public:
    explicit Gate(int holdAt = 1) : m_holdAt(holdAt) {}
    std::function<void(const JobControl &)> probe()
    {
        return [this](const JobControl &control) {
            if (++m_looks != m_holdAt)
                return;
            m_held.release();
            while (!m_open && !control.isCancelled())
                std::this_thread::yield();
        };
    }
    void waitUntilHeld() { m_held.acquire(); }
    void open() { m_open = true; }
    int looks() const { return m_looks; }

private:
    const int m_holdAt;
    std::atomic_int m_looks = 0;
    std::atomic_bool m_open = false;
    std::binary_semaphore m_held{0};
};

void putFont(const QString &folder, const QString &family)
{
    QVERIFY(SfntBuilder::write(
        folder + family + QStringLiteral(".ttf"),
        SfntBuilder::font({SfntBuilder::english(1, family), SfntBuilder::english(2, "Regular")})));
}

// A user's font folder, empty, and another folder with three fonts.
struct Folders
{
    QTemporaryDir dir;
    QString user = dir.filePath("user/");
    QString other = dir.filePath("other/");

    Folders()
    {
        QDir(dir.path()).mkpath("user");
        QDir(dir.path()).mkpath("other");
        for (const char *family : {"Alpha", "Beta", "Gamma"})
            putFont(other, QString::fromLatin1(family));
    }
    std::function<QStringList()> every() const
    {
        return [user = user, other = other] { return QStringList{user, other}; };
    }
};

// What the background jobs have handed back by now.
void takeResults(FontIndexService &service)
{
    service.join();
    QCoreApplication::processEvents();
}

} // namespace

class TstFontIndexService : public QObject
{
    Q_OBJECT
private slots:
    void backgroundIndexArrivesUnlessClosed_data();
    void backgroundIndexArrivesUnlessClosed();
    void fullScanMeanwhileDropsTheBackgroundIndex_data();
    void fullScanMeanwhileDropsTheBackgroundIndex();
    void traitsAskedForDuringACollectionAreCollectedOnceMore();
    void closingDuringTheCollectionDeliversNoTraits();
    void detailsFollowTheTraitsUnlessClosed_data();
    void detailsFollowTheTraitsUnlessClosed();
    void destroyingTheContextEndsTheWorkWhereItIs_data();
    void destroyingTheContextEndsTheWorkWhereItIs();

private:
    FontTable m_table{&ReadFamilyName};
};

void TstFontIndexService::backgroundIndexArrivesUnlessClosed_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("left open") << false;
    QTest::newRow("closed") << true;
}

void TstFontIndexService::backgroundIndexArrivesUnlessClosed()
{
    QFETCH(bool, close);
    Gate gate;
    Folders folders;
    FontIndexService service(folders.user, folders.every(), m_table);
    service.setProbe(gate.probe());
    service.startFontIndex();
    QCOMPARE(service.fontIndex().Count(), 0);
    service.indexEveryFolderInTheBackground();
    gate.waitUntilHeld();
    if (close)
        service.close();
    gate.open();
    takeResults(service);
    QCOMPARE(service.isFontIndexComplete(), !close);
    QCOMPARE(service.fontIndex().Count(), close ? 0 : 3);
    // Closed, the search read no file after the one it was held at.
    if (close)
        QCOMPARE(gate.looks(), 1);
}

void TstFontIndexService::fullScanMeanwhileDropsTheBackgroundIndex_data()
{
    QTest::addColumn<bool>("complete");
    QTest::newRow("ScanFontFolder") << false;
    QTest::newRow("completeFontIndex") << true;
}

void TstFontIndexService::fullScanMeanwhileDropsTheBackgroundIndex()
{
    QFETCH(bool, complete);
    Gate gate;
    Folders folders;
    FontIndexService service(folders.user, folders.every(), m_table);
    service.setProbe(gate.probe());
    service.startFontIndex();
    service.indexEveryFolderInTheBackground();
    gate.waitUntilHeld();
    if (complete)
        service.completeFontIndex();
    else
        service.ScanFontFolder();
    QCOMPARE(service.fontIndex().Count(), 3);
    // Whatever the held search would find now is older than the full scan's index.
    putFont(folders.other, QStringLiteral("Delta"));
    gate.open();
    takeResults(service);
    QVERIFY(service.isFontIndexComplete());
    QCOMPARE(service.fontIndex().Count(), 3);
}

void TstFontIndexService::traitsAskedForDuringACollectionAreCollectedOnceMore()
{
    Gate gate;
    Folders folders;
    FontIndexService service(folders.user, folders.every(), m_table);
    service.setProbe(gate.probe());
    QSignalSpy collected(&service, &FontIndexService::familyTraitsChanged);
    service.collectFamilyTraitsInTheBackground();
    gate.waitUntilHeld();
    service.collectFamilyTraitsInTheBackground();
    service.collectFamilyTraitsInTheBackground();
    gate.open();
    takeResults(service); // the first collection, and the start of the one that follows it
    QCOMPARE(collected.size(), 1);
    takeResults(service);
    QCOMPARE(collected.size(), 2);
    QVERIFY(service.familyTraits());
    QCOMPARE(service.familyTraits()->families(), m_table.families());
    takeResults(service);
    QCOMPARE(collected.size(), 2); // asked for twice meanwhile, collected once more
}

void TstFontIndexService::closingDuringTheCollectionDeliversNoTraits()
{
    Gate gate;
    Folders folders;
    FontIndexService service(folders.user, folders.every(), m_table);
    service.setProbe(gate.probe());
    QSignalSpy collected(&service, &FontIndexService::familyTraitsChanged);
    service.collectFamilyTraitsInTheBackground();
    gate.waitUntilHeld();
    service.collectFamilyTraitsInTheBackground(); // wanted again: dropped with the close
    service.close();
    takeResults(service);
    service.collectFamilyTraitsInTheBackground();
    takeResults(service);
    QCOMPARE(collected.size(), 0);
    QVERIFY(!service.familyTraits());
    QCOMPARE(gate.looks(), 1);
}

void TstFontIndexService::detailsFollowTheTraitsUnlessClosed_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("left open") << false;
    QTest::newRow("closed") << true;
}

void TstFontIndexService::detailsFollowTheTraitsUnlessClosed()
{
    QFETCH(bool, close);
    // The collection looks at each family once; the reading of the details then holds at its
    // first.
    const int families = int(m_table.families().size());
    Gate gate(families + 1);
    Folders folders;
    FontIndexService service(folders.user, folders.every(), m_table);
    service.setProbe(gate.probe());
    QSignalSpy collected(&service, &FontIndexService::familyTraitsChanged);
    QSignalSpy detailed(&service, &FontIndexService::familyDetailsChanged);
    service.collectFamilyTraitsInTheBackground();
    QVERIFY(collected.wait());
    gate.waitUntilHeld();
    // The filters' traits are here while the details are read.
    QVERIFY(service.familyTraits());
    QVERIFY(!service.familyTraits()->hasDetails());
    if (close)
        service.close();
    gate.open();
    takeResults(service);
    QCOMPARE(collected.size(), 1);
    QCOMPARE(detailed.size(), close ? 0 : 1);
    QCOMPARE(service.familyTraits()->hasDetails(), !close);
    if (close)
        QCOMPARE(gate.looks(), families + 1);
    else
        QVERIFY(service.familyTraits()->details(QStringLiteral("DejaVu Sans")));
}

void TstFontIndexService::destroyingTheContextEndsTheWorkWhereItIs_data()
{
    QTest::addColumn<bool>("traits");
    QTest::newRow("index") << false;
    QTest::newRow("traits") << true;
}

void TstFontIndexService::destroyingTheContextEndsTheWorkWhereItIs()
{
    QFETCH(bool, traits);
    Gate gate; // never opened: only the context's going away lets the work on
    FormEnvironment environment;
    environment.programFolder = TestEnvironment::instance()->programFolder();
    auto context = std::make_unique<FontContext>(environment);
    QVERIFY(context->fontTable().count() > 1);
    QObject listener;
    int delivered = 0;
    connect(context.get(), &FontContext::familyTraitsChanged, &listener, [&] { ++delivered; });
    context->fontIndexService().setProbe(gate.probe());
    if (traits)
        context->fontIndexService().collectFamilyTraitsInTheBackground();
    else
        context->fontIndexService().indexEveryFolderInTheBackground();
    gate.waitUntilHeld();
    context.reset();
    QCoreApplication::processEvents();
    // The work looked at nothing after the file or family it was held at.
    QCOMPARE(gate.looks(), 1);
    QCOMPARE(delivered, 0);
}

QUILLORY_TEST_GUILESS_MAIN(TstFontIndexService)
#include "tst_fontindexservice.moc"
