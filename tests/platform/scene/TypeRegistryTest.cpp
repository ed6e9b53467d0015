// A type registers beside itself: its name, what its Describe declares, and the process-wide
// statics it keeps, which one reset of the registry puts back, each once.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace {

using engine::TypeBuilder;
using engine::TypeRegistry;

int resetCalls = 0;
void ResetShared() {
    ++resetCalls;
}

struct Counter : engine::Component {
    static constexpr const char* kTypeName = "Counter";
    static inline int count = 7;
    static inline std::optional<std::string> lastName = "start";
    int step = 1;
    static void Describe(TypeBuilder<Counter>& type) {
        type.Field("step", &Counter::step)
            .Static(&count, 7)
            .Static(&lastName, std::nullopt)
            .Statics(&ResetShared);
    }
};

// Declares the same counter and the same reset function as Counter: both run once.
struct Twin : engine::Component {
    static constexpr const char* kTypeName = "Twin";
    static void Describe(TypeBuilder<Twin>& type) {
        type.Static(&Counter::count, 7).Statics(&ResetShared);
    }
};

struct Plain : engine::Component {
    static constexpr const char* kTypeName = "Plain";
};

TEST(TypeRegistry, TypesRegisterUnderTheirOwnNameWithWhatTheyDescribe) {
    TypeRegistry types;
    types.Add<Counter, Twin, Plain>();
    EXPECT_EQ(types.Names(), (std::vector<std::string>{"Counter", "Plain", "Twin"}));
    ASSERT_EQ(types.Find("Counter")->fields.entries.size(), 1u);
    EXPECT_EQ(types.Find("Counter")->fields.entries[0].name, "step");
    EXPECT_TRUE(types.Find("Plain")->fields.entries.empty());
    EXPECT_TRUE(types.Find("Plain")->statics.empty());
}

TEST(TypeRegistry, ResetPutsEveryDeclaredStaticBackOnce) {
    TypeRegistry types;
    types.Add<Counter, Twin, Plain>();
    Counter::count = 42;
    Counter::lastName = "Bed";
    resetCalls = 0;
    types.ResetStatics();
    EXPECT_EQ(Counter::count, 7);
    EXPECT_EQ(Counter::lastName, std::nullopt) << "the declared start value, not the initialiser";
    EXPECT_EQ(resetCalls, 1) << "a reset function two types declare runs once";
    types.ResetStatics();
    EXPECT_EQ(resetCalls, 2);
}

}  // namespace
