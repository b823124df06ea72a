#pragma once

#include <QObject>

class QIcon;
class QMenu;
class QString;

// The program's icon in the desktop's notification area, behind one seam so tests can see
// whether it is there and click it.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the desktop has a notification area that can hold the icon now.
    virtual bool isSystemTrayAvailable() const = 0;
    // Shows the icon with its tip; a right click opens `menu`. Adding an icon that is there
    // already changes nothing.
    virtual void add(const QIcon &icon, const QString &tip, QMenu *menu) = 0;
    // Removes the icon; removing an icon that is not there does nothing.
    virtual void remove() = 0;
    virtual bool isPresent() const = 0;

signals:
    // The left mouse button went down on the icon.
    void leftButtonPressed();
    // The icon came or went without add() or remove(): the notification area did.
    void presenceChanged();
};
