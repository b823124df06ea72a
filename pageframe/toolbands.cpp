/*
 * Builds the tool bars stacked in the window's cool bar and keeps their style buttons and sample
 * boxes in step with one shared FontContext. A click, key or edit changes only the context or its
 * samples; the context's signals then bring the new state back through showStyle(),
 * fillSampleBoxes() and showSampleText(). Those three reach the widgets through lists that
 * addStyleButtons() and addSampleBox() fill. The constructor makes the actions first, because the
 * bands copy from them or show them.
 */
#include "pageframe/toolbands.h"

#include "context/fontcontext.h"
#include "pageframe/toolicons.h"
#include "platform/fontstyle.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

ToolBands::ToolBands(FontContext &context, QWidget *window, QWidget *coolBar, QAction *help,
                     QMenu *helpMenu, QAction *options, QObject *actions)
    : QObject(window), m_context(context), m_window(window), m_coolBar(coolBar), m_help(help),
      m_helpMenu(helpMenu), m_options(options)
{
    Bold = newAction(actions, QStringLiteral("Bold"), tr("Bold"), tr("Bold"),
                     QKeySequence(Qt::CTRL | Qt::Key_B));
    Italic = newAction(actions, QStringLiteral("Italic"), tr("Italic"), tr("Italic"),
                       QKeySequence(Qt::CTRL | Qt::Key_I));
    UnderLine = newAction(actions, QStringLiteral("UnderLine"), tr("UnderLine"), tr("Underline"),
                          QKeySequence(Qt::CTRL | Qt::Key_U));
    StrikeOut = newAction(actions, QStringLiteral("StrikeOut"), tr("StrikeOut"), tr("Strike out"),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    GetTestText =
        newAction(actions, QStringLiteral("GetTestText"), tr("Get text from clipboard"),
                  tr("Get text from clipboard"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    StyleChange = newAction(actions, QStringLiteral("StyleChange"), tr("StyleChange"));
    // Set before any band is built: addStyleButtons() copies an action's icon once and does not
    // follow later changes.
    Bold->setIcon(themeIcon(QStringLiteral("format-text-bold")));
    Italic->setIcon(themeIcon(QStringLiteral("format-text-italic")));
    UnderLine->setIcon(themeIcon(QStringLiteral("format-text-underline")));
    StrikeOut->setIcon(themeIcon(QStringLiteral("format-text-strikethrough")));
    GetTestText->setIcon(themeIcon(QStringLiteral("edit-paste")));
    // StyleChange is left out, as it has no key for the window to answer.
    for (QAction *action : {Bold, Italic, UnderLine, StrikeOut, GetTestText})
        addWindowAction(action);

    connect(Bold, &QAction::triggered, this, &ToolBands::BoldExecute);
    connect(Italic, &QAction::triggered, this, &ToolBands::ItalicExecute);
    connect(UnderLine, &QAction::triggered, this, &ToolBands::UnderLineExecute);
    connect(StrikeOut, &QAction::triggered, this, &ToolBands::StrikeOutExecute);
    connect(StyleChange, &QAction::triggered, &m_context, &FontContext::StyleChangeExecute);
    connect(GetTestText, &QAction::triggered, this, &ToolBands::GetTestTextExecute);

    // Either signal leads to a full reread of FontStyle, so showStyle() needs no argument and an
    // extra run does no harm.
    connect(&m_context, &FontContext::styleChanged, this, &ToolBands::showStyle);
    connect(&m_context, &FontContext::settingsChanged, this, &ToolBands::showStyle);
    connect(&m_context, &FontContext::sampleTextsLoaded, this, &ToolBands::fillSampleBoxes);
    connect(&m_context, &FontContext::sampleTextChanged, this, &ToolBands::showSampleText);
}

QAction *ToolBands::newAction(QObject *parent, const QString &name, const QString &caption,
                              const QString &hint, const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(name);
    // Without a hint the tool tip falls back to the caption, while the status tip stays empty.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void ToolBands::addWindowAction(QAction *action)
{
    action->setShortcutContext(Qt::WindowShortcut);
    // Being a child of some object is not enough for a shortcut to work: the action must also
    // belong to a widget, here the window.
    m_window->addAction(action);
    m_windowActions << action;
}

QToolBar *ToolBands::addToolBand(int number)
{
    auto *bar = new QToolBar(m_coolBar);
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(number));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setMinimumHeight(38);
    // The cool bar must have its layout before the first band is added.
    m_coolBar->layout()->addWidget(bar);
    QToolButton *help =
        addActionButton(bar, m_help, QStringLiteral("ToolButtonHelp%1").arg(number));
    help->setMenu(m_helpMenu);
    // The button's main part triggers the help action and its arrow opens the menu, which all
    // bands share and no button owns.
    help->setPopupMode(QToolButton::MenuButtonPopup);
    // Replaces the 40 by 38 set in addButton(); the 12 extra pixels make room for the arrow.
    help->setFixedSize(52, 38);
    return bar;
}

QToolButton *ToolBands::addActionButton(QToolBar *bar, QAction *action, const QString &name)
{
    QToolButton *button = addButton(bar, name, QString(), QString());
    // The button takes its text, icon, tool tip and enabled state from the action and follows its
    // changes, which is why addButton() gets an empty hint and icon name.
    button->setDefaultAction(action);
    return button;
}

QToolButton *ToolBands::addButton(QToolBar *bar, const QString &name, const QString &hint,
                                  const QString &iconName)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolTip(hint);
    if (!iconName.isEmpty())
        button->setIcon(themeIcon(iconName));
    button->setFixedSize(40, 38);
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    // The keyboard stays with the sample box, the tabs and the page's controls.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

void ToolBands::addStyleButtons(QToolBar *bar, const QString &suffix)
{
    // The buttons show the style's state; a click runs the action, which sets all four.
    const std::pair<QAction *, const char *> styles[] = {
        {Bold, "Bold"}, {Italic, "Italic"}, {UnderLine, "UnderLine"}, {StrikeOut, "StrikeOut"}};
    // The order of the table is also the order of the style bits and of m_styleButtons. With
    // FontStyle 5, b = 0 (bit 1) and b = 2 (bit 4) are checked: Bold and UnderLine.
    for (int b = 0; b < 4; ++b) {
        const auto &[action, name] = styles[b];
        QToolButton *button =
            addButton(bar, QStringLiteral("ToolButton") + QLatin1String(name) + suffix,
                      action->toolTip(), QString());
        // Icon and tool tip are copied instead of using setDefaultAction(), which would also take
        // over the action's checkable state, and these actions are not checkable.
        button->setIcon(action->icon());
        button->setCheckable(true);
        button->setChecked(m_context.settings().FontStyle & (1 << b));
        // A click has already flipped this button's own check mark; showStyle() then sets it, and
        // its twins on the other bands, from the context.
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        // The main menu offers the command itself, with its key.
        button->setProperty("command", QVariant::fromValue(action));
        m_styleButtons[b] << button;
    }
}

void ToolBands::addGetTextButton(QToolBar *bar, const QString &suffix)
{
    addActionButton(bar, GetTestText, QStringLiteral("ToolButtonGetText") + suffix);
}

QComboBox *ToolBands::addSampleBox(QToolBar *bar, const QString &name)
{
    auto *box = new QComboBox(bar);
    box->setObjectName(name);
    box->setEditable(true);
    // Pressing Enter must not add the typed text to the list, which holds just the loaded samples.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(145);
    box->setToolTip(tr("Enter your test text here"));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(206, 206, 206)); // colour value 13553358
    box->setPalette(palette);
    bar->addWidget(box);
    m_sampleBoxes << box;
    // Runs for typing and for a pick from the list alike. m_editedBox is set only during the call,
    // so that showSampleText(), when the context's signal arrives within it, passes over this box;
    // rewriting it would throw the cursor to the start at every letter.
    connect(box, &QComboBox::editTextChanged, this, [this, box] {
        m_editedBox = box;
        m_context.samples().setTestText(box->currentText());
        m_editedBox = nullptr;
    });
    return box;
}

void ToolBands::addOptionsButton(QToolBar *bar, const QString &suffix)
{
    addActionButton(bar, m_options, QStringLiteral("ToolButtonOptions") + suffix);
}

QMenu *ToolBands::newMenu(QWidget *parent, const QString &name)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

QAction *ToolBands::addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                                const QKeySequence &shortcut)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) {
        // Shown in the menu; the key itself is handled where its list has the focus.
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    return item;
}

