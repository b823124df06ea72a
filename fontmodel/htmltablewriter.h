#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// "#" and the red, green and blue bytes of a colour value stored as 0x00BBGGRR, in uppercase
// hexadecimal: 0x950C00 gives "#000C95".
QString TextColorToHexColor(quint32 color);

// How the table shows the sample, read once at the start of an export.
struct HtmlTableLook
{
    quint16 fontSize = 16;
    quint32 textColor = 0x00950C00;
    quint32 backgroundColor = 0x00FFFFFF;
    quint8 fontStyle = 0;     // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    quint8 textAlignment = 2; // 0 left, anything else centred
    QString sampleText;
    // The sample a family's row shows, when it may be another than `sampleText`.
    std::function<QString(const QString &family)> familySample;
};

// The document "TableOfFonts.html": a head, seven lines for each family and a tail, every line
// ended by CR LF, in UTF-8. Family names come from font files and the sample text from the user
// or the clipboard, so both are escaped: the page shows exactly the text the lists show, each
// family's own sample where it has one.
class HtmlTableWriter
{
public:
    explicit HtmlTableWriter(const HtmlTableLook &look);

    QByteArray head() const;
    QByteArray familyBlock(const QString &family) const;
    QByteArray tail() const;
    // Line r5 and the opening style tags; the closing style tags and "</p>".
    QByteArray WriteParagraphOpen() const { return m_paragraphOpen; }
    QByteArray WriteParagraphClose() const { return m_paragraphClose; }

    // Replaces the file at `path` with the document of `families`. `progress(i)` runs before
    // family i is written. Returns an empty string on success, else the system's text; a failed
    // export leaves an earlier file as it was. Once `cancelled()` says true (it is asked before
    // each family) the writing stops, the earlier file stays, and the text says so.
    [[nodiscard]] QString save(const QString &path, const QStringList &families,
                               const std::function<void(int)> &progress = {},
                               const std::function<bool()> &cancelled = {}) const;

    // `&`, `<`, `>`, `"` and `'` as character references.
    static QString escaped(const QString &text);
    // The family as a CSS font-family value: bare when it is a plain sequence of identifiers
    // that no keyword could take for its own, otherwise a quoted string.
    static QString cssFamily(const QString &family);

private:
    void appendFamilyBlock(QByteArray &out, const QString &family) const;

    QByteArray m_sizeText;
    QByteArray m_background;
    QByteArray m_color;
    QString m_sampleText;
    QByteArray m_sample;
    std::function<QString(const QString &family)> m_familySample;
    QByteArray m_paragraphOpen;
    QByteArray m_paragraphClose;
};
