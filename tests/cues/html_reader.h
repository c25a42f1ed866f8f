/*
 * Turns the bytes of a page into a flat list of tags plus the text between them, in a single pass
 * from front to back. Read walks the bytes and hands each run of text and each attribute value to
 * Decoded, which appends to the same error list. Malformed markup is noted there and reading goes
 * on where it can, so a test should check that errors is empty before it relies on the tags.
 * Nesting is not tracked: an end tag is one more entry in the list.
 */
#pragma once
// A strict little reader of the Magic Sheet's HTML for the tests: the page's tags in order with
// their attributes (entities decoded), and what a browser would make of anything else.
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace html {

struct Tag {
    std::string name;  // upper case; "/NAME" for an end tag, "!DOCTYPE" for the doctype
    std::map<std::string, std::string> attributes;  // names in lower case
};

struct Page {
    std::vector<Tag> tags;
    std::string text;                 // the text between tags, entities decoded
    std::vector<std::string> errors;  // anything not well formed
};

// Decodes in one pass and does not look at its own output again, so "&amp;lt;" gives the text
// "&lt;" and not "<".
inline std::string Decoded(const std::string& value, std::vector<std::string>& errors) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '&') {
            out += value[i];
            continue;
        }
        // The search runs to the next semicolon however far off it is: "a & b; c" is reported as
        // the unknown entity " b" and loses those characters, while an & with no semicolon after
        // it is kept as text.
        const size_t end = value.find(';', i);
        if (end == std::string::npos) {
            errors.push_back("bare & in " + value);
            out += '&';
            continue;
        }
        const std::string entity = value.substr(i + 1, end - i - 1);
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (!entity.empty() && entity[0] == '#') {
            const unsigned long code = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X')
                                           ? std::stoul(entity.substr(2), nullptr, 16)
                                           : std::stoul(entity.substr(1));
            // The code point is written as UTF-8 of one, two or three bytes: "&#233;" is 0xE9,
            // which gives 0xC3 0xA9.
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            errors.push_back("unknown entity &" + entity + ";");
        }
        // Stops on the semicolon; the loop's own ++i then steps past it.
        i = end;
    }
    return out;
}

inline Page Read(const std::string& bytes) {
    Page page;
    size_t i = 0;
    // False at the end of the bytes, so the loops that skip blanks stop there. The cast matters
    // because isspace is undefined for negative char values, which bytes from 0x80 up can be.
    const auto space = [&](size_t at) {
        return at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]));
    };
    while (i < bytes.size()) {
        if (bytes[i] != '<') {
            const size_t next = bytes.find('<', i);
            const std::string text =
                bytes.substr(i, next == std::string::npos ? std::string::npos : next - i);
            // Looked for before decoding, since a correctly written "&gt;" also becomes ">"
            // afterwards.
            if (text.find('>') != std::string::npos) page.errors.push_back("stray > in text");
            page.text += Decoded(text, page.errors);
            i = next == std::string::npos ? bytes.size() : next;
            continue;
        }
        ++i;
        Tag tag;
        while (i < bytes.size() && !space(i) && bytes[i] != '>')
            tag.name += static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[i++])));
        if (!tag.name.empty() && tag.name[0] == '!') {  // the doctype: kept whole
            const size_t end = bytes.find('>', i);
            // Starts just after the name, so "<!DOCTYPE html>" gives " html" with its leading
            // blank.
            tag.attributes["declaration"] = bytes.substr(i, end - i);
            i = end == std::string::npos ? bytes.size() : end + 1;
            page.tags.push_back(tag);
            continue;
        }
        for (;;) {
            while (space(i)) ++i;
            if (i >= bytes.size()) {
                // The tag being read is dropped, while the tags and text before it stay in the
                // page.
                page.errors.push_back("unclosed tag " + tag.name);
                return page;
            }
            if (bytes[i] == '>') {
                ++i;
                break;
            }
            // An attribute without "=" keeps an empty value. A quoted value runs to its closing
            // quote, so a ">" inside it does not end the tag.
            std::string name, value;
            while (i < bytes.size() && !space(i) && bytes[i] != '=' && bytes[i] != '>')
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(bytes[i++])));
            if (i < bytes.size() && bytes[i] == '=') {
                ++i;
                if (bytes[i] == '"') {
                    const size_t end = bytes.find('"', i + 1);
                    if (end == std::string::npos) {
                        page.errors.push_back("unclosed value in " + tag.name);
                        return page;
                    }
                    value = bytes.substr(i + 1, end - i - 1);
                    if (value.find('<') != std::string::npos)
                        page.errors.push_back("< in a value of " + tag.name);
                    i = end + 1;
                } else {
                    while (i < bytes.size() && !space(i) && bytes[i] != '>') value += bytes[i++];
                }
            }
            // Checked before the assignment below, which overwrites: of two attributes with one
            // name the later value stays.
            if (tag.attributes.count(name))
                page.errors.push_back("attribute " + name + " twice in " + tag.name);
            tag.attributes[name] = Decoded(value, page.errors);
        }
        page.tags.push_back(tag);
    }
    return page;
}

}  // namespace html
