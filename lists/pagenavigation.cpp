// Moving between the pages, the page menu and Esc.
#include "app/mainwindow.h"

#include "app/fontcontext.h"

#include "app/toolicons.h"
#include "lists/fontlistmodel.h"
#include "platform/fonttable.h"
#include "widgets/pagecontrol.h"
#include "widgets/statusbar.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTableView>

void TForm1::PageControl1Change(int index)
{
    UnloadPreviewFont();
    // The new page's own handler runs before the loop below tells all pages, so they find the
    // current list and font already set.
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
    // These are the steps of installedPageChosen, done here as well so that Esc gives the same
    // state when the installed page is already active and the page does not change.
    PageControl1->setActivePage(PageAll);
    m_context->setCurrentListIsAll(true);
    m_context->clampCurrentFontIndex();
    m_context->setCurrentFontName(m_context->fontTable().family(m_context->currentFontIndex()));
    selectRow(ListView1, m_context->currentFontIndex());
    focusPage(PageAll);
}

void TForm1::ZoomAllClick()
{
    PageControl1->setActivePage(PageScal);
    // Has to follow the page change, because PageControl1Change leaves the focus on the tab bar.
    focusPage(PageScal);
}

void TForm1::ZoomSelClick()
{
    PageControl1->setActivePage(PageScal);
    focusPage(PageScal);
}

void TForm1::PopupMenuPagesPopup()
{
    for (const Page *page : std::as_const(m_pages)) {
        // A page without a flag cannot be switched on and off, so it has no item to update.
        if (!page->flag())
            continue;
        auto *item = PopupMenuPages->findChild<QAction *>(page->menuItemName());
        // The flag is a pointer to a member of the settings, which lets one loop read a different
        // setting for each page; any value but 0 means shown.
        const bool shown = m_context->settings().*(page->flag()) != 0;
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

void TForm1::Info1Click()
{
    togglePageFlag(m_pages.at(PageInfo));
}

void TForm1::Browser1Click()
{
    togglePageFlag(m_pages.at(PageInstaller));
}
