// The lenient JSON reader, the string builder and the JSON script language.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "base/vberror.h"
#include "online/jsonreader.h"
#include "online/jsonscript.h"
#include "online/stringbuilder.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// A compact text of a value, to compare structures: maps {name=value;...}, lists [a|b], texts
// 'x', numbers as they read, booleans, null and empty as ~.
std::string Shape(const JsonValue& v) {
    switch (v.kind()) {
        case JsonValue::Kind::Empty:
            return "~";
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Text:
            return "'" + v.text() + "'";
        case JsonValue::Kind::Number:
            return v.number().Text();
        case JsonValue::Kind::Boolean:
            return v.boolean() ? "true" : "false";
        case JsonValue::Kind::Map: {
            std::string s = "{";
            for (const auto& [name, value] : v.map()->Members())
                s += name + "=" + Shape(value) + ";";
            return s + "}";
        }
        case JsonValue::Kind::List: {
            std::string s = "[";
            for (size_t i = 0; i < v.list()->size(); ++i)
                s += (i ? "|" : "") + Shape((*v.list())[i]);
            return s + "]";
        }
    }
    return "?";
}

// A text, the shape its reading gives and the messages the reading leaves.
struct ReadCase {
    std::string json, shape, errors;
};

template <size_t N>
void ExpectReadsAs(const ReadCase (&cases)[N]) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonValue root = ReadJson(c.json);
        EXPECT_EQ(Shape(root), c.shape);
        EXPECT_EQ(JsonErrorText(), c.errors);
    }
}

TEST(JsonReader, LenientTextsAndTheirMessages) {
    const ReadCase cases[] = {
        {"", "~", "Invalid JSON"},
        {"x", "~", "Invalid JSON"},
        {"{}", "{}", ""},
        {"[]", "[]", ""},
        {"{a:1}", "{a=1;}", ""},
        {"{'a':'b'}", "{a='b';}", ""},
        {"{\"a\":\"b\"}", "{a='b';}", ""},
        {"{'a':1 'b':2}", "{a=1;b=2;}", ""},
        {"{'first name':true}", "{firstname=true;}", ""},
        {"{'a':1,'a':2}", "{a=1;}",
         "This key is already associated with an element of this collection: a\r\n"},
        {"[1,]", "[1]", "Type mismatch: ]\r\n"},
        {"{'a':1,}", "{a=1;}=~;}", "Missing '}': {'a':1,}\r\n"},
        {"[1,2", "[1|~]", "Missing ']': [1,2\r\n"},
        // A text cut right after a comma misses its closing character as much as one cut
        // elsewhere, in an array as in an object.
        {"[\"Hello \", ", "['Hello ']", "Missing ']': [\"Hello \", \r\n"},
        {"[{\"a\":1},", "[{a=1;}]", "Missing ']': [{\"a\":1},\r\n"},
        {"{'a':1,", "{a=1;}", "Missing '}': {'a':1,\r\n"},
        {"{'a':[1,", "{a=[1];}", "Missing ']': {'a':[1,\r\nMissing '}': {'a':[1,\r\n"},
        {"['\\u00e9\\q\\n']", "['\xC3\xA9q\n']", ""},
        {"[1] junk", "[1]", ""},
        {"/* note */ [1]", "[1]", ""},
        {"// note\n[1]", "[1]", ""},
        {"[(1)]", "[1]", ""},
        {"[-12.50, 3e2, 1.25E-3, null, false]", "[-12.5|300|0.00125|null|false]", ""},
        {"{'a': tru}", "{a=false;tru}=~;}",
         "Invalid Boolean at position 7 : tru}\r\nMissing '}': {'a': tru}\r\n"},
        // An element that starts no value ends its array rather than being read for ever.
        {"[nul, 1]", "[~]", "Invalid null value at position 2 : nul, 1]\r\n"},
        {"[tx]", "[false]", "Invalid Boolean at position 2 : tx]\r\n"},
    };
    ExpectReadsAs(cases);
}

