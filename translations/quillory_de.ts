<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Font viewer and font manager</source>
        <translation>Schriftbetrachter und Schriftverwaltung</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Click or press Esc to close</source>
        <translation>Zum Schließen klicken oder Esc drücken</translation>
    </message>
</context>
<context>
    <name>BrowserListModel</name>
    <message>
        <source>Link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Font: </source>
        <translation>Schrift: </translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>Status: Installiert</translation>
    </message>
    <message>
        <source>Status: Not installed</source>
        <translation>Status: Nicht installiert</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>This file is not a usable font. %1.</source>
        <translation>Diese Datei ist keine verwendbare Schrift. %1.</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Location...</source>
        <translation>Ort...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Type a folder or a font file</source>
        <translation>Ordner oder Schriftdatei eingeben</translation>
    </message>
    <message>
        <source>Install font</source>
        <translation>Schrift installieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Select All Fonts</source>
        <translation>Alle Schriften auswählen</translation>
    </message>
    <message>
        <source>Open Uninstalled Fonts Folder</source>
        <translation>Ordner der deinstallierten Schriften öffnen</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Schriftvorschau</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folders and font files</source>
        <translation>Ordner und Schriftdateien</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a font file the Browser lists: it lists TrueType, OpenType and web font files (.ttf, .otf, .ttc, .otc, .woff, .woff2).</source>
        <translation>„%1“ ist keine Schriftdatei, die der Browser anzeigt: Er zeigt TrueType-, OpenType- und Webschriftdateien (.ttf, .otf, .ttc, .otc, .woff, .woff2).</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>Schnitt %1: %2</translation>
    </message>
</context>
<context>
    <name>BrowserTarget</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation>es ist keine lokale Datei</translation>
    </message>
</context>
<context>
    <name>CharMap</name>
    <message>
        <source> Key: Alt+%1</source>
        <translation> Taste: Alt+%1</translation>
    </message>
    <message>
        <source> Ctrl+Shift+U %1</source>
        <translation> Strg+Umschalt+U %1</translation>
    </message>
</context>
<context>
    <name>CharMapPage</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Numeration</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation>Vorherige Schrift</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>Nächste Schrift</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source> List: All</source>
        <translation> Liste: Alle</translation>
    </message>
    <message>
        <source> List: Selected</source>
        <translation> Liste: Ausgewählte</translation>
    </message>
    <message>
        <source>Select a character first.<byte value="xd"/>Press the left mouse button on the character you need.</source>
        <translation>Wählen Sie zuerst ein Zeichen aus.<byte value="xd"/>Drücken Sie die linke Maustaste auf dem gewünschten Zeichen.</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>Zeichentabelle</translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation>Vorherige Schrift</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>Nächste Schrift</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>CharactersView</name>
    <message>
        <source>Unicode blocks</source>
        <translation>Unicode-Blöcke</translation>
    </message>
    <message>
        <source>Search characters</source>
        <translation>Zeichen suchen</translation>
    </message>
    <message>
        <source>Search by name, code point or character</source>
        <translation>Nach Name, Codepunkt oder Zeichen suchen</translation>
    </message>
    <message>
        <source>Show characters the family lacks</source>
        <translation>Zeichen zeigen, die der Familie fehlen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Character name</source>
        <translation>Zeichenname</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Code point:</source>
        <translation>Codepunkt:</translation>
    </message>
    <message>
        <source>UTF-8:</source>
        <translation>UTF-8:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>Type it:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>No font file stands behind this family.</source>
        <translation>Hinter dieser Familie steht keine Schriftdatei.</translation>
    </message>
    <message>
        <source>The character map of this font cannot be read.</source>
        <translation>Die Zeichenzuordnung dieser Schrift kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This font maps no characters.</source>
        <translation>Diese Schrift enthält keine Zeichen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>Die Zeichennamen werden gelesen...</translation>
    </message>
    <message>
        <source>No character of this family matches.</source>
        <translation>Kein Zeichen dieser Familie passt.</translation>
    </message>
    <message>
        <source>Characters of this family that match: %1</source>
        <translation>Passende Zeichen dieser Familie: %1</translation>
    </message>
