/*
 * Keeps settings as a map of text values and converts it to and from "key=value" lines. The typed
 * getters and setters are thin layers over that text, and the setters all end in setValue(), which
 * decides whether anything changed and raises the modified flag. Values are escaped on the way out
 * and unescaped on the way in, so that each stays on one line.
 */
#include "context/programsettings.h"

#include <QStandardPaths>

namespace {

// The backslash itself must be doubled: the text C:\new is written C:\\new, and without that it
// would read back with a line end in place of "\n".
QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash that ends the value has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        // Any other escaped character stands for itself, which also turns "\\" back into one
        // backslash.
        out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
    }
    return out;
}

// A list is stored as one value, its items separated by a tab, which no item holds.
constexpr QChar ListSeparator = u'\t';

} // namespace

QString ProgramSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/quillory/quillory.conf");
}

// The fallback serves only an absent key; a stored empty value is returned as it is.
QString ProgramSettings::value(const QString &key, const QString &fallback) const
{
    return m_values.value(key, fallback);
}

// Only the exact lower-case words count, so a value such as "1" or "True" gives the fallback.
bool ProgramSettings::boolValue(const QString &key, bool fallback) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return fallback;
    if (*it == QLatin1String("true"))
        return true;
    if (*it == QLatin1String("false"))
        return false;
    return fallback;
}

int ProgramSettings::intValue(const QString &key, int fallback) const
{
    bool ok = false;
    // A missing key yields an empty string, which fails to convert just as bad or out-of-range
    // text does.
    const int number = m_values.value(key).toInt(&ok);
    return ok ? number : fallback;
}

QStringList ProgramSettings::listValue(const QString &key) const
{
    const QString joined = m_values.value(key);
    // Splitting an empty string would give one empty item, not an empty list.
    return joined.isEmpty() ? QStringList() : joined.split(ListSeparator);
}

bool ProgramSettings::setValue(const QString &key, const QString &value)
{
    // Such a key would break its line or be cut at the wrong "=" on reading; the refusal returns
    // false, as an unchanged value does.
    if (key.isEmpty() || key.contains(u'=') || key.contains(u'\n') || key.contains(u'\r'))
        return false;
    const auto it = m_values.constFind(key);
    if (it != m_values.cend() && *it == value)
        return false;
    m_values.insert(key, value);
    m_modified = true;
    return true;
}

bool ProgramSettings::setBoolValue(const QString &key, bool value)
{
    return setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ProgramSettings::setIntValue(const QString &key, int value)
{
    return setValue(key, QString::number(value));
}

bool ProgramSettings::setListValue(const QString &key, const QStringList &values)
{
    QStringList items;
    items.reserve(values.size());
    // A tab inside an item would split it in two on reading, so "a<tab>b" is stored as "ab".
    for (const QString &item : values)
        items << QString(item).remove(ListSeparator);
    return setValue(key, items.join(ListSeparator));
}

void ProgramSettings::remove(const QString &key)
{
    if (m_values.remove(key) > 0)
        m_modified = true;
}

QByteArray ProgramSettings::toText() const
{
    QString text;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        text += it.key() + u'=' + escaped(it.value()) + u'\n';
    return text.toUtf8();
}

ProgramSettings ProgramSettings::fromText(const QByteArray &text)
{
    ProgramSettings settings;
    const QString content = QString::fromUtf8(text);
    for (const QStringView line : QStringView(content).split(u'\n')) {
        const QStringView trimmed = line.endsWith(u'\r') ? line.chopped(1) : line;
        // The first "=" divides the line, so a value may hold more of them.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals <= 0)
            continue;
        // Inserting directly leaves the modified flag down after a load; of duplicate keys the
        // last wins. Spaces around the key go, those of the value stay.
        settings.m_values.insert(trimmed.left(equals).trimmed().toString(),
                                 unescaped(trimmed.mid(equals + 1)));
    }
    return settings;
}