void ToolBands::BoldExecute()
{
    // Changes the context alone; the buttons follow through showStyle(). The other three style
    // commands work the same way.
    m_context.toggleStyle(FontStyleBits::Bold);
}

void ToolBands::ItalicExecute()
{
    m_context.toggleStyle(FontStyleBits::Italic);
}

void ToolBands::UnderLineExecute()
{
    m_context.toggleStyle(FontStyleBits::Underline);
}

void ToolBands::StrikeOutExecute()
{
    m_context.toggleStyle(FontStyleBits::StrikeOut);
}

void ToolBands::GetTestTextExecute()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        m_context.reportError(tr("Cannot open clipboard"));
        return;
    }
    // A clipboard without text gives an empty string, which is passed on as it is. No box is being
    // edited here, so showSampleText() writes to all of them.
    m_context.samples().setTestText(clipboard->text(QClipboard::Clipboard));
}

void ToolBands::showStyle()
{
    for (int b = 0; b < 4; ++b)
        for (QToolButton *button : std::as_const(m_styleButtons[b]))
            button->setChecked(m_context.settings().FontStyle & (1 << b));
}

void ToolBands::fillSampleBoxes()
{
    for (QComboBox *box : std::as_const(m_sampleBoxes)) {
        // Without the blocker, clear() alone would send an empty text through the box's change
        // handler into the samples.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(m_context.samples().sampleTexts());
        box->setCurrentIndex(0);
        // Shows a text longer than the box from its beginning.
        box->lineEdit()->setCursorPosition(0);
    }
}

void ToolBands::showSampleText()
{
    // Written from the program: the boxes' change handlers must not run. The box being typed in
    // keeps its text and cursor.
    for (QComboBox *box : std::as_const(m_sampleBoxes)) {
        if (box == m_editedBox)
            continue;
        const QSignalBlocker blocker(box);
        box->setEditText(m_context.testText());
        box->lineEdit()->setCursorPosition(0);
    }
}
