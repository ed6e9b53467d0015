#pragma once
// Counts how much dirt is left on a surface: the texels of its paint layer whose alpha passes a
// threshold. The counters of a scene together give the share of dirt left over every surface
// that is being cleaned.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;

class PaintLayer;

class ChannelCounter : public Component {
public:
    static constexpr const char* kTypeName = "ChannelCounter";
    static void Describe(TypeBuilder<ChannelCounter>& type);
    /// Alpha share (0..1) above which a texel counts as dirty.
    float threshold = 0.5f;

    ChannelCounter();
    ~ChannelCounter() override;

    struct Count {
        std::int64_t passing = 0;  ///< texels whose alpha passes the threshold
        std::int64_t total = 0;    ///< texels counted
    };
    /// The count of the paint layer on this object's renderer; recounted only when the layer has
    /// changed. Empty (total 0) while the object has no layer.
    Count CountA();
    /// Enabled, and its object active in the hierarchy.
    bool Active() const;

    /// Passing texels over counted texels, summed over every active counter of `engine`'s
    /// scenes: 1 while all is dirty, falling towards 0 as the surfaces are rubbed. Empty when
    /// nothing is counted (no active counter, or none with a layer yet).
    static std::optional<float> RatioA(const Engine& engine);

private:
    static std::vector<ChannelCounter*>& Instances();

    const PaintLayer* countedLayer_ = nullptr;
    std::uint64_t countedVersion_ = 0;
    float countedThreshold_ = -1.f;
    Count count_;
};

}  // namespace engine
