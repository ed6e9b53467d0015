// The level table names each level's script and parts by ids; levels/ turns them into the
// script to run and the registry's part names. A wrong or missing case would make a level run
// another level's script or ask its scene for references of a part it does not use.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/registry/GameTypes.h"
#include "levels/LevelScripts.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/LevelTable.h"

namespace {

using game::LevelPart;
using game::LevelScriptId;

TEST(LevelScriptsTest, EveryPartIdNamesADistinctPartOfTheLevelController) {
    engine::TypeRegistry types;
    engine::RegisterRuntimeTypes(types);
    game::RegisterGameTypes(types);
    const engine::TypeInfo* level = types.Find("Level01");
    ASSERT_NE(level, nullptr);
    std::set<std::string> seen;
    for (int i = 0; i <= static_cast<int>(LevelPart::PhoneMusic); ++i) {
        const std::string name(game::PartName(static_cast<LevelPart>(i)));
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::ranges::find(level->parts, name) != level->parts.end());
        EXPECT_TRUE(seen.insert(name).second) << "two ids share the name";
    }
}

TEST(LevelScriptsTest, EachLevelRunsItsOwnScriptAndWiresTheCoreFirst) {
    std::vector<game::LevelScriptRun> runs;
    for (const game::LevelRow& row : game::kLevelTable) {
        SCOPED_TRACE(row.levelIndex);
        const auto names = game::PartNames(row);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "LevelCore");
        EXPECT_EQ(names.size(), row.parts.size() + 1);
        const game::LevelScriptRun run = game::ScriptRun(row.script);
        EXPECT_EQ(run == nullptr, row.script == LevelScriptId::None);
        if (!run) continue;
        EXPECT_EQ(std::ranges::count(runs, run), 0) << "a script shared by two levels";
        runs.push_back(run);
    }
    EXPECT_EQ(runs.size(), 6u);  // levels 7 to 9 have no script yet
}

}  // namespace
