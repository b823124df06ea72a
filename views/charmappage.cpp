/*
 * Joins the character map widget to the shared settings and the current font family. A choice made
 * in the map travels by signal to the settings store, the status bar and the screen reader text;
 * changes of settings, fonts or family come back through the context's signals. Faces and colours
 * reach the map through showMap(), which the handlers of those signals call while the page is
 * active and which shown() calls to catch up. The numbering lives in the store, the menu and the
 * map at once, and setCharNumbering() brings all three into line.
 */
#include "views/charmappage.h"

#include "context/fontcontext.h"
#include "pageframe/charactercopy.h"
#include "pageframe/guardedtext.h"
#include "pageframe/statusbar.h"
#include "pageframe/toolbands.h"
#include "platform/codepage1252.h"
#include "platform/fonttable.h"
#include "views/charmapbox.h"
#include "views/charmaptexts.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

CharMapPage::CharMapPage(FontContext &context, ToolBands &bands, QObject *parent)
    : Page(parent), m_context(context)
{
    TabSheetCharMap = newSheet(QStringLiteral("TabSheetCharMap"));
    PopupMenuNum = ToolBands::newMenu(TabSheetCharMap, QStringLiteral("PopupMenuNum"));
    // An action group is exclusive by default, so ticking one mode clears the tick of the one
    // before.
    auto *numbering = new QActionGroup(PopupMenuNum);
    // The order is part of the meaning: an item's index is the numbering mode it stands for, and
    // applySettings() and setCharNumbering() find the item to tick by that index.
    const std::pair<const char *, void (CharMapPage::*)()> numberingItems[] = {
        {QT_TR_NOOP("Off"), &CharMapPage::Off1Click},
        {QT_TR_NOOP("Character"), &CharMapPage::Character1Click},
        {QT_TR_NOOP("Decimal"), &CharMapPage::Decimal1Click},
        {QT_TR_NOOP("Hexadecimal"), &CharMapPage::Hexadecimal1Click}};
    for (const auto &[caption, handler] : numberingItems) {
        // The untranslated caption with a 1 added, such as Off1, is the same in each language; the
        // translated caption goes in separately.
        QAction *item = ToolBands::addMenuItem(
            PopupMenuNum, QLatin1String(caption) + QLatin1Char('1'), tr(caption));
        item->setCheckable(true);
        numbering->addAction(item);
        // triggered() comes from the user's activation and not from setChecked(), so ticking an
        // item from the settings does not run its handler and write the settings again.
        connect(item, &QAction::triggered, this, handler);
        m_numberingItems << item;
    }

    ToolBar2 = bands.addToolBand(2);
    bands.addStyleButtons(ToolBar2, QStringLiteral("2"));
    QToolButton *number = bands.addButton(ToolBar2, QStringLiteral("ToolButtonNumber2"),
                                          tr("Numeration"), QStringLiteral("format-list-numbered"));
    number->setMenu(PopupMenuNum);
    // In this mode the arrow part opens the menu, while the button itself still emits clicked()
    // and steps to the next mode.
    number->setPopupMode(QToolButton::MenuButtonPopup);
    number->setFixedSize(52, 38);
    connect(number, &QToolButton::clicked, this, &CharMapPage::ToolButtonNumber2Click);
    bands.addOptionsButton(ToolBar2, QStringLiteral("2"));
    QToolButton *copy = bands.addButton(ToolBar2, QStringLiteral("ToolButtonCopyChar"), tr("Copy"),
                                        QStringLiteral("edit-copy"));
    connect(copy, &QToolButton::clicked, this, &CharMapPage::ToolButtonCopyCharClick);
    copy->setProperty("menuKey", QKeySequence(QKeySequence::Copy)); // in the map, for the menu
    connect(bands.addButton(ToolBar2, QStringLiteral("ToolButtonPreviousFont2"),
                            tr("Previous font"), QStringLiteral("go-previous")),
            &QToolButton::clicked, this, &CharMapPage::ToolButtonPreviousFont2Click);
    connect(bands.addButton(ToolBar2, QStringLiteral("ToolButtonNextFont2"), tr("Next font"),
                            QStringLiteral("go-next")),
            &QToolButton::clicked, this, &CharMapPage::ToolButtonNextFont2Click);

    PaintBox1 = new CharMapBox;
    PaintBox1->mapPainter().setGuard(GuardedText::textGuard(m_context.fontHealth()));
    PaintBox1->setAccessibleName(tr("Character map"));
    // The key panel holds the longest key text in the window's own font.
    const int keyWidth = qMax(
        80,
        TabSheetCharMap->fontMetrics().horizontalAdvance(QStringLiteral(" Key: Alt+0000")) + 12);
    const int unicodeKeyWidth =
        TabSheetCharMap->fontMetrics().horizontalAdvance(charMapUnicodeKeyText(0x80)) + 24;
    StatusBarCharMap =
        new StatusBar(QStringLiteral("StatusBarCharMap"), {{75, Qt::AlignLeft},
                                                           {keyWidth, Qt::AlignLeft},
                                                           {50, Qt::AlignLeft},
                                                           {unicodeKeyWidth, Qt::AlignLeft}});
    TabSheetCharMap->layout()->addWidget(PaintBox1);
    TabSheetCharMap->layout()->addWidget(StatusBarCharMap);

    // The signal's code is dropped; showChosenChar() reads the choice from the box, so it can also
    // be called without a signal.
    connect(PaintBox1, &CharMapBox::chosenCharChanged, this, &CharMapPage::showChosenChar);
    // The copy keys work while the map has the keyboard.
    for (const QKeySequence &key : {QKeySequence(QKeySequence::Copy), QKeySequence(Qt::Key_Return),
                                    QKeySequence(Qt::Key_Enter)}) {
        auto *copyKey = new QShortcut(key, PaintBox1);
        // The shortcut answers only while the box itself has the focus, so Ctrl+C and Enter keep
        // their usual meaning in other controls of the window. Return and Enter are separate keys,
        // the second on the keypad.
        copyKey->setContext(Qt::WidgetShortcut);
        connect(copyKey, &QShortcut::activated, this, &CharMapPage::ToolButtonCopyCharClick);
    }
    connect(&m_context, &FontContext::settingsChanged, this, &CharMapPage::applySettings);
    // The map shows the numbering and the character the settings hold, whoever set them.
    connect(&m_context.settingsStore(), &SettingsStore::changed, this, [this](SettingsField field) {
        const ::Settings &settings = m_context.settings();
        // showChosenChar() writes the box's choice to the store, and the store's signal leads back
        // here. Comparing the character first ends that circle, as the box already holds the
        // value; a change from elsewhere differs and is passed on.
        if (field == SettingsField::CharNumbering)
            PaintBox1->setNumbering(settings.CharNumbering);
        else if (field == SettingsField::SelectedChar &&
                 PaintBox1->chosenChar() != settings.SelectedChar)
            PaintBox1->setChosenChar(settings.SelectedChar);
    });
    connect(&m_context, &FontContext::currentFamilyChanged, this, &CharMapPage::showFamily);
    connect(&m_context, &FontContext::fontsChanged, this, &CharMapPage::showFamily);
}

