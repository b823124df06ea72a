/*
 * Turns the fields of a FaceDetails into the translated lines of an information block. lines()
 * builds the block from top to bottom and takes most values from the text functions above it,
 * which keep no state and can be called in any order. A missing value is either worded, as "none"
 * or "not stated", or has its line left out, depending on the field.
 */
#include "fontfiles/infodetails.h"

#include "fontmodel/facedetails.h"
#include "fontmodel/licencename.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace InfoDetails {

namespace {

// Gives the free functions a tr() with the context "InfoDetails". The QT_TRANSLATE_NOOP entries
// below name the same context; if the two differed, the weight and width names would not be found
// in the translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InfoDetails)
};

// Uses the locale's digit grouping, so 43000 reads "43,000" in English.
QString count(qint64 value)
{
    return QLocale().toString(value);
}

// Four significant digits without trailing zeros: -12.0 gives "-12" and -9.46232 gives "-9.462" in
// an English locale, each followed by the degree sign.
QString degrees(double value)
{
    return QLocale().toString(value, 'g', 4) + QChar(0x00B0);
}

QString outlinesText(FaceDetails::Outlines outlines)
{
    switch (outlines) {
    case FaceDetails::Outlines::TrueType:
        return Text::tr("TrueType outlines");
    case FaceDetails::Outlines::Cff:
        return Text::tr("CFF outlines");
    case FaceDetails::Outlines::Cff2:
        return Text::tr("CFF2 outlines");
    case FaceDetails::Outlines::Bitmap:
        return Text::tr("bitmap");
    case FaceDetails::Outlines::Type1:
        return Text::tr("Type 1");
    case FaceDetails::Outlines::Unknown:
        // Leaves the switch for the text below, which also serves a value outside the enumeration.
        break;
    }
    return Text::tr("unknown outlines");
}

QString colourText(const FaceDetails &details)
{
    QStringList kinds;
    // Both wordings hold %1, so the one arg() call after the choice fits either. The table tags
    // further down are format names and stay untranslated.
    if (details.hasColr)
        kinds << (details.hasCpal ? Text::tr("COLR version %1 with CPAL")
                                  : Text::tr("COLR version %1"))
                     .arg(details.colrVersion);
    if (details.hasCbdt)
        kinds << QStringLiteral("CBDT");
    if (details.hasSbix)
        kinds << QStringLiteral("sbix");
    if (details.hasSvg)
        kinds << QStringLiteral("SVG");
    return kinds.isEmpty() ? Text::tr("none") : kinds.join(QStringLiteral(", "));
}

QString hintingText(FaceDetails::Hinting hinting)
{
    switch (hinting) {
    case FaceDetails::Hinting::Instructions:
        return Text::tr("TrueType instructions");
    case FaceDetails::Hinting::None:
        return Text::tr("none");
    case FaceDetails::Hinting::NotApplicable:
        // Gives an empty string; lines() tests for this value first and leaves the hinting line
        // out.
        break;
    }
    return {};
}

QString axesText(const FaceDetails &details)
{
    QStringList axes;
    for (const QByteArray &tag : details.axes)
        axes << QString::fromLatin1(tag);
    return axes.isEmpty() ? Text::tr("none") : axes.join(QStringLiteral(", "));
}

// "Designer: Jane Doe, https://example.org", its address a link.
void personLine(InfoLines &out, const QString &label, const QString &name, const QString &url)
{
    // Without a name and an address there is no line at all. With an address alone, the address is
    // both the text and the link; with a name alone, the link stays empty.
    if (name.isEmpty() && url.isEmpty())
        return;
    QStringList parts;
    if (!name.isEmpty())
        parts << name;
    if (!url.isEmpty())
        parts << url;
    out.append({label.arg(parts.join(QStringLiteral(", "))), InfoLine::Emphasis::None, url});
}

} // namespace

QString formatText(const FaceDetails &details)
{
    // The outlines lead in every case; a collection or web font container is added after them, and
    // a plain file shows the outlines alone.
    QString text = outlinesText(details.outlines);
    switch (details.container) {
    case FaceDetails::Container::Collection:
        // Numbered from 0, as the block's "Face 0 of the collection" line is.
        return Text::tr("%1, face %2 of a collection of %3")
            .arg(text)
            .arg(details.faceIndex)
            .arg(details.faceCount);
    case FaceDetails::Container::Woff:
        return Text::tr("%1, web font (WOFF)").arg(text);
    case FaceDetails::Container::Woff2:
        return Text::tr("%1, web font (WOFF2)").arg(text);
    case FaceDetails::Container::Plain:
        break;
    }
    return text;
}