TEST(JsonReader, CharacterEscapesAreReadWholeOrNamed) {
    // Four hex digits make a character, a pair of halves one beyond the first 65,536. An escape
    // that is neither is named in a message and kept as it is written: no character takes its
    // place and nothing after it is swallowed.
    const ReadCase cases[] = {
        {"[\"\\u00e9\\u20AC\"]", "['\xC3\xA9\xE2\x82\xAC']", ""},
        {"[\"\\ud83d\\ude00!\"]", "['\xF0\x9F\x98\x80!']", ""},
        {"[\"\\uZZZZ\"]", "['\\uZZZZ']", "Invalid escape at position 3 : \\uZZZZ\r\n"},
        {"[\"\\u12G4\"]", "['\\u12G4']", "Invalid escape at position 3 : \\u12G4\r\n"},
        {"[\"\\u12\", 1]", "['\\u12'|1]", "Invalid escape at position 3 : \\u12\",\r\n"},
        {"[\"\\ud800\"]", "['\\ud800']", "Invalid escape at position 3 : \\ud800\r\n"},
        {"[\"\\ud83dx\"]", "['\\ud83dx']", "Invalid escape at position 3 : \\ud83d\r\n"},
        {"[\"\\ud83d\\u0041\"]", "['\\ud83dA']", "Invalid escape at position 3 : \\ud83d\r\n"},
        {"[\"\\ude00\\ud83d\"]", "['\\ude00\\ud83d']",
         "Invalid escape at position 3 : \\ude00\r\nInvalid escape at position 9 : \\ud83d\r\n"},
        {"{\"\\u0041\":\"\\u00\"}", "{\\u0041='\\u00';}",
         "Invalid escape at position 12 : \\u00\"}\r\n"},
    };
    ExpectReadsAs(cases);
}

TEST(JsonReader, BytesThatAreNoUtf8AreNamed) {
    // The text is UTF-8: the first bytes that are no character are named by their position in
    // characters; a replacement character the text itself holds is no fault.
    const ReadCase cases[] = {
        {"['caf\xE9']", "['caf\xEF\xBF\xBD']", "Invalid UTF-8 at position 6 : \xEF\xBF\xBD']\r\n"},
        {"\x80[1]", "~", "Invalid JSON"},
        {"[1, '\xED\xA0\x80', '\xFF']", "[1|'\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD'|'\xEF\xBF\xBD']",
         "Invalid UTF-8 at position 6 : \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD', "
         "'\xEF\xBF\xBD']\r\n"},
        {"['\xF0\x9F\x98\x80\xC3']", "['\xF0\x9F\x98\x80\xEF\xBF\xBD']",
         "Invalid UTF-8 at position 5 : \xEF\xBF\xBD']\r\n"},
        {"[1]\xE2\x82", "[1]", "Invalid UTF-8 at position 4 : \xEF\xBF\xBD\xEF\xBF\xBD\r\n"},
        {"['\xEF\xBF\xBD \xF0\x9F\x98\x80']", "['\xEF\xBF\xBD \xF0\x9F\x98\x80']", ""},
    };
    ExpectReadsAs(cases);
}

TEST(JsonReader, NumbersRoundToTheTwentyEighthDecimal) {
    const ReadCase cases[] = {
        {"[6e-29, 1.5e-28, 4e-29]",
         "[0.0000000000000000000000000001|0.0000000000000000000000000002|0]", ""},
        // Digits that lie wholly below half of the last decimal kept are zero.
        {"[5e-30, -7e-40, 9.9e-30, 1e-10000]", "[0|0|0|0]", ""},
        {"[0.000000000000000000000000000005, 0.00000000000000000000000000005]",
         "[0|0.0000000000000000000000000001]", ""},
        // Zero, and a number written with many leading zeros, are no overflow.
        {"[0e50, -0.0e99, 00000000000000000000000000000000000000000001e5]", "[0|0|100000]", ""},
        {"[79228162514264337593543950335]", "[79228162514264337593543950335]", ""},
        {"[79228162514264337593543950336]", "[]", "Overflow: ]\r\n"},
        {"[1e29]", "[]", "Overflow: ]\r\n"},
    };
    ExpectReadsAs(cases);
}

TEST(JsonReader, AnyInputEnds) {
    // Deep nesting is reported, not followed down to the end of the stack.
    std::string deep(100000, '[');
    ReadJson(deep);
    EXPECT_NE(JsonErrorText().find("Nesting too deep"), std::string::npos);
    // Every cut of a script and a few stray bytes read to an end.
    const std::string script =
        "[{'if':{'value1':'a','value2':'b','type':'lt','true':{\"set\":{name:'x',value:[1,2.5]}}}},"
        "'tail' /* c */ (null)]";
    for (size_t cut = 0; cut <= script.size(); ++cut) ReadJson(script.substr(0, cut));
    for (const char* odd : {"{{{{", "[[[[", "{:::}", "{'a'", "[\"\\", "{\"\\u12", "[e]", "[--]"})
        ReadJson(odd);
}

