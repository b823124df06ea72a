#include "platform/mimeapps.h"

#include <QTemporaryDir>
#include <QtTest>

// Association lists and desktop entries in a private set of XDG folders.
class TstMimeApps : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;

    QString dir(const QString &relative) const { return m_root.filePath(relative); }
    void write(const QString &relative, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(dir(relative)).path());
        QFile file(dir(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void entry(const QString &relative, const QByteArray &exec, bool terminal = false)
    {
        write(relative, "[Desktop Entry]\nType=Application\nName=Editor\nExec=" + exec +
                            (terminal ? "\nTerminal=true\n" : "\n"));
    }

private slots:
    void initTestCase();
    void init();
    void expandExec_data();
    void expandExec();
    void desktopEntry();
    void choice_data();
    void choice();
};

void TstMimeApps::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("XDG_CONFIG_HOME", dir("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", dir("etc").toUtf8());
    qputenv("XDG_DATA_HOME", dir("data").toUtf8());
    qputenv("XDG_DATA_DIRS", (dir("share1") + ':' + dir("share2")).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
}

void TstMimeApps::init()
{
    for (const char *sub : {"config", "etc", "data", "share1", "share2"})
        QDir(dir(sub)).removeRecursively();
}

void TstMimeApps::expandExec_data()
{
    const QString file = QStringLiteral("/p/a b/$(rm x);'q\".html");
    const QString url = QStringLiteral("file:///p/a%20b/$(rm%20x);'q%22.html");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("%f") << "vi %f" << file << QStringList{"vi", file};
    QTest::newRow("%F") << "gedit --new-window %F" << file
                        << QStringList{"gedit", "--new-window", file};
    QTest::newRow("%U") << "kwrite %U" << file << QStringList{"kwrite", url};
    QTest::newRow("%u in an argument")
        << "ed --open=%u" << file << QStringList{"ed", "--open=" + url};
    QTest::newRow("no field code") << "mousepad" << file << QStringList{"mousepad", file};
    QTest::newRow("quoted program")
        << R"("/opt/My Editor/ed" -x "a \"b\" \\ \$c" %f)" << file
        << QStringList{"/opt/My Editor/ed", "-x", R"(a "b" \ $c)", file};
    QTest::newRow("other codes") << "ed %i %c %k %d 100%% %f" << file
                                 << QStringList{
                                        "ed",     "--icon",           "accessories-text-editor",
                                        "Editor", "/apps/ed.desktop", "100%",
                                        file};
    QTest::newRow("empty quoted argument") << R"(ed "" %f)" << file << QStringList{"ed", "", file};
    QTest::newRow("runs of spaces") << "  ed   %f  " << file << QStringList{"ed", file};
}

void TstMimeApps::expandExec()
{
    QFETCH(QString, exec);
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QCOMPARE(
        MimeApps::expandExec(exec, file, "/apps/ed.desktop", "Editor", "accessories-text-editor"),
        arguments);
}

void TstMimeApps::desktopEntry()
{
    // The value's own escapes come first, then the quoting of Exec.
    entry("data/applications/ed.desktop", R"(ed\s-q "x\\\\y" %f)");
    QCOMPARE(MimeApps::commandLine(dir("data/applications/ed.desktop"), "/t.html"),
             QStringList({"ed", "-q", R"(x\y)", "/t.html"}));
    entry("data/applications/vi.desktop", "vi %F", true);
    QCOMPARE(MimeApps::commandLine(dir("data/applications/vi.desktop"), "/t.html"), QStringList());
    write("data/applications/none.desktop", "[Desktop Entry]\nName=None\n");
    QCOMPARE(MimeApps::commandLine(dir("data/applications/none.desktop"), "/t.html"),
             QStringList());
}

void TstMimeApps::choice_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QString>("program");
    QTest::newRow("nothing known") << QByteArrayList{} << QString();
    QTest::newRow("default: first one installed and usable")
        << QByteArrayList{"config/mimeapps.list",
                          "[Default Applications]\ntext/plain=missing.desktop;term.desktop;"
                          "second.desktop;first.desktop\n"}
        << "second";
    QTest::newRow("desktop's own list first")
        << QByteArrayList{"config/mimeapps.list",
                          "[Default Applications]\ntext/plain=first.desktop\n",
                          "config/other-mimeapps.list",
                          "[Default Applications]\ntext/plain=second.desktop\n"}
        << "second";
    QTest::newRow("configuration folders before data folders")
        << QByteArrayList{"etc/mimeapps.list", "[Default Applications]\ntext/plain=first.desktop\n",
                          "data/applications/mimeapps.list",
                          "[Default Applications]\ntext/plain=second.desktop\n"}
        << "first";
    QTest::newRow("other types do not count")
        << QByteArrayList{"config/mimeapps.list",
                          "[Default Applications]\ntext/html=first.desktop\n"
                          "[Added Associations]\ntext/plain=second.desktop;\n"}
        << "second";
    QTest::newRow("cache without a removed one")
        << QByteArrayList{"config/mimeapps.list",
                          "[Removed Associations]\ntext/plain=first.desktop;\n",
                          "share2/applications/mimeinfo.cache",
                          "[MIME Cache]\ntext/plain=first.desktop;vendor-sub.desktop;\n"}
        << "sub";
    // A list's removals hide what less important lists add, not what it adds itself.
    QTest::newRow("removed here, added by a less important list")
        << QByteArrayList{"config/mimeapps.list",
                          "[Removed Associations]\ntext/plain=first.desktop;\n",
                          "etc/mimeapps.list",
                          "[Added Associations]\ntext/plain=first.desktop;second.desktop;\n"}
        << "second";
    QTest::newRow("added and removed by the same list")
        << QByteArrayList{"config/mimeapps.list",
                          "[Added Associations]\ntext/plain=first.desktop;\n"
                          "[Removed Associations]\ntext/plain=first.desktop;\n"}
        << "first";
}

void TstMimeApps::choice()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QString, program);
    entry("share1/applications/first.desktop", "first %U");
    entry("data/applications/second.desktop", "second %f");
    entry("share2/applications/term.desktop", "term %f", true);
    entry("share2/applications/vendor/sub.desktop", "sub");
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        write(QString::fromUtf8(files[i]), files[i + 1]);
    const QStringList command = MimeApps::commandFor("text/plain", "/x/T.html");
    QCOMPARE(command.value(0), program);
    if (!program.isEmpty())
        QCOMPARE(command.size(), 2);
}

QTEST_GUILESS_MAIN(TstMimeApps)
#include "tst_mimeapps.moc"
