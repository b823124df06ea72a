#pragma once

#include "platform/familyface.h"

#include <QStyledItemDelegate>

#include <functional>

class FontHealthService;

// Draws the sample cell of a font list in the row's own family with the sample style, size and
// colours; the family column is drawn as usual, in the list's own font.
class SampleCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Appearance
    {
        QColor text;
        QColor background;
        int alignment; // 0 left, 1 right, 2 centre, as stored in the settings
    };
    using FaceSource = std::function<FamilyFace(const QString &family)>;
    using AppearanceSource = std::function<Appearance()>;

    // `health` decides for each face and size whether Qt draws it (see GuardedText).
    SampleCellDelegate(FaceSource face, AppearanceSource appearance, FontHealthService &health,
                       QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The font the sample cell of the index's row is drawn in.
    QFont sampleFont(const QModelIndex &index) const;

private:
    FaceSource m_face;
    FontHealthService &m_health;
    AppearanceSource m_appearance;
};
