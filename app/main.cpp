#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "platform/fonttable.h"
#include "platform/qtmessageboxes.h"
#include "platform/shell.h"
#include "quilloryversion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory " QUILLORY_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillory " QUILLORY_VERSION));

    // Draw the interface in the family fontconfig picks for the default name, so Qt need not
    // search all installed fonts for it.
    QApplication::setFont(resolvedApplicationFont());
    QtMessageBoxes messages;
    DesktopShell shell;
    FormEnvironment environment{programFolderOfThisProcess(), &messages, &shell};
    TForm1 form(environment);
    messages.setParentWidget(&form);
    form.show();
    form.createSecondaryWindows();
    return app.exec();
}
