/*
 * Builds an HTML page with one table row for each font family, its name beside a sample set in
 * that family, and saves it to a file. The constructor turns the look into ready-made byte strings
 * once, so that a row only joins them with what depends on the family. Saving puts head, rows and
 * tail in that order into a buffer, which goes to a CheckedSave piece by piece. A family name in
 * the style attribute passes two layers: first the quoting CSS needs, then the escaping HTML
 * needs.
 */
#include "fontmodel/htmltablewriter.h"

#include "platform/checkedsave.h"
#include "quilloryversion.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr char Eol[] = "\r\n";
// The document goes to the file in pieces of about this size.
constexpr qsizetype BufferSize = 64 * 1024;

// Looks at single UTF-16 units. Both halves of a surrogate pair lie above 0x80, so a character
// beyond the 16-bit range passes without the pair being joined.
bool isNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c.unicode() >= '0' && c.unicode() <= '9') || c.unicode() == '-';
}

// A CSS identifier: it may begin with one hyphen, never with a digit or a hyphen and a digit.
bool isIdentifier(QStringView word)
{
    qsizetype i = 0;
    if (word.startsWith(QLatin1Char('-')))
        ++i;
    // Refuses an empty word as well as a lone hyphen, and keeps word[i] below in range.
    // cssFamily() relies on the empty case to notice a leading, doubled or trailing space.
    if (i >= word.size())
        return false;
    // A hyphen can be met here only as the second one, after the first was stepped over: "-a" and
    // "--a" pass, "-1" fails.
    if (word[i] != QLatin1Char('-') && !isNameStart(word[i]))
        return false; // "--" opens a custom identifier, which is fine too
    for (++i; i < word.size(); ++i)
        if (!isNameChar(word[i]))
            return false;
    return true;
}

