/*
 * Shows one font face as a block list, a searchable grid and a detail panel, kept in step around
 * m_chosen, the chosen character. setFamily() reads the face, fills the blocks, then the grid;
 * showCharacters() refills the model from the family or the search and puts the grid back on the
 * chosen character. A move in the grid leads to gridRowChanged(), which stores the choice, moves
 * the block list and refreshes the details. Signal blockers keep these updates from calling each
 * other in a circle: the block list follows the grid silently, while a pick made there scrolls the
 * grid.
 */
#include "characters/charactersview.h"

#include "characters/characterglyph.h"
#include "characters/charactergrid.h"
#include "characters/characterlistmodel.h"
#include "fontmodel/characternameindex.h"
#include "fontmodel/unicodecharacter.h"
#include "pageframe/charactercopy.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QLabel *newLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}
} // namespace

CharactersView::CharactersView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CharactersView"));
    m_model = new CharacterListModel(this);

    m_blockList = new QListWidget;
    m_blockList->setObjectName(QStringLiteral("BlockList"));
    m_blockList->setAccessibleName(tr("Unicode blocks"));
    m_blockList->setFixedWidth(230);

    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("SearchField"));
    m_searchField->setAccessibleName(tr("Search characters"));
    m_searchField->setPlaceholderText(tr("Search by name, code point or character"));
    m_lackingBox = new QCheckBox(tr("Show characters the family lacks"));
    m_lackingBox->setObjectName(QStringLiteral("LackingBox"));
    m_searchNote = new QLabel;
    m_searchNote->setObjectName(QStringLiteral("SearchNote"));

    m_grid = new CharacterGrid(m_model);
    m_grid->setAccessibleName(tr("Characters"));
    m_emptyNote = new QLabel;
    m_emptyNote->setObjectName(QStringLiteral("EmptyNote"));
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_gridStack = new QStackedWidget;
    m_gridStack->addWidget(m_grid);
    m_gridStack->addWidget(m_emptyNote);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchField, 1);
    searchRow->addWidget(m_lackingBox);
    auto *centre = new QVBoxLayout;
    centre->addLayout(searchRow);
    centre->addWidget(m_searchNote);
    centre->addWidget(m_gridStack, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_blockList);
    layout->addLayout(centre, 1);
    // Must run before the tab order and the connections below, as it creates m_copyButton.
    layout->addWidget(buildDetailPanel());

    setTabOrder(m_blockList, m_searchField);
    setTabOrder(m_searchField, m_lackingBox);
    setTabOrder(m_lackingBox, m_grid);
    setTabOrder(m_grid, m_copyButton);

    connect(m_searchField, &QLineEdit::textChanged, this, &CharactersView::showCharacters);
    connect(m_searchField, &QLineEdit::returnPressed, this, &CharactersView::searchReturnPressed);
    connect(m_lackingBox, &QCheckBox::toggled, this, &CharactersView::showCharacters);
    connect(m_grid, &CharacterGrid::currentRowChanged, this, &CharactersView::gridRowChanged);
    connect(m_grid, &CharacterGrid::copyRequested, this, &CharactersView::copyChosen);
    connect(m_copyButton, &QPushButton::clicked, this, &CharactersView::copyChosen);
    connect(m_blockList, &QListWidget::currentRowChanged, this, &CharactersView::blockChosen);
    // Starts the panel in its empty state, as no character is chosen yet.
    showDetail();
}

CharactersView::~CharactersView() = default;

QWidget *CharactersView::buildDetailPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("DetailPanel"));
    panel->setFixedWidth(250);
    m_glyph = new CharacterGlyph;
    m_nameLabel = newLabel(QStringLiteral("NameLabel"));
    m_nameLabel->setAccessibleName(tr("Character name"));
    QFont bold = m_nameLabel->font();
    bold.setBold(true);
    m_nameLabel->setFont(bold);
    m_codeLabel = newLabel(QStringLiteral("CodeLabel"));
    m_utf8Label = newLabel(QStringLiteral("Utf8Label"));
    m_categoryLabel = newLabel(QStringLiteral("CategoryLabel"));
    m_blockLabel = newLabel(QStringLiteral("BlockLabel"));
    m_typingLabel = newLabel(QStringLiteral("TypingLabel"));
    m_copyButton = new QPushButton(tr("Copy"));
    m_copyButton->setObjectName(QStringLiteral("CopyButton"));

    auto *fields = new QFormLayout;
    fields->addRow(tr("Code point:"), m_codeLabel);
    fields->addRow(tr("UTF-8:"), m_utf8Label);
    fields->addRow(tr("Category:"), m_categoryLabel);
    fields->addRow(tr("Block:"), m_blockLabel);
    fields->addRow(tr("Type it:"), m_typingLabel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_glyph);
    layout->addWidget(m_nameLabel);
    layout->addLayout(fields);
    layout->addWidget(m_copyButton);
    layout->addStretch(1);
    return panel;
}

