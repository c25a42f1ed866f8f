#pragma once
// cStringBuilder: a growable text of 16-bit characters (UTF-16 code units) whose buffer grows in
// whole chunks, so that a long text built by many small appends copies each character once.
// Sizes are kept in bytes (two per character), as the members' results are in characters.
#include <cstdint>
#include <string>
#include <string_view>

class cStringBuilder {
  public:
    int32_t Length() const { return length_ / 2; }
    int32_t Capacity() const { return capacity_ / 2; }
    int32_t ChunkSize() const { return chunk_ / 2; }
    // A chunk of fewer than one character is taken as one character.
    void SetChunkSize(int32_t iChunkSize);
    std::u16string toString() const { return buffer_.substr(0, static_cast<size_t>(Length())); }
    // The text as UTF-8.
    std::string ToUtf8() const;
    void SetTheString(std::u16string_view sThis);
    void Clear();
    void AppendNL(std::u16string_view sThis);
    void Append(std::u16string_view sThis);
    void AppendByVal(std::u16string sThis) { Append(sThis); }
    // Appends a UTF-8 text.
    void AppendUtf8(std::string_view text);
    // Inserts before the zero-based position iIndex (0 to Length); error 9 outside.
    void Insert(int32_t iIndex, std::u16string_view sThis);
    void InsertByVal(int32_t iIndex, std::u16string sThis) { Insert(iIndex, sThis); }
    // Removes lLen characters from the zero-based position iIndex; error 9 outside the text.
    void Remove(int32_t iIndex, int32_t lLen);
    // One-based position of the first occurrence from lStartIndex (0 or less: the first
    // character); compare 0 exact, 1 without regard to case; 0 when there is none.
    int32_t Find(std::u16string_view sToFind, int32_t lStartIndex = 0, int32_t compare = 0) const;
    // Gives back spare room beyond one chunk.
    void HeapMinimize();

  private:
    // Raises the capacity by whole chunks until `bytes` fit.
    void GrowTo(int64_t bytes);

    std::u16string buffer_;
    int32_t length_ = 0;    // bytes
    int32_t capacity_ = 0;  // bytes
    int32_t chunk_ = 16384;
};

// UTF-8 and UTF-16 conversions of the online texts.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
