#include "pageframe/installcommands.h"

#include "context/fontcontext.h"
#include "fontmodel/fontinstaller.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "pageframe/tprogressform.h"
#include "platform/fonttable.h"

#include <QProgressBar>

namespace {
// A list longer than this shows the progress window from the start of its install.
constexpr int ProgressThreshold = 25;
// Any install or uninstall that runs longer shows it then: a large folder, or the wait for
// another instance's lock on the Fonts key, which the user can cancel there.
constexpr int ProgressDelayMs = 500;
} // namespace

InstallCommands::InstallCommands(FontContext &context, QObject *parent)
    : QObject(parent), m_context(context), m_installer(std::make_unique<FontInstaller>())
{
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        if (isRunning())
            showProgress();
    });
    connect(m_installer.get(), &FontInstaller::progressed, this, [this](int done, int last) {
        m_done = done;
        m_last = last;
        if (m_progressShown)
            m_progress->setProgress(done, last);
    });
    connect(m_installer.get(), &FontInstaller::installFinished, this,
            &InstallCommands::installFinished);
    connect(m_installer.get(), &FontInstaller::uninstallFinished, this,
            &InstallCommands::uninstallFinished);
}

InstallCommands::~InstallCommands() = default;

void InstallCommands::setDialogs(TProgressForm *progress, Question confirmUninstall)
{
    m_progress = progress;
    m_confirmUninstall = std::move(confirmUninstall);
    if (m_progress)
        connect(m_progress, &TProgressForm::cancelRequested, this, [this] {
            if (isRunning())
                m_installer->stop();
        });
}

void InstallCommands::started(int last)
{
    m_context.setBusy(true);
    m_done = 0;
    m_last = last;
    m_progressDelay.start();
}

void InstallCommands::showProgress()
{
    m_progressDelay.stop();
    if (!m_progress || m_progressShown)
        return;
    m_progress->begin(m_last);
    m_progress->setPosition(m_done);
    m_progressShown = true;
}

void InstallCommands::hideProgress()
{
    m_progressDelay.stop();
    if (m_progressShown)
        m_progress->end();
    m_progressShown = false;
}

bool InstallCommands::isRunning() const
{
    return m_installer->isRunning();
}

bool InstallCommands::install(const QList<BrowserItem> &items)
{
    if (m_context.isBusy() || isRunning())
        return false;
    // The installed test reads fontconfig here, where the font table lives; the job reads
    // only files.
    InstallRequest request{items, m_context.fontsFolder(),
                           listedFontFiles(m_context.fontTable(), items, m_context.fontsFolder())};
    if (!m_installer->install(std::move(request)))
        return false;
    started(int(items.size()) - 1);
    if (items.size() > ProgressThreshold)
        showProgress();
    return true;
}

void InstallCommands::installFinished(const InstallResult &result)
{
    if (m_context.isClosed())
        return;
    FontTable &table = m_context.fontTable();
    // A file fontconfig reads no face from gets no family now; the folder refresh below lists
    // whatever fontconfig makes of it.
    for (const QString &file : result.installedFiles)
        if (table.addFontResource(file))
            table.broadcastFontChange();
    if (m_progressShown)
        m_progress->setPosition(m_progress->ProgressBar1->maximum());
    m_context.ScanFontFolder();
    if (result.folderChanged())
        table.refreshFontFolder(m_context.fontsFolder());
    emit fontFilesChanged();
    hideProgress();
    for (const QString &message : result.messages())
        m_context.reportError(message);
    end();
}

void InstallCommands::uninstallCurrentFamily()
{
    if (m_context.isBusy() || isRunning())
        return;
    // The index holds every font folder's files, so that a family installed for all users is
    // told apart from one without font files.
    m_context.completeFontIndex();
    QList<IndexedFontFile> index;
    for (int i = 0; i < m_context.fontIndex().Count(); ++i) {
        const TFontCorrespondence *item = m_context.fontIndex().Items(i);
        index.append({item->FileName(), item->Folder(), item->FontFamily(), item->FullFontName()});
    }
    const QString family = m_context.currentFontName();
    const QString uninstallFolder = m_context.settings().uninstallFolder();
    const UninstallCheck check =
        FontInstaller::checkUninstall(family, index, m_context.fontsFolder(), uninstallFolder);
    if (!check.refusal.isEmpty()) {
        m_context.reportInformation(check.refusal);
        return;
    }
    // The question's Yes accepts it; No, Esc and any other way out do not.
    if (m_context.settings().ConfirmUninstall &&
        !(m_confirmUninstall && m_confirmUninstall(family)))
        return;
    // The question ran the event loop: another command may have started meanwhile.
    if (m_context.isBusy() ||
        !m_installer->uninstall({check.plan, m_context.fontsFolder(), uninstallFolder}))
        return;
    started(int(check.plan.moves.size()) - 1);
    m_elsewhere = check.plan.otherFolders.isEmpty() ? QString() : check.elsewhere;
}

void InstallCommands::uninstallFinished(const UninstallResult &result)
{
    if (m_context.isClosed())
        return;
    hideProgress();
    for (const QString &error : result.errors)
        m_context.reportError(error);
    if (!result.stopped) {
        FontTable &table = m_context.fontTable();
        // A file added in this run leaves the list now; one installed before leaves it with
        // the folder refresh below.
        for (const QString &file : result.removedFiles)
            if (table.removeFontResource(file))
                table.broadcastFontChange();
        m_context.ScanFontFolder();
        table.refreshFontFolder(m_context.fontsFolder());
        emit fontFilesChanged();
        m_context.RefreshExecute();
        if (!m_elsewhere.isEmpty())
            m_context.reportInformation(m_elsewhere);
    }
    end();
}

void InstallCommands::end()
{
    m_elsewhere.clear();
    m_context.setBusy(false);
}
