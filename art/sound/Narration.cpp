/*
 * Turns a text into a spoken MP3. `spokenSentences` respells and splits the text, `speak` has the
 * speech program read each sentence into a scratch file and loads it back cleaned, and `narrate`
 * lines the clips up with pauses, adds a room and sets the loudness. `narrationRecipe` only
 * describes this work; it is done when the recipe's `bake` is called.
 */
#include "art/sound/Narration.hpp"

#include "art/bake/Process.hpp"
#include "art/sound/signal/Loudness.hpp"
#include "art/sound/signal/Reverb.hpp"
#include "art/sound/signal/SoundFiles.hpp"

#include <sstream>

namespace art::sound {

namespace {

// Applied from first to last over the whole text, before it is split. The ellipsis therefore ends
// a sentence, and with the quotation marks gone a word such as "Go!" in quotes ends in its
// exclamation mark.
constexpr std::pair<std::string_view, std::string_view> respellings[] = {
    {"Mossvale", "Moss-vale"}, {"\u2019", "'"}, {"\u201C", ""}, {"\u201D", ""}, {"\"", ""},
    {"\u2014", ", "},          {"\u2026", "."},
};

/// A storyteller speaks a little slower than the voice does by itself, and with more lilt.
constexpr const char* pace = "duration_stretch=1.12";
constexpr const char* lilt = "int_f0_target_stddev=30";

/// Takes out rumble and boxiness, lifts the consonants and evens out the syllables.
const std::vector<std::string> cleaning = {
    "gain",      "-6",  //
    "highpass",  "100", //
    "equalizer", "320",        "1q",
    "-3",                              //
    "treble",    "+4",         "3000", //
    "compand",   "0.004,0.12", "6:-80,-80,-30,-30,0,-15",
    "0",         "-30",        "0.004",
};

constexpr double leadInSeconds = 0.25;
constexpr double pauseSeconds = 0.25;
constexpr double edgeFadeSeconds = 0.03;
constexpr Room study{.seconds = 0.45, .level = 0.07};
constexpr double speechLoudness = -17.5;

Clip speak(const std::string& sentence, const bake::Oven& oven) {
    const auto file = oven.scratch("sentence.wav");
    bake::runProgram({voice.probe, "-voice", "slt", "--setf", pace, "--setf", lilt, "-t", sentence, "-o", file});
    // The short fades bring both edges to silence, so that no click is heard where a sentence
    // meets a pause.
    return readClip(file, oven, cleaning).fadeIn(edgeFadeSeconds).fadeOut(edgeFadeSeconds);
}

Clip narrate(const std::string& text, const bake::Oven& oven) {
    Clip speech;
    // Each start is measured from the end of the speech so far: a first sentence of 2 s runs from
    // 0.25 to 2.25, and the second starts at 2.5.
    for (const std::string& sentence : spokenSentences(text))
        speech.add(speak(sentence, oven), speech.seconds() + (speech.frames.empty() ? leadInSeconds : pauseSeconds));
    // The room is added to the joined speech, so that its echo runs on through the pauses.
    // Loudness is measured last because the echo counts towards it: at -20 the clip is raised by
    // 2.5 decibels.
    speech = inRoom(speech, study);
    raise(speech, speechLoudness - meanLoudness(speech));
    return speech;
}

} // namespace

std::vector<std::string> spokenSentences(std::string text) {
    for (const auto& [written, spoken] : respellings)
        for (std::size_t at = 0; (at = text.find(written, at)) != text.npos; at += spoken.size())
            text.replace(at, written.size(), spoken);

    std::vector<std::string> sentences;
    std::istringstream words(text);
    // Starts as true so that the first word opens a sentence; `back()` is then never called on an
    // empty list. A text without words gives no sentences.
    bool ended = true;
    for (std::string word; words >> word;) {
        if (ended)
            sentences.push_back(word);
        else
            sentences.back() += " " + word;
        // Only the end of a word counts, so the point in "3.5" does not split a sentence.
        ended = word.ends_with('.') || word.ends_with('!') || word.ends_with('?');
    }
    return sentences;
}

// The name is the file's path without its extension. The lambda holds copies of the path and the
// text, since it runs after this call has returned.
bake::Recipe narrationRecipe(const std::filesystem::path& file, const std::string& text) {
    return {.name = file.parent_path() / file.stem(),
            .sources = {"art/sound/Narration.cpp", "art/sound/signal"},
            .packages = {voice, converter, mp3Encoder},
            .parameters = text,
            .bake = [file, text](const bake::Oven& oven) { writeSpeechMp3(narrate(text, oven), oven, file); }};
}

} // namespace art::sound
