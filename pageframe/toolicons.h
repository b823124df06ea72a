#pragma once

#include <QIcon>

// The page menu's pictures: one for a hidden page, one for a shown page.
QIcon pageStateIcon(bool shown);

// A picture from the desktop's icon theme by its freedesktop name ("format-text-bold"), or our
// own picture of that name where the theme has none.
QIcon themeIcon(const QString &name);

// The program's own icon, for the window and the tray.
QIcon applicationIcon();
