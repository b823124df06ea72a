#include "platform/familycollation.h"

#include <unicode/ucol.h>

namespace {

// The C and POSIX locales have no collation, and QCollator falls back to code points there.
// English has no rules of its own in Unicode's collation data: its collation is the root one.
QLocale collationLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

// The sign of a collation result, whatever its size.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

FamilyCollation::FamilyCollation() : FamilyCollation(QLocale().collation()) {}

FamilyCollation::FamilyCollation(const QLocale &locale) : m_order(collationLocale(locale))
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = m_order.locale().bcp47Name().replace(u'-', u'_').toLatin1();
    m_firstLevel = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        ucol_close(m_firstLevel);
        m_firstLevel = nullptr;
        return;
    }
    // As QCollator sets its own: canonically equivalent spellings compare equal.
    ucol_setAttribute(m_firstLevel, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setStrength(m_firstLevel, UCOL_PRIMARY);
}

FamilyCollation::~FamilyCollation()
{
    if (m_firstLevel)
        ucol_close(m_firstLevel);
}

int FamilyCollation::compare(QStringView a, QStringView b) const
{
    return sign(m_order.compare(a, b));
}

bool FamilyCollation::lessThan(QStringView a, QStringView b) const
{
    if (const int c = compare(a, b))
        return c < 0;
    return a.compare(b) < 0;
}

int FamilyCollation::comparePrimary(QStringView a, QStringView b) const
{
    switch (
        ucol_strcoll(m_firstLevel, a.utf16(), int32_t(a.size()), b.utf16(), int32_t(b.size()))) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return 0;
    }
}

bool FamilyCollation::startsWith(QStringView name, QStringView text) const
{
    if (text.isEmpty() || name.isEmpty())
        return false;
    if (!m_firstLevel)
        return name.startsWith(text, Qt::CaseInsensitive);
    if (comparePrimary(text, QStringView()) == 0)
        return false;
    // Lengthening a prefix of the name never moves it back in the order, so the result against
    // the text climbs from below to above, with equality on the way when the name begins with
    // the text: search for the shortest prefix that is not below. Lengths differ where an
    // accent is a character of its own or one letter stands for two ("ß" and "ss").
    if (comparePrimary(name, text) < 0)
        return false;
    // A prefix never ends between the two halves of a surrogate pair.
    const auto prefix = [name](qsizetype length) {
        if (length < name.size() && name[length - 1].isHighSurrogate() &&
            name[length].isLowSurrogate())
            ++length;
        return name.first(length);
    };
    qsizetype low = 1, high = name.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (comparePrimary(prefix(middle), text) >= 0)
            high = middle;
        else
            low = middle + 1;
    }
    return comparePrimary(prefix(low), text) == 0;
}
