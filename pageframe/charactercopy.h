#pragma once

class QString;

// How a copied character goes on the clipboard. Both put it there as plain text and as HTML in
// the family at 14 points, in black; they differ in the rest.
enum class CharacterCopyKind {
    // As a rich-text box copies its selection (the Character map's copy): plain text, an HTML
    // fragment, Markdown and OpenDocument text, in the order a text box offers them.
    Selection,
    // Plain text and the HTML of a whole document that holds the character (the Characters
    // page's copy).
    Document,
};

// Puts `character` (one character's text) on the clipboard, formatted in `family`.
void copyCharacterToClipboard(const QString &character, const QString &family,
                              CharacterCopyKind kind);