QWidget *CharMapPage::mainControl() const
{
    return PaintBox1;
}

void CharMapPage::pageChosen()
{
    StatusBarCharMap->setPanelText(0, m_context.currentListIsAll() ? tr(" List: All")
                                                                   : tr(" List: Selected"));
}

void CharMapPage::showMap()
{
    // The faces are asked for only while the page shows them; at the lists' size, whose fonts
    // the table already holds.
    const ::Settings &settings = m_context.settings();
    const QString &family = m_context.currentFontName();
    // The map needs two faces: the styled one draws the cells, while the one with style 0 sets
    // their point size and draws the large preview when labels are on.
    PaintBox1->setFamily(family,
                         m_context.fontTable().face(family, settings.FontStyle, settings.FontSize),
                         m_context.fontTable().face(family, 0, settings.FontSize));
    PaintBox1->setFontStyle(settings.FontStyle);
    PaintBox1->setColors(settings.TextColor, settings.BackgroundColor);
}

void CharMapPage::showFamily()
{
    // The panel is updated even for a page that is not active; the map waits, since shown() calls
    // showMap() with the family that is current by then.
    StatusBarCharMap->setPanelText(2, charMapFamilyText(m_context.currentFontName()));
    if (isActive())
        showMap();
}

void CharMapPage::applySettings()
{
    const ::Settings &settings = m_context.settings();
    for (int i = 0; i < m_numberingItems.size(); ++i)
        m_numberingItems[i]->setChecked(i == settings.CharNumbering);
    PaintBox1->setNumbering(settings.CharNumbering);
    // The box has to take the stored character before showChosenChar() runs. That method reads the
    // box and writes the result to the store, so in the other order the box's old choice would
    // overwrite the setting just loaded.
    PaintBox1->setChosenChar(settings.SelectedChar);
    showChosenChar();
    if (isActive())
        showMap();
}

