// The icon in the notification area, and hiding the window to it.
#include "app/mainwindow.h"

#include "context/fontcontext.h"
#include "pageframe/toolicons.h"
#include "platform/trayicon.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindowStateChangeEvent>

void TForm1::CreateTrayIcon()
{
    if (m_env.tray)
        m_env.tray->add(applicationIcon(), tr("Quillory"), PopupMenuTray);
}

void TForm1::DeleteTrayIcon()
{
    if (!m_env.tray)
        return;
    m_env.tray->remove();
    // The icon was the only way back to a window hidden in the tray.
    if (m_hiddenInTray && !m_context->isClosed())
        RestoreMainForm();
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if (!(windowState() & Qt::WindowMinimized) || (old & Qt::WindowMinimized))
        return;
    m_stateBeforeMinimize = old;
    // Without a notification area to hold the icon the hidden window could not be reached
    // again: it is then minimised as usual, and the option stays as set.
    if (!m_context->settings().MinimizeToTray || !m_env.tray || !m_env.tray->isPresent() ||
        !m_env.tray->isSystemTrayAvailable())
        return;
    // Hidden once the platform has finished minimising; hiding removes the taskbar entry too.
    QTimer::singleShot(0, this, [this] {
        if (!(windowState() & Qt::WindowMinimized) || m_context->isClosed())
            return;
        m_hiddenInTray = true;
        hide();
    });
}

void TForm1::RestoreMainForm()
{
    // Controls that were hidden (pages not on show, the search box) stay hidden: showing the
    // window shows only what was visible in it.
    if (m_hiddenInTray || (windowState() & Qt::WindowMinimized))
        setWindowState(m_stateBeforeMinimize & ~Qt::WindowMinimized);
    m_hiddenInTray = false;
    show();
    raise();
    activateWindow();
}

void TForm1::Exit1Click()
{
    // A window hidden in the tray is not a visible window whose close ends the program, so the
    // program is ended here once the close has gone through.
    if (close())
        QCoreApplication::quit();
}
