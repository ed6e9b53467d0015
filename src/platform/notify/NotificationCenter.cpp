/*
 * Keeps a list of reminders, each with the time it fires next, and saves the whole list whenever
 * it changes. The constructor loads the saved schedule and checks its fields; one fault anywhere
 * sets the stored data aside and leaves the list empty. Send adds a reminder or overwrites the one
 * with the same id, Cancel removes it, and TakeDue returns what has come due and moves repeats on.
 * Status runs TakeDue first, so even a query can change the schedule and save it.
 */
#include "platform/notify/NotificationCenter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/file/JsonText.h"
#include "platform/log/Log.h"
#include "platform/log/MessageText.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Whole seconds since the Unix epoch, the unit of fireTime and nextFire.
std::int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The keys must match those FromJson reads. A nextFire of kNever is written as the plain number,
// which FromJson recognises again.
Json ToJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    return {{"id", s.id},
            {"channel", s.channel},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime},
            {"repeatSeconds", n.repeatSeconds},
            {"nextFire", s.nextFire},
            {"delivered", s.delivered}};
}

// Reads the schedule's fields one by one, each checked for its type and range, and remembers the
// first fault. The reader reports by return value: the browser build catches no exceptions.
class EntryReader {
public:
    // Keeps a reference to `entry`, which must outlive the reader. `at` is the entry's path, such
    // as "/notifications/3", and starts the error message.
    EntryReader(const Json& entry, std::string at) : entry_(entry), at_(std::move(at)) {}

    // Without a fallback a missing key is a fault; with one, `out` takes the fallback. After a
    // range fault `out` may already hold the refused value, so callers must go by the return
    // value.
    bool Int64(const char* key, std::int64_t low, std::int64_t high, std::int64_t& out,
               std::optional<std::int64_t> fallback = std::nullopt) {
        const Json* v = Find(key, !fallback.has_value());
        if (!v) {
            if (fallback) out = *fallback;
            // Find returns null both for a missing optional key and after a fault; ok_ tells the
            // two apart.
            return ok_;
        }
        const std::string range =
            "an integer from " + std::to_string(low) + " to " + std::to_string(high);
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            // Compared as unsigned before the cast: 18446744073709551615 would otherwise turn into
            // -1 and could pass the range check below. A negative `high` is tested first because
            // its own cast would give a huge limit.
            if (high < 0 || u > static_cast<std::uint64_t>(high)) return Fail(key, range);
            out = static_cast<std::int64_t>(u);
        } else if (v->is_number_integer()) {
            out = v->get<std::int64_t>();
        } else {
            return Fail(key, range);
        }
        if (out < low || out > high) return Fail(key, range);
        return true;
    }
    bool Text(const char* key, std::string& out, bool required = true) {
        const Json* v = Find(key, required);
        if (!v) return ok_;
        if (!v->is_string()) return Fail(key, "a string");
        const auto& text = v->get_ref<const std::string&>();
        if (text.size() > kMaxNotificationTextBytes)
            return Fail(
                key, "a string of at most " + std::to_string(kMaxNotificationTextBytes) + " bytes");
        out = text;
        return true;
    }
    bool Flag(const char* key, bool& out) {
        const Json* v = Find(key, false);
        if (!v) return ok_;
        if (!v->is_boolean()) return Fail(key, "true or false");
        out = v->get<bool>();
        return true;
    }
    const std::string& error() const { return error_; }

private:
    // Once a fault is recorded nothing more is looked up, so later reads fail without touching the
    // message.
    const Json* Find(const char* key, bool required) {
        if (!ok_) return nullptr;
        const auto it = entry_.find(key);
        if (it != entry_.end()) return &*it;
        if (required) Fail(key, "a value; it is missing");
        return nullptr;
    }
    bool Fail(const char* key, const std::string& expected) {
        if (ok_) error_ = at_ + "/" + key + ": expected " + expected;
        ok_ = false;
        return false;
    }

    const Json& entry_;
    std::string at_;
    std::string error_;
    bool ok_ = true;
};

// A time the schedule can hold: far enough from the ends of int64 that the arithmetic of a repeat
// cannot overflow.
constexpr std::int64_t kMaxTime = std::int64_t{1} << 52;
// Lies beyond kMaxTime, so the normal range check would refuse it and FromJson has to test for it
// separately.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

