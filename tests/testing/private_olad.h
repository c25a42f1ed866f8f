/*
 * Runs an olad process as a child for the life of the object. Start writes the configuration,
 * picks a port, forks, then polls until a connection succeeds, the child ends or the time runs
 * out. Stop ends and reaps the child, and the destructor calls it. The methods meet in pid_, which
 * is above zero only while there is a child still to be reaped.
 */
#pragma once
// An OLA daemon of a test's own: its own configuration folder in which every plugin is switched
// off (so it opens no device and no network port), its own RPC port on the loopback address, no
// web server. The daemon refuses to run as root, so under root it runs as "nobody".
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/temp_folder.h"

class PrivateOlad {
  public:
    PrivateOlad() = default;
    PrivateOlad(const PrivateOlad&) = delete;
    PrivateOlad& operator=(const PrivateOlad&) = delete;
    ~PrivateOlad() { Stop(); }

    // Starts the daemon and waits until its port answers; false, with the reason, otherwise.
    bool Start(std::string& why) {
        if (!folder_.Make("darvello-olad")) return Fail(why, "no configuration folder");
        const std::filesystem::path config = folder_.Path();
        ::chmod(config.c_str(), 0777);  // the daemon writes its settings back as "nobody"
        // Written before the fork, so the settings are in place when the daemon starts; "artnet"
        // gives ola-artnet.conf.
        for (const char* plugin : kPlugins) {
            std::ofstream conf(config / ("ola-" + std::string(plugin) + ".conf"));
            conf << "enabled = false\n";
        }
        port_ = FreePort();
        if (port_ == 0) return Fail(why, "no free port");
        const std::string portText = std::to_string(port_);
        const std::string log = (config / "olad.log").string();
        pid_ = ::fork();
        if (pid_ < 0) return Fail(why, "fork failed");
        if (pid_ == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            // Standard output and error go to the file Log reads, so a failed start can quote the
            // daemon's own words. Both descriptors stay open across the exec.
            if (out >= 0) ::dup2(out, 1), ::dup2(out, 2);
            std::vector<const char*> args;
            // setpriv replaces itself with olad rather than starting it as a child, so pid_ is the
            // daemon in both cases and Stop's signals reach it.
            if (::geteuid() == 0)
                args = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "olad"};
            else
                args = {"olad"};
            for (const char* a : {"-c", config.c_str(), "-r", portText.c_str(), "--no-http",
                                  "--no-register-with-dns-sd", "-l", "2"})
                args.push_back(a);
            // execvp needs the closing null and returns only on failure. The child then leaves by
            // _exit, without running the test program's exit handlers, and the parent sees a
            // daemon that ended at start.
            args.push_back(nullptr);
            ::execvp(args[0], const_cast<char* const*>(args.data()));
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Answers()) return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                // The child is reaped, so its number may go to another process; clearing pid_
                // keeps Stop from signalling that one.
                pid_ = -1;
                return Fail(why, "olad ended at start: " + Log());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        Stop();
        return Fail(why, "olad did not answer on port " + portText + ": " + Log());
    }

    void Stop() {
        // Lets Stop run twice or without a Start; kill with 0 or -1 would signal many processes
        // instead of one.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        // Waits up to 100 times 20 ms, about 2 seconds, for the daemon to end by itself.
        for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Zero means the child still runs. If the loop reaped it, this call returns -1 and the
        // kill is skipped.
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

    uint16_t Port() const { return port_; }
    std::string Log() const {
        std::ifstream in(folder_.Path() / "olad.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A loopback port no one listens on now.
    static uint16_t FreePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        uint16_t port = 0;
        // The port in the address is still 0, so bind has the system pick a free one and
        // getsockname reads it back; on failure port stays 0, which Start reports.
        if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        ::close(s);
        return port;
    }

  private:
    static constexpr const char* kPlugins[] = {
        "artnet",  "dummy",   "e131",    "espnet",           "ftdidmx", "gpio",     "karate",
        "kinet",   "milinst", "opendmx", "openpixelcontrol", "osc",     "pathport", "renard",
        "sandnet", "shownet", "spi",     "stageprofi",       "uartdmx", "usbdmx",   "usbserial"};

    bool Answers() const {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port_);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(s);
        return up;
    }
    static bool Fail(std::string& why, const std::string& text) {
        why = text;
        return false;
    }

    TempFolder folder_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
};
