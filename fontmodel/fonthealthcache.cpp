/*
 * Keeps health check results between runs in a text file, one line per font file below a header,
 * with tab-separated fields. A result is reused only while the file's stamp equals the stored one.
 * load() fills the entries, beginPass() clears their used marks, find() and insert() set them, and
 * save() writes the marked entries and forgets the others. So beginPass() has to come before the
 * lookups of a pass, and save() after them.
 */
#include "fontmodel/fonthealthcache.h"

#include "platform/checkedsave.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {
// load() compares this line whole. Change it whenever the line layout or the numbers of
// HealthProblem::Kind change, so that older files are rebuilt instead of misread.
const QByteArray Header = QByteArrayLiteral("quillory font health 3");
// Larger files are rebuilt unread: a sound file takes about 90 bytes a line.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

// Tabs, newlines, colons and commas separate fields and parts, so they are left out of the
// exceptions and get escaped: "a:b" becomes "a%3Ab". An empty value is written as "-".
QByteArray encoded(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QByteArrayLiteral("-")
                           : bytes.toPercentEncoding(QByteArrayLiteral("/()+'&!@#$*;=[]{}"));
}

QByteArray decoded(QByteArrayView field)
{
    return field == "-" ? QByteArray() : QByteArray::fromPercentEncoding(field.toByteArray());
}

// A face 0 that is sound up to 144 px with no failure becomes "0:144:0"; further faces follow
// after commas.
QByteArray facesField(const QList<FaceDrawing> &faces)
{
    QByteArrayList parts;
    for (const FaceDrawing &f : faces)
        parts.append(QByteArray::number(f.index) + ':' + QByteArray::number(f.soundUpTo) + ':' +
                     QByteArray::number(f.failsFrom));
    return parts.isEmpty() ? QByteArrayLiteral("-") : parts.join(',');
}

// Overlapping tables in face 0 give "4:0:-1:0:glyf%20loca". The kind is stored as its number, so
// reordering the enum would change what saved files mean.
QByteArray problemsField(const QList<HealthProblem> &problems)
{
    QByteArrayList parts;
    for (const HealthProblem &p : problems)
        parts.append(QByteArray::number(p.kind) + ':' + QByteArray::number(p.face) + ':' +
                     QByteArray::number(p.glyph) + ':' + QByteArray::number(p.pixelSize) + ':' +
                     encoded(p.detail.toUtf8()));
    return parts.isEmpty() ? QByteArrayLiteral("-") : parts.join(',');
}

// The numbers of a field "a:b:c"; false when one is not a number.
bool numbers(const QList<QByteArrayView> &parts, int count, int *out)
{
    if (parts.size() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts[i].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// The loop runs one step past the last byte to add the final part. Empty parts are kept: "a,,b"
// gives three, and an empty text gives one. The parts are views, so the text must outlive them.
QList<QByteArrayView> split(QByteArrayView text, char by)
{
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == by) {
            parts.append(text.sliced(start, i - start));
            start = i + 1;
        }
    return parts;
}

bool parseHealth(QByteArrayView faces, QByteArrayView problems, FontHealth &health)
{
    if (faces != "-") {
        for (QByteArrayView part : split(faces, ',')) {
            int n[3];
            if (!numbers(split(part, ':'), 3, n))
                return false;
            health.faces.append({n[0], n[1], n[2]});
        }
    }
    if (problems != "-") {
        for (QByteArrayView part : split(problems, ',')) {
            const QList<QByteArrayView> fields = split(part, ':');
            int n[4];
            // The kind is checked before it is cast to the enum. The bound is the last enumerator,
            // so a kind added after it must take its place here.
            if (fields.size() != 5 || !numbers(fields, 4, n) || n[0] < 0 ||
                n[0] > HealthProblem::SanitizerRejected)
                return false;
            health.problems.append({HealthProblem::Kind(n[0]), n[1], n[2], n[3],
                                    QString::fromUtf8(decoded(fields[4]))});
        }
    }
    return true;
}
} // namespace

