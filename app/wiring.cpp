// Connects the window's controls to their handlers, the page table to the pages, and the keys
// the window sees first.
#include "app/mainwindow.h"

#include "context/fontcontext.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/toolbands.h"
#include "pageframe/toolicons.h"
#include "platform/trayicon.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTabBar>

void TForm1::connectHandlers()
{
    connect(PageControl1, &PageControl::pageChangedByUser, this, &TForm1::PageControl1Change);
    PageControl1->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                PopupMenuPages->popup(PageControl1->tabBar()->mapToGlobal(pos));
            });
    connect(PopupMenuPages, &QMenu::aboutToShow, this, &TForm1::PopupMenuPagesPopup);
    connect(Refresh, &QAction::triggered, this, &TForm1::RefreshExecute);

    // What changed in the context reaches the page on show.
    connect(m_context.get(), &FontContext::fontsChanged, this, [this] { activePage()->repaint(); });
    connect(m_context.get(), &FontContext::styleChanged, this, [this] { activePage()->restyle(); });
    connect(m_context.get(), &FontContext::sampleTextChanged, this,
            [this] { activePage()->sampleTextChanged(); });
    // A page's tab follows its flag, whoever changed it.
    connect(
        &m_context->settingsStore(), &SettingsStore::changed, this, [this](SettingsField field) {
            if (field >= SettingsField::ShowSelectedTab && field <= SettingsField::ShowBrowserTab)
                applyTabVisibility();
        });

    connect(Help, &QAction::triggered, this, &TForm1::HelpExecute);
    connect(About, &QAction::triggered, this, &TForm1::AboutExecute);
    connect(Sendemail1, &QAction::triggered, this, &TForm1::Sendemail1Click);
    connect(Visithomepage1, &QAction::triggered, this, &TForm1::Visithomepage1Click);
    connect(OptionsDialog, &QAction::triggered, this, &TForm1::OptionsDialogExecute);
    connect(m_quitAction, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    if (m_env.tray) {
        connect(m_env.tray, &TrayIcon::leftButtonPressed, this, &TForm1::RestoreMainForm);
        // A window hidden in a notification area that went away would have no way back.
        connect(m_env.tray, &TrayIcon::presenceChanged, this, [this] {
            if (m_hiddenInTray && !m_env.tray->isPresent() && !m_context->isClosed())
                RestoreMainForm();
        });
    }

    qApp->installEventFilter(this);
}

void TForm1::RefreshExecute()
{
    // An install or an export that runs has the window to itself.
    if (!m_context->isBusy())
        m_context->RefreshExecute();
}

void TForm1::PageControl1Change(int index)
{
    m_pages.at(index)->chosen();
    // The arrow keys go on moving between the tabs.
    PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    for (Page *page : std::as_const(m_pages))
        page->pageChosen();
}

void TForm1::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return;
    Page *installed = m_pages.at(PageAll);
    PageControl1->setActivePage(PageAll);
    installed->chosen();
    installed->opened();
}

void TForm1::PopupMenuPagesPopup()
{
    for (const Page *page : std::as_const(m_pages)) {
        QAction *item = m_pageMenuItems.value(page);
        if (!item)
            continue; // a page that cannot be hidden
        const bool shown = isTabFlagSet(page);
        item->setChecked(shown);
        item->setIcon(pageStateIcon(shown));
    }
}

void TForm1::Selectedlist1Click()
{
    togglePageFlag(m_pages.at(PageSel));
}

void TForm1::Zoom1Click()
{
    togglePageFlag(m_pages.at(PageScal));
}

void TForm1::CharMap1Click()
{
    togglePageFlag(m_pages.at(PageCharMap));
}

void TForm1::Characters1Click()
{
    togglePageFlag(m_pages.at(PageCharacters));
}

void TForm1::Info1Click()
{
    togglePageFlag(m_pages.at(PageInfo));
}

void TForm1::Browser1Click()
{
    togglePageFlag(m_pages.at(PageInstaller));
}

bool TForm1::isInPlaceEditor(const QWidget *widget)
{
    // An item view's editor (a rename in place) sits on the view's viewport; Esc there ends the
    // edit and nothing else.
    const QWidget *viewport = widget->parentWidget();
    const auto *view =
        qobject_cast<const QAbstractItemView *>(viewport ? viewport->parentWidget() : nullptr);
    return view && view->viewport() == viewport;
}

bool TForm1::isInsideThisWindow(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == this;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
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
    // receiver. Esc still reaches the control, and the pages see the characters typed in their
    // own controls.
    QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (watched == first && key->key() == Qt::Key_Escape && !isInPlaceEditor(first) &&
        !activePage()->escapePressed(first))
        FormKeyDown(Qt::Key_Escape);
    return false;
}
