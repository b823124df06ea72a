#include "platform/checkedsave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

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
    // A large write can stop short without an error (the disk filled up part of the way); the
    // write of the rest then fails with the system's reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = d->file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            m_error = d->file.errorString();
            d->failed = true;
            return false;
        }
        written += n;
    }
    return true;
}

QString CheckedSave::commit()
{
    if (!d->opened) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The file was not opened");
        return m_error;
    }
    // QSaveFile buffers; a write that fails only when the buffer goes to disk shows up here.
    // Qt 6.4's commit() would still rename the short file, so nothing is committed after it.
    if (!d->failed && !d->file.flush()) {
        m_error = d->file.errorString();
        d->failed = true;
    }
    if (d->failed) {
        d->file.cancelWriting();
        d->file.commit(); // removes the temporary file; the old file stays untouched
        d->opened = false;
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
    save.write(content);
    return save.commit();
}
