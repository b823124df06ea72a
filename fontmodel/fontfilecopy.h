#pragma once

#include <QString>

// Copies a font file. The target is replaced only after every byte was written and flushed, and
// the copy is checked to have the source's size; otherwise the target stays as it was. Returns an
// empty string on success, else the reason in the system's words.
[[nodiscard]] QString copyFontFile(const QString &source, const QString &target);

// True when both paths name regular files with the same bytes. Anything else (a folder, a pipe, a
// device) is never opened and counts as different, as does a file that cannot be read.
bool sameFileContent(const QString &a, const QString &b);

// The name the n-th copy of `fileName` takes beside it: "Name-2.ttf" for n = 2.
QString numberedFileName(const QString &fileName, int n);

// Where placeFontFile() put a font file.
struct FontFilePlacement
{
    QString path;        // where the file is (or was to be, on an error)
    QString fileName;    // its name in the folder
    bool copied = false; // false when a file with the same bytes was there already
    QString error;       // why the copy failed; empty on success
};

// Copies `source` to `target` ("folder/Name.ttf"), never replacing another file: a file there
// with the same bytes already is the copy, and one with other bytes (or a folder, a link,
// anything else) keeps its place while the copy takes the first name of "Name-2.ttf",
// "Name-3.ttf", ... in the same folder that is free or holds the same bytes.
[[nodiscard]] FontFilePlacement placeFontFile(const QString &source, const QString &target);
