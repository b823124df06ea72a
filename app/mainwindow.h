#pragma once

#include "app/formenvironment.h"
#include "app/pageentry.h"
#include "app/settings.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class FontContext;
class FontListModel;
class PageControl;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPainter;
class QTableView;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class SingleInstance;
class StatusBar;
class TConfForm;
class TFontCorrespondenceCol;
class TFontSelectedCol;
class TOptionsForm;
class TProgressForm;
class TSplashForm;
class ToolBands;
struct FontFileNames;

// The main window: it owns the shared state, the six pages and their tool bars. Its handlers
// are defined in the folder of the subsystem they belong to.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    using enum Page::Id;

    explicit TForm1(const FormEnvironment &environment, QWidget *parent = nullptr);
    ~TForm1() override;

    // What the pages share.
    FontContext &context() const { return *m_context; }
    // The page of a class.
    template <class P> P &page() const
    {
        P *found = nullptr;
        for (Page *candidate : m_pages)
            if (!found)
                found = qobject_cast<P *>(candidate);
        Q_ASSERT(found);
        return *found;
    }
    bool PreviewLoaded = false;
    QString PreviewFile;

    // Start-up and shutdown.
    void FormCreate();
    void AfterConstruction();
    // Saves the state; false when a save failed and the window must stay open.
    bool FormClose();
    // Creates the about box, the options dialog, the progress window and the uninstall
    // confirmation, in that order, hidden; called once after the window is shown.
    void createSecondaryWindows();
    // Later starts of the program hand their arguments to this window.
    void takeArgumentsFrom(SingleInstance &instance);
    // A later start's arguments: the window comes to the front and opens the path among them
    // as at start, relative to `currentFolder`. While a command runs (a progress window or a
    // dialog is open) this waits until it is done; of several paths that wait, the last opens.
    void openFromAnotherStart(const QStringList &arguments, const QString &currentFolder);

    // Installed list.
    void ListView1SelectItem(int row);
    void SelectFont();
    void RefreshExecute();
    void TabSheetAllShow();

    // Selected list.
    void ListViewSel1SelectItem(int row);
    void SelectFontSel();
    void TabSheetSelShow();

    // Sample text and style.
    // False when the file could not be read; the error has been reported.
    bool loadSampleTexts();
    void ToolButtonIncSize1Click();
    void ToolButtonDecSize1Click();
    void FontReSize(qint8 step);

    // Selected list commands.
    void AddtoselectedAllClick();
    void DeselectClick();
    void PopupMenuAllPopup();
    void PopupMenuSelPopup();

    // Page navigation.
    void PageControl1Change(int index);
    void FormKeyDown(int key);
    void ZoomAllClick();
    void ZoomSelClick();
    void PopupMenuPagesPopup();
    void Selectedlist1Click();
    void Zoom1Click();
    void CharMap1Click();
    void Info1Click();
    void Browser1Click();

    // Quick search.
    void SearchDialogExecute();
    // A character typed in the installed list; true when it was taken for the search.
    bool ListView1KeyPress(QChar key);
    void Edit1Change();
    // A character typed in the search box; true when it was swallowed.
    bool Edit1KeyPress(QChar key);
    void Edit1Exit();
    int ListView1DataFind(const QString &findString, int startIndex);

    // Font files.
    void UnloadPreviewFont();
    void TabSheetInstallerShow();

    // Zoom page.

    // Character map.
    // Shows the keys of the chosen character and tells a screen reader about the choice.
    // x and y are client coordinates of the box.

    void InfoAllClick();

    // Font file browser, installing and uninstalling (fontfiles/).
    QString BrowserPath, BrowserFamily, BrowserFullName, BrowserVersion, BrowserCopyright;
    void ShellListView1Click();
    // Opens the Browser page on a path given to the program: a folder, or a file's folder with
    // the file chosen. A path that cannot be opened is reported and nothing changes.
    void openInBrowser(const QString &argument);
    void openInBrowser(const QString &argument, const QString &currentFolder);
    void ShellListView1KeyUp();
    void ShellTreeView1Change();
    static bool ShellListView1AddFolder(const QString &path, bool isFolder);
    void FileParserExecute();
    void PopupMenuInstallPopup();
    void SelectAllClick();
    void ToolButtonInstallClick();
    void InstallClick();
    void UninstallExecute();
    QTreeView *ShellTreeView1 = nullptr, *ShellListView1 = nullptr;
    QAction *InstallItem = nullptr; // the list menu's "Install"

    // HTML font table. The export returns false when it failed (the error box has said why).
    bool SaveHTMLfileExecute();
    void ToolButtonHTMLTable1Click();
    void GenerateOpen1Click();
    void GenerateEdit1Click();
    // The "</>" button with its menu, for a list page's tool bar.
    QToolButton *addHtmlTableButton(QToolBar *bar, const QString &name);

    // Tray.
    void CreateTrayIcon();
    void DeleteTrayIcon();
    void RestoreMainForm();
    void Exit1Click();
    void WinVisibleExecute();
    void OptionsDialogExecute();

    // About, help and web links.
    void HelpExecute();
    void AboutExecute();
    void Sendemail1Click();
    void Visithomepage1Click();
    // The help's first page, in the program's own folder.
    static QString helpFile();

    // Selects a row of a list from the program; the list's selection handler runs as for a click.
    void selectRow(QTableView *list, int row);

    // Re-applies size, style, alignment, colours and tab visibility to every page after the
    // settings changed (loadSampleTexts() reads a changed sample-text file).
    void applySettings();

    // Message boxes over the window, for the window and its dialogs.
    void reportError(const QString &text) const;
    void reportInformation(const QString &text) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    void connectHandlers();
    void connectTrayHandlers();
    void connectHelpHandlers();

    // Page builders, each in its page's folder, called in page order.
    void buildInstalledPage();
    void buildSelectedPage();
    void buildBrowserPage();

    // The page table.
    void addPage(Page *page);
    Page *activePage() const;
    void pageShown(int index);
    // Gives the page's main control the keyboard focus, so that its keys work at once.
    void focusPage(int page);
    void togglePageFlag(Page *page);

    QTableView *createFontList(const QString &name, FontListModel *model, QMenu *menu);
    void repaintLists();
    // Repaints the installed list, the selected list or the character map, whichever is shown.
    void repaintActiveView();
    // Removes the selected-list entry at CurrentSelectedIndex and brings the list up to date.
    void removeSelectedEntry();
    void showNoSelectedFonts();
    void installedPageChosen();
    void selectedPageChosen();
    bool isInsideThisWindow(QObject *object) const;
    void applyListFontSize();
    void applyTextAlignment();
    void applyTabVisibility();
    // Shows a page for the user, as a menu of another page does.
    void openPage(int page);
    void fontsChanged();

    // Font file browser (fontfiles/).
    // Connects a list's "Uninstall" menu item and its Del key.
    void connectUninstall(QTableView *list, QAction *menuItem);
    bool isBrowserFileInstalled() const;
    // The names FileParserExecute() read last, as installing judges them.
    FontFileNames browserFileNames() const;
    void writeBrowserPreview(bool installed);
    // The preview of a file that is no usable font says so, and why.
    void writeUnusablePreview(const QString &reason);

    QList<Page *> m_pages;
    ToolBands *m_bands = nullptr;
    // The selected list's commands that need an entry to act on.
    QList<QAction *> m_selectedEntryCommands;

    FormEnvironment m_env;
    std::unique_ptr<FontContext> m_context;
    bool m_browserOpened = false;  // the Browser page was shown before
    QString m_browserFileToChoose; // chosen in the list once its folder has been read
    void showBrowserFolder(const QString &folder);
    void chooseBrowserFileWhenListed();
    bool m_afterConstructionDone = false;
    // The arguments of a later start, while they wait for a running command to end.
    QStringList m_anotherStartArguments;
    QString m_anotherStartFolder;
    bool m_anotherStartWaiting = false;
    void openFromAnotherStartWhenIdle();
    // The window's state before its last minimise, and whether it is hidden in the tray.
    Qt::WindowStates m_stateBeforeMinimize = Qt::WindowMaximized;
    bool m_hiddenInTray = false;

