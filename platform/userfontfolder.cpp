/*
 * Appends "/fonts" to the generic data location and makes the folder; mkpath also succeeds when it
 * already exists.
 */
#include "platform/userfontfolder.h"

#include <QDir>
#include <QStandardPaths>

QString userFontFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    const QString fonts = QDir::cleanPath(base + QStringLiteral("/fonts"));
    if (!QDir().mkpath(fonts))
        return {};
    return fonts;
}
