#include "art/sound/music/Instrument.hpp"

#include "art/sound/signal/Loudness.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace art::sound {

namespace {

constexpr double standardLoudness = -20;
constexpr double releaseSeconds = 2.5;
constexpr double lastFadeSeconds = 0.5;
constexpr int highestVelocity = 127;
/// The channels below the percussion channel. Notes take turns on them, so that ending one note does not cut off
/// another of the same pitch.
constexpr int channels = 9;

/// A key going down or, with no velocity, coming up.
struct KeyEvent {
    std::size_t frame;
    int channel;
    int pitch;
    int velocity;
};

std::vector<KeyEvent> eventsOf(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    int channel = 0;
    for (const Note& note : notes) {
        const int velocity = static_cast<int>(std::lround(std::min(note.force, 1.0) * highestVelocity));
        events.push_back({framesIn(note.start), channel, note.pitch, velocity});
        events.push_back({framesIn(note.start + note.length), channel, note.pitch, 0});
        channel = (channel + 1) % channels;
    }
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

class Sampler {
public:
    explicit Sampler(Instrument instrument) {
        // The library sets up its tables and drivers on first use, unguarded.
        static std::mutex startUp;
        const std::lock_guard lock(startUp);

        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings_.get(), feature, 0);

        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_ || fluid_synth_sfload(synth_.get(), soundFont.locate().c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load " + soundFont.probe);
        fluid_synth_set_interp_method(synth_.get(), -1, FLUID_INTERP_HIGHEST);
        for (int channel = 0; channel < channels; ++channel)
            fluid_synth_program_change(synth_.get(), channel, static_cast<int>(instrument));
    }

    void send(const KeyEvent& event) { fluid_synth_noteon(synth_.get(), event.channel, event.pitch, event.velocity); }

    void extend(Clip& clip, std::size_t frames) {
        const std::size_t done = clip.frames.size();
        clip.frames.resize(frames);
        Frame* const next = clip.frames.data() + done;
        fluid_synth_write_float(synth_.get(), static_cast<int>(frames - done), next, 0, 2, next, 1, 2);
    }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

} // namespace

Clip play(Instrument instrument, const std::vector<Note>& notes) {
    Sampler sampler(instrument);
    Clip clip;
    for (const KeyEvent& event : eventsOf(notes)) {
        sampler.extend(clip, event.frame);
        sampler.send(event);
    }
    sampler.extend(clip, clip.frames.size() + framesIn(releaseSeconds));
    // The sound font seats some instruments to one side; seating is left to the mix.
    for (Frame& frame : clip.frames)
        frame.left = frame.right = (frame.left + frame.right) / 2;
    clip.fadeOut(lastFadeSeconds).amplify(gainOf(standardLoudness - meanLoudness(clip)));
    return clip;
}

} // namespace art::sound
