#pragma once

#include <QString>

// Font files of every format the program reads, written into a folder (with a trailing slash)
// from Debian's font packages: small, and made at test time rather than kept in the tree.
namespace FormatFixtures {

// The fixtures' files and the family each gives itself.
inline const QString OpenTypeFile = QStringLiteral("NimbusMonoPS-Italic.otf");
inline const QString OpenTypeFamily = QStringLiteral("Nimbus Mono PS");
inline const QString Type1File = QStringLiteral("NimbusMonoPS-Italic.t1");
inline const QString Type1Family = QStringLiteral("Nimbus Mono PS");
// Two faces of DejaVu under families of their own; the second is the one the tests look for.
inline const QString CollectionFile = QStringLiteral("formats.ttc");
inline const QString CollectionFirstFamily = QStringLiteral("Format Collection First");
inline const QString CollectionSecondFamily = QStringLiteral("Format Collection Second");
inline const QString WoffFile = QStringLiteral("webfont.woff");
inline const QString WoffFamily = QStringLiteral("Format Woff");
inline const QString Woff2File = QStringLiteral("webfont2.woff2");
inline const QString Woff2Family = QStringLiteral("Format Woff Two");
// A text file named like an OpenType font.
inline const QString TextOtfFile = QStringLiteral("notes.otf");

// Writes the .otf, .t1, .ttc, .woff and text .otf fixtures; false when one cannot be written.
[[nodiscard]] bool write(const QString &folder);
// Writes the .woff2 fixture with the font tools' compressor; false when the tools are missing
// (the caller skips) or fail.
[[nodiscard]] bool writeWoff2(const QString &folder);

} // namespace FormatFixtures
