#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The program's own settings beyond the fixed settings record: one "key=value" line each, in
// UTF-8, in `$XDG_CONFIG_HOME/quillory/quillory.conf`. Each feature owns its keys (written
// "feature/name"); keys the program does not know are kept as they were read, so an older
// version never drops a newer one's settings.
class ProgramSettings
{
public:
    // Where the file lives for this user.
    static QString defaultPath();

    QString value(const QString &key, const QString &fallback = {}) const;
    bool boolValue(const QString &key, bool fallback) const;
    int intValue(const QString &key, int fallback) const;
    QStringList listValue(const QString &key) const;

    // True when the value changed.
    bool setValue(const QString &key, const QString &value);
    bool setBoolValue(const QString &key, bool value);
    bool setIntValue(const QString &key, int value);
    bool setListValue(const QString &key, const QStringList &values);
    void remove(const QString &key);

    // A change since the last load or save.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // The file's text and back. A line without "=" or with an empty key is ignored; a value keeps
    // line ends and backslashes as "\n", "\r" and "\\".
    QByteArray toText() const;
    static ProgramSettings fromText(const QByteArray &text);

private:
    QMap<QString, QString> m_values;
    bool m_modified = false;
};
