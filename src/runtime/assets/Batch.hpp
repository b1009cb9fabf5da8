#pragma once

#include "runtime/assets/AssetManager.hpp"
#include "runtime/core/Bitmap.hpp"

namespace runtime::assets {

/// The files of one `loadQueue` on their way into an asset manager. Its jobs keep it alive.
class Batch : public core::Subscription, public std::enable_shared_from_this<Batch> {
public:
    Batch(AssetManager& manager, core::Callback<double> onProgress);

    void load(const std::vector<std::filesystem::path>& paths);

private:
    struct File {
        std::filesystem::path path;
        core::Bitmap picture;
        Xml xml;
        audio::Sound sound;

        void decode();
    };

    void onDecoded(const File& file, const std::string& error);
    void finish();

    AssetManager& manager_;
    core::Callback<double> onProgress_;
    std::vector<File> files_;
    std::size_t decoded_ = 0;
};

} // namespace runtime::assets
