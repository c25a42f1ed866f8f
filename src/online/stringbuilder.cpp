#include "online/stringbuilder.h"

#include <limits>

#include "base/cp1252.h"
#include "base/vberror.h"

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = vb::DecodeUtf8(text, pos);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = vb::kReplacementChar;  // a lone half of a pair
        }
        vb::AppendUtf8(out, cp);
    }
    return out;
}

void cStringBuilder::SetChunkSize(int32_t iChunkSize) {
    if (iChunkSize < 1) iChunkSize = 1;
    if (iChunkSize > std::numeric_limits<int32_t>::max() / 2) throw VbError::Overflow();
    chunk_ = iChunkSize * 2;
}

std::string cStringBuilder::ToUtf8() const {
    return Utf16ToUtf8(std::u16string_view(buffer_).substr(0, static_cast<size_t>(Length())));
}

void cStringBuilder::GrowTo(int64_t bytes) {
    if (bytes > std::numeric_limits<int32_t>::max()) throw VbError::Overflow();
    if (bytes <= capacity_) return;
    const int64_t chunks = (bytes - capacity_ + chunk_ - 1) / chunk_;
    const int64_t capacity = capacity_ + chunks * chunk_;
    if (capacity > std::numeric_limits<int32_t>::max()) throw VbError::Overflow();
    capacity_ = static_cast<int32_t>(capacity);
    buffer_.resize(static_cast<size_t>(capacity_ / 2), u' ');
}

void cStringBuilder::SetTheString(std::u16string_view sThis) {
    if (sThis.empty()) {
        Clear();
        return;
    }
    GrowTo(static_cast<int64_t>(sThis.size()) * 2);
    buffer_.replace(0, sThis.size(), sThis);
    length_ = static_cast<int32_t>(sThis.size() * 2);
}

void cStringBuilder::Clear() {
    buffer_.clear();
    length_ = 0;
    capacity_ = 0;
}

void cStringBuilder::AppendNL(std::u16string_view sThis) {
    Append(sThis);
    Append(u"\r\n");
}

void cStringBuilder::Append(std::u16string_view sThis) {
    if (sThis.empty()) return;
    GrowTo(static_cast<int64_t>(length_) + static_cast<int64_t>(sThis.size()) * 2);
    buffer_.replace(static_cast<size_t>(Length()), sThis.size(), sThis);
    length_ += static_cast<int32_t>(sThis.size() * 2);
}

void cStringBuilder::AppendUtf8(std::string_view text) {
    Append(Utf8ToUtf16(text));
}

void cStringBuilder::Insert(int32_t iIndex, std::u16string_view sThis) {
    if (iIndex < 0 || iIndex > Length()) throw VbError::SubscriptOutOfRange();
    if (sThis.empty()) return;
    GrowTo(static_cast<int64_t>(length_) + static_cast<int64_t>(sThis.size()) * 2);
    const size_t at = static_cast<size_t>(iIndex);
    const size_t tail = static_cast<size_t>(Length()) - at;
    const std::u16string moved = buffer_.substr(at, tail);
    buffer_.replace(at + sThis.size(), tail, moved);
    buffer_.replace(at, sThis.size(), sThis);
    length_ += static_cast<int32_t>(sThis.size() * 2);
}

void cStringBuilder::Remove(int32_t iIndex, int32_t lLen) {
    if (iIndex < 0 || lLen < 0 || static_cast<int64_t>(iIndex) + lLen > Length())
        throw VbError::SubscriptOutOfRange();
    const size_t at = static_cast<size_t>(iIndex);
    const size_t tail = static_cast<size_t>(Length() - iIndex - lLen);
    const std::u16string moved = buffer_.substr(at + static_cast<size_t>(lLen), tail);
    buffer_.replace(at, tail, moved);
    length_ -= lLen * 2;
}

int32_t cStringBuilder::Find(std::u16string_view sToFind, int32_t lStartIndex,
                             int32_t compare) const {
    const std::u16string_view text =
        std::u16string_view(buffer_).substr(0, static_cast<size_t>(Length()));
    const size_t from = lStartIndex <= 1 ? 0 : static_cast<size_t>(lStartIndex - 1);
    if (from > text.size()) return 0;
    const auto lower = [](char16_t c) -> char16_t {
        // Letter case of the Latin letters, as the text comparison of the runtime folds them.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
        return c;
    };
    if (compare == 0) {
        const size_t at = text.find(sToFind, from);
        return at == std::u16string_view::npos ? 0 : static_cast<int32_t>(at + 1);
    }
    for (size_t at = from; at + sToFind.size() <= text.size(); ++at) {
        bool same = true;
        for (size_t k = 0; k < sToFind.size() && same; ++k)
            same = lower(text[at + k]) == lower(sToFind[k]);
        if (same) return static_cast<int32_t>(at + 1);
    }
    return 0;
}

void cStringBuilder::HeapMinimize() {
    if (capacity_ - length_ <= chunk_) return;
    while (capacity_ - length_ > chunk_ && capacity_ - chunk_ - length_ > 0) capacity_ -= chunk_;
    buffer_.resize(static_cast<size_t>(capacity_ / 2));
}
