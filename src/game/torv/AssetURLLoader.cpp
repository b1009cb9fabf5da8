/*
 * Shows a picture from the cache at once, or fetches and decodes it first. The constructor picks
 * the path: `request` passes the bytes on to `onDecoded`, which caches a texture, and both paths
 * end in `show`, which centres the image and calls `onLoaded`.
 */
#include "game/torv/AssetURLLoader.hpp"

#include "game/utils/DrawUtils.hpp"
#include "game/utils/log.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/net/Network.hpp"

namespace game::torv {
namespace {

// In bytes: 4 << 20 is 4 MiB.
constexpr std::size_t largestDownload = 4 << 20;

} // namespace

AssetURLLoader::AssetURLLoader(std::string url, double width, double height, bool crop, double inset,
                               std::optional<Color> backgroundColor)
    : url_(std::move(url)), box_{0, 0, width, height}, inside_(box_.inflated(-inset, -inset)), crop_(crop) {
    if (backgroundColor)
        addChild(utils::DrawUtils::createQuadFromRect(inside_, *backgroundColor));
    if (const auto cached = TEX_CACHE.find(url_); cached != TEX_CACHE.end())
        show(cached->second);
    else if (!url_.empty())
        request();
}

// The address comes from outside. Like the art sets, the pictures come over HTTPS alone, so an address can name
// neither a local file nor a server that anyone on the way may impersonate.
void AssetURLLoader::request() {
    using namespace runtime::net;
    const auto onResponse = [this](Response& response) {
        // A failure is only logged, and `onLoaded` is not called.
        if (!response.ok())
            return log("Error " + response.error);
        runtime::assets::loadPictureFromBytes("a partner picture", std::move(response.body),
                                              {this, &AssetURLLoader::onDecoded});
    };
    // The random query makes each request a new address, so that no stale copy answers it; the
    // cache is still keyed by the plain `url_`.
    Network::current().fetch(
        {.url = fmt::format("{}?newfile={}", url_, random()), .httpsOnly = true, .maxBytes = largestDownload},
        {this, onResponse});
}

void AssetURLLoader::onDecoded(Bitmap& picture) {
    // An empty bitmap would make the divisions below divide by zero.
    if (picture.empty())
        return;
    // The smaller ratio lets the whole picture fit. In a box of 100 by 50, a picture of 400 by 100
    // gets min(0.25, 0.5) = 0.25, so it is shown at 100 by 25.
    const double fit = std::min(box_.width / picture.width, box_.height / picture.height);
    show(TEX_CACHE[url_] = make<Texture>(std::move(picture), 1 / fit, true));
}

void AssetURLLoader::show(Texture* texture) {
    const auto image = add<Image>(texture);
    image->setSmoothing(Smoothing::Trilinear);
    image->setPosition((box_.width - image->width()) / 2, (box_.height - image->height()) / 2);
    if (crop_)
        setClipRect(inside_);
    onLoaded();
}

} // namespace game::torv
