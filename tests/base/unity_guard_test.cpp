// The build compiles the files of a folder in batches (cmake/UnityBatches.cmake).
// These tests run its planning on planted files: two files that declare the
// same name at file scope never share a batch, and a file whose declarations
// could reach its neighbours (a macro, a using-directive, a Qt header, a
// file-local name that a program header also declares, braces that do not
// balance) is compiled on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Plan {
    std::map<std::string, std::string> batchOf;  // file name -> batch number
    std::vector<std::string> alone;
    std::string output;

    bool Alone(const std::string& file) const {
        for (const std::string& a : alone)
            if (a == file) return true;
        return false;
    }
    bool Together(const std::string& a, const std::string& b) const {
        return batchOf.count(a) && batchOf.count(b) && batchOf.at(a) == batchOf.at(b);
    }
};

class UnityGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("darvello-unity-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "src");
        fs::create_directories(folder / "include");
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const fs::path& relative, const std::string& text) {
        std::ofstream(folder / relative) << text;
    }

    // Plans batches of at most `size` files for the planted sources; `mode` is the planner's
    // extra argument ("QT_KEYWORDS_OFF" or nothing).
    Plan Run(int size, const std::string& mode = "") {
        std::ofstream(folder / "plan.cmake")
            << "cmake_minimum_required(VERSION 3.25)\n"
            << "include(\"" << DARVELLO_SOURCE_DIR << "/cmake/UnityBatches.cmake\")\n"
            << "darvello_header_names(H \"" << (folder / "include").string() << "\")\n"
            << "file(GLOB S \"" << (folder / "src").string() << "/*.cpp\")\n"
            << "darvello_plan_batches(P " << size << " \"${H}\" " << mode << " ${S})\n"
            << "foreach(b IN LISTS P_BATCHES)\n"
            << "  foreach(f IN LISTS P_BATCH_${b})\n"
            << "    get_filename_component(n \"${f}\" NAME)\n"
            << "    message(\"batch ${b} ${n}\")\n"
            << "  endforeach()\n"
            << "endforeach()\n"
            << "foreach(f IN LISTS P_ALONE)\n"
            << "  get_filename_component(n \"${f}\" NAME)\n"
            << "  message(\"alone ${n}\")\n"
            << "endforeach()\n";
        const fs::path out = folder / "plan.txt";
        const std::string command = std::string("\"") + DARVELLO_CMAKE_COMMAND + "\" -P \"" +
                                    (folder / "plan.cmake").string() + "\" > \"" + out.string() +
                                    "\" 2>&1";
        Plan plan;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        std::string word, a, b;
        std::ostringstream all;
        while (in >> word) {
            if (word == "batch" && in >> a >> b) {
                plan.batchOf[b] = a;
                all << "batch " << a << " " << b << "\n";
            } else if (word == "alone" && in >> a) {
                plan.alone.push_back(a);
                all << "alone " << a << "\n";
            } else {
                all << word << " ";
            }
        }
        plan.output = all.str();
        return plan;
    }

    fs::path folder;
};

TEST_F(UnityGuardTest, FilesDeclaringTheSameNameNeverShareABatch) {
    Write("src/a.cpp",
          "#include <cstdint>\nnamespace {\n\nint Helper(int x) {\n    return x;\n}\n\n"
          "}  // namespace\n\nint UseA() { return Helper(1); }\n");
    // The same helper name with another parameter type would quietly become an overload.
    Write("src/b.cpp",
          "namespace {\n\nlong Helper(long x) {\n    return x + 1;\n}\n\n}  // namespace\n\n"
          "long UseB() { return Helper(2); }\n");
    Write("src/c.cpp",
          "static int Twice(int x) { return 2 * x; }\nint UseC() { return Twice(3); }\n");
    Write("src/d.cpp", "namespace {\nconstexpr int Twice = 2;\n}\nint UseD() { return Twice; }\n");
    Write("src/e.cpp",
          "namespace {\nusing Row = int;\nstruct Helper2 {\n    int Helper;\n};\n}\n"
          "int UseE() { return Helper2{}.Helper; }\n");
    Write("src/f.cpp",
          "namespace {\nconst char* kText = \"namespace { int UseA() {\";  // }\n}\n"
          "/* int UseB() { */\nint UseF() { return kText[0]; }\n");
    // A scoped enumeration declares its own name, not the word "class".
    Write("src/g.cpp", "namespace {\nenum class Mode { A };\n}\nint UseG() { return 1; }\n");
    Write("src/h.cpp", "namespace {\nenum class Pass { B };\n}\nint UseH() { return 2; }\n");
    Write("src/i.cpp", "namespace {\nenum struct Mode { C };\n}\nint UseI() { return 3; }\n");
    const Plan plan = Run(8);
    SCOPED_TRACE(plan.output);
    EXPECT_FALSE(plan.Together("a.cpp", "b.cpp"));  // Helper
    EXPECT_FALSE(plan.Together("c.cpp", "d.cpp"));  // Twice
    // No clash: batched with the first file that has room.
    EXPECT_TRUE(plan.Together("a.cpp", "c.cpp"));
    EXPECT_TRUE(plan.Together("b.cpp", "d.cpp"));
    // A struct's member is not a file-scope name; the texts in literals and
    // comments are not read as code.
    EXPECT_TRUE(plan.Together("a.cpp", "e.cpp"));
    EXPECT_TRUE(plan.Together("a.cpp", "f.cpp"));
    EXPECT_TRUE(plan.Together("g.cpp", "h.cpp"));
    EXPECT_FALSE(plan.Together("g.cpp", "i.cpp"));  // Mode
    EXPECT_TRUE(plan.alone.empty());
}

