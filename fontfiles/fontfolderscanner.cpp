#include "fontfolderscanner.h"
#include "readnametable.h"
#include "tfontcorrespondencecol.h"

#include <QFile>

#include <cstring>
#include <memory>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

bool hasTtfExtension(const char *name)
{
    const size_t length = std::strlen(name);
    return length >= 4 && strncasecmp(name + length - 4, ".ttf", 4) == 0;
}

// Closes the folder however the scan leaves.
struct DirCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};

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
    while (const dirent *entry = readdir(dir.get())) {
        if (!hasTtfExtension(entry->d_name))
            continue;
        struct stat info;
        if (fstatat(dirfd(dir.get()), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            continue;
        TFontCorrespondence *item = index.Add();
        item->setFileName(QFile::decodeName(entry->d_name));
        item->setFileSize(qint32(quint32(quint64(info.st_size) & 0xffffffffu)));
        const NameTableStrings names = ReadNameTable(
            prefix + item->FileName(), NameTable::indexIds(), NameTable::IndexLargestString);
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
