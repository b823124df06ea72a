#include "context/statefiles.h"

#include "platform/checkedsave.h"

#include "platform/codepage1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace StateFiles {
namespace {

// The error of a file: `what` names the action and takes the file's name and the reason.
QString describe(const char *what, const QString &path, const QString &systemText)
{
    return QCoreApplication::translate("StateFiles", what)
        .arg(QFileInfo(path).fileName(), systemText);
}

const char CannotRead[] = QT_TRANSLATE_NOOP("StateFiles", "Cannot read \"%1\": %2");
const char CannotOpen[] = QT_TRANSLATE_NOOP("StateFiles", "Cannot open \"%1\": %2");
const char CannotWrite[] = QT_TRANSLATE_NOOP("StateFiles", "Cannot write \"%1\": %2");
const char CannotCreate[] = QT_TRANSLATE_NOOP("StateFiles", "Cannot create \"%1\": %2");

// Reads a regular file, at most `limit` bytes of it when `limit` is not negative. Anything
// else at the path (a folder, a FIFO, a device, a link to one) is refused before it is opened,
// so a read never blocks or runs without end.
QString readRegularFile(const QString &path, QByteArray &content, qint64 limit = -1)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return describe(CannotRead, path,
                        QCoreApplication::translate("StateFiles", "it is not a regular file"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return describe(CannotOpen, path, f.errorString());
    content = limit < 0 ? f.readAll() : f.read(limit);
    if (f.error() != QFileDevice::NoError)
        return describe(CannotRead, path, f.errorString());
    return {};
}

// A line in UTF-8, or, when it is not valid UTF-8, a line that the earlier 8-bit version of the
// program wrote in the Western Windows code page.
QString decodeLine(const QByteArray &line)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(line);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(line.size());
    for (const char byte : line)
        text += charFromCodePage1252(quint8(byte));
    return text;
}

QString writeAtomically(const QString &path, const QByteArray &content)
{
    if (const QString error = saveFileChecked(path, content); !error.isEmpty())
        return describe(CannotWrite, path, error);
    return {};
}

QString createEmpty(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return describe(CannotCreate, path, f.errorString());
    return {};
}

// Each entry becomes exactly one line: a line break or NUL inside an entry (a family name read
// from a font file can hold one) is written as a space, so it cannot split the entry in two.
QByteArray joinLines(const QStringList &lines)
{
    QByteArray out;
    for (QString line : lines) {
        for (QChar &c : line)
            if (c == u'\r' || c == u'\n' || c == QChar::Null)
                c = u' ';
        out += line.toUtf8() + "\r\n";
    }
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

QStringList splitLines(const QByteArray &content)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        lines << decodeLine(content.mid(start, end - start));
        const bool crLf =
            end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

QString loadSettings(const QString &path, Settings &settings)
{
    if (!QFileInfo::exists(path))
        return createEmpty(path);
    QByteArray content;
    if (QString error = readRegularFile(path, content, Settings::RecordSize); !error.isEmpty())
        return error;
    // The empty file a first run creates, left so when that run ended without closing its
    // window: nothing was lost, the defaults are what it had.
    if (content.isEmpty())
        return {};
    if (!Settings::fromRecord(content, settings))
        return describe(CannotRead, path,
                        QCoreApplication::translate(
                            "StateFiles", "the file holds %1 of the %2 bytes of a settings record; "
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
    if (QString error = readRegularFile(path, content); !error.isEmpty())
        return error;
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
    if (QString error = readRegularFile(path, content); !error.isEmpty())
        return error;
    families = splitLines(content);
    return {};
}

QString saveSelectedList(const QString &path, const QStringList &families)
{
    return writeAtomically(path, joinLines(families));
}

QString loadProgramSettings(const QString &path, ProgramSettings &settings)
{
    if (!QFileInfo::exists(path))
        return {};
    // A file of this size holds what is not the program's: read only in part, it would be
    // written back from that part. It is not read at all, so that its settings are not mixed with
    // the defaults. One byte more is read, in case it grew since it was looked at.
    const auto tooLarge = [&path] {
        return QCoreApplication::translate("StateFiles",
                                           "\"%1\" is larger than the %2 MB this program reads; "
                                           "it is left as it is, and the default settings are "
                                           "used until the program ends")
            .arg(path)
            .arg(ProgramSettingsLimit >> 20);
    };
    if (QFileInfo(path).size() > ProgramSettingsLimit)
        return tooLarge();
    QByteArray content;
    if (QString error = readRegularFile(path, content, ProgramSettingsLimit + 1); !error.isEmpty())
        return error;
    if (content.size() > ProgramSettingsLimit)
        return tooLarge();
    settings = ProgramSettings::fromText(content);
    return {};
}

QString saveProgramSettings(const QString &path, ProgramSettings &settings)
{
    if (const QString error = createFolders(QFileInfo(path).absolutePath()); !error.isEmpty())
        return describe(CannotWrite, path, error);
    if (QString error = writeAtomically(path, settings.toText()); !error.isEmpty())
        return error;
    settings.setModified(false);
    return {};
}

} // namespace StateFiles
