/*
 * Exercises how a later start of the program finds the running one through a local socket and
 * hands over its arguments. The instance under test lives in the test's thread, while a competing
 * start runs in a LaterStart thread, so the event loop here must keep turning for the two to talk.
 * The cases cover delivery and its delay until releaseArguments(), and also dead, silent and
 * foreign sockets and odd lock nodes. The outcome is read from the role that start() returns, from
 * the argumentsReceived signal and from the nodes on disk. The environment that decides the
 * socket's folder has to be set before an instance is made.
 */
#include "app/singleinstance.h"
#include "nonregularfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QThread>

#include <csignal>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Each case keys the instances on a program folder of its own, so no running program and no
// other case answers.
class TstSingleInstance : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Raised before each use, so the folders are named 1, 2, 3 and so on, and none can meet the
    // folder named "runtime" beside them.
    int m_case = 0;
    QString newProgramFolder()
    {
        const QString folder = m_dir.filePath(QString::number(++m_case));
        QDir().mkpath(folder);
        return folder + u'/';
    }

private slots:
    void initTestCase()
    {
        // The sockets go into a runtime folder of the test's own.
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime));
        // Only a folder that is closed to everyone but its owner is accepted for the sockets, as
        // socketFolderIsTheUsersAlone() shows; with wider permissions the cases would run in the
        // cache folder instead.
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void secondStartHandsItsArgumentsToTheFirst();
    void argumentsWaitUntilTheWindowTakesThem();
    void differentProgramFoldersRunApart();
    void socketLeftByACrashDoesNotStopTheNextStart();
    void stoppedProgramLetsTheNextStartRun();
    void programThatDoesNotAnswerKeepsItsSocket();
    void socketFolderIsTheUsersAlone_data();
    void socketFolderIsTheUsersAlone();
    void programOfAnotherUserHearsNothing();
    void lockThatIsNoFileDoesNotHoldTheStart_data();
    void lockThatIsNoFileDoesNotHoldTheStart();
};

namespace {
// A later start runs in a process of its own; here, on a thread of its own, so that the first
// one can answer from this thread's event loop meanwhile.
class LaterStart
{
public:
    // The strings are captured by value because the thread may still run when the caller's
    // temporaries are gone. The instance is made inside the thread, so that its socket objects
    // belong to the thread that uses them.
    LaterStart(const QString &programFolder, const QStringList &arguments,
               const QString &currentFolder, int answerTimeout = 5000)
        : m_thread(QThread::create([this, programFolder, arguments, currentFolder, answerTimeout] {
              SingleInstance later(programFolder);
              later.setAnswerTimeout(answerTimeout);
              m_role = later.start(arguments, currentFolder);
          }))
    {
        // Started only in the constructor's body, when both members exist; the thread writes to
        // m_role through this.
        m_thread->start();
    }
    // The thread must have ended before the members go, even if a case leaves early through a
    // failed check.
    ~LaterStart() { m_thread->wait(); }

    SingleInstance::Role role()
    {
        // Waits in steps of 10 ms and handles events in between, since the first instance answers
        // from this thread. A plain wait() would hold up that answer until the later start gave
        // up. Once wait() reports the end, the role can be read without a lock.
        while (!m_thread->wait(10))
            QCoreApplication::processEvents();
        return m_role;
    }

private:
    SingleInstance::Role m_role = SingleInstance::Role::First;
    std::unique_ptr<QThread> m_thread;
};

// A socket file as a crashed run leaves it: bound once, nobody listening.
bool leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // The path must be shorter than the field, so that a zero byte of the cleared structure still
    // ends it.
    if (fd < 0 || size_t(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // Binding creates the file and closing the descriptor does not remove it. What stays is a path
    // on which a connection is refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}
} // namespace

void TstSingleInstance::secondStartHandsItsArgumentsToTheFirst()
{
    const QString folder = newProgramFolder();
    SingleInstance first(folder);
    QCOMPARE(first.start({}, QStringLiteral("/first")), SingleInstance::Role::First);
    QVERIFY(first.isListening());
    // From here on arguments are passed on as they arrive. None can have come yet, so the spy set
    // up next misses nothing.
    first.releaseArguments();
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);

    // Paths with spaces and beyond ASCII arrive as they were given.
    const QStringList arguments{QStringLiteral("Zeichensätze/Ölfarbe Bold.ttf")};
    LaterStart later(folder, arguments, QStringLiteral("/home/ü/Schriften"));
    QCOMPARE(later.role(), SingleInstance::Role::HandedOver);
    // The later start can have its answer before the signal is delivered here, so the count is
    // awaited and not read once.
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), arguments);
    QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("/home/ü/Schriften"));

    // A start without a path only brings the window forward.
    LaterStart bare(folder, {}, QStringLiteral("/"));
    QCOMPARE(bare.role(), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(received.size(), 2);
    // An empty list still counts as a delivery of its own; it must not be dropped as nothing to
    // do.
    QCOMPARE(received.at(1).at(0).toStringList(), QStringList());
    QVERIFY(first.isListening());
}