void CharactersView::setGuard(const GuardedText::TextGuard &guard)
{
    m_grid->setGuard(guard);
    m_glyph->setGuard(guard);
}

void CharactersView::setFamily(const QString &family, const FamilyFace &face)
{
    // Compared before m_face is replaced. m_faceRead keeps the first face from being taken for the
    // default-made m_face, which would skip the read.
    const bool sameFile = m_faceRead && face.file == m_face.file && face.index == m_face.index;
    // Stored and passed on ahead of the early return, so that even with an unchanged file the copy
    // uses the new family name and the cells the new face.
    m_family = family;
    m_face = face;
    m_grid->setFace(face);
    m_glyph->setFace(face);
    // The character map depends on file and index alone, so blocks, rows and the chosen character
    // can stand.
    if (sameFile)
        return;
    m_faceRead = true;
    m_characters = FamilyCharacters::read(face.file, face.index);
    switch (m_characters.status()) {
    case FamilyCharacters::Status::Read:
        m_emptyNote->clear();
        break;
    case FamilyCharacters::Status::NoFile:
        m_emptyNote->setText(tr("No font file stands behind this family."));
        break;
    case FamilyCharacters::Status::Unreadable:
        m_emptyNote->setText(tr("The character map of this font cannot be read."));
        break;
    case FamilyCharacters::Status::Empty:
        m_emptyNote->setText(tr("This font maps no characters."));
        break;
    }
    // Decided by the list itself, not by the status: the note takes the grid's place whenever
    // there are no characters. The cast gives both branches a common type.
    m_gridStack->setCurrentWidget(
        m_characters.characters().empty() ? static_cast<QWidget *>(m_emptyNote) : m_grid);
    showBlocks();
    showCharacters();
}

void CharactersView::setNameIndex(std::shared_ptr<const CharacterNameIndex> index)
{
    m_index = std::move(index);
    // Names can add results to a search only; the unsearched grid does not use them.
    if (!m_searchField->text().trimmed().isEmpty())
        showCharacters();
}

void CharactersView::showBlocks()
{
    // Refilling can move the list's current row, and blockChosen() would then scroll the grid and
    // end a running search.
    const QSignalBlocker blocker(m_blockList);
    m_blockList->clear();
    for (const CharacterBlock &block : m_characters.blocks()) {
        m_blockList->addItem(tr("%1 (%2)").arg(block.name).arg(block.count));
        // Long names are cut at the list's edge.
        m_blockList->item(m_blockList->count() - 1)->setToolTip(block.name);
    }
}

void CharactersView::showCharacters()
{
    const QString query = m_searchField->text();
    const bool lacking = m_lackingBox->isChecked();
    const bool searching = !query.trimmed().isEmpty();
    if (!searching) {
        m_model->setCharacters(m_characters.shownCharacters(lacking), &m_characters);
        m_searchNote->clear();
    } else {
        std::vector<char32_t> found;
        // find() is told nothing of the family, so its results are sifted here. If it gives 5
        // codes of which the family has 3, the grid gets 5 rows with the box ticked and 3 without;
        // the note says 3 both times.
        for (const char32_t code : CharacterSearch::find(query, m_index.get()))
            if (lacking || m_characters.contains(code))
                found.push_back(code);
        int present = 0;
        for (const char32_t code : found)
            present += m_characters.contains(code);
        m_model->setCharacters(std::move(found), &m_characters);
        // The missing index is reported ahead of the count, even when the grid has results,
        // because names may still add more.
        m_searchNote->setText(!m_index ? tr("Reading the character names...")
                              : present == 0
                                  ? tr("No character of this family matches.")
                                  : tr("Characters of this family that match: %1").arg(present));
    }
    // The refill makes old row numbers meaningless, so the chosen character is looked up again by
    // its code. Without a search, one that is gone gives way to the first character the family
    // has, passing over greyed ones.
    int row = m_chosen ? m_model->rowOf(*m_chosen) : -1;
    if (row < 0 && !searching)
        row = m_model->firstPresentRowFrom(0);
    {
        // A search leaves the chosen character as it was until the user chooses a result.
        const QSignalBlocker blocker(m_grid);
        m_grid->setCurrentRow(row);
    }
    // Does by hand what the blocked signal would have done. It is skipped when a search has no row
    // for the chosen character, so m_chosen stays; without a search, -1 goes through and clears
    // the choice.
    if (row >= 0 || !searching)
        gridRowChanged(row);
}

