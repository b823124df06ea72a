#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

void DesktopShell::execute(const QString &verb, const QString &target)
{
    const QUrl url = QFileInfo(target).isAbsolute() || QFileInfo::exists(target)
                         ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                         : QUrl(target);
    if (verb == QLatin1String("Edit") && url.isLocalFile()) {
        // The user's editor for text; the program and its argument are kept apart, so the
        // file name can never become part of a command.
        const QString editor = qEnvironmentVariable("VISUAL", qEnvironmentVariable("EDITOR"));
        if (!editor.isEmpty() && QProcess::startDetached(editor, {url.toLocalFile()}))
            return;
    }
    QDesktopServices::openUrl(url);
}
