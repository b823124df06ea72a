#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QLocalServer;
class QLocalSocket;

// One running program per user and program folder: two would each write the state files at
// their close, and the later would undo the earlier's changes. The first start listens on a
// local socket in the user's runtime folder; a later start hands its arguments to it and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        First,      // this process runs the program (and listens, when it could)
        HandedOver, // the running program took the arguments; this process ends
        NoAnswer,   // a program runs but did not take the arguments; this process ends
    };

    explicit SingleInstance(const QString &programFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Hands `arguments` and the folder relative paths among them are meant in to the running
    // program, or, when none runs, becomes it. A socket left behind by a run that crashed does
    // not count as a running program.
    [[nodiscard]] Role start(const QStringList &arguments, const QString &currentFolder);
    // Stops listening: a later start runs the program itself.
    void stop();
    // Until this is called, arguments that arrive are answered and kept: the window that opens
    // them may not exist yet. Then it emits those kept, and each later one as it comes.
    void releaseArguments();

    // The socket's path for this user and program folder, in a folder only the user can
    // enter; empty when there is no such folder (the program then runs without handing over).
    QString serverName() const { return m_serverName; }
    bool isListening() const;

    // How long a later start waits for the running program to take its arguments.
    void setAnswerTimeout(int milliseconds) { m_answerTimeout = milliseconds; }
    // Whether the program at the other end of a connection (its socket descriptor) is this
    // user's; nothing is sent to one that is not. Tests replace the system's answer.
    using PeerCheck = std::function<bool(qintptr socketDescriptor)>;
    void setPeerCheck(PeerCheck check) { m_peerCheck = std::move(check); }

signals:
    // A later start's arguments (without the program's name) and its working folder.
    void argumentsReceived(const QStringList &arguments, const QString &currentFolder);

private:
    enum class Delivery { Taken, Closed, NoAnswer, NoServer, Foreign, Failed };
    [[nodiscard]] Delivery deliver(const QStringList &arguments,
                                   const QString &currentFolder) const;
    void listen();
    void acceptConnection();
    void readMessage(QLocalSocket *socket);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
    int m_answerTimeout = 10000;
    PeerCheck m_peerCheck;
    bool m_released = false;
    QList<std::pair<QStringList, QString>> m_kept;
};
