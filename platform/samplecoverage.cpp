/*
 * Chooses the text to draw for a family and style: the requested one if the face covers it, else a
 * sample made from the face's own characters. One cache maps family and style to a character set
 * and its last verdict, the other maps a face to its sample, so styles sharing a face share it.
 */
#include "platform/samplecoverage.h"

#include "platform/familylist.h"

#include <fontconfig/fontconfig.h>

SampleCoverage::SampleCoverage(FontCatalogue &catalogue) : m_catalogue(catalogue)
{
    m_catalogue.addDerivedCache([this] { forget(); });
}

void SampleCoverage::forget()
{
    m_faceCharacters.clear();
    m_ownSamples.clear();
}

DrawnSample SampleCoverage::sampleFor(const QString &family, quint8 style, const QString &text)
{
    m_catalogue.families(); // the faces are known before the cache answers
    const QPair<QString, int> key(family, style);
    auto known = m_faceCharacters.find(key);
    if (known == m_faceCharacters.end()) {
        FaceCharacters characters;
        const FontCatalogue::Face *face =
            family == QLatin1String(DefaultFamily) ? nullptr : m_catalogue.faceFor(family, style);
        FcCharSet *charset = nullptr;
        if (face && face->pattern &&
            FcPatternGetCharSet(face->pattern, FC_CHARSET, 0, &charset) == FcResultMatch) {
            // Borrowed from the face's pattern, not copied, so forget() must drop it when the
            // catalogue's faces go.
            characters.charset = charset;
            characters.face = {face->file, face->index};
        }
        // A miss is stored too, with a null charset, and is not looked up again.
        known = m_faceCharacters.insert(key, characters);
    }
    FaceCharacters &characters = *known;
    if (!characters.charset)
        return {text, {}};
    // The rows ask again at each paint, mostly for the same text.
    if (!characters.checked || characters.text != text) {
        characters.text = text;
        characters.checked = true;
        characters.covers = coversText(characters.charset, text);
    }
    if (characters.covers)
        return {text, {}};
    auto own = m_ownSamples.constFind(characters.face);
    if (own == m_ownSamples.constEnd())
        own = m_ownSamples.insert(characters.face,
                                  ScriptSamples::builtIn().sampleFor(characters.charset));
    // An empty sample stays cached and yields the requested text.
    return own->text.isEmpty() ? DrawnSample{text, {}} : *own;
}
