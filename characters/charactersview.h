#pragma once

#include "fontmodel/familycharacters.h"
#include "pageframe/guardedtext.h"
#include "platform/familyface.h"

#include <QWidget>

#include <memory>
#include <optional>

class CharacterGlyph;
class CharacterGrid;
class CharacterListModel;
class CharacterNameIndex;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

// Every character of one face: the Unicode blocks it has characters in with their counts, the
// grid of its characters (all of them, the block list following the current one), a search by
// name, code point or character, and the chosen character's details and copy.
class CharactersView : public QWidget
{
    Q_OBJECT
public:
    explicit CharactersView(QWidget *parent = nullptr);
    ~CharactersView() override;

    // Shows the characters of `face`, the face of `family`; the file is read again only when
    // the face changed.
    void setFamily(const QString &family, const FamilyFace &face);
    // Glyphs the guard leaves out are not handed to Qt (see CharacterGrid, CharacterGlyph).
    void setGuard(const GuardedText::TextGuard &guard);
    const FamilyCharacters &familyCharacters() const { return m_characters; }
    // The names to search; until they come, a search finds code points and characters only.
    void setNameIndex(std::shared_ptr<const CharacterNameIndex> index);

    std::optional<char32_t> chosenCharacter() const { return m_chosen; }
    // Chooses a character the grid shows; false when it shows none such.
    bool chooseCharacter(char32_t code);
    // Puts the chosen character on the clipboard as text and as formatted text in the family.
    void copyChosen();
    void focusSearch();

    QListWidget *blockList() const { return m_blockList; }
    QLineEdit *searchField() const { return m_searchField; }
    QCheckBox *lackingBox() const { return m_lackingBox; }
    QLabel *searchNote() const { return m_searchNote; }
    QStackedWidget *gridStack() const { return m_gridStack; }
    CharacterGrid *grid() const { return m_grid; }
    QLabel *emptyNote() const { return m_emptyNote; }
    CharacterGlyph *glyph() const { return m_glyph; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *codeLabel() const { return m_codeLabel; }
    QLabel *utf8Label() const { return m_utf8Label; }
    QLabel *categoryLabel() const { return m_categoryLabel; }
    QLabel *blockLabel() const { return m_blockLabel; }
    QLabel *typingLabel() const { return m_typingLabel; }
    QPushButton *copyButton() const { return m_copyButton; }

private:
    QWidget *buildDetailPanel();
    // Fills the grid from the family or from the search, keeping the chosen character.
    void showCharacters();
    void showBlocks();
    void showDetail();
    void gridRowChanged(int row);
    void blockChosen(int row);
    void searchReturnPressed();

    CharacterListModel *m_model = nullptr;
    QString m_family;
    FamilyFace m_face;
    bool m_faceRead = false;
    FamilyCharacters m_characters;
    std::shared_ptr<const CharacterNameIndex> m_index;
    std::optional<char32_t> m_chosen;
    QListWidget *m_blockList = nullptr;
    QLineEdit *m_searchField = nullptr;
    QCheckBox *m_lackingBox = nullptr;
    QLabel *m_searchNote = nullptr;
    QStackedWidget *m_gridStack = nullptr;
    CharacterGrid *m_grid = nullptr;
    QLabel *m_emptyNote = nullptr;
    CharacterGlyph *m_glyph = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_utf8Label = nullptr;
    QLabel *m_categoryLabel = nullptr;
    QLabel *m_blockLabel = nullptr;
    QLabel *m_typingLabel = nullptr;
    QPushButton *m_copyButton = nullptr;
};
