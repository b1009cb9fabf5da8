/*
 * Steps clips and particle systems by hand through advanceTime, so that frames, counts and
 * completions can be worked out from the times given. Particle settings are also read from XML,
 * with both odd and unusable input.
 */
#include "runtime/core/Random.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/ParticleSystem.hpp"

#include <gtest/gtest.h>

namespace runtime::display {
namespace {

using core::make;

TEST(MovieClip, LoopsOrPausesOnItsLastFrame) {
    std::vector<core::Ref<render::Texture>> frames(4);
    for (auto& frame : frames)
        frame = make<render::Texture>(core::Bitmap(8, 8));
    const auto clip = make<MovieClip>(frames, 10);
    int completions = 0;
    clip->on(Event::complete, {clip.get(), [&] { ++completions; }});

    // At 10 frames a second, 0.25 lies in frame 2. Another 0.3 makes 0.55, which passes the end at
    // 0.4 once and leaves 0.15, in frame 1.
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->texture(), frames[2]);
    clip->advanceTime(0.3);
    EXPECT_EQ(clip->texture(), frames[1]);
    clip->setLoop(false);
    // Without looping the clip stops on its last frame and completes once more; the second long
    // step adds nothing.
    clip->advanceTime(5);
    clip->advanceTime(5);
    EXPECT_EQ(clip->texture(), frames[3]);
    EXPECT_EQ(completions, 2);

    const auto empty = make<MovieClip>(std::vector<core::Ref<render::Texture>>{});
    // With no frames there is none to go to, so the index stays 0.
    empty->setCurrentFrame(13);
    empty->advanceTime(1);
    EXPECT_EQ(empty->currentFrame(), 0);
}

TEST(ParticleConfig, ReadsDegreesFactorsAndAnyCapitalsAndRefusesOtherFiles) {
    // A huge particle count is capped, degrees become radians, names match whatever their
    // capitals, and a number that is not one reads as 0.
    const ParticleConfig config = ParticleConfig::parse(R"(<particleEmitterConfig>
        <maxParticles value="1e12"/> <angle value="180"/> <FinishParticleSizeVariance value="8"/> <speed value="nan"/>
        <blendFuncSource value="770"/> <blendFuncDestination value="772"/> </particleEmitterConfig>)");
    EXPECT_LT(config.capacity, 100000);
    EXPECT_DOUBLE_EQ(config.emitAngle, std::numbers::pi);
    EXPECT_EQ(config.endSizeVariance, 8);
    EXPECT_EQ(config.speed, 0);
    EXPECT_EQ(config.blend, (render::Blend{render::BlendFactor::One, render::BlendFactor::DestinationAlpha}));

    // Refused are an empty text, an element left open, another root element and a blend factor
    // that is not known.
    for (const char* bad : {"", "<particleEmitterConfig>", "<TextureAtlas/>",
                            "<particleEmitterConfig><blendFuncSource value='9'/></particleEmitterConfig>"})
        EXPECT_THROW(ParticleConfig::parse(bad), std::runtime_error) << bad;
}

TEST(ParticleSystem, EmitsAtItsRateForItsTimeAndCompletesOnceWhenAllHaveDied) {
    core::Random random(1);
    const auto system = make<ParticleSystem>(ParticleConfig{.capacity = 100, .lifespan = 2}, nullptr);
    int completions = 0;
    system->on(Event::complete, {system.get(), [&] { ++completions; }});
    const auto run = [&](int frames) {
        while (frames-- > 0)
            system->advanceTime(1 / 60.0);
    };

    // The rate is capacity over lifespan, 100 / 2 = 50 a second. Emission lasts one second, so at
    // 1.5 seconds about 50 live and none has died; by 3.5 the last, born at 1, is gone and the
    // system completes.
    system->start(1);
    run(90);
    EXPECT_NEAR(system->numParticles(), 50, 1);
    EXPECT_EQ(completions, 0);
    run(120);
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_EQ(completions, 1);

    system->config.lifespanVariance = 2;
    system->start();
    // At 50 a second this step would call for 50 billion particles, yet it must return and keep to
    // the capacity.
    system->advanceTime(1e9);
    run(600);
    EXPECT_LE(system->numParticles(), 100);
    // Stopping with true also clears the living particles instead of letting them run out.
    system->stop(true);
    run(1);
    EXPECT_EQ(system->numParticles(), 0);
}

} // namespace
} // namespace runtime::display
