#pragma once

#include "runtime/assets/TextureAtlas.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/audio/Channel.hpp"
#include "runtime/core/Handle.hpp"

#include <filesystem>
#include <vector>

namespace runtime::assets {

class Batch;

/// Textures, atlases, XML documents and sounds by name: a file's name without folder and extension. A picture and an
/// atlas description of the same name, loaded together, make an atlas. A later asset replaces an earlier of its name.
class AssetManager : public core::Object {
public:
    AssetManager();
    ~AssetManager() override;

    /// Queues a file, or every file below a folder.
    void enqueue(const std::filesystem::path& path);

    /// Loads what is queued, off the frame thread. `onProgress` gets ratios below 1 and then, never inside this call,
    /// exactly 1 as the assets appear, all at once. A file that is missing or damaged is logged and skipped. Loads
    /// may overlap; one that is cancelled, or whose owner is gone, leaves nothing behind.
    core::Handle loadQueue(core::Callback<double> onProgress);

    /// A whole texture, or else a region of the newest atlas that has one. Null, and noted as missing, when neither.
    render::Texture* getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return findTexture(name) != nullptr; }
    /// Every texture and region whose name begins with `prefix`, in the order of their names.
    std::vector<core::Ref<render::Texture>> getTextures(std::string_view prefix) const;
    /// Null when there is none.
    TextureAtlas* getTextureAtlas(std::string_view name) const;
    /// Null when there is none.
    Xml getXml(std::string_view name) const;
    /// Empty, and noted as missing, when there is none.
    audio::Sound getSound(std::string_view name) const;
    /// See `Mixer::play`. An unknown name plays nothing and gives no channel.
    core::Ref<audio::Channel> playSound(std::string_view name, double start = 0, int loops = 0,
                                        double volume = 1) const;

    void addTexture(const std::string& name, render::Texture* texture);
    void addTextureAtlas(const std::string& name, TextureAtlas* atlas);
    void addXml(const std::string& name, Xml xml);
    void addSound(const std::string& name, audio::Sound sound);

    /// What is removed is freed as soon as nothing shows it. Removing a whole texture uncovers a region of its name.
    void removeTexture(const std::string& name);
    void removeTextureAtlas(const std::string& name);
    void removeXml(const std::string& name) { xmls_.erase(name); }
    /// Removes the textures, atlases and documents that are named after the files below `folder`. Sounds stay.
    void unloadFolder(const std::filesystem::path& folder);

    /// Adds every asset of `other`, as if it had just been loaded here.
    void addAll(const AssetManager& other);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    render::Texture* findTexture(std::string_view name) const;

    std::vector<std::filesystem::path> queue_;
    ByName<core::Ref<render::Texture>> textures_;
    /// The newest first.
    std::vector<std::pair<std::string, core::Ref<TextureAtlas>>> atlases_;
    ByName<Xml> xmls_;
    ByName<audio::Sound> sounds_;
};

} // namespace runtime::assets
