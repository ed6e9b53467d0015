// The six cosmetics pages over one fixture: what a fresh install shows, previewing, buying,
// wearing, the fixed baby-skin prices, the watch models and damaged saved values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/UIGraphic.h"
#include "shared/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
namespace keys = game::keys;

/// One page as scene data wires it.
struct Page {
    // This one name does three jobs: it is the component type, the name of the object that carries
    // it, and the prefix of its preview, wearer, unlock and price objects.
    std::string type;
    keys::StoreKeys keys;
    std::string button;  ///< variant button prefix: "HandMat" -> HandMat00 ...
    std::string looks;   ///< the looks field; "" for the watch
    std::string preview;
    // Scene fields naming what the player or baby wears. Worn() wants the same variant on each of
    // them; for the watch, the scene is built from the first entry alone.
    std::vector<std::string> wearers;
    std::string priceText = "MatPriceTxt";
    std::string prices = "MatPriceArr";
    std::vector<int> scenePrices{100, 120, 140, 160, 180};
    std::vector<int> paid{};  ///< what variants 1.. really cost
    bool watch = false;
    // The free variant 0 counts too, so a page with three paid variants has four.
    int variants() const { return keys.paidVariants + 1; }
};

// The order matters: StoreScene applies its override to entry 0, and tests pick the baby skin as
// entry 4 and the watch as entry 5. Fields left out at the end of an entry keep the defaults in
// Page, so the watch alone spells out its price fields and its three prices.
std::vector<Page> AllPages() {
    std::vector<Page> pages = {
        {"StoreManageFpsHand",
         keys::kHandSkin,
         "HandMat",
         "handMatLists",
         "storeHandObject",
         {"playerHand"}},
        {"StoreManageHandRing",
         keys::kRing,
         "RingMat",
         "ringMatLists",
         "storeRingObject",
         {"playerRing"}},
        {"StoreManageHandBracelet",
         keys::kBracelet,
         "BraceletMat",
         "braceletMatLists",
         "storeBraceletObject",
         {"playerBracelet"}},
        {"StoreManageBabyPacifier",
         keys::kPacifier,
         "PacifierMat",
         "pacifierMatLists",
         "storePacifierObject",
         {"playerPacifier", "inGamePacifier", "babyPacifier"}},
        {"StoreManageBabySkin",
         keys::kBabySkin,
         "BabyMat",
         "babyMatLists",
         "storeBabySkinObject",
         {"gameBabySkin"}},
        {"StoreManageWatchHand",
         keys::kWatch,
         "watchModel",
         "",
         "watchModelObjects",
         {"playerWatch"},
         "ModelPriceTxt",
         "ModelPriceArr",
         {200, 220, 240}},
    };
    for (Page& p : pages) {
        // An empty looks field is what marks the watch, which swaps whole models instead of
        // colours.
        p.watch = p.looks.empty();
        p.paid = p.scenePrices;
    }
    // The baby skin's prices are the page's own; the scene's array is ignored.
    pages[4].paid = {250, 310, 280, 330, 290};
    return pages;
}

/// Variant i's colour on a material page (red channel tells them apart).
std::string LookColour(int i) {
    // Red runs from 0.1 for variant 0 to 0.6 for variant 5. Shown() turns the red value back into
    // a variant, so the two formulas must change together.
    return "[" + std::to_string(0.1 * (i + 1)) + ", 0.5, 0.5, 1]";
}

// The extra text is pasted in as it is before the closing brace, so it must begin with a comma.
// Nothing is escaped, so names must not hold quotes.
std::string Obj(const std::string& name, const std::string& extra = "") {
    return "{\"name\": \"" + name + "\"" + extra + "}";
}

