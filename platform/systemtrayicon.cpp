#include "platform/systemtrayicon.h"

#include <QMenu>

#include <utility>

namespace {
// How often a wanted icon looks whether the notification area came or went.
constexpr int RecheckIntervalMs = 3000;
} // namespace

SystemTrayIcon::SystemTrayIcon(QObject *parent, Availability available)
    : TrayIcon(parent), m_available(std::move(available))
{
    if (!m_available)
        m_available = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    // A double click also reports its first press as a trigger; the click that follows it
    // does nothing more.
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit leftButtonPressed();
            });
    m_recheck.setInterval(RecheckIntervalMs);
    connect(&m_recheck, &QTimer::timeout, this, &SystemTrayIcon::recheckAvailability);
}

bool SystemTrayIcon::isSystemTrayAvailable() const
{
    return m_available();
}

void SystemTrayIcon::add(const QIcon &icon, const QString &tip, QMenu *menu)
{
    m_icon.setIcon(icon);
    m_icon.setToolTip(tip);
    m_icon.setContextMenu(menu);
    m_wanted = true;
    recheckAvailability();
    m_recheck.start();
}

void SystemTrayIcon::remove()
{
    m_wanted = false;
    m_recheck.stop();
    m_icon.hide();
}

bool SystemTrayIcon::isPresent() const
{
    return m_icon.isVisible();
}

void SystemTrayIcon::recheckAvailability()
{
    if (!m_wanted)
        return;
    // Showing the icon where no notification area exists would set Qt up to wait for one
    // through a window-system signal that some platforms lack; it is shown only once there is.
    const bool available = m_available();
    if (available == m_icon.isVisible())
        return;
    if (available)
        m_icon.show();
    else
        m_icon.hide();
    emit presenceChanged();
}
