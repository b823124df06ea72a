#pragma once

// Where users reach the program's maker: the one place these addresses are kept.
namespace ProductLinks {

inline constexpr char SupportMail[] = "support@quillory.example.org";
inline constexpr char HomePage[] = "https://quillory.example.org/";
// The product and its version 1.9, without the point.
inline constexpr char MailSubject[] = "Quillory_19";

} // namespace ProductLinks