/// Every page on one object of its own, with its preview, wearers, unlock button and label.
std::string StoreScene(const std::vector<Page>& pages, const std::string& override = "") {
    // The override is raw JSON fields for the first page; the other five pages stay valid, so a
    // load error can be traced to the overridden field.
    std::string objects;
    auto add = [&](const std::string& o) { objects += (objects.empty() ? "" : ",\n") + o; };
    // Meshes start white. Red 1.0 matches none of the looks, so Shown() gives -1 until the page
    // has really dressed the object.
    const std::string mesh = R"(, "components": [{"type": "Renderer", "color": [1, 1, 1, 1]}])";
    for (const Page& p : pages) {
        std::string fields = "\"type\": \"" + p.type + "\"";
        // A field the override gives is left out here: a scene may name a key only once.
        const bool overridden = p.type == pages[0].type && !override.empty();
        // Adds one field to the page component. The value must already be JSON text, with its own
        // quotes or brackets. The search includes the quotes and the colon, so a field whose name
        // is merely part of a longer one is not dropped by mistake.
        auto ref = [&](const std::string& field, const std::string& value) {
            if (overridden && override.find("\"" + field + "\":") != std::string::npos) return;
            fields += ", \"" + field + "\": " + value;
        };
        if (p.watch) {
            // The watch gets four models for the store and four for the wrist, all inactive at
            // first, so an active one was switched on by the page.
            for (const std::string& field : {p.preview, p.wearers[0]}) {
                std::string list;
                for (int i = 0; i < 4; ++i) {
                    add(Obj(p.type + field + std::to_string(i), ", \"active\": false" + mesh));
                    list += (i ? ", \"" : "\"") + p.type + field + std::to_string(i) + "\"";
                }
                ref(field, "[" + list + "]");
            }
        } else {
            for (const std::string& field : std::vector<std::string>{p.preview}) {
                // A wearer of two primitives: both must change.
                add(Obj(p.type + field, mesh + R"(, "children": [{"name": ")" + p.type + field +
                                            "Part\"" + mesh + "}]"));
                ref(field, "\"" + p.type + field + "\"");
            }
            for (const std::string& field : p.wearers) {
                add(Obj(p.type + field, mesh));
                ref(field, "\"" + p.type + field + "\"");
            }
            std::string looks;
            // Six looks cover the free variant and five paid ones; the position in the list is the
            // variant number.
            for (int i = 0; i < 6; ++i)
                looks += std::string(i ? ", " : "") + "{\"color\": " + LookColour(i) + "}";
            ref(p.looks, "[" + looks + "]");
        }
        // The button starts inactive, so finding it active after a press shows that the page
        // turned it on.
        add(Obj(p.type + "Unlock", ", \"active\": false"));
        add(Obj(p.type + "Price", R"(, "components": [{"type": "Text", "text": ""}])"));
        ref("UnlockButtonUI", "\"" + p.type + "Unlock\"");
        ref(p.priceText, "\"" + p.type + "Price\"");
        std::string prices;
        for (int v : p.scenePrices)
            prices += (prices.empty() ? "" : ", ") + std::to_string(v);
        ref(p.prices, "[" + prices + "]");
        // The override goes in after the normal fields, from which ref() has already left out
        // those of the same name.
        if (p.type == pages[0].type && !override.empty()) fields += ", " + override;
        add(Obj(p.type, ", \"components\": [{" + fields + "}]"));
    }
    return "{\"objects\": [\n" + objects + "\n]}";
}