</context>
<context>
    <name>CheckedSave</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads to &quot;%2&quot;, which is %3, not a regular file; nothing was written</source>
        <translation>„%1“ verweist auf „%2“, das %3 ist, keine reguläre Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; nothing was written</source>
        <translation>„%1“ ist %2, keine reguläre Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>The file was not opened</source>
        <translation>Die Datei wurde nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>DesignPanel</name>
    <message>
        <source>Axes and features</source>
        <translation>Achsen und Features</translation>
    </message>
    <message>
        <source>Design axes</source>
        <translation>Designachsen</translation>
    </message>
    <message>
        <source>%1 (%2): %3 to %4, default %5</source>
        <translation>%1 (%2): %3 bis %4, Standard %5</translation>
    </message>
    <message>
        <source>Named instance</source>
        <translation>Benannte Instanz</translation>
    </message>
    <message>
        <source>Own values</source>
        <translation>Eigene Werte</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instanz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Layout features</source>
        <translation>Layout-Features</translation>
    </message>
</context>
<context>
    <name>FeatureNames</name>
    <message>
        <source>Access all alternates</source>
        <translation>Zugriff auf alle Alternativen</translation>
    </message>
    <message>
        <source>Above-base forms</source>
        <translation>Formen über der Basis</translation>
    </message>
    <message>
        <source>Above-base mark positioning</source>
        <translation>Positionierung von Zeichen über der Basis</translation>
    </message>
    <message>
        <source>Above-base substitutions</source>
        <translation>Ersetzungen über der Basis</translation>
    </message>
    <message>
        <source>Alternative fractions</source>
        <translation>Alternative Brüche</translation>
    </message>
    <message>
        <source>Akhand</source>
        <translation>Akhand</translation>
    </message>
    <message>
        <source>Below-base forms</source>
        <translation>Formen unter der Basis</translation>
    </message>
    <message>
        <source>Below-base mark positioning</source>
        <translation>Positionierung von Zeichen unter der Basis</translation>
    </message>
    <message>
        <source>Below-base substitutions</source>
        <translation>Ersetzungen unter der Basis</translation>
    </message>
    <message>
        <source>Petite capitals from capitals</source>
        <translation>Kleine Kapitälchen aus Großbuchstaben</translation>
    </message>
    <message>
        <source>Small capitals from capitals</source>
        <translation>Kapitälchen aus Großbuchstaben</translation>
    </message>
    <message>
        <source>Contextual alternates</source>
        <translation>Kontextbezogene Alternativen</translation>
    </message>
    <message>
        <source>Case-sensitive forms</source>
        <translation>Großbuchstabengerechte Formen</translation>
    </message>
    <message>
        <source>Glyph composition and decomposition</source>
        <translation>Glyphenzusammensetzung und -zerlegung</translation>
    </message>
    <message>
        <source>Conjunct form after ro</source>
        <translation>Konjunktform nach Ro</translation>
    </message>
    <message>
        <source>Conjunct forms</source>
        <translation>Konjunktformen</translation>
    </message>
    <message>
        <source>Contextual ligatures</source>
        <translation>Kontextbezogene Ligaturen</translation>
    </message>
    <message>
        <source>Centred CJK punctuation</source>
        <translation>Zentrierte CJK-Satzzeichen</translation>
    </message>
    <message>
        <source>Capital spacing</source>
        <translation>Versalausgleich</translation>
    </message>
    <message>
        <source>Contextual swash</source>
        <translation>Kontextbezogene Zierbuchstaben</translation>
    </message>
    <message>
        <source>Cursive positioning</source>
        <translation>Positionierung für Schreibschrift</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Discretionary ligatures</source>
        <translation>Bedingte Ligaturen</translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation>Nenner</translation>
    </message>
    <message>
        <source>Expert forms</source>
        <translation>Expertenformen</translation>
    </message>
    <message>
        <source>Final glyph on line alternates</source>
        <translation>Alternativen für die letzte Glyphe der Zeile</translation>
    </message>
    <message>
        <source>Terminal forms #2</source>
        <translation>Endformen #2</translation>
    </message>
    <message>
        <source>Terminal forms #3</source>
        <translation>Endformen #3</translation>
    </message>
    <message>
        <source>Terminal forms</source>
        <translation>Endformen</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Full widths</source>
        <translation>Volle Breiten</translation>
    </message>
    <message>
        <source>Half forms</source>
        <translation>Halbformen</translation>
    </message>
    <message>
        <source>Halant forms</source>
        <translation>Halant-Formen</translation>
    </message>
    <message>
        <source>Alternate half widths</source>
        <translation>Alternative halbe Breiten</translation>
    </message>
    <message>
        <source>Historical forms</source>
        <translation>Historische Formen</translation>
    </message>
    <message>
        <source>Horizontal kana alternates</source>
        <translation>Horizontale Kana-Alternativen</translation>
    </message>
    <message>
        <source>Historical ligatures</source>
        <translation>Historische Ligaturen</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>Half widths</source>
        <translation>Halbe Breiten</translation>
    </message>
    <message>
        <source>Initial forms</source>
        <translation>Anfangsformen</translation>
    </message>
    <message>
        <source>Isolated forms</source>
        <translation>Isolierte Formen</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursive</translation>
    </message>
    <message>
        <source>Justification alternates</source>
        <translation>Alternativen für den Blocksatz</translation>
    </message>
    <message>
        <source>JIS78 forms</source>
        <translation>JIS78-Formen</translation>
    </message>
    <message>
        <source>JIS83 forms</source>
        <translation>JIS83-Formen</translation>
    </message>
    <message>
        <source>JIS90 forms</source>
        <translation>JIS90-Formen</translation>
    </message>
    <message>
        <source>JIS2004 forms</source>
        <translation>JIS2004-Formen</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Unterschneidung</translation>
    </message>
    <message>
        <source>Left bounds</source>
        <translation>Linke Begrenzungen</translation>
    </message>
    <message>
        <source>Standard ligatures</source>
        <translation>Standardligaturen</translation>
    </message>
    <message>
        <source>Leading jamo forms</source>
        <translation>Anlautende Jamo-Formen</translation>
    </message>
    <message>
        <source>Lining figures</source>
        <translation>Versalziffern</translation>
    </message>
    <message>
        <source>Localized forms</source>
        <translation>Lokalisierte Formen</translation>
    </message>
    <message>
        <source>Left-to-right alternates</source>
        <translation>Alternativen für Links-nach-rechts</translation>
    </message>
    <message>
        <source>Left-to-right mirrored forms</source>
        <translation>Gespiegelte Formen für Links-nach-rechts</translation>
    </message>
    <message>
        <source>Mark positioning</source>
        <translation>Positionierung diakritischer Zeichen</translation>
    </message>
    <message>
        <source>Medial forms #2</source>
        <translation>Mittelformen #2</translation>
    </message>
    <message>
        <source>Medial forms</source>
        <translation>Mittelformen</translation>
    </message>
    <message>
        <source>Mathematical Greek</source>
        <translation>Mathematisches Griechisch</translation>
    </message>
    <message>
        <source>Mark to mark positioning</source>
        <translation>Positionierung diakritischer Zeichen zueinander</translation>
    </message>
    <message>
        <source>Mark positioning via substitution</source>
        <translation>Positionierung diakritischer Zeichen durch Ersetzung</translation>
    </message>
    <message>
        <source>Alternate annotation forms</source>
        <translation>Alternative Anmerkungsformen</translation>
    </message>
    <message>
        <source>Nukta forms</source>
        <translation>Nukta-Formen</translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Oldstyle figures</source>
        <translation>Mediävalziffern</translation>
    </message>
    <message>
        <source>Optical bounds</source>
        <translation>Optische Begrenzungen</translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation>Ordinalzeichen</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>Ornamente</translation>
    </message>
    <message>
        <source>Proportional alternate widths</source>
        <translation>Proportionale alternative Breiten</translation>
    </message>
    <message>
        <source>Petite capitals</source>
        <translation>Kleine Kapitälchen</translation>
    </message>
    <message>
        <source>Proportional kana</source>
        <translation>Proportionale Kana</translation>
    </message>
    <message>
        <source>Proportional figures</source>
        <translation>Proportionalziffern</translation>
    </message>
    <message>
        <source>Pre-base forms</source>
        <translation>Formen vor der Basis</translation>
    </message>
    <message>
        <source>Pre-base substitutions</source>
        <translation>Ersetzungen vor der Basis</translation>
    </message>
    <message>
        <source>Post-base forms</source>
        <translation>Formen nach der Basis</translation>
    </message>
    <message>
        <source>Post-base substitutions</source>
        <translation>Ersetzungen nach der Basis</translation>
    </message>
    <message>
        <source>Proportional widths</source>
        <translation>Proportionale Breiten</translation>
    </message>
    <message>
        <source>Quarter widths</source>
        <translation>Viertelbreiten</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Zufällig wechseln</translation>
    </message>
    <message>
        <source>Required contextual alternates</source>
        <translation>Erforderliche kontextbezogene Alternativen</translation>
    </message>
    <message>
        <source>Rakar forms</source>
        <translation>Rakar-Formen</translation>
    </message>
    <message>
        <source>Required ligatures</source>
        <translation>Erforderliche Ligaturen</translation>
    </message>
    <message>
        <source>Reph form</source>
        <translation>Reph-Form</translation>
    </message>
    <message>
        <source>Right bounds</source>
        <translation>Rechte Begrenzungen</translation>
    </message>
    <message>
        <source>Right-to-left alternates</source>
        <translation>Alternativen für Rechts-nach-links</translation>
    </message>
    <message>
        <source>Right-to-left mirrored forms</source>
        <translation>Gespiegelte Formen für Rechts-nach-links</translation>
    </message>
    <message>
        <source>Ruby notation forms</source>
        <translation>Formen für Ruby-Anmerkungen</translation>
    </message>
    <message>
        <source>Required variation alternates</source>
        <translation>Erforderliche Variationsalternativen</translation>
    </message>
    <message>
        <source>Stylistic alternates</source>
        <translation>Stilistische Alternativen</translation>
    </message>
    <message>
        <source>Scientific inferiors</source>
        <translation>Wissenschaftliche Tiefstellung</translation>
    </message>
    <message>
        <source>Optical size</source>
        <translation>Optische Größe</translation>
    </message>
    <message>
        <source>Small capitals</source>
        <translation>Kapitälchen</translation>
    </message>
    <message>
        <source>Simplified forms</source>
        <translation>Vereinfachte Formen</translation>
    </message>
    <message>
        <source>Math script style alternates</source>
        <translation>Mathematische Schreibschrift-Alternativen</translation>
    </message>
    <message>
        <source>Stretching glyph decomposition</source>
        <translation>Zerlegung dehnbarer Glyphen</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>Zierbuchstaben</translation>
    </message>
    <message>
        <source>Titling</source>
        <translation>Titelschrift</translation>
    </message>
    <message>
        <source>Trailing jamo forms</source>
        <translation>Auslautende Jamo-Formen</translation>
    </message>
    <message>
        <source>Traditional name forms</source>
        <translation>Traditionelle Namensformen</translation>
    </message>
    <message>
        <source>Tabular figures</source>
        <translation>Tabellenziffern</translation>
    </message>
    <message>
        <source>Traditional forms</source>
        <translation>Traditionelle Formen</translation>
    </message>
    <message>
        <source>Third widths</source>
        <translation>Drittelbreiten</translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation>Unicase</translation>
    </message>
    <message>
        <source>Alternate vertical metrics</source>
        <translation>Alternative vertikale Metriken</translation>
    </message>
    <message>
        <source>Vattu variants</source>
        <translation>Vattu-Varianten</translation>
    </message>
    <message>
        <source>Vertical writing</source>
        <translation>Vertikale Schreibweise</translation>
    </message>
    <message>
        <source>Alternate vertical half metrics</source>
        <translation>Alternative vertikale halbe Metriken</translation>
    </message>
    <message>
        <source>Vowel jamo forms</source>
        <translation>Vokal-Jamo-Formen</translation>
    </message>
    <message>
        <source>Vertical kana alternates</source>
        <translation>Vertikale Kana-Alternativen</translation>
    </message>
    <message>
        <source>Vertical kerning</source>
        <translation>Vertikale Unterschneidung</translation>
    </message>
    <message>
        <source>Proportional alternate vertical metrics</source>
        <translation>Proportionale alternative vertikale Metriken</translation>
    </message>
    <message>
        <source>Vertical alternates and rotation</source>
        <translation>Vertikale Alternativen und Drehung</translation>
    </message>
    <message>
        <source>Vertical alternates for rotation</source>
        <translation>Vertikale Alternativen für die Drehung</translation>
    </message>
    <message>
        <source>Slashed zero</source>
        <translation>Null mit Schrägstrich</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stylistic set %1 (%2)</source>
        <translation>Stilsatz %1 (%2)</translation>
    </message>
    <message>
        <source>Character variant %1 (%2)</source>
        <translation>Zeichenvariante %1 (%2)</translation>
    </message>
