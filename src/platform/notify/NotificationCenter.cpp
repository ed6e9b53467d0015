#include "platform/notify/NotificationCenter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/log/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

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

ScheduledNotification FromJson(const Json& j) {
    ScheduledNotification s;
    s.id = j.at("id").get<int>();
    s.channel = j.at("channel").get<std::string>();
    s.notification.title = j.at("title").get<std::string>();
    s.notification.text = j.at("text").get<std::string>();
    s.notification.smallIcon = j.value("smallIcon", "");
    s.notification.largeIcon = j.value("largeIcon", "");
    s.notification.fireTime = j.at("fireTime").get<std::int64_t>();
    s.notification.repeatSeconds = std::max<std::int64_t>(0, j.value("repeatSeconds", 0));
    s.nextFire = j.value("nextFire", s.notification.fireTime);
    s.delivered = j.value("delivered", false);
    return s;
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
    return "?";
}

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
    if (loaded.status == PrefsReadStatus::Missing) return;
    if (loaded.status == PrefsReadStatus::Ok) {
        const Json doc = Json::parse(loaded.bytes, nullptr, false);
        try {
            if (!doc.is_object()) throw std::runtime_error("not a JSON object");
            for (const Json& j : doc.value("notifications", Json::array()))
                list_.push_back(FromJson(j));
            return;
        } catch (const std::exception& e) {
            loaded.error = e.what();
            list_.clear();
        }
    }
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
    for (const auto& c : channels_)
        doc["channels"].push_back({{"id", c.id}, {"name", c.name}, {"importance", c.importance}});
    if (PrefsSaveResult saved = storage_->Save(doc.dump(2) + "\n"); !saved.ok)
        log::Warning("The notification schedule could not be saved: " + saved.error);
}

ScheduledNotification* NotificationCenter::Find(int id) {
    auto it = std::find_if(list_.begin(), list_.end(), [id](const auto& s) { return s.id == id; });
    return it == list_.end() ? nullptr : &*it;
}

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
    Refresh();
    const ScheduledNotification* s = Find(id);
    if (!s) return NotificationStatus::Unknown;
    return s->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void NotificationCenter::Cancel(int id) {
    const auto before = list_.size();
    std::erase_if(list_, [id](const auto& s) { return s.id == id; });
    if (list_.size() != before) Save();
    if (onCancelled) onCancelled(id);
}

void NotificationCenter::Replace(int id, const Notification& n, const std::string& channel) {
    Send(n, channel, id);
}

void NotificationCenter::Send(const Notification& n, const std::string& channel, int id) {
    ScheduledNotification s{id, channel, n, n.fireTime, false};
    s.notification.repeatSeconds = std::max<std::int64_t>(0, n.repeatSeconds);
    if (ScheduledNotification* old = Find(id))
        *old = s;
    else
        list_.push_back(s);
    Save();
}

std::vector<ScheduledNotification> NotificationCenter::TakeDue() {
    std::vector<ScheduledNotification> due;
    const std::int64_t now = Now();
    for (auto& s : list_) {
        if (s.nextFire > now) continue;
        s.delivered = true;
        due.push_back(s);
        if (s.notification.repeatSeconds > 0) {
            // Once per missed period is enough: show it once and move on past now.
            const std::int64_t periods = (now - s.nextFire) / s.notification.repeatSeconds + 1;
            s.nextFire += periods * s.notification.repeatSeconds;
        } else {
            s.nextFire = std::numeric_limits<std::int64_t>::max();
        }
    }
    if (!due.empty()) Save();
    return due;
}

}  // namespace engine
