#include "base/enc64.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "base/atomicfile.h"
#include "base/vberror.h"
#include "base/vbstrings.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters of Base64 text per line before the line break.
constexpr size_t kLineLength = 72;
constexpr size_t kGroupsPerLine = kLineLength / 4;

// Value of each character of the alphabet; -1 for every other character
// ("=" included: padding is handled apart).
constexpr std::array<int8_t, 256> MakeReverseTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverseTable();

[[noreturn]] void RaiseInvalidBase64() {
    throw VbError(VbError::kObjectError, "Input string is not valid Base64.", "MyDecode");
}

VbError PathFileAccessError() {
    return VbError(75, "Path/File access error");
}
VbError DeviceIoError() {
    return VbError(57, "Device I/O error");
}

// Closes a POSIX file descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Reads the whole content of the file at path.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    // Only a regular file is read, and only as much as it held when opened:
    // a FIFO would block and a device would never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            throw VbError::FileNotFound();
        throw PathFileAccessError();
    }
    if (!S_ISREG(info.st_mode)) throw PathFileAccessError();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            throw VbError::FileNotFound();
        throw PathFileAccessError();
    }
    if (::fstat(file.Get(), &info) != 0) throw DeviceIoError();
    if (!S_ISREG(info.st_mode)) throw PathFileAccessError();

    const size_t size = static_cast<size_t>(info.st_size);
    std::vector<uint8_t> bytes(size);
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::read(file.Get(), bytes.data() + done, size - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw DeviceIoError();
        }
        if (got == 0) break;  // the file shrank meanwhile
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

// Failure number for a failed creation or write of the file being saved.
int16_t WriteFailureNumber(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return 76;  // Path not found
        case ENOSPC:
        case EDQUOT:
            return 61;  // Disk full
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ENAMETOOLONG:
        case EEXIST:
            return 75;  // Path/File access error
        default:
            return 57;  // Device I/O error
    }
}

// Writes the bytes as the whole content of path through a temporary file in
// the same folder that is renamed over the target once it is complete, so a
// failure never leaves a half-written file. Returns -1 or a failure number.
int16_t WriteBytesAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0) {
        // Keep the refusals of opening an existing file for writing.
        if (S_ISDIR(target.st_mode) || ::access(path.c_str(), W_OK) != 0) return 75;
    }
    if (std::filesystem::path(path).filename().empty()) return 75;
    AtomicFileWriter writer;
    if (!writer.Begin(path)) return WriteFailureNumber(writer.Error());
    if (!writer.Write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ||
        !writer.Commit())
        return WriteFailureNumber(writer.Error());
    return -1;
}

}  // namespace

std::string FileToBase64(const std::string& path, int16_t addZeroByte) {
    std::vector<uint8_t> bytes = ReadWholeFile(path);
    if (addZeroByte != 0) bytes.push_back(0);
    return EncodeBase64(bytes);
}

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    const size_t groups = (bytes.size() + 2) / 3;
    std::string text(groups * 4 + (groups / kGroupsPerLine) * 2, '\0');
    char* out = text.data();
    const uint8_t* in = bytes.data();
    size_t remaining = bytes.size();
    size_t on_line = 0;
    while (remaining > 0) {
        const uint32_t b0 = in[0];
        const uint32_t b1 = remaining > 1 ? in[1] : 0;
        const uint32_t b2 = remaining > 2 ? in[2] : 0;
        const uint32_t value = (b0 << 16) | (b1 << 8) | b2;
        out[0] = kAlphabet[(value >> 18) & 63];
        out[1] = kAlphabet[(value >> 12) & 63];
        out[2] = remaining > 1 ? kAlphabet[(value >> 6) & 63] : '=';
        out[3] = remaining > 2 ? kAlphabet[value & 63] : '=';
        out += 4;
        const size_t taken = remaining < 3 ? remaining : 3;
        in += taken;
        remaining -= taken;
        if (++on_line == kGroupsPerLine) {
            *out++ = '\r';
            *out++ = '\n';
            on_line = 0;
        }
    }
    return text;
}

std::vector<uint8_t> MyDecode(const std::string& text) {
    // Length and last two characters of the text without its line breaks,
    // which are skipped where they stand rather than copied out.
    size_t length = 0;
    char last = 0, before_last = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        ++length;
        before_last = last;
        last = c;
    }
    if (length % 4 != 0) RaiseInvalidBase64();
    size_t padding = 0;
    if (last == '=') padding = before_last == '=' ? 2 : 1;

    // Every character before the padding must be of the alphabet: "="
    // anywhere else makes the text invalid, as does any other character.
    const size_t data_chars = length - padding;
    std::vector<uint8_t> bytes(length / 4 * 3);
    uint8_t* out = bytes.data();
    uint32_t value = 0;
    size_t seen = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        int8_t v = 0;
        if (seen < data_chars) {
            v = kReverse[static_cast<uint8_t>(c)];
            if (v < 0) RaiseInvalidBase64();
        }
        value = (value << 6) | static_cast<uint32_t>(v);
        if (++seen % 4 == 0) {
            out[0] = static_cast<uint8_t>(value >> 16);
            out[1] = static_cast<uint8_t>(value >> 8);
            out[2] = static_cast<uint8_t>(value);
            out += 3;
            value = 0;
        }
    }
    // The padding stands for bytes that were never there: drop them from the end.
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(std::min(bytes.size(), padding)),
                bytes.end());
    return bytes;
}

int16_t Base64ToFile(const std::string& text, const std::string& path) {
    std::vector<uint8_t> bytes;
    try {
        bytes = MyDecode(text);
    } catch (const VbError&) {
        return kBase64ToFileInvalidText;
    }
    return WriteBytesAtomically(path, bytes);
}

int32_t SplitLinesAtCR(const std::string& text, VbArray<std::string>& lines) {
    int32_t count = 1;
    for (char c : text)
        if (c == '\r') ++count;
    lines.ReDim(0, count);

    size_t start = 0;
    for (int32_t k = 1; k < count; ++k) {
        const size_t cr = text.find('\r', start);
        lines[k] = vb::Trim(std::string_view(text).substr(start, cr - start));
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    lines[count] = text.substr(start);
    return count;
}
