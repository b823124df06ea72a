/*
 * Checks that SettingsStore announces a field exactly when its value changes. QSignalSpy records
 * the changed signal, whose argument is the SettingsField concerned, and the tests compare the
 * recorded fields with those they touched. The Changes table drives the setter test by index; the
 * other tests call setUninstallFolder and replace directly.
 */
#include "context/settingsstore.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// Lets fields() take the enum out of the QVariants that QSignalSpy stores; it has to stand at
// global scope, before that use.
Q_DECLARE_METATYPE(SettingsField)

namespace {

struct Change
{
    const char *name;
    std::function<void(SettingsStore &)> set;
    SettingsField field;
};

// One setter call per kind of field, each to a value other than the default.
const Change Changes[] = {
    {"colour", [](SettingsStore &s) { s.set(&Settings::TextColor, 0x00FF0000); },
     SettingsField::TextColor},
    {"size", [](SettingsStore &s) { s.set(&Settings::FontSize, 30); }, SettingsField::FontSize},
    {"character", [](SettingsStore &s) { s.set(&Settings::SelectedChar, -1); },
     SettingsField::SelectedChar},
    {"style", [](SettingsStore &s) { s.set(&Settings::FontStyle, 5); }, SettingsField::FontStyle},
    {"page flag", [](SettingsStore &s) { s.set(&Settings::ShowBrowserTab, 0); },
     SettingsField::ShowBrowserTab},
    {"folder", [](SettingsStore &s) { QVERIFY(s.setUninstallFolder(QStringLiteral("/u/"))); },
     SettingsField::UninstallFolder},
};

QList<SettingsField> fields(const QSignalSpy &spy)
{
    QList<SettingsField> result;
    for (const QList<QVariant> &call : spy)
        result.append(call.at(0).value<SettingsField>());
    return result;
}

} // namespace

class TstSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void setterNamesTheFieldOnceAndNothingForTheSameValue_data();
    void setterNamesTheFieldOnceAndNothingForTheSameValue();
    void folderThatIsCutIsStoredCutAndSaysSo();
    void replaceNamesEveryFieldThatDiffersAfterTakingTheWholeRecord();
};

void TstSettingsStore::setterNamesTheFieldOnceAndNothingForTheSameValue_data()
{
    QTest::addColumn<int>("change");
    // Rows carry an index rather than the Change itself, which would need a metatype declaration
    // of its own.
    for (int i = 0; i < int(std::size(Changes)); ++i)
        QTest::newRow(Changes[i].name) << i;
}

void TstSettingsStore::setterNamesTheFieldOnceAndNothingForTheSameValue()
{
    QFETCH(int, change);
    const Change &c = Changes[change];
    const Settings defaults = Settings::defaults(QStringLiteral("/p/"));
    SettingsStore store(defaults);
    QSignalSpy spy(&store, &SettingsStore::changed);
    c.set(store);
    QCOMPARE(fields(spy), QList<SettingsField>{c.field});
    QVERIFY(!(store.settings() == defaults));
    const Settings changed = store.settings();
    c.set(store);
    // The second call stores the value already there, so the count stays at the one signal from
    // the first.
    QCOMPARE(spy.size(), 1);
    QVERIFY(store.settings() == changed);
}

void TstSettingsStore::folderThatIsCutIsStoredCutAndSaysSo()
{
    SettingsStore store(Settings::defaults(QStringLiteral("/p/")));
    QSignalSpy spy(&store, &SettingsStore::changed);
    // In UTF-8 the last letter takes two bytes, 510 + 2 = 512 in all. What is kept ends after the
    // 510 letters, with no part of the cut character.
    const QString tooLong = QString(510, QLatin1Char('a')) + QStringLiteral("\u00e9");
    // The false result reports the cut, not a refusal: the shortened folder is stored and
    // announced.
    QVERIFY(!store.setUninstallFolder(tooLong));
    QCOMPARE(store.settings().uninstallFolder(), QString(510, QLatin1Char('a')));
    QCOMPARE(fields(spy), QList<SettingsField>{SettingsField::UninstallFolder});
}

void TstSettingsStore::replaceNamesEveryFieldThatDiffersAfterTakingTheWholeRecord()
{
    const Settings defaults = Settings::defaults(QStringLiteral("/p/"));
    SettingsStore store(defaults);
    Settings next = defaults;
    next.ShowZoomTab = 0;
    next.BackgroundColor = 0x00000000;
    next.CharNumbering = 2;
    QVERIFY(next.setUninstallFolder(QStringLiteral("/elsewhere/")));
    next.Padding1 = 0x7F;            // carried, not a field
    next.UninstallFolder[400] = 'x'; // after the terminator: carried, not shown
    QList<bool> sawWholeRecord;
    // This runs inside each emission, as the connection is direct. It shows that the whole record
    // is in place before the first signal, not filled in field by field.
    connect(&store, &SettingsStore::changed, this,
            [&] { sawWholeRecord.append(store.settings() == next); });
    QSignalSpy spy(&store, &SettingsStore::changed);

    store.replace(next);
    QVERIFY(store.settings() == next);
    // The order is checked too, and it is not that of the assignments above: ShowZoomTab was set
    // first but is named last.
    QCOMPARE(fields(spy),
             (QList<SettingsField>{SettingsField::BackgroundColor, SettingsField::CharNumbering,
                                   SettingsField::UninstallFolder, SettingsField::ShowZoomTab}));
    QCOMPARE(sawWholeRecord, QList<bool>(4, true));

    // The same record again, or one that differs in carried bytes only, names nothing.
    store.replace(next);
    Settings carried = next;
    carried.Padding2 = 0x11;
    carried.UninstallFolder[500] = 'y';
    store.replace(carried);
    // Still the four signals of the first replace; the carried bytes are stored all the same.
    QCOMPARE(spy.size(), 4);
    QVERIFY(store.settings() == carried);
}

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"