std::optional<ScheduledNotification> FromJson(const Json& j, const std::string& at,
                                              std::string& error) {
    if (!j.is_object()) {
        error = at + ": expected an object";
        return std::nullopt;
    }
    ScheduledNotification s;
    EntryReader r(j, at);
    // Read as 64 bits but limited to the range of int, so the cast at the end loses nothing. The
    // chain below stops at the first fault, and its result can be dropped because the reader's
    // error text tells the same.
    std::int64_t id = 0;
    (void)(r.Int64("id", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), id) &&
           r.Text("channel", s.channel) && r.Text("title", s.notification.title) &&
           r.Text("text", s.notification.text) &&
           r.Text("smallIcon", s.notification.smallIcon, false) &&
           r.Text("largeIcon", s.notification.largeIcon, false) &&
           r.Int64("fireTime", -kMaxTime, kMaxTime, s.notification.fireTime) &&
           r.Int64("repeatSeconds", 0, kMaxNotificationRepeatSeconds, s.notification.repeatSeconds,
                   0) &&
           r.Flag("delivered", s.delivered));
    if (!r.error().empty()) {
        error = r.error();
        return std::nullopt;
    }
    // A one-off reminder that has fired waits for ever.
    const auto next = j.find("nextFire");
    // fireTime has to be read by now, as it is the fallback: an entry without nextFire is due at
    // its first firing time.
    if (next != j.end() && next->is_number_integer() && next->get<std::int64_t>() == kNever) {
        s.nextFire = kNever;
    } else if (!r.Int64("nextFire", -kMaxTime, kMaxTime, s.nextFire, s.notification.fireTime)) {
        error = r.error();
        return std::nullopt;
    }
    s.id = static_cast<int>(id);
    return s;
}

// Clamps in place and returns whether the time was already within range.
bool ClampedTime(std::int64_t& t) {
    const std::int64_t clamped = std::clamp(t, -kMaxTime, kMaxTime);
    const bool same = clamped == t;
    t = clamped;
    return same;
}

// Reads the whole schedule; returns "" or what is wrong.
std::string ParseSchedule(const std::string& bytes, std::vector<ScheduledNotification>& list) {
    JsonText doc = ParseJsonText(bytes, {.maxDepth = kMaxScheduleDepth, .allowComments = false});
    if (!doc.ok) return doc.where + ": " + doc.error;
    if (!doc.value.is_object()) return "/: expected a JSON object";
    const auto entries = doc.value.find("notifications");
    // A document without the key is an empty schedule, not a fault.
    if (entries == doc.value.end()) return "";
    if (!entries->is_array()) return "/notifications: expected an array";
    if (entries->size() > kMaxScheduledNotifications)
        return "/notifications: more than " + std::to_string(kMaxScheduledNotifications) +
               " notifications";
    std::string error;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        auto s = FromJson((*entries)[i], "/notifications/" + std::to_string(i), error);
        if (!s) return error;
        // Find returns the first match for an id, so a second entry with the same id could never
        // be reached.
        if (std::any_of(list.begin(), list.end(), [&](const auto& o) { return o.id == s->id; }))
            return "/notifications/" + std::to_string(i) + "/id: the id " + std::to_string(s->id) +
                   " is scheduled twice";
        // Entries are added as they pass, so after a later fault the list holds the earlier ones;
        // Load clears it then.
        list.push_back(std::move(*s));
    }
    return "";
}

}  // namespace

