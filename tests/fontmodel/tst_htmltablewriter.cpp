/*
 * Checks HtmlTableWriter, which turns a list of font families and an HtmlTableLook into an HTML
 * page. The formatting tests build a look, ask for one family's block or a single line of it and
 * compare exact bytes, with linesOf checking the line endings on the way. The saving tests write
 * to a temporary folder and read the file back; an empty error string stands for success. The last
 * three put an earlier table in place and then make the save fail, by permissions, by a file size
 * limit or by cancelling, to show that the earlier bytes survive.
 */
#include "fontmodel/htmltablewriter.h"
#include "quilloryversion.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

namespace {

// Splits at LF and strips the CR, so "a\r\nb\r\n" becomes "a" and "b": split() also gives an empty
// piece after the last LF, which is dropped. Empty text gives an empty list. A bare LF aborts
// through qFatal, because QVERIFY contains a plain return and cannot be used in a function that
// returns a value.
QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (!line.endsWith('\r'))
            qFatal("a line without CR LF: %s", line.constData());
        line.chop(1);
    }
    return lines;
}

// A file that cannot be opened reads as empty, so a missing table shows up as a mismatch in the
// caller's comparison.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Line r6 of the family's block.
QByteArray sampleLine(const HtmlTableLook &look, const QString &family = QStringLiteral("Arial"))
{
    // value() instead of at(): a block of fewer than six lines gives an empty line, and so a
    // failed comparison instead of an assertion.
    return linesOf(HtmlTableWriter(look).familyBlock(family)).value(5);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data runs before its
// namesake and supplies the rows that the namesake is then called with, one call per row.
class TstHtmlTableWriter : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void wholeDocument();
    void styleTags_data();
    void styleTags();
    void alignment_data();
    void alignment();
    void textColorToHexColor_data();
    void textColorToHexColor();
    void escapesNamesAndSample();
    void cssFamily_data();
    void cssFamily();
    void emptyListAndEmptySample();
    void secondSaveReplacesTheFirst();
    void readOnlyTableIsKept();
    void failedWriteKeepsTheEarlierTable();
    void cancelledSaveKeepsTheEarlierTable();
};

void TstHtmlTableWriter::workedExample()
{
    HtmlTableLook look; // default colours, size 16, no style, centred
    look.sampleText = QStringLiteral("Example");
    const QList<QByteArray> block = linesOf(HtmlTableWriter(look).familyBlock("Arial"));
    const QList<QByteArray> expected = {
        "<tr>",
        "<td width=\"25%\" style='width:25.0%;padding:0cm 0cm 0cm 0cm'>",
        "<span style='font-size:16.0pt'>Arial</span> </td>",
        "<td width=\"74%\" style='width:74.0%;background:#FFFFFF;padding:0cm 0cm 0cm 0cm'>",
        "<p align=center>",
        "<span style='font-size:16.0pt;font-family:Arial'><font "
        "color=\"#000C95\">Example</span></p>",
        "</td> </tr>"};
    QCOMPARE(block, expected);
}

void TstHtmlTableWriter::wholeDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TableOfFonts.html");
    HtmlTableLook look;
    look.sampleText = QStringLiteral("Example");
    look.fontSize = 9;
    const HtmlTableWriter writer(look);
    QList<int> positions;
    // The callback receives the family's index in the list, once per family and in list order.
    QCOMPARE(writer.save(path, {"Arial", "DejaVu Sans", "Zeta"}, [&](int i) { positions << i; }),
             QString());
    QCOMPARE(positions, QList<int>({0, 1, 2}));

    const QList<QByteArray> lines = linesOf(readFile(path));
    QCOMPARE(lines.size(), 12 + 3 * 7 + 4);
    const QList<QByteArray> head = {
        "<html>",
        "",
        "<head>",
        "<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">",
        "<meta name=\"GENERATOR\" content=\"Quillory " QUILLORY_VERSION "\">",
        "</head>",
        "",
        "<body>",
        "",
        "<h2 align=\"center\"><span style=\"letter-spacing: 3\"><b>Quillory</b></span></h2>",
        "",
        "<table border=\"1\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
        "style='width:100.0%; mso-cellspacing:0cm;mso-padding-alt:0cm 0cm 0cm 0cm'>"};
    QCOMPARE(lines.mid(0, 12), head);
    QCOMPARE(lines.mid(12 + 21), QList<QByteArray>({"</table>", "", "</body>", "</html>"}));
    // The blocks in list order, each in its own family at the list's size.
    QCOMPARE(lines.at(12 + 2), QByteArray("<span style='font-size:9.0pt'>Arial</span> </td>"));
    QCOMPARE(lines.at(19 + 2),
             QByteArray("<span style='font-size:9.0pt'>DejaVu Sans</span> </td>"));
    QCOMPARE(lines.at(26 + 5), QByteArray("<span style='font-size:9.0pt;font-family:Zeta'><font "
                                          "color=\"#000C95\">Example</span></p>"));
}

