#include "platform/systemtrayicon.h"
#include "testenvironment.h"

#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

class TstSystemTrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void iconFollowsTheNotificationArea();
};

// The icon is shown only while the desktop has a notification area, comes when one starts,
// goes when it ends, and stays away once removed.
void TstSystemTrayIcon::iconFollowsTheNotificationArea()
{
    bool available = false;
    SystemTrayIcon tray(nullptr, [&available] { return available; });
    QSignalSpy changes(&tray, &TrayIcon::presenceChanged);
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    QMenu menu;

    tray.add(QIcon(picture), QStringLiteral("Tip"), &menu);
    QVERIFY(!tray.isSystemTrayAvailable());
    QVERIFY(!tray.isPresent());
    QCOMPARE(changes.size(), 0);

    available = true;
    tray.recheckAvailability();
    QVERIFY(tray.isPresent());
    QCOMPARE(changes.size(), 1);
    // Nothing changed: no second announcement.
    tray.recheckAvailability();
    QCOMPARE(changes.size(), 1);

    available = false;
    tray.recheckAvailability();
    QVERIFY(!tray.isPresent());
    QCOMPARE(changes.size(), 2);

    // A removed icon does not come back with the notification area.
    tray.remove();
    available = true;
    tray.recheckAvailability();
    QVERIFY(!tray.isPresent());
    QCOMPARE(changes.size(), 2);

    // Added where the area exists, the icon is there at once.
    tray.add(QIcon(picture), QStringLiteral("Tip"), &menu);
    QVERIFY(tray.isPresent());
}

QUILLORY_TEST_MAIN(TstSystemTrayIcon)
#include "tst_systemtrayicon.moc"
