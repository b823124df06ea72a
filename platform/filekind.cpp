/*
 * Asks the system about a path or an open descriptor and maps the mode bits of either to one
 * FileKind.
 */
#include "platform/filekind.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace {
FileKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Unknown;
}
} // namespace

FileKind fileKind(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return kindOfMode(info.st_mode);
    // ENOTDIR means that a parent in the path is no folder. A dangling link gives ENOENT and so
    // counts as Missing too.
    return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

FileKind fileKind(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 ? kindOfMode(info.st_mode) : FileKind::Unknown;
}
