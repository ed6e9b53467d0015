// The reminder schedule: kept across restarts, one entry per id, delivered once its time came.

#include "platform/notify/NotificationCenter.h"

#include <gtest/gtest.h>

#include "platform/prefs/FilePrefsStorage.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// Drives the reminder schedule with a hand-set clock, so due times are reached by adding seconds
// instead of waiting. Each test builds a center over a storage and a clock function, sends
// reminders under fixed ids, moves `now`, then reads the status or takes what is due. The function
// captures `this`, so a Clock has to outlive the centers that hold it.
struct Clock {
    std::int64_t now = 1'000'000;
    std::function<std::int64_t()> Fn() {
        return [this] { return now; };
    }
};

Notification Reminder(std::int64_t at, std::int64_t repeat) {
    Notification n;
    n.title = "T";
    n.text = "B";
    n.fireTime = at;
    n.repeatSeconds = repeat;
    return n;
}

TEST(NotificationCenter, TheScheduleSurvivesARestartAndIsReplacedNotDuplicated) {
    const auto dir = testing_support::FreshFolder("notify");
    Clock clock;
    // Each call makes a new storage on the same folder and file, so what a later center knows can
    // only have come from disk.
    auto open = [&] {
        return NotificationCenter(std::make_unique<FilePrefsStorage>(dir, "notifications.json"),
                                  clock.Fn());
    };
    {
        NotificationCenter first = open();
        EXPECT_EQ(first.Status(111), NotificationStatus::Unknown);
        first.Send(Reminder(clock.now + 900, 900), "hollin_notification", 111);
    }
    clock.now += 600;  // relaunched ten minutes later
    {
        NotificationCenter second = open();
        EXPECT_EQ(second.Status(111), NotificationStatus::Scheduled);
        // Replace and then Send go to an id that is already scheduled, and both have to overwrite
        // its entry, not add a second one.
        second.Replace(111, Reminder(clock.now + 900, 900), "hollin_notification");
        second.Send(Reminder(clock.now + 900, 900), "hollin_notification", 111);
    }
    NotificationCenter third = open();
    ASSERT_EQ(third.Scheduled().size(), 1u);
    // The first reminder was for 1'000'900 and the new one is for 1'001'500, so this also shows
    // that the newer time won.
    EXPECT_EQ(third.Scheduled()[0].nextFire, clock.now + 900);
    EXPECT_EQ(third.Scheduled()[0].channel, "hollin_notification");
}

TEST(NotificationCenter, AReminderFiresOnceWhenDueAndRepeatsAtItsInterval) {
    Clock clock;
    NotificationCenter center(nullptr, clock.Fn());
    EXPECT_EQ(center.Status(111), NotificationStatus::Unavailable) << "no storage: no service";
    NotificationCenter kept(std::make_unique<MemoryPrefsStorage>(), clock.Fn());
    kept.Send(Reminder(clock.now + 60, 60), "c", 111);
    kept.Send(Reminder(clock.now + 60, 0), "c", 5);
    EXPECT_TRUE(kept.TakeDue().empty());
    // `now` equals the fire time exactly, and that already counts as due.
    clock.now += 60;
    EXPECT_EQ(kept.TakeDue().size(), 2u);
    EXPECT_TRUE(kept.TakeDue().empty()) << "each time shows once";
    EXPECT_EQ(kept.Status(111), NotificationStatus::Delivered);
    // Missed periods are not replayed one by one: ten intervals of 60 s give a single entry.
    clock.now += 60 * 10;  // the game was closed for ten periods
    const auto due = kept.TakeDue();
    ASSERT_EQ(due.size(), 1u) << "only the repeating one, and once";
    EXPECT_EQ(due[0].id, 111);
    kept.Cancel(111);
    EXPECT_EQ(kept.Status(111), NotificationStatus::Unknown);
}

TEST(NotificationCenter, ADamagedFileIsSetAsideAndTheScheduleStartsEmpty) {
    const auto dir = testing_support::FreshFolder("notify-bad");
    // This is well-formed JSON with an id of the wrong type, so the entries are checked as well as
    // the syntax.
    testing_support::WriteFile(dir / "notifications.json",
                               "{\"notifications\": [{\"id\": \"x\"}]}");
    NotificationCenter center(std::make_unique<FilePrefsStorage>(dir, "notifications.json"));
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.damaged"));
}

}  // namespace
