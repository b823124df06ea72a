// The Browser page's installing of font files and uninstalling of a family.
#include "fontfiles/browserpage.h"

#include "context/fontcontext.h"
#include "fontfiles/browserlistmodel.h"
#include "pageframe/installcommands.h"

#include <QTreeView>

void BrowserPage::InstallClick()
{
    ShellListView1Click();
    ToolButtonInstallClick();
}

void BrowserPage::ToolButtonInstallClick()
{
    // The window stays live while an install runs; a second one is refused, as is one during
    // other long work.
    if (m_context.isBusy() || m_installCommands.isRunning())
        return;
    // The preview's font would stay loaded beside the installed copy.
    UnloadPreviewFont();
    const auto *model = static_cast<BrowserListModel *>(ShellListView1->model());
    if (!m_installCommands.install(
            model->items(ShellListView1->rootIndex(), ShellListView1->selectionModel())))
        ShellListView1Click(); // refused: the preview comes back
}

void BrowserPage::UninstallExecute()
{
    m_installCommands.uninstallCurrentFamily();
}
