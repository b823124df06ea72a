#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringView>

struct UCollator;

// The order in which people read family names, and the tests that go with it: the list's sort,
// the quick search and the Selected list's test for a family it holds all use this one
// comparison. It is the user's collation (LC_COLLATE); under the C or POSIX locale, which has
// none, it is Unicode's root collation, so "Émile" stands among the E's whatever the locale.
class FamilyCollation
{
public:
    FamilyCollation();
    explicit FamilyCollation(const QLocale &locale);
    ~FamilyCollation();
    FamilyCollation(const FamilyCollation &) = delete;
    FamilyCollation &operator=(const FamilyCollation &) = delete;

    // Below, at or above zero as `a` sorts before, with or after `b`: letters decide first, then
    // accents, then case. Zero only for names that read the same, such as an "É" written as one
    // character or as "E" and an accent.
    int compare(QStringView a, QStringView b) const;
    // The list's order: compare(), and between names that read the same, their code points, so
    // that the order never depends on the order in which the names were found.
    bool lessThan(QStringView a, QStringView b) const;
    // True when `name` begins with `text` at the collation's first level, that is ignoring case
    // and accents. A text that the collation gives no weight (empty, control characters only)
    // begins no name.
    bool startsWith(QStringView name, QStringView text) const;

    // The locale whose collation is used.
    QLocale locale() const { return m_order.locale(); }

private:
    int comparePrimary(QStringView a, QStringView b) const;

    QCollator m_order;
    // The same collation at its first level; QCollator offers no strength below the second.
    UCollator *m_firstLevel = nullptr;
};
