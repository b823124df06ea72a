#pragma once

#include <QHash>
#include <QString>

#include <optional>

// What identifies one version of a file: its modification time and size.
struct FileStamp
{
    qint64 modifiedNs = -1;
    qint64 size = -1;
    bool isValid() const { return modifiedNs >= 0 && size >= 0; }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at `path`; invalid when it cannot be looked at.
FileStamp stampOfFile(const QString &path);

// The user's cache file of family names ($XDG_CACHE_HOME/quillory/family-names).
QString userFamilyNameCacheFile();

// The family names read from font files, kept between runs with each file's stamp, so that a
// start reads only the files that are new or changed. A name is given back only for a file whose
// stamp is still the one it was read with. The file is a cache: when it is missing, unreadable or
// damaged the names are simply read again.
class FamilyNameCache
{
public:
    explicit FamilyNameCache(QString path);

    // Reads the cache file; what cannot be read is left out.
    void load();
    // Starts a pass over the installed files: the next save() keeps only the files that this
    // pass looked up or added.
    void beginPass();
    std::optional<QString> find(const QString &file, const FileStamp &stamp);
    // Keeps a file this pass knows from before, without looking at it again.
    void keep(const QString &file);
    void insert(const QString &file, const FileStamp &stamp, const QString &name);
    // Writes the cache when the pass changed it; an empty string on success or when there was
    // nothing to write, otherwise the system's text.
    [[nodiscard]] QString save();

private:
    struct Entry
    {
        FileStamp stamp;
        QString name;
        bool used = false;
    };
    QString m_path;
    QHash<QString, Entry> m_entries;
    bool m_changed = false;
};
