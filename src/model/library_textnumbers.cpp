/*
 * Moves one 32-bit number through the text transfer, converting it before the call when writing
 * and after it when reading; a failed read returns before the conversion.
 */
#include "model/library_textnumbers.h"

#include <string>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"

void TransferNumberAsText(const KeyPass& pass, std::string_view section, std::string_view key,
                          int32_t& value) {
    std::string text;
    if (pass.Writing()) {
        text = vb::CStr(value);
        TransferText(pass, section, key, text);
        return;
    }
    if (!TransferText(pass, section, key, text)) return;
    value = vb::CLng(vb::Trim(text));
}