TEST(JsonReader, MessagesShowAPieceOfTheTextNotItsRest) {
    // Each of many faulty members is named by its place and a short piece after it: the messages
    // grow with the text, not with its square.
    std::string json = "{";
    for (int k = 0; k < 3000; ++k) json += "k" + std::to_string(k) + ":t ";
    json += "}";
    ReadJson(json);
    const std::string& errors = JsonErrorText();
    EXPECT_EQ(errors.rfind("Invalid Boolean at position 5 : t k1:t k2:t k3:t k4:\r\n", 0), 0u)
        << errors.substr(0, 200);
    size_t named = 0;
    for (size_t at = errors.find("Invalid Boolean"); at != std::string::npos;
         at = errors.find("Invalid Boolean", at + 1))
        ++named;
    EXPECT_EQ(named, 3000u);
    EXPECT_LT(errors.size(), 3000u * 64);
    // A value that starts no null, met again at every level of a deep nesting.
    const std::string deep = std::string(400, '[') + "nul" + std::string(20000, ' ') + "x";
    ReadJson(deep);
    EXPECT_NE(JsonErrorText().find("Invalid null value at position 401 : nul"), std::string::npos);
    EXPECT_LT(JsonErrorText().size(), 400u * 128);
}

TEST(JsonReader, AMapOfManyMembersReadsInLittleTime) {
    // Each member is looked for among those before it: by name, not one by one, so that eight
    // times the members take about eight times as long (not sixty-four), on any machine. The best
    // of three runs of each size is compared.
    const auto mapOf = [](int members) {
        std::string json = "{";
        for (int k = 0; k < members; ++k)
            json += "m" + std::to_string(k) + ":" + std::to_string(k) + ",";
        return json + "m77:'again'}";
    };
    const auto bestSeconds = [](const std::string& json) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            static_cast<void>(ReadJson(json));
            best = std::min(
                best,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    const std::string small = mapOf(5000);
    const std::string json = mapOf(40000);
    const double smallSeconds = bestSeconds(small);
    const double seconds = bestSeconds(json);
    EXPECT_LT(seconds, 20 * smallSeconds) << seconds << " s against " << smallSeconds << " s";
    const JsonValue root = ReadJson(json);
    ASSERT_EQ(root.kind(), JsonValue::Kind::Map);
    EXPECT_EQ(root.map()->Count(), 40000u);
    EXPECT_EQ(root.map()->Find("m39999")->number().Text(), "39999");
    EXPECT_EQ(root.map()->Find("m77")->number().Text(), "77");
    EXPECT_EQ(root.map()->Find("m40000"), nullptr);
    EXPECT_EQ(JsonErrorText(),
              "This key is already associated with an element of this collection: m77\r\n");
}

TEST(StringBuilder, GrowsInChunksAndEditsInPlace) {
    cStringBuilder b;
    EXPECT_EQ(b.Length(), 0);
    EXPECT_EQ(b.Capacity(), 0);
    EXPECT_EQ(b.ChunkSize(), 8192);
    EXPECT_EQ(b.toString(), u"");
    b.Append(u"x");
    EXPECT_EQ(b.Capacity(), 8192);
    EXPECT_EQ(b.Length(), 1);
    cStringBuilder big;
    big.Append(std::u16string(8193, u'a'));
    EXPECT_EQ(big.Capacity(), 16384);
    cStringBuilder nl;
    nl.AppendNL(u"abc");
    EXPECT_EQ(nl.toString(), u"abc\r\n");
    nl.Insert(nl.Length(), u"!");
    nl.Insert(0, u">");
    EXPECT_EQ(nl.toString(), u">abc\r\n!");
    EXPECT_THROW(nl.Insert(nl.Length() + 1, u"?"), VbError);
    EXPECT_THROW(nl.Remove(2, 100), VbError);
    EXPECT_EQ(nl.toString(), u">abc\r\n!");
    nl.Remove(1, 3);
    EXPECT_EQ(nl.toString(), u">\r\n!");
    // Inserting more than a chunk into a nearly full builder grows it by whole chunks.
    cStringBuilder full;
    full.Append(std::u16string(8190, u'b'));
    full.Insert(4, std::u16string(9000, u'c'));
    EXPECT_EQ(full.Length(), 17190);
    EXPECT_EQ(full.Capacity(), 3 * 8192);
    EXPECT_EQ(full.toString().substr(0, 6), u"bbbbcc");
    const int32_t capacity = full.Capacity();
    full.Remove(0, full.Length());
    EXPECT_EQ(full.Length(), 0);
    EXPECT_EQ(full.Capacity(), capacity);
    // Find: one-based, within the text only, from a start, with or without case.
    cStringBuilder f;
    f.Append(u"Stage Left");
    EXPECT_EQ(f.Find(u"Left"), 7);
    EXPECT_EQ(f.Find(u"Left  "), 0);  // would need the spare room
    EXPECT_EQ(f.Find(u"left", 0, 0), 0);
    EXPECT_EQ(f.Find(u"left", 0, 1), 7);
    EXPECT_EQ(f.Find(u"e", 5), 5);
    EXPECT_EQ(f.Find(u"e", 6), 8);
    // HeapMinimize gives back all but one chunk.
    cStringBuilder h;
    h.Append(std::u16string(3 * 8192, u'z'));
    h.Remove(1, 3 * 8192 - 1);
    h.HeapMinimize();
    EXPECT_EQ(h.Capacity(), 8192);
    h.SetTheString(u"");
    EXPECT_EQ(h.Capacity(), 0);
}

class JsonScriptTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(JsonScriptTest, ScriptsProduceTheirTexts) {
    struct Case {
        std::string script, output;
    } cases[] = {
        {"['a','b']", "ab"},
        {"[null]", "null"},
        {"[[1.5, true]]", "1.5true"},
        {"[{'fill':{'a':'x','b':'y'}}]", "<%FILL(x,y)%>"},
        {"[{'Date':'long'}]", "<%DATE(long)%>"},
        {"[{'get':{'name':'v','default':'none'}}]", "none"},
        {"[{'set':{'name':'v','value':'set'}},{'get':{'name':'v','default':'none'}}]", "set"},
        {"[{'set':{'name':1,'value':'one'}},{'get':{'name':1,'default':'lost'}}]", "lost"},
        {"[{'if':{'value1':'10','value2':'9','type':'lt','true':'yes','false':'no'}}]", "yes"},
        {"[{'if':{'value1':'Abc','value2':'aBC','type':'eq','true':'same','false':'no'}}]", "same"},
        {"[{'if':{'value1':'a','value2':'b','type':'odd','true':'yes','false':'no'}}]", "no"},
        {"[{'switch':{'default':'d','case':'TWO','items':[{'case':'one','return':'1'},"
         "{'case':'two','return':'2'}]}}]",
         "2"},
        {"[{'switch':{'default':'d','case':'three','items':[{'case':'one','return':'1'}]}}]", "d"},
        {"[{'return':'plain'}]", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptedUi ui;
        cJSONScript script;
        EXPECT_EQ(script.Eval(c.script), c.output);
    }
}

TEST_F(JsonScriptTest, AlertsInputsFaultsAndNesting) {
    {
        // The default runs first, so its alert shows even when a case matches.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cJSONScript script;
        EXPECT_EQ(script.Eval("[{'switch':{'default':{'alert':{'message':'m','title':'t'}},"
                              "'case':'a','items':[{'case':'a','return':'A'}]}}]"),
                  "A");
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "m");
    }
    {
        ScriptedUi ui;
        ui.AnswerInputBox("typed");
        cJSONScript script;
        EXPECT_EQ(script.Eval("[{'input':{'prompt':'Name?','title':'T','default':'x'}},'!']"),
                  "typed!");
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cJSONScript script;
        EXPECT_EQ(script.Eval("['a'"), "");
        EXPECT_NE(ui.PromptLog().find("Parser Error"), std::string::npos) << ui.PromptLog();
    }
    {
        // Cut right after a comma: refused as well, not run as the part before the cut.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cJSONScript script;
        EXPECT_EQ(script.Eval("['a', "), "");
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Missing ']': ['a', \r\n");
    }
    // 40 lists below the root hold their text; 41 give the nesting message.
    const auto nested = [](int depth) {
        return "[" + std::string(static_cast<size_t>(depth), '[') + "'deep'" +
               std::string(static_cast<size_t>(depth), ']') + "]";
    };
    ScriptedUi ui;
    cJSONScript script;
    EXPECT_EQ(script.Eval(nested(40)), "deep");
    EXPECT_EQ(script.Eval(nested(41)), "ERROR: Nesting level exceeded.");
    // Commands that need a map, or a top-level number, stop the run with an error.
    EXPECT_THROW(script.Eval("[{'set':'x'}]"), VbError);
    EXPECT_THROW(script.Eval("[{'return':{'a':'b'}}]"), VbError);
    EXPECT_THROW(script.Eval("[{'switch':{'default':'d','case':'a'}}]"), VbError);
    EXPECT_THROW(script.Eval("[1]"), VbError);
}

}  // namespace