class StorePagesTest : public testing_support::GameFixture {
protected:
    /// A fresh install in a fresh process: new prefs, selections back to 0.
    void Load() {
        // SetUp resets the statics once per test, but some tests load several times. Without this
        // reset a selection made in an earlier round would carry over into the next.
        game::ResetGameStatics();
        Start(StoreScene(pages_));
        RunFrames(1);
    }
    /// The scene starts again on the same prefs (the next level, the store reopened).
    void Reload() {
        // The engine stays, and with it the prefs, and the game's statics are not reset. A failed
        // ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(engine_->LoadScene(0), "");
        RunFrames(1);
    }
    Component& PageOf(const Page& p) {
        for (const auto& c : Object(p.type).components())
            if (c->typeName() == p.type) return *c;
        // The failure is recorded first; the component returned afterwards merely gives the
        // function something to refer to.
        ADD_FAILURE() << "no page " << p.type;
        return *Object(p.type).components().front();
    }
    // Finds the method by name in the type registry, so a button method that the page does not
    // register under that name fails the test instead of being skipped.
    void Press(const Page& p, const std::string& method) {
        const TypeInfo* info = engine_->Types().Find(p.type);
        ASSERT_NE(info, nullptr);
        const TypeInfo::Method* m = info->FindMethod(method);
        ASSERT_NE(m, nullptr) << p.type << "." << method;
        m->call(PageOf(p), 0);
    }
    // Variant 3 of the hand page becomes "HandMat03". The fixed "0" limits this to single digits.
    void PressVariant(const Page& p, int n) { Press(p, p.button + "0" + std::to_string(n)); }
    /// The variant an object shows: its look (material pages) or which model is active (watch);
    /// -1 when it shows none or a mix.
    int Shown(const Page& p, const std::string& field) {
        if (p.watch) {
            int shown = -1;
            for (int i = 0; i < 4; ++i) {
                if (!Object(p.type + field + std::to_string(i)).activeSelf()) continue;
                // A second active model means that the old one was not switched off, which counts
                // as showing none.
                if (shown != -1) return -1;
                shown = i;
            }
            return shown;
        }
        // Red 0.3 gives variant 2, since 0.1 * (2 + 1) = 0.3. The small tolerance absorbs the
        // rounding from decimal text to float.
        auto variantOf = [](const GameObject& o) {
            float red = o.GetComponent<Renderer>()->color.r;
            for (int i = 0; i < 6; ++i)
                if (std::abs(red - 0.1f * (i + 1)) < 1e-4f) return i;
            return -1;
        };
        GameObject& o = Object(p.type + field);
        int v = variantOf(o);
        // A child that kept its old look makes the whole object count as a mix.
        for (GameObject* child : o.children())
            if (variantOf(*child) != v) return -1;
        return v;
    }
    // The pacifier has three wearers, so a page that dresses just one or two of them yields -1
    // here.
    int Worn(const Page& p) {
        int v = Shown(p, p.wearers[0]);
        for (const std::string& w : p.wearers)
            if (Shown(p, w) != v) return -1;
        return v;
    }
    bool UnlockShown(const Page& p) { return Object(p.type + "Unlock").activeSelf(); }
    std::string Label(const Page& p) {
        return Object(p.type + "Price").GetComponent<UIText>()->text();
    }
    PreferenceStore& Prefs() { return engine_->Prefs(); }
    // Paid variants count from 1 but the key list from 0: variant 3 is owned[2]. Variant 0 has no
    // owned key, so n must be at least 1.
    int Owned(const Page& p, int n) {
        return Prefs().GetInt(p.keys.owned[static_cast<std::size_t>(n - 1)]);
    }

    std::vector<Page> pages_ = AllPages();
};

TEST_F(StorePagesTest, AFreshInstallShowsTheFreeVariantEverywhereWithTheUnlockButtonHidden) {
    Load();
    for (const Page& p : pages_) {
        SCOPED_TRACE(p.type);
        EXPECT_EQ(Shown(p, p.preview), 0);
        EXPECT_EQ(Worn(p), 0);
        EXPECT_FALSE(UnlockShown(p));
    }
}

TEST_F(StorePagesTest, PreviewingAVariantNotOwnedLeavesTheWearersAndTheCurrentKeyAlone) {
    Load();
    for (const Page& p : pages_) {
        SCOPED_TRACE(p.type);
        PressVariant(p, 2);
        EXPECT_EQ(Shown(p, p.preview), 2);
        EXPECT_EQ(Worn(p), 0);
        EXPECT_TRUE(UnlockShown(p));
        // paid[1] is the price of variant 2: 120 for the hand, 310 for the baby skin, 220 for the
        // watch. The space at the end is part of the label.
        EXPECT_EQ(Label(p), "UNLOCK " + std::to_string(p.paid[1]) + " ");
        // Asks whether the key exists, because a key never written also reads as 0 and would hide
        // a stray write.
        EXPECT_FALSE(Prefs().HasKey(p.keys.selection));
        // Back to the free variant: worn, remembered, the unlock button hidden again.
        PressVariant(p, 0);
        EXPECT_EQ(Shown(p, p.preview), 0);
        EXPECT_FALSE(UnlockShown(p));
        EXPECT_EQ(Prefs().GetInt(p.keys.selection), 0);
        EXPECT_TRUE(Prefs().HasKey(p.keys.selection));
    }
}

