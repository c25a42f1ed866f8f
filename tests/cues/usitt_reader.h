/*
 * Turns the bytes of a show file into a Show in one pass, line by line, collecting faults as text
 * in its errors list rather than stopping at the first one. Read cuts off one line at a time,
 * splits it with Fields and picks a branch by the first field and the number of fields. A CUE line
 * sets the current cue, and the cue lines after it fill that entry until another CUE line comes. A
 * keyword with the wrong number of fields falls through to the unknown-line error.
 */
#pragma once
// A small reader of USITT ASCII show files, written for the tests from the format's published
// description and independent of the program's writer: it checks that a file reads as a console
// would read it and gives back the patch and the cues.
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace usitt {

struct CueData {
    std::string link, up, upDelay, down, downDelay, text;
    bool followOn = false;
    std::map<int, int> levels;  // channel -> percent
};

struct Show {
    std::string ident;
    bool patchDefault = false;
    std::vector<std::pair<std::string, std::string>> patch;  // channel, dimmer (level dropped)
    std::map<int, CueData> cues;
    std::vector<std::string> comments;
    bool ended = false;
    std::vector<std::string> errors;  // what a console would refuse or misread
};

// Runs of separators count as one, so no field is ever empty and a blank line gives an empty list:
// "CHAN 1@50, 2@60" gives CHAN, 1@50 and 2@60.
inline std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    for (const char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!field.empty()) fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(field);
    return fields;
}

inline Show Read(const std::string& bytes) {
    Show show;
    // Points into show.cues; a std::map keeps its elements in place on insertion, so the pointer
    // stays valid as cues are added.
    CueData* cue = nullptr;
    size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        ++number;
        const size_t end = bytes.find("\r\n", start);
        // A last line without CR LF is reported and not parsed, so an ENDDATA left unterminated
        // also gives "no ENDDATA".
        if (end == std::string::npos) {
            show.errors.push_back("line " + std::to_string(number) + " does not end with CR LF");
            break;
        }
        std::string line = bytes.substr(start, end - start);
        start = end + 2;
        if (line.size() > 80)
            show.errors.push_back("line " + std::to_string(number) + " is longer than 80");
        if (line.find_first_of("\r\n") != std::string::npos)
            show.errors.push_back("line " + std::to_string(number) + " holds a stray line break");
        // Tested before comments and blank lines, so even an empty line after ENDDATA is an error.
        if (show.ended) {
            show.errors.push_back("line " + std::to_string(number) + " follows ENDDATA");
            continue;
        }
        if (!line.empty() && line[0] == '!') {
            show.comments.push_back(line.substr(1));
            continue;
        }
        const std::vector<std::string> f = Fields(line);
        if (f.empty()) continue;
        const std::string& key = f[0];
        if (key == "TEXT") {
            if (!cue)
                show.errors.push_back("TEXT outside a cue");
            else
                cue->text = line.substr(line.find("TEXT") + 5);
            continue;
        }
        if (key == "IDENT" && f.size() == 2) {
            show.ident = f[1];
        } else if (key == "SET" && f.size() == 3 && f[1] == "PATCH" && f[2] == "DEFAULT") {
            show.patchDefault = true;
        } else if (key == "PATCH" && f.size() >= 3) {
            for (size_t i = 2; i < f.size(); ++i) {
                const size_t at = f[i].find('@');
                if (i + 1 < f.size() && at == std::string::npos) {  // channel, then dimmer@level
                    const std::string& pair = f[i + 1];
                    show.patch.emplace_back(f[i], pair.substr(0, pair.find('@')));
                    // Skips the dimmer just used: in "PATCH 1 5 7@100", i goes from 2 past 3,
                    // leaving the pair 5, 7.
                    ++i;
                } else {
                    show.errors.push_back("PATCH line " + std::to_string(number) + " unread");
                }
            }
        } else if (key == "CUE" && f.size() == 2) {
            // A repeated cue number reopens the same entry, and later lines overwrite its values.
            cue = &show.cues[std::stoi(f[1])];
        } else if (!cue && (key == "LINK" || key == "UP" || key == "DOWN" || key == "CHAN" ||
                            key == "FOLLOWON")) {
            show.errors.push_back(key + " outside a cue");
        } else if (key == "LINK" && f.size() == 2) {
            cue->link = f[1];
        } else if ((key == "UP" || key == "DOWN") && (f.size() == 2 || f.size() == 3)) {
            (key == "UP" ? cue->up : cue->down) = f[1];
            if (f.size() == 3) (key == "UP" ? cue->upDelay : cue->downDelay) = f[2];
        } else if (key == "FOLLOWON" && f.size() == 2) {
            cue->followOn = true;
        } else if (key == "CHAN" && f.size() >= 2) {
            for (size_t i = 1; i < f.size(); ++i) {
                const size_t at = f[i].find('@');
                if (at == std::string::npos) {
                    show.errors.push_back("CHAN without a level");
                    continue;
                }
                // "12@75" sets channel 12 to 75; a channel given twice keeps the last level.
                cue->levels[std::stoi(f[i].substr(0, at))] = std::stoi(f[i].substr(at + 1));
            }
        } else if (key == "ENDDATA" && f.size() == 1) {
            show.ended = true;
        } else {
            show.errors.push_back("line " + std::to_string(number) + " unknown: " + line);
        }
    }
    if (!show.ended) show.errors.push_back("no ENDDATA");
    return show;
}

}  // namespace usitt
