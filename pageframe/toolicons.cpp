/*
 * Supplies the program's icons, from its built-in drawings or from the desktop theme with those
 * drawings as fallback.
 */
#include "pageframe/toolicons.h"

QIcon pageStateIcon(bool shown)
{
    // Drawings, so that the marks stay sharp on a scaled screen.
    return QIcon(shown ? QStringLiteral(":/icons/page-shown.svg")
                       : QStringLiteral(":/icons/page-hidden.svg"));
}

QIcon themeIcon(const QString &name)
{
    // One name serves both lookups: "edit-paste" falls back to ":/icons/edit-paste.svg".
    return QIcon::fromTheme(name,
                            QIcon(QStringLiteral(":/icons/") + name + QStringLiteral(".svg")));
}

QIcon applicationIcon()
{
    return QIcon::fromTheme(QStringLiteral("org.quillory.Quillory"),
                            QIcon(QStringLiteral(":/icons/org.quillory.Quillory.svg")));
}
