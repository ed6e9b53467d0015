/*
 * Keeps int32 and float values in a sorted table in memory and writes the whole table to storage
 * after it changes. Load fills the table once; after that Write marks it dirty, and Tick or Flush
 * encodes it and passes the text to the writer. `dirty_` means the table holds changes not yet
 * handed over, `behind_` that a hand-over's result has not been collected; a failed result turns
 * back into `dirty_`. A load that ends in KeptDamaged or read-only blocks saving for the life of
 * the store, through CanSave.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/log/MessageText.h"
#include "platform/prefs/PrefsFormat.h"

namespace engine {

PreferenceStore::PreferenceStore(std::unique_ptr<PrefsStorage> storage,
                                 PreferenceStoreSettings settings)
    : storage_(std::move(storage)), settings_(settings) {
    // Reads before the writer exists, so the first read cannot overlap a save of this store. The
    // writer is given `*storage_`; being declared later, it is also destroyed before the storage.
    Load();
    writer_ = std::make_unique<PrefsWriter>(*storage_, settings_.saveBehindOnAThread);
}

PreferenceStore::~PreferenceStore() {
    (void)Flush();
}

void PreferenceStore::Load() {
    const std::string where = storage_->Describe();
    PrefsLoadResult loaded = storage_->Load();
    // Set before the switch, because DropUnwritableKeys and the choice between keeping and moving
    // a bad file both depend on it.
    readOnly_ = !loaded.readOnly.empty();
    if (readOnly_) {
        log::Warning("prefs: " + loaded.readOnly + "; this one reads the saves from " + where +
                     " but saves nothing (its changes last until it closes)");
    }
    std::string problem;
    switch (loaded.status) {
        case PrefsReadStatus::Missing:
            loadStatus_ = PrefsLoadStatus::Fresh;
            return;
        case PrefsReadStatus::Failed:
            problem = "could not be read (" + loaded.error + ")";
            break;
        case PrefsReadStatus::Ok: {
            PrefsParseResult parsed = ParsePrefs(loaded.bytes);
            if (parsed.ok) {
                table_ = std::move(parsed.table);
                loadStatus_ = PrefsLoadStatus::Loaded;
                DropUnwritableKeys(where);
                return;
            }
            problem = "is damaged (" + parsed.error + ")";
            break;
        }
    }

    if (readOnly_) {
        // The file belongs to the instance that writes the folder: leave it where it is.
        loadStatus_ = PrefsLoadStatus::KeptDamaged;
        log::Warning("prefs: the saved file " + where + " " + problem + "; starting from defaults");
        return;
    }
    // Keep the bad file for whoever wants to look at it, and start over beside it.
    PrefsSetAsideResult aside = storage_->SetAside();
    if (aside.ok) {
        loadStatus_ = PrefsLoadStatus::SetAside;
        log::Warning("prefs: the saved file " + where + " " + problem + "; moved it to " +
                     aside.location + " and starting from defaults");
    } else {
        // CanSave refuses from here on; otherwise the first save after a change would replace the
        // file that could not be moved.
        loadStatus_ = PrefsLoadStatus::KeptDamaged;
        log::Error("prefs: the saved file " + where + " " + problem +
                   " and could not be moved aside (" + aside.error +
                   "); starting from defaults and not saving this run, so the file is kept");
    }
}

void PreferenceStore::DropUnwritableKeys(const std::string& where) {
    // The file format can hold any bytes in a key; the game's JSON (the trace, recordings, the
    // page's state) only UTF-8. Such a key is no key of the game's: drop it, keep the rest.
    std::size_t dropped = 0;
    std::string first;
    for (auto it = table_.begin(); it != table_.end();) {
        if (IsValidUtf8(it->first)) {
            ++it;
            continue;
        }
        // Copied before the erase, which destroys the key along with its entry; erase then returns
        // the next entry to look at.
        if (dropped++ == 0) first = it->first;
        it = table_.erase(it);
    }
    if (dropped == 0) return;
    // Bytes outside printable ASCII become hex escapes, so the log line stays readable: 0xFF is
    // shown as \xff.
    std::string shown;
    for (unsigned char c : ShortForMessage(first))
        shown += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c))
                                       : "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) +
                                             "0123456789abcdef"[c & 0xF];
    log::Warning("prefs: the saved file " + where + " holds " + std::to_string(dropped) +
                 (dropped == 1 ? " key that is" : " keys that are") + " not valid UTF-8 (\"" +
                 shown + "\"); dropped " + (dropped == 1 ? "it" : "them") + " and kept the rest");
    dirty_ = !readOnly_;  // the next save leaves them out of the file
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return table_.find(key) != table_.end();
}

std::int32_t PreferenceStore::GetInt(std::string_view key) const {
    auto it = table_.find(key);
    if (it == table_.end()) return 0;
    // Types are not converted: a key holding the float 3.0 reads as 0 here, although HasKey says
    // true.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : 0;
}

float PreferenceStore::GetFloat(std::string_view key) const {
    auto it = table_.find(key);
    if (it == table_.end()) return 0.0f;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : 0.0f;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    // Write also returns true for an unchanged value, so the observer hears repeated writes too,
    // but not refused ones.
    if (Write(key, value) && intObserver_) intObserver_(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    (void)Write(key, value);
}

bool PreferenceStore::Write(std::string_view key, PrefValue value) {
    auto it = table_.find(key);
    if (it != table_.end()) {
        // Type and bits both count: int 1 over float 1.0 is a change, and so is -0.0 over 0.0.
        if (SamePrefValue(it->second, value)) return true;  // nothing new to save
        it->second = value;
        dirty_ = true;
        return true;
    }
    // The limits below concern new keys only, so a full table still accepts new values for the
    // keys it holds.
    if (key.size() > kMaxPrefKeyBytes) {
        log::Error("prefs: refused a key of " + std::to_string(key.size()) + " bytes (at most " +
                   std::to_string(kMaxPrefKeyBytes) + ")");
        return false;
    }
    if (!IsValidUtf8(key)) {
        log::Error("prefs: refused a key that is not valid UTF-8");
        return false;
    }
    if (table_.size() >= kMaxPrefEntries) {
        log::Error("prefs: refused a new key, the store already holds " +
                   std::to_string(kMaxPrefEntries) + " keys");
        return false;
    }
    table_.emplace(std::string(key), value);
    dirty_ = true;
    return true;
}

void PreferenceStore::TakeBehindResult() {
    // Without a result there is nothing to settle yet, and `behind_` stays set.
    if (std::optional<PrefsSaveResult> saved = writer_->TakeResult()) {
        behind_ = false;
        if (!NoteSaveResult(*saved)) dirty_ = true;  // written behind and failed: try again
    }
}

void PreferenceStore::Tick(double unscaledSeconds) {
    TakeBehindResult();
    if (!std::isfinite(unscaledSeconds)) return;
    // A save time ahead of the clock would hold saves up until the clock caught up. With a last
    // save at 50 s and the clock now at 2 s, it moves to 2, and the next save is due at 3 with the
    // default interval.
    if (unscaledSeconds < lastSaveTime_) lastSaveTime_ = unscaledSeconds;
    now_ = unscaledSeconds;
    if (!dirty_ || now_ - lastSaveTime_ < settings_.flushIntervalUnscaledSeconds || !CanSave())
        return;
    lastSaveTime_ = now_;
    // Cleared at the hand-over and not on completion, so a value set while the text is being
    // written marks the table dirty again and gets its own save.
    dirty_ = false;  // until the writer says otherwise
    behind_ = true;
    writer_->SaveBehind(EncodePrefs(table_));
    if (!settings_.saveBehindOnAThread) TakeBehindResult();  // written already
}

bool PreferenceStore::CanSave() const {
    return loadStatus_ != PrefsLoadStatus::KeptDamaged && !readOnly_;
}

bool PreferenceStore::Flush() {
    if (behind_) {
        // Bytes handed to the writer hold every write unless more came since: wait for them.
        writer_->WaitIdle();
        TakeBehindResult();
        behind_ = false;
    }
    // Tested before CanSave, so a read-only store without changes reports success, and one with
    // changes reports failure.
    if (!dirty_) return true;
    if (!CanSave()) return false;
    // Counts the attempt even if it fails, so Tick waits a full interval before trying again.
    lastSaveTime_ = now_;
    if (!NoteSaveResult(writer_->SaveNow(EncodePrefs(table_)))) return false;
    dirty_ = false;
    return true;
}

bool PreferenceStore::NoteSaveResult(const PrefsSaveResult& saved) {
    if (!saved.ok) {
        // Logs only when the state changes: failure, failure, success gives one warning and one
        // info line.
        if (!saveFailing_) {
            log::Warning("prefs: could not save to " + storage_->Describe() + " (" + saved.error +
                         "); keeping the changes in memory and trying again");
        }
        saveFailing_ = true;
        return false;
    }
    if (saveFailing_) log::Info("prefs: saved to " + storage_->Describe() + " again");
    saveFailing_ = false;
    return true;
}

std::vector<PrefEntry> PreferenceStore::Snapshot() const {
    std::vector<PrefEntry> entries;
    entries.reserve(table_.size());
    for (const auto& [key, value] : table_)
        entries.push_back({key, value});
    return entries;
}

}  // namespace engine
