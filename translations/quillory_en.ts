<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Font viewer and font manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or press Esc to close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserListModel</name>
    <message>
        <source>FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Font: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a usable font. %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Uninstalled Fonts Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders and font files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a folder or a font file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a font file the Browser lists: it lists TrueType, OpenType and web font files (.ttf, .otf, .ttc, .otc, .woff, .woff2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserTarget</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharMap</name>
    <message>
        <source> Key: Alt+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ctrl+Shift+U %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharMapPage</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> List: All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> List: Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a character first.<byte value="xd"/>Press the left mouse button on the character you need.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharactersView</name>
    <message>
        <source>Unicode blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by name, code point or character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show characters the family lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font file stands behind this family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character map of this font cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This font maps no characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No character of this family matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters of this family that match: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckedSave</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads to &quot;%2&quot;, which is %3, not a regular file; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignPanel</name>
    <message>
        <source>Axes and features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): %3 to %4, default %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout features</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureNames</name>
    <message>
        <source>Access all alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above-base forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above-base mark positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above-base substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akhand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below-base forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below-base mark positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below-base substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petite capitals from capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small capitals from capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case-sensitive forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyph composition and decomposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conjunct form after ro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conjunct forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centred CJK punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capital spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contextual swash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursive positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discretionary ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final glyph on line alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal forms #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal forms #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halant forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate half widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal kana alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historical ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolated forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justification alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS78 forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS83 forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS90 forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS2004 forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading jamo forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lining figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localized forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-to-right alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-to-right mirrored forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medial forms #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medial forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mathematical Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark to mark positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark positioning via substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate annotation forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nukta forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oldstyle figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional alternate widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petite capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional kana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-base forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-base substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-base forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-base substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required contextual alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rakar forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required ligatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reph form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-left alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-left mirrored forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby notation forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required variation alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylistic alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific inferiors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math script style alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretching glyph decomposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailing jamo forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional name forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabular figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traditional forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate vertical metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vattu variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate vertical half metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel jamo forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical kana alternates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical kerning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional alternate vertical metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alternates and rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alternates for rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slashed zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stylistic set %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character variant %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontFileCopy</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontHealthChecker</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is installed for all users in %2. Only fonts in your own font folder, %3, can be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can uninstall only TrueType &amp; OpenType files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The install was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The install was cancelled; these files were not installed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The install was cancelled; %n files were not installed:</source>
        <translation>
            <numerusform>The install was cancelled; %n file was not installed:</numerusform>
            <numerusform>The install was cancelled; %n files were not installed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not installed:</source>
        <translation>
            <numerusform>%n file was not installed:</numerusform>
            <numerusform>%n files were not installed:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontListModel</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (damaged)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontListPage</name>
    <message>
        <source>Size </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontsRegistry</name>
    <message>
        <source>&quot;%1&quot; is not a fonts registry file (%2); it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: another program has been changing it for %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file cannot be made (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no object of values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; is not a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it would grow past %2 MB, the largest fonts registry this program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file &quot;%2&quot; is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: cancelled while another program was changing it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthProblem</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table directory runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables &quot;%1&quot; and &quot;%2&quot; overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The required table &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyph %1 cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyph %1 cannot be drawn at %2 px and larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character map names glyph %1, but the font has only %2 glyphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The naming table cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font sanitizer rejects the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlExport</name>
    <message>
        <source>Open HTML Fonts List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit HTML Fonts List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open HTML fonts list.
Conveniently for viewing and printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open HTML fonts list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application for editing text is set up on this desktop. The list was saved as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save HTML file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoDetails</name>
    <message>
        <source>TrueType outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFF outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFF2 outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLR version %1 with CPAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLR version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrueType instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, web font (WOFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, web font (WOFF2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no subsetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, bitmap only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not stated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra-condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-condensed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra-expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>see licence text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 under 1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyphs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters mapped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedding: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable axes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout features: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight class: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width class: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospaced: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, face %2 of a collection of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Font information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoText</name>
    <message>
        <source>Font Subfamily - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info about %1 font family is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font info available only for TrueType &amp; OpenType files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary of %1 Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family size - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2: minimum %3, default %4, maximum %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named instances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of font subfamilies - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1 of the collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a font file that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font has no family name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A web font, which desktop programs cannot use: install its TrueType or OpenType file instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstalledFilter</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the fonts&apos; properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covers the sample text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With bold and italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the families that fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the families that have every character typed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1	%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter (on): only the families that fit are shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstalledPage</name>
    <message>
        <source>Increase size of fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease size of fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinVisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open HTML fonts list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameTable</name>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique font identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postscript name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License info URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred subfamily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostScript CID findfont name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSearch</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectedPage</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No selected fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateFiles</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 bytes of a settings record; the default settings are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the %2 MB this program reads; it is left as it is, and the default settings are used until the program ends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConfForm</name>
    <message>
        <source>Uninstall the font family &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to uninstall the font?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit QLV Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are not installed: &quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the window open and close it again later, or close without saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible tabs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of test text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of test text background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To swap colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall fonts to folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move icon to system tray when minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder name is too long: at most %1 bytes of it can be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder for uninstalled fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show each family in its own script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A family that cannot draw the sample text shows a sample of a script it has</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBands</name>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get text from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleChange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your test text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnicodeCharacter</name>
    <message>
        <source>Ctrl+Shift+U %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Previous font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> List: All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> List: Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes and features</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillory is already running and does not answer.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
