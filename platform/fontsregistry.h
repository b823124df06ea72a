#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The Fonts key: which font files this program installed, under a value name made of the font's
// full name and " (True Type)", with the file's name inside the user's font folder as the data.
// It lives in one small file in the user's configuration folder.
//
// The file is the truth, shared by every instance of the program: each change reads it again and
// writes it back whole, atomically and compact, under a lock file, so that two instances never
// lose each other's values. A value whose file is not in the font folder (an uninstall that was
// cut short, a file the user moved) counts as absent and is dropped at the next write.
//
// A file that cannot be read or parsed is never taken for an empty key: open() reports why, and
// every write is refused until the file is mended, so nothing the user had is overwritten. No
// write makes the file larger than the largest the program reads.
class FontsRegistry
{
    Q_DECLARE_TR_FUNCTIONS(FontsRegistry)

public:
    // `fontFolder` is the user's font folder, which the values' files are looked for in.
    explicit FontsRegistry(const QString &path = defaultPath(),
                           const QString &fontFolder = defaultFontFolder());

    // $XDG_CONFIG_HOME/quillory/fonts.json
    static QString defaultPath();
    static QString defaultFontFolder();
    QString path() const { return m_path; }

    // Reads the key from its file; a missing file is an empty key. Returns an empty string on
    // success, otherwise the reason the key cannot be used (also kept in error()).
    [[nodiscard]] QString open();
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

    // Only values whose file is in the font folder, as the key was last read or written.
    bool contains(const QString &valueName) const;
    QString value(const QString &valueName) const;
    QStringList valueNames() const;

    // Change the key in its file and save it; an empty string on success, else the error text.
    // A failed change leaves the file as it was, and the key in memory as it was before the
    // call. A change waits up to ten seconds for another instance's change to end: it belongs
    // on a job, never on the interface thread.
    [[nodiscard]] QString setValue(const QString &valueName, const QString &fileName);
    [[nodiscard]] QString deleteValue(const QString &valueName);
    // Asked while a change waits for another instance's: true ends the wait, and the change
    // fails with the file as it was (a job that is cancelled, the window that closes).
    void setCancelCheck(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }

private:
    using Values = QMap<QString, QString>;
    [[nodiscard]] QString read(Values &values) const;
    [[nodiscard]] QString change(const std::function<void(Values &)> &edit);
    bool isInFontFolder(const QString &fileName) const;

    QString m_path;
    QString m_fontFolder; // with a trailing "/"
    Values m_values;
    bool m_open = false;
    QString m_error;
    std::function<bool()> m_cancelled;
};
