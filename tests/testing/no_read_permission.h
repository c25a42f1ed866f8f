#pragma once
// A file the program may not read, also when the tests run as the superuser: its mode lets no
// one read it, and while the object lives the calling thread checks file permissions as an
// ordinary user (setfsuid, which also drops the superuser's right to pass over them), so that
// an open fails with "Permission denied" as it does for a user. The file's mode and the thread's
// file user are put back when it goes.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

class NoReadPermission {
  public:
    explicit NoReadPermission(std::string path) : path_(std::move(path)) {
        struct stat st {};
        if (::stat(path_.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
        ::chmod(path_.c_str(), 0);
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            ::setfsuid(kNobody);
            dropped_ = true;
        }
    }
    ~NoReadPermission() {
        if (dropped_) ::setfsuid(0);
        ::chmod(path_.c_str(), mode_);
    }
    NoReadPermission(const NoReadPermission&) = delete;
    NoReadPermission& operator=(const NoReadPermission&) = delete;

    // Whether an open of the file for reading is refused for want of permission, as the test
    // needs it to be.
    bool Refused() const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            return false;
        }
        return errno == EACCES;
    }

  private:
    std::string path_;
    mode_t mode_ = 0644;
    bool dropped_ = false;
};
