#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private world for one test program: a program folder, a user font folder holding copies of
// a few real fonts, an empty system font folder, a fontconfig configuration that sees only
// those two folders, and the user's folders for data, settings, caches and sockets. It must be set
// up before the QGuiApplication exists, because fontconfig and Qt read their configuration once.
class TestEnvironment
{
public:
    // The fonts every UI test starts with, from Debian's font packages.
    static QStringList defaultFontFiles();

    explicit TestEnvironment(const QStringList &fontFiles = defaultFontFiles());

    QString root() const { return m_dir.path(); }
    QString programFolder() const; // with a trailing slash
    QString fontFolder() const;    // with a trailing slash
    // A second folder fontconfig reads, standing for the system's (with a trailing slash).
    QString systemFontFolder() const;
    // Copies a font file into the user font folder, under a new name when given.
    QString installFont(const QString &sourcePath, const QString &targetName = QString()) const;

    static TestEnvironment *instance();

private:
    QTemporaryDir m_dir;
};

// Like QTEST_MAIN, with a TestEnvironment set up before the application is created.
#define QUILLORY_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestEnvironment environment;                                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#define QUILLORY_TEST_GUILESS_MAIN(TestObject)                                                     \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestEnvironment environment;                                                               \
        QGuiApplication app(argc, argv);                                                           \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