bool CharactersView::chooseCharacter(char32_t code)
{
    // Looks in the rows the grid holds now: during a search, a character outside the results gives
    // false even if the family has it.
    const int row = m_model->rowOf(code);
    if (row < 0)
        return false;
    m_grid->setCurrentRow(row);
    return true;
}

void CharactersView::gridRowChanged(int row)
{
    // A row of -1 during a search only means that no result is current, so the choice is dropped
    // only when the search field is blank.
    if (row >= 0)
        m_chosen = m_model->codeAt(row);
    else if (m_searchField->text().trimmed().isEmpty())
        m_chosen.reset();
    if (m_chosen) {
        // Unblocked, this could call blockChosen(), which would move the grid from the character
        // just chosen to the start of its block.
        const QSignalBlocker blocker(m_blockList);
        m_blockList->setCurrentRow(int(m_characters.blockOf(*m_chosen)));
    }
    showDetail();
}

void CharactersView::blockChosen(int row)
{
    if (row < 0 || row >= m_characters.blocks().size())
        return;
    const CharacterBlock &block = m_characters.blocks().at(row);
    // The search has to end before the rows are looked up below, since its results may hold
    // nothing of the block. As textChanged is blocked, the refill is called directly.
    if (!m_searchField->text().isEmpty()) {
        const QSignalBlocker blocker(m_searchField);
        m_searchField->clear();
        showCharacters();
    }
    // The grid scrolls so that the block starts at its top.
    int first = m_model->rowOf(block.first);
    // The block's first code may have no row; the family's next character then stands in. With a
    // block.first of 0x370 and characters 0x374 and 0x375, lower_bound gives 0x374. This needs
    // characters() in ascending order.
    if (first < 0) {
        const auto it = std::lower_bound(m_characters.characters().begin(),
                                         m_characters.characters().end(), block.first);
        if (it != m_characters.characters().end())
            first = m_model->rowOf(*it);
    }
    if (first < 0)
        return;
    // The row is set first because that may scroll the grid too; scrollTo() then has the last word
    // on the position.
    m_grid->setCurrentRow(first);
    m_grid->scrollTo(m_model->index(first), QAbstractItemView::PositionAtTop);
}

void CharactersView::searchReturnPressed()
{
    // An empty search finds nothing to choose: Return goes to the grid, the choice as it was.
    if (m_searchField->text().trimmed().isEmpty()) {
        m_grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Greyed results are passed over: with lacking characters in rows 0 and 1 and a present one in
    // row 2, row 2 is chosen. If none is present, the focus stays in the field.
    const int row = m_model->firstPresentRowFrom(0);
    if (row < 0)
        return;
    m_grid->setCurrentRow(row);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void CharactersView::focusSearch()
{
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    // With the old query selected, typing replaces it.
    m_searchField->selectAll();
}

void CharactersView::showDetail()
{
    const bool shown = m_chosen.has_value();
    // The 0 is a mere filler when nothing is chosen: present is false then, and the labels get
    // empty strings.
    const char32_t code = m_chosen.value_or(0);
    const bool present = shown && m_characters.contains(code);
    m_glyph->setCharacter(code, present);
    m_nameLabel->setText(shown ? UnicodeCharacter::name(code) : QString());
    m_codeLabel->setText(shown ? UnicodeCharacter::codePointText(code) : QString());
    m_utf8Label->setText(shown ? UnicodeCharacter::utf8Text(code) : QString());
    m_categoryLabel->setText(shown ? UnicodeCharacter::categoryName(code) : QString());
    m_blockLabel->setText(shown ? UnicodeCharacter::blockName(UnicodeCharacter::block(code))
                                : QString());
    m_typingLabel->setText(shown ? UnicodeCharacter::typingText(code) : QString());
    m_glyph->setAccessibleName(shown ? UnicodeCharacter::name(code) : QString());
    m_copyButton->setEnabled(shown);
}

void CharactersView::copyChosen()
{
    // The copy button is disabled without a choice, but the grid's signal and the page's tool
    // button lead here as well.
    if (!m_chosen)
        return;
    // Formatted as the character map copies: the family at 14 points, in black.
    copyCharacterToClipboard(UnicodeCharacter::text(*m_chosen), m_family,
                             CharacterCopyKind::Document);
}