TEST_F(UnityGuardTest, FilesThatCouldReachTheirNeighboursAreCompiledAlone) {
    Write("include/shared.h",
          "#pragma once\nint Shared(int x);\nnamespace inner {\nint Hidden();\n}\n");
    Write("src/plain1.cpp", "int Plain1() { return 1; }\n");
    Write("src/plain2.cpp", "int Plain2() { return 2; }\n");
    Write("src/macro.cpp", "#define LIMIT 3\nint Macro() { return LIMIT; }\n");
    Write("src/directive.cpp",
          "#include <string>\nusing namespace std;\nint Directive() { return 4; }\n");
    // A file-local name that a program header declares: a neighbour including that
    // header would see both.
    Write(
        "src/shadow.cpp",
        "namespace {\nlong Shared(long x) { return x; }\n}\nlong Shadow() { return Shared(5); }\n");
    // A name inside a header's namespace is no clash.
    Write("src/hidden.cpp",
          "namespace {\nint Hidden() { return 6; }\n}\nint UseHidden() { return Hidden(); }\n");
    Write("src/unbalanced.cpp",
          "namespace {\nint Open() {\n    return 7;\n}\nint Unbalanced() { return 8; }\n");
    Write("src/raw.cpp", "const char* Raw() { return R\"(}}})\"; }\n");
    Write("src/qt.cpp", "#include <QString>\nint Qt() { return 9; }\n");
    const Plan plan = Run(8);
    SCOPED_TRACE(plan.output);
    for (const char* file :
         {"macro.cpp", "directive.cpp", "shadow.cpp", "unbalanced.cpp", "raw.cpp", "qt.cpp"})
        EXPECT_TRUE(plan.Alone(file)) << file;
    EXPECT_TRUE(plan.Together("plain1.cpp", "plain2.cpp"));
    EXPECT_TRUE(plan.Together("plain1.cpp", "hidden.cpp"));
}

// A target built with Qt's keyword macros turned off may batch its Qt files; the other
// rules still hold for them.
TEST_F(UnityGuardTest, QtFilesJoinBatchesOnlyWhenQtKeywordsAreOff) {
    Write("src/qt1.cpp", "#include <QString>\nint Qt1() { return 1; }\n");
    Write("src/qt2.cpp", "#include <QWidget>\nint Qt2() { return 2; }\n");
    Write("src/qtmacro.cpp",
          "#include <QString>\n#define EDGE 3\nint QtMacro() { return EDGE; }\n");
    Write("src/plain.cpp", "int Plain() { return 4; }\n");
    {
        const Plan plan = Run(8);
        SCOPED_TRACE(plan.output);
        for (const char* file : {"qt1.cpp", "qt2.cpp", "qtmacro.cpp", "plain.cpp"})
            EXPECT_TRUE(plan.Alone(file)) << file;  // a batch of one file is no batch
    }
    const Plan plan = Run(8, "QT_KEYWORDS_OFF");
    SCOPED_TRACE(plan.output);
    EXPECT_TRUE(plan.Together("qt1.cpp", "qt2.cpp"));
    EXPECT_TRUE(plan.Together("qt1.cpp", "plain.cpp"));
    EXPECT_TRUE(plan.Alone("qtmacro.cpp"));
}

