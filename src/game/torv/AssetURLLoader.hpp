#pragma once

#include "game/Prelude.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/render/Texture.hpp"

#include <map>

namespace game::torv {

/// A PNG or JPEG from a web address, fitted into a box. If it cannot be had, the box stays empty.
class AssetURLLoader : public Sprite {
public:
    /// By address. A texture keeps the size that it was fitted to when it arrived.
    static inline auto& TEX_CACHE = perGame<std::map<std::string, Ref<Texture>>>();

    /// The crop and the background leave out `inset` on every side of the box.
    AssetURLLoader(std::string url, double width, double height, bool crop = true, double inset = 0,
                   std::optional<Color> backgroundColor = {});

    /// A picture from the cache is there before this can be set.
    Callback<> onLoaded;

private:
    void request();
    void onDecoded(Bitmap& picture);
    void show(Texture* texture);

    std::string url_;
    Rect box_;
    Rect inside_;
    bool crop_;
};

} // namespace game::torv
