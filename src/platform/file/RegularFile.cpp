/*
 * Opens the path first and then examines the open descriptor, so the type and size checks apply to
 * the very file that is read, even if the path is replaced meanwhile. Refusals leave through
 * Failure, which returns ok as false and no partial text.
 */
#include "platform/file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

FileText Failure(std::string error) {
    FileText result;
    result.error = std::move(error);
    return result;
}

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, Links links) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                                            (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // Saved at once, because the lstat below may overwrite errno.
        const int error = errno;
        struct stat info {};
        // ELOOP also comes from a loop of links among the parent folders; lstat confirms that the
        // last part of the path is itself a link before the message says so.
        if (links == Links::Refuse && error == ELOOP && ::lstat(file.c_str(), &info) == 0 &&
            S_ISLNK(info.st_mode))
            return Failure("is a symbolic link, which the game does not follow here");
        FileText result = Failure(error == ENOENT ? "does not exist"
                                                  : std::string("cannot be opened (") +
                                                        std::strerror(error) + ")");
        result.missing = error == ENOENT;
        return result;
    }
    // Closes the descriptor on every return below, and also if growing the text throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Failure(std::string("cannot be examined (") + std::strerror(errno) + ")");
    if (!S_ISREG(info.st_mode)) return Failure(KindOf(info.st_mode));
    const auto tooLarge = [maxBytes] {
        return Failure("is larger than " + std::to_string(maxBytes) + " bytes");
    };
    // A file of exactly maxBytes passes. Checking before the reserve keeps a huge file from
    // claiming memory.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

    FileText result;
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        // A read may return less than the buffer holds, so only 0 marks the end. EINTR means a
        // signal arrived before any data, and the read is simply repeated.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(std::string("cannot be read (") + std::strerror(errno) + ")");
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (result.text.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    result.ok = true;
    return result;
}

}  // namespace engine