</context>
<context>
    <name>FontFileCopy</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The copy is incomplete</source>
        <translation>Die Kopie ist unvollständig</translation>
    </message>
</context>
<context>
    <name>FontHealthChecker</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden: %3</translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation>Diese Dateien wurden nicht installiert:</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is installed for all users in %2. Only fonts in your own font folder, %3, can be uninstalled.</source>
        <translation>Die Schrift „%1“ ist für alle Benutzer in %2 installiert. Nur Schriften in Ihrem eigenen Schriftordner, %3, können deinstalliert werden.</translation>
    </message>
    <message>
        <source>You can uninstall only TrueType &amp; OpenType files.</source>
        <translation>Nur TrueType- und OpenType-Dateien können deinstalliert werden.</translation>
    </message>
    <message>
        <source>The install was cancelled</source>
        <translation>Die Installation wurde abgebrochen</translation>
    </message>
    <message>
        <source>The install was cancelled; these files were not installed:</source>
        <translation>Die Installation wurde abgebrochen; diese Dateien wurden nicht installiert:</translation>
    </message>
    <message numerus="yes">
        <source>The install was cancelled; %n files were not installed:</source>
        <translation>
            <numerusform>Die Installation wurde abgebrochen; %n Datei wurde nicht installiert:</numerusform>
            <numerusform>Die Installation wurde abgebrochen; %n Dateien wurden nicht installiert:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not installed:</source>
        <translation>
            <numerusform>%n Datei wurde nicht installiert:</numerusform>
            <numerusform>%n Dateien wurden nicht installiert:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontListModel</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1, beschädigt</translation>
    </message>
    <message>
        <source>%1 (damaged)</source>
        <translation>%1 (beschädigt)</translation>
    </message>
