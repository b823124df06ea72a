/*
 * Converts the settings between a struct and the fixed 536-byte record, field by field at named
 * offsets. Writing and reading go through the same offsets and must stay mirror images of each
 * other. The uninstall folder is held as raw bytes in the struct too, so its accessors do the
 * conversion between text and a terminated UTF-8 buffer.
 */
#include "context/settings.h"

#include <QtEndian>

#include <cstring>

namespace {
// Byte offsets of the record layout.
enum Offset {
    OffTextColor = 0,
    OffBackgroundColor = 4,
    OffMinimizeToTray = 8,
    OffPadding1 = 9,
    OffFontSize = 10,
    OffFontStyle = 12,
    OffTextAlignment = 13,
    OffCharNumbering = 14,
    OffPadding2 = 15,
    OffSelectedChar = 16,
    OffUninstallFolder = 18,
    OffConfirmUninstall = 530,
    OffShowTabs = 531,
};
// The layout has no gap after the folder: 18 + 512 = 530, and the five page flags from 531 end the
// record at 536.
static_assert(OffConfirmUninstall == OffUninstallFolder + Settings::UninstallFolderSize);
static_assert(OffShowTabs + 5 == Settings::RecordSize);

// Length in bytes of the longest prefix of utf8 that fits in limit bytes without cutting a
// multi-byte sequence.
qsizetype utf8PrefixLength(const QByteArray &utf8, qsizetype limit)
{
    if (utf8.size() <= limit)
        return utf8.size();
    // utf8[n] is the first byte left out. While it is a continuation byte the cut lies inside a
    // character, so it moves back to that character's lead byte: with a limit of 511 and a
    // three-byte character at 510, n goes from 511 to 510.
    qsizetype n = limit;
    while (n > 0 && (quint8(utf8[n]) & 0xC0) == 0x80)
        --n;
    return n;
}
} // namespace

Settings Settings::defaults(const QString &programFolder)
{
    Settings s;
    s.setUninstallFolder(programFolder + QStringLiteral("Uninstalled Fonts/"));
    return s;
}

QString Settings::uninstallFolder() const
{
    // A loaded record may have no terminator; then end is the array's end and all 512 bytes are
    // decoded.
    const auto end = std::find(UninstallFolder.begin(), UninstallFolder.end(), '\0');
    return QString::fromUtf8(UninstallFolder.data(), end - UninstallFolder.begin());
}

bool Settings::setUninstallFolder(const QString &folder)
{
    const QByteArray utf8 = folder.toUtf8();
    // One byte is kept back for the terminator.
    const qsizetype n = utf8PrefixLength(utf8, UninstallFolderSize - 1);
    // Clearing first terminates the text and removes the rest of a longer earlier folder, which
    // would otherwise reach the record and operator==.
    UninstallFolder.fill('\0');
    std::memcpy(UninstallFolder.data(), utf8.constData(), size_t(n));
    return n == utf8.size();
}

QByteArray Settings::toRecord() const
{
    QByteArray r(RecordSize, '\0');
    auto *p = reinterpret_cast<uchar *>(r.data());
    qToLittleEndian<quint32>(TextColor, p + OffTextColor);
    qToLittleEndian<quint32>(BackgroundColor, p + OffBackgroundColor);
    p[OffMinimizeToTray] = MinimizeToTray;
    p[OffPadding1] = Padding1;
    qToLittleEndian<quint16>(FontSize, p + OffFontSize);
    p[OffFontStyle] = FontStyle;
    p[OffTextAlignment] = TextAlignment;
    p[OffCharNumbering] = CharNumbering;
    p[OffPadding2] = Padding2;
    qToLittleEndian<qint16>(SelectedChar, p + OffSelectedChar);
    std::memcpy(p + OffUninstallFolder, UninstallFolder.data(), UninstallFolderSize);
    p[OffConfirmUninstall] = ConfirmUninstall;
    // The order of the flags is part of the format; fromRecord() reads them back by position.
    const quint8 tabs[5] = {ShowSelectedTab, ShowZoomTab, ShowCharMapTab, ShowInfoTab,
                            ShowBrowserTab};
    std::memcpy(p + OffShowTabs, tabs, 5);
    return r;
}

// On a short record `out` is left untouched, so the caller keeps the values it passed in. Bytes
// beyond the record are ignored.
bool Settings::fromRecord(const QByteArray &record, Settings &out)
{
    if (record.size() < RecordSize)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(record.constData());
    Settings s;
    s.TextColor = qFromLittleEndian<quint32>(p + OffTextColor);
    s.BackgroundColor = qFromLittleEndian<quint32>(p + OffBackgroundColor);
    s.MinimizeToTray = p[OffMinimizeToTray];
    s.Padding1 = p[OffPadding1];
    s.FontSize = qFromLittleEndian<quint16>(p + OffFontSize);
    s.FontStyle = p[OffFontStyle];
    s.TextAlignment = p[OffTextAlignment];
    s.CharNumbering = p[OffCharNumbering];
    s.Padding2 = p[OffPadding2];
    s.SelectedChar = qFromLittleEndian<qint16>(p + OffSelectedChar);
    std::memcpy(s.UninstallFolder.data(), p + OffUninstallFolder, UninstallFolderSize);
    s.ConfirmUninstall = p[OffConfirmUninstall];
    s.ShowSelectedTab = p[OffShowTabs];
    s.ShowZoomTab = p[OffShowTabs + 1];
    s.ShowCharMapTab = p[OffShowTabs + 2];
    s.ShowInfoTab = p[OffShowTabs + 3];
    s.ShowBrowserTab = p[OffShowTabs + 4];
    out = s;
    return true;
}
