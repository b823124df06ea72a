#include "views/designchoice.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Debian's fonts-inter-variable: weight 100 .. 900 and slant -10 .. 0, eighteen named instances.
const QString Inter = QStringLiteral("/usr/share/fonts/truetype/inter-vf/Inter.var.ttf");

int instanceNamed(const FaceDesign &design, const QString &name)
{
    for (qsizetype i = 0; i < design.instances.size(); ++i)
        if (design.instances[i].name == name)
            return int(i);
    return -1;
}
} // namespace

class TstDesignChoice : public QObject
{
    Q_OBJECT
    FaceDesign m_inter;
    DesignChoice m_choice;

private slots:
    void initTestCase();
    void init() { m_choice.setFace(Inter, 0, m_inter); }

    void startsAtTheFaceItself();
    void axisValuesAreClamped_data();
    void axisValuesAreClamped();
    void instancesAndReset();
    void faceOfANamedInstanceStartsThere();
    void featuresAwayFromTheirDefault();
    void nothingToChoose();
};

void TstDesignChoice::initTestCase()
{
    if (!QFile::exists(Inter))
        QSKIP("fonts-inter-variable is not installed");
    m_inter = FaceDesign::read(Inter, 0);
    QVERIFY(m_inter.isVariable());
    QVERIFY(instanceNamed(m_inter, "Bold") >= 0 && instanceNamed(m_inter, "Thin") >= 0);
}

void TstDesignChoice::startsAtTheFaceItself()
{
    QVERIFY(m_choice.offersChoices());
    QVERIFY(m_choice.isAtStart());
    QVERIFY(m_choice.featureSettings().isEmpty());
    QCOMPARE(m_choice.axisValue("wght"), 400.0);
    QCOMPARE(m_choice.axisValue("slnt"), 0.0);
    QCOMPARE(m_choice.currentInstance(), instanceNamed(m_inter, "Regular"));
}

void TstDesignChoice::axisValuesAreClamped_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("kept");
    QTest::addColumn<bool>("changed");
    QTest::newRow("inside") << QByteArray("wght") << 650.0 << 650.0 << true;
    QTest::newRow("above the maximum") << QByteArray("wght") << 5000.0 << 900.0 << true;
    QTest::newRow("below the minimum") << QByteArray("wght") << -3.0 << 100.0 << true;
    QTest::newRow("negative axis, below") << QByteArray("slnt") << -40.0 << -10.0 << true;
    QTest::newRow("not a number") << QByteArray("wght") << std::nan("") << 400.0 << false;
    QTest::newRow("infinite") << QByteArray("wght") << std::numeric_limits<double>::infinity()
                              << 900.0 << true;
    QTest::newRow("axis the face lacks") << QByteArray("wdth") << 80.0 << 0.0 << false;
}

void TstDesignChoice::axisValuesAreClamped()
{
    QFETCH(QByteArray, tag);
    QFETCH(double, value);
    QFETCH(double, kept);
    QFETCH(bool, changed);
    QCOMPARE(m_choice.setAxisValue(tag, value), changed);
    QCOMPARE(m_choice.axisValue(tag), kept);
    QCOMPARE(m_choice.isAtStart(), !changed);
    // The shaper is given one value per axis of the face, never one it lacks.
    QCOMPARE(m_choice.axisValues().size(), m_inter.axes.size());
}

void TstDesignChoice::instancesAndReset()
{
    const int bold = instanceNamed(m_inter, "Bold");
    QVERIFY(m_choice.setAxisValue("wght", 700));
    // The values of an instance are that instance, however they were reached.
    QCOMPARE(m_choice.currentInstance(), bold);
    QVERIFY(m_choice.setAxisValue("wght", 701));
    QCOMPARE(m_choice.currentInstance(), -1);

    const int thin = instanceNamed(m_inter, "Thin");
    QVERIFY(m_choice.applyInstance(thin));
    QCOMPARE(m_choice.axisValue("wght"), 100.0);
    QCOMPARE(m_choice.currentInstance(), thin);
    QVERIFY(!m_choice.applyInstance(int(m_inter.instances.size())));
    QVERIFY(!m_choice.applyInstance(-1));
    QCOMPARE(m_choice.currentInstance(), thin);

    QVERIFY(m_choice.setFeatureOn("ss01", true));
    m_choice.reset();
    QVERIFY(m_choice.isAtStart());
    QCOMPARE(m_choice.axisValue("wght"), 400.0);
    QVERIFY(!m_choice.featureOn("ss01"));
}

void TstDesignChoice::faceOfANamedInstanceStartsThere()
{
    // fontconfig lists a variable font's instances as faces: the instance in the index's high
    // bits. Such a face is drawn by itself at the instance's values, and Reset goes back there.
    const int bold = instanceNamed(m_inter, "Bold");
    const int index = (bold + 1) << 16;
    m_choice.setFace(Inter, index, FaceDesign::read(Inter, index));
    QCOMPARE(m_choice.axisValue("wght"), 700.0);
    QVERIFY(m_choice.isAtStart());
    QVERIFY(m_choice.setAxisValue("wght", 400));
    QVERIFY(!m_choice.isAtStart());
    m_choice.reset();
    QCOMPARE(m_choice.axisValue("wght"), 700.0);
}

void TstDesignChoice::featuresAwayFromTheirDefault()
{
    QVERIFY(m_choice.featureOn("kern"));  // on unless switched off
    QVERIFY(!m_choice.featureOn("ss01")); // off unless switched on
    QVERIFY(m_choice.setFeatureOn("kern", false));
    QVERIFY(m_choice.setFeatureOn("ss01", true));
    QVERIFY(!m_choice.setFeatureOn("ss01", true)); // no change
    QVERIFY(!m_choice.setFeatureOn("smcp", true)); // Inter has no small capitals
    QCOMPARE(m_choice.featureSettings(), (QList<FeatureSetting>{{"kern", 0}, {"ss01", 1}}));
    QVERIFY(!m_choice.isAtStart());

    // Back at their defaults they are no longer asked for.
    QVERIFY(m_choice.setFeatureOn("kern", true));
    QVERIFY(m_choice.setFeatureOn("ss01", false));
    QVERIFY(m_choice.featureSettings().isEmpty());
    QVERIFY(m_choice.isAtStart());
}

void TstDesignChoice::nothingToChoose()
{
    DesignChoice none;
    none.setFace({}, 0, FaceDesign());
    QVERIFY(!none.offersChoices());
    QVERIFY(none.isAtStart());
    QVERIFY(!none.setAxisValue("wght", 700));
    QVERIFY(!none.setFeatureOn("liga", false));

    // Axes the font hides are not offered; features alone are enough to offer a choice.
    FaceDesign hidden;
    hidden.axes.append({"XOPQ", QStringLiteral("XOPQ"), 20, 90, 200, true});
    none.setFace({}, 0, hidden);
    QVERIFY(!none.offersChoices());
    hidden.features.append(
        {"liga", QStringLiteral("Standard ligatures (liga)"), true, false, true});
    none.setFace({}, 0, hidden);
    QVERIFY(none.offersChoices());
    QVERIFY(none.setAxisValue("XOPQ", 300)); // still set, for the font's own values
    QCOMPARE(none.axisValue("XOPQ"), 200.0);
}

QTEST_GUILESS_MAIN(TstDesignChoice)
#include "tst_designchoice.moc"
