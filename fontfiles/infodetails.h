#pragma once

#include "fontfiles/infolines.h"

struct FaceDetails;

// The Info page's block of a face's details, its languages and its scripts, in the user's
// language.
namespace InfoDetails {

// "TrueType outlines", "CFF outlines, face 1 of a collection of 10", "TrueType outlines, web font
// (WOFF2)".
QString formatText(const FaceDetails &details);
// The embedding permissions of an OS/2 fsType: "Installable", "Restricted", "Preview and
// print", "Editable", each with ", no subsetting" and ", bitmap only" where the bits say so.
QString embeddingText(quint16 fsType);
// "400 (Regular)"; "700 (Bold)".
QString weightText(int weightClass);
// "5 (Normal)"; "3 (Condensed)".
QString widthText(int widthClass);
// "Upright", "Italic, -12°", "Oblique, -10°".
QString slantText(const FaceDetails &details);
// The licence by name when its address or text is a known one, else "see licence text".
QString licenceText(const FaceDetails &details);
// "German 100 %, Vietnamese 87 %"; "Han 43,000, Latin 1,000".
QString languagesText(const FaceDetails &details);
QString scriptsText(const FaceDetails &details);

// The block: a "Details" heading and its lines, then "Languages" and "Scripts", each followed
// by an empty line. An unreadable face gives a single line that says so.
InfoLines lines(const FaceDetails &details);

} // namespace InfoDetails
