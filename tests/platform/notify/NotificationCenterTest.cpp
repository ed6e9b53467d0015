// The reminder schedule: kept across restarts, one entry per id, delivered once its time came.

#include "platform/notify/NotificationCenter.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// Drives NotificationCenter with a clock moved by hand and storage that is either a real file or
// memory, so that restarts and long waits take no time. A restart is played by destroying one
// center and building another on the same saved text; the constructor loads the schedule, and
// later changes are written back. Fn() captures this Clock by pointer, so the Clock must outlive
// each center that uses it, and a change to now is seen at once.
struct Clock {
    std::int64_t now = 1'000'000;
    std::function<std::int64_t()> Fn() {
        return [this] { return now; };
    }
};

// The time is absolute, in the clock's seconds; a repeat of 0 makes a one-off reminder.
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
    // Each call loads the schedule anew from the same file, which is what a relaunch does.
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
        // Replace and then Send with the same id must each overwrite the entry, leaving one.
        second.Replace(111, Reminder(clock.now + 900, 900), "hollin_notification");
        second.Send(Reminder(clock.now + 900, 900), "hollin_notification", 111);
    }
    NotificationCenter third = open();
    ASSERT_EQ(third.Scheduled().size(), 1u);
    // The clock stands at 1,000,600, so the time is 1,001,500 from the second launch, not the
    // 1,000,900 of the first.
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
    // The clock now equals the fire time exactly, and that already counts as due.
    clock.now += 60;
    EXPECT_EQ(kept.TakeDue().size(), 2u);
    EXPECT_TRUE(kept.TakeDue().empty()) << "each time shows once";
    EXPECT_EQ(kept.Status(111), NotificationStatus::Delivered);
    // After firing at 1,000,060 the next time is 1,000,120. The clock jumps to 1,000,660, so ten
    // times have passed, and they are delivered as one.
    clock.now += 60 * 10;  // the game was closed for ten periods
    const auto due = kept.TakeDue();
    ASSERT_EQ(due.size(), 1u) << "only the repeating one, and once";
    EXPECT_EQ(due[0].id, 111);
    kept.Cancel(111);
    EXPECT_EQ(kept.Status(111), NotificationStatus::Unknown);
}

TEST(NotificationCenter, ADamagedFileIsSetAsideAndTheScheduleStartsEmpty) {
    const auto dir = testing_support::FreshFolder("notify-bad");
    testing_support::WriteFile(dir / "notifications.json",
                               "{\"notifications\": [{\"id\": \"x\"}]}");
    NotificationCenter center(std::make_unique<FilePrefsStorage>(dir, "notifications.json"));
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.damaged"));
}

// Each of these is set aside with what is wrong, and the game starts with an empty schedule:
// none may crash, hang or wrap a number.
TEST(NotificationCenter, EachDamagedScheduleIsSetAsideWithItsReason) {
    // The fields an entry needs besides its id. Rows put the id, and any bad field, in front, so
    // the rest of the entry cannot be what is refused.
    const std::string entry = R"("channel": "c", "title": "T", "text": "B", "fireTime": 5)";
    const auto one = [&](const std::string& fields) {
        return R"({"notifications": [{)" + fields + "}]}";
    };
    // Ids 0 to 64 make 65 entries, one over the limit; they differ, so the duplicate id check
    // cannot be what stops them.
    std::string many = R"({"notifications": [)";
    for (int i = 0; i < 65; ++i)
        many += (i ? ", {\"id\": " : "{\"id\": ") + std::to_string(i) + ", " + entry + "}";
    many += "]}";
    // Numbers sit just outside what is taken: 2147483648 is one past the largest 32-bit signed
    // integer. The repeat and nextFire rows use the ends of the 64-bit range, where adding or
    // subtracting a period could overflow. Reasons are matched as parts of the log line, so limits
    // spelled after "from" or "to" are left open.
    const struct {
        std::string text;
        std::string reason;
    } rows[] = {
        {"{{{", "/: malformed JSON at byte 2"},
        {"[]", "/: expected a JSON object"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested more than 8 levels deep"},
        {one(R"("id": "x", )" + entry), "/notifications/0/id: expected an integer from"},
        {one(R"("id": 1e39, )" + entry), "/notifications/0/id: expected an integer from"},
        {one(R"("id": 2147483648, )" + entry), "/notifications/0/id: expected an integer from"},
        {one(R"("id": 1, "repeatSeconds": 9223372036854775807, )" + entry),
         "/notifications/0/repeatSeconds: expected an integer from 0 to"},
        {one(R"("id": 1, "nextFire": -9223372036854775808, "repeatSeconds": 60, )" + entry),
         "/notifications/0/nextFire: expected an integer from"},
        {one(R"("id": 1, "channel": "c", "title": 7, "text": "B", "fireTime": 5)"),
         "/notifications/0/title: expected a string"},
        {one(R"("id": 1, "id": 2, )" + entry), "the key \"id\" appears twice"},
        {R"({"notifications": [{"id": 1, )" + entry + R"(}, {"id": 1, )" + entry + "}]}",
         "/notifications/1/id: the id 1 is scheduled twice"},
        {many, "/notifications: more than 64 notifications"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 120));
        // Must exist before the center, whose constructor reads the text and logs the reason.
        log::ScopedCapture log;
        auto owned = std::make_unique<MemoryPrefsStorage>(row.text);
        // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
        // reference holds as long as the center lives.
        MemoryPrefsStorage& storage = *owned;
        Clock clock;
        NotificationCenter center(std::move(owned), clock.Fn());
        EXPECT_TRUE(center.Scheduled().empty());
        ASSERT_EQ(storage.setAside.size(), 1u);
        EXPECT_EQ(storage.setAside[0], row.text);
        // A damaged file gives one line, with the first reason and the outcome together.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(row.reason), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find("the schedule starts empty"), std::string::npos);
    }
}

