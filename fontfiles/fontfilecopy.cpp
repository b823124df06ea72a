/*
 * Streams the source in chunks into a CheckedSave, commits it and then compares sizes; whichever
 * step fails, its message is the return value.
 */
#include "fontfiles/fontfilecopy.h"

#include "platform/checkedsave.h"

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
        return QStringLiteral("Not a regular file");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();

    CheckedSave out(target);
    if (!out.open())
        return out.error();
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkSize);
        // Tested before the chunk is used: a failed read also gives an empty array, which would
        // pass for the end of the file below.
        if (in.error() != QFileDevice::NoError) {
            out.cancel();
            return in.errorString();
        }
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk))
            break; // commit() reports the write's error
        copied += chunk.size();
    }
    if (const QString error = out.commit(); !error.isEmpty())
        return error;
    // The second comparison catches a read that stopped early and a source whose length changed
    // during the copy.
    if (QFileInfo(target).size() != copied || copied != in.size())
        return QStringLiteral("The copy is incomplete");
    return {};
}
