#pragma once

#include <QString>

// What a path leads to, symbolic links followed. Readers open only a Regular file: a FIFO or a
// device could block the reader or never end. Writers replace only a Regular file.
enum class FileKind { Missing, Regular, Folder, Fifo, Device, Socket, Unknown };

// Unknown when the path cannot be looked at for another reason than its absence.
FileKind fileKind(const QString &path);
// The same for a file already open.
FileKind fileKind(int fd);
