#pragma once

#include "game/Prelude.hpp"
#include "game/hub/Page.hpp"

#include <string>
#include <string_view>

namespace game::hub {

/// The id that the page of overlay previews was asked for under.
inline std::string& previewedOverlayID = perGame<std::string>();

/// `Page::OverlayScreen` for an id that no page has.
Page pageWithID(std::string_view pageID);
std::string_view nameOf(Page page);

using ScreenMaker = Ref<Sprite> (*)();
/// Null for a page that has no screen, as the partner's pages have none outside the partner edition.
ScreenMaker screenMakerOf(Page page);

} // namespace game::hub
