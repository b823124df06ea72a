#include "fontfiles/browsertarget.h"

#include "fontmodel/installplan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotOpen(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("BrowserTarget", "Cannot open \"%1\": %2").arg(path, reason);
}
} // namespace

BrowserTarget resolveBrowserTarget(const QString &argument, const QString &currentFolder)
{
    BrowserTarget target;
    QString path = argument;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        const QString host = url.host();
        if (!url.isLocalFile() || !(host.isEmpty() || host == u"localhost")) {
            target.error = cannotOpen(
                argument, QCoreApplication::translate("BrowserTarget", "it is not a local file"));
            return target;
        }
        // The path alone: toLocalFile() would keep "localhost" as a network share's name.
        path = url.path();
    }
    if (path.isEmpty()) {
        target.error = cannotOpen(argument, systemText(ENOENT));
        return target;
    }
    path = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));

    // stat() and access() give the reason a dialog can name: a missing part of the path, a
    // folder the user may not enter, a file the user may not read.
    const QByteArray native = QFile::encodeName(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        errno = 0;
        const int result = ::access(native.constData(), F_OK);
        target.error = cannotOpen(path, systemText(result != 0 && errno ? errno : ENOENT));
        return target;
    }
    const bool isFolder = info.isDir();
    if (::access(native.constData(), isFolder ? (R_OK | X_OK) : R_OK) != 0) {
        target.error = cannotOpen(path, systemText(errno));
        return target;
    }
    if (isFolder) {
        target.folder = path;
        return target;
    }
    target.folder = info.absolutePath();
    target.file = path;
    target.listed = isFontFile(path);
    return target;
}
