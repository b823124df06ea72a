/*
 * Keeps names read from font files in a text file: a header, then a line per font file with its
 * time, size, path and name, parted by tabs. load() fills the hash, and beginPass() clears the
 * marks that find(), keep() and insert() then set. save() writes the marked entries alone, so
 * calling it before a pass has looked up its files would drop names still wanted.
 */
#include "platform/familynamecache.h"

#include "platform/checkedsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

#include <sys/stat.h>

namespace {
// load() ignores a file whose first line differs, so a change to the line format needs another
// header here.
const QByteArray Header = QByteArrayLiteral("quillory family names 1");
// A larger file is ignored and rebuilt, never read. A line takes about 130 bytes: 10,000 families
// of four files each write 5 MB, read in about 0.12 s; a file of this size takes about 0.35 s
// (bench/namecache_bench).
constexpr qint64 LargestFile = 16 * 1024 * 1024;

// Tabs and line breaks (and "%") never appear unencoded inside a field.
QByteArray encodeField(const QByteArray &bytes)
{
    // The list names what stays readable; a tab becomes %09 and "é" becomes %C3%A9.
    return bytes.toPercentEncoding(QByteArrayLiteral(" /()+,'&!@#$*;=[]{}"));
}
} // namespace

QString userFamilyNameCacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quillory/family-names");
}

FileStamp stampOfFile(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // 2 s and 5 ns give 2000000005. A time before 1970 comes out negative, which isValid()
    // refuses, so such a file is not cached.
    return {qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, qint64(info.st_size)};
}

FamilyNameCache::FamilyNameCache(QString path) : m_path(std::move(path)) {}

void FamilyNameCache::load()
{
    // Cleared before the checks, so that each early return leaves an empty cache.
    m_entries.clear();
    m_changed = false;
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || file.size() > LargestFile || !file.open(QIODevice::ReadOnly))
        return;
    // One byte more, in case it grew since it was looked at: a cut line would give a file a
    // cut name.
    const QByteArray content = file.read(LargestFile + 1);
    if (content.size() > LargestFile)
        return;
    QByteArrayView rest(content);
    const auto nextLine = [&rest] {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        return line;
    };
    if (nextLine() != QByteArrayView(Header))
        return;
    const auto decoded = [](QByteArrayView field) {
        return field.contains('%') ? QByteArray::fromPercentEncoding(field.toByteArray())
                                   : field.toByteArray();
    };
    m_entries.reserve(content.count('\n'));
    while (!rest.isEmpty()) {
        const QByteArrayView line = nextLine();
        QByteArrayView fields[4];
        qsizetype count = 0, start = 0;
        // Runs one step past the last character so that the line's end closes the last field.
        // "1\t2\ta\tb" counts 4; a fifth field stops the loop at 5, and the line is skipped.
        for (qsizetype i = 0; i <= line.size() && count <= 4; ++i) {
            if (i == line.size() || line[i] == '\t') {
                if (count < 4)
                    fields[count] = line.sliced(start, i - start);
                ++count;
                start = i + 1;
            }
        }
        if (count != 4)
            continue;
        // A failed conversion gives 0, which isValid() would accept; only these flags tell it from
        // a real 0.
        bool timeOk = false, sizeOk = false;
        Entry entry;
        entry.stamp.modifiedNs = fields[0].toLongLong(&timeOk);
        entry.stamp.size = fields[1].toLongLong(&sizeOk);
        const QString path = QFile::decodeName(decoded(fields[2]));
        if (!timeOk || !sizeOk || !entry.stamp.isValid() || path.isEmpty())
            continue;
        entry.name = QString::fromUtf8(decoded(fields[3]));
        m_entries.insert(path, entry);
    }
}

void FamilyNameCache::beginPass()
{
    for (Entry &entry : m_entries)
        entry.used = false;
}

std::optional<QString> FamilyNameCache::find(const QString &file, const FileStamp &stamp)
{
    const auto it = m_entries.find(file);
    // An entry with an old stamp stays unmarked, so save() drops it unless insert() replaces it
    // first.
    if (it == m_entries.end() || !stamp.isValid() || it->stamp != stamp)
        return std::nullopt;
    it->used = true;
    return it->name;
}

void FamilyNameCache::keep(const QString &file)
{
    const auto it = m_entries.find(file);
    if (it != m_entries.end())
        it->used = true;
}

void FamilyNameCache::insert(const QString &file, const FileStamp &stamp, const QString &name)
{
    if (!stamp.isValid())
        return;
    m_entries.insert(file, {stamp, name, true});
    m_changed = true;
}

QString FamilyNameCache::save()
{
    // With 100 entries and 99 marked the file is written again, even if nothing was inserted.
    const qsizetype kept =
        std::count_if(m_entries.cbegin(), m_entries.cend(), [](const Entry &e) { return e.used; });
    // Nothing new and nothing to drop.
    if (!m_changed && kept == m_entries.size())
        return {};
    QByteArray content = Header + '\n';
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!it->used)
            continue;
        // The order of the fields is the one load() reads them in.
        content += QByteArray::number(it->stamp.modifiedNs) + '\t' +
                   QByteArray::number(it->stamp.size) + '\t' +
                   encodeField(QFile::encodeName(it.key())) + '\t' +
                   encodeField(it->name.toUtf8()) + '\n';
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const QString error = createFolders(folder); !error.isEmpty())
        return QStringLiteral("Cannot create the folder \"%1\": %2").arg(folder, error);
    if (const QString error = saveFileChecked(m_path, content); !error.isEmpty())
        return error;
    // Only after a successful write: when saving fails, the entries and m_changed stay as they
    // were, and a later save() can try again.
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->used ? std::next(it) : m_entries.erase(it);
    m_changed = false;
    return {};
}
