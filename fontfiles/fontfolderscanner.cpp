#include "fontfolderscanner.h"
#include "readnametable.h"
#include "tfontcorrespondencecol.h"

#include <QFile>

#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasTtfExtension(const char *name)
{
    const size_t length = std::strlen(name);
    return length >= 4 && strncasecmp(name + length - 4, ".ttf", 4) == 0;
}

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

private:
    int m_fd;
};

// The size of a regular file of the folder, or -1 for anything else. A file the folder lists as
// regular is measured by seeking to its end, which costs the least.
qint64 fileSize(int folderFd, const dirent &entry, int fd)
{
    if (fd >= 0 && entry.d_type == DT_REG) {
        const off_t end = lseek(fd, 0, SEEK_END);
        if (end >= 0)
            return end;
    }
    struct stat info;
    const int status = fd >= 0 ? fstat(fd, &info) : fstatat(folderFd, entry.d_name, &info, 0);
    return status == 0 && S_ISREG(info.st_mode) ? qint64(info.st_size) : -1;
}

} // namespace

void scanFontFolder(const QString &folder, TFontCorrespondenceCol &index)
{
    index.Clear();
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // A plain directory read keeps the folder's own order and asks nothing of files that do not
    // end in ".ttf".
    const std::unique_ptr<DIR, DirCloser> dir(opendir(QFile::encodeName(prefix).constData()));
    if (!dir)
        return;
    const int folderFd = dirfd(dir.get());
    while (const dirent *entry = readdir(dir.get())) {
        if (!hasTtfExtension(entry->d_name))
            continue;
        // Opened relative to the folder and measured through the open file, so that the path is
        // looked up once. Non-blocking, as in the reader, so that a pipe cannot hang the scan.
        const FileHandle file(
            openat(folderFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        const qint64 size = fileSize(folderFd, *entry, file.fd());
        if (size < 0)
            continue;

        TFontCorrespondence *item = index.Add();
        item->setFileName(QFile::decodeName(entry->d_name));
        item->setFileSize(qint32(quint32(quint64(size) & 0xffffffffu)));
        if (file.fd() < 0)
            continue; // indexed by name and size only
        const NameTableStrings names =
            ReadNameTable(file.fd(), NameTable::indexIds(), NameTable::IndexLargestString);
        for (const NameTableString &name : names) {
            if (name.nameId == 1)
                item->setFontFamily(name.text);
            else if (name.nameId == 2)
                item->setFontSubFamily(name.text);
            else if (name.nameId == 4)
                item->setFullFontName(name.text);
        }
    }
}
