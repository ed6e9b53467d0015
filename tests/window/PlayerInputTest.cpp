// The desktop's inputs as the game sees them: keys and a gamepad on the virtual axes, the mouse
// as finger 0 counted from the bottom, and the keys that press the action and pause buttons.
// Also the windowed front's command line.
#include <gtest/gtest.h>

#include "app/front/FrontOptions.h"
#include "app/front/PlayerInput.h"
#include "app/run/ScriptDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/window/WindowInput.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using window::Key;

// Hand-made window input goes through PlayerInput into the engine and a script driver, and the
// tests read back axes, buttons, touches and clicks. The scene starts with the pause button shown
// and the action and resume buttons hidden, so a test can show one and see which button a key
// reaches. Clicks land in `clicked` by object name, in the order they happen. Tests that click or
// touch go through the fixture's Feed, which also runs the driver and a frame; axis tests call
// input.Feed directly. The command-line test at the end uses none of this.
class PlayerInputTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // On a 1280x720 canvas the action button's offsets put it at x 1090 to 1240 and 150 to 300
        // above the bottom edge.
        Start(R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
            {"name": "ActionButton", "active": false, "components": [
               {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                "anchoredPosition": [-40, 150], "sizeDelta": [150, 150]},
               {"type": "Image"}, {"type": "Button"}]},
            {"name": "PauseButton", "components": [
               {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                "sizeDelta": [64, 58]}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "ResumeButton", "active": false, "components": [
               {"type": "RectTransform", "sizeDelta": [300, 80]}, {"type": "Image"}, {"type": "Button"}]}
          ]}
        ]})");
        driver = std::make_unique<game::ScriptDriver>(*engine_);
        // Repeated clicks are kept as separate entries, so comparing the whole list also catches a
        // key that clicks twice.
        engine_->Events().onButtonClicked.push_back(
            [this](UIButton& b) { clicked.push_back(b.gameObject().name); });
    }
    void TearDown() override {
        // The driver was built on the engine, so it goes before the base fixture takes its parts
        // down.
        driver.reset();
        GameFixture::TearDown();
    }
    // One frame of window input, then the engine's frame (and one more to lift taps).
    void Feed(const window::WindowInput& in, int frames = 2) {
        // Only the first frame carries `in`; later ones get an empty input, in which no key is
        // down. The default of two frames is thus a press and its release, while one frame stops
        // with the press still on.
        for (int f = 0; f < frames; ++f) {
            input.Feed(f == 0 ? in : window::WindowInput{}, {1280, 720}, *engine_, *driver);
            // Input first, then the driver, then the frame: this lets a one-frame Feed be checked
            // straight away, as Space is with Jump.
            driver->BeforeFrame();
            engine_->Frame(1.f / 30.f);
        }
    }
    // Marks each key as both held and newly pressed, the state of the frame in which it goes down.
    // An empty list gives an input with no keys.
    static window::WindowInput Holding(std::initializer_list<Key> keys) {
        window::WindowInput in;
        for (Key k : keys) {
            in.keysHeld[static_cast<int>(k)] = true;
            in.keysPressed[static_cast<int>(k)] = true;
        }
        return in;
    }

    game::PlayerInput input;
    std::unique_ptr<game::ScriptDriver> driver;
    std::vector<std::string> clicked;
};

