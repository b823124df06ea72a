// Connects the window's controls to their handlers, and the keys the window sees first.
#include "app/mainwindow.h"

#include "app/toolbands.h"
#include "widgets/pagecontrol.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>

void TForm1::connectHandlers()
{
    // The window-wide commands; each page connects its own controls.
    connect(SearchDialog, &QAction::triggered, this, &TForm1::SearchDialogExecute);

    connect(PageControl1, &PageControl::pageChangedByUser, this, &TForm1::PageControl1Change);
    PageControl1->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                PopupMenuPages->popup(PageControl1->tabBar()->mapToGlobal(pos));
            });
    connect(PopupMenuPages, &QMenu::aboutToShow, this, &TForm1::PopupMenuPagesPopup);

    qApp->installEventFilter(this);
    connectTrayHandlers();
    connectHelpHandlers();
    connect(OptionsDialog, &QAction::triggered, this, &TForm1::OptionsDialogExecute);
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
        for (QAction *action : m_bands->windowActions())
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
    // The selected list finds nothing by typing: its own type-ahead would change the family.
    if (watched == ListViewSel1)
        return text.at(0).isPrint();
    if (watched == Edit1)
        return Edit1KeyPress(text.at(0));
    return false;
}
