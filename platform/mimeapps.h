#pragma once

#include <QString>
#include <QStringList>

// The desktop's choice of application for a type of file, as the freedesktop.org MIME
// association lists record it (mimeapps.list, mimeinfo.cache), and the command line that its
// desktop entry gives for one file. Everything is read afresh at each call.
class MimeApps
{
public:
    // The program and its arguments that open `file` in the default application for
    // `mimeType`; empty when no usable application is known. Applications that need a terminal
    // are passed over: there is none to run them in.
    static QStringList commandFor(const QString &mimeType, const QString &file);

    // The desktop entries for `mimeType`, best first: the defaults, the added associations and
    // the applications that declare the type, without the removed ones and those not installed.
    static QStringList applicationsFor(const QString &mimeType);

    // The command line of the desktop entry's Exec value for `file`, its field codes expanded;
    // the file is always one argument of its own, whatever characters its name holds. Empty
    // when the entry has no Exec key, is hidden or needs a terminal.
    static QStringList commandLine(const QString &desktopFile, const QString &file);

    // Splits an Exec value (its string escapes already resolved) into arguments and expands
    // the field codes; `entry` is the desktop file, `name` and `icon` its Name and Icon.
    static QStringList expandExec(const QString &exec, const QString &file,
                                  const QString &entry = QString(), const QString &name = QString(),
                                  const QString &icon = QString());
};
