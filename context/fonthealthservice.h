#pragma once

#include "fontmodel/fonthealth.h"
#include "fontmodel/lineshaper.h"
#include "platform/backgroundjob.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FontHealthCache;
class FontTable;

// The health of the installed font files (see FontHealthChecker), checked in the background in
// batches, the cache kept between runs; and the guard every view that draws a family asks first:
// whether Qt may draw a face at a size, or the line shaper must, which leaves out glyphs that
// FreeType cannot render (Qt's own engine stops the program on them).
class FontHealthService : public QObject
{
    Q_OBJECT
public:
    FontHealthService(FontTable &table, QString cacheFile, QObject *parent = nullptr);
    ~FontHealthService() override;

    // Reads the cache of the last run on another thread, so that the first rows drawn find
    // their faces' health there (each file's stamp compared as it is asked for) instead of
    // rendering their glyphs; the full check still comes later, from checkInTheBackground().
    void readCacheInTheBackground();

    // Checks every installed file not checked yet (again after a font change); the results
    // arrive batch by batch (healthChanged()).
    void checkInTheBackground();
    bool isChecking() const { return m_job.isRunning(); }
    // Null while the file is not checked.
    const FontHealth *health(const QString &file) const;
    // A face of the family has a problem.
    bool isFamilyDamaged(const QString &family) const { return m_damagedFamilies.contains(family); }
    const QSet<QString> &damagedFamilies() const { return m_damagedFamilies; }
    int checkedFiles() const { return int(m_health.size()); }

    // Whether Qt may draw `text` in the face at `devicePixels`: from the face's health when it
    // settles it, otherwise by rendering the text's glyphs at that size once (remembered).
    bool qtMayDraw(const QString &file, int index, double devicePixels, const QString &text);
    // The text without the characters whose glyphs FreeType cannot render in the face at the
    // size: all of it where qtMayDraw() allows the whole, otherwise each character tried on its
    // own, so a damaged face loses only its damaged glyphs.
    QString drawableText(const QString &file, int index, double devicePixels, const QString &text);
    // The line drawn by the shaper, for a face Qt may not draw.
    ShapedLine safeLine(const LineRequest &request) { return m_shaper.draw(request); }
    // The last run's findings are at hand (until this run's check is complete).
    bool hasLastRun() const { return bool(m_lastRun); }
    // How many quick checks ran (benchmarks, tests).
    int quickChecks() const { return m_quickChecks; }

    void close();
    void join();
    // Called on the job's thread before each file: tests hold the work there.
    void setProbe(std::function<void(const JobControl &)> probe) { m_probe = std::move(probe); }

signals:
    // New results are in health() and isFamilyDamaged().
    void healthChanged();

private:
    struct Batch;
    void startBatch(std::shared_ptr<Batch> batch);
    void take(const QHash<QString, FontHealth> &results);
    // What the health of the file is known as: checked in this run, or else found in the
    // cache of the last with the file's stamp unchanged.
    const FontHealth *knownHealth(const QString &file);
    // Renders the text's glyphs at the size once (remembered): whether all of them render.
    bool glyphsRender(const QString &file, int index, double devicePixels, const QString &text);

    FontTable &m_table;
    QString m_cacheFile;
    QHash<QString, FontHealth> m_health;
    QHash<QString, QStringList> m_familiesOfFile;
    QSet<QString> m_damagedFamilies;
    LineShaper m_shaper{16};
    QHash<QString, bool> m_quickAnswers;
    int m_quickChecks = 0;
    bool m_again = false;
    bool m_closed = false;
    std::function<void(const JobControl &)> m_probe;
    // The cache as the last run left it, until this run's check is complete; the files found
    // looked up in it so far (nothing: not there, or changed since).
    std::shared_ptr<FontHealthCache> m_lastRun;
    QHash<QString, std::optional<FontHealth>> m_fromLastRun;
    BackgroundJob<std::shared_ptr<FontHealthCache>> m_cacheJob{this};
    BackgroundJob<std::shared_ptr<Batch>> m_job{this};
};
