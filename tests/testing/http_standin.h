#pragma once
// A stand-in web service on this machine's loopback address, for the tests of the online
// requests: it listens on a free port of 127.0.0.1, answers each GET through the test's handler
// (status, body, an optional delay) and records the request targets it received. It serves one
// connection at a time and stops when it goes out of scope; nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpStandIn {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/html";
        int delayMs = 0;
    };
    using Handler = std::function<Reply(const std::string& target)>;

    explicit HttpStandIn(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            return;
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HttpStandIn() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    HttpStandIn(const HttpStandIn&) = delete;
    HttpStandIn& operator=(const HttpStandIn&) = delete;

    int Port() const { return port_; }
    // The host the program's setting names: "127.0.0.1:<port>".
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Targets() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }
    // The bodies of the requests, in the order of Targets (empty for a GET).
    std::vector<std::string> Bodies() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return bodies_;
    }

  private:
    // The Content-Length of a request head, at most 64 MiB; 0 without one.
    static size_t ContentLength(const std::string& head) {
        std::string lower;
        for (char c : head) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const size_t at = lower.find("\r\ncontent-length:");
        if (at == std::string::npos) return 0;
        size_t value = 0;
        for (size_t i = at + 17; i < lower.size() && value < (64u << 20); ++i) {
            if (lower[i] == ' ') continue;
            if (lower[i] < '0' || lower[i] > '9') break;
            value = value * 10 + static_cast<size_t>(lower[i] - '0');
        }
        return std::min<size_t>(value, 64u << 20);
    }
    void Serve() {
        while (running_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            Answer(connection);
            ::close(connection);
        }
    }
    void Answer(int connection) {
        // The request head, at most 64 KiB and 2 seconds.
        std::string head;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 &&
               std::chrono::steady_clock::now() < giveUp) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        const size_t space = head.find(' ');
        const size_t end = head.find(' ', space + 1);
        if (space == std::string::npos || end == std::string::npos) return;
        const std::string target = head.substr(space + 1, end - space - 1);
        // A request with a body (a POST): the rest of it, as long as its Content-Length says.
        const size_t headEnd = head.find("\r\n\r\n");
        std::string body = headEnd == std::string::npos ? "" : head.substr(headEnd + 4);
        const size_t length = ContentLength(head.substr(0, headEnd));
        while (body.size() < length && std::chrono::steady_clock::now() < giveUp) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            body.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            targets_.push_back(target);
            bodies_.push_back(body);
        }
        const Reply reply = handler_(target);
        for (int waited = 0; waited < reply.delayMs && running_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n" +
                                "Content-Type: " + reply.contentType + "\r\n" +
                                "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                                "Connection: close\r\n\r\n" + reply.body;
        size_t sent = 0;
        while (sent < out.size()) {
            const ssize_t n =
                ::send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> running_{true};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::vector<std::string> bodies_;
};
