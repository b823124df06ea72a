#include "fontmodel/fontinstaller.h"

#include "fontmodel/fontfilecopy.h"
#include "platform/checkedsave.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

#include <fontconfig/fontconfig.h>

namespace {
// Brings fontconfig's cache of a font folder up to date after its files changed, as fc-cache
// would: the folder's files are read here, on the job, and the interface thread's reload of
// fontconfig's view then finds a cache that matches the folder.
void updateFolderCache(const QString &folder)
{
    const QByteArray encoded = QFile::encodeName(QDir::cleanPath(folder));
    // A configuration of its own, read from the same files (it names the cache folders): with
    // none, fontconfig makes a default one here that is never freed.
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return;
    if (FcCache *cache =
            FcDirCacheRead(reinterpret_cast<const FcChar8 *>(encoded.constData()), FcFalse, config))
        FcDirCacheUnload(cache);
    FcConfigDestroy(config);
}

QString notInstalledLine(const QString &path, const QString &reason)
{
    return QStringLiteral("\"%1\": %2").arg(path, reason);
}

InstallResult finishInstall(InstallResult result, const InstallRequest &request)
{
    if (result.folderChanged())
        updateFolderCache(request.fontsFolder);
    return result;
}

// Progress is told for each file copied, and otherwise at most this often: a list of a hundred
// thousand files that are skipped would flood the interface with moves nobody sees.
constexpr qint64 ProgressIntervalNs = 10'000'000;

InstallResult runInstall(const InstallRequest &request, const QString &registryPath,
                         const JobControl &control)
{
    InstallResult result;
    FontsRegistry key(registryPath, request.fontsFolder);
    key.setCancelCheck([&control] { return control.isCancelled(); });
    const auto chosen = [](const BrowserItem &item) {
        return item.selected && isFontFile(item.path);
    };
    if (const QString error = key.open(); !error.isEmpty()) {
        // Nothing is installed that the key could not record.
        if (std::any_of(request.items.cbegin(), request.items.cend(), chosen))
            result.keyError = error;
        return result;
    }

    // Each file is planned and copied in turn, so that a cancel stops between two files and the
    // bar moves over the list once.
    const InstalledFontFiles listed(request.listed);
    InstallPlanner planner(readFontFileNames, [&](const QString &path, const QString &fullName) {
        return listed.contains(path, fullName, key);
    });
    const int last = int(request.items.size()) - 1;
    QElapsedTimer sinceReport;
    int i = 0;
    for (; i <= last; ++i) {
        if (control.isCancelled())
            break;
        const InstallPlanner::Decision decision = planner.plan(i, request.items.at(i));
        if (decision.skipped)
            result.notInstalled.insert(
                i, notInstalledLine(decision.skipped->path, decision.skipped->reason));
        if (!decision.step) {
            if (!sinceReport.isValid() || sinceReport.nsecsElapsed() >= ProgressIntervalNs) {
                control.report(i, last);
                sinceReport.start();
            }
            continue;
        }
        const InstallStep &step = *decision.step;
        control.report(i, last);
        sinceReport.start();
        // Another font of the same file name keeps its file; this one takes a free name.
        const FontFilePlacement placed =
            placeFontFile(step.source, request.fontsFolder + step.fileName);
        if (!placed.error.isEmpty()) {
            result.notInstalled.insert(step.item, notInstalledLine(step.source, placed.error));
            continue;
        }
        if (!placed.copied)
            continue; // its very bytes are in the font folder already
        // The value is written only for a file that is in the font folder, under its real name;
        // a copy whose value cannot be written goes again.
        if (const QString error = key.setValue(step.valueName, placed.fileName); !error.isEmpty()) {
            if (QFile copy(placed.path); !copy.remove())
                result.rollbackError = FontInstaller::tr("Cannot remove \"%1\": %2")
                                           .arg(placed.path, copy.errorString());
            if (control.isCancelled()) {
                // The wait for another instance's lock was cancelled: this file is one of
                // those the cancel left out.
                result.cancelled = true;
                break;
            }
            result.keyWriteError = error;
            return finishInstall(std::move(result), request);
        }
        result.installedFiles.append(placed.path);
    }
    if (i <= last && control.isCancelled())
        result.cancelled = true;
    if (result.cancelled) {
        // Every chosen file from the one the cancel met on is one this install did not install.
        for (; i <= last; ++i)
            if (const BrowserItem &item = request.items.at(i); chosen(item))
                result.notInstalled.insert(
                    i, notInstalledLine(item.path, FontInstaller::tr("The install was cancelled")));
    }
    return finishInstall(std::move(result), request);
}

UninstallResult runUninstall(const UninstallRequest &request, const QString &registryPath,
                             const JobControl &control)
{
    UninstallResult result;
    // The folder the files go to, with its parents.
    if (const QString error = createFolders(request.uninstallFolder); !error.isEmpty()) {
        result.errors.append(FontInstaller::tr("Cannot create the folder \"%1\": %2")
                                 .arg(request.uninstallFolder, error));
        result.stopped = true;
        return result;
    }
    // A key that cannot be read cannot lose its values: nothing is moved.
    FontsRegistry key(registryPath, request.fontsFolder);
    key.setCancelCheck([&control] { return control.isCancelled(); });
    if (const QString error = key.open(); !error.isEmpty()) {
        result.errors.append(error);
        result.stopped = true;
        return result;
    }

    const int last = int(request.plan.moves.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (control.isCancelled())
            break;
        const UninstallMove &move = request.plan.moves.at(i);
        control.report(i, last);
        // The font file leaves the font folder only once its copy is complete; otherwise it
        // stays installed, registered and loaded. An earlier uninstalled font of the same file
        // name keeps its file.
        if (const QString error = placeFontFile(move.source, move.target).error; !error.isEmpty()) {
            result.errors.append(FontInstaller::tr("Cannot move \"%1\" to \"%2\": %3")
                                     .arg(move.source, request.uninstallFolder, error));
            continue;
        }
        QFile file(move.source);
        if (!file.remove()) {
            result.errors.append(
                FontInstaller::tr("Cannot remove \"%1\": %2").arg(move.source, file.errorString()));
            continue;
        }
        result.removedFiles.append(move.source);
        if (const QString error = key.deleteValue(move.valueName); !error.isEmpty())
            result.errors.append(error);
    }
    if (!result.removedFiles.isEmpty())
        updateFolderCache(request.fontsFolder);
    return result;
}
} // namespace

