#pragma once

#include "platform/fontcatalogue.h"
#include "platform/scriptsamples.h"

#include <QHash>
#include <QPair>

// Whether the face of a family with a style draws the sample text, and what it shows instead
// when it cannot: a sample of a script it has (see ScriptSamples::sampleFor()), worked out once
// for the face.
class SampleCoverage
{
public:
    // The catalogue outlives the coverage.
    explicit SampleCoverage(FontCatalogue &catalogue);

    // The text itself when the face has every character of it, and for a family without a face
    // of its own.
    DrawnSample sampleFor(const QString &family, quint8 style, const QString &text);

private:
    // The characters of the face that draws a family with a style, and whether it draws the
    // sample text last asked about.
    struct FaceCharacters
    {
        const struct _FcCharSet *charset = nullptr;
        QPair<QString, int> face; // file and index
        QString text;
        bool checked = false; // `covers` tells of `text`
        bool covers = false;
    };
    void forget();

    FontCatalogue &m_catalogue;
    // Answers from the catalogue, forgotten with it.
    QHash<QPair<QString, int>, FaceCharacters> m_faceCharacters; // by (family, style)
    QHash<QPair<QString, int>, DrawnSample> m_ownSamples;        // by the face's (file, index)
};
