#pragma once

#include <QString>

// Shell folder identifiers the program asks for.
inline constexpr int CSIDL_FONTS = 0x14;

// The path of a special folder without a trailing slash, or an empty string when there is none.
// The fonts folder is the user's font folder, which fontconfig reads; it is created when missing.
QString specialFolderPath(int folderId);
