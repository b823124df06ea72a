#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

struct _FcCharSet;

// A short text in one script, from the program's table of samples.
struct ScriptSample
{
    QString code; // ISO 15924, as "Arab"
    QString name; // the script's English name
    QString text;
    int script = -1; // ICU's code for the script
};

// What a face shows in place of a sample text it cannot draw whole.
struct DrawnSample
{
    QString text;
    // The ISO 15924 code of the script `text` is in; empty when it is the sample text itself,
    // "Zsym" for the first characters of a face that covers no script.
    QString script;
};

// The samples per script that a family shows when its face lacks characters of the sample
// text, and the choice among them for a face.
class ScriptSamples
{
public:
    // At most this many characters stand in for a face that no sample of the table fits.
    static constexpr int FirstCharacters = 12;

    // The table the program carries.
    static const ScriptSamples &builtIn();
    // A table from its text: one line a script, the ISO 15924 code, the English name and the
    // sample separated by tabs; empty lines and lines starting with "#" skipped. A line with an
    // unknown code or without a sample is skipped too.
    static ScriptSamples fromText(const QByteArray &text);

    const QList<ScriptSample> &samples() const { return m_samples; }
    const ScriptSample *find(QStringView code) const;

    // The sample for a face with the characters of `charset`: of the samples the face has every
    // character of, the one whose script the face has most characters of (the table's order
    // breaks ties); else the first characters of the script the face has most characters of;
    // else, for a face with more symbols than letters of any script, the first characters it
    // has past Latin-1, or at all. Nothing when the face has no character that draws.
    DrawnSample sampleFor(const _FcCharSet *charset) const;

private:
    QList<ScriptSample> m_samples;
};

// Whether `charset` holds every character of `text` that draws something: spaces and invisible
// format characters need no glyph of their own.
bool coversText(const _FcCharSet *charset, QStringView text);
