/*
 * Writes one small font file for each format the tests read, from fonts installed on the system.
 * Some are plain copies, others are built from DejaVu fonts under new family names. WOFF2 has a
 * function of its own because it needs an external compressor that may not be installed.
 */
#include "formatfixtures.h"

#include "facefixtures.h"
#include "sfntbuilder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {
const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString Urw = QStringLiteral("/usr/share/fonts/");

bool copy(const QString &source, const QString &target)
{
    // QFile::copy does not overwrite, so a file left from an earlier run must go first. It is no
    // error if there is none.
    QFile::remove(target);
    return QFile::copy(source, target);
}
} // namespace

namespace FormatFixtures {

bool write(const QString &folder)
{
    using FaceFixtures::renamed;
    const QByteArray first =
        renamed(DejaVu + "DejaVuSans.ttf", CollectionFirstFamily, QStringLiteral("Regular"))
            .build();
    const QByteArray second =
        renamed(DejaVu + "DejaVuSerif.ttf", CollectionSecondFamily, QStringLiteral("Regular"))
            .build();
    // The chain stops at the first failure, and the files after it are then not written.
    return copy(Urw + "opentype/urw-base35/" + OpenTypeFile, folder + OpenTypeFile) &&
           copy(Urw + "type1/urw-base35/" + Type1File, folder + Type1File) &&
           SfntBuilder::write(folder + CollectionFile, SfntBuilder::collection({first, second})) &&
           SfntBuilder::write(folder + WoffFile, renamed(DejaVu + "DejaVuSans-Bold.ttf", WoffFamily,
                                                         QStringLiteral("Bold"))
                                                     .woff()) &&
           SfntBuilder::write(folder + TextOtfFile, "These are notes, not a font.\n");
}

bool writeWoff2(const QString &folder)
{
    const QString tools = QStandardPaths::findExecutable(QStringLiteral("fonttools"));
    if (tools.isEmpty())
        return false;
    // Only the compressor's input; it is removed below whether or not the compression worked.
    const QString source = folder + QStringLiteral("woff2-source.ttf");
    if (!SfntBuilder::write(source, FaceFixtures::renamed(DejaVu + "DejaVuSansMono.ttf",
                                                          Woff2Family, QStringLiteral("Book"))
                                        .build()))
        return false;
    QProcess compress;
    compress.start(tools, {QStringLiteral("ttLib.woff2"), QStringLiteral("compress"),
                           QStringLiteral("-o"), folder + Woff2File, source});
    // Waits up to 60 seconds, and also fails if the program never started. The exit code means
    // something only after a normal exit, so that is tested first.
    const bool made = compress.waitForFinished(60000) &&
                      compress.exitStatus() == QProcess::NormalExit && compress.exitCode() == 0 &&
                      QFile::exists(folder + Woff2File);
    QFile::remove(source);
    return made;
}

} // namespace FormatFixtures
