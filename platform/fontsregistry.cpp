#include "platform/fontsregistry.h"

#include "platform/checkedsave.h"
#include "platform/filekind.h"
#include "platform/userfontfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace {
// A key of a hundred thousand fonts stays below this; anything larger is not ours, and no write
// makes the file larger, so that the program can always read back what it wrote.
constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;
// How long a change waits for another instance's change to end. A change takes milliseconds;
// the lock of an instance that died is taken over at once.
constexpr int LockTimeoutMs = 10000;

// A lock file that still names no instance a while after it was made is one whose instance was
// killed between making it and writing its name into it; QLockFile would wait out its stale time
// (30 seconds) before taking it over. A lock it can read is left to QLockFile's own test.
bool isLeftEmpty(QLockFile &lock, const QString &lockPath)
{
    constexpr qint64 WritingTimeMs = 1000;
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo info(lockPath);
    return info.exists() &&
           info.lastModified().msecsTo(QDateTime::currentDateTime()) > WritingTimeMs;
}

QString notAKeyFile(const QString &path, const QString &why)
{
    return FontsRegistry::tr("\"%1\" is not a fonts registry file (%2); it is left as it is.")
        .arg(path, why);
}

QString lockFailure(const QString &path, QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return FontsRegistry::tr(
                   "Cannot change \"%1\": another program has been changing it for %2 seconds")
            .arg(path)
            .arg(LockTimeoutMs / 1000);
    // QLockFile tells only its own kind of error, so the system's text for EACCES is put in here.
    case QLockFile::PermissionError:
        return FontsRegistry::tr("Cannot change \"%1\": its lock file cannot be made (%2)")
            .arg(path, QString::fromLocal8Bit(strerror(EACCES)));
    default:
        return FontsRegistry::tr("Cannot change \"%1\": its lock file cannot be made").arg(path);
    }
}
} // namespace

// isInFontFolder() joins folder and name directly, hence the added slash. An empty folder stays
// empty instead of becoming "/", and then no value counts as present.
FontsRegistry::FontsRegistry(const QString &path, const QString &fontFolder)
    : m_path(path), m_fontFolder(fontFolder.isEmpty() || fontFolder.endsWith(QLatin1Char('/'))
                                     ? fontFolder
                                     : fontFolder + QLatin1Char('/'))
{
}

QString FontsRegistry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillory/fonts.json");
}

QString FontsRegistry::defaultFontFolder()
{
    return userFontFolder();
}

QString FontsRegistry::open()
{
    m_values.clear();
    m_open = false;
    m_error = read(m_values);
    m_open = m_error.isEmpty();
    return m_error;
}

QString FontsRegistry::read(Values &values) const
{
    values.clear();
    const QFileInfo info(m_path);
    // A dangling link does not "exist" but is a link, so it goes on to the refusal below instead
    // of passing for an empty key.
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile())
        return notAKeyFile(m_path, tr("not a regular file"));
    if (info.size() > MaximumFileSize)
        return notAKeyFile(m_path, tr("too large"));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Cannot open \"%1\": %2").arg(m_path, file.errorString());
    const QByteArray content = file.read(MaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return tr("Cannot read \"%1\": %2").arg(m_path, file.errorString());

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return notAKeyFile(
            m_path, tr("%1 at byte %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!document.isObject())
        return notAKeyFile(m_path, tr("no object of values"));
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // One wrong value refuses the whole file: change() writes back only what was read, so
        // skipping the value here would erase it at the next write.
        if (!it.value().isString()) {
            values.clear();
            return notAKeyFile(m_path, tr("the value \"%1\" is not a file name").arg(it.key()));
        }
        values.insert(it.key(), it.value().toString());
    }
    return {};
}

bool FontsRegistry::isInFontFolder(const QString &fileName) const
{
    // Only a plain name: the data never leads out of the folder.
    if (m_fontFolder.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    // Links are followed: a link to a regular file counts, a subfolder or a FIFO does not.
    return fileKind(m_fontFolder + fileName) == FileKind::Regular;
}

bool FontsRegistry::contains(const QString &valueName) const
{
    const auto it = m_values.constFind(valueName);
    return it != m_values.constEnd() && isInFontFolder(*it);
}

QString FontsRegistry::value(const QString &valueName) const
{
    // An empty file name never counts as present, so an empty answer always means that the value
    // is absent.
    return contains(valueName) ? m_values.value(valueName) : QString();
}

QStringList FontsRegistry::valueNames() const
{
    QStringList names;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        if (isInFontFolder(*it))
            names.append(it.key());
    return names;
}

QString FontsRegistry::setValue(const QString &valueName, const QString &fileName)
{
    // The font file must be in the folder before this call: change() drops a value without its
    // file and still reports success.
    return change([&](Values &values) { values.insert(valueName, fileName); });
}

QString FontsRegistry::deleteValue(const QString &valueName)
{
    // Removing a name that is not there is no error.
    return change([&](Values &values) { values.remove(valueName); });
}

QString FontsRegistry::change(const std::function<void(Values &)> &edit)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const QString error = createFolders(folder); !error.isEmpty())
        return tr("Cannot create \"%1\": %2").arg(folder, error);
    const QString lockPath = m_path + QStringLiteral(".lock");
    // QLockFile reads a lock it cannot take: a FIFO or a device there would hold the change in
    // open() for good.
    if (const FileKind kind = fileKind(lockPath);
        kind != FileKind::Missing && kind != FileKind::Regular)
        return tr("Cannot change \"%1\": its lock file \"%2\" is not a regular file")
            .arg(m_path, lockPath);
    QLockFile lock(lockPath);
    // QLockFile's own wait sleeps 100 ms and more between tries: far longer than a change takes.
    const QDeadlineTimer deadline(LockTimeoutMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return lockFailure(m_path, lock.error());
        if (m_cancelled && m_cancelled())
            return tr("Cannot change \"%1\": cancelled while another program was changing it")
                .arg(m_path);
        if (isLeftEmpty(lock, lockPath))
            lock.removeStaleLockFile();
        QThread::msleep(2);
    }

    // What other instances wrote since this one last looked.
    Values values;
    if (const QString error = read(values); !error.isEmpty())
        return error;
    const Values before = values;
    edit(values);
    QHash<QString, bool> present; // many values can share a file
    for (auto it = values.begin(); it != values.end();) {
        auto known = present.find(*it);
        if (known == present.end())
            known = present.insert(*it, isInFontFolder(*it));
        it = *known ? std::next(it) : values.erase(it);
    }

    if (values != before) {
        QJsonObject object;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            object.insert(it.key(), it.value());
        const QByteArray content = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (content.size() > MaximumFileSize)
            return tr("Cannot write \"%1\": it would grow past %2 MB, the largest fonts registry "
                      "this program reads")
                .arg(m_path)
                .arg(MaximumFileSize / (1024 * 1024));
        if (const QString error = saveFileChecked(m_path, content); !error.isEmpty())
            return tr("Cannot write \"%1\": %2").arg(m_path, error);
    }
    m_values = values;
    m_open = true;
    m_error.clear();
    return {};
}
