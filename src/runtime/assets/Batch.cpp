/*
 * Decodes each file in a worker job of its own and hands the results to the asset manager in one
 * go. `load` starts the jobs, `onDecoded` counts them and reports progress, and `finish`, called
 * back after all the others, pairs pictures with atlas descriptions. Call `load` once per batch,
 * since its jobs point into `files_`.
 */
#include "runtime/assets/Batch.hpp"

#include "runtime/assets/Pictures.hpp"
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Workers.hpp"
#include "runtime/render/Texture.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ranges>

namespace runtime::assets {
namespace {

// True when the document has a `TextureAtlas` element at its top.
bool isAtlasDescription(const Xml& xml) {
    return xml && xml->child("TextureAtlas");
}

} // namespace

// Runs on a worker and writes only to its own `File`, so the jobs need no lock among themselves.
// The extension is compared with its case.
void Batch::File::decode() {
    const auto extension = path.extension();
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        picture = decodePicture(core::readFile(path));
    else if (extension == ".xml" || extension == ".pex" || extension == ".fnt")
        xml = parseXml(core::readFile(path, largestXmlFile));
    else if (extension == ".mp3" || extension == ".ogg" || extension == ".wav")
        sound = audio::Sound(path, audio::Sound::Decoding::StreamIfLong);
    else
        throw std::runtime_error("neither a picture, XML nor a sound");
}

// The base is initialised before the members, so the lifetime is read before `onProgress` is moved
// from.
Batch::Batch(AssetManager& manager, core::Callback<double> onProgress)
    : Subscription{onProgress.lifetime()}, manager_(manager), onProgress_(std::move(onProgress)) {}

void Batch::load(const std::vector<std::filesystem::path>& paths) {
    // All files are in place before an address is taken; a vector that grew later would move them
    // from under the jobs.
    for (const auto& path : paths)
        files_.push_back({path});

    // The largest files take longest to decode, and the batch ends when the last one has: they go first.
    std::vector<std::pair<std::uintmax_t, File*>> bySize;
    for (File& file : files_) {
        std::error_code unknown;
        const std::uintmax_t size = std::filesystem::file_size(file.path, unknown);
        // A file whose size can't be read counts as 0 and goes last. Its job still runs and
        // reports the error.
        bySize.emplace_back(unknown ? 0 : size, &file);
    }
    std::ranges::stable_sort(bySize, std::greater{}, &std::pair<std::uintmax_t, File*>::first);

    auto& workers = core::Workers::current();
    // The callbacks hold `self`, which keeps the files alive until the last of them is done.
    const auto self = shared_from_this();
    for (File* each : bySize | std::views::values)
        workers.run([each] { each->decode(); },
                    {&manager_, [self, each](const std::string& error) { self->onDecoded(*each, error); }});
    // The empty job also makes a batch without files finish and report 1.
    workers.run([] {}, {&manager_, [self] { self->finish(); }}); // jobs call back in order
}

void Batch::onDecoded(const File& file, const std::string& error) {
    if (!active())
        return;
    if (!error.empty())
        core::trace("Assets | skipped " + file.path.filename().string() + ": " + error);
    // Four files give 0.25, 0.5 and 0.75. The last one reports nothing here, as 1 has to wait
    // until the assets are in the manager.
    if (++decoded_ < files_.size())
        onProgress_(static_cast<double>(decoded_) / static_cast<double>(files_.size()));
}

void Batch::finish() {
    if (!active())
        return;
    ended = true;

    // Collected first, so a picture finds its description whichever of them was queued earlier.
    std::map<std::string, Xml> descriptions;
    for (const File& file : files_)
        if (isAtlasDescription(file.xml))
            descriptions[file.path.stem()] = file.xml;

    // Goes in queue order, not by size, so the later of two files with the same name replaces the
    // earlier. A file that failed to decode has nothing set and matches no branch.
    for (File& file : files_) {
        const std::string name = file.path.stem();
        if (!file.picture.empty()) {
            const auto found = descriptions.find(name);
            const bool isAtlas = found != descriptions.end();
            // An atlas holds the small things, which are often shown far smaller still.
            const auto texture = core::make<render::Texture>(std::move(file.picture), 1, isAtlas);
            texture->setName(name);
            if (isAtlas)
                manager_.addTextureAtlas(name, core::make<TextureAtlas>(texture, found->second->document_element()));
            else
                manager_.addTexture(name, texture);
        } else if (file.sound) {
            manager_.addSound(name, std::move(file.sound));
        } else if (file.xml && !isAtlasDescription(file.xml)) {
            // A description without a picture of its name is dropped.
            manager_.addXml(name, file.xml);
        }
    }
    onProgress_(1);
}

} // namespace runtime::assets
