#pragma once

// Where users reach the program's maker: the one place these addresses are kept.
namespace ProductLinks {

inline constexpr char SupportMail[] = "support@quillory.example.org";
inline constexpr char HomePage[] = "https://quillory.example.org/";
// The mail's subject is the product and its version without the points ("Quillory_19").

} // namespace ProductLinks
