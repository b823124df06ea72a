#pragma once

#include <QFont>
#include <QWidget>

// The chosen character, large, in the family's face alone: a character the face lacks leaves
// the box empty.
class CharacterGlyph : public QWidget
{
    Q_OBJECT
public:
    explicit CharacterGlyph(QWidget *parent = nullptr);

    void setFace(const QFont &face);
    void setCharacter(char32_t code, bool present);

    QSize sizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_face;
    char32_t m_code = 0;
    bool m_present = false;
};
