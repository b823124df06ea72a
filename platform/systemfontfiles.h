#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The font files fontconfig lists among the installed fonts, asked of its current configuration.

// A font file fontconfig lists, with the full names it read from the file.
struct SystemFontFile
{
    QString file;
    QStringList fullNames;
};

// True when fontconfig lists the file at `path` among the installed fonts.
bool isSystemFontFile(const QString &path);
// The files fontconfig lists from `folder` and the folders below it, each once.
QList<SystemFontFile> systemFontFilesIn(const QString &folder);
// After files were added to or removed from `folder`: brings fontconfig's cache of the folder up
// to date, as fc-cache would, so that other programs see the change at once, and reloads
// fontconfig's configuration for this program.
void updateFontFolderCache(const QString &folder);
