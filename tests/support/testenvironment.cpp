/*
 * Builds the folder tree and the environment variables that one test program runs in. The
 * constructor makes the folders, writes a fontconfig file that names them, exports the variables
 * and then copies the fonts in; only after that does instance() return the object. The folder
 * accessors derive their paths from the temporary folder, so nothing has to be kept in step with
 * it. A failed write or font copy ends the program through qFatal, because no test could give a
 * meaningful result after it.
 */
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Null until a constructor has run to its end; a later object would take the place of an earlier
// one.
TestEnvironment *s_instance = nullptr;

// A short write counts as a failure too. The file closes on return, so its content is flushed
// before fontconfig looks for it.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("test environment: cannot write %s", qPrintable(path));
}
} // namespace

QStringList TestEnvironment::defaultFontFiles()
{
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    return {dejavu + "DejaVuSans.ttf", dejavu + "DejaVuSans-Bold.ttf",
            dejavu + "DejaVuSansCondensed.ttf", dejavu + "DejaVuSerif.ttf",
            dejavu + "DejaVuSansMono.ttf", liberation + "LiberationSans-Regular.ttf",
            liberation + "LiberationSans-Bold.ttf", liberation + "LiberationSerif-Regular.ttf",
            // Its Microsoft family name differs from the one fontconfig reports first.
            QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansWarangCiti-Regular.ttf")};
}

TestEnvironment::TestEnvironment(const QStringList &fontFiles)
{
    if (!m_dir.isValid())
        qFatal("test environment: no temporary folder");
    QDir root(m_dir.path());
    // mkpath also makes the parent folders: "data/fonts" yields the "data" folder that
    // XDG_DATA_HOME names below.
    for (const char *sub : {"program", "data/fonts", "system-fonts", "config", "cache", "runtime"})
        root.mkpath(QString::fromLatin1(sub));
    // The runtime folder holds the socket a running program listens on; the user's alone.
    QFile::setPermissions(root.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Only the test fonts, plus the system's alias rules (so "Arial" finds Liberation Sans).
    const QByteArray conf =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <dir>" +
        fontFolder().toUtf8() + "</dir>\n  <dir>" + systemFontFolder().toUtf8() +
        "</dir>\n  <cachedir>" + root.filePath("cache").toUtf8() +
        "</cachedir>\n  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
        "</fontconfig>\n";
    writeFile(root.filePath("fonts.conf"), conf);
    // Set in this process's environment, so child processes inherit these values as well.
    qputenv("FONTCONFIG_FILE", root.filePath("fonts.conf").toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", root.filePath("cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", root.filePath("runtime").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    // Has to follow the mkpath calls, since QFile::copy does not create the target's folder.
    for (const QString &file : fontFiles)
        installFont(file);
    s_instance = this;
}

QString TestEnvironment::programFolder() const
{
    return m_dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
}

QString TestEnvironment::fontFolder() const
{
    return m_dir.filePath(QStringLiteral("data/fonts")) + QLatin1Char('/');
}

QString TestEnvironment::systemFontFolder() const
{
    return m_dir.filePath(QStringLiteral("system-fonts")) + QLatin1Char('/');
}

QString TestEnvironment::installFont(const QString &sourcePath, const QString &targetName) const
{
    // Relies on the trailing slash of fontFolder() to join the name. QFile::copy never overwrites,
    // so installing two fonts under one name ends in qFatal.
    const QString target =
        fontFolder() + (targetName.isEmpty() ? QFileInfo(sourcePath).fileName() : targetName);
    if (!QFile::copy(sourcePath, target))
        qFatal("test environment: cannot copy %s", qPrintable(sourcePath));
    return target;
}

TestEnvironment *TestEnvironment::instance()
{
    return s_instance;
}
