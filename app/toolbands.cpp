// The pieces every page's tool-bar band is made of.
#include "app/mainwindow.h"

#include "app/toolicons.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Builds one tool-bar band: a fixed bar goes into CoolBar1's layout and gets its help button, and
// the other methods then append to the bar they are given, so the order of calls is the order on
// screen. Plain and action buttons alike pass through addButton, which sets the common look. Style
// buttons and sample boxes are also collected in member lists that span the bands. CoolBar1 needs
// its layout, and the style actions must exist, before these methods run.
QToolBar *TForm1::addToolBand(int number)
{
    auto *bar = new QToolBar(CoolBar1);
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(number));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setMinimumHeight(38);
    CoolBar1->layout()->addWidget(bar);
    QToolButton *help = addActionButton(bar, Help, QStringLiteral("ToolButtonHelp%1").arg(number));
    help->setMenu(PopupMenuMain);
    help->setPopupMode(QToolButton::MenuButtonPopup);
    // Replaces the 40 x 38 set by addButton; the extra 12 pixels leave room for the menu arrow.
    help->setFixedSize(52, 38);
    return bar;
}

QToolButton *TForm1::addActionButton(QToolBar *bar, QAction *action, const QString &name)
{
    // Hint and icon stay empty because setDefaultAction takes text, icon, tool tip and state from
    // the action, and keeps following it.
    QToolButton *button = addButton(bar, name, QString(), QString());
    button->setDefaultAction(action);
    return button;
}

QToolButton *TForm1::addButton(QToolBar *bar, const QString &name, const QString &hint,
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

void TForm1::addStyleButtons(QToolBar *bar, const QString &suffix)
{
    // The buttons show the style's state; a click runs the action, which sets all four.
    const std::pair<QAction *, const char *> styles[] = {
        {Bold, "Bold"}, {Italic, "Italic"}, {UnderLine, "UnderLine"}, {StrikeOut, "StrikeOut"}};
    for (int b = 0; b < 4; ++b) {
        const auto &[action, name] = styles[b];
        // The parts join to names such as "ToolButtonBold" plus the suffix. The action is not made
        // the button's default action, so its tip and icon are copied once, here.
        QToolButton *button =
            addButton(bar, QStringLiteral("ToolButton") + QLatin1String(name) + suffix,
                      action->toolTip(), QString());
        button->setIcon(action->icon());
        button->setCheckable(true);
        // clicked comes only from a user's click or a click() call, not from setChecked, so
        // updating a button's state does not trigger the action again.
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        // Index b follows the order of the table above: 0 is Bold, 3 is StrikeOut.
        m_styleButtons[b] << button;
    }
}

QComboBox *TForm1::addSampleBox(QToolBar *bar, const QString &name)
{
    auto *box = new QComboBox(bar);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(145);
    box->setToolTip(QStringLiteral("Enter your test text here"));
    QPalette palette = box->palette();
    // All three channels are equal, so their order does not matter: 206 * 65536 + 206 * 256 + 206
    // = 13553358.
    palette.setColor(QPalette::Base, QColor(206, 206, 206)); // colour value 13553358
    box->setPalette(palette);
    bar->addWidget(box);
    m_sampleBoxes << box;
    return box;
}

void TForm1::addOptionsButton(QToolBar *bar, const QString &suffix)
{
    addActionButton(bar, OptionsDialog, QStringLiteral("ToolButtonOptions") + suffix);
}

QMenu *TForm1::newMenu(const QString &name)
{
    // The window owns the menu through the parent; the caller need not delete it.
    auto *menu = new QMenu(this);
    menu->setObjectName(name);
    return menu;
}

QAction *TForm1::addMenuItem(QMenu *menu, const QString &name, const QString &caption,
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
