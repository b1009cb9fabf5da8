/*
 * Drives the asset manager as a program would: a test writes files into its folder, queues them
 * and runs frames of the harness until textures and sounds arrive. The tests cover files that
 * cannot be read, two textures of one name, a load that loses its owner, and sounds that play by
 * the harness's clock.
 */
#include "runtime/assets/AssetManager.hpp"
#include "runtime/assets/Pictures.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/render/Texture.hpp"
#include "tests/support/RuntimeTest.hpp"

namespace runtime::assets {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

std::string png(int width, int height) {
    return encodePng(core::Bitmap(width, height));
}

/// Half a second of silence: 4,000 samples of 8 bits.
std::string wav() {
    // The s suffix keeps the zero bytes, the first of which would end a plain C string. Samples of
    // 8 bits are unsigned in a WAV file, so silence is the middle value 0x80 and not zero.
    return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
           std::string(4000, '\x80');
}

class AssetsTest : public support::RuntimeTest {
protected:
    // Loads one file or folder within a single frame and returns the progress reported on the way.
    // No progress may arrive inside loadQueue itself, hence the check before the frame.
    std::vector<double> load(const std::string& name) {
        std::vector<double> ratios;
        assets->enqueue(folder / name);
        assets->loadQueue({this, [&](double ratio) { ratios.push_back(ratio); }});
        EXPECT_TRUE(ratios.empty());
        harness.frame();
        return ratios;
    }

    core::Ref<AssetManager> assets = core::make<AssetManager>();
};

TEST_F(AssetsTest, DamagedFilesAreLoggedByNameAndTheQueueStillCompletes) {
    const std::string hugeJpeg = "\xFF\xD8\xFF\xC0\0\x0B\x08\xF0\0\xF0\0\1\1\x11\0\xFF\xDA\0\x08\1\1\0\0\x3F\0"s;
    const std::pair<std::string, std::string> damaged[] = {{"cut.png", png(64, 64).substr(0, 50)},
                                                           {"empty.jpg", ""},
                                                           {"huge.jpg", hugeJpeg},
                                                           {"noise.mp3", "not a sound"},
                                                           {"open.xml", "<a><b></a>"}};
    for (const auto& [name, bytes] : damaged)
        write("data/" + name, bytes);
    // A file in a subfolder is found too, and is known by its bare name without folder or
    // extension.
    write("data/deeper/good.png", png(8, 4));

    const std::vector<double> ratios = load("data");

    EXPECT_TRUE(std::ranges::is_sorted(ratios));
    // Completion is reported once, although five of the six files fail.
    EXPECT_EQ(std::ranges::count(ratios, 1.0), 1);
    EXPECT_EQ(assets->getTexture("good")->width(), 8);
    const auto log = harness.takeLog();
    for (const auto& [name, bytes] : damaged)
        EXPECT_THAT(log, Contains(HasSubstr(name)));
    // This lookup is what records the name as missing. The other files that failed were never
    // asked for, so the list below holds "cut" alone.
    EXPECT_EQ(assets->getTexture("cut"), nullptr);
    EXPECT_THAT(harness.stats().missingAssets, testing::ElementsAre("cut"));
}

TEST_F(AssetsTest, AWholeTextureCoversARegionOfItsNameUntilItIsRemoved) {
    write("data/thumbs.png", png(32, 32));
    // The second region runs from x = 30 to 40 on a picture 32 wide, so it is not registered.
    write("data/thumbs.xml", R"(<TextureAtlas><SubTexture name="bg0" x="0" y="0" width="10" height="12"/>
                                <SubTexture name="outside" x="30" y="0" width="10" height="12"/></TextureAtlas>)");
    write("bg0.png", png(100, 120));
    load("data");
    EXPECT_FALSE(assets->hasTexture("outside"));
    const std::size_t bytesBefore = render::Texture::totalBytes();

    load("bg0.png");
    // Both are called bg0 now, and the whole picture, 100 wide, hides the region, 10 wide.
    // Removing it uncovers the region again, while this reference keeps the picture usable past
    // the end of the frame.
    core::Ref<render::Texture> shown = assets->getTexture("bg0");
    assets->removeTexture("bg0");
    harness.frame();
    EXPECT_EQ(assets->getTexture("bg0")->width(), 10);
    EXPECT_EQ(shown->width(), 100);

    // With the last reference gone, the next frame frees the picture, and the byte count shows
    // that nothing of it remains.
    shown = nullptr;
    harness.frame();
    EXPECT_EQ(render::Texture::totalBytes(), bytesBefore);
}

TEST_F(AssetsTest, ALoadWhoseOwnerHasGoneLeavesNothingBehind) {
    assets->enqueue(write("late.png", png(8, 8)));
    {
        // The owner is gone before the frame that would deliver the load, so neither the callback
        // nor the texture may appear.
        core::Owner screen;
        assets->loadQueue({&screen, [] { ADD_FAILURE() << "called back"; }});
    }
    harness.frame();
    EXPECT_FALSE(assets->hasTexture("late"));
}

TEST_F(AssetsTest, ASoundFollowsTheClockThroughItsLoopsAndCompletesUnlessStopped) {
    write("tick.wav", wav());
    load("tick.wav");
    int completions = 0;
    // Three plays of half a second end at 1.5 seconds: still playing after 1.25, finished after
    // 1.55.
    const auto looped = assets->playSound("tick", 0, 3);
    const auto stopped = assets->playSound("tick");
    for (const auto& channel : {looped, stopped})
        channel->completed.connect({this, [&] { ++completions; }});

    harness.wait(0.25);
    stopped->stop();
    harness.wait(1);
    // A stopped channel keeps the position, in milliseconds, at which it was stopped, and it never
    // reports completion.
    EXPECT_NEAR(stopped->position(), 250, 20);
    EXPECT_TRUE(looped->playing());
    EXPECT_EQ(completions, 0);

    harness.wait(0.3);
    EXPECT_FALSE(looped->playing());
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace runtime::assets
