// Times the installed-family list's sort at 10,000 names: the family order (the user's
// collation) against the case-insensitive comparison of code points that the list used before,
// and against sorting by collation keys; then the quick search's worst case, a text that no name
// begins with, over the same names.
//
// usage: family_sort_bench [--names N] [--runs N]
// LC_ALL or LC_COLLATE chooses the collation, as for the program.
#include "fontmodel/prefixsearch.h"
#include "platform/familycollation.h"
#include "platform/familylist.h"

#include <QCollator>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Milliseconds of the median and of the best of `runs` rounds, after one untimed round.
std::pair<double, double> timed(int runs, const std::function<void()> &round)
{
    round();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        round();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

void print(const char *what, std::pair<double, double> figures)
{
    std::printf("%-46s median %8.2f ms   best %8.2f ms\n", what, figures.first, figures.second);
}

// Family names as fonts give them: a few words from a small vocabulary, some with accents and
// some in other scripts, and a number so that each name is distinct.
QStringList familyNames(int count)
{
    const QStringList words{"Noto",      "Sans",    "Serif",   "DejaVu",  "Liberation", "Mono",
                            "Condensed", "Display", "Text",    "Light",   "Source",     "Code",
                            "Pro",       "Fira",    "Émile",   "Ölfarbe", "Zulu",       "Łódź",
                            "Straße",    "Ωmega",   "Ñandú",   "Caption", "Headline",   "Slab",
                            "Round",     "Grotesk", "Antiqua", "Fraktur"};
    QRandomGenerator random(20240611);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        const int length = 2 + int(random.bounded(3));
        for (int w = 0; w < length; ++w) {
            if (w)
                name += u' ';
            name += words.at(int(random.bounded(qsizetype(words.size()))));
        }
        names << name + u' ' + QString::number(i);
    }
    return names;
}

// The quick search's test before: only a to z folded to capitals.
bool startsWithFoldingAscii(const QString &name, const QString &text)
{
    const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    if (name.size() < text.size())
        return false;
    for (qsizetype k = 0; k < text.size(); ++k)
        if (fold(name.at(k).unicode()) != fold(text.at(k).unicode()))
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int count = 10000;
    int runs = 11;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"--names")
            count = arguments.at(++i).toInt();
        else if (arguments.at(i) == u"--runs")
            runs = arguments.at(++i).toInt();
    }
    const QStringList names = familyNames(count);
    std::printf("%d names, %d runs, collation of \"%s\"\n", count, runs,
                qPrintable(FamilyCollation().locale().name()));

    {
        QElapsedTimer clock;
        clock.start();
        const FamilyCollation first;
        first.compare(u"a", u"b");
        std::printf("%-46s %8.2f ms\n", "first collation of the process (cold)",
                    clock.nsecsElapsed() / 1e6);
    }

    print("sort: case-insensitive code points (before)", timed(runs, [&] {
              QStringList copy = names;
              std::stable_sort(copy.begin(), copy.end(), [](const QString &a, const QString &b) {
                  return a.compare(b, Qt::CaseInsensitive) < 0;
              });
          }));
    print("sort: FamilyCollation::lessThan", timed(runs, [&] {
              QStringList copy = names;
              const FamilyCollation collation;
              std::sort(copy.begin(), copy.end(), [&](const QString &a, const QString &b) {
                  return collation.lessThan(a, b);
              });
          }));
    print("sort: QCollator sort keys", timed(runs, [&] {
              const QCollator collator(FamilyCollation().locale());
              std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
              keys.reserve(size_t(names.size()));
              for (qsizetype i = 0; i < names.size(); ++i)
                  keys.emplace_back(collator.sortKey(names.at(i)), i);
              std::sort(keys.begin(), keys.end(),
                        [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
          }));
    print("list with its repeats left out (before)", timed(runs, [&] {
              QStringList copy{QStringLiteral("Default")};
              QSet<QString> seen{copy.first()};
              for (const QString &name : names)
                  if (!seen.contains(name)) {
                      seen.insert(name);
                      copy << name;
                  }
              std::stable_sort(copy.begin(), copy.end(), [](const QString &a, const QString &b) {
                  return a.compare(b, Qt::CaseInsensitive) < 0;
              });
          }));
    print("buildFamilyList (the list the program shows)",
          timed(runs, [&] { buildFamilyList(names); }));
    print("quick search, no name matches (before)", timed(runs, [&] {
              for (const QString &name : names)
                  if (startsWithFoldingAscii(name, QStringLiteral("Qz")))
                      std::abort();
          }));
    print("quick search, no name matches", timed(runs, [&] {
              if (findFamilyByPrefix(names, QStringLiteral("Qz")) >= 0)
                  std::abort();
          }));
    print("quick search, the last name",
          timed(runs, [&] { findFamilyByPrefix(names, names.last()); }));
    return 0;
}
