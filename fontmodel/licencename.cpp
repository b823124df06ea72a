/*
 * Recognises a licence by searching for known fragments, first in an address and then in a text,
 * and gives the result a display name. Both searches ignore case and try the licences in a fixed
 * order, so the first hit decides. Unknown passes control on: from the address to the text, and
 * then to the caller, for whom its name is empty.
 */
#include "fontmodel/licencename.h"

#include <QRegularExpression>

namespace {

bool has(const QString &text, const char *part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

KnownLicence fromUrl(const QString &url)
{
    if (has(url, "scripts.sil.org/OFL") || has(url, "openfontlicense.org") ||
        has(url, "sil.org/OFL"))
        return KnownLicence::OpenFontLicence11;
    if (has(url, "apache.org/licenses/LICENSE-2.0"))
        return KnownLicence::Apache20;
    if (has(url, "gnu.org/licenses/gpl-faq.html#FontException"))
        return KnownLicence::GplFontException;
    if (has(url, "font.ubuntu.com/ufl") || has(url, "ubuntu.com/legal/font-licence") ||
        has(url, "ubuntu.com/legal/terms-and-policies/font-licence"))
        return KnownLicence::UbuntuFontLicence;
    if (has(url, "dejavu.sourceforge.net/wiki/index.php/License") || has(url, "gnome.org/fonts"))
        return KnownLicence::BitstreamVera;
    return KnownLicence::Unknown;
}

// The first two licences need their version in the text: "OFL" alone or "OFL 1.0" falls through to
// the later tests.
KnownLicence fromText(const QString &text)
{
    // "Open Font License, Version 1.1", "OFL 1.1", "Open Font License 1.1".
    static const QRegularExpression ofl(
        QStringLiteral(R"((Open Font License|\bOFL\b)[ ,]*(Version|v\.?)?\s*1\.1)"),
        QRegularExpression::CaseInsensitiveOption);
    // Matches both "Apache License, Version 2.0" and "Apache License 2.0".
    static const QRegularExpression apache(
        QStringLiteral(R"(Apache License[ ,]*(Version\s*)?2\.0)"),
        QRegularExpression::CaseInsensitiveOption);
    if (ofl.match(text).hasMatch())
        return KnownLicence::OpenFontLicence11;
    if (apache.match(text).hasMatch())
        return KnownLicence::Apache20;
    // Naming the GPL is not enough: the text must also hold the exception's name or its opening
    // words, otherwise the tests below go on.
    if ((has(text, "GNU General Public License") || has(text, "GPL")) &&
        (has(text, "font exception") || has(text, "if you create a document which uses this font")))
        return KnownLicence::GplFontException;
    if (has(text, "Ubuntu Font Licence") || has(text, "Ubuntu Font License"))
        return KnownLicence::UbuntuFontLicence;
    if (has(text, "Bitstream Vera"))
        return KnownLicence::BitstreamVera;
    return KnownLicence::Unknown;
}

} // namespace

KnownLicence recogniseLicence(const QString &text, const QString &url)
{
    const KnownLicence byUrl = fromUrl(url);
    return byUrl != KnownLicence::Unknown ? byUrl : fromText(text);
}

QString knownLicenceName(KnownLicence licence)
{
    // Without a default label, compilers that warn about unhandled enumerators can point out a
    // licence added without a name.
    switch (licence) {
    case KnownLicence::Unknown:
        break;
    case KnownLicence::OpenFontLicence11:
        return QStringLiteral("SIL Open Font License 1.1");
    case KnownLicence::Apache20:
        return QStringLiteral("Apache 2.0");
    case KnownLicence::GplFontException:
        return QStringLiteral("GPL with font exception");
    case KnownLicence::UbuntuFontLicence:
        return QStringLiteral("Ubuntu Font Licence");
    case KnownLicence::BitstreamVera:
        return QStringLiteral("Bitstream Vera");
    }
    return {};
}
