/*
 * Holds the default focus step for an opened page and makes bare, parentless sheets that the
 * caller must place.
 */
#include "pageframe/page.h"

#include <QVBoxLayout>
#include <QWidget>

void Page::opened()
{
    if (QWidget *control = mainControl())
        control->setFocus(Qt::OtherFocusReason);
}

QWidget *Page::newSheet(const QString &name)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(name);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return sheet;
}
