/*
 * Replaces a file in one step, so that readers see either the old content or the complete new one.
 * Begin opens a locked temporary file beside the target, Write appends to it, and Commit flushes,
 * closes and renames it over the target. A failure along the way removes the temporary file and
 * leaves a message to read. Each save also clears temporary files that earlier, interrupted saves
 * of the same target left behind, using the lock to tell them from saves still running.
 */
#include "base/atomicfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace area_state {
constinit AtomicWriteWiring atomicWriteWiring;
}

namespace {

// Returns the error code to simulate at this step, or 0 to carry on normally.
int InjectedFault(AtomicWriteStep step) {
    int (*const fault)(AtomicWriteStep) = area_state::atomicWriteWiring.fault;
    return fault ? fault(step) : 0;
}

// "/a/b.txt" gives "/a", "b.txt" gives "." and "/b.txt" gives "/".
std::string ParentFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write replaces: the target of a symbolic link, not the link.
std::string ResolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // realpath allocates the result, hence the free. A link that cannot be resolved falls
        // through and its own path is used.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target = real;
            std::free(real);
            return target;
        }
    }
    return path;
}

constexpr size_t kHexDigits = 12;

// True when name is a temporary file name of a save of base.
bool IsTempNameOf(std::string_view name, const std::string& base) {
    const size_t stem = base.size() + 2;  // "." base "."
    // For base "plan.dat" the stem is 10 characters, so a match has exactly 10 + 12 + 4 = 26.
    // Checking the length first keeps the indexing below within the name.
    if (name.size() != stem + kHexDigits + 4) return false;
    if (name[0] != '.' || name.substr(1, base.size()) != base || name[stem - 1] != '.')
        return false;
    for (size_t i = stem; i < stem + kHexDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return name.substr(stem + kHexDigits) == ".tmp";
}

// A save beyond the file-size limit gets EFBIG from write() rather than the
// signal that would end the program.
void IgnoreFileSizeSignal() {
    // A static initialiser runs once; the setting then holds for the whole process.
    static const bool once = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)once;
}

}  // namespace

// Does nothing after a successful Commit, which has already cleared the descriptor and the
// temporary name.
AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
}

// Returns false so that callers can record the error and leave in a single statement.
bool AtomicFileWriter::Fail(int error, const std::string& what) {
    error_ = error;
    errorText_ = "Could not save \"" + shown_ + "\": " + what + ".";
    return false;
}

bool AtomicFileWriter::Begin(const std::string& path, mode_t newFileMode) {
    // Drops an unfinished save, so one writer can be used for several files in turn.
    Abandon();
    error_ = 0;
    errorText_.clear();
    shown_ = path;
    if (path.empty()) return Fail(ENOENT, "no file name");
    IgnoreFileSizeSignal();
    target_ = ResolvedTarget(path);
    targetExisted_ = false;
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Fail(EISDIR, "it is a folder");
        if (!S_ISREG(st.st_mode)) return Fail(EINVAL, "it is not a regular file");
        if (IsReadOnlyFile(target_)) return Fail(EACCES, "the file is marked read-only");
        targetExisted_ = true;
        // Keeps the set-id and sticky bits as well; the temporary file is opened with the lower
        // nine bits, and Commit applies the rest.
        targetMode_ = st.st_mode & 07777;
    }
    RemoveAtomicWriteLeftovers(target_);
    // Only names temporary files, which O_EXCL keeps apart whatever it gives.
    static std::mt19937_64 rng(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Same folder as the target, because rename cannot cross file systems. "/data/plan.dat" gives
    // "/data/.plan.dat." before the suffix.
    const std::string stem = ParentFolder(target_) + "/." + BaseName(target_) + ".";
    int err = InjectedFault(AtomicWriteStep::CreateTemp);
    for (int attempt = 0; err == 0 && attempt < 100; ++attempt) {
        char suffix[32];
        // The mask keeps 48 bits, which pad to exactly 12 lowercase hex digits. IsTempNameOf
        // expects this form, so change the two together.
        std::snprintf(suffix, sizeof suffix, "%012llx.tmp",
                      static_cast<unsigned long long>(rng() & 0xffffffffffffull));
        std::string name = stem + suffix;
        // A replaced file's temporary copy is made with the file's own permissions from its
        // first byte: a private file is never readable by others, not even half-written.
        const mode_t mode = targetExisted_ ? (targetMode_ & 0777) : newFileMode;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Held while the save lives, so that another save of the same
            // file knows this one is no leftover.
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            fd_ = fd;
            temp_ = std::move(name);
            return true;
        }
        // A name already taken draws another, up to 100 tries; any other error ends the loop.
        if (errno != EEXIST) err = errno;
    }
    if (err == 0) err = EEXIST;
    return Fail(err, std::strerror(err));
}