TEST_F(StorePagesTest, BuyingChargesOnceOnlyWithEnoughScoreAndWearsOnlyAfterTheNextPress) {
    struct Case {
        const char* what;
        int scoreAbovePrice;
        bool bought;
    };
    // The last case is the one that can catch a double charge. With price 140 the hand page starts
    // at 640 and must end at 500; a second charge would leave 360. In the first case the score is
    // already 0 at the second press.
    for (Case c : {Case{"exactly the price", 0, true}, Case{"one below the price", -1, false},
                   Case{"well above the price", 500, true}}) {
        for (const Page& p : pages_) {
            SCOPED_TRACE(p.type + ", score " + c.what);
            const int price = p.paid[2];
            const int score = price + c.scoreAbovePrice;
            // Each page and case gets its own fresh install, so neither score nor ownership leaks
            // from one round to the next.
            Load();
            Prefs().SetInt(keys::kTotalScore, score);
            PressVariant(p, 3);
            Press(p, "UnlockBtn");
            Press(p, "UnlockBtn");  // a second press must not charge again
            EXPECT_EQ(Prefs().GetInt(keys::kTotalScore), c.bought ? score - price : score);
            EXPECT_EQ(Owned(p, 3), c.bought ? 1 : 0);
            EXPECT_EQ(UnlockShown(p), !c.bought);
            EXPECT_EQ(Shown(p, p.preview), 3);
            EXPECT_EQ(Worn(p), 0) << "a purchase does not put the variant on";
            PressVariant(p, 3);
            EXPECT_EQ(Worn(p), c.bought ? 3 : 0);
            EXPECT_EQ(Prefs().GetInt(p.keys.selection), c.bought ? 3 : 0);
            // The next scene start dresses preview and wearers in what is current.
            Reload();
            EXPECT_EQ(Worn(p), c.bought ? 3 : 0);
            // Variant 3 was still in the preview before the reload. If it was not bought, the
            // preview must fall back to 0 along with the wearers.
            EXPECT_EQ(Shown(p, p.preview), c.bought ? 3 : 0);
        }
    }
}

TEST_F(StorePagesTest, TheUnlockButtonDoesNothingForTheFreeVariantOrBeforeAnyVariantButton) {
    Load();
    // The score is far above any price, so an unchanged total means the press was ignored, not
    // that the money ran out.
    Prefs().SetInt(keys::kTotalScore, 10000);
    for (const Page& p : pages_) {
        SCOPED_TRACE(p.type);
        Press(p, "UnlockBtn");  // nothing picked yet in this process
        PressVariant(p, 0);
        Press(p, "UnlockBtn");
    }
    EXPECT_EQ(Prefs().GetInt(keys::kTotalScore), 10000);
}

// Buys variants 1 and 2 on each page but expects one line per page, so the purchase of variant 2
// must not log it. All twelve purchases cost 1860 together, well within the 10000.
TEST_F(StorePagesTest, BuyingTheFirstVariantSaysSoInTheLog) {
    log::ScopedCapture log;
    Load();
    Prefs().SetInt(keys::kTotalScore, 10000);
    for (const Page& p : pages_) {
        PressVariant(p, 1);
        Press(p, "UnlockBtn");
        PressVariant(p, 2);
        Press(p, "UnlockBtn");
    }
    EXPECT_EQ(log.Count("Unlock Button Clicked first object"), static_cast<int>(pages_.size()));
}

TEST_F(StorePagesTest, TheBabySkinHasItsOwnPricesAndLabels) {
    const Page& baby = pages_[4];
    ASSERT_EQ(baby.type, "StoreManageBabySkin");
    // The scene gives this page 100 to 180, so these labels can come only from the page's own
    // prices.
    const char* labels[] = {"UNLOCK 250 ", "UNLOCK 310 ", "UNLOCK 280 ", "UNLOCK 330 ",
                            "UNLOCK 290 "};
    Load();
    for (int n = 1; n <= 5; ++n) {
        PressVariant(baby, n);
        EXPECT_EQ(Label(baby), labels[n - 1]);
    }
    // Variant 3 costs 280, so 279 is one short and must be refused. The second try does not press
    // the variant again: the refused purchase leaves it picked. Paying exactly 280 leaves 0.
    Prefs().SetInt(keys::kTotalScore, 279);
    PressVariant(baby, 3);
    Press(baby, "UnlockBtn");
    EXPECT_EQ(Owned(baby, 3), 0);
    Prefs().SetInt(keys::kTotalScore, 280);
    Press(baby, "UnlockBtn");
    EXPECT_EQ(Owned(baby, 3), 1);
    EXPECT_EQ(Prefs().GetInt(keys::kTotalScore), 0);
}