// The writer keeps to what the reader takes: a schedule at every limit, with texts that JSON
// must escape six bytes for one and bytes that are not UTF-8, loads back whole.
TEST(NotificationCenter, AFullScheduleAtItsLimitsLoadsBack) {
    Clock clock;
    std::string saved;  // the file, kept past the center that owns its storage
    {
        auto owned = std::make_unique<MemoryPrefsStorage>();
        MemoryPrefsStorage& storage = *owned;
        NotificationCenter center(std::move(owned), clock.Fn());
        // Both values are the largest 64-bit number, so computing a next time as their plain sum
        // would overflow.
        Notification n = Reminder(std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::max());
        n.title = std::string(5000, '\x01');
        n.text = std::string(5000, '\xff');
        // Sends 65 reminders with ids 0 to 64; the schedule stays at 64.
        for (int id = 0; id < static_cast<int>(kMaxScheduledNotifications) + 1; ++id)
            center.Send(n, std::string(5000, '\x02'), id);
        EXPECT_EQ(center.Scheduled().size(), kMaxScheduledNotifications);
        ASSERT_TRUE(storage.file.has_value());
        EXPECT_LE(storage.file->size(), kMaxScheduleBytes);
        // The first newline found is the last byte, so there is no other.
        EXPECT_EQ(storage.file->find('\n'), storage.file->size() - 1) << "written compactly";
        // Copied here because the storage is destroyed with its center at the end of this block.
        saved = *storage.file;
    }
    log::ScopedCapture log;
    auto again = std::make_unique<MemoryPrefsStorage>(saved);
    NotificationCenter center(std::move(again), clock.Fn());
    for (const auto& line : log.Lines())
        ADD_FAILURE() << line.text;
    ASSERT_EQ(center.Scheduled().size(), kMaxScheduledNotifications);
    const ScheduledNotification& s = center.Scheduled().back();
    // The repeat was sent as the 64-bit maximum and comes back as the limit: values are cut down
    // on the way in, where the reader would refuse them.
    EXPECT_EQ(s.notification.repeatSeconds, kMaxNotificationRepeatSeconds);
    EXPECT_EQ(s.notification.title, std::string(kMaxNotificationTextBytes, '\x01'));
    // A reminder at the far end of time never comes due, and a due one past it does not wrap.
    EXPECT_TRUE(center.TakeDue().empty());
}

// A one-off reminder that fired waits for ever, and says so in the file; that file loads back.
TEST(NotificationCenter, AFiredOneOffReminderStaysDeliveredAfterARestart) {
    Clock clock;
    std::string saved;
    {
        auto owned = std::make_unique<MemoryPrefsStorage>();
        MemoryPrefsStorage& storage = *owned;
        NotificationCenter center(std::move(owned), clock.Fn());
        // Already ten seconds late when sent, so it is due at the first TakeDue.
        center.Send(Reminder(clock.now - 10, 0), "c", 111);
        ASSERT_EQ(center.TakeDue().size(), 1u);
        // Taken after TakeDue, so the text holds the delivered state and not just the reminder as
        // sent.
        saved = storage.file.value_or("");
    }
    log::ScopedCapture log;
    NotificationCenter center(std::make_unique<MemoryPrefsStorage>(saved), clock.Fn());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(center.Status(111), NotificationStatus::Delivered);
    // Its time is still in the past, so without the saved delivered state it would fire again.
    EXPECT_TRUE(center.TakeDue().empty());
}

}  // namespace
