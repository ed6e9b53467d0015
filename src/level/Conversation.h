#pragma once
// One conversation of a level: the lines it shows by the dialogue counter's value, and the
// value at which it ends.

#include <string_view>
#include <vector>

namespace game {

struct Conversation {
    struct Line {
        int index;
        std::string_view speaker;
        std::string_view text;
    };
    std::vector<Line> lines;
    int endIndex;
};

}  // namespace game