void TstSingleInstance::argumentsWaitUntilTheWindowTakesThem()
{
    const QString folder = newProgramFolder();
    SingleInstance first(folder);
    QCOMPARE(first.start({}, QString()), SingleInstance::Role::First);
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);

    // Two files opened at once while the window is still being built.
    LaterStart a(folder, {QStringLiteral("a.ttf")}, QStringLiteral("/x"));
    // Waiting for the first role before the second start begins fixes the order in which the two
    // arrive.
    QCOMPARE(a.role(), SingleInstance::Role::HandedOver);
    LaterStart b(folder, {QStringLiteral("b.ttf")}, QStringLiteral("/x"));
    QCOMPARE(b.role(), SingleInstance::Role::HandedOver);
    // Lets events run for a while, so that a signal sent too early would show up in the count.
    QTest::qWait(50);
    QCOMPARE(received.size(), 0);

    first.releaseArguments();
    // Read without waiting: releaseArguments() has to deliver all that was held back before it
    // returns, oldest first and each start as a signal of its own.
    QCOMPARE(received.size(), 2);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{QStringLiteral("a.ttf")});
    QCOMPARE(received.at(1).at(0).toStringList(), QStringList{QStringLiteral("b.ttf")});
}

void TstSingleInstance::differentProgramFoldersRunApart()
{
    const QString folder = newProgramFolder();
    SingleInstance first(folder);
    QCOMPARE(first.start({}, QString()), SingleInstance::Role::First);
    // The same folder by another spelling is the same program.
    QCOMPARE(SingleInstance(folder + QStringLiteral("./")).serverName(), first.serverName());

    SingleInstance other(newProgramFolder());
    QVERIFY(other.serverName() != first.serverName());
    QCOMPARE(other.start({}, QString()), SingleInstance::Role::First);
    QVERIFY(other.isListening());
}

void TstSingleInstance::socketLeftByACrashDoesNotStopTheNextStart()
{
    const QString folder = newProgramFolder();
    SingleInstance next(folder);
    // serverName() is the full path of the socket file, so the dead socket can be put there before
    // the instance starts. Where it cannot be bound, for instance because the path is too long,
    // the case is skipped.
    if (!leaveDeadSocket(next.serverName()))
        QSKIP("cannot create a socket file here");
    QVERIFY(QFileInfo::exists(next.serverName()));

    // The file alone does not prove a running program: nobody accepts on it, so the start must
    // replace it and listen itself. The hand-over below shows that the new socket works.
    QCOMPARE(next.start({}, QString()), SingleInstance::Role::First);
    QVERIFY(next.isListening());
    next.releaseArguments();
    QSignalSpy received(&next, &SingleInstance::argumentsReceived);
    LaterStart later(folder, {QStringLiteral("f.ttf")}, QStringLiteral("/"));
    QCOMPARE(later.role(), SingleInstance::Role::HandedOver);
    QTRY_COMPARE(received.size(), 1);
}

void TstSingleInstance::stoppedProgramLetsTheNextStartRun()
{
    const QString folder = newProgramFolder();
    SingleInstance first(folder);
    QCOMPARE(first.start({}, QString()), SingleInstance::Role::First);
    first.stop();
    // stop() has to take the file away at once, while the object still lives.
    QVERIFY(!QFileInfo::exists(first.serverName()));

    LaterStart later(folder, {QStringLiteral("f.ttf")}, QStringLiteral("/"));
    QCOMPARE(later.role(), SingleInstance::Role::First);
}

