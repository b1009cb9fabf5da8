/*
 * Names single characters of an icon font, so that a label can be given as a word instead of an
 * escape. Each constant is one code point from Unicode's Private Use Area, which has no standard
 * picture, so the text must be set in that font to show the icon. Being `inline constexpr`, they
 * can be included in many source files without clashing definitions.
 */
#pragma once

/// The glyphs of the icon font, in UTF-8.
namespace game::ui::icons {

inline constexpr const char* angleLeft = "\uF104";
inline constexpr const char* angleRight = "\uF105";
inline constexpr const char* angleUp = "\uF106";
inline constexpr const char* bars = "\uF0C9";
inline constexpr const char* circledChevronLeft = "\uF137";
inline constexpr const char* circledChevronRight = "\uF138";
inline constexpr const char* circledCross = "\uF057";
inline constexpr const char* circledArrowDown = "\uF01A";
inline constexpr const char* circlingArrows = "\uF021";
inline constexpr const char* filledCircle = "\uF111";
inline constexpr const char* hollowCircle = "\uF10C";
inline constexpr const char* speaker = "\uF027";
inline constexpr const char* mutedSpeaker = "\uF026";
inline constexpr const char* note = "\uF001";
inline constexpr const char* cross = "\uF00D";
inline constexpr const char* outwardArrows = "\uF065";
inline constexpr const char* pointingHand = "\uF0A6";
inline constexpr const char* cog = "\uF013";
inline constexpr const char* folder = "\uF07B";

} // namespace game::ui::icons
