#pragma once

#include "fontmodel/facedetails.h"
#include "fontmodel/familyfilter.h"
#include "fontmodel/licencename.h"
#include "platform/fonttable.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a family's regular face says of how it is built and licensed, for filters and
// collections to ask: the format as the Info page names it, the glyph count, the licence.
struct FamilyDetails
{
    FaceDetails::Outlines outlines = FaceDetails::Outlines::Unknown;
    FaceDetails::Container container = FaceDetails::Container::Plain;
    int faceIndex = 0; // within a collection
    int faceCount = 1;
    int glyphCount = 0;
    KnownLicence licence = KnownLicence::Unknown; // Unknown: none the program recognises
};

// What the filters ask of each installed family, read from fontconfig's description of its
// faces: spacing, variable and colour faces, bold and italic faces, the languages and
// characters of its regular face and the characters of all its faces. Collected once for a
// list of families, on any thread; read-only afterwards, so the interface may share it. What
// only the font files say (the details) takes a file for each family, so it is read in a second
// pass, withDetails(), and the filters need not wait for it.
class FamilyTraits
{
public:
    struct Language
    {
        QString code; // fontconfig's language tag
        int families = 0;
    };

    // Reads the traits of every family of the snapshot. Safe on another thread. `cancelled` is
    // asked before each family: once it says true, the collection ends with null.
    static std::shared_ptr<const FamilyTraits> collect(const FontTable::FaceSnapshot &snapshot,
                                                       const std::function<bool()> &cancelled = {});

    // The same traits with the details of each family read from its regular face's file. Safe on
    // another thread; `cancelled` is asked before each family: once it says true, null.
    static std::shared_ptr<const FamilyTraits>
    withDetails(const std::shared_ptr<const FamilyTraits> &traits,
                const std::function<bool()> &cancelled = {});

    ~FamilyTraits();
    FamilyTraits(const FamilyTraits &) = delete;
    FamilyTraits &operator=(const FamilyTraits &) = delete;

    // The families the traits were read for, in the list's order.
    const QStringList &families() const { return m_families; }
    // The languages of the families' regular faces, most common first.
    const std::vector<Language> &languages() const { return m_languages; }
    // Whether these traits went through withDetails().
    bool hasDetails() const { return m_hasDetails; }
    // The details of `family`; none before withDetails(), for a family the traits do not know,
    // and for one whose regular face could not be read.
    std::optional<FamilyDetails> details(const QString &family) const;

    // The rows of `families` (the list as it is now; a family the traits do not know fails
    // every filter) that `filter` keeps, in order; `sampleText` is the text of "covers the
    // sample" and `damagedFamilies` those "damaged" keeps. The pseudo-family "Default" is never
    // kept.
    QList<int> rowsMatching(const QStringList &families, const FamilyFilter &filter,
                            const QString &sampleText,
                            const QSet<QString> &damagedFamilies = {}) const;

private:
    enum Flag : quint8 {
        Monospaced = 1,
        Variable = 2,
        Colour = 4,
        Bold = 8,
        Italic = 16,
    };
    struct Family
    {
        quint8 flags = 0;
        struct _FcCharSet *regular = nullptr; // the regular face's characters
        struct _FcCharSet *all = nullptr;     // every face's characters
        std::vector<quint16> languages;       // sorted indexes into m_languages' order of reading
        QString file;                         // the regular face, for the details
        int index = 0;
    };
    using Families = std::vector<Family>;
    struct FamiliesDeleter
    {
        void operator()(Families *families) const;
    };

    FamilyTraits() = default;
    bool keeps(const Family &family, const FamilyFilter &filter, int language,
               const std::vector<uint> &sample, const std::vector<uint> &contains) const;

    QStringList m_families;
    QHash<QString, int> m_rows;
    // Shared with the traits withDetails() makes of these.
    std::shared_ptr<Families> m_traits;
    std::vector<Language> m_languages;
    std::vector<std::optional<FamilyDetails>> m_details; // by row; empty without details
    bool m_hasDetails = false;
    QHash<QString, quint16> m_languageIds; // code -> the id the families store
};
