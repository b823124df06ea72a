#pragma once

#include <QFont>

// The application's font with its family name resolved to the installed family that fontconfig
// picks for it, so that drawing in it needs no search through every installed font.
QFont resolvedApplicationFont();
