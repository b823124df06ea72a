#include "views/charmapbox.h"

#include <QMouseEvent>
#include <QPainter>

CharMapBox::CharMapBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setMinimumSize(100, 100);
    // The box fills its page; the status bar under it keeps its own height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A right click chooses no character and opens no menu, here or in a parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The map covers every pixel at each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CharMapBox::fillBackground(const QColor &color)
{
    m_fill = color;
    update();
}

void CharMapBox::repaintMap()
{
    m_fill.reset();
    update();
}

void CharMapBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill) {
        painter.fillRect(rect(), *m_fill);
        m_fill.reset();
        return;
    }
    emit paintRequested(painter);
}

void CharMapBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}