</context>
<context>
    <name>FontListPage</name>
    <message>
        <source>Size </source>
        <translation>Größe </translation>
    </message>
</context>
<context>
    <name>FontsRegistry</name>
    <message>
        <source>&quot;%1&quot; is not a fonts registry file (%2); it is left as it is.</source>
        <translation>„%1“ ist keine Schriftenregister-Datei (%2); sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: another program has been changing it for %2 seconds</source>
        <translation>„%1“ kann nicht geändert werden: Ein anderes Programm ändert die Datei seit %2 Sekunden</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file cannot be made (%2)</source>
        <translation>„%1“ kann nicht geändert werden: Die Sperrdatei kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file cannot be made</source>
        <translation>„%1“ kann nicht geändert werden: Die Sperrdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>no object of values</source>
        <translation>kein Objekt mit Werten</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; is not a file name</source>
        <translation>der Wert „%1“ ist kein Dateiname</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it would grow past %2 MB, the largest fonts registry this program reads</source>
        <translation>„%1“ kann nicht geschrieben werden: Die Datei würde größer als %2 MB, das größte Schriftenregister, das dieses Programm liest</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file &quot;%2&quot; is not a regular file</source>
        <translation>„%1“ kann nicht geändert werden: Seine Sperrdatei „%2“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: cancelled while another program was changing it</source>
        <translation>„%1“ kann nicht geändert werden: Abgebrochen, während ein anderes Programm die Datei änderte</translation>
    </message>