TEST_F(UnityGuardTest, UsingDeclarationsOfOneNameMayMeetButNotAHelperOfThatName) {
    Write("src/u1.cpp", "namespace {\nusing tools::Add;\n}\nint U1() { return Add(1); }\n");
    Write("src/u2.cpp", "namespace {\nusing tools::Add;\n}\nint U2() { return Add(2); }\n");
    Write("src/u3.cpp", "namespace {\nusing other::Add;\n}\nint U3() { return Add(3); }\n");
    Write("src/u4.cpp",
          "namespace {\nint Add(int x) { return x; }\n}\nint U4() { return Add(4); }\n");
    const Plan plan = Run(8);
    SCOPED_TRACE(plan.output);
    EXPECT_TRUE(plan.Together("u1.cpp", "u2.cpp"));
    EXPECT_FALSE(plan.Together("u1.cpp", "u3.cpp"));
    EXPECT_FALSE(plan.Together("u1.cpp", "u4.cpp"));
    EXPECT_FALSE(plan.Together("u3.cpp", "u4.cpp"));
}

TEST_F(UnityGuardTest, BatchesHoldAtMostTheirSizeAndOneFileIsNoBatch) {
    for (int i = 1; i <= 5; ++i)
        Write("src/f" + std::to_string(i) + ".cpp",
              "int F" + std::to_string(i) + "() { return " + std::to_string(i) + "; }\n");
    Plan plan = Run(2);
    SCOPED_TRACE(plan.output);
    std::map<std::string, int> sizes;
    for (const auto& [file, batch] : plan.batchOf) ++sizes[batch];
    EXPECT_EQ(sizes.size(), 2u);
    for (const auto& [batch, size] : sizes) EXPECT_EQ(size, 2) << "batch " << batch;
    EXPECT_EQ(plan.alone, std::vector<std::string>{"f5.cpp"});
}

// The check before each build plans again from the sources as they are and stops the build (and
// marks the configuration stale) only when an edit changed a plan.
TEST_F(UnityGuardTest, TheCheckBeforeABuildStopsItOnlyWhenAnEditChangesThePlan) {
    Write("src/a.cpp",
          "namespace {\nint HelperA() { return 1; }\n}  // namespace\nint A() { return HelperA(); "
          "}\n");
    Write("src/b.cpp",
          "namespace {\nint HelperB() { return 2; }\n}  // namespace\nint B() { return HelperB(); "
          "}\n");
    const fs::path scan = folder / "build" / "unity-scan";
    fs::create_directories(scan);
    const std::string a = (folder / "src" / "a.cpp").string();
    const std::string b = (folder / "src" / "b.cpp").string();
    std::ofstream(scan / "header-roots.cmake")
        << "set(header_roots \"" << (folder / "include").string() << "\")\n";
    std::ofstream(scan / "plan-probe.cmake")
        << "set(planned_TARGET probe)\nset(planned_SIZE 8)\nset(planned_QT \"\")\n"
        << "set(planned_SOURCES \"" << a << ";" << b << "\")\nset(planned_ALONE \"\")\n"
        << "set(planned_BATCHES \"1\")\nset(planned_BATCH_1 \"" << a << ";" << b << "\")\n";
    const fs::path log = folder / "check.txt";
    auto check = [&] {
        const std::string command = std::string("\"") + DARVELLO_CMAKE_COMMAND + "\" -DBIN=\"" +
                                    (folder / "build").string() + "\" -P \"" + DARVELLO_SOURCE_DIR +
                                    "/cmake/CheckBatchPlan.cmake\" > \"" + log.string() + "\" 2>&1";
        return std::system(command.c_str());
    };
    EXPECT_EQ(check(), 0);
    // An edit inside a function changes no plan.
    Write("src/b.cpp",
          "namespace {\nint HelperB() { return 3; }\n}  // namespace\nint B() { return HelperB(); "
          "}\n");
    EXPECT_EQ(check(), 0);
    EXPECT_FALSE(fs::exists(scan / "replan.stamp"));
    // A helper of the name a.cpp uses: the two may no longer share a batch.
    Write("src/b.cpp",
          "namespace {\nint HelperA() { return 3; }\n}  // namespace\nint B() { return HelperA(); "
          "}\n");
    EXPECT_NE(check(), 0);
    EXPECT_TRUE(fs::exists(scan / "replan.stamp"));
    std::ifstream in(log);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("run the build once more"), std::string::npos) << said;
}

}  // namespace
