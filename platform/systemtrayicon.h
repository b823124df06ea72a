#pragma once

#include "platform/trayicon.h"

#include <QIcon>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>

// The notification-area icon of the desktop. The icon is shown only while the desktop has a
// notification area, which is looked at again now and then: a panel can start or end while
// the program runs, and a desktop without one (many Wayland compositors) never gets a
// half-made icon.
class SystemTrayIcon : public TrayIcon
{
    Q_OBJECT
public:
    using Availability = std::function<bool()>;
    // `available` tells whether the desktop has a notification area; by default Qt's answer.
    explicit SystemTrayIcon(QObject *parent = nullptr, Availability available = {});

    bool isSystemTrayAvailable() const override;
    void add(const QIcon &icon, const QString &tip, QMenu *menu) override;
    void remove() override;
    bool isPresent() const override;

    // Shows or hides a wanted icon as the notification area came or went.
    void recheckAvailability();

private:
    Availability m_available;
    QSystemTrayIcon m_icon;
    QTimer m_recheck;
    bool m_wanted = false;
};
