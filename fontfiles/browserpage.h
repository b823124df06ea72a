#pragma once

#include "fontfiles/folderhistory.h"
#include "pageframe/page.h"

class FontContext;
class InstallCommands;
class QAction;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QMenu;
class QTextEdit;
class QTreeView;
class StatusBar;
class ToolBands;
struct FontFileNames;

// The Browser page: a folder tree, the folders and font files of the chosen folder, the
// preview of the chosen file in its own face, and installing files and uninstalling families.
class BrowserPage : public Page
{
    Q_OBJECT
public:
    // Installing and uninstalling go through `installCommands`.
    BrowserPage(FontContext &context, ToolBands &bands, InstallCommands &installCommands,
                QObject *parent = nullptr);

    QWidget *sheet() const override { return TabSheetInstaller; }
    QString caption() const override { return tr("Browser"); }
    QToolBar *toolBar() const override { return ToolBar5; }
    QWidget *mainControl() const override;
    quint8 Settings::*flag() const override { return &Settings::ShowBrowserTab; }
    QString menuItemName() const override { return QStringLiteral("Browser1"); }
    void shown() override { TabSheetInstallerShow(); }
    // The preview exists only on its page.
    void hidden() override { UnloadPreviewFont(); }
    // The preview is rebuilt for a new style or text.
    void restyle() override { ShellListView1Click(); }
    void sampleTextChanged() override { ShellListView1Click(); }
    void windowClosed() override { UnloadPreviewFont(); }
    bool escapePressed(QWidget *focus) override;
    QList<QMenu *> menus() const override { return {PopupMenuInstall, m_goMenu}; }

    // Shows the page on a path given to the program, relative to `currentFolder`: a folder, or
    // a file's folder with the file chosen. A path that cannot be opened is reported and
    // nothing changes.
    void openInBrowser(const QString &argument, const QString &currentFolder);

    void TabSheetInstallerShow();
    void UnloadPreviewFont();
    void ShellListView1Click();
    void ShellListView1KeyUp();
    void ShellTreeView1Change();
    static bool ShellListView1AddFolder(const QString &path, bool isFolder);
    void FileParserExecute();
    void PopupMenuInstallPopup();
    void SelectAllClick();
    // Installs the chosen font files; nothing happens while an install or an uninstall runs.
    void ToolButtonInstallClick();
    void InstallClick();
    // Uninstalls the current family.
    void UninstallExecute();

    QString BrowserPath, BrowserFamily, BrowserFullName, BrowserVersion, BrowserCopyright;
    // The file whose font is loaded for the preview.
    bool PreviewLoaded = false;
    QString PreviewFile;

    QWidget *TabSheetInstaller = nullptr;
    QToolBar *ToolBar5 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QTreeView *ShellTreeView1 = nullptr, *ShellListView1 = nullptr;
    QTextEdit *RichEdit2 = nullptr;
    StatusBar *StatusBarInstaller = nullptr;
    QMenu *PopupMenuEmpty = nullptr, *PopupMenuInstall = nullptr;
    QAction *Uninstall = nullptr;
    QMenu *goMenu() const { return m_goMenu; }
    QAction *installItem() const { return m_installItem; }
    QAction *goUpAction() const { return m_goUpAction; }
    QAction *goBackAction() const { return m_goBackAction; }
    QAction *goForwardAction() const { return m_goForwardAction; }
    QAction *openLocationAction() const { return m_openLocationAction; }
    QAction *reloadAction() const { return m_reloadAction; }
    QLineEdit *locationEdit() const { return m_locationEdit; }

    // The folder the tree and the list show.
    QString shownFolder() const;
    void GoUpExecute();
    void GoBackExecute();
    void GoForwardExecute();
    void OpenLocationExecute();
    // Goes to the path typed in the location field (a folder, or a file's folder with the file
    // chosen); a path that cannot be opened is reported and the field stays.
    void LocationEditReturn();
    // Reads the list's folder again.
    void ReloadExecute();

private:
    bool isBrowserFileInstalled() const;
    // The names FileParserExecute() read last, as installing judges them.
    FontFileNames browserFileNames() const;
    void writeBrowserPreview(bool installed);
    // The preview of a file that is no usable font says so, and why.
    void writeUnusablePreview(const QString &reason);
    void showBrowserFolder(const QString &folder);
    void chooseBrowserFileWhenListed();
    QFileSystemModel *newEntriesModel();
    void buildNavigation();
    void goThroughHistory(const QString &folder);
    void closeLocation();
    // Back and Forward are offered only when there is a folder that way.
    void updateGoActions();

    FontContext &m_context;
    InstallCommands &m_installCommands;
    bool m_browserOpened = false;  // the page was shown before
    QString m_browserFileToChoose; // chosen in the list once its folder has been read
    FolderHistory m_history;
    bool m_goingThroughHistory = false;
    QMenu *m_goMenu = nullptr;
    QAction *m_installItem = nullptr; // the list menu's "Install"
    // Moving between folders from the keyboard, as in a file manager.
    QAction *m_goUpAction = nullptr;
    QAction *m_goBackAction = nullptr;
    QAction *m_goForwardAction = nullptr;
    QAction *m_openLocationAction = nullptr;
    QAction *m_reloadAction = nullptr;
    QLineEdit *m_locationEdit = nullptr; // shown by Ctrl+L
};
