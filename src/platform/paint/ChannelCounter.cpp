/*
 * Measures the dirt left on painted surfaces. Each counter enlists itself in a shared list while
 * it lives, and RatioA sums CountA over those active in one engine. CountA keeps its last result
 * until the layer or the threshold changes.
 */
#include "platform/paint/ChannelCounter.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/PaintLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {

void ChannelCounter::Describe(TypeBuilder<ChannelCounter>& type) {
    type.Field("threshold", &ChannelCounter::threshold).Validate([](const ChannelCounter& c) {
        // 1 is excluded because its limit would be 255, which no alpha can exceed.
        return c.threshold >= 0.f && c.threshold < 1.f
                   ? std::string()
                   : std::string("a ChannelCounter threshold must be 0 to below 1");
    });
}

std::vector<ChannelCounter*>& ChannelCounter::Instances() {
    static std::vector<ChannelCounter*> instances;
    return instances;
}

ChannelCounter::ChannelCounter() {
    Instances().push_back(this);
}

ChannelCounter::~ChannelCounter() {
    std::erase(Instances(), this);
}

bool ChannelCounter::Active() const {
    return HasEngine() && enabled() && gameObject().activeInHierarchy();
}

ChannelCounter::Count ChannelCounter::CountA() {
    const Renderer* renderer = HasEngine() ? gameObject().GetComponent<Renderer>() : nullptr;
    const PaintLayer* layer = renderer ? renderer->paintLayer : nullptr;
    if (!layer) return {};
    // Versions are unique across layers, so a new layer at a freed one's address does not match
    // the old count.
    if (layer == countedLayer_ && layer->version() == countedVersion_ &&
        threshold == countedThreshold_)
        return count_;
    // 0.5 gives 127.5, rounded to 128, so alpha 129 and up counts as dirty.
    const int limit = static_cast<int>(std::lround(std::clamp(threshold, 0.f, 1.f) * 255.f));
    std::int64_t passing = 0;
    for (const Rgba8& t : layer->texels())
        passing += t.a > limit ? 1 : 0;
    count_ = {passing, static_cast<std::int64_t>(layer->texels().size())};
    countedLayer_ = layer;
    countedVersion_ = layer->version();
    countedThreshold_ = threshold;
    return count_;
}

std::optional<float> ChannelCounter::RatioA(const Engine& engine) {
    std::int64_t passing = 0;
    std::int64_t total = 0;
    for (ChannelCounter* c : Instances()) {
        if (!c->Active() || &c->engine() != &engine) continue;
        const Count n = c->CountA();
        passing += n.passing;
        total += n.total;
    }
    if (total == 0) return std::nullopt;
    // Weighted by texels, not averaged per counter: 16384 dirty of 16384 and 0 of 4096 give 0.8.
    return static_cast<float>(static_cast<double>(passing) / static_cast<double>(total));
}

}  // namespace engine