// The style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. So 5 = 1 + 4 is bold
// with underline, 10 = 2 + 8 is italic with strike-out, and 15 sets all four.
void TstHtmlTableWriter::styleTags_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("closing");
    QTest::newRow("none") << 0 << QByteArray() << QByteArray();
    QTest::newRow("all four") << 15 << QByteArray("<b><i><u><s>") << QByteArray("</s></b></i></u>");
    QTest::newRow("bold, underline") << 5 << QByteArray("<b><u>") << QByteArray("</b></u>");
    QTest::newRow("italic, strike-out") << 10 << QByteArray("<i><s>") << QByteArray("</s></i>");
}

void TstHtmlTableWriter::styleTags()
{
    QFETCH(int, style);
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, closing);
    HtmlTableLook look;
    look.fontStyle = quint8(style);
    look.sampleText = QStringLiteral("x");
    QCOMPARE(sampleLine(look), opening +
                                   "<span style='font-size:16.0pt;font-family:Arial'><font "
                                   "color=\"#000C95\">x</span>" +
                                   closing + "</p>");
    // The same tags are checked again at their source. These two results still carry CR LF, since
    // linesOf is not applied to them.
    const HtmlTableWriter writer(look);
    QCOMPARE(writer.WriteParagraphOpen(), "<p align=center>\r\n" + opening);
    QCOMPARE(writer.WriteParagraphClose(), closing + "</p>\r\n");
}

// Value 0 aligns left, while 1 gets the same centring as 2, so a value outside the expected ones
// still yields a complete paragraph tag.
void TstHtmlTableWriter::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QByteArray>("paragraph");
    QTest::newRow("0") << 0 << QByteArray("<p align=left>");
    QTest::newRow("2") << 2 << QByteArray("<p align=center>");
    QTest::newRow("1, not set by the program") << 1 << QByteArray("<p align=center>");
}

void TstHtmlTableWriter::alignment()
{
    QFETCH(int, alignment);
    QFETCH(QByteArray, paragraph);
    HtmlTableLook look;
    look.textAlignment = quint8(alignment);
    QCOMPARE(linesOf(HtmlTableWriter(look).familyBlock("Arial")).value(4), paragraph);
}

// The number keeps red in the low byte, green in the middle and blue above, while the text wants
// red first. 0x950C00 splits into red 00, green 0C and blue 95, giving #000C95.
void TstHtmlTableWriter::textColorToHexColor_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("default text") << 0x950C00u << "#000C95";
    QTest::newRow("0x800000") << 0x800000u << "#000080";
    QTest::newRow("0x0000FF") << 0x0000FFu << "#FF0000";
    QTest::newRow("0xFFFFFF") << 0xFFFFFFu << "#FFFFFF";
    // The sixteen-colour palette, stored blue-green-red, against the web's names for it.
    const std::pair<quint32, const char *> palette[] = {
        {0x000000, "#000000"}, {0x000080, "#800000"}, {0x008000, "#008000"}, {0x008080, "#808000"},
        {0x800000, "#000080"}, {0x800080, "#800080"}, {0x808000, "#008080"}, {0x808080, "#808080"},
        {0xC0C0C0, "#C0C0C0"}, {0x0000FF, "#FF0000"}, {0x00FF00, "#00FF00"}, {0x00FFFF, "#FFFF00"},
        {0xFF0000, "#0000FF"}, {0xFF00FF, "#FF00FF"}, {0xFFFF00, "#00FFFF"}, {0xFFFFFF, "#FFFFFF"}};
    // addRow() formats a name for each value, such as "palette 0000FF", so a failure tells which
    // colour it was.
    for (const auto &[value, text] : palette)
        QTest::addRow("palette %06X", value) << value << QString::fromLatin1(text);
    // Only the low 24 bits count: red is EF, green CD and blue AB, and the 12 on top is dropped.
    QTest::newRow("high byte ignored") << 0x12ABCDEFu << "#EFCDAB";
}

