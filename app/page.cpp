/*
 * Opening a page gives its main control, if any, the focus.
 */
#include "app/page.h"

#include <QWidget>

void Page::opened()
{
    if (QWidget *control = mainControl())
        control->setFocus(Qt::OtherFocusReason);
}
