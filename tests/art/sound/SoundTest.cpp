/*
 * Checks the sound pipeline from score text to encoded files: parsing, arranging, rendering,
 * loudness and narration. Musical rules are tested on notes and chords, before any sound is made,
 * while clicks and clipping are measured on the samples. The tune that is encoded is read back
 * through the same oven, so the loop is judged as a player would hear it.
 */
#include "art/sound/Narration.hpp"
#include "art/sound/effects/Effect.hpp"
#include "art/sound/music/Arrangement.hpp"
#include "art/sound/signal/Loudness.hpp"
#include "art/sound/signal/SoundFiles.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace art::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class SoundTest : public testing::Test {
protected:
    support::TemporaryFolder folder;
    // Must be declared after the folder, because its initialiser takes two paths from it.
    bake::Oven oven{".", folder / "output", folder / "scratch"};
};

/// The jump from the last frame to the first, as a share of the largest jump in the moments before.
double seamOf(const Clip& loop) {
    const auto& frames = loop.frames;
    // The small floor keeps a silent ending from dividing by zero. The clip must be longer than
    // the 0.02 seconds examined, as the loop reaches back to the frame before them.
    float largest = 0.002f;
    for (std::size_t i = frames.size() - framesIn(0.02); i < frames.size(); ++i)
        largest = std::max(largest, std::abs(frames[i].left - frames[i - 1].left));
    return std::abs(frames.front().left - frames.back().left) / largest;
}

TEST_F(SoundTest, ReadsAScoreAndRefusesSlips) {
    const Phrase phrase = Phrase::parse("[Am/E] c4 - . | [Bb] f#5+a4 - -", 3);
    // Pitch, start, length and strength. With three beats to a bar, c4 held by one dash is pitch
    // 60 for two beats; the plus sign starts f#5 and a4 together on beat 3.
    EXPECT_THAT(phrase.notes,
                ElementsAre(FieldsAre(60, 0, 2, 0.7), FieldsAre(78, 3, 3, 0.7), FieldsAre(69, 3, 3, 0.7)));
    // Start, length, bass and tones. The slash puts E, 4, under A minor, while Bb keeps its own
    // root, 10, in the bass.
    EXPECT_THAT(phrase.chords,
                ElementsAre(FieldsAre(0, 3, 4, ElementsAre(9, 0, 4)), FieldsAre(3, 3, 10, ElementsAre(10, 2, 5))));
    // In turn: a bar too long, a bar too short, an unknown note, a missing octave, an unknown
    // chord and an empty one.
    for (const char* slip : {"c4 - | d4 - - -", "c4 - - | d4", "h4 - -", "c - -", "[Cfoo] c4 - -", "[] c4 - -"})
        EXPECT_THROW(Phrase::parse(slip, 3), std::runtime_error) << slip;
}

TEST_F(SoundTest, EveryTuneLastsAMinuteAndKeepsToTheKey) {
    for (const Tune& tune : tunes()) {
        const Arrangement parts = arrange(tune);
        EXPECT_GE(parts.seconds, 60) << tune.name;
        for (const auto& part : {parts.lead, parts.partner, parts.bells, parts.accompaniment, parts.bass, parts.pad})
            for (const Note& note : part)
                ASSERT_THAT(note.pitch % octave, testing::AnyOf(0, 2, 4, 5, 7, 9, 11)) << tune.name;
    }
}

TEST_F(SoundTest, AnEncodedTuneLoopsInTimeAndWithoutAClick) {
    const Tune& tune = tuneNamed("lantern-festival");
    writeOgg(perform(tune), oven, "tune.ogg");
    const Clip loop = readClip(oven.output("tune.ogg"), oven);
    // The decoded length must match to the frame, since padding left by the encoder would be heard
    // as a gap at each repeat.
    EXPECT_EQ(loop.frames.size(), framesIn(arrange(tune).seconds));
    EXPECT_LT(seamOf(loop), 1.5);
}

TEST_F(SoundTest, EffectsReachTheirLoudnessWithoutClippingOrClicks) {
    for (const Effect& effect : effects()) {
        SCOPED_TRACE(effect.name);
        Clip clip = effect.render();
        EXPECT_LT(clip.peak(), 0.9);
        if (effect.loops) {
            EXPECT_LT(seamOf(clip), 1.5);
        } else {
            // An effect that plays once has to start and end near silence, because a sudden step
            // sounds as a click.
            EXPECT_NEAR(clip.frames.front().left, 0, 0.002);
            EXPECT_NEAR(clip.frames.back().left, 0, 0.002);
        }
        EXPECT_NEAR(peakLoudness(clip.amplify(effect.volume)), effect.loudness, 1.5);
    }
}

TEST_F(SoundTest, NarrationIsSpokenSentenceBySentence) {
    // Mixes a double space, a curly apostrophe, a line break inside a sentence and an ending
    // without a full stop.
    const std::string text = "Welcome to Mossvale!  It\u2019s late,\nso hurry";
    EXPECT_THAT(spokenSentences(text), ElementsAre("Welcome to Moss-vale!", "It's late, so hurry"));

    narrationRecipe("narrations/Scene3.mp3", text).bake(oven);
    constexpr int bytesPerSecond = 8000;
    // At 8000 bytes a second, more than 24000 bytes means over three seconds of speech.
    EXPECT_GT(std::filesystem::file_size(oven.output("narrations/Scene3.mp3")), 3 * bytesPerSecond);
    EXPECT_THROW(narrationRecipe("narrations/Scene4.mp3", " ").bake(oven), std::runtime_error);
}

} // namespace
} // namespace art::sound
