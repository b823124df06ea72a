#pragma once

#include "pageframe/guardedtext.h"
#include "platform/familyface.h"

#include <QFont>
#include <QWidget>

// The chosen character, large, in the family's face alone: a character the face lacks, or whose
// glyph the guard leaves out at the box's size, leaves the box empty.
class CharacterGlyph : public QWidget
{
    Q_OBJECT
public:
    explicit CharacterGlyph(QWidget *parent = nullptr);

    void setFace(const FamilyFace &face);
    void setGuard(GuardedText::TextGuard guard);
    // The face's pixel size at the box's height.
    int glyphPixels() const { return qMax(8, height() * 5 / 8); }
    void setCharacter(char32_t code, bool present);

    QSize sizeHint() const override { return {160, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FamilyFace m_face;
    GuardedText::TextGuard m_guard;
    char32_t m_code = 0;
    bool m_present = false;
};
