/*
 * Runs a script held as a JSON array and collects its output text. Eval parses the text and walks
 * the root array; ExecCommand turns one value into text and passes each member of a map to
 * RunCommand. RunCommand reads its arguments through Member, which calls ExecCommand again, so an
 * argument may itself be a command. That recursion is bounded by the shared nesting_ count. "set"
 * and "get" share variables_, which Eval does not clear, so a later script on the same object
 * still sees them.
 */
#include "online/jsonscript.h"

#include "base/vberror.h"
#include "base/vbstrings.h"
#include "online/stringbuilder.h"
#include "platform/ui/userinterface.h"

namespace {

VbError ObjectRequired() {
    return VbError(424, "Object required");
}

// A member's value as text, not run: numbers as they read, texts as they are.
std::string PlainText(const JsonValue& v) {
    // Null, maps and lists have no plain text and raise a type mismatch. A boolean reads "True"
    // here, but "true" when ExecCommand puts it out.
    switch (v.kind()) {
        case JsonValue::Kind::Text:
            return v.text();
        case JsonValue::Kind::Number:
            return v.number().Text();
        case JsonValue::Kind::Boolean:
            return v.boolean() ? "True" : "False";
        case JsonValue::Kind::Empty:
            return {};
        default:
            throw VbError::TypeMismatch();
    }
}

const JsonMap& MapArgument(const JsonValue& argument) {
    // The kind is checked before the pointer is followed. The reference returned is valid only as
    // long as the argument's map lives.
    if (argument.kind() != JsonValue::Kind::Map) throw ObjectRequired();
    return *argument.map();
}

// Plain character-code order.
int CompareTexts(const std::string& a, const std::string& b) {
    // Digits compare as characters, so "10" comes before "9", and capitals come before small
    // letters.
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

std::string cJSONScript::Eval(std::string_view sJSON) {
    const JsonValue root = ReadJson(sJSON);
    // The reader carries on after a fault, so a root may exist alongside messages; one message is
    // enough to keep the script from running.
    if (!JsonErrorText().empty() || root.kind() == JsonValue::Kind::Empty) {
        MsgBox(JsonErrorText(), vbExclamation, "Parser Error");
        return {};
    }
    cStringBuilder out;
    if (root.kind() == JsonValue::Kind::Map) {
        // A map's members cannot be reached by position.
        if (root.map()->Count() > 0) throw ObjectRequired();
        return {};
    }
    for (const JsonValue& element : *root.list()) {
        switch (element.kind()) {
            case JsonValue::Kind::Null:
                out.AppendUtf8("null");
                break;
            case JsonValue::Kind::Text:
                out.AppendUtf8(element.text());
                break;
            case JsonValue::Kind::Map:
            case JsonValue::Kind::List:
                out.AppendUtf8(ExecCommand(element));
                break;
            // A number or boolean directly in the root array ends here with error 424, although
            // ExecCommand prints both when they stand deeper.
            default:
                throw ObjectRequired();
        }
    }
    return out.ToUtf8();
}

std::string cJSONScript::Member(const JsonValue& argument, std::string_view name) {
    // A missing member reads as empty text. A present one is run, so merely reading an argument
    // can show a box or set a variable.
    const JsonValue* member = MapArgument(argument).Find(name);
    return member ? ExecCommand(*member) : std::string();
}

std::string cJSONScript::ExecCommand(const JsonValue& value) {
    // At most 41 calls are open at once; the next one returns this text as ordinary output. It
    // returns before the increment, so the count stays balanced.
    if (nesting_ >= 41) return "ERROR: Nesting level exceeded.";
    ++nesting_;
    cStringBuilder out;
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            out.AppendUtf8("null");
            break;
        case JsonValue::Kind::Text:
            out.AppendUtf8(value.text());
            break;
        case JsonValue::Kind::Boolean:
            out.AppendUtf8(value.boolean() ? "true" : "false");
            break;
        case JsonValue::Kind::Number:
            out.AppendUtf8(value.number().Text());
            break;
        case JsonValue::Kind::Empty:
            break;
        case JsonValue::Kind::List:
            // Elements join without a separator: ["a", 1, true] gives "a1true".
            for (const JsonValue& element : *value.list()) out.AppendUtf8(ExecCommand(element));
            break;
        case JsonValue::Kind::Map:
            for (const auto& [name, argument] : value.map()->Members()) {
                const JsonValue::Kind k = argument.kind();
                // {"alert": 5} fails here before any command sees it. Members earlier in the same
                // map have already run by then.
                if (k != JsonValue::Kind::Text && k != JsonValue::Kind::Map &&
                    k != JsonValue::Kind::List)
                    throw VbError::TypeMismatch();
                out.AppendUtf8(RunCommand(vb::LCase(name), name, argument));
            }
            break;
    }
    --nesting_;
    return out.ToUtf8();
}

std::string cJSONScript::RunCommand(const std::string& word, const std::string& name,
                                    const JsonValue& argument) {
    if (word == "alert") {
        const std::string message = Member(argument, "message");
        const std::string title = Member(argument, "title");
        MsgBox(message, vbInformation, title);
        return {};
    }
    if (word == "input") {
        // The arguments are read into locals because C++ does not fix the order in which call
        // arguments are evaluated, and each may run commands.
        const std::string prompt = Member(argument, "prompt");
        const std::string title = Member(argument, "title");
        const std::string defaultText = Member(argument, "default");
        return InputBox(prompt, title, defaultText);
    }
    if (word == "switch") {
        // The default is run first, even when an item matches later, so commands inside it take
        // effect either way.
        std::string result = Member(argument, "default");
        const std::string value = vb::LCase(Member(argument, "case"));
        const JsonValue* items = MapArgument(argument).Find("items");
        if (items == nullptr || items->kind() != JsonValue::Kind::List) throw ObjectRequired();
        for (const JsonValue& item : *items->list()) {
            // The first match wins, ignoring case, and only its "return" is run. An item without
            // "case" matches an empty value.
            if (vb::LCase(Member(item, "case")) == value) {
                result = Member(item, "return");
                break;
            }
        }
        return result;
    }
    if (word == "set") {
        // The name is taken as read, not run, so a command cannot supply it. A map, list or null
        // as the name raises a type mismatch.
        const JsonValue* key = MapArgument(argument).Find("name");
        // The value is run now, so the variable holds finished output and not the command.
        const std::string value = Member(argument, "value");
        // The name as read: only a text name is found again by "get".
        if (key != nullptr && key->kind() == JsonValue::Kind::Text)
            variables_[key->text()] = value;
        else
            variables_["\x1f" + (key ? PlainText(*key) : std::string())] = value;
        return {};
    }
    if (word == "get") {
        const JsonValue* key = MapArgument(argument).Find("name");
        const std::string name = key ? PlainText(*key) : std::string();
        const auto it = variables_.find(name);
        std::string found =
            it == variables_.end() ? std::string() : ExecCommand(JsonValue::FromText(it->second));
        // An unset variable and one holding empty text both fall back to the default, which is run
        // only then.
        if (found.empty()) found = Member(argument, "default");
        return found;
    }
    if (word == "if") {
        const std::string first = Member(argument, "value1");
        const std::string second = Member(argument, "value2");
        const std::string type = vb::LCase(Member(argument, "type"));
        // With "Abc" and "abc" the order is -1, so "lt" holds, yet "eq" holds too because it
        // ignores case. An unknown type leaves the condition false.
        const int order = CompareTexts(first, second);
        bool holds = false;
        if (type == "eq")
            holds = vb::LCase(first) == vb::LCase(second);
        else if (type == "gt")
            holds = order > 0;
        else if (type == "lt")
            holds = order < 0;
        else if (type == "gte")
            holds = order >= 0;
        else if (type == "lte")
            holds = order <= 0;
        // Only the chosen branch is run; the other one's commands have no effect.
        return Member(argument, holds ? "true" : "false");
    }
    if (word == "return") {
        if (argument.kind() != JsonValue::Kind::Text) throw VbError::TypeMismatch();
        return argument.text();
    }
    // Any other name passes through as a placeholder of its parameters.
    std::string parameters;
    // {"foo": {"a": 1, "b": "x"}} gives "<%FOO(1,x)%>": values only, in the order read. A list
    // argument leaves the parentheses empty.
    if (argument.kind() == JsonValue::Kind::Text) {
        parameters = argument.text();
    } else if (argument.kind() == JsonValue::Kind::Map) {
        bool first = true;
        for (const auto& [member, v] : argument.map()->Members()) {
            (void)member;
            if (!first) parameters += ",";
            parameters += PlainText(v);
            first = false;
        }
    }
    return "<%" + vb::UCase(name) + "(" + parameters + ")%>";
}
