#include "platform/prefs/FilePrefsStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr int kMaxSetAsideNumber = 999;

std::string ErrnoText(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Closes the descriptor when the scope ends.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    /// Closes now and reports the result (a late write error can show up here).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool MakePrivateFolders(const std::filesystem::path& folder, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (part.empty() || part == partial.root_path()) continue;
        if (::mkdir(partial.c_str(), 0700) == 0) continue;
        const int mkdirError = errno;
        struct stat info {};
        if (::stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        error = mkdirError == EEXIST
                    ? partial.string() + " exists and is not a folder"
                    : ErrnoText("cannot make folder " + partial.string(), mkdirError);
        return false;
    }
    return true;
}

namespace {

// Makes a rename or a new file in `folder` durable.
bool SyncFolder(const std::filesystem::path& folder) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return false;
    return ::fsync(dir.Get()) == 0;
}

// Renames `from` to `to` unless `to` exists. link() refuses to overwrite; where the file system
// has no hard links, fall back to checking first.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     int& error) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return true;
        error = errno;
        ::unlink(to.c_str());
        return false;
    }
    error = errno;
    if (error == EEXIST) return false;
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        error = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DefaultPrefsFolder() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "homelife";
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) {
        return home / ".local" / "share" / "homelife";
    }
    return {};
}

FilePrefsStorage::FilePrefsStorage(std::filesystem::path folder, std::string fileName)
    : folder_(std::move(folder)) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find('/') != std::string::npos || fileName.find('\0') != std::string::npos) {
        nameError_ = "unusable prefs file name '" + fileName + "'";
        fileName = "invalid";
    }
    if (folder_.empty()) nameError_ = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
    path_ = folder_ / fileName;
    // A temporary name of this writer's own: another writer can neither unlink it mid-write
    // nor rename it into place half-written.
    static std::atomic<unsigned> serial{0};
    tempPrefix_ = fileName + ".tmp";
    tempPath_ =
        folder_ / (tempPrefix_ + "." + std::to_string(::getpid()) + "." + std::to_string(serial++));
}

FilePrefsStorage::~FilePrefsStorage() {
    if (lockFd_ >= 0) ::close(lockFd_);  // ends the lock
}

void FilePrefsStorage::LockFolder() {
    if (lockTried_ || !nameError_.empty()) return;
    lockTried_ = true;
    std::string error;
    if (!MakePrivateFolders(folder_, error)) return;  // Save reports it
    lockFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd_ < 0) return;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        readOnly_ = "another instance of the game is using " + folder_.string();
    }
    // Any other failure (a file system without locks): carry on as the only writer.
    ::close(lockFd_);
    lockFd_ = -1;
}

void FilePrefsStorage::RemoveLeftoverTemps() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == tempPrefix_ || name.rfind(tempPrefix_ + ".", 0) == 0)
            ::unlink(entry.path().c_str());
    }
}

PrefsLoadResult FilePrefsStorage::Load() {
    if (folder_.empty()) return {PrefsReadStatus::Missing, {}, {}, {}};  // Save says why it cannot
    if (!nameError_.empty()) return {PrefsReadStatus::Failed, {}, nameError_, {}};
    LockFolder();
    // A temporary file is only ever a Save that did not reach its rename: never the store.
    // Only the folder's one writer clears them; another's may be in the middle of a save.
    if (readOnly_.empty()) RemoveLeftoverTemps();

    // O_NONBLOCK: a FIFO in the file's place must not hang the game at the open.
    FileHandle file(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.Get() < 0) {
        if (errno == ENOENT) return {PrefsReadStatus::Missing, {}, {}, readOnly_};
        return {PrefsReadStatus::Failed, {}, ErrnoText("open", errno), readOnly_};
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return {PrefsReadStatus::Failed, {}, ErrnoText("stat", errno), readOnly_};
    }
    if (!S_ISREG(info.st_mode)) {
        return {PrefsReadStatus::Failed, {}, "not a regular file", readOnly_};
    }

    PrefsLoadResult result{PrefsReadStatus::Ok, {}, {}, readOnly_};
    char buffer[64 * 1024];
    while (result.bytes.size() <= kMaxPrefsFileBytes) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {PrefsReadStatus::Failed, {}, ErrnoText("read", errno), readOnly_};
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (result.bytes.size() > kMaxPrefsFileBytes + 1) result.bytes.resize(kMaxPrefsFileBytes + 1);
    return result;
}

PrefsSaveResult FilePrefsStorage::Save(std::string_view bytes) {
    if (!nameError_.empty()) return {false, nameError_};
    LockFolder();
    if (!readOnly_.empty()) return {false, readOnly_ + "; this one saves nothing"};
    std::string error;
    if (!MakePrivateFolders(folder_, error)) return {false, error};

    // A fresh temporary file each time, so that its mode is ours and no link planted under its
    // name redirects the write.
    if (::unlink(tempPath_.c_str()) != 0 && errno != ENOENT) {
        return {false, ErrnoText("cannot remove " + tempPath_.string(), errno)};
    }
    FileHandle file(
        ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.Get() < 0) return {false, ErrnoText("cannot create " + tempPath_.string(), errno)};

    const auto fail = [&](std::string_view what) {
        PrefsSaveResult result{false, ErrnoText(what, errno)};
        ::unlink(tempPath_.c_str());
        return result;
    };
    if (::fchmod(file.Get(), 0600) != 0) return fail("chmod");
    if (!WriteAll(file.Get(), bytes)) return fail("write");
    if (::fsync(file.Get()) != 0) return fail("fsync");
    if (file.Close() != 0) return fail("close");
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) return fail("rename");
    if (!SyncFolder(folder_)) return {false, ErrnoText("fsync of " + folder_.string(), errno)};
    return {};
}

PrefsSetAsideResult FilePrefsStorage::SetAside() {
    if (!nameError_.empty()) return {false, {}, nameError_};
    LockFolder();
    if (!readOnly_.empty()) return {false, {}, readOnly_};
    const std::string base = path_.filename().string() + ".damaged";
    int error = 0;
    for (int n = 0; n <= kMaxSetAsideNumber; ++n) {
        std::filesystem::path target = folder_ / (n == 0 ? base : base + "." + std::to_string(n));
        if (RenameNoReplace(path_, target, error)) {
            (void)SyncFolder(folder_);  // the rename is done; durability is best effort here
            return {true, target.string(), {}};
        }
        if (error != EEXIST) return {false, {}, ErrnoText("rename", error)};
    }
    return {false,
            {},
            "every name up to " + base + "." + std::to_string(kMaxSetAsideNumber) + " is taken"};
}

}  // namespace engine