bool isOneOf(QStringView word, std::initializer_list<const char *> keywords)
{
    for (const char *keyword : keywords)
        if (word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Words that cannot stand anywhere in an unquoted family name.
bool isReserved(QStringView word)
{
    return isOneOf(word, {"inherit", "initial", "unset", "revert", "revert-layer", "default"});
}

// A family name of one of these words alone would name the generic family, not the face.
bool isGenericFamily(QStringView word)
{
    return isOneOf(word,
                   {"serif", "sans-serif", "cursive", "fantasy", "monospace", "system-ui", "emoji",
                    "math", "fangsong", "ui-serif", "ui-sans-serif", "ui-monospace", "ui-rounded"});
}

} // namespace

QString TextColorToHexColor(quint32 color)
{
    static const char digits[] = "0123456789ABCDEF";
    // Filled with "#" in all seven places; the loop overwrites places 1 to 6 and leaves the first.
    QString text(7, QLatin1Char('#'));
    for (int byte = 0; byte < 3; ++byte) {
        // Red lies in the lowest byte, so counting up from byte 0 writes red first: 0x0000FF gives
        // 255 for byte 0 and 0 for the others, hence "#FF0000". The top byte is ignored.
        const quint32 value = (color >> (8 * byte)) & 0xFF;
        text[1 + 2 * byte] = QLatin1Char(digits[value >> 4]);
        text[2 + 2 * byte] = QLatin1Char(digits[value & 0xF]);
    }
    return text;
}

QString HtmlTableWriter::escaped(const QString &text)
{
    auto special = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
    };
    // Text with nothing to escape is returned as it came, sharing its data instead of being
    // rebuilt.
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    // One pass over the source, so the "&" of a reference just written is not escaped again;
    // "&lt;" in the text itself becomes "&amp;lt;" and shows as typed.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        // Needed because the rows enclose their style attributes in apostrophes: a bare one in a
        // family name would end the attribute early.
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString HtmlTableWriter::cssFamily(const QString &family)
{
    // Unquoted, runs of white space fold into one space, so only single spaces between words
    // keep the name as it is.
    const QStringView name(family);
    bool bare = true;
    qsizetype words = 0;
    // The condition is "<=" so that a name ending in a space yields one more, empty word, which is
    // no identifier. "Arial " has size 6: after "Arial" start is 6, the last word is empty and the
    // name gets quoted. An empty name is quoted the same way.
    for (qsizetype start = 0; bare && start <= name.size(); ++words) {
        qsizetype end = name.indexOf(QLatin1Char(' '), start);
        if (end < 0)
            end = name.size();
        const QStringView word = name.sliced(start, end - start);
        bare = isIdentifier(word) && !isReserved(word);
        start = end + 1;
    }
    // A generic word is harmless within a longer name: "DejaVu Serif" stays bare, "serif" alone is
    // quoted.
    if (bare && words == 1 && isGenericFamily(name))
        bare = false;
    if (bare)
        return family;

    // Inside quotes, spaces and keywords lose their special meaning, so only the quote, the
    // backslash and control characters still need an escape. A tab becomes a backslash, "9" and a
    // space.
    QString quoted(QLatin1Char('"'));
    for (QChar c : family) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
            quoted += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // A control character cannot stand in a CSS string; its escape ends at the space.
            quoted += QLatin1Char('\\') + QString::number(c.unicode(), 16) + QLatin1Char(' ');
        } else {
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    return quoted;
}

HtmlTableWriter::HtmlTableWriter(const HtmlTableLook &look)
    : m_sizeText(QByteArray::number(look.fontSize)),
      m_background(TextColorToHexColor(look.backgroundColor).toLatin1()),
      m_color(TextColorToHexColor(look.textColor).toLatin1()), m_sampleText(look.sampleText),
      m_sample(escaped(look.sampleText).toUtf8()), m_familySample(look.familySample)
{
    // Both paragraph strings are the same for the whole table, so they are put together here and
    // not for each row. Style bits above bit 3 add no tag.
    m_paragraphOpen = look.textAlignment == 0 ? "<p align=left>" : "<p align=center>";
    m_paragraphOpen += Eol;
    // Opening order b, i, u, s; closing order s, b, i, u, as the table has always been written.
    static const char *const opening[] = {"<b>", "<i>", "<u>", "<s>"};
    for (int bit = 0; bit < 4; ++bit)
        if (look.fontStyle & (1 << bit))
            m_paragraphOpen += opening[bit];
    static const std::pair<int, const char *> closing[] = {
        {3, "</s>"}, {0, "</b>"}, {1, "</i>"}, {2, "</u>"}};
    for (const auto &[bit, tag] : closing)
        if (look.fontStyle & (1 << bit))
            m_paragraphClose += tag;
    m_paragraphClose += "</p>";
    m_paragraphClose += Eol;
}

QByteArray HtmlTableWriter::head() const
{
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time. The charset named here must match the toUtf8() calls that encode names and
    // samples.
    return QByteArrayLiteral(
        "<html>\r\n"
        "\r\n"
        "<head>\r\n"
        "<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">\r\n"
        "<meta name=\"GENERATOR\" content=\"Quillory " QUILLORY_VERSION "\">\r\n"
        "</head>\r\n"
        "\r\n"
        "<body>\r\n"
        "\r\n"
        "<h2 align=\"center\"><span style=\"letter-spacing: 3\"><b>Quillory</b></span></h2>\r\n"
        "\r\n"
        "<table border=\"1\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
        "style='width:100.0%; mso-cellspacing:0cm;mso-padding-alt:0cm 0cm 0cm 0cm'>\r\n");
}

QByteArray HtmlTableWriter::familyBlock(const QString &family) const
{
    QByteArray block;
    appendFamilyBlock(block, family);
    return block;
}

void HtmlTableWriter::appendFamilyBlock(QByteArray &out, const QString &family) const
{
    const QByteArray name = escaped(family).toUtf8();
    const QString css = cssFamily(family);
    // cssFamily() returns either the name unchanged or one at least two characters longer, for its
    // quotes, so equal sizes mean the escaped name can serve again. "3D Font" begins with a digit:
    // its CSS form has 9 characters against 7 and is escaped separately, its quotes becoming
    // "&quot;".
    const QByteArray cssName = css.size() == family.size() ? name : escaped(css).toUtf8();
    out += "<tr>\r\n"
           "<td width=\"25%\" style='width:25.0%;padding:0cm 0cm 0cm 0cm'>\r\n"
           "<span style='font-size:";
    // The size is a whole number, completed by the ".0pt" that follows: 16 gives "16.0pt".
    out += m_sizeText;
    out += ".0pt'>";
    out += name;
    out += "</span> </td>\r\n"
           "<td width=\"74%\" style='width:74.0%;background:";
    out += m_background;
    out += ";padding:0cm 0cm 0cm 0cm'>\r\n";
    out += m_paragraphOpen;
    out += "<span style='font-size:";
    out += m_sizeText;
    out += ".0pt;font-family:";
    out += cssName;
    out += "'><font color=\"";
    out += m_color;
    out += "\">";
    // Without a familySample function the shared sample stands in, and the comparison then picks
    // the bytes escaped once in the constructor. Only a sample that differs is escaped for its
    // row.
    if (const QString own = m_familySample ? m_familySample(family) : m_sampleText;
        own != m_sampleText)
        out += escaped(own).toUtf8();
    else
        out += m_sample;
    out += "</span>";
    out += m_paragraphClose;
    out += "</td> </tr>\r\n";
}

QByteArray HtmlTableWriter::tail() const
{
    return QByteArrayLiteral("</table>\r\n"
                             "\r\n"
                             "</body>\r\n"
                             "</html>\r\n");
}

QString HtmlTableWriter::save(const QString &path, const QStringList &families,
                              const std::function<void(int)> &progress,
                              const std::function<bool()> &cancelled) const
{
    CheckedSave file(path);
    if (!file.open())
        return file.error();
    QByteArray buffer = head();
    // The size is tested after a row is added, so the buffer can pass BufferSize by one row; the
    // extra room takes that overshoot without a new allocation.
    buffer.reserve(BufferSize + 4096);
    for (int i = 0; i < families.size(); ++i) {
        // Asked before progress(), so a family that will not be written is not reported either.
        // This path ends in cancel() and never reaches commit(), which is what would replace the
        // earlier file.
        if (cancelled && cancelled()) {
            file.cancel();
            return QStringLiteral("Cancelled");
        }
        if (progress)
            progress(i);
        appendFamilyBlock(buffer, families.at(i));
        // A failed write is kept by the save and reported by commit(); stop writing at once.
        if (buffer.size() >= BufferSize) {
            if (!file.write(buffer))
                return file.commit();
            buffer.clear();
        }
    }
    // Added outside the loop, so that an empty family list still gives a complete page with an
    // empty table.
    buffer += tail();
    // The last piece's failure, like any other, is the one commit() reports.
    std::ignore = file.write(buffer);
    return file.commit();
}
