/*
 * Words a health problem as a translated sentence for the user, and finds a face's drawing limits
 * by its index. Which fields of a problem mean something depends on its kind.
 */
#include "fontmodel/fonthealth.h"

QString HealthProblem::text() const
{
    QString words;
    switch (kind) {
    case Unreadable:
        words = tr("The file cannot be read: %1").arg(detail);
        break;
    case NotAFont:
        words = tr("The file is not a font");
        break;
    case DirectoryPastEnd:
        words = tr("The table directory runs past the end of the file");
        break;
    case TablePastEnd:
        words = tr("The table \"%1\" runs past the end of the file").arg(detail);
        break;
    case TablesOverlap:
        // The detail holds both tags with a space between: "glyf loca" gives "glyf" and "loca".
        words = tr("The tables \"%1\" and \"%2\" overlap")
                    .arg(detail.section(QLatin1Char(' '), 0, 0),
                         detail.section(QLatin1Char(' '), 1, 1));
        break;
    case TableMissing:
        words = tr("The required table \"%1\" is missing").arg(detail);
        break;
    case FaceNotOpened:
        words = tr("The face cannot be opened");
        break;
    case GlyphNotLoaded:
        words = tr("Glyph %1 cannot be loaded").arg(glyph);
        break;
    case GlyphNotDrawn:
        words = tr("Glyph %1 cannot be drawn at %2 px and larger").arg(glyph).arg(pixelSize);
        break;
    case CmapPastGlyphs:
        // For this kind `pixelSize` carries the font's glyph count, not a size.
        words = tr("The character map names glyph %1, but the font has only %2 glyphs")
                    .arg(glyph)
                    .arg(pixelSize);
        break;
    case NamesUnreadable:
        words = tr("The naming table cannot be read");
        break;
    case SanitizerRejected:
        words = tr("The font sanitizer rejects the file: %1").arg(detail);
        break;
    }
    // Face 0 gets no prefix, so a file with one face reads plainly. The sentence is put in last,
    // so that a "%1" within a system message is not taken for a place marker.
    return face > 0 ? tr("Face %1: %2").arg(face).arg(words) : words;
}

// Searches by the stored index, not by position in the list. The pointer leads into `faces` and
// holds only while that list is unchanged.
const FaceDrawing *FontHealth::face(int index) const
{
    for (const FaceDrawing &drawing : faces)
        if (drawing.index == index)
            return &drawing;
    return nullptr;
}
