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

    BlockList = new QListWidget;
    BlockList->setObjectName(QStringLiteral("BlockList"));
    BlockList->setAccessibleName(tr("Unicode blocks"));
    BlockList->setFixedWidth(230);

    SearchField = new QLineEdit;
    SearchField->setObjectName(QStringLiteral("SearchField"));
    SearchField->setAccessibleName(tr("Search characters"));
    SearchField->setPlaceholderText(tr("Search by name, code point or character"));
    LackingBox = new QCheckBox(tr("Show characters the family lacks"));
    LackingBox->setObjectName(QStringLiteral("LackingBox"));
    SearchNote = new QLabel;
    SearchNote->setObjectName(QStringLiteral("SearchNote"));

    Grid = new CharacterGrid(m_model);
    Grid->setAccessibleName(tr("Characters"));
    EmptyNote = new QLabel;
    EmptyNote->setObjectName(QStringLiteral("EmptyNote"));
    EmptyNote->setWordWrap(true);
    EmptyNote->setAlignment(Qt::AlignCenter);
    GridStack = new QStackedWidget;
    GridStack->addWidget(Grid);
    GridStack->addWidget(EmptyNote);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(SearchField, 1);
    searchRow->addWidget(LackingBox);
    auto *centre = new QVBoxLayout;
    centre->addLayout(searchRow);
    centre->addWidget(SearchNote);
    centre->addWidget(GridStack, 1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(BlockList);
    layout->addLayout(centre, 1);
    layout->addWidget(buildDetailPanel());

    setTabOrder(BlockList, SearchField);
    setTabOrder(SearchField, LackingBox);
    setTabOrder(LackingBox, Grid);
    setTabOrder(Grid, CopyButton);

    connect(SearchField, &QLineEdit::textChanged, this, &CharactersView::showCharacters);
    connect(SearchField, &QLineEdit::returnPressed, this, &CharactersView::searchReturnPressed);
    connect(LackingBox, &QCheckBox::toggled, this, &CharactersView::showCharacters);
    connect(Grid, &CharacterGrid::currentRowChanged, this, &CharactersView::gridRowChanged);
    connect(Grid, &CharacterGrid::copyRequested, this, &CharactersView::copyChosen);
    connect(CopyButton, &QPushButton::clicked, this, &CharactersView::copyChosen);
    connect(BlockList, &QListWidget::currentRowChanged, this, &CharactersView::blockChosen);
    showDetail();
}

CharactersView::~CharactersView() = default;

QWidget *CharactersView::buildDetailPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("DetailPanel"));
    panel->setFixedWidth(250);
    Glyph = new CharacterGlyph;
    NameLabel = newLabel(QStringLiteral("NameLabel"));
    NameLabel->setAccessibleName(tr("Character name"));
    QFont bold = NameLabel->font();
    bold.setBold(true);
    NameLabel->setFont(bold);
    CodeLabel = newLabel(QStringLiteral("CodeLabel"));
    Utf8Label = newLabel(QStringLiteral("Utf8Label"));
    CategoryLabel = newLabel(QStringLiteral("CategoryLabel"));
    BlockLabel = newLabel(QStringLiteral("BlockLabel"));
    TypingLabel = newLabel(QStringLiteral("TypingLabel"));
    CopyButton = new QPushButton(tr("Copy"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));

    auto *fields = new QFormLayout;
    fields->addRow(tr("Code point:"), CodeLabel);
    fields->addRow(tr("UTF-8:"), Utf8Label);
    fields->addRow(tr("Category:"), CategoryLabel);
    fields->addRow(tr("Block:"), BlockLabel);
    fields->addRow(tr("Type it:"), TypingLabel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Glyph);
    layout->addWidget(NameLabel);
    layout->addLayout(fields);
    layout->addWidget(CopyButton);
    layout->addStretch(1);
    return panel;
}

void CharactersView::setFamily(const QString &family, const FamilyFace &face)
{
    const bool sameFile = m_faceRead && face.file == m_face.file && face.index == m_face.index;
    m_family = family;
    m_face = face;
    Grid->setFace(face.font);
    Glyph->setFace(face.font);
    if (sameFile)
        return;
    m_faceRead = true;
    m_characters = FamilyCharacters::read(face.file, face.index);
    switch (m_characters.status()) {
    case FamilyCharacters::Status::Read:
        EmptyNote->clear();
        break;
    case FamilyCharacters::Status::NoFile:
        EmptyNote->setText(tr("No font file stands behind this family."));
        break;
    case FamilyCharacters::Status::Unreadable:
        EmptyNote->setText(tr("The character map of this font cannot be read."));
        break;
    case FamilyCharacters::Status::Empty:
        EmptyNote->setText(tr("This font maps no characters."));
        break;
    }
    GridStack->setCurrentWidget(
        m_characters.characters().empty() ? static_cast<QWidget *>(EmptyNote) : Grid);
    showBlocks();
    showCharacters();
}

