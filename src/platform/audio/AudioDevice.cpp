/*
 * Plays clips through OpenAL, and keeps the same play states on a clock when there is no device,
 * so callers see similar behaviour either way. Clips and sources live in slot tables and are
 * addressed by ids that go stale once their slot is released. Open or OpenSilent comes first,
 * because AL objects are made only while a clip or source is being created with a context present.
 * A plain clip owns one AL buffer that its sources share; a streamed clip holds a maker, and each
 * source using it gets its own stream and buffer queue. Play fills that queue first, and Pump has
 * to be called regularly afterwards to keep it from running dry.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::audio {
namespace {

// The game's frame is left-handed (+z ahead), OpenAL's right-handed (-z ahead): mirroring z
// keeps a sound on the player's right heard on the right.
Vec3 ToAl(Vec3 v) {
    return {v.x, v.y, -v.z};
}

using Clock = std::chrono::steady_clock;

enum class PlayState : std::uint8_t { Stopped, Playing, Paused };

// One entry of the clip table. The buffer stays 0 for a streamed clip and for a clip made without
// a device.
struct ClipSlot {
    // Starts at 1 and skips 0 when it wraps, so a live id has a nonzero upper half.
    std::uint16_t generation = 1;
    bool alive = false;
    ALuint buffer = 0;
    double duration = 0.0;
    std::function<std::unique_ptr<SampleStream>()> makeStream;  // set for a streamed clip
};

// One entry of the source table. The settings are stored here as well as sent to AL, so the
// getters also work without a device.
struct SourceSlot {
    std::uint16_t generation = 1;
    bool alive = false;
    ALuint source = 0;
    ClipId clip{};
    bool loop = false;
    float volume = 1.f;
    bool positional = false;
    Vec3 position{0.f};
    // The play state as the game set it; with a device, AL's own state wins for a clip that
    // has ended on its own.
    PlayState state = PlayState::Stopped;
    // Meaningful only while the state is Playing; Play sets it again on each start or resume.
    Clock::time_point startedAt{};
    double playedBefore = 0.0;  // seconds played before the last Pause
    // A streamed clip: this source's own stream and the AL buffers of its queue.
    bool streamed = false;
    std::unique_ptr<SampleStream> stream;
    // streamBuffers lists every buffer this source owns, and spareBuffers those not in the AL
    // queue at the moment. Deletion goes by the first list, refilling by the second.
    std::vector<ALuint> streamBuffers, spareBuffers;
};

// Resolves an id to its slot, or null when it is zero, out of range, released or from an earlier
// use of the slot. The low 16 bits are the index plus one, the high 16 bits the generation. The
// pointer lasts only until the table next grows.
template <typename Slot>
Slot* Find(std::vector<Slot>& slots, std::uint32_t id) {
    const std::uint32_t index = id & 0xFFFFu;
    if (index == 0 || index > slots.size()) return nullptr;
    Slot& s = slots[index - 1];
    return s.alive && s.generation == (id >> 16) ? &s : nullptr;
}

// Takes the first free slot, or appends one, and returns its id; 0 means all 65535 slots are in
// use. The very first slot gives 0x00010001, and after one release and reuse the same slot gives
// 0x00020001, so the old id no longer matches.
template <typename Slot>
std::uint32_t Allocate(std::vector<Slot>& slots) {
    std::size_t i = 0;
    while (i < slots.size() && slots[i].alive)
        ++i;
    if (i == slots.size()) {
        // A larger table would need an index that does not fit the 16 bits an id has for it.
        if (slots.size() >= 0xFFFF) return 0;
        slots.emplace_back();
    }
    slots[i].alive = true;
    return static_cast<std::uint32_t>(i + 1) |
           (static_cast<std::uint32_t>(slots[i].generation) << 16);
}

template <typename Slot>
void Release(Slot& s) {
    // The generation is worked out before the slot is reset, since the reset would put it back to
    // 1 and let old ids match again.
    const std::uint16_t next =
        s.generation == 0xFFFF ? 1 : static_cast<std::uint16_t>(s.generation + 1);
    s = Slot{};
    s.generation = next;
}

}  // namespace

struct AudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool opened = false;
    bool toldSilent = false;
    std::vector<ClipSlot> clips;
    // Mutable because a query such as IsPlaying may first have to record that a clip has ended.
    mutable std::vector<SourceSlot> sources;
    std::vector<SourceId> oneShots;
    music::StreamPlan plan;
    std::vector<float> block;
    std::vector<std::int16_t> pcm;
    int underruns = 0;

    // The context is the single sign of a working device; each AL call here depends on it.
    bool Audible() const { return context != nullptr; }

    // Without a device nothing is rendered: the play state alone is kept.
    void AttachStream(SourceSlot& s, const ClipSlot& c) {
        s.streamed = true;
        if (!Audible()) return;
        s.stream = c.makeStream();
        // The number of buffers is fixed at this point from the plan. All of them start as spare,
        // and the first Feed fills them.
        s.streamBuffers.assign(static_cast<std::size_t>(plan.fullBlocks), 0);
        alGenBuffers(plan.fullBlocks, s.streamBuffers.data());
        s.spareBuffers = s.streamBuffers;
    }

    // Ends a source's use of its stream; does nothing in AL for a plain clip. The order matters:
    // AL refuses to delete a buffer that is still attached to a source, so the source is stopped
    // and its queue detached first.
    void DropStream(SourceSlot& s) {
        if (s.streamed && Audible()) {
            alSourceStop(s.source);
            alSourcei(s.source, AL_BUFFER, 0);
            if (!s.streamBuffers.empty())
                alDeleteBuffers(static_cast<ALsizei>(s.streamBuffers.size()),
                                s.streamBuffers.data());
        }
        s.streamed = false;
        s.stream.reset();
        s.streamBuffers.clear();
        s.spareBuffers.clear();
    }

    // Empties the queue of a stopped stream; the next Play starts the piece again.
    void ResetQueue(SourceSlot& s) {
        if (!s.stream) return;
        alSourceStop(s.source);
        // Setting buffer 0 releases the whole queue at once, heard or not, which is why every
        // buffer can be counted as spare again.
        alSourcei(s.source, AL_BUFFER, 0);
        s.spareBuffers = s.streamBuffers;
        s.stream->Restart();
    }

    // Takes back the blocks heard and renders new ones as the plan asks.
    void Feed(SourceSlot& s) {
        if (!s.stream) return;
        ALint processed = 0, queued = 0;
        alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
        // Buffers must leave the queue before they can be refilled, so the ones already heard are
        // collected before the queue length is read.
        for (ALint i = 0; i < processed; ++i) {
            ALuint done = 0;
            alSourceUnqueueBuffers(s.source, 1, &done);
            if (done != 0) s.spareBuffers.push_back(done);
        }
        alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
        const int frames = plan.blockFrames;
        // Two samples per frame, left and right interleaved. At 64 frames a block has 128 samples,
        // which is 256 bytes of 16-bit sound.
        block.resize(static_cast<std::size_t>(frames) * 2);
        pcm.resize(block.size());
        // The wanted count is taken once from the queue length. The check for spare buffers keeps
        // the loop within what this source owns, even if the plan has changed since they were
        // made.
        for (int n = plan.BlocksWanted(queued); n > 0 && !s.spareBuffers.empty(); --n) {
            s.stream->Render(block.data(), frames);
            // Clamping comes before the conversion because a value beyond full scale would not fit
            // 16 bits and would wrap into a loud click. 1 becomes 32767, 0.5 becomes 16384, and -2
            // becomes -32767.
            for (std::size_t i = 0; i < block.size(); ++i)
                pcm[i] = static_cast<std::int16_t>(
                    std::lround(std::clamp(block[i], -1.f, 1.f) * 32767.f));
            const ALuint buffer = s.spareBuffers.back();
            s.spareBuffers.pop_back();
            alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(),
                         static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                         s.stream->SampleRate());
            alSourceQueueBuffers(s.source, 1, &buffer);
        }
    }

    // Logs the reason once in the object's lifetime; Close does not reset the flag.
    void TellSilent(const char* why) {
        if (toldSilent) return;
        toldSilent = true;
        log::Info(std::string("Audio: ") + why + "; the game runs without sound");
    }

    // Without a device, a non-looping clip stops by itself once its length has passed.
    void Settle(SourceSlot& s) const {
        if (s.state != PlayState::Playing || s.streamed) return;  // a stream plays on
        if (Audible()) {
            // Starts as stopped, so a query that leaves the value alone counts as an ended clip.
            ALint st = AL_STOPPED;
            alGetSourcei(s.source, AL_SOURCE_STATE, &st);
            if (st == AL_STOPPED) s.state = PlayState::Stopped;
            return;
        }
        if (s.loop) return;
        const ClipSlot* c = Find(const_cast<std::vector<ClipSlot>&>(clips), s.clip.value);
        // A clip of 2 s that played 1.5 s before a pause and 0.6 s since has reached 2.1 s and
        // stops.
        const double played =
            s.playedBefore + std::chrono::duration<double>(Clock::now() - s.startedAt).count();
        if (!c || played >= c->duration) {
            s.state = PlayState::Stopped;
            s.playedBefore = 0.0;
        }
    }
};

AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {}
AudioDevice::~AudioDevice() {
    Close();
}

// Opens the default device once. After a failure opened stays true, so later calls return false
// without another attempt until Close resets it.
bool AudioDevice::Open() {
    Impl& m = *impl_;
    if (m.opened) return m.Audible();
    m.opened = true;
    m.device = alcOpenDevice(nullptr);
    if (!m.device) {
        m.TellSilent("no sound device opens");
        return false;
    }
    m.context = alcCreateContext(m.device, nullptr);
    if (!m.context || !alcMakeContextCurrent(m.context)) {
        // Whatever was made is undone in reverse order, and the null context leaves the object in
        // its silent mode.
        if (m.context) alcDestroyContext(m.context);
        m.context = nullptr;
        alcCloseDevice(m.device);
        m.device = nullptr;
        m.TellSilent("the sound device refuses a context");
        return false;
    }
    // Positional voices fade with distance beyond a couple of metres; the rest sit at the
    // listener, where the clamp keeps them at their own volume.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
#ifdef __EMSCRIPTEN__
    // The browser's OpenAL hands Web Audio only 100 ms of a queue at a time, from a timer that
    // a long frame holds up; half a second lets the streamed music play on through such a frame.
    // clang-format off
    EM_ASM({ if (typeof AL == 'object') AL.QUEUE_LOOKAHEAD = 0.5; });
    // clang-format on
#endif
    return true;
}

// Marks the device as opened without a context, so a later Open returns false and the game stays
// silent until Close.
void AudioDevice::OpenSilent() {
    Impl& m = *impl_;
    if (m.opened) return;
    m.opened = true;
    m.TellSilent("sound is switched off");
}

// May be called repeatedly, and the destructor calls it too. Sources go before clips because AL
// will not delete a buffer a source still uses, and both go before the context their AL names
// belong to.
void AudioDevice::Close() {
    Impl& m = *impl_;
    if (m.Audible()) {
        for (SourceSlot& s : m.sources) {
            if (s.alive) {
                m.DropStream(s);
                alSourceStop(s.source);
                alDeleteSources(1, &s.source);
            }
        }
        for (ClipSlot& c : m.clips) {
            if (c.alive) alDeleteBuffers(1, &c.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m.context);
        alcCloseDevice(m.device);
    }
    m.context = nullptr;
    m.device = nullptr;
    m.sources.clear();
    m.clips.clear();
    m.oneShots.clear();
    m.opened = false;
}

bool AudioDevice::IsAudible() const {
    return impl_->Audible();
}

ClipId AudioDevice::CreateClip(const PcmClip& clip) {
    Impl& m = *impl_;
    // The channel count is checked before the remainder is taken, which keeps a count of 0 from
    // dividing by zero. The remainder refuses a half frame, such as 3 samples of stereo.
    if (clip.samples.empty() || clip.sampleRate <= 0 ||
        (clip.channels != 1 && clip.channels != 2) ||
        clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) {
        log::Warning("Audio: clip refused (no samples, or a bad rate or channel count)");
        return {};
    }
    const std::uint32_t id = Allocate(m.clips);
    if (!id) return {};
    // The slot is looked up after Allocate, which may have moved the table.
    ClipSlot& slot = m.clips[(id & 0xFFFFu) - 1];
    slot.duration = clip.Duration();
    if (m.Audible()) {
        alGenBuffers(1, &slot.buffer);
        // AL places only mono buffers in space; a stereo clip on a positional source plays without
        // direction or fading.
        alBufferData(slot.buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)),
                     clip.sampleRate);
    }
    return ClipId{id};
}

// Stores the maker without calling it; a stream is built each time the clip is set on a source
// while a device is open. The length is only reported by ClipDuration, as a stream does not end by
// it.
ClipId AudioDevice::CreateStreamClip(std::function<std::unique_ptr<SampleStream>()> make,
                                     double passSeconds) {
    Impl& m = *impl_;
    if (!make) {
        log::Warning("Audio: a streamed clip needs a maker of streams");
        return {};
    }
    const std::uint32_t id = Allocate(m.clips);
    if (!id) return {};
    ClipSlot& slot = m.clips[(id & 0xFFFFu) - 1];
    slot.duration = std::max(passSeconds, 0.0);
    slot.makeStream = std::move(make);
    return ClipId{id};
}

void AudioDevice::DestroyClip(ClipId clip) {
    Impl& m = *impl_;
    ClipSlot* c = Find(m.clips, clip.value);
    if (!c) return;
    // Every source using the clip is stopped and detached first, since AL would otherwise refuse
    // to delete the shared buffer. The sources themselves stay alive and can take another clip.
    for (SourceSlot& s : m.sources) {
        if (!s.alive || s.clip != clip) continue;
        s.clip = {};
        s.state = PlayState::Stopped;
        s.playedBefore = 0.0;
        m.DropStream(s);
        if (m.Audible()) {
            alSourceStop(s.source);
            alSourcei(s.source, AL_BUFFER, 0);
        }
    }
    if (m.Audible() && c->buffer != 0) alDeleteBuffers(1, &c->buffer);
    Release(*c);
}

double AudioDevice::ClipDuration(ClipId clip) const {
    const ClipSlot* c = Find(impl_->clips, clip.value);
    return c ? c->duration : 0.0;
}

SourceId AudioDevice::CreateSource() {
    Impl& m = *impl_;
    const std::uint32_t id = Allocate(m.sources);
    if (!id) return {};
    SourceSlot& s = m.sources[(id & 0xFFFFu) - 1];
    if (m.Audible()) {
        alGenSources(1, &s.source);
        // A new source sits at the listener itself, so it sounds at its own volume from no
        // direction until SetPosition makes it positional.
        alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s.source, AL_POSITION, 0.f, 0.f, 0.f);
    }
    return SourceId{id};
}

void AudioDevice::DestroySource(SourceId source) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    m.DropStream(*s);
    if (m.Audible()) {
        alSourceStop(s->source);
        alDeleteSources(1, &s->source);
    }
    Release(*s);
}

// Always stops the source and starts over, even when given the clip it already has. A stale clip
// id leaves the source without a clip, and Play then does nothing.
void AudioDevice::SetClip(SourceId source, ClipId clip) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    const ClipSlot* c = Find(m.clips, clip.value);
    s->clip = c ? clip : ClipId{};
    s->state = PlayState::Stopped;
    s->playedBefore = 0.0;
    // The old stream goes before the new buffer is set, because its queue would otherwise still be
    // attached.
    m.DropStream(*s);
    if (m.Audible()) {
        alSourceStop(s->source);
        alSourcei(s->source, AL_BUFFER, c ? static_cast<ALint>(c->buffer) : 0);
        // The queue plays once through; the stream itself loops.
        if (c && c->makeStream) alSourcei(s->source, AL_LOOPING, AL_FALSE);
    }
    // Comes last, once the source is stopped and empty. Nothing is queued yet; Play does that.
    if (c && c->makeStream) m.AttachStream(*s, *c);
}

void AudioDevice::Play(SourceId source) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s || !s->clip.IsValid()) return;
    // A clip that has ended by itself must count as stopped here, or the next test would take it
    // for still playing and ignore the call.
    m.Settle(*s);
    if (s->state == PlayState::Playing) return;
    // Only a stopped source starts from the beginning. A paused one keeps its time and its queue
    // and goes on from there.
    if (s->state == PlayState::Stopped) {
        s->playedBefore = 0.0;
        if (m.Audible()) m.ResetQueue(*s);
    }
    s->state = PlayState::Playing;
    s->startedAt = Clock::now();
    if (m.Audible()) {
        // The queue is filled before the source starts, since AL stops a source at once when it
        // has nothing to play.
        m.Feed(*s);
        alSourcePlay(s->source);
    }
}

void AudioDevice::Pause(SourceId source) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    m.Settle(*s);
    if (s->state != PlayState::Playing) return;
    s->state = PlayState::Paused;
    // Banks the time of this stretch; Play starts a new one. Pausing after 2 s and again 3 s after
    // resuming gives 5.
    s->playedBefore += std::chrono::duration<double>(Clock::now() - s->startedAt).count();
    if (m.Audible()) alSourcePause(s->source);
}

void AudioDevice::Stop(SourceId source) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    s->state = PlayState::Stopped;
    s->playedBefore = 0.0;
    if (m.Audible()) alSourceStop(s->source);
    if (m.Audible()) m.ResetQueue(*s);
}

bool AudioDevice::IsPlaying(SourceId source) const {
    SourceSlot* s = Find(impl_->sources, source.value);
    if (!s) return false;
    impl_->Settle(*s);
    return s->state == PlayState::Playing;
}

// Counts time spent playing, not the place within the clip: a looping clip of 3 s reports 7 after
// 7 s. Pauses are left out.
double AudioDevice::PlayedSeconds(SourceId source) const {
    SourceSlot* s = Find(impl_->sources, source.value);
    if (!s) return 0.0;
    impl_->Settle(*s);
    if (s->state != PlayState::Playing) return s->playedBefore;
    return s->playedBefore + std::chrono::duration<double>(Clock::now() - s->startedAt).count();
}

void AudioDevice::SetLoop(SourceId source, bool loop) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    s->loop = loop;
    // A streamed source only remembers the flag. Looping in AL would repeat the queued blocks and
    // never mark them as heard, so Feed could not refill them.
    if (m.Audible() && !s->streamed) alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioDevice::IsLooping(SourceId source) const {
    const SourceSlot* s = Find(impl_->sources, source.value);
    return s && s->loop;
}

void AudioDevice::SetVolume(SourceId source, float volume) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    // AL gets and Volume returns the clamped value, so 1.5 is stored as 1.
    s->volume = std::clamp(volume, 0.f, 1.f);
    if (m.Audible()) alSourcef(s->source, AL_GAIN, s->volume);
}

float AudioDevice::Volume(SourceId source) const {
    const SourceSlot* s = Find(impl_->sources, source.value);
    return s ? s->volume : 0.f;
}

void AudioDevice::SetPosition(SourceId source, Vec3 position, bool positional) {
    Impl& m = *impl_;
    SourceSlot* s = Find(m.sources, source.value);
    if (!s) return;
    // A source that is not positional is stored at the origin, whatever position was passed.
    const Vec3 at = positional ? position : Vec3(0.f);
    // Skips the AL calls when nothing changed, which suits callers that pass the position every
    // frame.
    if (m.Audible() && (s->positional != positional || s->position != at)) {
        const Vec3 al = ToAl(at);
        alSourcei(s->source, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
        alSource3f(s->source, AL_POSITION, al.x, al.y, al.z);
        // With the clamped inverse model the gain is 2 divided by the distance, held between 2 and
        // 30: full up to 2, a quarter at 8, and about 0.07 from 30 on.
        alSourcef(s->source, AL_REFERENCE_DISTANCE, 2.f);
        alSourcef(s->source, AL_ROLLOFF_FACTOR, 1.f);
        alSourcef(s->source, AL_MAX_DISTANCE, 30.f);
    }
    s->positional = positional;
    s->position = at;
}

Vec3 AudioDevice::Position(SourceId source) const {
    const SourceSlot* s = Find(impl_->sources, source.value);
    return s ? s->position : Vec3(0.f);
}

bool AudioDevice::IsPositional(SourceId source) const {
    const SourceSlot* s = Find(impl_->sources, source.value);
    return s && s->positional;
}

void AudioDevice::SetListener(Vec3 position, Vec3 forward, Vec3 up) {
    if (!impl_->Audible()) return;
    const Vec3 at = ToAl(position), ahead = ToAl(forward), top = ToAl(up);
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    // AL expects the forward vector first and the up vector after it. Both are mirrored like the
    // positions, or left and right would swap.
    const ALfloat orientation[6] = {ahead.x, ahead.y, ahead.z, top.x, top.y, top.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::PlayOneShot(ClipId clip, float volume) {
    StartOneShot(clip, Vec3(0.f), false, volume);
}

// The returned id names a shared voice that a later one-shot may take over, so it stands for this
// sound only while the sound plays.
SourceId AudioDevice::PlayOneShotAt(ClipId clip, Vec3 position, float volume) {
    return StartOneShot(clip, position, true, volume);
}

SourceId AudioDevice::StartOneShot(ClipId clip, Vec3 position, bool positional, float volume) {
    Impl& m = *impl_;
    if (!Find(m.clips, clip.value)) return {};
    // Reuse a finished voice; keep a few so rapid taps and steps cannot pile up.
    SourceId voice{};
    // IsPlaying settles each voice as it asks, so one whose clip has just ended is found free
    // here.
    for (SourceId v : m.oneShots) {
        if (!IsPlaying(v)) {
            voice = v;
            break;
        }
    }
    if (!voice.IsValid()) {
        if (m.oneShots.size() >= kOneShotVoices) {
            // All voices are busy, so the front one is cut off and moved to the back; the next
            // theft then takes another. Voices 1, 2, 3 become 2, 3, 1.
            voice = m.oneShots.front();
            std::rotate(m.oneShots.begin(), m.oneShots.begin() + 1, m.oneShots.end());
        } else {
            voice = CreateSource();
            if (!voice.IsValid()) return {};
            m.oneShots.push_back(voice);
        }
    }
    // Setting the clip also stops whatever the voice was playing, and Play would ignore a voice
    // still in the Playing state. Loop, volume and position are set each time because the voice
    // keeps those of its last use.
    SetClip(voice, clip);
    SetLoop(voice, false);
    SetVolume(voice, volume);
    SetPosition(voice, position, positional);
    Play(voice);
    return voice;
}

void AudioDevice::Pump() {
    Impl& m = *impl_;
    if (!m.Audible()) return;
    for (SourceSlot& s : m.sources) {
        // Paused and stopped streams are passed over, so the restart below cannot wake them.
        if (!s.alive || !s.stream || s.state != PlayState::Playing) continue;
        // Feeding comes before the state check so that a source restarted below has fresh blocks
        // to play.
        m.Feed(s);
        // A frame longer than the whole queue lets it run dry and AL stops the source: it
        // goes on with the fresh blocks.
        ALint state = AL_STOPPED;
        alGetSourcei(s.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            ++m.underruns;
            if (m.underruns == 1) log::Info("Audio: the music ran dry in a long frame and goes on");
            alSourcePlay(s.source);
        }
    }
}

// A new block size applies from the next Feed, a new block count only to streams attached later.
// At least two blocks are kept, so one can play while the other is refilled.
void AudioDevice::SetStreamPlan(const music::StreamPlan& plan) {
    impl_->plan = plan;
    impl_->plan.blockFrames = std::max(plan.blockFrames, 64);
    impl_->plan.fullBlocks = std::max(plan.fullBlocks, 2);
}

// Counts over the whole life of the object; Close does not reset it.
int AudioDevice::StreamUnderruns() const {
    return impl_->underruns;
}

}  // namespace engine::audio
