#pragma once

#include "views/charmappainter.h"

#include <QColor>
#include <QWidget>

#include <optional>

// The paint box of the character map: a plain surface that leaves its picture to the window.
// Every paint asks the window to draw through paintRequested; a mouse press is passed on with
// the button and the client position.
class CharMapBox : public QWidget
{
    Q_OBJECT
public:
    explicit CharMapBox(QWidget *parent = nullptr);

    // The painter of this box; it keeps the font sizes measured for the box.
    CharMapPainter &mapPainter() { return m_painter; }

    // Covers the whole box with one colour: the next paint draws only that colour, and the paint
    // after it draws the map again.
    void fillBackground(const QColor &color);
    // Asks for a paint of the map, dropping a fill that has not been painted yet.
    void repaintMap();

signals:
    // Connect directly: the painter is only valid during the call.
    void paintRequested(QPainter &canvas);
    void mouseDown(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    CharMapPainter m_painter;
    std::optional<QColor> m_fill;
};
