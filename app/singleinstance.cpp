#include "app/singleinstance.h"
#include "platform/privatefolder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A message is its length (32 bits, big-endian) and a QDataStream of the working folder and
// the arguments; the running program answers with one byte once it has them.
constexpr quint32 MessageLimit = 1 << 20;
constexpr char Taken = 'T';
constexpr int ConnectTimeout = 1000;
// A running program that is closing drops the connection; it is gone within a moment.
constexpr int ClosingRetries = 20;
constexpr int ClosingPause = 100;

QByteArray encode(const QStringList &arguments, const QString &currentFolder)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << currentFolder << arguments;
    QByteArray message(4, '\0');
    qToBigEndian(quint32(payload.size()), message.data());
    return message + payload;
}

// Only a lock file that is a regular file, or none yet, is opened: a FIFO or a device there
// would block the start in open().
bool lockFileUsable(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    return S_ISREG(status.st_mode);
}

QString keyFolder(const QString &programFolder)
{
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(programFolder).absolutePath()) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent) : QObject(parent)
{
    // The socket lives in a folder that is the user's alone, so no other user can take the
    // name or listen in; the hash keeps the path short enough for a socket address.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(::getuid()) + '\n');
    hash.addData(keyFolder(programFolder).toUtf8());
    QString error;
    const QString folder = privateRuntimeFolder(&error);
    if (folder.isEmpty()) {
        qWarning("No private folder for the program's socket (%s): it runs without handing over",
                 qPrintable(error));
        return;
    }
    m_serverName =
        folder + QStringLiteral("/quillory-") + QString::fromLatin1(hash.result().toHex().left(16));
    m_peerCheck = [](qintptr descriptor) { return peerUser(descriptor) == ::getuid(); };
}

SingleInstance::~SingleInstance()
{
    stop();
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

SingleInstance::Role SingleInstance::start(const QStringList &arguments,
                                           const QString &currentFolder)
{
    if (m_serverName.isEmpty())
        return Role::First;
    // Two starts at once must not both find nobody and both listen; the lock of a process
    // that died is taken over, a live one is waited for, at most as long as an answer.
    const QString lockPath = m_serverName + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (lockFileUsable(lockPath)) {
        lock.setStaleLockTime(0);
        if (!lock.tryLock(ConnectTimeout + m_answerTimeout))
            qWarning("%s: held by another start; going on without it", qPrintable(lockPath));
    } else {
        qWarning("%s: not a regular file; going on without the lock", qPrintable(lockPath));
    }

    for (int attempt = 0; attempt <= ClosingRetries; ++attempt) {
        switch (deliver(arguments, currentFolder)) {
        case Delivery::Taken:
            return Role::HandedOver;
        case Delivery::NoAnswer:
            return Role::NoAnswer;
        case Delivery::Closed:
            QThread::msleep(ClosingPause);
            continue;
        case Delivery::NoServer:
        case Delivery::Foreign:
            // Nobody listens, or somebody who is not this user: the socket, if there is one,
            // is what a crashed run left, or not the user's to keep.
            QLocalServer::removeServer(m_serverName);
            listen();
            return Role::First;
        case Delivery::Failed:
            listen();
            return Role::First;
        }
    }
    return Role::NoAnswer;
}

SingleInstance::Delivery SingleInstance::deliver(const QStringList &arguments,
                                                 const QString &currentFolder) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(ConnectTimeout)) {
        switch (socket.error()) {
        case QLocalSocket::ServerNotFoundError:
        case QLocalSocket::ConnectionRefusedError:
            return Delivery::NoServer;
        default:
            return Delivery::Failed;
        }
    }
    // Not a word to a program of another user: it would learn the working folder and the
    // files this start opens.
    if (!m_peerCheck || !m_peerCheck(socket.socketDescriptor())) {
        socket.abort();
        return Delivery::Foreign;
    }
    const QByteArray message = encode(arguments, currentFolder);
    if (socket.write(message) != message.size())
        return Delivery::Closed;
    const QDeadlineTimer deadline(m_answerTimeout);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return socket.state() == QLocalSocket::ConnectedState ? Delivery::NoAnswer
                                                                  : Delivery::Closed;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return socket.error() == QLocalSocket::SocketTimeoutError ? Delivery::NoAnswer
                                                                      : Delivery::Closed;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == Taken ? Delivery::Taken : Delivery::Closed;
}

void SingleInstance::listen()
{
    stop();
    if (m_serverName.isEmpty())
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    // Without the socket the program still runs, only without handing over.
    if (!m_server->listen(m_serverName))
        qWarning("Cannot listen on %s: %s", qPrintable(m_serverName),
                 qPrintable(m_server->errorString()));
}

void SingleInstance::stop()
{
    if (!m_server)
        return;
    m_server->close(); // removes the socket
    delete m_server;
    m_server = nullptr;
}

void SingleInstance::releaseArguments()
{
    m_released = true;
    for (const auto &[arguments, folder] : std::exchange(m_kept, {}))
        emit argumentsReceived(arguments, folder);
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < 4)
        return;
    char header[4];
    socket->peek(header, 4);
    const quint32 size = qFromBigEndian<quint32>(header);
    if (size > MessageLimit) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < 4 + qint64(size))
        return;
    socket->skip(4);
    QDataStream in(socket->read(size));
    in.setVersion(QDataStream::Qt_6_0);
    QString folder;
    QStringList arguments;
    in >> folder >> arguments;
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (in.status() != QDataStream::Ok) {
        socket->abort();
        return;
    }
    // The answer goes before the arguments are acted on: opening them can show a dialog,
    // and the later start should not wait for the user.
    socket->putChar(Taken);
    socket->disconnectFromServer();
    QTimer::singleShot(0, this, [this, arguments, folder] {
        if (m_released)
            emit argumentsReceived(arguments, folder);
        else
            m_kept.append({arguments, folder});
    });
}
