/*
 * Checks how the names a system enumerates become the family list shown to a user: sorted, freed
 * of repeats, and with "Default" among them. Each row gives the enumerated names and the exact
 * list expected, order included.
 */
#include "platform/familylist.h"

#include <QtTest>

class TstFamilyList : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
};

void TstFamilyList::rules_data()
{
    QTest::addColumn<QStringList>("enumerated");
    QTest::addColumn<QStringList>("listed");
    // "Default" is added by the function itself, so the list is not empty even without fonts.
    QTest::newRow("nothing installed") << QStringList() << QStringList{"Default"};
    QTest::newRow("sorted without regard to case")
        << QStringList{"zeta", "Alpha", "beta", "DejaVu"}
        << QStringList{"Alpha", "beta", "Default", "DejaVu", "zeta"};
    // As people read them, under the C locale too: accented letters among their base letters.
    QTest::newRow("letters beyond ASCII, ignoring case and accents")
        << QStringList{QStringLiteral("Émile"),
                       QStringLiteral("ΩMEGA"),
                       "Zulu",
                       QStringLiteral("éclair"),
                       QStringLiteral("Ölfarbe"),
                       "beta",
                       QStringLiteral("éCLAIRE"),
                       "ALPHA"}
        << QStringList{"ALPHA",
                       "beta",
                       "Default",
                       QStringLiteral("éclair"),
                       QStringLiteral("éCLAIRE"),
                       QStringLiteral("Émile"),
                       QStringLiteral("Ölfarbe"),
                       "Zulu",
                       QStringLiteral("ΩMEGA")};
    // The first spelling wins: "FOO" directly follows "Foo" and is dropped.
    QTest::newRow("case twin right after is dropped")
        << QStringList{"Foo", "FOO", "Bar"} << QStringList{"Bar", "Default", "Foo"};
    // With "Bar" between them both spellings stay, so the order of enumeration matters and must
    // not be changed before this step.
    QTest::newRow("case twins apart are both kept")
        << QStringList{"Foo", "Bar", "FOO"} << QStringList{"Bar", "Default", "Foo", "FOO"};
    // Exact repeats go even when other names stand between them.
    QTest::newRow("faces of one family give one row")
        << QStringList{"Sans", "Serif", "Sans", "Sans"} << QStringList{"Default", "Sans", "Serif"};
    QTest::newRow("an installed Default is not listed twice")
        << QStringList{"Default"} << QStringList{"Default"};
}

void TstFamilyList::rules()
{
    QFETCH(QStringList, enumerated);
    QFETCH(QStringList, listed);
    QCOMPARE(buildFamilyList(enumerated), listed);
}

// Plain string lists are enough here, so no GUI application is started.
QTEST_GUILESS_MAIN(TstFamilyList)
#include "tst_familylist.moc"
