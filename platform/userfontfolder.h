#pragma once

#include <QString>

// The user's font folder, which fontconfig reads and where the program installs fonts, without a
// trailing slash; created when missing. Empty when there is no home for it or it cannot be made.
QString userFontFolder();
