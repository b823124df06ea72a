#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// A folder only this user can enter: a real folder (no symbolic link), owned by the user,
// with no rights for the group or others.
[[nodiscard]] bool isPrivateFolder(const QString &path);

// The folder for the program's sockets and their locks: the user's runtime folder when it is
// private, otherwise the program's own "run" folder in the user's cache folder, made with mode
// 0700 and checked after it was made. Empty (with the reason in *error) when neither is
// private: then the program has no socket rather than one another user could reach.
[[nodiscard]] QString privateRuntimeFolder(QString *error = nullptr);

// The user at the other end of a connected local socket; none when the system cannot say.
[[nodiscard]] std::optional<uid_t> peerUser(qintptr socketDescriptor);