void CharactersView::setNameIndex(std::shared_ptr<const CharacterNameIndex> index)
{
    m_index = std::move(index);
    if (!SearchField->text().trimmed().isEmpty())
        showCharacters();
}

void CharactersView::showBlocks()
{
    const QSignalBlocker blocker(BlockList);
    BlockList->clear();
    for (const CharacterBlock &block : m_characters.blocks()) {
        BlockList->addItem(tr("%1 (%2)").arg(block.name).arg(block.count));
        // Long names are cut at the list's edge.
        BlockList->item(BlockList->count() - 1)->setToolTip(block.name);
    }
}

void CharactersView::showCharacters()
{
    const QString query = SearchField->text();
    const bool lacking = LackingBox->isChecked();
    const bool searching = !query.trimmed().isEmpty();
    if (!searching) {
        m_model->setCharacters(m_characters.shownCharacters(lacking), &m_characters);
        SearchNote->clear();
    } else {
        std::vector<char32_t> found;
        for (const char32_t code : CharacterSearch::find(query, m_index.get()))
            if (lacking || m_characters.contains(code))
                found.push_back(code);
        int present = 0;
        for (const char32_t code : found)
            present += m_characters.contains(code);
        m_model->setCharacters(std::move(found), &m_characters);
        SearchNote->setText(!m_index ? tr("Reading the character names...")
                            : present == 0
                                ? tr("No character of this family matches.")
                                : tr("Characters of this family that match: %1").arg(present));
    }
    int row = m_chosen ? m_model->rowOf(*m_chosen) : -1;
    if (row < 0 && !searching)
        row = m_model->firstPresentRowFrom(0);
    {
        // A search leaves the chosen character as it was until the user chooses a result.
        const QSignalBlocker blocker(Grid);
        Grid->setCurrentRow(row);
    }
    if (row >= 0 || !searching)
        gridRowChanged(row);
}

bool CharactersView::chooseCharacter(char32_t code)
{
    const int row = m_model->rowOf(code);
    if (row < 0)
        return false;
    Grid->setCurrentRow(row);
    return true;
}

void CharactersView::gridRowChanged(int row)
{
    if (row >= 0)
        m_chosen = m_model->codeAt(row);
    else if (SearchField->text().trimmed().isEmpty())
        m_chosen.reset();
    if (m_chosen) {
        const QSignalBlocker blocker(BlockList);
        BlockList->setCurrentRow(int(m_characters.blockOf(*m_chosen)));
    }
    showDetail();
}

void CharactersView::blockChosen(int row)
{
    if (row < 0 || row >= m_characters.blocks().size())
        return;
    const CharacterBlock &block = m_characters.blocks().at(row);
    if (!SearchField->text().isEmpty()) {
        const QSignalBlocker blocker(SearchField);
        SearchField->clear();
        showCharacters();
    }
    // The grid scrolls so that the block starts at its top.
    int first = m_model->rowOf(block.first);
    if (first < 0) {
        const auto it = std::lower_bound(m_characters.characters().begin(),
                                         m_characters.characters().end(), block.first);
        if (it != m_characters.characters().end())
            first = m_model->rowOf(*it);
    }
    if (first < 0)
        return;
    Grid->setCurrentRow(first);
    Grid->scrollTo(m_model->index(first), QAbstractItemView::PositionAtTop);
}

void CharactersView::searchReturnPressed()
{
    // An empty search finds nothing to choose: Return goes to the grid, the choice as it was.
    if (SearchField->text().trimmed().isEmpty()) {
        Grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int row = m_model->firstPresentRowFrom(0);
    if (row < 0)
        return;
    Grid->setCurrentRow(row);
    Grid->setFocus(Qt::OtherFocusReason);
}

void CharactersView::focusSearch()
{
    SearchField->setFocus(Qt::ShortcutFocusReason);
    SearchField->selectAll();
}

void CharactersView::showDetail()
{
    const bool shown = m_chosen.has_value();
    const char32_t code = m_chosen.value_or(0);
    const bool present = shown && m_characters.contains(code);
    Glyph->setCharacter(code, present);
    NameLabel->setText(shown ? UnicodeCharacter::name(code) : QString());
    CodeLabel->setText(shown ? UnicodeCharacter::codePointText(code) : QString());
    Utf8Label->setText(shown ? UnicodeCharacter::utf8Text(code) : QString());
    CategoryLabel->setText(shown ? UnicodeCharacter::categoryName(code) : QString());
    BlockLabel->setText(shown ? UnicodeCharacter::blockName(UnicodeCharacter::block(code))
                              : QString());
    TypingLabel->setText(shown ? UnicodeCharacter::typingText(code) : QString());
    Glyph->setAccessibleName(shown ? UnicodeCharacter::name(code) : QString());
    CopyButton->setEnabled(shown);
}

void CharactersView::copyChosen()
{
    if (!m_chosen)
        return;
    // Formatted as the character map copies: the family at 14 points, in black.
    copyCharacterToClipboard(UnicodeCharacter::text(*m_chosen), m_family,
                             CharacterCopyKind::Document);
}
