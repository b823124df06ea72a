/*
 * Copies font files in chunks and finds a free name for a copy in its folder. placeFontFile()
 * walks through candidate names, reuses a file that sameFileContent() finds equal to the source,
 * and otherwise has copyFontFile() write to the first name not taken. Errors come back as text,
 * and an empty text means success.
 */
#include "fontmodel/fontfilecopy.h"

#include "platform/checkedsave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 ChunkSize = 1024 * 1024;
}

QString copyFontFile(const QString &source, const QString &target)
{
    const QFileInfo sourceInfo(source);
    // Only a regular file: a pipe or a device would block or never end.
    if (sourceInfo.exists() && !sourceInfo.isFile())
        return QCoreApplication::translate("FontFileCopy", "Not a regular file");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();

    CheckedSave out(target);
    if (!out.open())
        return out.error();
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkSize);
        if (in.error() != QFileDevice::NoError) {
            out.cancel();
            return in.errorString();
        }
        // An empty chunk without an error would otherwise keep the loop going.
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk))
            break; // commit() reports the write's error
        copied += chunk.size();
    }
    if (const QString error = out.commit(); !error.isEmpty())
        return error;
    // A source that changed length during the copy is caught here, as is a target shorter than
    // what was read.
    if (QFileInfo(target).size() != copied || copied != in.size())
        return QCoreApplication::translate("FontFileCopy", "The copy is incomplete");
    return {};
}

bool sameFileContent(const QString &a, const QString &b)
{
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    if (!infoA.isFile() || !infoB.isFile() || infoA.size() != infoB.size())
        return false;
    QFile fileA(a);
    QFile fileB(b);
    if (!fileA.open(QIODevice::ReadOnly) || !fileB.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 CompareChunk = 64 * 1024;
    while (!fileA.atEnd()) {
        const QByteArray chunkA = fileA.read(CompareChunk);
        if (chunkA.isEmpty() || chunkA != fileB.read(chunkA.size()))
            return false;
    }
    return fileB.atEnd();
}

// Puts the number before the last dot: "a.b.ttf" with 2 gives "a.b-2.ttf", and "font" gives
// "font-2".
QString numberedFileName(const QString &fileName, int n)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString number = QLatin1Char('-') + QString::number(n);
    if (dot < 0)
        return fileName + number;
    return fileName.left(dot) + number + fileName.mid(dot);
}

FontFilePlacement placeFontFile(const QString &source, const QString &target)
{
    // Without a slash the index is -1, so the folder is empty and the whole target is the name.
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    const QString folder = target.left(slash + 1);
    const QString fileName = target.mid(slash + 1);
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? fileName : numberedFileName(fileName, n);
        const QString path = folder + name;
        const QFileInfo info(path);
        // A link that leads nowhere is taken too: a copy would be written through it.
        if (info.exists() || info.isSymLink()) {
            // The source is already there under this name, so nothing is written and the result
            // says no copy was made.
            if (sameFileContent(source, path))
                return {path, name, false, {}};
            continue;
        }
        const QString error = copyFontFile(source, path);
        return {path, name, error.isEmpty(), error};
    }
}