TEST_F(StorePagesTest, TheWatchShowsOneOfFourModelsInTheStoreAndOnTheWrist) {
    const Page& watch = pages_[5];
    ASSERT_TRUE(watch.watch);
    Load();
    Prefs().SetInt(watch.keys.owned[1], 1);  // model 2 owned
    // Models 1 and 3 are previewed without being owned, while 0 and 2 may be worn. Ending on 2
    // after 0 makes the checks below depend on the last press, not on the first time 2 was picked.
    for (int n : {1, 2, 3, 0, 2}) {
        PressVariant(watch, n);
        EXPECT_EQ(Shown(watch, watch.preview), n);
    }
    EXPECT_EQ(Worn(watch), 2);
    EXPECT_EQ(Prefs().GetInt(watch.keys.selection), 2);
    EXPECT_EQ(watch.variants(), 4);
}

TEST_F(StorePagesTest, AStoredVariantOutOfRangeShowsTheFreeOneLogsOnceAndKeepsTheKey) {
    // 6 is the first number past a material page's last variant, 5. The watch ends at 3, so it
    // gets 4 in that round; -1 and 99 are out of range for both kinds.
    for (int bad : {6, -1, 99}) {
        SCOPED_TRACE(bad);
        log::ScopedCapture log;
        Load();
        for (const Page& p : pages_)
            Prefs().SetInt(p.keys.selection, p.watch && bad == 6 ? 4 : bad);
        // Two scene starts read the bad value, yet the log is expected to hold one line per page.
        // The capture is made anew for each bad value, so the counts do not add up across rounds.
        Reload();
        Reload();
        for (const Page& p : pages_) {
            SCOPED_TRACE(p.type);
            EXPECT_EQ(Shown(p, p.preview), 0);
            EXPECT_EQ(Worn(p), 0);
            // The damaged number must still be stored: showing variant 0 is a fallback for
            // display, not a repair of the prefs.
            EXPECT_EQ(Prefs().GetInt(p.keys.selection), p.watch && bad == 6 ? 4 : bad);
            const std::string value = std::to_string(p.watch && bad == 6 ? 4 : bad);
            const std::string top = p.watch ? "3" : "5";
            EXPECT_EQ(log.Count(p.type + ": the stored variant " + value + " under \"" +
                                std::string(p.keys.selection) + "\" is not 0 to " + top +
                                "; showing variant 0"),
                      1);
        }
    }
}

TEST_F(StorePagesTest, APageWithTooFewLooksOrPricesOrAnUnknownSurfaceDoesNotLoad) {
    struct Case {
        std::string override;
        std::string expected;
    };
    // The first two lists are too short. The last two have the right length, so they get past the
    // count checks and fail on a value inside: a price of -5 and a surface name that does not
    // exist.
    for (const Case& c :
         {Case{R"("handMatLists": [{"color": [1, 1, 1, 1]}])", "handMatLists needs 6 looks, has 1"},
          Case{R"("MatPriceArr": [10, 20])", "MatPriceArr needs 5 prices, has 2"},
          Case{R"("MatPriceArr": [10, 20, -5, 1, 2])", "negative price"},
          Case{R"("handMatLists": [{"surface": "Velvet"}, {}, {}, {}, {}, {}])",
               "unknown surface \"Velvet\""}}) {
        SCOPED_TRACE(c.override);
        // Builds the engine by hand, because the fixture's Start() treats a scene that does not
        // load as a test failure, and here the error text is the result wanted.
        engine::EngineConfig config;
        config.assetsDir =
            testing_support::WriteAssets({{{"Test", StoreScene(pages_, c.override)}}, {}});
        engine::Engine e(std::move(config), game::RegisterGameTypes);
        ASSERT_EQ(e.Init(), "");
        const std::string error = e.LoadScene(0);
        // Looks for the expected words anywhere in the message, so text around them may change
        // freely.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
