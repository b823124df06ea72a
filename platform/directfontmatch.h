#pragma once

// fontconfig's FcFontMatch compares the pattern with every installed face, and Qt calls it
// once for every font engine it makes, to read the engine's rendering settings (antialiasing,
// hinting, subpixel order, LCD filter). With ten thousand families that search is most of the
// time a page of rows takes to draw, although Qt's pattern names the face's own file.
//
// This program defines FcFontMatch itself, so that Qt's calls come here. A pattern that names
// a file which exactly one installed face comes from can only match that face (the file
// outranks everything else in fontconfig's match), so the result is fontconfig's own
// FcFontRenderPrepare of that face; every other pattern goes to fontconfig's FcFontMatch.
// The answer is the same either way; only the search is skipped.

#include <cstdint>

// Lets FcFontMatch answer patterns that name a file directly; until then every call goes to
// fontconfig's own search.
void enableDirectFontMatch();

// Indexes the faces of the current configuration now, if they changed since, rather than at
// the next match (the first font engine Qt makes after a change).
void prepareDirectFontMatch();

// How many matches were answered directly, and how many went to fontconfig's search.
struct DirectFontMatchCounts
{
    std::uint64_t direct = 0;
    std::uint64_t searched = 0;
};
DirectFontMatchCounts directFontMatchCounts();
