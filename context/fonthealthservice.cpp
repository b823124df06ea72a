#include "context/fonthealthservice.h"

#include "fontmodel/fonthealthcache.h"
#include "fontmodel/fonthealthcheck.h"
#include "platform/familynamecache.h"
#include "platform/fonttable.h"
#include "platform/userfontfolder.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

#include <cmath>

namespace {
// A batch ends after this long of checking, so the marks appear while the rest is checked.
constexpr qint64 BatchMs = 500;
// Quick answers remembered before they are forgotten all at once.
constexpr qsizetype QuickAnswers = 8192;
} // namespace

// The work of one run, handed from batch to batch; only one job holds it at a time.
struct FontHealthService::Batch
{
    QStringList files;
    qsizetype next = 0;
    std::unique_ptr<FontHealthCache> cache;
    QHash<QString, FontHealth> results;
};

FontHealthService::FontHealthService(FontTable &table, QString cacheFile, QObject *parent)
    : QObject(parent), m_table(table), m_cacheFile(std::move(cacheFile))
{
}

FontHealthService::~FontHealthService()
{
    m_job.cancel();
    m_cacheJob.cancel();
    m_job.join();
    m_cacheJob.join();
}

void FontHealthService::readCacheInTheBackground()
{
    if (m_closed || m_cacheJob.isRunning() || !m_health.isEmpty())
        return;
    std::ignore = m_cacheJob.start(
        [file = m_cacheFile](const JobControl &) {
            auto cache = std::make_shared<FontHealthCache>(file);
            cache->load();
            return cache;
        },
        [this](std::shared_ptr<FontHealthCache> cache) {
            // Too late once this run's check is complete.
            if (m_health.isEmpty() || m_job.isRunning())
                m_lastRun = std::move(cache);
        });
}

const FontHealth *FontHealthService::knownHealth(const QString &file)
{
    if (const FontHealth *checked = health(file))
        return checked;
    if (!m_lastRun)
        return nullptr;
    if (const auto it = m_fromLastRun.constFind(file); it != m_fromLastRun.cend())
        return it->has_value() ? &**it : nullptr;
    std::optional<FontHealth> found = m_lastRun->find(file, stampOfFile(file));
    const auto it = m_fromLastRun.insert(file, std::move(found));
    return it->has_value() ? &**it : nullptr;
}

void FontHealthService::checkInTheBackground()
{
    if (m_closed)
        return;
    if (m_job.isRunning()) {
        m_again = true;
        return;
    }
    auto batch = std::make_shared<Batch>();
    m_familiesOfFile.clear();
    const FontTable::FaceSnapshot snapshot = m_table.faceSnapshot();
    QSet<QString> seen;
    for (auto it = snapshot.faces.cbegin(); it != snapshot.faces.cend(); ++it)
        for (const FontTable::Face &face : it.value()) {
            m_familiesOfFile[face.file].append(it.key());
            if (!seen.contains(face.file)) {
                seen.insert(face.file);
                batch->files.append(face.file);
            }
        }
    batch->cache = std::make_unique<FontHealthCache>(m_cacheFile);
    startBatch(std::move(batch));
}

namespace {
// The order the files are checked in: the user's own fonts first (those the user installed,
// the likeliest to be damaged, and the ones the user can uninstall), then every other file
// smallest first, so that one large collection (a CJK font takes a minute) does not hold back
// the verdict on a hundred small files.
void checkFirst(QStringList &files)
{
    const QString userFolder = userFontFolder() + QLatin1Char('/');
    QHash<QString, qint64> sizes;
    for (const QString &file : std::as_const(files))
        sizes.insert(file, QFileInfo(file).size());
    std::stable_sort(files.begin(), files.end(), [&](const QString &a, const QString &b) {
        const bool aOwn = a.startsWith(userFolder), bOwn = b.startsWith(userFolder);
        if (aOwn != bOwn)
            return aOwn;
        return sizes.value(a) < sizes.value(b);
    });
}
} // namespace

