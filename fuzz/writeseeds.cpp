// Writes the reader tests' font fixtures into a folder, as seeds for the fuzzer.
#include "namefixtures.h"
#include "sfntbuilder.h"

#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const NameFixtures::Fixture &f : NameFixtures::all()) {
        if (!SfntBuilder::write(folder.filePath(f.name + QStringLiteral(".ttf")), f.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.name));
            return 1;
        }
    }
    return 0;
}
