// libFuzzer target: the naming-table reader on arbitrary file contents, with every caller's
// choice of name IDs and largest string, plus an odd tiny limit.
#include "fontmodel/readnametable.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The reader takes a path, so each input goes into an in-memory file opened through /proc.
struct InputFile
{
    int fd = memfd_create("readnametable-input", MFD_CLOEXEC);
    QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
};

void check(const NameTableStrings &result, const QSet<quint16> &ids, int largest)
{
    for (const NameTableString &s : result) {
        if (!ids.contains(s.nameId) || s.text.size() > largest / 2)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const InputFile input;
    if (input.fd < 0)
        std::abort();
    if (ftruncate(input.fd, 0) != 0 || pwrite(input.fd, data, size, 0) != ssize_t(size))
        std::abort();

    static const QSet<quint16> anyId{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 256, 0xffff};
    const std::pair<const QSet<quint16> &, int> callers[] = {
        {NameTable::indexIds(), NameTable::IndexLargestString},
        {NameTable::infoIds(), NameTable::InfoLargestString},
        {NameTable::browserIds(), NameTable::BrowserLargestString},
        {anyId, 7}};
    for (const auto &[ids, largest] : callers)
        check(ReadNameTable(input.path, ids, largest), ids, largest);
    return 0;
}
