#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "context/programfolder.h"
#include "pageframe/toolicons.h"
#include "platform/applicationfont.h"
#include "platform/fontdatabasewarmup.h"
#include "platform/qtmessageboxes.h"
#include "platform/shell.h"
#include "platform/systemtrayicon.h"
#include "quilloryversion.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program's texts and Qt's own in the user's language, where a catalogue has them.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QTranslator programTexts;
    if (programTexts.load(QLocale(), QStringLiteral("quillory"), QStringLiteral("_"),
                          QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&programTexts);
    // Qt mirrors the window when the catalogue turns this text into "RTL"; listed here so that
    // the catalogue keeps it.
    struct Text
    {
        const char *source;
        const char *comment;
    };
    [[maybe_unused]] static constexpr Text layoutDirection = QT_TRANSLATE_NOOP3(
        "QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");
    // A program that already runs for this user and folder takes the arguments, and its
    // window comes to the front; this start ends before it has read any font.
    const ProgramFolder programFolder = programFolderOfThisProcess();
    SingleInstance instance(programFolder.path);
    switch (instance.start(QApplication::arguments().mid(1), QDir::currentPath())) {
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::NoAnswer:
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "Quillory is already running and does not answer.\n")),
                   stderr);
        return 1;
    case SingleInstance::Role::First:
        break;
    }
    // The state is saved when the window closes; from then on a new start runs on its own.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::stop);

    const FontDatabaseWarmUp fontDatabase;
    QApplication::setApplicationName(QStringLiteral("Quillory " QUILLORY_VERSION));
    // No display name: Qt would append it to every window's title, the dialogs' too.

    // Draw the interface in the family fontconfig picks for the default name, so Qt need not
    // search all installed fonts for it.
    QApplication::setFont(resolvedApplicationFont());
    QApplication::setWindowIcon(applicationIcon());
    QStringList startErrors = moveEarlierStateFilesOfThisProcess(programFolder.path);
    if (!programFolder.error.isEmpty())
        startErrors.prepend(programFolder.error);
    QtMessageBoxes messages;
    DesktopShell shell;
    SystemTrayIcon tray;
    FormEnvironment environment{programFolder.path, &messages, &shell, &tray};
    TForm1 form(environment);
    messages.setParentWidget(&form);
    form.show();
    // What went wrong while the window started is shown over it once the window manager has
    // placed and maximised it: a box is centred on its window as the window stands then.
    QTimer::singleShot(250, &form, [&messages] { messages.showHeld(); });
    for (const QString &error : std::as_const(startErrors))
        form.reportError(error);
    form.createSecondaryWindows();
    // "Open With" in a file manager passes one path: a font file or a folder.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        form.openInBrowser(arguments.at(1));
    form.takeArgumentsFrom(instance);
    return app.exec();
}
