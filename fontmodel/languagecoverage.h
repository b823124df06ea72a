#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <fontconfig/fontconfig.h>

// A language fontconfig knows (its orthography) and how much of it a face maps.
struct LanguageShare
{
    QByteArray language; // fontconfig's tag: "de", "zh-tw"
    QString name;        // in the user's language: "German", "Chinese (Taiwan)"
    int covered = 0;     // characters of the orthography the face maps
    int total = 0;       // characters of the orthography
    // Whole per cent, rounded down, so that only a complete orthography shows 100.
    int percent() const { return total > 0 ? int(qint64(covered) * 100 / total) : 0; }
    bool complete() const { return total > 0 && covered == total; }
};

// A Unicode script and the number of the face's characters in it.
struct ScriptCount
{
    QByteArray code; // ISO 15924: "Latn", "Hani"
    QString name;    // in the user's language
    int characters = 0;
};

// The languages and scripts a face's characters cover.
struct LanguageCoverage
{
    // The languages of which the face maps at least one character: the complete ones first,
    // each group in the user's order of names.
    QList<LanguageShare> languages;
    // The scripts of the face's characters, the largest first.
    QList<ScriptCount> scripts;

    // For a face whose characters are `charset` (languages) and `characters` (scripts), named
    // in the language of `locale` (a name like "de_DE").
    static LanguageCoverage of(const FcCharSet *charset, const QList<char32_t> &characters,
                               const QString &locale);
};
