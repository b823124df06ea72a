#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `content` through a temporary file in the same folder. The
// bytes are flushed and checked before the rename, so a full disk, a size limit or any other
// failed write leaves the earlier file byte for byte as it was. Returns an empty string on
// success, otherwise the system's own text for the failure ("No space left on device").
// A file the user made read-only is not replaced. A symbolic link is followed to a regular file,
// whose place it keeps; a target that exists and is not a regular file (a device, FIFO, socket or
// folder) is refused with an error that names it.
[[nodiscard]] QString saveFileChecked(const QString &path, const QByteArray &content);

// Creates `folder` and any missing parent. Returns an empty string when the folder exists
// afterwards, otherwise the system's text for the failure.
[[nodiscard]] QString createFolders(const QString &folder);

// The same, for a writer that produces its content in pieces (a long export). Nothing reaches
// `path` until commit() succeeds; a failed write() is remembered and reported by commit().
class CheckedSave
{
public:
    explicit CheckedSave(const QString &path);
    ~CheckedSave();
    CheckedSave(const CheckedSave &) = delete;
    CheckedSave &operator=(const CheckedSave &) = delete;

    // Opens the temporary file; false with error() set when that fails.
    [[nodiscard]] bool open();
    [[nodiscard]] bool write(const QByteArray &bytes);
    // Flushes, checks and renames; on any failure the temporary file is removed and the old
    // file stays. Returns an empty string on success, else the system's text.
    [[nodiscard]] QString commit();
    void cancel();
    [[nodiscard]] QString error() const { return m_error; }

private:
    struct Private;
    Private *d;
    QString m_error;
};