</context>
<context>
    <name>HealthProblem</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is not a font</source>
        <translation>Die Datei ist keine Schrift</translation>
    </message>
    <message>
        <source>The table directory runs past the end of the file</source>
        <translation>Das Tabellenverzeichnis reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; runs past the end of the file</source>
        <translation>Die Tabelle „%1“ reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>The tables &quot;%1&quot; and &quot;%2&quot; overlap</source>
        <translation>Die Tabellen „%1“ und „%2“ überlappen sich</translation>
    </message>
    <message>
        <source>The required table &quot;%1&quot; is missing</source>
        <translation>Die nötige Tabelle „%1“ fehlt</translation>
    </message>
    <message>
        <source>The face cannot be opened</source>
        <translation>Der Schnitt kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Glyph %1 cannot be loaded</source>
        <translation>Glyphe %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Glyph %1 cannot be drawn at %2 px and larger</source>
        <translation>Glyphe %1 kann ab %2 px nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The character map names glyph %1, but the font has only %2 glyphs</source>
        <translation>Die Zeichentabelle nennt Glyphe %1, die Schrift hat aber nur %2 Glyphen</translation>
    </message>
    <message>
        <source>The naming table cannot be read</source>
        <translation>Die Namenstabelle kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The font sanitizer rejects the file: %1</source>
        <translation>Die Schriftprüfung weist die Datei zurück: %1</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>Schnitt %1: %2</translation>
    </message>
</context>
<context>
    <name>HtmlExport</name>
    <message>
        <source>Open HTML Fonts List</source>
        <translation>HTML-Schriftenliste öffnen</translation>
    </message>
    <message>
        <source>Edit HTML Fonts List</source>
        <translation>HTML-Schriftenliste bearbeiten</translation>
    </message>
    <message>
        <source>Save HTML file</source>
        <translation>HTML-Datei speichern</translation>
    </message>
    <message>
        <source>Open HTML fonts list.
