#pragma once

#include "pageframe/guardedtext.h"
#include "platform/familyface.h"

#include <QListView>
#include <QRawFont>

class CharacterListModel;

// The grid of characters: one cell per item of its model, drawn in the family's own face and
// nothing else (a character the face lacks shows its code point, greyed). It lays out only
// cells of one size, so a grid of 100,000 characters opens and scrolls as fast as one of ten.
// Return, Ctrl+C and a double-click ask for a copy of the current character.
class CharacterGrid : public QListView
{
    Q_OBJECT
public:
    explicit CharacterGrid(CharacterListModel *model, QWidget *parent = nullptr);

    CharacterListModel *characters() const { return m_model; }
    // The face the cells draw in.
    void setFace(const FamilyFace &face);
    const QRawFont &rawFace() const { return m_rawFace; }
    // A character the guard leaves out of the face at the cells' size is shown as one the face
    // lacks.
    void setGuard(GuardedText::TextGuard guard);
    bool mayDraw(const QString &character) const;
    // The row of the current cell; -1 when there is none.
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    void copyRequested();
    void currentRowChanged(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    CharacterListModel *m_model;
    QRawFont m_rawFace;
    QString m_file;
    int m_index = 0;
    GuardedText::TextGuard m_guard;
};
