/*
 * Maps the one folder identifier it knows to the fonts folder below the user's generic data
 * location and creates that folder.
 */
#include "platform/shellfolders.h"

#include <QDir>
#include <QStandardPaths>

QString specialFolderPath(int folderId)
{
    if (folderId != CSIDL_FONTS)
        return {};
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    const QString fonts = QDir::cleanPath(base + QStringLiteral("/fonts"));
    if (!QDir().mkpath(fonts))
        return {};
    return fonts;
}