QString embeddingText(quint16 fsType)
{
    // Of the usage bits, the least restrictive one set applies.
    QString text;
    // The order of the tests decides: 0x000C has the bits for editing and for preview, and gives
    // "Editable". With none of the three bits set, the font is installable.
    if (fsType & 0x0008)
        text = Text::tr("Editable");
    else if (fsType & 0x0004)
        text = Text::tr("Preview and print");
    else if (fsType & 0x0002)
        text = Text::tr("Restricted");
    else
        text = Text::tr("Installable");
    // These two bits are independent of the usage above and of each other: 0x0104 gives "Preview
    // and print, no subsetting", and 0x0300 gives "Installable, no subsetting, bitmap only".
    if (fsType & 0x0100)
        text += Text::tr(", no subsetting");
    if (fsType & 0x0200)
        text += Text::tr(", bitmap only");
    return text;
}

QString weightText(int weightClass)
{
    if (weightClass <= 0)
        return Text::tr("not stated");
    // The macro just marks the names for translation. The table is static, so the lookup has to
    // wait for the tr() call below, when the user's language is known.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("InfoDetails", "Thin"),   QT_TRANSLATE_NOOP("InfoDetails", "Extra-light"),
        QT_TRANSLATE_NOOP("InfoDetails", "Light"),  QT_TRANSLATE_NOOP("InfoDetails", "Regular"),
        QT_TRANSLATE_NOOP("InfoDetails", "Medium"), QT_TRANSLATE_NOOP("InfoDetails", "Semi-bold"),
        QT_TRANSLATE_NOOP("InfoDetails", "Bold"),   QT_TRANSLATE_NOOP("InfoDetails", "Extra-bold"),
        QT_TRANSLATE_NOOP("InfoDetails", "Black")};
    // The nearest named weight: 350 is nearer Regular than Light only from 351 up.
    const int step = std::clamp((weightClass + 49) / 100, 1, 9);
    // The number shown is the font's own, not the rounded one: 350 gives step 3 and "350 (Light)",
    // 351 gives step 4 and "351 (Regular)". The clamp keeps the index within the nine names: 20
    // would give step 0 and becomes Thin, 1000 would give 10 and becomes Black.
    return Text::tr("%1 (%2)").arg(weightClass).arg(Text::tr(names[step - 1]));
}

QString widthText(int widthClass)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("InfoDetails", "Ultra-condensed"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Extra-condensed"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Condensed"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Semi-condensed"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Normal"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Semi-expanded"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Expanded"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Extra-expanded"),
                                        QT_TRANSLATE_NOOP("InfoDetails", "Ultra-expanded")};
    // Also guards the array index below, which is the class less one: 1 is the first name, 9 the
    // last.
    if (widthClass < 1 || widthClass > 9)
        return Text::tr("not stated");
    return Text::tr("%1 (%2)").arg(widthClass).arg(Text::tr(names[widthClass - 1]));
}

QString slantText(const FaceDetails &details)
{
    // Upright needs all three to agree; an angle without either flag still counts as a slant.
    if (!details.italic && !details.oblique && details.italicAngle == 0)
        return Text::tr("Upright");
    // Oblique wins when both flags are set. An angle of -8 with neither flag gives "Slanted, -8°".
    const QString kind = details.oblique  ? Text::tr("Oblique")
                         : details.italic ? Text::tr("Italic")
                                          : Text::tr("Slanted");
    // A flagged face may state no angle; the kind then stands alone instead of claiming 0°.
    if (details.italicAngle == 0)
        return kind;
    return Text::tr("%1, %2").arg(kind, degrees(details.italicAngle));
}

QString licenceText(const FaceDetails &details)
{
    if (details.licence.isEmpty() && details.licenceUrl.isEmpty())
        return Text::tr("not stated");
    // The text and the address are both handed over, as either may identify the licence. An empty
    // name means that it was not recognised.
    const QString name = knownLicenceName(recogniseLicence(details.licence, details.licenceUrl));
    return name.isEmpty() ? Text::tr("see licence text") : name;
}

