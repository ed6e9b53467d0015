// The shipped house shows its chores being done: while a timed chore's scene runs, its water,
// foam, steam, belt and slices move; once the chore is over they are hidden with the scene. The
// kitchen's toast, coffee and oven show theirs with the objects their chores switch on, and the
// toast the player takes never moves while the copies jump.

#include <gtest/gtest.h>

#include <vector>

#include "levels/Level01.h"
#include "levels/Level1Scene.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::Level01;
using game::Level01TestAccess;

// The tests start several games in a row, so the helpers look objects up by name at each call and
// hold none between games.
class ChoreEffectsTest : public testing_support::GameFixture {
protected:
    // Not to be kept across engine_.reset(), which ends the game the reference belongs to.
    Level01& Level() { return Get<Level01>("Level"); }
    void StartQuiet(const std::string& scene) {
        StartShipped(scene);
        // Set before the frame below, so that frame already runs with the index at 0.
        Level().levelIndex = 0;  // no script: only the chore under test runs
        RunFrames(1);
    }
    /// The local pose of every object below `root`, in a fixed order.
    static std::vector<Vec3> Poses(GameObject& root) {
        // Adds two entries per object, position and scale, parents before their children. The
        // root's own pose and all rotations are left out, so an effect counts as moving only if a
        // piece below it shifts or changes size.
        std::vector<Vec3> out;
        for (GameObject* child : root.children()) {
            const Transform& t = child->transform();
            out.push_back(t.localPosition());
            out.push_back(t.localScale());
            for (const Vec3& v : Poses(*child))
                out.push_back(v);
        }
        return out;
    }
    /// Shown, its animator playing, and some piece of it moving over the next 0.3 s.
    void ExpectAnimating(const std::string& name, const std::string& what) {
        // Checks from the outside in: shown, has an animator, has a clip, plays the first one. The
        // ASSERTs return from this helper only, so the calling test goes on to its next effect.
        GameObject& effect = Object(name);
        ASSERT_TRUE(effect.activeInHierarchy()) << what << ": " << name << " hidden";
        auto* animator = effect.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr) << name;
        ASSERT_FALSE(animator->clips.empty()) << name;
        EXPECT_TRUE(animator->IsPlaying(animator->clips.front())) << what << ": " << name;
        // The two snapshots are 0.3 s apart, so each call also moves the game on by that much.
        const std::vector<Vec3> before = Poses(effect);
        RunSeconds(0.3);
        EXPECT_NE(Poses(effect), before) << what << ": " << name << " stands still";
    }
};

TEST_F(ChoreEffectsTest, EachTimedChoreMovesItsEffectsWhileItRunsAndHidesThemAfter) {
    struct Case {
        const char* scene;
        // A function that hands out the routine, called only once the scene is up and the routine
        // can be started on its Level01.
        Level01TestAccess::RoutineFn (*routine)();
        const char* task;
        std::vector<const char*> effects;
        // Run on top of the first second and 0.3 s per effect: hand washing with its two effects
        // gets 1 + 0.6 + 17 = 18.6 s to finish.
        double seconds;
    };
    const char* level1 = "FullPrototypeLevel01";
    const char* level2 = "FullPrototypeLevel02_Medical";
    const Case cases[] = {
        {level1, Level01TestAccess::BrushTeeth, "motherBrushTeethTask", {"BrushFoamEffect"}, 15},
        {level1,
         Level01TestAccess::HandWash,
         "handWashAnimTask",
         {"TapWaterEffect", "HandFoamEffect"},
         17},
        {level1,
         Level01TestAccess::VegetableCut,
         "vegetableCuttingAnimTask",
         {"CarrotSliceEffect"},
         9},
        {level2, Level01TestAccess::Treadmill, "treadmillTask", {"TreadmillBeltEffect"}, 12},
        {level2,
         Level01TestAccess::Shower,
         "showerAnimTask",
         {"ShowerRainEffect", "ShowerSteamEffect"},
         12},
        {level2,
         Level01TestAccess::FaceWash,
         "facewashTask",
         {"FaceWashWaterEffect", "FaceFoamEffect"},
         10},
        {level2, Level01TestAccess::Perfume, "motherPerfumeTask", {"PerfumeMistEffect"}, 10},
    };
    for (const Case& c : cases) {
        StartQuiet(c.scene);
        for (const char* name : c.effects)
            EXPECT_FALSE(Object(name).activeInHierarchy()) << name << " shows before its chore";
        Level01TestAccess::Start(Level(), c.routine());
        // Gives the routine time to switch its scene on before the effects are checked.
        RunSeconds(1.0);
        for (const char* name : c.effects)
            ExpectAnimating(name, c.task);
        RunSeconds(c.seconds);
        // The task must have been switched off itself. The effects are asked with
        // activeInHierarchy instead, which is also false when only a parent is off.
        EXPECT_FALSE(Object(c.task).activeSelf()) << c.task;
        for (const char* name : c.effects)
            EXPECT_FALSE(Object(name).activeInHierarchy()) << name << " outlives its chore";
        // Ends this game before the next case starts its own.
        engine_.reset();
    }
}

