#pragma once
// cJSONScript: a small script language written in JSON. A script is an array of output texts and
// commands (objects whose member names are command words: alert, input, switch, set, get, if,
// return); other member names come out as placeholders "<%NAME(parameters)%>". The variables
// live as long as the object.
#include <cstdint>
#include <map>
#include <string>

#include "online/jsonreader.h"

class cJSONScript {
  public:
    // The output of the script; a script the reader finds faulty shows its messages under
    // "Parser Error" and gives the empty text.
    std::string Eval(std::string_view sJSON);
    // The output of one value.
    std::string ExecCommand(const JsonValue& value);

  private:
    std::string RunCommand(const std::string& word, const std::string& name,
                           const JsonValue& argument);
    std::string Member(const JsonValue& argument, std::string_view name);

    int32_t nesting_ = 0;
    std::map<std::string, std::string> variables_;
};