void TstHtmlTableWriter::textColorToHexColor()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QCOMPARE(TextColorToHexColor(color), text);
}

void TstHtmlTableWriter::escapesNamesAndSample()
{
    HtmlTableLook look;
    // The accented letter and the emoji, which takes two UTF-16 units, must come out as plain
    // UTF-8 to agree with the charset named in the page's head.
    look.sampleText = QStringLiteral("<script>alert('x')</script> & \"q\" \u00e9\U0001F600");
    const QList<QByteArray> block =
        linesOf(HtmlTableWriter(look).familyBlock(QStringLiteral("A<b>&\"'")));
    QCOMPARE(block.at(2),
             QByteArray("<span style='font-size:16.0pt'>A&lt;b&gt;&amp;&quot;&#39;</span> </td>"));
    // Two layers of escaping in a fixed order: the name is first quoted as a CSS string, with a
    // backslash before its inner double quote, and that result is then escaped for HTML. The style
    // attribute itself stands in single quotes, so an apostrophe left as it is would end the
    // attribute early.
    QCOMPARE(block.at(5),
             QByteArray("<span style='font-size:16.0pt;font-family:&quot;A&lt;b&gt;&amp;\\&quot;"
                        "&#39;&quot;'><font color=\"#000C95\">&lt;script&gt;alert(&#39;x&#39;)"
                        "&lt;/script&gt; &amp; &quot;q&quot; ") +
                 QStringLiteral("\u00e9\U0001F600").toUtf8() + "</span></p>");
}

// A name stays bare when it is a run of CSS identifiers with single spaces between them; otherwise
// the whole of it becomes a quoted string.
void TstHtmlTableWriter::cssFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("css");
    auto row = [](const char *name, const QString &family, const QString &css) {
        QTest::newRow(name) << family << css;
    };
    row("one word", "Arial", "Arial");
    row("words", "DejaVu Sans Mono", "DejaVu Sans Mono");
    row("underscore, hyphen, digits", "My_Font-2 B3", "My_Font-2 B3");
    row("leading hyphen", "-x", "-x");
    row("non-ASCII", "\u00c9l\u00e9gante", "\u00c9l\u00e9gante");
    // A CSS identifier cannot begin with a digit, and this holds for each word, so 0001 in the
    // middle forces quotes round the whole name.
    row("word starting with a digit", "Farm 0001 Sans", "\"Farm 0001 Sans\"");
    row("hyphen and digit", "-1x", "\"-1x\"");
    // CSS joins unquoted words with single spaces, so doubled or trailing spaces survive only
    // inside quotes.
    row("two spaces", "A  B", "\"A  B\"");
    row("trailing space", "A ", "\"A \"");
    row("period", "Font 1.0", "\"Font 1.0\"");
    // A bare Serif would select the generic family, as CSS keywords ignore case. Among other words
    // it loses that meaning and needs no quotes, whereas Default is quoted in both of its rows.
    row("generic family", "Serif", "\"Serif\"");
    row("generic family among words", "Sans Serif", "Sans Serif");
    row("reserved word", "Default", "\"Default\"");
    row("reserved word among words", "Default Sans", "\"Default Sans\"");
    row("quote and backslash", "Q\"t\\", "\"Q\\\"t\\\\\"");
    // A tab becomes the hexadecimal escape \9. The space after it ends the escape; without it the
    // B, itself a hexadecimal digit, would be read as part of the number.
    row("control character", "A\tB", "\"A\\9 B\"");
    row("empty", "", "\"\"");
}

void TstHtmlTableWriter::cssFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, css);
    QCOMPARE(HtmlTableWriter::cssFamily(family), css);
}

