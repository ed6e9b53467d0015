/*
 * Passes saved bytes from the caller to a worker thread through one slot, waiting_, guarded by the
 * mutex along with the flags and result_. The worker releases the mutex while it writes and leaves
 * writing_ set instead. That lets callers queue newer bytes meanwhile and tells SaveNow when the
 * storage is busy.
 */
#include "platform/prefs/PrefsWriter.h"

namespace engine {

PrefsWriter::PrefsWriter(PrefsStorage& storage, bool onAThread) : storage_(storage) {
    if (onAThread) thread_ = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        waiting_.reset();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PrefsWriter::SaveBehind(std::string bytes) {
    if (!thread_.joinable()) {
        PrefsSaveResult saved = storage_.Save(bytes);
        std::lock_guard<std::mutex> lock(mutex_);
        result_ = std::move(saved);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With A being written, B and then C arriving leave just C for the next write.
        waiting_ = std::move(bytes);
    }
    wake_.notify_one();
}

PrefsSaveResult PrefsWriter::SaveNow(std::string_view bytes) {
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_.reset();  // older than these
    idle_.wait(lock, [this] { return !writing_; });
    // Holding the lock keeps the thread from starting another write meanwhile.
    return storage_.Save(bytes);
}

std::optional<PrefsSaveResult> PrefsWriter::TakeResult() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<PrefsSaveResult> taken = std::move(result_);
    result_.reset();
    return taken;
}

void PrefsWriter::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !writing_ && !waiting_; });
}

void PrefsWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || waiting_.has_value(); });
        if (stop_) return;
        std::string bytes = std::move(*waiting_);
        // A moved-from optional still holds a value, so without this reset the next wait would
        // pass at once and write leftover bytes.
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        PrefsSaveResult saved = storage_.Save(bytes);
        lock.lock();
        writing_ = false;
        result_ = std::move(saved);
        idle_.notify_all();
    }
}

}  // namespace engine
