/*
 * Visits a widget and its descendants once and fills their empty accessible names and descriptions
 * from their tool tips, so widgets or hints added after the call are not covered.
 */
#include "pageframe/accessiblenames.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>

namespace {

QString hintOf(const QWidget *widget)
{
    if (!widget->toolTip().isEmpty())
        return widget->toolTip();
    if (const auto *tool = qobject_cast<const QToolButton *>(widget))
        if (const QAction *action = tool->defaultAction())
            return action->toolTip().isEmpty() ? action->text() : action->toolTip();
    return {};
}

QString firstLine(const QString &text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    QString line = end < 0 ? text : text.left(end);
    // Drops each ampersand, not only mnemonic marks: "&Open\r\nCtrl+O" gives "Open".
    return line.remove(u'&').trimmed();
}

void nameOne(QWidget *widget)
{
    const QString hint = hintOf(widget);
    if (hint.isEmpty())
        return;
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(firstLine(hint));
    // Tested apart from the name, so a widget that already has a name can still get its
    // description.
    if (widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(
            QString(hint).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

} // namespace

void nameControlsForScreenReaders(QWidget *root)
{
    nameOne(root);
    for (QWidget *widget : root->findChildren<QWidget *>())
        nameOne(widget);
}
