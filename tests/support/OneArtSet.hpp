#pragma once

namespace support {

inline constexpr const char* artSetListFile = "includes/games_bundles/bundles_config.xml";
/// A list of the shipped set alone, with which progress is in the main store and the colours come from config.xml.
inline constexpr const char* oneArtSet = R"(<games><game idx="0" isDefault="yes"><id>mossvale</id></game></games>)";

} // namespace support
