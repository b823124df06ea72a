// Help, the about box, the options dialog and the links to the program's maker.
#include "app/mainwindow.h"

#include "app/productlinks.h"
#include "app/tsplashform.h"
#include "context/fontcontext.h"
#include "options/toptionsform.h"
#include "pageframe/toolicons.h"
#include "platform/shell.h"
#include "quilloryversion.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <tuple>

namespace {

// The help, a mail and the home page go to the desktop's handler, and what it makes of them is
// its own: whether one answers is not acted on, as on Windows.
void openOnTheDesktop(Shell *shell, const QString &target)
{
    if (shell)
        std::ignore = shell->execute(QStringLiteral("Open"), target);
}

} // namespace

QString TForm1::helpFile()
{
    // Found from the executable's folder, wherever the program was started from: beside it in
    // a build or a portable copy, in the shared data folder once installed.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("help/index.html"));
    // filePath() joins a relative path to the program's folder and returns an absolute one as it
    // is; cleanPath() then resolves any ".." in it.
    const QString installed =
        QDir::cleanPath(programDir.filePath(QStringLiteral(QUILLORY_INSTALLED_HELP "/index.html")));
    // The installed copy is taken only when it exists and none lies beside the program. With
    // neither present the path beside it is returned, though no file is there.
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

void TForm1::HelpExecute()
{
    const QString file = helpFile();
    // A missing page handed to the desktop would end in its opener's own error, or in nothing.
    if (!QFileInfo(file).isFile()) {
        m_context->reportInformation(
            tr("The help pages are not installed: \"%1\" was not found.").arg(file));
        return;
    }
    openOnTheDesktop(m_env.shell, file);
}

void TForm1::Sendemail1Click()
{
    openOnTheDesktop(m_env.shell,
                     QStringLiteral("mailto:") + QLatin1String(ProductLinks::SupportMail) +
                         QStringLiteral("?subject=Quillory_") +
                         QString::fromLatin1(QUILLORY_VERSION).remove(QLatin1Char('.')));
}

void TForm1::Visithomepage1Click()
{
    openOnTheDesktop(m_env.shell, QLatin1String(ProductLinks::HomePage));
}

void TForm1::AboutExecute()
{
    // SplashForm is null until createSecondaryWindows() has run; until then the command does
    // nothing.
    if (SplashForm && !SplashForm->isVisible())
        SplashForm->show();
}

void TForm1::OptionsDialogExecute()
{
    if (OptionsForm && !OptionsForm->isVisible()) {
        OptionsForm->show();
        // A tool window is not given the keyboard by the window manager on its own.
        OptionsForm->activateWindow();
    }
}