TEST_F(ChoreEffectsTest, KitchenEffectsPlayWithTheObjectsTheirChoresShow) {
    StartQuiet("FullPrototypeLevel01");
    struct Case {
        const char* shown;  // what the chore switches on
        const char* effect;
    };
    for (const Case& c :
         {Case{"breadsOnToaster", "ToastSteamEffect"}, Case{"kattleOnCup", "CoffeePourEffect"},
          Case{"coffeeTexture", "CoffeeSteamEffect"},
          Case{"diningTray", "DiningCoffeeSteamEffect"}}) {
        EXPECT_FALSE(Object(c.effect).activeInHierarchy()) << c.effect;
        // Switches the object on directly, without its chore. The frame after it lets the animator
        // start before IsPlaying is asked.
        Object(c.shown).SetActive(true);
        RunFrames(1);
        ExpectAnimating(c.effect, c.shown);
        // Hidden again so that the next case in the same game starts without it.
        Object(c.shown).SetActive(false);
    }
    engine_.reset();
    StartQuiet("FullPrototypeLevel02_Medical");
    Object("FishPlateInOven").SetActive(true);
    RunFrames(1);
    ExpectAnimating("FishPlateInOvenSteamEffect", "the warmed fish");
}

TEST_F(ChoreEffectsTest, TheToastJumpsAsCopiesWhileTheSlicesThePlayerTakesStayPut) {
    StartQuiet("FullPrototypeLevel01");
    GameObject& slice = Object("ToasterBread1");
    // Taken while the toaster's bread is still hidden, so it is the pose from before any jump.
    const Vec3 rest = slice.transform().localPosition();
    Object("breadsOnToaster").SetActive(true);
    RunFrames(1);
    GameObject& copy = Object("JumpingToast0");
    float highest = copy.transform().localPosition().y;
    // Every frame is checked, because a short move that ended where it began would not show in a
    // single look at the end.
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames(1);
        EXPECT_EQ(slice.transform().localPosition(), rest) << "the slice the view ray picks moved";
        highest = std::max(highest, copy.transform().localPosition().y);
    }
    // Compares local heights, the copy's peak with the slice's rest, and the copy must clear it by
    // more than 0.03.
    EXPECT_GT(highest, rest.y + 0.03f) << "the toast never jumped above its slot";
    // The copy disappears by shrinking to almost nothing, so its scale is tested and not whether
    // it is active.
    EXPECT_LT(copy.transform().localScale().x, 0.01f) << "the copy still shows after its jump";
    EXPECT_TRUE(slice.activeInHierarchy());
    // The view ray needs a collider to hit, so the slice must keep its own.
    EXPECT_NE(slice.GetComponent<Collider>(), nullptr);
}

}  // namespace
