#pragma once

#include "context/formenvironment.h"
#include "pageframe/page.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class FontContext;
class InstallCommands;
class MainMenu;
class PageControl;
class QAction;
class QMenu;
class QTimer;
class SingleInstance;
class TConfForm;
class TOptionsForm;
class TProgressForm;
class TSplashForm;
class ToolBands;

// The main window: the frame around the pages. It holds the page control and the pages' bands,
// the page table, the tray icon and the secondary windows, and starts and ends the program;
// what the pages share is the context's.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    using enum Page::Id;

    explicit TForm1(const FormEnvironment &environment, QWidget *parent = nullptr);
    ~TForm1() override;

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

    // Start-up and shutdown.
    void FormCreate();
    // Saves the state; false when a save failed and the window must stay open.
    [[nodiscard]] bool FormClose();
    // Creates the about box, the options dialog, the progress window and the uninstall
    // confirmation, in that order, hidden; called once after the window is shown.
    void createSecondaryWindows();
    // Later starts of the program hand their arguments to this window.
    void takeArgumentsFrom(SingleInstance &instance);
    // A later start's arguments: the window comes to the front and opens the path among them
    // as at start, relative to `currentFolder`. While a command runs (a progress window or a
    // dialog is open) this waits until it is done; of several paths that wait, the last opens.
    void openFromAnotherStart(const QStringList &arguments, const QString &currentFolder);
    // Opens the Browser page on a path given to the program: a folder, or a file's folder with
    // the file chosen. A path that cannot be opened is reported and nothing changes.
    void openInBrowser(const QString &argument);
    void openInBrowser(const QString &argument, const QString &currentFolder);
    // Re-applies every setting to every page.
    void applySettings();
    void reportError(const QString &text) const;

    // The page control, the page menu, Esc and the once-a-second refresh.
    void PageControl1Change(int index);
    void FormKeyDown(int key);
    void PopupMenuPagesPopup();
    void Selectedlist1Click();
    void Zoom1Click();
    void CharMap1Click();
    void Characters1Click();
    void Info1Click();
    void Browser1Click();
    void RefreshExecute();

    // Tray, options, help and the about box.
    void CreateTrayIcon();
    void DeleteTrayIcon();
    void RestoreMainForm();
    void Exit1Click();
    void OptionsDialogExecute();
    void HelpExecute();
    void AboutExecute();
    void Sendemail1Click();
    void Visithomepage1Click();
    // The help's first page, beside the program or in its shared data folder.
    static QString helpFile();

    // The secondary windows; they live as long as the main window, which owns them.
    TSplashForm *SplashForm = nullptr;
    TOptionsForm *OptionsForm = nullptr;
    TProgressForm *ProgressForm = nullptr;
    TConfForm *ConfForm = nullptr;

    // Controls, named as in the window's design.
    QWidget *CoolBar1 = nullptr;
    PageControl *PageControl1 = nullptr;
    QTimer *Timer2 = nullptr;
    QMenu *PopupMenuPages = nullptr, *PopupMenuMain = nullptr, *PopupMenuTray = nullptr;
    QObject *ActionList1 = nullptr; // parent of the window's actions
    QAction *Help = nullptr, *About = nullptr, *Refresh = nullptr, *OptionsDialog = nullptr;
    // The items of the help menu and the notification-area menu that are not actions above.
    QAction *Sendemail1 = nullptr, *Visithomepage1 = nullptr, *Exit1 = nullptr;
    // The main menu (F10) and the commands the design does not have.
    MainMenu *mainMenu() const { return m_mainMenu; }
    QAction *quitAction() const { return m_quitAction; }
    QAction *showMainMenuAction() const { return m_showMainMenuAction; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildActions();
    void orderTabAsTheWindowReads();
    void connectHandlers();

    // The page table.
    void addPage(Page *page);
    Page *activePage() const;
    void pageShown(int index);
    // Shows a page for the user, as a menu of another page does.
    void openPage(int page);
    void togglePageFlag(Page *page);
    // The page's flag, wherever the page keeps it; true for a page that cannot be hidden.
    bool isTabFlagSet(const Page *page) const;
    void applyTabVisibility();
    bool isInsideThisWindow(QObject *object) const;
    static bool isInPlaceEditor(const QWidget *widget);

    FormEnvironment m_env;
    std::unique_ptr<FontContext> m_context;
    // Installing and uninstalling, which the Browser and the lists share; it goes before the
    // context, its job with it.
    std::unique_ptr<InstallCommands> m_installCommands;
    QList<Page *> m_pages;
    // The page menu's item of each page that can be hidden.
    QHash<const Page *, QAction *> m_pageMenuItems;
    ToolBands *m_bands = nullptr;
    // The arguments of a later start, while they wait for a running command to end.
    QStringList m_anotherStartArguments;
    QString m_anotherStartFolder;
    bool m_anotherStartWaiting = false;
    void openFromAnotherStartWhenIdle();
    // The window's state before its last minimise, and whether it is hidden in the tray.
    Qt::WindowStates m_stateBeforeMinimize = Qt::WindowMaximized;
    bool m_hiddenInTray = false;
    MainMenu *m_mainMenu = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_showMainMenuAction = nullptr;
};
