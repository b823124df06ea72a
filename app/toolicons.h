#pragma once

#include <QIcon>

// Tool-bar pictures drawn from a short ASCII text, so the buttons need no image files;
// "<" and ">" give arrows.
QIcon glyphIcon(const QString &glyph, bool bold = false, bool italic = false,
                bool underline = false, bool strikeOut = false);

// The page menu's pictures: one for a hidden page, one for a shown page.
QIcon pageStateIcon(bool shown);
