#include "fontfolderscanner.h"
#include "fontfileformat.h"
#include "fontfilenames.h"
#include "tfontcorrespondencecol.h"

#include "platform/filekind.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct DirCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};

// Closes a file however the loop goes on.
class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    int fd() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

class Scanner
{
public:
    explicit Scanner(const ScanCancelled &cancelled) : m_cancelled(cancelled) {}

    void scan(const QString &folder)
    {
        // Subfolders are searched after their folder is closed, so that a deep tree holds one
        // folder open at a time.
        std::vector<QString> pending{folder};
        while (!pending.empty() && !isCancelled()) {
            const QString next = std::move(pending.back());
            pending.pop_back();
            scanOne(next, pending);
        }
    }

    std::vector<FoundFontFile> take() { return std::move(m_files); }

    // Asks until the answer is yes, then no more.
    bool isCancelled()
    {
        if (!m_stopped && m_cancelled && m_cancelled())
            m_stopped = true;
        return m_stopped;
    }
    bool stopped() const { return m_stopped; }

private:
    // True the first time a folder is met, by whichever path.
    bool firstVisit(int folderFd)
    {
        struct stat info;
        if (fstat(folderFd, &info) != 0)
            return false;
        return m_visited.insert({info.st_dev, info.st_ino}).second;
    }

    void scanOne(const QString &prefix, std::vector<QString> &pending)
    {
        const std::unique_ptr<DIR, DirCloser> dir(opendir(QFile::encodeName(prefix).constData()));
        if (!dir)
            return;
        const int folderFd = dirfd(dir.get());
        // A link back up the tree, or a folder listed twice, is searched once.
        if (!firstVisit(folderFd))
            return;
        while (const dirent *entry = readdir(dir.get())) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            if (isIndexedFontFileName(name)) {
                // A file costs an open and a read: a cancelled search stops before the next.
                if (isCancelled())
                    return;
                indexFile(prefix, folderFd, *entry, pending);
            } else if (isFolder(folderFd, *entry)) {
                addSubfolder(prefix, name, pending);
            }
        }
    }

    static bool isFolder(int folderFd, const dirent &entry)
    {
        if (entry.d_type == DT_DIR)
            return true;
        if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
            return false;
        struct stat info;
        return fstatat(folderFd, entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }

    static void addSubfolder(const QString &prefix, const char *name, std::vector<QString> &pending)
    {
        if (name[0] == '.')
            return; // hidden, as fontconfig leaves it
        pending.push_back(prefix + QFile::decodeName(name) + QLatin1Char('/'));
    }

    void indexFile(const QString &prefix, int folderFd, const dirent &entry,
                   std::vector<QString> &pending)
    {
        // Only a regular file is opened: a FIFO or a device could block the scan or act on the
        // device. A file the folder lists as regular is opened at once and measured by seeking to
        // its end, which costs the least; anything else is looked at first. Opened relative to
        // the folder, so that the path is looked up once, and non-blocking all the same.
        const auto openFile = [&] {
            return openat(folderFd, entry.d_name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        };
        if (entry.d_type == DT_DIR) {
            addSubfolder(prefix, entry.d_name, pending);
            return;
        }
        if (entry.d_type != DT_REG && entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
            return;
        FileHandle file(entry.d_type == DT_REG ? openFile() : -1);
        qint64 size = file.fd() >= 0 ? lseek(file.fd(), 0, SEEK_END) : -1;
        if (size < 0) {
            struct stat info;
            if (fstatat(folderFd, entry.d_name, &info, 0) != 0)
                return;
            if (S_ISDIR(info.st_mode)) {
                addSubfolder(prefix, entry.d_name, pending);
                return;
            }
            if (!S_ISREG(info.st_mode))
                return;
            size = info.st_size;
            if (entry.d_type != DT_REG) {
                file.reset(openFile());
                // Something else put in the file's place between the look and the open.
                if (file.fd() >= 0 && fileKind(file.fd()) != FileKind::Regular)
                    return;
            }
        }

        FoundFontFile found;
        found.folder = prefix;
        found.fileName = QFile::decodeName(entry.d_name);
        found.size = qint32(quint32(quint64(size) & 0xffffffffu));
        // Each face of a collection is an item of its own.
        const int faces = file.fd() >= 0 ? fontFileFaceCount(file.fd()) : 1;
        for (int face = 0; face < faces; ++face) {
            if (face > 0 && isCancelled())
                return;
            found.faceIndex = face;
            found.family.clear();
            found.subFamily.clear();
            found.fullName.clear();
            if (file.fd() >= 0) {
                const NameTableStrings names = ReadFontNames(file.fd(), NameTable::indexIds(),
                                                             NameTable::IndexLargestString, face);
                for (const NameTableString &name : names) {
                    if (name.nameId == 1)
                        found.family = name.text;
                    else if (name.nameId == 2)
                        found.subFamily = name.text;
                    else if (name.nameId == 4)
                        found.fullName = name.text;
                }
            }
            m_files.push_back(found);
        }
    }

    const ScanCancelled &m_cancelled;
    std::vector<FoundFontFile> m_files;
    std::set<std::pair<dev_t, ino_t>> m_visited;
    bool m_stopped = false;
};

bool inNameOrder(const FoundFontFile &a, const FoundFontFile &b)
{
    if (const int c = a.fileName.compare(b.fileName, Qt::CaseInsensitive))
        return c < 0;
    if (const int c = a.fileName.compare(b.fileName))
        return c < 0;
    if (a.folder != b.folder)
        return a.folder < b.folder;
    return a.faceIndex < b.faceIndex;
}

} // namespace

std::vector<FoundFontFile> findFontFiles(const QStringList &folders, const ScanCancelled &cancelled)
{
    Scanner scanner(cancelled);
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && !scanner.stopped())
            scanner.scan(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    }
    std::vector<FoundFontFile> files = scanner.take();
    if (scanner.stopped())
        return files; // dropped by the caller: no need to sort it
    std::sort(files.begin(), files.end(), inNameOrder);
    return files;
}

void fillFontIndex(const std::vector<FoundFontFile> &files, TFontCorrespondenceCol &index)
{
    index.Clear();
    for (const FoundFontFile &found : files) {
        TFontCorrespondence *item = index.Add();
        item->setFolder(found.folder);
        item->setFileName(found.fileName);
        item->setFileSize(found.size);
        item->setFaceIndex(found.faceIndex);
        item->setFontFamily(found.family);
        item->setFontSubFamily(found.subFamily);
        item->setFullFontName(found.fullName);
    }
}

void scanFontFolders(const QStringList &folders, TFontCorrespondenceCol &index)
{
    fillFontIndex(findFontFiles(folders), index);
}

void scanFontFolder(const QString &folder, TFontCorrespondenceCol &index)
{
    scanFontFolders({folder}, index);
}