Conveniently for viewing and printing.</source>
        <translation>HTML-Schriftenliste öffnen.
Praktisch zum Ansehen und Drucken.</translation>
    </message>
    <message>
        <source>Open HTML fonts list.</source>
        <translation>HTML-Schriftenliste öffnen.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No application for editing text is set up on this desktop. The list was saved as &quot;%1&quot;.</source>
        <translation>Auf diesem Desktop ist kein Programm zum Bearbeiten von Text eingerichtet. Die Liste wurde als „%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>InfoDetails</name>
    <message>
        <source>TrueType outlines</source>
        <translation>TrueType-Konturen</translation>
    </message>
    <message>
        <source>CFF outlines</source>
        <translation>CFF-Konturen</translation>
    </message>
    <message>
        <source>CFF2 outlines</source>
        <translation>CFF2-Konturen</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>unknown outlines</source>
        <translation>unbekannte Konturen</translation>
    </message>
    <message>
        <source>COLR version %1 with CPAL</source>
        <translation>COLR Version %1 mit CPAL</translation>
    </message>
    <message>
        <source>COLR version %1</source>
        <translation>COLR Version %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>TrueType instructions</source>
        <translation>TrueType-Anweisungen</translation>
    </message>
    <message>
        <source>%1, face %2 of a collection of %3</source>
        <translation>%1, Schnitt %2 einer Sammlung von %3</translation>
    </message>
    <message>
        <source>%1, web font (WOFF)</source>
        <translation>%1, Webschrift (WOFF)</translation>
    </message>
    <message>
        <source>%1, web font (WOFF2)</source>
        <translation>%1, Webschrift (WOFF2)</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Preview and print</source>
        <translation>Vorschau und Druck</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Installable</source>
        <translation>Installierbar</translation>
    </message>
    <message>
        <source>, no subsetting</source>
        <translation>, keine Teilmengen</translation>
    </message>
    <message>
        <source>, bitmap only</source>
        <translation>, nur als Bitmap</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Extra-light</source>
        <translation>Extraleicht</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Semi-bold</source>
        <translation>Halbfett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Extra-bold</source>
        <translation>Extrafett</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ultra-condensed</source>
        <translation>Ultraschmal</translation>
    </message>
    <message>
        <source>Extra-condensed</source>
        <translation>Extraschmal</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Semi-condensed</source>
        <translation>Halbschmal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Semi-expanded</source>
        <translation>Halbbreit</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Extra-expanded</source>
        <translation>Extrabreit</translation>
    </message>
    <message>
        <source>Ultra-expanded</source>
        <translation>Ultrabreit</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Schräg</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Slanted</source>
        <translation>Geneigt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>see licence text</source>
        <translation>siehe Lizenztext</translation>
    </message>
    <message>
        <source>%1 under 1 %</source>
        <translation>%1 unter 1 %</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>The face cannot be read.</source>
        <translation>Der Schnitt kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Glyphs: %1</source>
        <translation>Glyphen: %1</translation>
    </message>
    <message>
        <source>Characters mapped: %1</source>
        <translation>Zugeordnete Zeichen: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>Gestalter: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Licence text: %1</source>
        <translation>Lizenztext: %1</translation>
    </message>
    <message>
        <source>Licence address: %1</source>
        <translation>Lizenzadresse: %1</translation>
    </message>
    <message>
        <source>Embedding: %1</source>
        <translation>Einbetten: %1</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <source>Variable axes: %1</source>
        <translation>Variable Achsen: %1</translation>
    </message>
    <message>
        <source>Layout features: %1</source>
        <translation>Layout-Merkmale: %1</translation>
    </message>
    <message>
        <source>Hinting: %1</source>
        <translation>Hinting: %1</translation>
    </message>
    <message>
        <source>Weight class: %1</source>
        <translation>Gewichtsklasse: %1</translation>
    </message>
    <message>
        <source>Width class: %1</source>
        <translation>Breitenklasse: %1</translation>
    </message>
    <message>
        <source>Slant: %1</source>
        <translation>Neigung: %1</translation>
    </message>
    <message>
        <source>Monospaced: %1</source>
        <translation>Dicktengleich: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Schriftsysteme</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Font information</source>
        <translation>Schriftinformationen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>InfoText</name>
    <message>
        <source>Design axes</source>
        <translation>Designachsen</translation>
    </message>
    <message>
        <source>%1 - %2: minimum %3, default %4, maximum %5</source>
        <translation>%1 - %2: Minimum %3, Standard %4, Maximum %5</translation>
    </message>
    <message>
        <source>Named instances</source>
        <translation>Benannte Instanzen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Font Subfamily - %1</source>
        <translation>Schriftschnitt - %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Info about %1 font family is not available</source>
        <translation>Informationen über die Schriftfamilie %1 sind nicht verfügbar</translation>
    </message>
    <message>
        <source>Font info available only for TrueType &amp; OpenType files.</source>
        <translation>Schriftinformationen gibt es nur für TrueType- und OpenType-Dateien.</translation>
    </message>
    <message>
        <source>Summary of %1 Font Family</source>
        <translation>Übersicht der Schriftfamilie %1</translation>
    </message>
    <message>
        <source>Quantity of font subfamilies - %1</source>
        <translation>Anzahl der Schriftschnitte - %1</translation>
    </message>
    <message>
        <source>Family size - %1</source>
        <translation>Größe der Familie - %1</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>%1 is damaged:</source>
        <translation>%1 ist beschädigt:</translation>
    </message>
    <message>
        <source>Face %1 of the collection</source>
        <translation>Schnitt %1 der Sammlung</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not a font file that can be read</source>
        <translation>Keine lesbare Schriftdatei</translation>
    </message>
    <message>
        <source>The font has no family name</source>
        <translation>Die Schrift hat keinen Familiennamen</translation>
    </message>
    <message>
        <source>A web font, which desktop programs cannot use: install its TrueType or OpenType file instead</source>
        <translation>Eine Webschrift, die Desktop-Programme nicht verwenden können: Installieren Sie stattdessen ihre TrueType- oder OpenType-Datei</translation>
    </message>
