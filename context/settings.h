#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The settings record: its memory image is also the content of "QLV.cfg", 536 bytes,
// little-endian, no header. Field names are those of the record layout.
struct Settings
{
    static constexpr int RecordSize = 536;
    static constexpr int UninstallFolderSize = 512;

    quint32 TextColor = 0x00950C00;
    quint32 BackgroundColor = 0x00FFFFFF;
    quint8 MinimizeToTray = 1;
    quint8 Padding1 = 0; // alignment only; carried through unchanged
    quint16 FontSize = 16;
    quint8 FontStyle = 0;
    quint8 TextAlignment = 2;
    quint8 CharNumbering = 0;
    quint8 Padding2 = 0; // alignment only; carried through unchanged
    qint16 SelectedChar = 0;
    // NUL-terminated UTF-8 text; the bytes after the terminator are kept as loaded.
    std::array<char, UninstallFolderSize> UninstallFolder{};
    quint8 ConfirmUninstall = 1;
    quint8 ShowSelectedTab = 0;
    quint8 ShowZoomTab = 1;
    quint8 ShowCharMapTab = 1;
    quint8 ShowInfoTab = 1;
    quint8 ShowBrowserTab = 1;

    // The defaults; the uninstall folder lies in the program's folder.
    static Settings defaults(const QString &programFolder);

    QString uninstallFolder() const;
    // Stores at most 511 bytes of UTF-8, never cutting a character in two; returns false when
    // the text had to be cut.
    bool setUninstallFolder(const QString &folder);

    QByteArray toRecord() const;
    // Reads the first 536 bytes of a record; false when there are fewer.
    static bool fromRecord(const QByteArray &record, Settings &out);

    bool operator==(const Settings &) const = default;
};