QString languagesText(const FaceDetails &details)
{
    QStringList shares;
    // A listed language whose percent() is 0 is worded as under 1 %, since "0 %" would read as no
    // coverage.
    for (const LanguageShare &share : details.coverage.languages)
        shares << (share.percent() == 0 ? Text::tr("%1 under 1 %").arg(share.name)
                                        : Text::tr("%1 %2 %").arg(share.name).arg(share.percent()));
    return shares.isEmpty() ? Text::tr("none") : shares.join(QStringLiteral(", "));
}

QString scriptsText(const FaceDetails &details)
{
    QStringList scripts;
    // The entries keep the order of the coverage data; nothing is sorted here.
    for (const ScriptCount &script : details.coverage.scripts)
        scripts << Text::tr("%1 %2").arg(script.name, count(script.characters));
    return scripts.isEmpty() ? Text::tr("none") : scripts.join(QStringLiteral(", "));
}

InfoLines lines(const FaceDetails &details)
{
    using E = InfoLine::Emphasis;
    InfoLines out;
    out.append({Text::tr("Details"), E::Black});
    // Ends the block before any other field is used. The empty line is still added, so that
    // whatever follows is set apart as after a full block.
    if (!details.readable) {
        out.append({Text::tr("The face cannot be read."), E::None});
        out.append(InfoLine());
        return out;
    }
    // Adds a line without emphasis; the link is empty unless the caller passes one.
    const auto plain = [&out](const QString &text, const QString &link = {}) {
        out.append({text, E::None, link});
    };
    plain(Text::tr("Format: %1").arg(formatText(details)));
    plain(Text::tr("Glyphs: %1").arg(count(details.glyphCount)));
    plain(Text::tr("Characters mapped: %1").arg(count(details.mappedCharacters)));
    // A missing version drops the line, unlike the licence below, which is always listed and may
    // say "not stated".
    if (!details.version.isEmpty())
        plain(Text::tr("Version: %1").arg(details.version));
    personLine(out, Text::tr("Designer: %1"), details.designer, details.designerUrl);
    personLine(out, Text::tr("Vendor: %1"), details.vendor, details.vendorUrl);
    plain(Text::tr("Licence: %1").arg(licenceText(details)));
    // The licence line above carries a short name at most, so the full text and the address get
    // lines of their own when present.
    if (!details.licence.isEmpty())
        plain(Text::tr("Licence text: %1").arg(details.licence));
    if (!details.licenceUrl.isEmpty())
        plain(Text::tr("Licence address: %1").arg(details.licenceUrl), details.licenceUrl);
    plain(Text::tr("Embedding: %1").arg(embeddingText(details.embedding)));
    plain(Text::tr("Colour: %1").arg(colourText(details)));
    plain(Text::tr("Variable axes: %1").arg(axesText(details)));
    QStringList features;
    // Feature tags are raw bytes, decoded as Latin-1 so that each byte becomes one character.
    for (const QByteArray &tag : details.features)
        features << QString::fromLatin1(tag);
    plain(Text::tr("Layout features: %1")
              .arg(features.isEmpty() ? Text::tr("none") : features.join(QStringLiteral(", "))));
    // The test keeps a bare "Hinting: " label from appearing, as hintingText() has no words for
    // this value.
    if (details.hinting != FaceDetails::Hinting::NotApplicable)
        plain(Text::tr("Hinting: %1").arg(hintingText(details.hinting)));
    plain(Text::tr("Weight class: %1").arg(weightText(details.weightClass)));
    plain(Text::tr("Width class: %1").arg(widthText(details.widthClass)));
    plain(Text::tr("Slant: %1").arg(slantText(details)));
    plain(Text::tr("Monospaced: %1").arg(details.monospaced ? Text::tr("yes") : Text::tr("no")));
    out.append(InfoLine());
    out.append({Text::tr("Languages"), E::Black});
    plain(languagesText(details));
    out.append(InfoLine());
    out.append({Text::tr("Scripts"), E::Black});
    plain(scriptsText(details));
    out.append(InfoLine());
    return out;
}

} // namespace InfoDetails
