#pragma once

#include "fontmodel/installplan.h"
#include "platform/backgroundjob.h"
#include "platform/fontsregistry.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// What an install is given, taken on the interface thread before its job starts.
struct InstallRequest
{
    QList<BrowserItem> items; // the browser's list, with what is chosen in it
    QString fontsFolder;      // the user's font folder, with a trailing "/"
    ListedFontFiles listed;   // what fontconfig lists, for the installed test
};

// What an install did.
struct InstallResult
{
    // The Fonts key could not be read: nothing was installed.
    QString keyError;
    // The chosen files that were not installed, by their place in the list, with the reason.
    QMap<int, QString> notInstalled;
    // The Fonts key could not be written: the install stopped at that file, whose copy went.
    QString keyWriteError;
    // That copy could not be removed: it stays in the font folder, unregistered.
    QString rollbackError;
    // The copies now in the font folder and registered, in list order.
    QStringList installedFiles;
    // The user cancelled the install: what it did stays, the chosen files from there on are
    // among those not installed.
    bool cancelled = false;

    // The font folder holds files it did not hold before.
    bool folderChanged() const { return !installedFiles.isEmpty() || !rollbackError.isEmpty(); }
    // The errors to tell, each in a message of its own: the key's, or every file that was not
    // installed with the write error after them.
    QStringList messages() const;
};

// What an uninstall is given: its plan, made on the interface thread from the font index.
struct UninstallRequest
{
    UninstallPlan plan;
    QString fontsFolder;     // the user's font folder, with a trailing "/"
    QString uninstallFolder; // where the files go, as the settings name it
};

// What an uninstall did.
struct UninstallResult
{
    // The errors to tell, each in a message of its own, in the order they came about.
    QStringList errors;
    // The files that left the font folder, their copies in the uninstall folder.
    QStringList removedFiles;
    // The uninstall folder could not be made or the Fonts key read: nothing was moved.
    bool stopped = false;
};

// What the user is told of an uninstall before any question.
struct UninstallCheck
{
    UninstallPlan plan;
    // Why nothing can be uninstalled; empty when the plan moves files.
    QString refusal;
    // That the family has files outside the user's font folder; told after the uninstall too.
    QString elsewhere;
};

// Installing font files into the user's font folder and uninstalling a family's files from it.
// The file work runs on a job of its own: the plan of an install (reading the chosen files'
// names, finding those that are installed), each copy with its check, the Fonts key's values,
// taking a copy back when its value cannot be written, and moving a family's files to the
// uninstall folder. A change of the key can wait seconds for another instance's lock; the
// interface thread never does. Progress and the result come back by signals on the installer's
// thread; one install or uninstall runs at a time.
class FontInstaller : public QObject
{
    Q_OBJECT
public:
    // `registryPath` is the Fonts key's file.
    explicit FontInstaller(const QString &registryPath = FontsRegistry::defaultPath(),
                           QObject *parent = nullptr);
    ~FontInstaller() override;

    // True from a start until its result was handed on.
    bool isRunning() const;

    // Starts the work; false, with nothing started, while an install or an uninstall runs.
    [[nodiscard]] bool install(InstallRequest request);
    [[nodiscard]] bool uninstall(UninstallRequest request);
    // The running install or uninstall stops before its next file (or ends its wait for
    // another instance's lock); what it did is kept and told as its result.
    void stop();

    // What uninstalling `family` does, and what is told before it. Both folders are given with a
    // trailing "/".
    static UninstallCheck checkUninstall(const QString &family, const QList<IndexedFontFile> &index,
                                         const QString &fontsFolder,
                                         const QString &uninstallFolder);

signals:
    // An install's step: the file at place `done` of the list, of places 0 to `last`. Told for
    // every file copied, and now and then for the files passed over. An uninstall tells each
    // file it moves, of its files 0 to `last`.
    void progressed(int done, int last);
    void installFinished(const InstallResult &result);
    void uninstallFinished(const UninstallResult &result);

private:
    QString m_registryPath;
    BackgroundJob<InstallResult> m_installJob;
    BackgroundJob<UninstallResult> m_uninstallJob;
};