void FontHealthService::startBatch(std::shared_ptr<Batch> batch)
{
    // Not running (checked by the callers): the start cannot be refused.
    std::ignore = m_job.start(
        [batch, probe = m_probe](const JobControl &control) {
            if (batch->next == 0) {
                batch->cache->load();
                batch->cache->beginPass();
                checkFirst(batch->files);
            }
            batch->results.clear();
            FontHealthChecker checker;
            QElapsedTimer clock;
            clock.start();
            const auto cancelled = [&control] { return control.isCancelled(); };
            while (batch->next < batch->files.size() && clock.elapsed() < BatchMs) {
                if (probe)
                    probe(control);
                if (control.isCancelled())
                    return batch;
                const QString &file = batch->files[batch->next];
                const FileStamp stamp = stampOfFile(file);
                std::optional<FontHealth> health = batch->cache->find(file, stamp);
                if (!health) {
                    health = checker.check(file, cancelled);
                    if (!health)
                        return batch;
                    batch->cache->insert(file, stamp, *health);
                }
                batch->results.insert(file, *health);
                ++batch->next;
                control.report(int(batch->next), int(batch->files.size()));
            }
            // A cache that cannot be written costs the next start time, nothing else.
            if (batch->next == batch->files.size())
                std::ignore = batch->cache->save();
            return batch;
        },
        [this](std::shared_ptr<Batch> batch) {
            take(batch->results);
            if (batch->next < batch->files.size() && !m_again) {
                startBatch(std::move(batch));
                return;
            }
            // Every file has its health from this run now.
            m_lastRun.reset();
            m_fromLastRun.clear();
            if (m_again) {
                m_again = false;
                checkInTheBackground();
            }
        });
}

void FontHealthService::take(const QHash<QString, FontHealth> &results)
{
    bool changed = false;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        m_health.insert(it.key(), it.value());
        if (it->isDamaged())
            for (const QString &family : m_familiesOfFile.value(it.key()))
                if (!m_damagedFamilies.contains(family)) {
                    m_damagedFamilies.insert(family);
                    changed = true;
                }
    }
    if (changed || !results.isEmpty())
        emit healthChanged();
}

const FontHealth *FontHealthService::health(const QString &file) const
{
    const auto it = m_health.constFind(file);
    return it == m_health.cend() ? nullptr : &*it;
}

bool FontHealthService::qtMayDraw(const QString &file, int index, double devicePixels,
                                  const QString &text)
{
    // "Default" and families without a face of their own are Qt's.
    if (file.isEmpty() || text.isEmpty())
        return true;
    if (const FontHealth *known = knownHealth(file)) {
        const FaceDrawing *face = known->face(index);
        if (!face)
            return false; // FreeType cannot open it: Qt cannot draw it either
        if (devicePixels <= face->soundUpTo)
            return true;
        if (face->failsFrom > 0)
            return false;
        // Sound as far as it was tried; beyond that, as a face not checked yet.
    }
    return glyphsRender(file, index, devicePixels, text);
}

bool FontHealthService::glyphsRender(const QString &file, int index, double devicePixels,
                                     const QString &text)
{
    const int pixels = int(std::ceil(devicePixels));
    const QString key = QStringLiteral("%1\n%2\n%3\n%4").arg(file).arg(index).arg(pixels).arg(text);
    const auto it = m_quickAnswers.constFind(key);
    if (it != m_quickAnswers.cend())
        return *it;
    if (m_quickAnswers.size() >= QuickAnswers)
        m_quickAnswers.clear();
    ++m_quickChecks;
    LineRequest request;
    request.file = file;
    request.index = index;
    request.pixelSize = pixels;
    request.text = text;
    // A face the shaper cannot open is left to Qt, which may know another way to read it.
    const bool may = m_shaper.undrawableGlyphs(request) <= 0;
    m_quickAnswers.insert(key, may);
    return may;
}

QString FontHealthService::drawableText(const QString &file, int index, double devicePixels,
                                        const QString &text)
{
    if (qtMayDraw(file, index, devicePixels, text))
        return text;
    if (const FontHealth *known = knownHealth(file); known && !known->face(index))
        return {}; // a face FreeType cannot open has no glyph to draw
    QString kept;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (glyphsRender(file, index, devicePixels, character))
            kept += character;
        i += length;
    }
    return kept;
}

void FontHealthService::close()
{
    m_closed = true;
    m_job.cancel();
}

void FontHealthService::join()
{
    m_job.join();
}
