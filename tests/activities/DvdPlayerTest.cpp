// The DVD player and the television: disc, tray, disc in, remote, the couch, nine seconds of
// film, then the reward.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"

namespace {

using namespace engine;
using testing_support::P;

class DvdPlayerTest : public testing_support::Level1Fixture {
protected:
    float TrayZ() { return Object("dvdTray").transform().position().z; }
    /// A press at `name`: the view ray names it only while its collider lets the ray hit it.
    void Press(const std::string& name) {
        // With the collider off, the press is raised without naming an object, so whatever name
        // was detected last stays in force; the frame after it gives the level its chance to
        // react.
        if (ColliderOn(name)) {
            Use(name);
        } else {
            P::isActionStart = true;
            Frames(1);
        }
    }
};

TEST_F(DvdPlayerTest, DiscTrayRemoteCouchThenNineSecondsOfFilm) {
    StartLevel(3);
    Frames(1);
    EXPECT_EQ(Hint(), "Pick Animal Planet DVD from sofa table.");
    EXPECT_TRUE(ColliderOn("CDonTable"));
    Use("CDonTable");
    EXPECT_TRUE(Shown("cdOnHand") && !Shown("CDonTable") && P::isSomethingOnHand);
    EXPECT_EQ(Hint(), "Open the DVD rom tray.");
    // The shut height is read before the tray moves, so the checks below test the half-unit slide
    // and the return, not a fixed position.
    const float closed = TrayZ();
    Use("DVD_Player");
    EXPECT_FLOAT_EQ(TrayZ(), closed + 0.5f);
    EXPECT_FALSE(ColliderOn("DVD_Player"));
    EXPECT_FALSE(P::isSomethingOnHand) << "cleared at the tray, the disc still in hand";
    EXPECT_EQ(Hint(), "Put the DVD into DVD rom.");
    Use("CDinDVD");
    EXPECT_FLOAT_EQ(TrayZ(), closed);
    EXPECT_FALSE(Shown("cdOnHand"));
    EXPECT_EQ(Hint(), "Pick the remote.");
    Use("Remote");
    EXPECT_TRUE(Shown("dvdRemoteOnHand") && Shown("SofaSeatPoint"));
    EXPECT_EQ(Hint(), "Now seat on the couch to watch tv.");
    Use("SofaSeatPoint");
    EXPECT_TRUE(level().isDvdPlayTaskDone) << "raised as the film starts";
    EXPECT_TRUE(Shown("tvVideo"));
    EXPECT_FALSE(Shown("Player") || Shown("dvdRemoteOnHand") || Shown("SofaSeatPoint"));
    // 8.9 s stops just short of the nine, and the 0.2 s further down brings the total to 9.1 s, so
    // the end of the film is pinned between those two points.
    Seconds(8.9);
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_NE(Hint(), "Now clean the TV.") << "the next step waits for the film's reward";
    Seconds(0.2);
    EXPECT_FALSE(Shown("tvVideo"));
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_EQ(Hint(), "Watching Tv completed.");
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Now clean the TV.");
}

TEST_F(DvdPlayerTest, ASecondPressOnTheDiscInTheTrayMovesNothing) {
    StartLevel(3);
    Use("CDonTable");
    const float closed = TrayZ();
    Use("DVD_Player");
    Press("CDinDVD");
    EXPECT_FALSE(ColliderOn("CDinDVD")) << "the disc is in";
    // The detected name is static and outlives a press, so it is emptied here; otherwise the
    // second press could be taken on a name left by the first.
    game::DetectObject::detectObjectName = "";
    Press("CDinDVD");
    EXPECT_FLOAT_EQ(TrayZ(), closed);
}

TEST_F(DvdPlayerTest, APauseLengthensTheFilm) {
    Engine& e = StartLevel(3);
    for (const char* name : {"CDonTable", "DVD_Player", "CDinDVD", "Remote", "SofaSeatPoint"})
        Use(name);
    Seconds(4);
    // At time scale 0 the ten seconds add nothing to the film: 4 s before and 5.1 s after make 9.1
    // s of game time, whereas the film would already be over here if the pause counted.
    e.Time().SetTimeScale(0.f);
    Seconds(10);
    EXPECT_TRUE(Shown("tvVideo"));
    e.Time().SetTimeScale(1.f);
    Seconds(5.1);
    EXPECT_FALSE(Shown("tvVideo"));
}

}  // namespace