const char* ToString(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unavailable:
            return "unavailable";
        case NotificationStatus::Unknown:
            return "unknown";
        case NotificationStatus::Scheduled:
            return "scheduled";
        case NotificationStatus::Delivered:
            return "delivered";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

// `storage` may be null: reminders then live in memory only and Status answers Unavailable. An
// empty `now` means the system clock; a test can pass its own.
NotificationCenter::NotificationCenter(std::unique_ptr<PrefsStorage> storage,
                                       std::function<std::int64_t()> now)
    : storage_(std::move(storage)), now_(std::move(now)) {
    Load();
}

std::int64_t NotificationCenter::Now() const {
    return now_ ? now_() : SystemNow();
}

void NotificationCenter::Load() {
    if (!storage_) return;
    PrefsLoadResult loaded = storage_->Load();
    // Nothing saved yet is the normal first start, so there is no warning.
    if (loaded.status == PrefsReadStatus::Missing) return;
    if (loaded.status == PrefsReadStatus::Ok) {
        if (loaded.bytes.size() > kMaxScheduleBytes)
            loaded.error = "larger than " + std::to_string(kMaxScheduleBytes) + " bytes";
        else
            loaded.error = ParseSchedule(loaded.bytes, list_);
        if (loaded.error.empty()) return;
        list_.clear();
    }
    // Reached when the read itself failed, when the data is too large and when parsing found a
    // fault. Setting it aside now keeps it apart from what the next Save writes.
    const PrefsSetAsideResult aside = storage_->SetAside();
    log::Warning("The notification schedule " + storage_->Describe() + " could not be read (" +
                 loaded.error + "); it was set aside" +
                 (aside.ok ? " as " + aside.location : " (failed: " + aside.error + ")") +
                 " and the schedule starts empty");
}

void NotificationCenter::Save() {
    if (!storage_) return;
    Json doc{{"notifications", Json::array()}};
    for (const auto& s : list_)
        doc["notifications"].push_back(ToJson(s));
    // The "channels" key appears only once a channel is registered, as push_back turns the fresh
    // null value into an array. ParseSchedule does not read it back.
    for (const auto& c : channels_)
        doc["channels"].push_back({{"id", c.id}, {"name", c.name}, {"importance", c.importance}});
    // Compact, and what JSON cannot hold (bytes that are not UTF-8) replaced rather than thrown.
    if (PrefsSaveResult saved =
            storage_->Save(doc.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
        !saved.ok)
        log::Warning("The notification schedule could not be saved: " + saved.error);
}

// The pointer leads into the vector, so it must not be kept across an insertion or removal.
ScheduledNotification* NotificationCenter::Find(int id) {
    auto it = std::find_if(list_.begin(), list_.end(), [id](const auto& s) { return s.id == id; });
    return it == list_.end() ? nullptr : &*it;
}

// Does not save by itself; the channel is written along with the next change to the schedule.
// Registering a known id again replaces its entry.
void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

void NotificationCenter::Refresh() {
    // What fired while the game was closed is on display now.
    (void)TakeDue();
}

NotificationStatus NotificationCenter::Status(int id) {
    if (!storage_) return NotificationStatus::Unavailable;
    // Brings the delivered flags up to date first. The entries that TakeDue returns are dropped
    // here, so a later TakeDue does not return the same firing again.
    Refresh();
    const ScheduledNotification* s = Find(id);
    if (!s) return NotificationStatus::Unknown;
    return s->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void NotificationCenter::Cancel(int id) {
    const auto before = list_.size();
    std::erase_if(list_, [id](const auto& s) { return s.id == id; });
    if (list_.size() != before) Save();
    // Called for an unknown id too, and after the save, so a handler already sees the schedule
    // without the reminder.
    if (onCancelled) onCancelled(id);
}

// An id that is not scheduled yet is simply added.
void NotificationCenter::Replace(int id, const Notification& n, const std::string& channel) {
    Send(n, channel, id);
}

void NotificationCenter::Send(const Notification& n, const std::string& channel, int id) {
    // Starts as not delivered, so sending an id again also resets a reminder that has fired.
    ScheduledNotification s{id, channel, n, n.fireTime, false};
    // A negative repeat becomes 0, a one-off. Unlike a clamped time, this is not logged.
    s.notification.repeatSeconds =
        std::clamp<std::int64_t>(n.repeatSeconds, 0, kMaxNotificationRepeatSeconds);
    if (!ClampedTime(s.notification.fireTime))
        log::Warning("The notification " + std::to_string(id) +
                     " fires at a time the schedule cannot hold; it was moved to the nearest one");
    // Taken after the clamping, since TakeDue relies on nextFire being within kMaxTime or kNever.
    s.nextFire = s.notification.fireTime;
    // Uses the limit that EntryReader::Text checks on loading, where one longer text would make
    // the whole schedule unreadable.
    for (std::string* text : {&s.channel, &s.notification.title, &s.notification.text,
                              &s.notification.smallIcon, &s.notification.largeIcon}) {
        *text = ToValidUtf8(*text, kMaxNotificationTextBytes);
    }
    // Looked up before the size check, so a full schedule can still have its reminders replaced.
    if (ScheduledNotification* old = Find(id)) {
        *old = s;
    } else if (list_.size() >= kMaxScheduledNotifications) {
        log::Warning("The notification " + std::to_string(id) + " was not scheduled: the " +
                     "schedule already holds " + std::to_string(kMaxScheduledNotifications));
        return;
    } else {
        list_.push_back(s);
    }
    Save();
}

std::vector<ScheduledNotification> NotificationCenter::TakeDue() {
    std::vector<ScheduledNotification> due;
    const std::int64_t now = Now();
    for (auto& s : list_) {
        if (s.nextFire > now) continue;
        // Set before the copy is made, so the returned entry is marked too; its nextFire still
        // holds the time that just came due. A repeating reminder keeps the flag from its first
        // firing on.
        s.delivered = true;
        due.push_back(s);
        // With nextFire 100, a repeat of 60 and now 250, periods is 150 / 60 + 1 = 3 and the next
        // firing is 280, the first one after now. A reminder due exactly now gets 0 + 1 = 1 period
        // and so moves on as well.
        if (s.notification.repeatSeconds > 0 && now < kMaxTime) {
            // Once per missed period is enough: show it once and move on past now. Both times
            // are within kMaxTime, so none of this overflows.
            const std::int64_t periods = (now - s.nextFire) / s.notification.repeatSeconds + 1;
            s.nextFire = std::min(kMaxTime, s.nextFire + periods * s.notification.repeatSeconds);
        } else {
            s.nextFire = std::numeric_limits<std::int64_t>::max();
        }
    }
    // Status comes through here on each call, so the schedule is written only when something
    // fired.
    if (!due.empty()) Save();
    return due;
}

}  // namespace engine
