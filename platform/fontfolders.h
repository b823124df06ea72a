#pragma once

#include <QString>
#include <QStringList>

// The folders fontconfig reads fonts from, as its current configuration lists them: the
// configured folders and the folders below them that it has found, each once.
QStringList fontconfigFontFolders();

// The folders the font folder index searches, each with a trailing slash: the user's font folder
// first, exactly as given, then the other folders in their order. A folder that does not exist,
// that is another listed folder (the same path or, through links, the same place) or that lies
// below one is left out, since the search takes in subfolders.
QStringList fontIndexFolders(const QString &userFolder, const QStringList &otherFolders);

// The same over fontconfig's folders.
QStringList fontIndexFolders(const QString &userFolder);
