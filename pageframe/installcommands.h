#pragma once

#include "fontmodel/installplan.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class FontContext;
class FontInstaller;
class TProgressForm;
struct InstallResult;
struct UninstallResult;

// Installing and uninstalling as the pages run them: the Browser page installs its chosen
// files, the Browser and the font lists uninstall the current family. A command asks its
// questions first, runs its file work on the installer's job while the window stays live,
// brings the font table and the index up to date and tells its results once the job has ended.
// While one runs, neither starts (nor does other long work that shows progress). The progress
// window shows for a long list at once and for any command that runs half a second; its Cancel
// stops the command at its next file, keeping what was done.
class InstallCommands : public QObject
{
    Q_OBJECT
public:
    // Asks whether to uninstall `family`; true for Yes.
    using Question = std::function<bool(const QString &family)>;

    explicit InstallCommands(FontContext &context, QObject *parent = nullptr);
    ~InstallCommands() override;

    // The window of an install's progress, and the question before an uninstall.
    void setDialogs(TProgressForm *progress, Question confirmUninstall);

    // True while an install or an uninstall runs.
    bool isRunning() const;
    // Installs the chosen font files of a list; false when nothing was started because another
    // command runs.
    [[nodiscard]] bool install(const QList<BrowserItem> &items);
    // Uninstalls the current family, after the question when the settings ask for it.
    void uninstallCurrentFamily();

signals:
    // An install or an uninstall has changed the font table and the index, and is about to
    // tell its results.
    void fontFilesChanged();

private:
    void installFinished(const InstallResult &result);
    void uninstallFinished(const UninstallResult &result);
    // A command's job started, over places 0 to `last`.
    void started(int last);
    void showProgress();
    void hideProgress();
    void end();

    FontContext &m_context;
    std::unique_ptr<FontInstaller> m_installer;
    TProgressForm *m_progress = nullptr;
    Question m_confirmUninstall;
    bool m_progressShown = false;
    QTimer m_progressDelay; // shows the progress of a command that runs long
    int m_done = 0;         // the running command's last step, of places 0 to m_last
    int m_last = 0;
    // Told after the uninstall that runs: the family has files outside the user's folder.
    QString m_elsewhere;
};
