#include "platform/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

bool isPrivateFolder(const QString &path)
{
    struct stat status = {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString privateRuntimeFolder(QString *error)
{
    // Qt's runtime location is the one XDG_RUNTIME_DIR names, or, without it, a folder in the
    // shared temporary folder that another user may have made first.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(QFile::decodeName(runtime)))
        return QDir::cleanPath(QFile::decodeName(runtime));

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString own = cache + QStringLiteral("/quillory/run");
    if (!cache.isEmpty()) {
        QDir().mkpath(cache + QStringLiteral("/quillory"));
        const QByteArray path = QFile::encodeName(own);
        if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(own, QString::fromLocal8Bit(strerror(errno)));
            return {};
        }
        // A folder the user made earlier with wider rights is narrowed; one of another user's
        // is never used.
        struct stat status = {};
        if (::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
            status.st_uid == ::getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            ::chmod(path.constData(), S_IRWXU);
        if (isPrivateFolder(own))
            return own;
    }
    if (error)
        *error = QStringLiteral("%1: not a folder of this user's alone").arg(own);
    return {};
}

std::optional<uid_t> peerUser(qintptr socketDescriptor)
{
    struct ucred credentials = {};
    socklen_t length = sizeof credentials;
    if (socketDescriptor < 0 ||
        ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}