// One PlayerInput serves every row, so a row also proves that nothing of the row before sticks.
// With the stick at (0.5, -0.8) the vertical axis must read 0.8, its sign turned; D with the stick
// at 0.6 would sum to 1.6 and must read 1.
TEST_F(PlayerInputTest, KeysAndTheGamepadWalkOnTheSameAxes) {
    const struct {
        std::initializer_list<Key> keys;
        glm::vec2 stick;  // gamepad left stick, y down as the pad reports it
        float horizontal, vertical;
    } cases[] = {
        {{Key::W}, {0, 0}, 0, 1},
        {{Key::Up, Key::Right}, {0, 0}, 1, 1},
        {{Key::S, Key::A}, {0, 0}, -1, -1},
        {{Key::W, Key::S}, {0, 0}, 0, 0},  // both ways at once: standing
        {{}, {0.5f, -0.8f}, 0.5f, 0.8f},   // the stick alone
        {{}, {0.1f, 0.1f}, 0, 0},          // inside the dead zone
        {{Key::D}, {0.6f, 0.f}, 1, 0},     // both add up, clamped to 1
    };
    for (const auto& c : cases) {
        window::WindowInput in = Holding(c.keys);
        // Rows with a centred stick run as if no gamepad were plugged in, so keys have to work
        // without one.
        in.gamepad.connected = c.stick != glm::vec2(0.f);
        in.gamepad.axes[0] = c.stick.x;
        in.gamepad.axes[1] = c.stick.y;
        input.Feed(in, {1280, 720}, *engine_, *driver);
        EXPECT_FLOAT_EQ(engine_->Input().GetAxis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(engine_->Input().GetAxis("Vertical"), c.vertical);
    }
}

TEST_F(PlayerInputTest, TheMouseIsFingerZeroCountedFromTheBottom) {
    window::WindowInput in;
    in.touches.push_back({0, window::TouchPhase::Began, {100.f, 20.f}, {0.f, 0.f}});
    // A single frame, because a second, empty one would follow the touch before its Began phase is
    // read.
    Feed(in, 1);
    ASSERT_EQ(engine_->Input().touchCount(), 1);
    const Touch& t = engine_->Input().touches()[0];
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // The window counts y from the top and the game from the bottom: 720 - 20 = 700.
    EXPECT_EQ(t.position, Vec2(100.f, 700.f));
    in.touches = {{0, window::TouchPhase::Ended, {100.f, 20.f}, {0.f, 0.f}}};
    Feed(in, 1);
    EXPECT_EQ(engine_->Input().touches()[0].phase, TouchPhase::Ended);
}

TEST_F(PlayerInputTest, TheRightMouseButtonTurnsTheViewWhileItIsHeld) {
    window::WindowInput in;
    // Window y grows downwards, so -5 is the mouse moving up, which must come out as a positive
    // Mouse Y.
    in.mouseDelta = {10.f, -5.f};
    input.Feed(in, {1280, 720}, *engine_, *driver);
    EXPECT_EQ(engine_->Input().GetAxis("Mouse X"), 0.f) << "a loose mouse does not look";
    in.rightMouseHeld = true;
    input.Feed(in, {1280, 720}, *engine_, *driver);
    // Reading the axes after a frame shows that the turn is still there once the frame has run.
    engine_->Frame(1.f / 30.f);
    EXPECT_GT(engine_->Input().GetAxis("Mouse X"), 0.f);
    EXPECT_GT(engine_->Input().GetAxis("Mouse Y"), 0.f) << "the mouse going up looks up";
    // The right button stays held in `in`; only the movement is gone, so the zero comes from the
    // mouse resting and not from a release.
    in.mouseDelta = {0.f, 0.f};
    input.Feed(in, {1280, 720}, *engine_, *driver);
    EXPECT_EQ(engine_->Input().GetAxis("Mouse X"), 0.f) << "a resting mouse stops the turn";
}

TEST_F(PlayerInputTest, SpaceJumpsAndEOrEnterTapTheActionButtonOnlyWhenItShows) {
    // One frame only: GetButtonDown reports the press itself, and a second frame would already be
    // past it.
    Feed(Holding({Key::Space}), 1);
    EXPECT_TRUE(engine_->Input().GetButtonDown("Jump"));
    Feed(Holding({Key::E}));
    EXPECT_TRUE(clicked.empty()) << "no action button shown, nothing to press";
    Object("ActionButton").SetActive(true);
    // Each key gets its own press and release, so the two entries expected below are one click per
    // key.
    Feed(Holding({Key::E}));
    Feed(Holding({Key::Enter}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"ActionButton", "ActionButton"}));
}

TEST_F(PlayerInputTest, EscapePausesAndResumes) {
    Feed(Holding({Key::Escape}));
    // Nothing in this scene reacts to the pause click, so the test shows the resume button itself.
    // The pause button stays active too, which means the second Escape must prefer resume while
    // both are showing.
    Object("ResumeButton").SetActive(true);  // what the pause button's operation shows
    Feed(Holding({Key::Escape}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"PauseButton", "ResumeButton"}));
}

TEST(FrontOptions, TheWindowsOwnOptionsAndTheGamesOnes) {
    std::string error;
    auto o = game::ParseFrontOptions({"--screenshot", "a.png", "--scene", "Sandbox", "--msaa", "0",
                                      "--shading", "simple", "--size", "960x540"},
                                     error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->game.scene, "Sandbox");
    // Zero is a valid sample count and must not be mistaken for a missing value; "many" is refused
    // below.
    EXPECT_EQ(o->msaaSamples, 0);
    EXPECT_EQ(o->shading, "simple");
    EXPECT_EQ(o->game.width, 960);
    // No --seconds was passed, so this is the default that --screenshot brings with it.
    EXPECT_DOUBLE_EQ(o->game.seconds, 1.0) << "a screenshot after one second unless told";
    o = game::ParseFrontOptions({"--autoplay", "--seconds", "3"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->game.autoplay);
    EXPECT_TRUE(o->secondsGiven);
    o = game::ParseFrontOptions({"--quality", "high", "--greybox"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->shading, "full") << "high forces the full look, even on a software rasteriser";
    EXPECT_TRUE(o->highQuality && o->greybox);
    o = game::ParseFrontOptions({"--quality", "low"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->shading, "simple");

    // Each row fails for its own reason: a missing value, a word where a number belongs, an
    // unknown choice, a number out of range, two modes that exclude each other, or an unknown
    // option.
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot"},
        {"--msaa", "many"},
        {"--shading", "fancy"},
        {"--quality", "ultra"},
        {"--measure", "0"},
        {"--trace"},
        {"--size", "10x10"},
        {"--screenshot", "a.png", "--measure", "10"},
        {"--wat"},
    };
    for (const auto& args : bad) {
        // The string is shared by all rows; without clearing it, an earlier row's message would
        // satisfy the check for a row that reports nothing.
        error.clear();
        EXPECT_FALSE(game::ParseFrontOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
