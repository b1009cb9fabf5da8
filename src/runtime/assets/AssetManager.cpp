/*
 * Keeps textures, atlases, documents and sounds by name and answers lookups from them. Paths
 * gather in a queue, `loadQueue` hands them to a `Batch`, and the batch puts the decoded assets
 * back through the add methods. A whole texture wins over an atlas region, and an atlas nearer the
 * front of `atlases_` wins over those behind it, so the order of that list is part of the result.
 */
#include "runtime/assets/AssetManager.hpp"

#include "runtime/assets/Batch.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/render/Texture.hpp"

#include <algorithm>
#include <set>

namespace runtime::assets {
namespace {

namespace fs = std::filesystem;

// Looks up without inserting. A missing name gives a default-constructed value, which the callers
// test as null or empty.
template <class Map>
typename Map::mapped_type valueOrEmpty(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// The map is sorted, so the names with this prefix stand side by side from `lower_bound` on.
// `insert` keeps an entry that is already there, so the source copied first wins a name.
void copyWithPrefix(const TextureAtlas::Regions& from, std::string_view prefix, TextureAtlas::Regions& into) {
    for (auto entry = from.lower_bound(prefix); entry != from.end() && entry->first.starts_with(prefix); ++entry)
        into.insert(*entry);
}

/// Sorted, so that the same file wins a name on every machine.
std::set<fs::path> filesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    // An error ends the walk and keeps what was found so far; a folder that can't be opened gives
    // no files. The dot is looked for in the file's own name, not in the folders above it.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && !entry->path().filename().string().starts_with('.'))
            files.insert(entry->path());
    return files;
}

} // namespace

AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const fs::path& path) {
    // A path that doesn't exist is no folder either, so it is queued like a file and skipped by
    // the batch.
    if (std::error_code ignored; fs::is_directory(path, ignored))
        std::ranges::copy(filesBelow(path), std::back_inserter(queue_));
    else
        queue_.push_back(path);
}

core::Handle AssetManager::loadQueue(core::Callback<double> onProgress) {
    const auto batch = std::make_shared<Batch>(*this, std::move(onProgress));
    // Empties the queue, so files queued from now on belong to the next load.
    batch->load(std::exchange(queue_, {}));
    return core::Handle(batch);
}

// Notes nothing as missing, so `hasTexture` can ask without leaving a trace.
render::Texture* AssetManager::findTexture(std::string_view name) const {
    if (render::Texture* whole = valueOrEmpty(textures_, name))
        return whole;
    for (const auto& [atlasName, atlas] : atlases_)
        if (render::Texture* region = atlas->getTexture(name))
            return region;
    return nullptr;
}

render::Texture* AssetManager::getTexture(std::string_view name) const {
    render::Texture* texture = findTexture(name);
    if (!texture)
        core::noteMissingAsset(name);
    return texture;
}

std::vector<core::Ref<render::Texture>> AssetManager::getTextures(std::string_view prefix) const {
    TextureAtlas::Regions found;
    // Whole textures first, then the atlases from the newest on: the same precedence as in
    // `findTexture`.
    copyWithPrefix(textures_, prefix, found);
    for (const auto& [atlasName, atlas] : atlases_)
        copyWithPrefix(atlas->regions(), prefix, found);
    if (found.empty())
        core::noteMissingAsset(prefix);

    std::vector<core::Ref<render::Texture>> textures;
    textures.reserve(found.size());
    for (const auto& [name, texture] : found)
        textures.push_back(texture);
    return textures;
}

TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    // The list is ordered by age, not by name, hence the search from the front.
    const auto found = std::ranges::find_if(atlases_, [&](const auto& entry) { return entry.first == name; });
    return found == atlases_.end() ? nullptr : found->second.get();
}

Xml AssetManager::getXml(std::string_view name) const {
    return valueOrEmpty(xmls_, name);
}

audio::Sound AssetManager::getSound(std::string_view name) const {
    audio::Sound sound = valueOrEmpty(sounds_, name);
    if (!sound)
        core::noteMissingAsset(name);
    return sound;
}

core::Ref<audio::Channel> AssetManager::playSound(std::string_view name, double start, int loops, double volume) const {
    // `getSound` has already noted an unknown name.
    const audio::Sound sound = getSound(name);
    return sound ? audio::Mixer::current().play(sound, start, loops, volume) : nullptr;
}

void AssetManager::addTexture(const std::string& name, render::Texture* texture) {
    textures_[name] = texture;
}

void AssetManager::addTextureAtlas(const std::string& name, TextureAtlas* atlas) {
    // Keeps names unique, and moves a name that is added again to the front: [B, A] becomes [A, B]
    // after adding A.
    removeTextureAtlas(name);
    atlases_.emplace(atlases_.begin(), name, atlas);
}

void AssetManager::addXml(const std::string& name, Xml xml) {
    xmls_[name] = std::move(xml);
}

void AssetManager::addSound(const std::string& name, audio::Sound sound) {
    sounds_[name] = std::move(sound);
}

void AssetManager::removeTexture(const std::string& name) {
    textures_.erase(name);
}

void AssetManager::removeTextureAtlas(const std::string& name) {
    std::erase_if(atlases_, [&](const auto& entry) { return entry.first == name; });
}

// The names come from the files on disk at this moment, so call it before the folder is deleted.
// It goes by name alone: an asset loaded from elsewhere under the same name is removed too.
void AssetManager::unloadFolder(const fs::path& folder) {
    for (const fs::path& file : filesBelow(folder)) {
        removeTexture(file.stem());
        removeTextureAtlas(file.stem());
        removeXml(file.stem());
    }
}

void AssetManager::addAll(const AssetManager& other) {
    for (const auto& [name, texture] : other.textures_)
        addTexture(name, texture);
    // Oldest first, because each one added goes to the front. From [C, B], B is added and then C,
    // which leaves [C, B] ahead of the atlases that were here.
    for (auto entry = other.atlases_.rbegin(); entry != other.atlases_.rend(); ++entry)
        addTextureAtlas(entry->first, entry->second);
    for (const auto& [name, xml] : other.xmls_)
        addXml(name, xml);
    for (const auto& [name, sound] : other.sounds_)
        addSound(name, sound);
}

} // namespace runtime::assets
