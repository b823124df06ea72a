#pragma once

#include <QFile>
#include <QSet>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Fixtures that are not regular files, made only inside a test's own temporary folder.
namespace SpecialFiles {

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A private node of the character device that discards what is written and reads as empty
// (1, 3), so that even a faulty program cannot hang on it or fill the memory with it. False when
// the process may not make device nodes: the caller skips.
inline bool makeDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A Unix socket bound to `path`; the socket file stays after the socket is closed.
inline bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// The type bits and identity of what `path` leads to, to show that a node was left alone.
inline QString identity(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2 %3").arg(info.st_mode & S_IFMT).arg(info.st_ino).arg(info.st_rdev);
}

// Records the names of the entries of one folder that anything opens while it lives.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool isValid() const { return m_fd >= 0; }

    // The names opened since the watch began.
    QSet<QString> opened()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    m_opened.insert(QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opened;
    }

private:
    int m_fd = -1;
    QSet<QString> m_opened;
};

// Ends a wait on a FIFO that no one writes: after `timeout` it opens the FIFO for writing and
// closes it again, as often as needed, so that a reader blocked in open() or read() gets an end
// of file and the test goes on to fail instead of hanging.
class FifoWatchdog
{
public:
    FifoWatchdog(const QString &fifo, std::chrono::milliseconds timeout)
        : m_thread([this, path = QFile::encodeName(fifo), timeout] {
              const auto deadline = std::chrono::steady_clock::now() + timeout;
              while (!m_stop) {
                  if (std::chrono::steady_clock::now() >= deadline) {
                      const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd >= 0) { // a reader was waiting
                          ::close(fd);
                          m_fired = true;
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~FifoWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    // True when a reader had to be released.
    bool fired() const { return m_fired; }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_fired = false;
    std::thread m_thread;
};

} // namespace SpecialFiles
