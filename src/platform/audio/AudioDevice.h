#pragma once
// Sound output over OpenAL (openal-soft on the desktop, the browser's Web Audio through
// Emscripten's OpenAL). Without a device every call still works and keeps the play state, so
// game logic that asks "is the music playing?" behaves the same; nothing is heard, and the log
// says so once.
//
//   engine::audio::AudioDevice audio;
//   audio.Open();
//   auto music = audio.CreateClip(engine::audio::MakeMusicLoop());
//   auto source = audio.CreateSource();
//   audio.SetClip(source, music);
//   audio.SetLoop(source, true);
//   audio.SetVolume(source, 0.6f);
//   audio.Play(source);
//
// A long piece is streamed instead: CreateStreamClip takes a maker of SampleStreams, each
// source playing it renders its own blocks ahead into a queue, and Pump (once a frame, from
// the main loop, also in the browser) tops the queues up. A streamed clip plays on without end.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/PcmClip.h"
#include "platform/audio/SampleStream.h"
#include "platform/math/Math.h"
#include "platform/music/StreamPlan.h"

namespace engine::audio {

/// A clip held by the device; 0 means none.
struct ClipId {
    std::uint32_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(ClipId, ClipId) = default;
};

/// A voice that plays one clip at a time; 0 means none.
struct SourceId {
    std::uint32_t value = 0;
    bool IsValid() const { return value != 0; }
    friend bool operator==(SourceId, SourceId) = default;
};

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output. False means silent mode (still usable).
    bool Open();
    /// Forces silent mode without touching any device (tests, headless runs).
    void OpenSilent();
    void Close();  ///< frees every clip and source; also done by the destructor
    /// True when sound really comes out.
    bool IsAudible() const;

    /// Copies the samples; an invalid clip (no samples, bad rate or channels) gives 0.
    ClipId CreateClip(const PcmClip& clip);
    /// A clip rendered while it plays: each source given it gets its own stream from `make`;
    /// `passSeconds` is the length of one pass (what ClipDuration tells). Null `make` gives 0.
    ClipId CreateStreamClip(std::function<std::unique_ptr<SampleStream>()> make,
                            double passSeconds);
    void DestroyClip(ClipId clip);  ///< sources that held it stop and are left empty
    /// Length of a clip in seconds (0 for a stale id).
    double ClipDuration(ClipId clip) const;

    SourceId CreateSource();  ///< a stopped voice with no clip, volume 1, not looping
    void DestroySource(SourceId source);
    /// Stops the source and gives it a clip (0 clears it).
    void SetClip(SourceId source, ClipId clip);
    void Play(SourceId source);   ///< from the start, or on from where Pause left it
    void Pause(SourceId source);  ///< keeps the position for the next Play
    void Stop(SourceId source);   ///< back to the start
    /// Playing now; a clip that is not looping stops by itself at its end.
    bool IsPlaying(SourceId source) const;
    /// Seconds played since the clip last started from the top (a pause keeps them).
    double PlayedSeconds(SourceId source) const;
    void SetLoop(SourceId source, bool loop);
    bool IsLooping(SourceId source) const;
    /// 0 = silent, 1 = as recorded.
    void SetVolume(SourceId source, float volume);
    float Volume(SourceId source) const;  ///< 0 for a stale id

    /// Heard from `position` in the world (a mono clip; the listener hears it come from
    /// there and fade with distance), or, with `positional` false, as if at the listener.
    void SetPosition(SourceId source, Vec3 position, bool positional = true);
    Vec3 Position(SourceId source) const;
    bool IsPositional(SourceId source) const;
    /// Where the player's ears are: the head's position and the way it faces.
    void SetListener(Vec3 position, Vec3 forward, Vec3 up);

    /// Voices the one-shots share: enough for steps, a door and a chime at once, and no more
    /// however fast they come.
    static constexpr std::size_t kOneShotVoices = 12;
    /// Plays a clip once on a pooled voice (button clicks and the like), as if at the listener.
    void PlayOneShot(ClipId clip, float volume = 1.f);
    /// The same, heard from `position`; returns the voice it took.
    SourceId PlayOneShotAt(ClipId clip, Vec3 position, float volume = 1.f);

    /// Tops up the queues of the streaming sources that play; call once a frame.
    void Pump();
    /// How far ahead streams are rendered (set before the first Play).
    void SetStreamPlan(const music::StreamPlan& plan);
    /// Times a streaming source ran dry and had to be started again (a frame far too long).
    int StreamUnderruns() const;

    struct Impl;

private:
    SourceId StartOneShot(ClipId clip, Vec3 position, bool positional, float volume);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::audio
