#pragma once

#include <QString>

// What a path given to the program (on its command line, by "Open With" in a file manager)
// opens: the Browser page on a folder, with one of its files chosen or none.
struct BrowserTarget
{
    QString folder; // absolute, without a trailing slash (except "/")
    QString file;   // absolute path of the file to choose; empty for a folder
    QString error;  // why nothing can be opened; empty when it can
    // A file the browser does not list (only ".ttf" files are listed): its folder opens and
    // the user is told why nothing is chosen.
    bool listed = true;
};

// Resolves `argument` as the desktop passes it: a path, relative to `currentFolder` unless
// absolute, or a "file:" URL. A path that does not exist or cannot be read gets an error with
// the system's reason.
BrowserTarget resolveBrowserTarget(const QString &argument, const QString &currentFolder);