bool AtomicFileWriter::Write(const char* bytes, size_t n) {
    // After a failed step the first error is kept; EBADF is reported only when no error is on
    // record.
    if (fd_ < 0) return error_ != 0 ? false : Fail(EBADF, "no file is being saved");
    while (n > 0) {
        if (const int err = InjectedFault(AtomicWriteStep::Write)) {
            Abandon();
            return Fail(err, std::strerror(err));
        }
        const ssize_t w = ::write(fd_, bytes, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            // Saved before Abandon, whose close and unlink may overwrite errno.
            const int err = errno;
            Abandon();
            return Fail(err, std::strerror(err));
        }
        // write may accept fewer bytes than asked: if 4 of 10 go out, the loop goes on with the
        // remaining 6.
        bytes += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0) return error_ != 0 ? false : Fail(EBADF, "no file is being saved");
    auto failWith = [this](int err) {
        Abandon();
        return Fail(err, std::strerror(err));
    };
    if (int err = InjectedFault(AtomicWriteStep::Flush)) return failWith(err);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd_) != 0) return failWith(errno);
    // The process's umask may have trimmed the mode given to open, so the replaced file's
    // permissions are set again here.
    if (targetExisted_) (void)::fchmod(fd_, targetMode_);
    {
        const int fd = fd_;
        // Cleared before the close, so that no later Abandon closes the same number again, by then
        // perhaps another file's.
        fd_ = -1;
        const int injected = InjectedFault(AtomicWriteStep::Close);
        // Runs even when a fault is injected, so the descriptor does not leak.
        const int rc = ::close(fd);
        const int closeErr = errno;
        if (injected || rc != 0) {
            ::unlink(temp_.c_str());
            temp_.clear();
            return Fail(injected ? injected : closeErr,
                        std::strerror(injected ? injected : closeErr));
        }
    }
    int err = InjectedFault(AtomicWriteStep::Rename);
    if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp_.c_str());
        temp_.clear();
        return Fail(err, std::strerror(err));
    }
    // The temporary name no longer exists, so Abandon must have nothing to unlink.
    temp_.clear();
    // Makes the rename itself durable; some file systems cannot sync a
    // folder, and the data is already safe, so this one is best effort.
    const int dirFd = ::open(ParentFolder(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Can be called repeatedly. It leaves the recorded error alone, so a failure can still be read
// afterwards.
void AtomicFileWriter::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         mode_t newFileMode) {
    AtomicFileWriter writer;
    // Stops at the first step that fails; `error` may be null and is not written on success.
    const bool ok = writer.Begin(path, newFileMode) && writer.Write(bytes) && writer.Commit();
    if (!ok && error) *error = writer.ErrorText();
    return ok;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Mode bits come first because access() grants root writing even to a file with no write bit
    // set.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    // Only EACCES counts: other failures, such as a read-only file system, give false and surface
    // when the save is tried.
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int RemoveAtomicWriteLeftovers(const std::string& path) {
    const std::string target = ResolvedTarget(path);
    const std::string folder = ParentFolder(target);
    const std::string base = BaseName(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempNameOf(entry->d_name, base)) continue;
        const std::string name = folder + "/" + entry->d_name;
        // O_NONBLOCK keeps a pipe with a matching name from stalling the open, and O_NOFOLLOW
        // refuses a symbolic link.
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // A live save holds its lock: only a dead one's file goes.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(name.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

void SetAtomicWriteFaultForTesting(int (*hook)(AtomicWriteStep)) {
    area_state::atomicWriteWiring.fault = hook;
}
