// Connects the window's controls to their handlers, and the keys the window sees first.
#include "app/mainwindow.h"

#include "lists/pagecontrol.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

namespace {
QAction *item(QMenu *menu, const char *name)
{
    return menu->findChild<QAction *>(QLatin1String(name));
}
} // namespace

void TForm1::connectHandlers()
{
    connect(findChild<QToolButton *>(QStringLiteral("ToolButtonIncSize1")), &QToolButton::clicked,
            this, &TForm1::ToolButtonIncSize1Click);
    connect(findChild<QToolButton *>(QStringLiteral("ToolButtonDecSize1")), &QToolButton::clicked,
            this, &TForm1::ToolButtonDecSize1Click);
    connect(Bold, &QAction::triggered, this, &TForm1::BoldExecute);
    connect(Italic, &QAction::triggered, this, &TForm1::ItalicExecute);
    connect(UnderLine, &QAction::triggered, this, &TForm1::UnderLineExecute);
    connect(StrikeOut, &QAction::triggered, this, &TForm1::StrikeOutExecute);
    connect(StyleChange, &QAction::triggered, this, &TForm1::StyleChangeExecute);
    connect(GetTestText, &QAction::triggered, this, &TForm1::GetTestTextExecute);
    connect(SearchDialog, &QAction::triggered, this, &TForm1::SearchDialogExecute);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm1::ComboBox1Change);
    connect(ComboBox4, &QComboBox::editTextChanged, this, &TForm1::ComboBox4Change);
    connect(ComboBox5, &QComboBox::editTextChanged, this, &TForm1::ComboBox5Change);

    connect(item(PopupMenuAll, "ZoomAll"), &QAction::triggered, this, &TForm1::ZoomAllClick);
    connect(item(PopupMenuAll, "CharMapAll"), &QAction::triggered, this, &TForm1::CharMapAllClick);
    connect(item(PopupMenuAll, "InfoAll"), &QAction::triggered, this, &TForm1::InfoAllClick);
    connect(item(PopupMenuAll, "AddtoselectedAll"), &QAction::triggered, this,
            &TForm1::AddtoselectedAllClick);
    connect(item(PopupMenuSel, "ZoomSel"), &QAction::triggered, this, &TForm1::ZoomSelClick);
    connect(item(PopupMenuSel, "CharMapSel"), &QAction::triggered, this, &TForm1::CharMapAllClick);
    connect(item(PopupMenuSel, "InfoSel"), &QAction::triggered, this, &TForm1::InfoAllClick);
    connect(item(PopupMenuSel, "Deselect"), &QAction::triggered, this, &TForm1::DeselectClick);
    connect(PopupMenuAll, &QMenu::aboutToShow, this, &TForm1::PopupMenuAllPopup);
    connect(PopupMenuSel, &QMenu::aboutToShow, this, &TForm1::PopupMenuSelPopup);

    // A context-menu key works while its list has the focus, as the menu item would after the
    // menu's own check.
    auto listKey = [this](QTableView *list, const QKeySequence &key, auto handler) {
        auto *shortcut = new QShortcut(key, list);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    listKey(ListView1, QKeySequence(Qt::Key_Insert), [this] {
        PopupMenuAllPopup();
        if (item(PopupMenuAll, "AddtoselectedAll")->isEnabled())
            AddtoselectedAllClick();
    });
    listKey(ListViewSel1, QKeySequence(Qt::Key_Insert), [this] {
        PopupMenuSelPopup();
        if (item(PopupMenuSel, "Deselect")->isEnabled())
            DeselectClick();
    });

    connect(PageControl1, &PageControl::pageChangedByUser, this, &TForm1::PageControl1Change);
    PageControl1->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                PopupMenuPages->popup(PageControl1->tabBar()->mapToGlobal(pos));
            });
    connect(PopupMenuPages, &QMenu::aboutToShow, this, &TForm1::PopupMenuPagesPopup);
    connect(item(PopupMenuPages, "Selectedlist1"), &QAction::triggered, this,
            &TForm1::Selectedlist1Click);
    connect(item(PopupMenuPages, "Zoom1"), &QAction::triggered, this, &TForm1::Zoom1Click);
    connect(item(PopupMenuPages, "CharMap1"), &QAction::triggered, this, &TForm1::CharMap1Click);
    connect(item(PopupMenuPages, "Info1"), &QAction::triggered, this, &TForm1::Info1Click);
    connect(item(PopupMenuPages, "Browser1"), &QAction::triggered, this, &TForm1::Browser1Click);

    auto button = [this](const char *name) {
        return findChild<QToolButton *>(QLatin1String(name));
    };
    connect(button("ToolButtonPreviousFont4"), &QToolButton::clicked, this,
            &TForm1::ToolButtonPreviousFont4Click);
    connect(button("ToolButtonNextFont4"), &QToolButton::clicked, this,
            &TForm1::ToolButtonNextFont4Click);
    connect(button("ToolButtonPreviousFont2"), &QToolButton::clicked, this,
            &TForm1::ToolButtonPreviousFont2Click);
    connect(button("ToolButtonNextFont2"), &QToolButton::clicked, this,
            &TForm1::ToolButtonNextFont2Click);
    connect(button("ToolButtonNumber2"), &QToolButton::clicked, this,
            &TForm1::ToolButtonNumber2Click);
    connect(button("ToolButtonCopyChar"), &QToolButton::clicked, this,
            &TForm1::ToolButtonCopyCharClick);
    connect(item(PopupMenuNum, "Off1"), &QAction::triggered, this, &TForm1::Off1Click);
    connect(item(PopupMenuNum, "Character1"), &QAction::triggered, this, &TForm1::Character1Click);
    connect(item(PopupMenuNum, "Decimal1"), &QAction::triggered, this, &TForm1::Decimal1Click);
    connect(item(PopupMenuNum, "Hexadecimal1"), &QAction::triggered, this,
            &TForm1::Hexadecimal1Click);
    connect(PaintBox1, &CharMapBox::paintRequested, this, &TForm1::PaintBox1Paint);
    connect(PaintBox1, &CharMapBox::mouseDown, this, &TForm1::PaintBox1MouseDown);

    connectUninstall();
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    Edit1->installEventFilter(this);
    qApp->installEventFilter(this);
}

bool TForm1::isInsideThisWindow(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == this;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Edit1Exit();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (!isInsideThisWindow(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (event->type() == QEvent::ShortcutOverride) {
        // The window's own keys win over what a text box would do with them (Shift+Ins pastes).
        const QKeySequence pressed(key->keyCombination());
        for (QAction *action :
             {Help, Bold, Italic, UnderLine, StrikeOut, GetTestText, SearchDialog})
            if (action->shortcut() == pressed)
                return true;
        return false;
    }

    // A key travels up from the focused control; the window looks at it once, at its first
    // receiver. Esc still reaches the control.
    QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (watched != first)
        return false;
    if (key->key() == Qt::Key_Escape)
        FormKeyDown(Qt::Key_Escape);
    const QString text = key->text();
    if (text.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
        key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (watched == ListView1)
        return ListView1KeyPress(text.at(0));
    if (watched == Edit1)
        return Edit1KeyPress(text.at(0));
    return false;
}
