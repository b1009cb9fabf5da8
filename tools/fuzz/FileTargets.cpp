/*
 * Builds the targets that hand an input straight to the code that reads it, without starting the
 * whole game. Four of them share a stage: each puts what it makes of the input there as labels,
 * images or a particle system, and the stage is drawn, emptied and run for one more frame before
 * the next input. The fifth unpacks its input as an archive in a folder of its own and then checks
 * what arrived on the disk. XML and particle settings that the reader refuses end the run quietly,
 * while an exception from a later step counts as a finding.
 */
#include "game/bundles/ZipManager.hpp"
#include "game/screens/play/Stories.hpp"
#include "runtime/assets/TextureAtlas.hpp"
#include "runtime/assets/Xml.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Folders.hpp"
#include "runtime/display/Image.hpp"
#include "runtime/display/ParticleSystem.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/Harness.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/text/TextField.hpp"
#include "tests/support/AppFolder.hpp"
#include "tests/support/Archive.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tools/fuzz/Target.hpp"

#include <pugixml.hpp>

namespace tools::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace runtime;
using core::make;

/// Gives none where the reader refuses its input, which it does with a `std::runtime_error`.
template <class Reader>
auto unlessRefused(Reader read, const std::string& input) -> std::optional<decltype(read(input))> {
    // Only the reading is guarded. A std::runtime_error from what the caller later does with the
    // result is still a finding, and so is any other type from the reader, such as
    // std::out_of_range.
    try {
        return read(input);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// A small stage that lasts through all inputs, on which each is used and drawn.
class StageTarget : public Target {
public:
    using Target::Target;

    // Drawing has to come before the children are removed, or there would be nothing of the input
    // left to draw. An exception from use skips the clearing, but a finding ends the search, so no
    // later input meets the remains.
    void run(const std::string& input) final {
        use(input);
        harness_.drawCalls();
        stage().removeChildren(true);
        harness_.frame();
        harness_.takeLog();
    }

protected:
    static constexpr int side = 160;

    // Leaves what it makes on the stage, for run to draw and remove.
    virtual void use(const std::string& input) = 0;

    static display::Stage& stage() { return display::Stage::current(); }
    static core::Ref<render::Texture> blankTexture(int size) { return make<render::Texture>(core::Bitmap(size, size)); }
    static fs::path shipped(const fs::path& file) { return core::Folders::current().package / file; }

    // The style sheet has one rule by tag and one by class, so that input with an h1 or with the
    // class primary, as in the samples of Markup, reaches both kinds of lookup.
    static core::Ref<text::TextField> addLabel(const std::string& html, text::AutoSize autoSize) {
        const auto label = stage().add<text::TextField>(side, side, html, text::TextFormat{.size = 16}, autoSize);
        label->setHtml(true);
        label->setStyleSheet(std::make_shared<text::StyleSheet>(text::StyleSheet{
            {"h1", {.size = 30, .leading = -4}}, {".primary", {.font = "Lobster Two", .color = 0xFF0000}}}));
        return label;
    }

private:
    // Declared ahead of the harness, which takes its path. Members are destroyed in reverse, so
    // the folder also outlasts the harness.
    support::TemporaryFolder home_;
    host::Harness harness_{{.home = home_.path(), .device = {"small", {}, side, side, side}}};
};

// Shows the input in a label that grows with its text and in one of fixed size that has to scale
// and hyphenate. No refusal is caught, so every string of bytes has to be taken as markup.
struct Markup : StageTarget {
    Markup() : StageTarget(Format::Bytes) {
        // The second sample leaves its span open and the class unquoted, so mutations start from
        // loose markup as well as from tidy markup.
        samples = {"<h1 class='primary'>Play</h1><p>A <b>wild</b> <i>wind</i><br/>blew &amp; &#233;&#x41;</p>",
                   "<font color=\"#ffcc00\" size='+4' face='Lato'>Grandfather clock</font>\n<span class=primary>5"};
    }

    void use(const std::string& input) override {
        addLabel(input, text::AutoSize::BothDirections);
        const auto fitted = addLabel(input, text::AutoSize::None);
        fitted->setAutoScale(true);
        fitted->setHyphenate(true);
        fitted->shownText();
    }
};

struct Stories : StageTarget {
    Stories() : StageTarget(Format::Xml) {
        samples = {core::readFile(shipped(support::AppFolder::shippedSet) / "data/story.xml")};
    }

    // The story is made outside unlessRefused, so XML that parses but holds an odd story must not
    // throw. The result is shown as HTML, which takes markup from the input on to the label. The
    // parsed document has to live through the loop, as document_element is just a handle into it.
    void use(const std::string& input) override {
        if (const auto xml = unlessRefused(assets::parseXml, input))
            for (const bool funFacts : {false, true})
                addLabel(game::screens::play::storyFor((*xml)->document_element(), 0, funFacts),
                         text::AutoSize::Vertical);
    }
};

// Cuts the described regions out of a blank texture and shows each one scaled, in nine parts and
// tiled. The texture needs no picture, since the input decides nothing but names and measures.
struct Atlas : StageTarget {
    Atlas() : StageTarget(Format::Xml) {
        // Both regions lie within the 64 by 64 texture that use makes. The first has a scale, and
        // the second a frame larger than itself: 9 by 9 within 14 by 16, set in by 2 and 3.
        samples = {R"(<TextureAtlas><SubTexture name="key" x="2" y="2" width="20" height="10" scale="2.5"/>
            <SubTexture name="owl" x="30" y="0" width="9" height="9" frameX="-2" frameY="-3" frameWidth="14"
             frameHeight="16"/></TextureAtlas>)"};
    }

    void use(const std::string& input) override {
        const auto xml = unlessRefused(assets::parseXml, input);
        if (!xml)
            return;
        const auto atlas = make<assets::TextureAtlas>(blankTexture(64), (*xml)->document_element());
        for (const auto& [name, region] : atlas->regions()) {
            stage().add<display::Image>(region)->scaleToWidth(side);
            const auto skin = stage().add<display::Image>(region);
            // The grid is the same for every region and reaches to 2 + 4 = 6 both ways, so a
            // mutated region can well be smaller than its grid.
            skin->setScale9Grid({2, 2, 4, 4});
            skin->setSize(side, side);
            const auto ground = stage().add<display::Image>(region);
            // Integer division gives tiles of 53 by 40. Across 160 that is three columns with 1
            // left over, and down 160 exactly four rows, so both a cut tile and an even fit come
            // up.
            ground->setTileGrid({0, 0, side / 3, side / 4});
            ground->setSize(side, side);
        }
        stage().hitTest({side / 2.0, side / 2.0});
    }
};

struct Particles : StageTarget {
    Particles() : StageTarget(Format::Xml) {
        for (const char* name : {"intro.pex", "radial.pex", "psShower.pex"})
            samples.push_back(core::readFile(shipped("embedded/particles") / name));
    }

    void use(const std::string& input) override {
        // Only the parsing may refuse. Settings that it accepts have to work in the system below,
        // however odd their values are.
        const auto config = unlessRefused(display::ParticleConfig::parse, input);
        if (!config)
            return;
        const auto system = stage().add<display::ParticleSystem>(*config, blankTexture(4));
        system->scaleSizes(2);
        system->start(0.5);
        // The steps add up to 0.516, just past the 0.5 given to start. One of them passes no time
        // at all, and the last two are long for a frame.
        for (const double seconds : {0.016, 0.0, 0.25, 0.25})
            system->advanceTime(seconds);
    }
};

/// Nothing but plain files and folders may come out, and only inside the folder that is named.
struct Archive : Target, core::Owner {
    Archive() : Target(Format::Bytes) {
        // The samples try three ways out of the folder: a name that climbs with "..", a link to
        // the parent with a file placed through it, and an absolute name.
        samples = {support::zipOf({{"data/", ""}, {"data/story.xml", "<stories/>"}, {"a/../../b", "x"}}),
                   support::zipOf({{"link", "..", true}, {"link/c", "y"}, {"/d", ""}})};
    }

    // The folder is new for each input, so whatever is found in it came from this run. Unpacking
    // two levels down keeps short climbs in view: from storage/set, "a/../../b" would land at
    // storage/b, which the loop below visits and reports.
    void run(const std::string& input) override {
        const support::TemporaryFolder folder;
        const fs::path file = folder / "set.zip";
        const fs::path inside = folder / "storage/set";
        storage::writeDurably(file, input);
        make<game::bundles::ZipManager>()->unzipDirectory(file, inside, {});
        core::Object::collect();
        // By default the iterator does not follow links to folders, so a link turns up as an entry
        // of its own.
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            // The slash at the end keeps a neighbour such as storage/set2 from passing as part of
            // storage/set.
            const bool expected = entry == file || entry == inside || entry == inside.parent_path() ||
                                  entry.path().string().starts_with(inside.string() + "/");
            // A link is reported even inside the named folder, because what it points to may lie
            // elsewhere.
            if (!expected || entry.is_symlink())
                throw std::runtime_error("the archive made " + entry.path().string());
        }
    }
};

} // namespace

// Only the target that is asked for gets built, as a constructor may already set up a harness or
// read shipped files. Null lets main go on to the targets that start the whole game.
std::unique_ptr<Target> makeFileTarget(const std::string& name) {
    if (name == "markup")
        return std::make_unique<Markup>();
    if (name == "stories")
        return std::make_unique<Stories>();
    if (name == "atlas")
        return std::make_unique<Atlas>();
    if (name == "particles")
        return std::make_unique<Particles>();
    return name == "archive" ? std::make_unique<Archive>() : nullptr;
}

} // namespace tools::fuzz
