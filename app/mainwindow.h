#pragma once

#include "app/formenvironment.h"
#include "app/pageentry.h"
#include "app/settings.h"
#include "fontfiles/fontfolderscanner.h"
#include "views/charmapbox.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

#include <array>
#include <future>
#include <memory>
#include <optional>

class FontListModel;
class FontTable;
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
struct FontFileNames;

// The main window: it owns the shared state, the six pages and their tool bars. Its handlers
// are defined in the folder of the subsystem they belong to.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    enum Page {
        PageAll = 0,
        PageSel = 1,
        PageScal = 2,
        PageCharMap = 3,
        PageInfo = 4,
        PageInstaller = 5
    };
    static constexpr int TestTextLimit = 298;

    explicit TForm1(const FormEnvironment &environment, QWidget *parent = nullptr);
    ~TForm1() override;

    // Shared state.
    ::Settings Settings;
    QString ProgramFolder;
    QString FontsFolder;
    QString TestText;
    QString CurrentFontName;
    qint32 CurrentFontIndex = 0;
    qint32 CurrentSelectedIndex = 0;
    qint32 LastFontCount = 0;
    bool CurrentListIsAll = true;
    bool PreviewLoaded = false;
    QString PreviewFile;
    std::unique_ptr<TFontCorrespondenceCol> FontIndex;
    std::unique_ptr<TFontSelectedCol> SelectedFonts;

    FontTable &fontTable() const { return *m_fontTable; }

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

    // The shell folders the program asks for.
    enum class ShellFolder { Fonts };
    // The folder's path without a trailing slash; empty when there is none.
    QString ShellGetFolderPath(ShellFolder folder) const;
    static QString MakeItAString(qint32 value);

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
    void setTestText(const QString &text);
    // False when the file could not be read; the error has been reported.
    bool loadSampleTexts();
    void ToolButtonIncSize1Click();
    void ToolButtonDecSize1Click();
    void FontReSize(qint8 step);
    void BoldExecute();
    void ItalicExecute();
    void UnderLineExecute();
    void StrikeOutExecute();
    void StyleChangeExecute();
    void ComboBox1Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void GetTestTextExecute();

    // Selected list commands.
    bool IsInSelectedList() const;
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
    // Rebuilds FontIndex from every font folder.
    void ScanFontFolder();
    // At start-up: indexes the user's font folder now and every other one after the first paint.
    void startFontIndex();
    // Completes FontIndex at once when the scan after the first paint has not finished yet
    // (waiting for it when it is running).
    void completeFontIndex();
    // Writes the family names read from font files for the next start, when they changed.
    void saveFamilyNameCache();
    void UnloadPreviewFont();
    void TabSheetInfoShow();
    void TabSheetInstallerShow();

    // Zoom page.
    void TabSheetScalShow();
    void ToolButtonPreviousFont4Click();
    void ToolButtonNextFont4Click();

    // Character map.
    void TabSheetCharMapShow();
    void CharMapAllClick();
    void PaintBox1Paint(QPainter &canvas);
    // What the next paint of the map draws.
    CharMapState charMapState() const;
    // Shows the keys of the chosen character and tells a screen reader about the choice.
    void showCharMapKey();
    // x and y are client coordinates of the box.
    void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);
    void Off1Click();
    void Character1Click();
    void Decimal1Click();
    void Hexadecimal1Click();
    void ToolButtonNumber2Click();
    void ToolButtonCopyCharClick();
    void ToolButtonPreviousFont2Click();
    void ToolButtonNextFont2Click();

    void InfoAllClick();

    // Font file browser, installing and uninstalling (fontfiles/).
    QString BrowserPath, BrowserFamily, BrowserFullName, BrowserVersion, BrowserCopyright;
    bool UninstallConfirmed = false;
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
    // A state file (QLV.cfg, TestText.txt...) in the program's folder.
    QString stateFile(const char *name) const { return ProgramFolder + QLatin1String(name); }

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
    void buildZoomPage();
    void buildCharMapPage();
    void buildInfoPage();
    void buildBrowserPage();

    // The page table.
    QWidget *addPage(int index, const QString &name, const QString &caption);
    void registerPage(int index, PageEntry entry);
    const PageEntry &activePage() const;
    // The page menu's item of a page whose tab can be hidden.
    QAction *addPageMenuItem(const QString &name, const QString &caption);
    void showToolBarOf(int page);
    // Gives the page's main control the keyboard focus, so that its keys work at once.
    void focusPage(int page);
    void togglePageFlag(int page);

    // Pieces of the tool bars, shared by every page's band (app/toolbands.cpp).
    // The band "ToolBar<number>" under the others, starting with the help drop-down.
    QToolBar *addToolBand(int number);
    QToolButton *addActionButton(QToolBar *bar, QAction *action, const QString &name);
    QToolButton *addButton(QToolBar *bar, const QString &name, const QString &hint,
                           const QString &iconName);
    void addStyleButtons(QToolBar *bar, const QString &suffix);
    QComboBox *addSampleBox(QToolBar *bar, const QString &name);
    void addOptionsButton(QToolBar *bar, const QString &suffix);
    QMenu *newMenu(const QString &name);
    static QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption,
                                const QKeySequence &shortcut = {});

    QTableView *createFontList(const QString &name, FontListModel *model, QMenu *menu);
    void toggleStyle(quint8 bit);
    void setSampleBoxes(const QString &text, QComboBox *except);
    void repaintLists();
    // Repaints the installed list, the selected list or the character map, whichever is shown.
    void repaintActiveView();
    void clampCurrentFontIndex();
    // Removes the selected-list entry at CurrentSelectedIndex and brings the list up to date.
    void removeSelectedEntry();
    void showNoSelectedFonts();
    void installedPageChosen();
    void selectedPageChosen();
    bool isInsideThisWindow(QObject *object) const;
    void applyListFontSize();
    void applyTextAlignment();
    void setStyleButtons(quint8 bit, bool down);
    void applyTabVisibility();
    std::optional<QString> selectedCaption(int row) const;
    // Moves the current family one entry back (-1) or on (+1) in the current list; false at
    // either end.
    bool stepCurrentFont(int step);
    void setCharNumbering(quint8 mode);
    // Font file browser (fontfiles/).
    // Connects a list's "Uninstall" menu item and its Del key.
    void connectUninstall(QTableView *list, QAction *menuItem);
    bool isBrowserFileInstalled() const;
    // The names FileParserExecute() read last, as installing judges them.
    FontFileNames browserFileNames() const;
    void writeBrowserPreview(bool installed);
    // The preview of a file that is no usable font says so, and why.
    void writeUnusablePreview(const QString &reason);

    QList<PageEntry> m_pages;
    // The style buttons of every band, by style bit 1, 2, 4, 8.
    std::array<QList<QToolButton *>, 4> m_styleButtons;
    QList<QComboBox *> m_sampleBoxes;
    // The numbering menu's items, by numbering mode.
    QList<QAction *> m_numberingItems;
    // The selected list's commands that need an entry to act on.
    QList<QAction *> m_selectedEntryCommands;

    FormEnvironment m_env;
    std::unique_ptr<FontTable> m_fontTable;
    bool m_selectedListLoaded = false;
    bool m_fontIndexComplete = false;
    // The search of every font folder that starts after the first paint, on another thread.
    std::future<std::vector<FoundFontFile>> m_indexScan;
    void indexEveryFolderInTheBackground();
    void takeBackgroundIndex();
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
    bool m_closed = false;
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
    QToolBar *ToolBar1 = nullptr, *ToolBar2 = nullptr, *ToolBar3 = nullptr, *ToolBar4 = nullptr,
             *ToolBar5 = nullptr;
    PageControl *PageControl1 = nullptr;
    QWidget *TabSheetAll = nullptr, *TabSheetSel = nullptr, *TabSheetScal = nullptr,
            *TabSheetCharMap = nullptr, *TabSheetInfo = nullptr, *TabSheetInstaller = nullptr;
    QTableView *ListView1 = nullptr, *ListViewSel1 = nullptr;
    FontListModel *ListView1Data = nullptr, *ListViewSel1Data = nullptr;
    StatusBar *StatusBarAll = nullptr, *StatusBarSel = nullptr, *StatusBarScal = nullptr,
              *StatusBarCharMap = nullptr, *StatusBarInstaller = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    QGroupBox *GroupBoxSearchAll = nullptr;
    QLineEdit *Edit1 = nullptr;
    QTextEdit *RichEditScal = nullptr, *RichEditInfo = nullptr, *RichEdit1 = nullptr,
              *RichEdit2 = nullptr;
    CharMapBox *PaintBox1 = nullptr;
    QTimer *Timer2 = nullptr;
    QMenu *PopupMenuAll = nullptr, *PopupMenuSel = nullptr, *PopupMenuPages = nullptr,
          *PopupMenuNum = nullptr, *PopupMenuMain = nullptr, *PopupMenuEmpty = nullptr,
          *PopupMenuInstall = nullptr, *PopupMenuHTML = nullptr, *PopupMenuTray = nullptr;
    QAction *AddtoselectedAll = nullptr, *Deselect = nullptr;
    QObject *ActionList1 = nullptr; // parent of the window's actions
    QAction *Help = nullptr, *About = nullptr, *Bold = nullptr, *Italic = nullptr,
            *UnderLine = nullptr, *StrikeOut = nullptr, *GetTestText = nullptr,
            *StyleChange = nullptr, *Refresh = nullptr, *SearchDialog = nullptr,
            *Uninstall = nullptr, *WinVisible = nullptr, *OptionsDialog = nullptr,
            *SaveHTMLfile = nullptr;
};
