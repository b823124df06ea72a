#pragma once

#include "app/mainwindow.h"
#include "context/fontcontext.h"
#include "fontfiles/browserpage.h"
#include "fontfiles/infopage.h"
#include "lists/fontlistview.h"
#include "lists/installedpage.h"
#include "lists/selectedpage.h"
#include "recorders.h"
#include "testenvironment.h"
#include "views/charmappage.h"
#include "views/zoompage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <memory>

// A main window built in the test environment's program folder, with recording seams.
struct FormFixture
{
    RecordingMessageBoxes messages;
    RecordingShell shell;
    RecordingTrayIcon tray;
    std::unique_ptr<TForm1> form;

    QString programFile(const char *name) const
    {
        return TestEnvironment::instance()->programFolder() + QLatin1String(name);
    }

    void writeProgramFile(const char *name, const QByteArray &content) const
    {
        QFile f(programFile(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", name);
    }

    QByteArray readProgramFile(const char *name) const
    {
        QFile f(programFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Removes the state files, so the next start is a first run.
    void clearProgramFolder() const
    {
        QDir dir(TestEnvironment::instance()->programFolder());
        for (const QString &name : dir.entryList(QDir::Files))
            dir.remove(name);
    }

    // The settings a first run starts with, to change before start(settings).
    static Settings defaultSettings()
    {
        return Settings::defaults(TestEnvironment::instance()->programFolder());
    }

    // Starts the window on these stored settings.
    TForm1 &start(const Settings &settings)
    {
        writeProgramFile("QLV.cfg", settings.toRecord());
        return start();
    }

    // Starts the window on these stored settings and this stored selected list.
    TForm1 &start(const Settings &settings, const QByteArray &selected)
    {
        writeProgramFile("Selected.cfg", selected);
        return start(settings);
    }

    TForm1 &start()
    {
        messages.errors.clear();
        messages.informations.clear();
        messages.questions.clear();
        messages.chooseOther = false;
        tray.reset();
        form = std::make_unique<TForm1>(FormEnvironment{
            TestEnvironment::instance()->programFolder(), &messages, &shell, &tray});
        form->show();
        form->createSecondaryWindows();
        return *form;
    }

    // Closes a window that is still open and forgets it: the end of each test.
    void finish()
    {
        if (form && form->isVisible())
            close();
        form.reset();
    }

    // Closes the window as the user would; true when it closed.
    bool close() { return form->close(); }

    // A picture of the window for a person to look at, beside the test program in the build
    // folder: never into the folder the test happens to be started from.
    void saveScreenshot(const QString &name) const
    {
        form->grab().save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name +
                          QStringLiteral(".png"));
    }
};

// Gives a control of the window the keyboard focus, as a click would.
inline void focusControl(QWidget *control)
{
    QWidget *window = control->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    control->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}
