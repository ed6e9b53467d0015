/*
 * Carries the state of AudioSource components over to device voices, frame by frame. Update pumps
 * the streams, moves the listener, drops voices whose component is gone, then hands each
 * AudioSource in the scenes to Sync, which compares it with what its Voice last recorded and sends
 * the start, pause or stop the difference calls for. Clip turns names into device clips for both
 * Sync and PlayAt. The device and the engine are held by reference, so both must outlive this
 * object.
 */
#include "platform/audio/SceneAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/MusicStream.h"
#include "platform/audio/SynthClips.h"
#include "platform/log/Log.h"
#include "platform/music/EffectSynth.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiHost.h"

namespace engine::audio {

SceneAudio::SceneAudio(AudioDevice& device, UiHost& engine, const std::string& musicScore)
    : device_(device), engine_(engine) {
    music::ScoreResult read = music::LoadScore(musicScore);
    if (read.ok) {
        // The maker captures the shared pointer, so the parsed score outlives this constructor and
        // serves every stream made from it.
        auto score = std::make_shared<const music::Score>(std::move(read.score));
        music_ = device_.CreateStreamClip([score] { return std::make_unique<MusicStream>(*score); },
                                          score->LengthSeconds());
    } else {
        log::Warning("Audio: " + read.error + "; the short music loop plays instead");
        music_ = device_.CreateClip(MakeMusicLoop());
    }
    click_ = device_.CreateClip(MakeButtonClick());
}

SceneAudio::~SceneAudio() {
    // Voices go first, so none of them still holds a clip when the clips are destroyed.
    for (auto& [component, voice] : voices_)
        device_.DestroySource(voice.source);
    device_.DestroyClip(music_);
    device_.DestroyClip(lullaby_);
    device_.DestroyClip(click_);
    for (auto& [name, clip] : effects_)
        device_.DestroyClip(clip);
}

namespace {

PcmClip ToPcm(const music::EffectSound& sound) {
    PcmClip pcm;
    pcm.sampleRate = sound.sampleRate;
    pcm.channels = 1;
    pcm.samples.reserve(sound.samples.size());
    // Clamping comes before scaling: 1.5 becomes 32767, while unclamped it would give 49151, which
    // does not fit 16 bits. 0.5 becomes 16384.
    for (float v : sound.samples)
        pcm.samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f)));
    return pcm;
}

}  // namespace

SourceId SceneAudio::PlayAt(const std::string& name, Vec3 position, bool positional, float volume) {
    const ClipId clip = Clip(name);
    // Leaves before the count, so effectsHeard_ gains no entry for a name without a clip. A 0
    // result does not prove silence: the non-positional path below plays and also returns 0.
    if (!clip.IsValid()) return {};
    const float gain = std::clamp(volume, 0.f, 1.f);
    ++effectsHeard_[name];
    if (positional) return device_.PlayOneShotAt(clip, position, gain);
    device_.PlayOneShot(clip, gain);
    return {};
}

ClipId SceneAudio::Clip(const std::string& name) {
    if (name == "music") return music_;
    // The music box takes a moment to make: only when a scene first plays it, not at start.
    if (name == "lullaby" && !lullaby_.IsValid()) lullaby_ = device_.CreateClip(MakeLullaby());
    if (name == "lullaby") return lullaby_;
    if (name == "click") return click_;
    if (!music::IsEffect(name)) return {};
    // One lookup both finds and reserves the entry, so an effect is rendered only on its first
    // request.
    auto [it, isNew] = effects_.try_emplace(name);
    if (isNew) it->second = device_.CreateClip(ToPcm(music::RenderEffect(name)));
    return it->second;
}

SourceId SceneAudio::VoiceOf(const AudioSource& source) const {
    // Entries are keyed by address and can outlast their component until the next Update; the weak
    // reference tells those apart.
    auto it = voices_.find(&source);
    return it == voices_.end() || !it->second.component ? SourceId{} : it->second.source;
}