QString userFontHealthCacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quillory/font-health");
}

FontHealthCache::FontHealthCache(QString path) : m_path(std::move(path)) {}

void FontHealthCache::load()
{
    m_entries.clear();
    m_changed = false;
    m_damaged = false;
    QFile file(m_path);
    // A missing file is no damage: the cache just starts empty.
    if (!QFileInfo(m_path).exists())
        return;
    // From here on, anything but a whole, well-formed file of this version is rebuilt.
    m_damaged = true;
    // Makes save() write a new file even if no entry is added.
    m_changed = true;
    if (!QFileInfo(m_path).isFile() || file.size() > LargestFile || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.read(LargestFile);
    // Each line is saved with a newline at its end, so a file without one was cut short.
    if (!content.endsWith('\n'))
        return;
    const QList<QByteArrayView> lines = split(QByteArrayView(content).chopped(1), '\n');
    if (lines.isEmpty() || lines.first() != QByteArrayView(Header))
        return;
    // Entries are gathered aside and taken over only at the end. One bad line therefore discards
    // the whole file and leaves the cache empty, with both flags still set.
    QHash<QString, Entry> entries;
    entries.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArrayView> fields = split(lines[i], '\t');
        if (fields.size() != 5)
            return;
        bool timeOk = false, sizeOk = false;
        Entry entry;
        entry.stamp.modifiedNs = fields[0].toLongLong(&timeOk);
        entry.stamp.size = fields[1].toLongLong(&sizeOk);
        const QString path = QFile::decodeName(decoded(fields[2]));
        if (!timeOk || !sizeOk || !entry.stamp.isValid() || path.isEmpty() ||
            !parseHealth(fields[3], fields[4], entry.health))
            return;
        entries.insert(path, entry);
    }
    m_entries = std::move(entries);
    m_damaged = false;
    m_changed = false;
}

void FontHealthCache::beginPass()
{
    for (Entry &entry : m_entries)
        entry.used = false;
}

std::optional<FontHealth> FontHealthCache::find(const QString &file, const FileStamp &stamp)
{
    const auto it = m_entries.find(file);
    // An entry with another stamp stays unmarked, so the next save() drops it unless insert()
    // replaces it first.
    if (it == m_entries.end() || !stamp.isValid() || it->stamp != stamp)
        return std::nullopt;
    it->used = true;
    return it->health;
}

void FontHealthCache::insert(const QString &file, const FileStamp &stamp, const FontHealth &health)
{
    // An invalid stamp must not be stored: load() would reject the whole file because of it.
    if (!stamp.isValid())
        return;
    m_entries.insert(file, {stamp, health, true});
    m_changed = true;
}

QString FontHealthCache::save()
{
    const qsizetype kept =
        std::count_if(m_entries.cbegin(), m_entries.cend(), [](const Entry &e) { return e.used; });
    // Writes nothing when no entry is new and all are in use. With 10 entries of which 9 were
    // used, the file is rewritten with 9 lines.
    if (!m_changed && kept == m_entries.size())
        return {};
    QByteArray content = Header + '\n';
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!it->used)
            continue;
        content += QByteArray::number(it->stamp.modifiedNs) + '\t' +
                   QByteArray::number(it->stamp.size) + '\t' +
                   encoded(QFile::encodeName(it.key())) + '\t' + facesField(it->health.faces) +
                   '\t' + problemsField(it->health.problems) + '\n';
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const QString error = createFolders(folder); !error.isEmpty())
        return QStringLiteral("Cannot create the folder \"%1\": %2").arg(folder, error);
    if (const QString error = saveFileChecked(m_path, content); !error.isEmpty())
        return error;
    // Unused entries go only after the file was saved. A failed save returns earlier and leaves
    // entries and flags as they were, so a later call tries again.
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->used ? std::next(it) : m_entries.erase(it);
    m_changed = false;
    m_damaged = false;
    return {};
}
