#pragma once
// The test fixture for level 1 and its chores: the small level-1 scene, and helpers that act as
// the player does (location flags, a look and a press of the action button, the dialogue and
// reward buttons, finger strokes), noting each hint as it appears.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levels/Level1Scene.h"
#include "platform/paint/RubStrokes.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace testing_support {

using P = game::RigidbodyFirstPersonController;

/// A level-1 scene with the means of a player: flags, names, buttons, strokes.
class Level1Fixture : public GameFixture {
protected:
    engine::Engine& StartLevel1() { return Start(Level1SceneJson(1)); }
    engine::Engine& StartLevel(int levelIndex) { return Start(Level1SceneJson(levelIndex)); }
    game::Level01& level() { return Get<game::Level01>("Level"); }
    std::string Hint() { return Get<engine::UIText>("direcionalText").text(); }
    bool Shown(const std::string& name) { return Object(name).activeSelf(); }
    bool ColliderOn(const std::string& name) { return Get<engine::Collider>(name).enabled(); }

    /// Runs frames one by one, noting every new non-empty hint.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (beforeFrame) beforeFrame();
            RunFrames(1);
            const std::string h = Hint();
            if (!h.empty() && (hints.empty() || hints.back() != h)) hints.push_back(h);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 30.0 + 0.5)); }
    /// The player looks at `name` and presses the action button.
    void Use(const std::string& name) {
        game::DetectObject::detectObjectName = name;
        P::isActionStart = true;
        Frames(1);
    }
    /// The same for a tagged object, seen by its upper-case name.
    void UseTagged(const std::string& upper) {
        P::raycastHitObjectName = upper;
        P::isActionStart = true;
        Frames(1);
        P::raycastHitObjectName = " ";
    }
    /// Presses the dialogue button `n` times, one frame each.
    void Talk(int n) {
        for (int i = 0; i < n; ++i) {
            level().ButtonCunter();
            Frames(1);
        }
    }
    /// Collects the reward shown and waits for the gate to open.
    void Collect() {
        ASSERT_TRUE(Shown("RewardPanel")) << "no reward to collect after \"" << Hint() << "\"";
        level().CollectScore20();
        Seconds(1.6);
        ASSERT_TRUE(level().isRewardPanelOff);
    }
    /// Rubs the fridge surface all over, through the fridge camera.
    void RubTheFridge() {
        const engine::Camera& cam = Get<engine::Camera>("FridgeCam");
        const engine::Vec3 lo = cam.WorldToScreenPoint({-0.75f, -0.7f, 2.f});
        const engine::Vec3 hi = cam.WorldToScreenPoint({0.75f, 0.7f, 2.f});
        RubRows(*engine_, engine::Vec2(lo), engine::Vec2(hi), 14.f, [this] { Frames(1); });
    }
    /// Rubs the surface seen by `cam` row by row from the top, calling `afterRow` after each
    /// pass until it returns true.
    void RubRowByRow(const std::string& cam, const std::function<bool()>& afterRow) {
        const engine::Camera& c = Get<engine::Camera>(cam);
        const engine::Vec3 origin = c.transform().position();
        const engine::Vec3 lo = c.WorldToScreenPoint(origin + engine::Vec3{-0.75f, -0.7f, 2.f});
        const engine::Vec3 hi = c.WorldToScreenPoint(origin + engine::Vec3{0.75f, 0.7f, 2.f});
        for (float y = std::min(lo.y, hi.y); y <= std::max(lo.y, hi.y); y += 4.f) {
            StrokeAcross(*engine_, {lo.x, y}, {hi.x, y}, [this] { Frames(1); });
            if (afterRow()) return;
        }
    }
    /// Puts the script right at the start of the toast step.
    void SkipToToast() {
        game::Level01& l = level();
        l.isMorningTalkDone = l.isBrushingTeethCompletedStep01 = l.isBrushingTeethCompletedStep02 =
            true;
        l.level01_state01 = l.level01_state02 = l.level01_state03 = l.level01_state04 =
            l.level01_state05 = true;
        l.isMorningTalkDoneRepeat = true;
        l.isRewardPanelOff = true;
    }

    std::vector<std::string> hints;
    /// Runs before each frame of Frames (a chore a test drives by hand).
    std::function<void()> beforeFrame;
};

}  // namespace testing_support
