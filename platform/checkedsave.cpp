#include "platform/checkedsave.h"

#include "platform/filekind.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace {

// The text of a failed write. Qt leaves its own text empty ("Unknown error") when a write goes
// only part of the way, as at the edge of a full disk; errno, read right after the call, still
// holds the system's reason.
[[nodiscard]] QString failureText(const QSaveFile &file, int savedErrno)
{
    if (savedErrno != 0)
        return QString::fromLocal8Bit(strerror(savedErrno));
    return file.errorString();
}

// Only a regular file is ever replaced: the rename would put a file in the place of a device,
// FIFO, socket or folder that a symbolic link leads to. Empty when the target may be written.
[[nodiscard]] QString refusalFor(const QString &path)
{
    const char *what = nullptr;
    switch (fileKind(path)) {
    case FileKind::Folder:
        what = QT_TRANSLATE_NOOP("CheckedSave", "a folder");
        break;
    case FileKind::Fifo:
        what = QT_TRANSLATE_NOOP("CheckedSave", "a FIFO");
        break;
    case FileKind::Device:
        what = QT_TRANSLATE_NOOP("CheckedSave", "a device");
        break;
    case FileKind::Socket:
        what = QT_TRANSLATE_NOOP("CheckedSave", "a socket");
        break;
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Unknown: // the save's own error tells why
        return {};
    }
    const QString kind = QCoreApplication::translate("CheckedSave", what);
    const QFileInfo info(path);
    if (info.isSymLink())
        return QCoreApplication::translate(
                   "CheckedSave",
                   "\"%1\" leads to \"%2\", which is %3, not a regular file; nothing was written")
            .arg(path, info.canonicalFilePath(), kind);
    return QCoreApplication::translate("CheckedSave",
                                       "\"%1\" is %2, not a regular file; nothing was written")
        .arg(path, kind);
}

} // namespace

struct CheckedSave::Private
{
    explicit Private(const QString &path) : file(path), path(path) {}
    QSaveFile file;
    QString path;
    bool opened = false;
    bool failed = false;
};

CheckedSave::CheckedSave(const QString &path) : d(new Private(path)) {}

CheckedSave::~CheckedSave()
{
    if (d->opened)
        d->file.cancelWriting();
    delete d;
}

bool CheckedSave::open()
{
    if (QString refusal = refusalFor(d->path); !refusal.isEmpty()) {
        m_error = refusal;
        d->failed = true;
        return false;
    }
    const QFileInfo info(d->path);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        m_error = QString::fromLocal8Bit(strerror(EACCES));
        d->failed = true;
        return false;
    }
    if (!d->file.open(QIODevice::WriteOnly)) {
        m_error = d->file.errorString();
        d->failed = true;
        return false;
    }
    d->opened = true;
    return true;
}

bool CheckedSave::write(const QByteArray &bytes)
{
    if (!d->opened || d->failed)
        return false;
    errno = 0;
    if (d->file.write(bytes) != bytes.size()) {
        m_error = failureText(d->file, errno);
        d->failed = true;
        return false;
    }
    return true;
}

QString CheckedSave::commit()
{
    if (!d->opened) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("CheckedSave", "The file was not opened");
        return m_error;
    }
    // QSaveFile buffers; a write that fails only when the buffer goes to disk shows up here.
    // Qt 6.4's commit() would still rename the short file, so nothing is committed after it.
    errno = 0;
    if (!d->failed && !d->file.flush()) {
        m_error = failureText(d->file, errno);
        d->failed = true;
    }
    if (d->failed) {
        d->file.cancelWriting();
        d->file.commit(); // removes the temporary file; the old file stays untouched
        d->opened = false;
        return m_error;
    }
    // A long write gives time for the target to change; look again just before the rename.
    if (QString refusal = refusalFor(d->path); !refusal.isEmpty()) {
        m_error = refusal;
        cancel();
        return m_error;
    }
    d->opened = false;
    if (!d->file.commit()) {
        m_error = d->file.errorString();
        return m_error;
    }
    return {};
}

void CheckedSave::cancel()
{
    if (d->opened) {
        d->file.cancelWriting();
        d->file.commit();
        d->opened = false;
    }
}

QString saveFileChecked(const QString &path, const QByteArray &content)
{
    CheckedSave save(path);
    if (!save.open())
        return save.error();
    // A failed write is kept by the save: commit() reports it and leaves the old file.
    std::ignore = save.write(content);
    return save.commit();
}

QString createFolders(const QString &folder)
{
    std::error_code code;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), code);
    return code ? QString::fromLocal8Bit(code.message()) : QString();
}
