#pragma once

#include <QString>

#include <functional>

// The folder that holds the program's state files, with a trailing slash: the executable's own
// folder when the user can write there (a build folder, a portable copy), otherwise the
// program's folder in the user's data folder (an installed program), created when missing.
// `canWrite` tells whether a folder is writable; `dataHome` is the user's data folder.
QString chooseProgramFolder(const QString &executableFolder, const QString &dataHome,
                            const std::function<bool(const QString &)> &canWrite);

// The same for this process: its executable's folder and the user's data folder.
QString programFolderOfThisProcess();