void CharMapPage::showChosenChar()
{
    const qint16 chosen = PaintBox1->chosenChar();
    m_context.settingsStore().set(&Settings::SelectedChar, chosen);
    const QString keys = charMapKeyText(chosen);
    StatusBarCharMap->setPanelText(1, keys);
    StatusBarCharMap->setPanelText(3, charMapUnicodeKeyText(chosen));
    // A screen reader announces the chosen character with the keys that type it.
    const QString description = chosen > 0 && chosen <= 255
                                    ? stringFromCodePage1252(quint8(chosen)) + u',' + keys
                                    : QString();
    // Settings changes come through here as well, with the same character still chosen. The event
    // is sent only when the text differs, so that a change of colour, for instance, does not make
    // a screen reader repeat the character.
    if (PaintBox1->accessibleDescription() != description) {
        PaintBox1->setAccessibleDescription(description);
        QAccessibleEvent changed(PaintBox1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void CharMapPage::setCharNumbering(quint8 mode)
{
    m_context.settingsStore().set(&Settings::CharNumbering, mode);
    // The tick is set here because a click on the toolbar button reaches this method without any
    // menu item having been triggered. The range check keeps at() from being called with a mode
    // that has no item.
    if (mode < m_numberingItems.size())
        m_numberingItems.at(mode)->setChecked(true);
    PaintBox1->setNumbering(mode);
}

void CharMapPage::Off1Click()
{
    setCharNumbering(CharNumberingMode::Off);
}

void CharMapPage::Character1Click()
{
    setCharNumbering(CharNumberingMode::Character);
}

void CharMapPage::Decimal1Click()
{
    setCharNumbering(CharNumberingMode::Decimal);
}

void CharMapPage::Hexadecimal1Click()
{
    setCharNumbering(CharNumberingMode::Hexadecimal);
}

void CharMapPage::ToolButtonNumber2Click()
{
    // The next mode is worked out from the stored one, so the button goes on from whatever the
    // menu or another user of the settings last set.
    setCharNumbering(nextCharNumbering(m_context.settings().CharNumbering));
}

// The toolbar button and the map's three shortcuts all end here, so the test for a missing choice
// covers each of them.
void CharMapPage::ToolButtonCopyCharClick()
{
    // Code 0 is what a press beside every cell leaves: no character was chosen either.
    const qint16 chosen = PaintBox1->chosenChar();
    if (chosen == -1 || chosen == 0) {
        m_context.reportInformation(tr("Select a character first.\r"
                                       "Press the left mouse button on the character you need."));
        return;
    }
    // As formatted text in the family and as plain text, as a rich-text box copies it.
    copyCharacterToClipboard(stringFromCodePage1252(quint8(chosen & 0xFF)),
                             m_context.currentFontName(), CharacterCopyKind::Selection);
}

void CharMapPage::ToolButtonPreviousFont2Click()
{
    // A step that returns false leaves the map as it is. After a successful one the map is
    // refreshed directly, without the test for an active page that showFamily() makes.
    if (m_context.stepCurrentFont(-1))
        showMap();
}

void CharMapPage::ToolButtonNextFont2Click()
{
    if (m_context.stepCurrentFont(1))
        showMap();
}
