/*
 * Shows a character map and turns mouse presses and keys into a chosen character code. The setters
 * store into one shared state and ask for a repaint; painting passes a copy of it, with the
 * current size added, to the map painter.
 */
#include "views/charmapbox.h"

#include "platform/colorvalue.h"
#include "views/charmapgeometry.h"

#include <QKeyEvent>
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
    setFocusPolicy(Qt::StrongFocus);
}

void CharMapBox::setFamily(const QString &family, const QFont &face, const QFont &regularFace)
{
    m_family = family;
    m_state.face = face;
    m_state.regularFace = regularFace;
    // Clears the files a call with FamilyFace may have left, so they do not stay paired with the
    // new fonts.
    m_state.faceFile.clear();
    m_state.regularFile.clear();
    repaintMap();
}

void CharMapBox::setFamily(const QString &family, const FamilyFace &face,
                           const FamilyFace &regularFace)
{
    m_family = family;
    m_state.face = face.font;
    m_state.faceFile = face.file;
    m_state.faceIndex = face.index;
    m_state.regularFace = regularFace.font;
    m_state.regularFile = regularFace.file;
    m_state.regularIndex = regularFace.index;
    repaintMap();
}

void CharMapBox::setFontStyle(quint8 style)
{
    m_state.FontStyle = style;
    repaintMap();
}

void CharMapBox::setColors(quint32 text, quint32 background)
{
    m_state.TextColor = text;
    m_state.BackgroundColor = background;
    repaintMap();
}

void CharMapBox::setNumbering(quint8 numbering)
{
    m_state.CharNumbering = numbering;
    repaintMap();
}

// Signals only a real change and does not repaint; the event handlers do that themselves.
void CharMapBox::setChosenChar(qint16 code)
{
    if (code == m_state.SelectedChar)
        return;
    m_state.SelectedChar = code;
    emit chosenCharChanged(code);
}

CharMapState CharMapBox::mapState() const
{
    CharMapState state = m_state;
    state.size = size();
    return state;
}

void CharMapBox::repaintMap()
{
    // Drops a pending plain fill, so the next paint draws the map.
    m_fill.reset();
    update();
}

void CharMapBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill) {
        painter.fillRect(rect(), *m_fill);
        // The fill lasts for one paint; the one after it draws the map again.
        m_fill.reset();
        return;
    }
    m_painter.paint(painter, mapState());
}

void CharMapBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        setChosenChar(-1);
        repaintMap();
        return;
    }
    const QPoint at = event->position().toPoint();
    // Code 0 leaves this fill in place and the box is painted blank once. Any other code removes
    // it through repaintMap.
    m_fill = colorFromValue(m_state.BackgroundColor);
    update();
    const int code = CharMapGeometry(size()).codeAt(qreal(at.x()), qreal(at.y()));
    setChosenChar(qint16(code));
    if (code)
        repaintMap();
}

void CharMapBox::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    const int code = CharMapGeometry::codeAfterKey(m_state.SelectedChar, event->key(), control);
    // Keys that lead to no code, or come with Alt or Shift, go on to the base class.
    if (code < 0 || event->modifiers().testAnyFlags(Qt::AltModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (code == m_state.SelectedChar)
        return;
    setChosenChar(qint16(code));
    repaintMap();
}
