#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The desktop's application for editing text, looked up by GIO in a private set of XDG folders
// whose association lists name scripts that record what they are given. GIO reads the folders
// once per process, so CTest runs this test twice: under the desktop "QuilloryTest", for which
// the lists are written, and under another one, which has no application for text at all.
class TstMimeApps : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    bool m_editorKnown = false;

    QString path(const QString &relative) const { return m_root.filePath(relative); }
    bool write(const QString &relative, const QByteArray &content,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile file(path(relative));
        return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly) &&
               file.write(content) == content.size() && file.setPermissions(permissions);
    }
    // A desktop entry whose program is a script in the private folder that writes the number of
    // its arguments, each argument and a closing "." into `output`.
    bool entry(const QString &name, const QByteArray &more = {})
    {
        const QString script = path(QStringLiteral("bin/") + name);
        const QByteArray output = QFile::encodeName(path(name + QStringLiteral(".out")));
        return write(QStringLiteral("bin/") + name,
                     "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" . > '" + output + "'\n",
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
               write(QStringLiteral("data/applications/") + name + QStringLiteral(".desktop"),
                     "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=\"" +
                         QFile::encodeName(script) + "\" %f\n" + more);
    }
    QString output(const QString &name) const
    {
        QFile file(path(name + QStringLiteral(".out")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase();
    void edit_data();
    void edit();
};

void TstMimeApps::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_editorKnown = qEnvironmentVariable("XDG_CURRENT_DESKTOP") == u"QuilloryTest";
    // GIO reads these the first time it looks for an application: they are set before.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path("etc")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path("share")));
    // No terminal on the search path, and no session bus for GIO to tell of a launch.
    qputenv("PATH", QFile::encodeName(path("bin")));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(path("no-bus")));

    QVERIFY(QDir().mkpath(path("documents/a b")));
    if (!m_editorKnown)
        return;
    QVERIFY(entry("editor"));
    QVERIFY(entry("spare"));
    QVERIFY(entry("terminal", "Terminal=true\n"));
    QVERIFY(write("data/applications/gone.desktop",
                  "[Desktop Entry]\nType=Application\nName=Gone\nExec=" +
                      QFile::encodeName(path("bin/no-such-program")) + " %f\n"));
    // The desktop's own defaults come before the general ones. Those that are not installed
    // or have no program are passed over, and the one that needs a terminal cannot start on
    // this desktop: the editor, associated with text, takes the file.
    QVERIFY(write("config/quillorytest-mimeapps.list",
                  "[Default Applications]\n"
                  "text/plain=missing.desktop;gone.desktop;terminal.desktop;\n"));
    QVERIFY(write("config/mimeapps.list", "[Default Applications]\ntext/plain=spare.desktop\n"
                                          "[Added Associations]\ntext/plain=editor.desktop;\n"));
}

void TstMimeApps::edit_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("given");
    QTest::newRow("plain name") << "documents/TableOfFonts.html" << QString();
    QTest::newRow("shell characters") << "documents/a b/$(rm x);'q\"`.html" << QString();
    QTest::newRow("spaces, not ASCII") << "documents/-n Schrift ü €.html" << QString();
    // A name relative to the current folder is the file there.
    QTest::newRow("relative") << "documents/a b/Table.html"
                              << "a b/Table.html";
}

void TstMimeApps::edit()
{
    QFETCH(QString, target);
    QFETCH(QString, given);
    QVERIFY(write(target, "<html></html>"));
    QVERIFY(QDir::setCurrent(path("documents")));
    QFile::remove(path("editor.out"));
    DesktopShell shell;
    const bool started =
        shell.execute(QStringLiteral("Edit"), given.isEmpty() ? path(target) : given);
    if (!m_editorKnown) {
        QVERIFY(!started);
        QVERIFY(!QFile::exists(path("editor.out")));
        return;
    }
    QVERIFY(started);
    // The script runs on its own: its output is complete once it ends with ".".
    QTRY_VERIFY_WITH_TIMEOUT(output("editor").endsWith(QStringLiteral("\n.\n")), 60000);
    QCOMPARE(output("editor"), QStringLiteral("1\n") + path(target) + QStringLiteral("\n.\n"));
    QVERIFY(!QFile::exists(path("spare.out")));
}

QTEST_GUILESS_MAIN(TstMimeApps)
#include "tst_mimeapps.moc"
