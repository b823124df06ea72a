#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The Fonts key: which font files this program installed, under a value name made of the font's
// full name and " (True Type)", with the file's name inside the font folder as the data. It
// lives in one small file in the user's configuration folder and is written whole, atomically,
// after every change.
//
// A file that cannot be read or parsed is never taken for an empty key: open() reports why, and
// every write is refused until the file is mended, so nothing the user had is overwritten.
class FontsRegistry
{
public:
    explicit FontsRegistry(const QString &path = defaultPath());

    // $XDG_CONFIG_HOME/quillory/fonts.json
    static QString defaultPath();
    QString path() const { return m_path; }

    // Reads the key from its file; a missing file is an empty key. Returns an empty string on
    // success, otherwise the reason the key cannot be used (also kept in error()).
    QString open();
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

    bool contains(const QString &valueName) const { return m_values.contains(valueName); }
    QString value(const QString &valueName) const { return m_values.value(valueName); }
    QStringList valueNames() const { return m_values.keys(); }

    // Change the key and save it; an empty string on success, else the error text. A failed
    // save leaves the key in memory as it was before the call.
    QString setValue(const QString &valueName, const QString &fileName);
    QString deleteValue(const QString &valueName);

private:
    QString save(const QMap<QString, QString> &values);

    QString m_path;
    QMap<QString, QString> m_values;
    bool m_open = false;
    QString m_error;
};