void TstHtmlTableWriter::emptyListAndEmptySample()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TableOfFonts.html");
    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    const HtmlTableWriter writer{HtmlTableLook()};
    bool called = false;
    QCOMPARE(writer.save(path, {}, [&](int) { called = true; }), QString());
    QVERIFY(!called);
    QCOMPARE(readFile(path), writer.head() + writer.tail());

    QCOMPARE(sampleLine(HtmlTableLook()),
             QByteArray("<span style='font-size:16.0pt;font-family:Arial'><font "
                        "color=\"#000C95\"></span></p>"));
}

// The second table is shorter than the first, so bytes left over from the three earlier families
// would show in the comparison.
void TstHtmlTableWriter::secondSaveReplacesTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TableOfFonts.html");
    HtmlTableLook look;
    QCOMPARE(HtmlTableWriter(look).save(path, {"First", "Second", "Third"}), QString());
    look.fontSize = 20;
    const HtmlTableWriter second(look);
    QCOMPARE(second.save(path, {"Only"}), QString());
    QCOMPARE(readFile(path), second.head() + second.familyBlock("Only") + second.tail());
}

void TstHtmlTableWriter::readOnlyTableIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TableOfFonts.html");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier table");
    old.close();
    // Only the file loses its write permission. The folder stays writable, so a rename over the
    // file would still be allowed, and the save has to heed the file's own permissions to refuse.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QString error = HtmlTableWriter(HtmlTableLook()).save(path, {"Arial"});
    // Restored before the checks, because a failed QCOMPARE returns from the function at once.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(error, QString::fromLocal8Bit(strerror(EACCES)));
    QCOMPARE(readFile(path), QByteArray("earlier table"));
}

void TstHtmlTableWriter::failedWriteKeepsTheEarlierTable()
{
    // A size limit stands in for a full disk: the write fails part way through the families.
    QTemporaryDir dir;
    const QString path = dir.filePath("TableOfFonts.html");
    QCOMPARE(HtmlTableWriter(HtmlTableLook()).save(path, {"Earlier"}), QString());
    const QByteArray earlier = readFile(path);

    // Each block takes more than 200 bytes, so 2000 of them come to over 400,000, far beyond the
    // limit of 65,536 set below.
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << QStringLiteral("Family %1").arg(i);
    rlimit saved;
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, which lets the process raise the soft
    // limit again afterwards.
    small.rlim_cur = 64 * 1024;
    // By default SIGXFSZ ends the process. When it is ignored, the write that passes the limit
    // fails with EFBIG instead, which is the error expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    int reached = -1;
    const QString error =
        HtmlTableWriter(HtmlTableLook()).save(path, many, [&](int i) { reached = i; });
    // The limit and the handler belong to the whole process, so both go back before any check can
    // return early and leave them to the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(error, QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(readFile(path), earlier);
    QVERIFY2(reached < many.size() - 1, "the export goes on after a failed write");
    // The temporary file must be gone too, leaving the earlier table as the folder's one listed
    // file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"TableOfFonts.html"});
}

void TstHtmlTableWriter::cancelledSaveKeepsTheEarlierTable()
{
    // Cancelled after the first buffer went to the temporary file.
    QTemporaryDir dir;
    const QString path = dir.filePath("TableOfFonts.html");
    QCOMPARE(HtmlTableWriter(HtmlTableLook()).save(path, {"Earlier"}), QString());
    const QByteArray earlier = readFile(path);
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << QStringLiteral("Family %1").arg(i);
    int reached = -1;
    const auto progress = [&](int i) { reached = i; };
    // Turns true once index 1500 has been reported. For reached to end at exactly 1500, save() has
    // to ask between that report and the next one.
    const auto cancelled = [&] { return reached >= 1500; };
    const QString error = HtmlTableWriter(HtmlTableLook()).save(path, many, progress, cancelled);
    QVERIFY(!error.isEmpty());
    QCOMPARE(reached, 1500);
    QCOMPARE(readFile(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"TableOfFonts.html"});
}

QTEST_GUILESS_MAIN(TstHtmlTableWriter)
#include "tst_htmltablewriter.moc"