void TstSingleInstance::programThatDoesNotAnswerKeepsItsSocket()
{
    // A program that listens but never reads (it hangs): the later start gives up and must not
    // take the socket over, or two programs would run on the same files.
    const QString folder = newProgramFolder();
    // Never started; it only supplies the name on which the raw socket below listens.
    SingleInstance probe(folder);
    const QByteArray native = QFile::encodeName(probe.serverName());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(fd >= 0 && size_t(native.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0);
    // The system completes a connection to a listening socket before accept() is called. The later
    // start therefore connects well and waits in vain for the answer, which is a different state
    // from the dead socket.
    QVERIFY(::listen(fd, 4) == 0);

    // 300 ms in place of the usual 5000 keeps the case short, as the time-out is certain to run
    // out.
    LaterStart later(folder, {QStringLiteral("f.ttf")}, QStringLiteral("/"), 300);
    QCOMPARE(later.role(), SingleInstance::Role::NoAnswer);
    QVERIFY(QFileInfo::exists(probe.serverName()));
    ::close(fd);
    ::unlink(native.constData());
}

// The cases defined below take part as well, because their slots are declared in the class above.
QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"

void TstSingleInstance::socketFolderIsTheUsersAlone_data()
{
    QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR names, made by the case
    // True if the socket goes into the runtime folder, false if the program must turn to its own
    // folder in the cache.
    QTest::addColumn<bool>("used");
    QTest::newRow("private") << QStringLiteral("private") << true;
    QTest::newRow("open to others") << QStringLiteral("open") << false;
    QTest::newRow("link to a private folder") << QStringLiteral("link") << false;
    QTest::newRow("unset") << QString() << false;
    // Only root can give a folder to another user, so the row exists only when the test runs as
    // root.
    if (::getuid() == 0)
        QTest::newRow("another user's") << QStringLiteral("foreign") << false;
}

void TstSingleInstance::socketFolderIsTheUsersAlone()
{
    QFETCH(QString, runtime);
    QFETCH(bool, used);
    // Kept because later cases rely on the runtime folder that initTestCase() set.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("runtime"));
    const QString cache = dir.filePath(QStringLiteral("cache"));
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (runtime == QStringLiteral("link")) {
        // The folder behind the link is private, so the link itself is the only ground for
        // refusing it.
        QVERIFY(QDir().mkdir(folder + QStringLiteral(".real")));
        QVERIFY(QFile::setPermissions(folder + QStringLiteral(".real"), owner));
        QVERIFY(QFile::link(folder + QStringLiteral(".real"), folder));
    } else if (!runtime.isEmpty()) {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, runtime == QStringLiteral("open")
                                                  ? owner | QFile::ReadOther | QFile::ExeOther
                                                  : owner));
        // The permissions are those of the private row; only the owner differs.
        if (runtime == QStringLiteral("foreign"))
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    }
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    // This folder does not exist yet, so the program has to create the path down to its own
    // folder, and it does so inside the case's temporary folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

    SingleInstance instance(newProgramFolder());
    const QString name = instance.serverName();
    // Put back before the first comparison, since a failed check returns from the function at once
    // and would leave the changed variables to the next cases.
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("XDG_CACHE_HOME", savedCache);

    const QString own = cache + QStringLiteral("/quillory/run");
    QCOMPARE(QFileInfo(name).path(), used ? folder : own);
    // permissions() also reports the current user's rights in flags of their own. They are masked
    // out, and any right of the group or of others would remain and fail the comparison.
    if (!used) {
        // The program's own folder, made for the case, is the user's alone.
        QCOMPARE(QFileInfo(own).permissions() &
                     ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 owner);
        QCOMPARE(QFileInfo(own).ownerId(), ::getuid());
    }
    QCOMPARE(instance.start({}, QString()), SingleInstance::Role::First);
    QVERIFY(instance.isListening());
}

void TstSingleInstance::programOfAnotherUserHearsNothing()
{
    // A server in the socket's place, as if another user had put it there: the later start
    // sends it nothing and runs the program itself.
    const QString folder = newProgramFolder();
    SingleInstance later(folder);
    QLocalServer stranger;
    // Takes the name before the start under test, which therefore finds a server that accepts
    // connections.
    QVERIFY(stranger.listen(later.serverName()));
    QByteArray heard;
    QList<QLocalSocket *> connections;
    connect(&stranger, &QLocalServer::newConnection, this, [&] {
        while (QLocalSocket *socket = stranger.nextPendingConnection()) {
            connections.append(socket);
            connect(socket, &QLocalSocket::readyRead, this,
                    [&heard, socket] { heard += socket->readAll(); });
        }
    });
    // No open descriptor is negative, so a value of 0 or more afterwards proves that the check was
    // asked about a real connection.
    qintptr checked = -1;
    // Refuses whoever is at the other end. This stands in for a different user, which a test
    // running under one account cannot provide.
    later.setPeerCheck([&checked](qintptr descriptor) {
        checked = descriptor;
        return false;
    });
    QCOMPARE(later.start({QStringLiteral("/home/me/secret.ttf")}, QStringLiteral("/home/me")),
             SingleInstance::Role::First);
    QVERIFY(checked >= 0);
    QVERIFY(later.isListening());
    // Gives data on its way time to arrive; without the wait an empty buffer would prove nothing.
    QTest::qWait(50);
    QCOMPARE(heard, QByteArray());
    // (secondStartHandsItsArgumentsToTheFirst shows that the system's check knows this user.)
}

void TstSingleInstance::lockThatIsNoFileDoesNotHoldTheStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TstSingleInstance::lockThatIsNoFileDoesNotHoldTheStart()
{
    QFETCH(QString, kind);
    const QString folder = newProgramFolder();
    SingleInstance start(folder);
    // The lock lies beside the socket under the same name with ".lock" added, so it can be blocked
    // before the start.
    const QString lock = start.serverName() + QStringLiteral(".lock");
    if (kind == QStringLiteral("fifo"))
        QVERIFY(SpecialFiles::makeFifo(lock));
    else
        QVERIFY(QDir().mkdir(lock));
    // Opening a FIFO blocks for good: the watchdog ends the test program instead of ctest
    // waiting for its time-out.
    ::alarm(20);
    QCOMPARE(start.start({}, QString()), SingleInstance::Role::First);
    ::alarm(0);
    QVERIFY(start.isListening());
    // The node is still of its kind: the folder was not replaced by a file, and the FIFO did not
    // become a folder.
    QCOMPARE(QFileInfo(lock).isDir(), kind == QStringLiteral("folder"));
}
