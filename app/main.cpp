#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "app/toolicons.h"
#include "platform/fontdatabasewarmup.h"
#include "platform/fonttable.h"
#include "platform/qtmessageboxes.h"
#include "platform/shell.h"
#include "platform/systemtrayicon.h"
#include "quilloryversion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const FontDatabaseWarmUp fontDatabase;
    QApplication::setApplicationName(QStringLiteral("Quillory " QUILLORY_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillory " QUILLORY_VERSION));

    // Draw the interface in the family fontconfig picks for the default name, so Qt need not
    // search all installed fonts for it.
    QApplication::setFont(resolvedApplicationFont());
    QApplication::setWindowIcon(applicationIcon());
    const QString programFolder = programFolderOfThisProcess();
    const QStringList moveErrors = moveEarlierStateFilesOfThisProcess(programFolder);
    QtMessageBoxes messages;
    DesktopShell shell;
    SystemTrayIcon tray;
    FormEnvironment environment{programFolder, &messages, &shell, &tray};
    TForm1 form(environment);
    messages.setParentWidget(&form);
    form.show();
    for (const QString &error : moveErrors)
        form.reportError(error);
    form.createSecondaryWindows();
    // "Open With" in a file manager passes one path: a font file or a folder.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        form.openInBrowser(arguments.at(1));
    return app.exec();
}
