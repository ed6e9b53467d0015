#pragma once
// One conversation: who speaks and what they say, filled in the scene.

#include <string>
#include <vector>

namespace engine {
template <class R>
class RecordBuilder;
}

namespace game {

struct Dialogue {
    std::string name;                    ///< the speaker's name
    std::vector<std::string> sentences;  ///< the lines, in the order spoken

    static void Describe(engine::RecordBuilder<Dialogue>& record);
};

}  // namespace game
