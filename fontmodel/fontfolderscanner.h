#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TFontCorrespondenceCol;

// Asked before each file and folder of a search, on the search's thread: true ends the search.
using ScanCancelled = std::function<bool()>;

// One file of the index, as the scan finds it.
struct FoundFontFile
{
    QString folder;
    QString fileName;
    qint32 size = 0;
    int faceIndex = 0; // the face of a collection; 0 for any other file
    QString family;
    QString subFamily;
    QString fullName;
};

// Rebuilds the font folder index from folders and everything below them: one item per face of
// each font file (a name ending in ".ttf", ".otf", ".ttc", ".otc", ".woff", ".woff2", ".pfb",
// ".pfa" or ".t1", any case; a collection has an item per face, any other file one), with the
// folder it was found in (with a trailing slash), the file's name and size (low 32 bits), the
// face's index and the family, subfamily and full name of its naming table, or what FreeType
// reads of a Type 1 font (the later of two records with one ID wins). Items are sorted by file
// name without regard to case, then with it, then by folder, then by face, so every caller sees
// one order whatever the file system's.
// A folder is searched once however many paths lead to it; the first path given wins, so the
// user's font folder goes first. Folders whose name begins with a dot are skipped, as fontconfig
// skips them. A file that cannot be read is indexed with empty names; a FIFO, device or socket is
// left out without being opened; a folder that cannot be
// read adds nothing.
void scanFontFolders(const QStringList &folders, TFontCorrespondenceCol &index);

// The two halves of scanFontFolders(): finding the files, which uses no Qt object but strings
// and so may run on another thread, and putting them into the index. A search that `cancelled`
// ends returns what it found so far, for the caller to drop.
std::vector<FoundFontFile> findFontFiles(const QStringList &folders,
                                         const ScanCancelled &cancelled = {});
void fillFontIndex(const std::vector<FoundFontFile> &files, TFontCorrespondenceCol &index);

// The same for one folder.
void scanFontFolder(const QString &folder, TFontCorrespondenceCol &index);
