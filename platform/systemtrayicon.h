/*
 * Forwards the TrayIcon calls to one QSystemTrayIcon held by value and turns its activation signal
 * into leftButtonPressed().
 */
#pragma once

#include "platform/trayicon.h"

#include <QSystemTrayIcon>

// The notification-area icon of the desktop.
class SystemTrayIcon : public TrayIcon
{
    Q_OBJECT
public:
    explicit SystemTrayIcon(QObject *parent = nullptr);

    bool isSystemTrayAvailable() const override;
    void add(const QIcon &icon, const QString &tip, QMenu *menu) override;
    void remove() override;
    bool isPresent() const override;

private:
    QSystemTrayIcon m_icon;
};
