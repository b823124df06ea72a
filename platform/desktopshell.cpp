#include "platform/shell.h"

#include "platform/mimeapps.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool DesktopShell::execute(const QString &verb, const QString &target)
{
    const QUrl url = QFileInfo(target).isAbsolute() || QFileInfo::exists(target)
                         ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                         : QUrl(target);
    if (verb == QLatin1String("Edit") && url.isLocalFile()) {
        // The desktop's application for plain text, whatever the file's own type would open.
        // The program and its arguments are kept apart, so the file name can never become part
        // of a command.
        const QStringList command =
            MimeApps::commandFor(QStringLiteral("text/plain"), url.toLocalFile());
        return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
    }
    return QDesktopServices::openUrl(url);
}
