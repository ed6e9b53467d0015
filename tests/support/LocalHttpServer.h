/*
 * Gives tests an HTTP peer on the loopback address whose answer depends on the request path alone.
 * The constructor opens the listening socket and starts an accepting thread, which hands
 * connections to handler threads of their own; these read the request, then answer or reset, and
 * close. The mutex guards the stop flag and the list of handlers, and the condition variable cuts
 * the slow answer short. On destruction the flag is set first, then the accepting thread is
 * joined, and the handlers last.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for tests, answering by path:
//   /200 /204 /404 /500   that status, no body
//   /301                  a redirect to /404
//   /slow                 200 after two seconds (or when the server stops)
//   /reset                the connection is reset before any answer
// Each connection gets its own thread; the destructor ends them all.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays 0, so the system picks a free one, and getsockname below reads it back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last: the socket already listens, and the mutex and handler list exist, when the
        // thread first uses them.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LocalHttpServer() {
        {
            // Set under the lock so that a /slow handler cannot miss the wake between testing the
            // flag and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Once the acceptor has ended no handler can be added, so the list is walked without the
        // lock, which a waking /slow handler still needs.
        acceptor_.join();
        for (auto& t : handlers_)
            t.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// A port on which nothing listens (bound a moment ago, then closed).
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    void AcceptLoop() {
        for (;;) {
            const int c = ::accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(c);
                return;
            }
            handlers_.emplace_back([this, c] { Serve(c); });
        }
    }

    void Serve(int c) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // In "GET /slow HTTP/1.1" start is 4 and the next space is at 9, giving "/slow". An empty
        // request gives an empty path, since npos + 1 wraps to 0, and so a 404.
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        std::string status = "404 Not Found", extra;
        if (path == "/200") status = "200 OK";
        if (path == "/204") status = "204 No Content";
        if (path == "/500") status = "500 Internal Server Error";
        if (path == "/301") status = "301 Moved Permanently", extra = "Location: /404\r\n";
        if (path == "/slow") {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other connections are still accepted meanwhile.
            wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stopping_; });
            status = "200 OK";
        }
        if (path == "/reset") {
            linger hard{1, 0};  // close with RST
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            ::close(c);
            return;
        }
        const std::string reply = "HTTP/1.1 " + status + "\r\n" + extra +
                                  "Content-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(c);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> handlers_;
};

}  // namespace testing_support