void SceneAudio::Sync(AudioSource& c, Voice& v) {
    // A new name swaps the clip and clears `playing`, so a component that is still playing starts
    // the new clip through the resume branch below.
    if (v.clip != c.clip) {
        v.clip = c.clip;
        const ClipId clip = Clip(c.clip);
        if (!clip.IsValid() && !c.clip.empty() && !warnedClip_) {
            warnedClip_ = true;
            log::Warning("Audio: no clip named \"" + c.clip +
                         "\" (the game makes \"music\", "
                         "\"lullaby\", \"click\" and the effects); that source stays silent");
        }
        device_.SetClip(v.source, clip);
        v.playing = false;
    }
    device_.SetLoop(v.source, c.loop);
    device_.SetVolume(v.source, std::clamp(c.volume, 0.f, 1.f));
    device_.SetPosition(v.source, c.gameObject().transform().position(), c.positional);

    const bool live = c.enabled() && c.gameObject().activeInHierarchy();
    // The count reveals a Play on a source that was already playing, which isPlaying alone would
    // hide. Going from 3 to 5 between two frames gives one restart and one click. It is recorded
    // even while the source is not live; the resume branch then starts the voice once it is.
    if (c.playCount() != v.playCount) {
        // Each Play starts the clip from the top, as a new voice would.
        v.playCount = c.playCount();
        if (c.isPlaying() && live) {
            device_.Stop(v.source);
            device_.Play(v.source);
            v.playing = true;
            if (c.clip == "click") ++clicks_;
            if (c.effect) ++effectsHeard_[c.clip];
            return;
        }
    }
    if (!c.isPlaying() || !live) {
        // `playing` limits the device call to the frame of the change; later idle frames send
        // nothing.
        if (v.playing) {
            // Pause (or a hidden object) keeps the place; Stop goes back to the start.
            if (c.isPlaying() || c.isPaused() || !live)
                device_.Pause(v.source);
            else
                device_.Stop(v.source);
            v.playing = false;
        }
        return;
    }
    if (!v.playing) {
        device_.Play(v.source);  // resumed after Pause
        v.playing = true;
        return;
    }
    // A clip that is not looping has run out: the component hears that it stopped.
    if (!device_.IsPlaying(v.source)) {
        v.playing = false;
        c.Stop();
    }
}

void SceneAudio::Update() {
    device_.Pump();
    // The ears are on the head the player sees through.
    if (const Camera* eye = MainCamera(engine_.Scenes())) {
        const Transform& head = eye->transform();
        device_.SetListener(head.position(), head.forward(), head.up());
    }
    // This must come before the walk below. A new component at a freed one's address would find
    // the old entry, and `v = Voice{}` would drop that source id without destroying the source.
    std::erase_if(voices_, [this](auto& pair) {
        if (pair.second.component) return false;
        device_.DestroySource(pair.second.source);
        return true;
    });
    for (const Scene* scene : engine_.Scenes()) {
        for (AudioSource* c : scene->ComponentsOf<AudioSource>()) {
            auto [it, isNew] = voices_.try_emplace(c);
            Voice& v = it->second;
            if (isNew || !v.component) {
                v = Voice{};
                v.component = WeakRef<Component>(c);
                v.source = device_.CreateSource();
                // Taken before the playOnAwake step, so a Play made there reaches Sync as a new
                // count, while earlier ones do not.
                v.playCount = c->playCount();
                v.playing = false;
            }
            // Awake is the first frame the source is active, which for one under a hidden
            // panel comes later than its scene's start.
            // (The game starts its effects itself, under its sound rule.)
            if (c->playOnAwake && !c->effect && !v.awoken && c->enabled() &&
                c->gameObject().activeInHierarchy()) {
                // Set even if the source already plays, so hiding and showing the object later
                // resumes it and does not awaken it again.
                v.awoken = true;
                if (!c->isPlaying()) c->Play();
            }
            Sync(*c, v);
        }
    }
}

}  // namespace engine::audio
