#pragma once

#include <QString>

// The licences a font's naming table often names by their text (name ID 13) or address (14).
enum class KnownLicence {
    Unknown,
    OpenFontLicence11, // SIL Open Font License 1.1
    Apache20,          // Apache License 2.0
    GplFontException,  // GNU GPL with the font exception
    UbuntuFontLicence, // Ubuntu Font Licence
    BitstreamVera,     // the Bitstream Vera licence (and DejaVu's, which is it with additions)
};

// The licence the address or the text names; the address decides when it names one.
KnownLicence recogniseLicence(const QString &text, const QString &url);
// The licence's own name ("SIL Open Font License 1.1"); empty for Unknown.
QString knownLicenceName(KnownLicence licence);