</context>
<context>
    <name>InstalledFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Reading the fonts&apos; properties...</source>
        <translation>Die Eigenschaften der Schriften werden gelesen...</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>Festbreite</translation>
    </message>
    <message>
        <source>Covers the sample text</source>
        <translation>Deckt den Beispieltext ab</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>With bold and italic</source>
        <translation>Mit Fett und Kursiv</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>Show only the families that fit</source>
        <translation>Nur die passenden Familien zeigen</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Only the families that have every character typed here</source>
        <translation>Nur die Familien, die jedes hier eingegebene Zeichen haben</translation>
    </message>
    <message>
        <source>%1	%2</source>
        <translation>%1	%2</translation>
    </message>
    <message>
        <source>Filter (on): only the families that fit are shown</source>
        <translation>Filter (an): Nur die passenden Familien werden gezeigt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
</context>
<context>
    <name>InstalledPage</name>
    <message>
        <source>Increase size of fonts</source>
        <translation>Schriften vergrößern</translation>
    </message>
    <message>
        <source>Decrease size of fonts</source>
        <translation>Schriften verkleinern</translation>
    </message>
    <message>
        <source>Open HTML fonts list.</source>
        <translation>HTML-Schriftenliste öffnen.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Char Map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Add to Selected</source>
        <translation>Zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>Installierte Schriften</translation>
    </message>
    <message>
        <source>SearchDialog</source>
        <translation>Suchdialog</translation>
    </message>
    <message>
        <source>WinVisible</source>
        <translation>Fenster sichtbar</translation>
    </message>
    <message>
        <source>Quantity %1 of %2</source>
        <translation>Anzahl %1 von %2</translation>
    </message>
    <message>
        <source>Quantity </source>
        <translation>Anzahl </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>Hauptmenü (F10)</translation>
    </message>
</context>
<context>
    <name>NameTable</name>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Unique font identifier</source>
        <translation>Eindeutige Schriftkennung</translation>
    </message>
    <message>
        <source>Full font name</source>
        <translation>Vollständiger Schriftname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Postscript name</source>
        <translation>PostScript-Name</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>URL vendor</source>
        <translation>URL des Herstellers</translation>
    </message>
    <message>
        <source>URL designer</source>
        <translation>URL des Designers</translation>
    </message>
    <message>
        <source>License description</source>
        <translation>Lizenzbeschreibung</translation>
    </message>
    <message>
        <source>License info URL</source>
        <translation>URL der Lizenzinformationen</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Preferred family</source>
        <translation>Bevorzugte Familie</translation>
    </message>
    <message>
        <source>Preferred subfamily</source>
        <translation>Bevorzugter Schnitt</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Beispieltext</translation>
    </message>
    <message>
        <source>PostScript CID findfont name</source>
        <translation>PostScript-CID-findfont-Name</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden: %3</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SelectedPage</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Char Map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Selected fonts</source>
        <translation>Ausgewählte Schriften</translation>
    </message>
    <message>
        <source>Selected </source>
        <translation>Ausgewählt </translation>
    </message>
    <message>
        <source> No selected fonts</source>
        <translation> Keine Schriften ausgewählt</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Selected List</source>
        <translation>Auswahlliste</translation>
    </message>
