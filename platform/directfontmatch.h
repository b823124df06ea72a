#pragma once

// fontconfig's FcFontMatch compares the pattern with every installed face, and Qt calls it
// once for every font engine it makes, to read the engine's rendering settings (antialiasing,
// hinting, subpixel order, LCD filter). With ten thousand faces that search is most of the time
// a page of new rows takes to draw, although Qt's pattern names the face's own file.
//
// This program defines FcFontMatch itself, so that Qt's calls come here. When the pattern names
// one file, exactly one face of the configuration's font sets comes from that file, and every
// face has a file, that face is the one fontconfig's search would choose: the file outranks
// every other property in its match, a file name that differs only in case ranks below the
// exact one, and only a face without a file could tie with it. The result is then fontconfig's own
// FcFontRenderPrepare of that face: the same values, in the same order, as the search gives. Only
// the bindings can differ: the search marks the values of the face it chose strong or weak by how
// well each property matched, the direct answer keeps the face's own; Qt reads only the values.
// Every other call goes to fontconfig's FcFontMatch.
//
// The direct answer is used only with the fontconfig version the program was built against
// (the ranking above is that version's), only above a number of installed faces (2,000 for the
// program), and never when the environment has QUILLORY_DIRECT_MATCH=0, so that a fault can be
// reported with fontconfig's own match alone.

#include <cstdint>

inline constexpr int DirectMatchMinimumFaces = 2000;

// Lets FcFontMatch answer patterns that name a file directly when the configuration has more
// than `minimumFaces` faces; until then every call goes to fontconfig's own search. Does
// nothing when QUILLORY_DIRECT_MATCH is 0 or fontconfig is not the version the program was
// built against. Returns whether the direct answer is now allowed.
bool enableDirectFontMatch(int minimumFaces = DirectMatchMinimumFaces);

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
