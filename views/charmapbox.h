#pragma once

#include "views/charmappainter.h"

#include <QColor>
#include <QWidget>

#include <optional>

// The character map: the 224 characters of the Western code page in one family and style, with
// the chosen one inverted and shown large. The box owns what it shows; a press chooses a
// character (the right button chooses none), so do the keys, and chosenCharChanged() tells of it.
class CharMapBox : public QWidget
{
    Q_OBJECT
public:
    explicit CharMapBox(QWidget *parent = nullptr);

    // The family's face with the style, and with no style at all; their point sizes do not
    // matter.
    void setFamily(const QString &family, const QFont &face, const QFont &regularFace);
    // The same with the faces' files, which the painter's guard asks about.
    void setFamily(const QString &family, const FamilyFace &face, const FamilyFace &regularFace);
    const QString &family() const { return m_family; }
    void setFontStyle(quint8 style);
    // Colours are 0x00BBGGRR values.
    void setColors(quint32 text, quint32 background);
    void setNumbering(quint8 numbering);
    // -1 when no character is chosen; 0 after a press beside every cell.
    qint16 chosenChar() const { return m_state.SelectedChar; }
    void setChosenChar(qint16 code);

    // What the next paint of the map draws, and the painter that draws it.
    CharMapState mapState() const;
    CharMapPainter &mapPainter() { return m_painter; }
    // Asks for a paint of the map, dropping a fill that has not been painted yet.
    void repaintMap();

signals:
    void chosenCharChanged(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // The arrows, Home, End, Page Up and Page Down move the choice as a press on the cell would.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_family;
    CharMapState m_state;
    CharMapPainter m_painter;
    // A press that hits no cell shows the background alone until the next paint.
    std::optional<QColor> m_fill;
};
