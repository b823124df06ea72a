// The Browser page's installing of font files and uninstalling of a family.
#include "fontfiles/browserpage.h"

#include "context/fontcontext.h"

#include "pageframe/tprogressform.h"
#include "fontfiles/browserlistmodel.h"
#include "fontmodel/fontfilecopy.h"
#include "fontmodel/installplan.h"
#include "fontfiles/tconfform.h"
#include "fontmodel/tfontcorrespondencecol.h"
#include "fontmodel/tfontselectedcol.h"
#include "platform/checkedsave.h"
#include "platform/fontsregistry.h"
#include "platform/fonttable.h"
#include "platform/messageboxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QMap>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {
constexpr int ProgressThreshold = 25;
} // namespace

void BrowserPage::InstallClick()
{
    ShellListView1Click();
    ToolButtonInstallClick();
}

void BrowserPage::ToolButtonInstallClick()
{
    // The progress window lets the event loop run; nothing else of the window runs meanwhile,
    // and a second install waits for the first.
    if (m_context.isBusy())
        return;
    m_context.setBusy(true);
    const auto done = qScopeGuard([this] { m_context.setBusy(false); });
    UnloadPreviewFont();

    const auto *model = static_cast<BrowserListModel *>(ShellListView1->model());
    const QList<BrowserItem> items =
        model->items(ShellListView1->rootIndex(), ShellListView1->selectionModel());
    QProgressBar *bar = m_progress->ProgressBar1;
    if (items.size() > ProgressThreshold) {
        bar->setRange(0, int(items.size()) - 1);
        bar->setValue(0);
        m_progress->show();
        // Let the window appear before the work starts; the bar then redraws as it moves.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    FontsRegistry key;
    const QString keyError = key.open();
    InstallPlan plan;
    if (keyError.isEmpty()) {
        plan = planInstall(
            items,
            [this](const QString &path) {
                BrowserPath = path;
                FileParserExecute();
                return browserFileNames();
            },
            [this, &key](const QString &path, const QString &fullName) {
                return isInstalledFont(path, fullName, key, m_context.fontTable(),
                                       m_context.fontsFolder());
            });
    } else if (std::any_of(items.cbegin(), items.cend(), [](const BrowserItem &item) {
                   return item.selected && isFontFile(item.path);
               })) {
        m_context.reportError(keyError);
    }

    // Every file that was not installed, in list order, with the reason: told in one message.
    QMap<int, QString> notInstalled;
    const auto notInstalledLine = [](const QString &path, const QString &reason) {
        return QStringLiteral("\"%1\": %2").arg(path, reason);
    };
    for (const SkippedFile &file : plan.skipped)
        notInstalled.insert(file.item, notInstalledLine(file.path, file.reason));
    QString keyWriteError;
    bool installedAny = false;
    for (const InstallStep &step : plan.steps) {
        m_progress->setPosition(step.item);
        BrowserPath = step.source;
        // Another font of the same file name keeps its file; this one takes a free name.
        const FontFilePlacement placed =
            placeFontFile(step.source, m_context.fontsFolder() + step.fileName);
        if (!placed.error.isEmpty()) {
            notInstalled.insert(step.item, notInstalledLine(step.source, placed.error));
            continue;
        }
        if (!placed.copied)
            continue; // its very bytes are in the font folder already
        // The value is written only for a file that is in the font folder, under its real name.
        if (const QString error = key.setValue(step.valueName, placed.fileName); !error.isEmpty()) {
            QFile::remove(placed.path);
            keyWriteError = error;
            break;
        }
        // A file fontconfig reads no face from gets no family now; the folder refresh below
        // lists whatever fontconfig makes of it.
        if (m_context.fontTable().addFontResource(placed.path))
            m_context.fontTable().broadcastFontChange();
        installedAny = true;
    }
    if (!items.isEmpty())
        m_progress->setPosition(bar->maximum());

    m_context.ScanFontFolder();
    if (installedAny)
        m_context.fontTable().refreshFontFolder(m_context.fontsFolder());
    ShellListView1Click();
    m_progress->hide();

    QStringList message;
    if (!notInstalled.isEmpty())
        message << tr("These files were not installed:") + QLatin1Char('\n') +
                       QStringList(notInstalled.values()).join(QLatin1Char('\n'));
    if (!keyWriteError.isEmpty())
        message << keyWriteError;
    if (!message.isEmpty())
        m_context.reportError(message.join(QStringLiteral("\n\n")));
}

void BrowserPage::UninstallExecute()
{
    // The index holds every font folder's files, so that a family installed for all users is
    // told apart from one without font files.
    m_context.completeFontIndex();
    QList<IndexedFontFile> index;
    for (int i = 0; i < m_context.fontIndex().Count(); ++i) {
        const TFontCorrespondence *item = m_context.fontIndex().Items(i);
        index.append({item->FileName(), item->Folder(), item->FontFamily(), item->FullFontName()});
    }
    const QString uninstallFolder = m_context.settings().uninstallFolder();
    const UninstallPlan plan =
        planUninstall(m_context.currentFontName(), index, m_context.fontsFolder(), uninstallFolder);
    // A family that has nothing to move (the pseudo-family "Default" has no file at all) is
    // refused before the question, whose answer could change nothing.
    if (!plan.familyHasFiles()) {
        m_context.reportInformation(tr("You can uninstall only TrueType & OpenType files."));
        return;
    }
    const QString elsewhere =
        tr("The font \"%1\" is installed for all users in %2. Only fonts in your own font "
           "folder, %3, can be uninstalled.")
            .arg(m_context.currentFontName(),
                 QLatin1Char('"') + plan.otherFolders.join(QStringLiteral("\", \"")) +
                     QLatin1Char('"'),
                 QLatin1Char('"') + m_context.fontsFolder() + QLatin1Char('"'));
    if (plan.moves.isEmpty()) {
        m_context.reportInformation(elsewhere);
        return;
    }

    // The question's Yes accepts it; No, Esc and any other way out do not.
    if (m_context.settings().ConfirmUninstall) {
        if (m_confirmation->isVisible())
            return;
        m_confirmation->setFamily(m_context.currentFontName());
        if (m_confirmation->exec() != QDialog::Accepted)
            return;
    }

    // The folder the files go to, with its parents.
    if (const QString error = createFolders(uninstallFolder); !error.isEmpty()) {
        m_context.reportError(
            tr("Cannot create the folder \"%1\": %2").arg(uninstallFolder, error));
        return;
    }
    // A key that cannot be read cannot lose its values: nothing is moved.
    FontsRegistry key;
    if (const QString error = key.open(); !error.isEmpty()) {
        m_context.reportError(error);
        return;
    }

    for (const UninstallMove &move : plan.moves) {
        // The font file leaves the font folder only once its copy is complete; otherwise it
        // stays installed, registered and loaded. An earlier uninstalled font of the same file
        // name keeps its file.
        if (const QString error = placeFontFile(move.source, move.target).error; !error.isEmpty()) {
            m_context.reportError(
                tr("Cannot move \"%1\" to \"%2\": %3").arg(move.source, uninstallFolder, error));
            continue;
        }
        QFile file(move.source);
        if (!file.remove()) {
            m_context.reportError(
                tr("Cannot remove \"%1\": %2").arg(move.source, file.errorString()));
            continue;
        }
        // A file added in this run leaves the list now; one installed before leaves it with the
        // folder refresh below.
        if (m_context.fontTable().removeFontResource(move.source))
            m_context.fontTable().broadcastFontChange();
        if (const QString error = key.deleteValue(move.valueName); !error.isEmpty())
            m_context.reportError(error);
    }

    m_context.ScanFontFolder();
    m_context.fontTable().refreshFontFolder(m_context.fontsFolder());
    ShellListView1Click();
    m_context.RefreshExecute();
    if (!plan.otherFolders.isEmpty())
        m_context.reportInformation(elsewhere);
}