QStringList InstallResult::messages() const
{
    QStringList messages;
    if (!keyError.isEmpty())
        messages << keyError;
    // Every file that was not installed, in list order, with the reason: told in one message.
    QStringList parts;
    if (!notInstalled.isEmpty()) {
        // A long list says how long it is: the box shows only part of it at a time.
        constexpr int ShortList = 10;
        const int count = int(notInstalled.size());
        QString lead;
        if (cancelled)
            lead = count <= ShortList
                       ? FontInstaller::tr("The install was cancelled; these files were not "
                                           "installed:")
                       : FontInstaller::tr("The install was cancelled; %n files were not "
                                           "installed:",
                                           nullptr, count);
        else
            lead = count <= ShortList
                       ? FontInstaller::tr("These files were not installed:")
                       : FontInstaller::tr("%n files were not installed:", nullptr, count);
        parts << lead + QLatin1Char('\n') +
                     QStringList(notInstalled.values()).join(QLatin1Char('\n'));
    }
    if (!keyWriteError.isEmpty())
        parts << keyWriteError;
    if (!rollbackError.isEmpty())
        parts << rollbackError;
    if (!parts.isEmpty())
        messages << parts.join(QStringLiteral("\n\n"));
    return messages;
}

FontInstaller::FontInstaller(const QString &registryPath, QObject *parent)
    : QObject(parent), m_registryPath(registryPath), m_installJob(this), m_uninstallJob(this)
{
}

FontInstaller::~FontInstaller() = default;

bool FontInstaller::isRunning() const
{
    return m_installJob.isRunning() || m_uninstallJob.isRunning();
}

bool FontInstaller::install(InstallRequest request)
{
    if (isRunning())
        return false;
    return m_installJob.start(
        [request = std::move(request), path = m_registryPath](const JobControl &control) {
            return runInstall(request, path, control);
        },
        [this](InstallResult result) { emit installFinished(result); },
        [this](int done, int last) { emit progressed(done, last); });
}

bool FontInstaller::uninstall(UninstallRequest request)
{
    if (isRunning())
        return false;
    return m_uninstallJob.start(
        [request = std::move(request), path = m_registryPath](const JobControl &control) {
            return runUninstall(request, path, control);
        },
        [this](UninstallResult result) { emit uninstallFinished(result); },
        [this](int done, int last) { emit progressed(done, last); });
}

void FontInstaller::stop()
{
    m_installJob.stop();
    m_uninstallJob.stop();
}

UninstallCheck FontInstaller::checkUninstall(const QString &family,
                                             const QList<IndexedFontFile> &index,
                                             const QString &fontsFolder,
                                             const QString &uninstallFolder)
{
    UninstallCheck check;
    check.plan = planUninstall(family, index, fontsFolder, uninstallFolder);
    check.elsewhere =
        tr("The font \"%1\" is installed for all users in %2. Only fonts in your own font "
           "folder, %3, can be uninstalled.")
            .arg(family,
                 QLatin1Char('"') + check.plan.otherFolders.join(QStringLiteral("\", \"")) +
                     QLatin1Char('"'),
                 QLatin1Char('"') + fontsFolder + QLatin1Char('"'));
    // A family that has nothing to move (the pseudo-family "Default" has no file at all) is
    // refused before the question, whose answer could change nothing.
    if (!check.plan.familyHasFiles())
        check.refusal = tr("You can uninstall only TrueType & OpenType files.");
    else if (check.plan.moves.isEmpty())
        check.refusal = check.elsewhere;
    return check;
}