</context>
<context>
    <name>StateFiles</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 bytes of a settings record; the default settings are used</source>
        <translation>die Datei enthält %1 der %2 Bytes eines Einstellungsdatensatzes; die Standardeinstellungen werden verwendet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the %2 MB this program reads; it is left as it is, and the default settings are used until the program ends</source>
        <translation>„%1“ ist größer als die %2 MB, die dieses Programm liest; die Datei bleibt, wie sie ist, und bis zum Ende des Programms gelten die Standardeinstellungen</translation>
    </message>
</context>
<context>
    <name>TConfForm</name>
    <message>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>Do you really want to uninstall the font?</source>
        <translation>Möchten Sie die Schrift wirklich deinstallieren?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Uninstall the font family &quot;%1&quot;?</source>
        <translation>Die Schriftfamilie „%1“ deinstallieren?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The help pages are not installed: &quot;%1&quot; was not found.</source>
        <translation>Die Hilfeseiten sind nicht installiert: „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Send E-mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Visit QLV Web Site</source>
        <translation>QLV-Website besuchen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>Keep the window open and close it again later, or close without saving?</source>
        <translation>Das Fenster offen lassen und später erneut schließen oder ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Fenster offen lassen</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Visible tabs:</source>
        <translation>Sichtbare Reiter:</translation>
    </message>
    <message>
        <source>Selected List</source>
        <translation>Auswahlliste</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Sample texts</source>
        <translation>Beispieltexte</translation>
    </message>
    <message>
        <source>Default text</source>
        <translation>Standardtext</translation>
    </message>
    <message>
        <source>Show each family in its own script</source>
        <translation>Jede Familie in ihrem eigenen Schriftsystem zeigen</translation>
    </message>
    <message>
        <source>A family that cannot draw the sample text shows a sample of a script it has</source>
        <translation>Eine Familie, die den Beispieltext nicht darstellen kann, zeigt ein Beispiel in einem ihrer Schriftsysteme</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Color of test text</source>
        <translation>Farbe des Testtexts</translation>
    </message>
    <message>
        <source>Color of test text background</source>
        <translation>Hintergrundfarbe des Testtexts</translation>
    </message>
    <message>
        <source>To swap colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Uninstall fonts to folder:</source>
        <translation>Deinstallierte Schriften in den Ordner:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>To change folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>Move icon to system tray when minimized</source>
        <translation>Beim Minimieren als Symbol in den Infobereich</translation>
    </message>
    <message>
        <source>The folder name is too long: at most %1 bytes of it can be kept.</source>
        <translation>Der Ordnername ist zu lang: Höchstens %1 Bytes davon können behalten werden.</translation>
    </message>
    <message>
        <source>Select folder for uninstalled fonts</source>
        <translation>Ordner für deinstallierte Schriften wählen</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>ToolBands</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Get text from clipboard</source>
        <translation>Text aus der Zwischenablage holen</translation>
    </message>
    <message>
        <source>StyleChange</source>
        <translation>Stil wechseln</translation>
    </message>
    <message>
        <source>Enter your test text here</source>
        <translation>Geben Sie hier Ihren Testtext ein</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Die Zwischenablage kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>UnicodeCharacter</name>
    <message>
        <source>Ctrl+Shift+U %1</source>
        <translation>Strg+Umschalt+U %1</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Previous font</source>
        <translation>Vorherige Schrift</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>Nächste Schrift</translation>
    </message>
    <message>
        <source>Axes and features</source>
        <translation>Achsen und Features</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source> List: All</source>
        <translation> Liste: Alle</translation>
    </message>
    <message>
        <source> List: Selected</source>
        <translation> Liste: Ausgewählte</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillory is already running and does not answer.
</source>
        <translation>Quillory läuft bereits und antwortet nicht.
</translation>
    </message>
</context>
</TS>
