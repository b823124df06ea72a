#pragma once

// Qt fills its font database from one FcFontList of every installed face with fifteen
// properties, the character set among them. fontconfig's listing hashes every value of every
// face to find equal ones, and hashing a character set reads all of it: with ten thousand
// families that reads most of fontconfig's cache file from disk pages and is most of the time
// Qt needs before it can draw the first line of text.
//
// This program defines FcFontList itself. A listing of every face (an empty pattern) whose
// properties include the file and the face index is built here: each face gives the same
// pattern fontconfig builds (the same values, in the same order, the value in the user's
// language first), and faces with equal patterns are listed once, as fontconfig does; only the
// hashing is left out, because a file and index can only be equal between faces of the same
// file. The order of the faces is that of the font sets (fontconfig's own order is that of its
// hash table; the order is not part of the listing's contract). Every other listing goes to
// fontconfig's FcFontList.

#include <cstdint>

#include <fontconfig/fontconfig.h>

// Lets FcFontList build listings of every face itself; until then every call goes to
// fontconfig's own listing. Call before any thread lists fonts.
void enableDirectFontList();

// How many listings were built here, and how many went to fontconfig.
struct DirectFontListCounts
{
    std::uint64_t direct = 0;
    std::uint64_t passedOn = 0;
};
DirectFontListCounts directFontListCounts();

// fontconfig's own FcFontList, for comparing with.
FcFontSet *fontconfigFontList(FcConfig *config, FcPattern *pattern, FcObjectSet *objects);
