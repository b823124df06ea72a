/*
 * Loads and saves the settings, the sample texts and the selected families. The load and save
 * functions return an empty string on success and otherwise a message naming the file, so callers
 * test the text. Saves go through writeAtomically(), and the two text files share joinLines() and
 * splitLines().
 */
#include "app/statefiles.h"

#include "platform/checkedsave.h"

#include <QFile>
#include <QFileInfo>

namespace StateFiles {
namespace {

QString describe(const QString &path, const QString &action, const QString &systemText)
{
    // The three texts go in with one arg() call, so a "%1" inside a file name is not taken for a
    // place marker.
    return QStringLiteral("Cannot %1 \"%2\": %3")
        .arg(action, QFileInfo(path).fileName(), systemText);
}

QString readAll(const QString &path, QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return describe(path, QStringLiteral("open"), f.errorString());
    content = f.readAll();
    // A read can fail after a good open, and readAll() then returns just what it got; the error
    // state tells that from a whole file.
    if (f.error() != QFileDevice::NoError)
        return describe(path, QStringLiteral("read"), f.errorString());
    return {};
}

QString writeAtomically(const QString &path, const QByteArray &content)
{
    if (const QString error = saveFileChecked(path, content); !error.isEmpty())
        return describe(path, QStringLiteral("write"), error);
    return {};
}

QString createEmpty(const QString &path)
{
    QFile f(path);
    // NewOnly fails if the file has appeared since the caller's check, so its content is not
    // truncated.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return describe(path, QStringLiteral("create"), f.errorString());
    return {};
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray out;
    // The last line gets its line end too, so empty lines at the end survive splitLines().
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

} // namespace

QStringList defaultSampleTexts()
{
    return {QStringLiteral("The quick brown fox jumps over the lazy dog"),
            QStringLiteral(
                "Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Kk Ll Mm Nn Oo Pp Qq Rr Ss Tt Uu Vv Ww Xx Yy Zz"),
            QStringLiteral("Quillory"), QStringLiteral("Characters & 0123456789"),
            QStringLiteral("0123456789")};
}

// Takes LF and CRLF alike, and a final line end adds no extra line: "a\r\n\r\nb" gives "a", "" and
// "b", while "a\n" gives "a" alone.
QStringList splitLines(const QByteArray &content)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArray line = content.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
        start = end + 1;
    }
    return lines;
}

QString loadSettings(const QString &path, Settings &settings)
{
    // A missing file is not an error: an empty one is created and `settings` keeps the caller's
    // values.
    if (!QFileInfo::exists(path))
        return createEmpty(path);
    QByteArray content;
    if (QString error = readAll(path, content); !error.isEmpty())
        return error;
    if (!Settings::fromRecord(content, settings))
        return describe(path, QStringLiteral("read"),
                        QStringLiteral("the file holds %1 of the %2 bytes of a settings record; "
                                       "the default settings are used")
                            .arg(content.size())
                            .arg(Settings::RecordSize));
    return {};
}

QString saveSettings(const QString &path, const Settings &settings)
{
    return writeAtomically(path, settings.toRecord());
}

QString createSampleTextsIfMissing(const QString &path)
{
    if (QFileInfo::exists(path))
        return {};
    return writeAtomically(path, joinLines(defaultSampleTexts()));
}

QString readSampleTexts(const QString &path, QStringList &lines)
{
    QByteArray content;
    if (QString error = readAll(path, content); !error.isEmpty())
        return error;
    // The result has exactly five lines: seven in the file give the first five, two are followed
    // by three empty ones.
    lines = splitLines(content).mid(0, 5);
    while (lines.size() < 5)
        lines << QString();
    return {};
}

QString writeSampleTexts(const QString &path, const QStringList &lines)
{
    QStringList five = lines.mid(0, 5);
    while (five.size() < 5)
        five << QString();
    return writeAtomically(path, joinLines(five));
}

QString loadSelectedList(const QString &path, QStringList &families)
{
    if (!QFileInfo::exists(path))
        return createEmpty(path);
    QByteArray content;
    if (QString error = readAll(path, content); !error.isEmpty())
        return error;
    // Reached after a complete read, so a failed one leaves the caller's list as it was.
    families = splitLines(content);
    return {};
}

QString saveSelectedList(const QString &path, const QStringList &families)
{
    return writeAtomically(path, joinLines(families));
}

} // namespace StateFiles
