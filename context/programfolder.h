#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The folder that holds the program's state files, with a trailing slash, and the error text
// when it had to be created and could not be (empty otherwise).
struct ProgramFolder
{
    QString path;
    QString error;
};

// The program folder: the executable's own folder when the user can write there and it is not
// a folder named "bin" (a build folder, a portable copy), otherwise the program's folder in the
// user's data folder (an installed program), created when missing. `canWrite` tells whether a
// folder is writable; `dataHome` is the user's data folder.
[[nodiscard]] ProgramFolder
chooseProgramFolder(const QString &executableFolder, const QString &dataHome,
                    const std::function<bool(const QString &)> &canWrite);

// The same for this process: its executable's folder and the user's data folder.
[[nodiscard]] ProgramFolder programFolderOfThisProcess();

// Earlier versions kept the state files beside an executable installed into a writable "bin"
// folder (~/.local/bin). Moves "QLV.cfg", "Selected.cfg", "TestText.txt", "TableOfFonts.html"
// and the folder "Uninstalled Fonts" from there into `programFolder`, each only when the
// program folder has none yet: nothing there is ever replaced. A moved "QLV.cfg" that named
// the old uninstall folder names the moved one. Returns one error text per item that could not
// be moved (such an item stays where it was), and the error of a moved "QLV.cfg" that could not
// be made to name the moved uninstall folder.
[[nodiscard]] QStringList moveEarlierStateFiles(const QString &executableFolder,
                                                const QString &programFolder);
[[nodiscard]] QStringList moveEarlierStateFilesOfThisProcess(const QString &programFolder);
