#pragma once

#include "fontmodel/fonthealth.h"
#include "platform/familynamecache.h"

#include <QHash>
#include <QString>

#include <optional>

// The user's cache file of font health ($XDG_CACHE_HOME/quillory/font-health).
QString userFontHealthCacheFile();

// The health check's findings, kept between runs with each file's stamp (its modification time
// and size), so that a start checks only new or changed files. A cache file that is damaged in
// any line, of another version, or too large is not trusted at all: it is rebuilt. A save keeps
// only the files the last pass looked up or added.
class FontHealthCache
{
public:
    explicit FontHealthCache(QString path);

    void load();
    // True when the last load() found a file it did not trust.
    bool wasDamaged() const { return m_damaged; }
    void beginPass();
    std::optional<FontHealth> find(const QString &file, const FileStamp &stamp);
    void insert(const QString &file, const FileStamp &stamp, const FontHealth &health);
    // An empty string on success or when there was nothing to write, else the system's text.
    [[nodiscard]] QString save();
    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry
    {
        FileStamp stamp;
        FontHealth health;
        bool used = false;
    };
    QString m_path;
    QHash<QString, Entry> m_entries;
    bool m_changed = false;
    bool m_damaged = false;
};
