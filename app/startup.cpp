// Start-up and shutdown of the main window.
#include "app/mainwindow.h"
#include "pageframe/accessiblenames.h"

#include "app/afterfirstpaint.h"
#include "app/singleinstance.h"
#include "app/tsplashform.h"
#include "context/fontcontext.h"
#include "context/statefiles.h"
#include "fontfiles/browserpage.h"
#include "fontfiles/tconfform.h"
#include "fontmodel/tfontselectedcol.h"
#include "lists/installedpage.h"
#include "options/toptionsform.h"
#include "pageframe/installcommands.h"
#include "pageframe/pagecontrol.h"
#include "pageframe/statusbar.h"
#include "pageframe/tprogressform.h"
#include "platform/fonttable.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QTimer>

void TForm1::createSecondaryWindows()
{
    if (SplashForm)
        return;
    SplashForm = new TSplashForm(this);
    OptionsForm = new TOptionsForm(*m_context, this);
    connect(OptionsForm, &TOptionsForm::settingsApplied, this, [this] {
        if (m_context->settings().MinimizeToTray)
            CreateTrayIcon();
        else
            DeleteTrayIcon();
        page<InstalledPage>().WinVisibleExecute();
        // The lists, the view of the page on show and the page tabs take the new settings.
        applySettings();
    });
    ProgressForm = new TProgressForm(this);
    page<InstalledPage>().setProgressForm(ProgressForm);
    ConfForm = new TConfForm(*m_context, this);
    m_installCommands->setDialogs(ProgressForm, [this](const QString &family) {
        // One question at a time.
        if (ConfForm->isVisible())
            return false;
        ConfForm->setFamily(family);
        return ConfForm->exec() == QDialog::Accepted;
    });
    for (QWidget *window :
         std::initializer_list<QWidget *>{SplashForm, OptionsForm, ProgressForm, ConfForm})
        nameControlsForScreenReaders(window);
}

void TForm1::takeArgumentsFrom(SingleInstance &instance)
{
    connect(&instance, &SingleInstance::argumentsReceived, this, &TForm1::openFromAnotherStart);
    instance.releaseArguments();
}

void TForm1::openFromAnotherStart(const QStringList &arguments, const QString &currentFolder)
{
    m_anotherStartArguments = arguments;
    m_anotherStartFolder = currentFolder;
    if (!m_anotherStartWaiting) {
        m_anotherStartWaiting = true;
        openFromAnotherStartWhenIdle();
    }
}

void TForm1::openFromAnotherStartWhenIdle()
{
    if (m_context->isClosed())
        return;
    // A command that shows progress or a dialog lets the event loop run; opening a path then
    // would change the page and the Browser's files under it.
    if (QApplication::activeModalWidget() || (ProgressForm && ProgressForm->isVisible())) {
        QTimer::singleShot(200, this, &TForm1::openFromAnotherStartWhenIdle);
        return;
    }
    m_anotherStartWaiting = false;
    RestoreMainForm();
    if (!m_anotherStartArguments.isEmpty())
        openInBrowser(m_anotherStartArguments.first(), m_anotherStartFolder);
}

void TForm1::FormCreate()
{
    FontContext &context = *m_context;
    // The index of the font folders: the user's now, every other one after the window's first
    // paint, whichever page it shows ("Open With" starts on the Browser, and the installed list
    // is then not drawn at all).
    context.fontIndexService().startFontIndex();
    new AfterFirstPaint(this, [&context] {
        context.fontIndexService().saveFamilyNameCache();
        context.fontIndexService().indexEveryFolderInTheBackground();
        // What the installed list's filters need, read on another thread as well.
        context.fontIndexService().collectFamilyTraitsInTheBackground();
        context.fontHealth().checkInTheBackground();
    });
    // Settings: defaults, then the file. A file that cannot be read leaves the defaults; each
    // load has reported its own error, and the start goes on.
    static_cast<void>(context.loadSettings());
    if (const QString error = StateFiles::createSampleTextsIfMissing(
            context.state().stateFile(StateFiles::SampleTextFile));
        !error.isEmpty())
        reportError(error);
    static_cast<void>(context.loadSampleTexts());
    if (context.settings().MinimizeToTray)
        CreateTrayIcon();
    // Every page takes the stored sizes, alignment, colours, style and character.
    context.applySettings();
    setWindowState(windowState() | Qt::WindowMaximized);
    // The first installed family is the current one, as when the Installed tab is chosen.
    context.lists().setCurrentFontIndex(0);
    context.lists().setCurrentSelectedIndex(0);
    m_pages.at(PageAll)->chosen();
    static_cast<void>(context.loadSelectedList());
    applyTabVisibility();
    pageShown(PageAll);
    // The installed list takes the keys from the first moment.
    m_pages.at(PageAll)->opened();
}

bool TForm1::FormClose()
{
    // A state file that cannot be written keeps the window open, so that the user can put it
    // right and close again; yet the user can always leave without it.
    if (const QString error = m_context->saveState();
        !error.isEmpty() &&
        !m_context->askAfterError(
            error + QStringLiteral("\n\n") +
                tr("Keep the window open and close it again later, or close without saving?"),
            tr("Keep the window open"), tr("Close without saving")))
        return false;
    m_context->fontIndexService().saveFamilyNameCache();
    // Nothing may read the state after this point.
    m_context->close();
    Timer2->stop();
    DeleteTrayIcon();
    for (Page *page : std::as_const(m_pages))
        page->windowClosed();
    return true;
}
