#include "platform/systemtrayicon.h"

#include <QMenu>

SystemTrayIcon::SystemTrayIcon(QObject *parent) : TrayIcon(parent)
{
    // A double click also reports its first press as a trigger; the click that follows it
    // does nothing more.
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit leftButtonPressed();
            });
}

bool SystemTrayIcon::isSystemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::add(const QIcon &icon, const QString &tip, QMenu *menu)
{
    m_icon.setIcon(icon);
    m_icon.setToolTip(tip);
    m_icon.setContextMenu(menu);
    m_icon.show();
}

void SystemTrayIcon::remove()
{
    m_icon.hide();
}

bool SystemTrayIcon::isPresent() const
{
    return m_icon.isVisible();
}