public:
    // The secondary windows; they live as long as the main window, which owns them.
    TSplashForm *SplashForm = nullptr;
    TOptionsForm *OptionsForm = nullptr;
    TProgressForm *ProgressForm = nullptr;
    TConfForm *ConfForm = nullptr;

    // Controls, named as in the window's design.
    QWidget *CoolBar1 = nullptr;
    QToolBar *ToolBar1 = nullptr, *ToolBar5 = nullptr;
    PageControl *PageControl1 = nullptr;
    QWidget *TabSheetAll = nullptr, *TabSheetSel = nullptr, *TabSheetInstaller = nullptr;
    QTableView *ListView1 = nullptr, *ListViewSel1 = nullptr;
    FontListModel *ListView1Data = nullptr, *ListViewSel1Data = nullptr;
    StatusBar *StatusBarAll = nullptr, *StatusBarSel = nullptr, *StatusBarInstaller = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox5 = nullptr;
    QGroupBox *GroupBoxSearchAll = nullptr;
    QLineEdit *Edit1 = nullptr;
    QTextEdit *RichEdit2 = nullptr;
    QTimer *Timer2 = nullptr;
    QMenu *PopupMenuAll = nullptr, *PopupMenuSel = nullptr, *PopupMenuPages = nullptr,
          *PopupMenuMain = nullptr, *PopupMenuEmpty = nullptr, *PopupMenuInstall = nullptr,
          *PopupMenuHTML = nullptr, *PopupMenuTray = nullptr;
    QAction *AddtoselectedAll = nullptr, *Deselect = nullptr;
    QObject *ActionList1 = nullptr; // parent of the window's actions
    QAction *Help = nullptr, *About = nullptr, *Refresh = nullptr, *SearchDialog = nullptr,
            *Uninstall = nullptr, *WinVisible = nullptr, *OptionsDialog = nullptr,
            *SaveHTMLfile = nullptr;
};
