/*
 * Checks how a folder of reference documents becomes launcher entries: visible plain files are
 * listed, each name gets an icon by its extension, and accepted names yield a text, icon, key and
 * tag. The naming tests pass invented name lists, so the listing test alone touches the disk, in a
 * folder named after the process id.
 */
#include "shell/doclauncher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

std::vector<std::string> Texts(const std::vector<ReferenceDocument>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item.text);
    return texts;
}

TEST(DocLauncherTest, DocumentTypesByExtension) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"notes.html", "HTML"}, {"a.HTM", "HTML"},  {"letter.rtf", "RTF"},
        {"readme.txt", "TXT"},  {"old.doc", "DOC"}, {"photo.jpg", "IMAGE"},
        {"x.GIF", "IMAGE"},     {"y.bmp", "IMAGE"}, {"manual1.2.pdf", "PDF"},
        {"photo.jpeg", ""},     {"setup.exe", ""},  {"README", ""},
        {"archive.tar.gz", ""}, {".pdf", "PDF"},    {"pdf", ""},
    };
    for (const auto& [name, image] : cases) EXPECT_EQ(getDocTypeImage(name), image) << name;
}

TEST(DocLauncherTest, OnlyTheVeryFirstListedNameIsUpperCased) {
    const std::string folder = "/ref";
    EXPECT_EQ(Texts(ReferenceDocumentItems(folder, {"readme.txt", "Guide.pdf", "setup.exe"})),
              (std::vector<std::string>{"README", "Guide"}));
    // Upper-casing goes with the first place in the input, not with the first entry kept:
    // setup.exe takes that place and is then dropped, so readme stays lower case.
    EXPECT_EQ(Texts(ReferenceDocumentItems(folder, {"setup.exe", "readme.txt", "Guide.pdf"})),
              (std::vector<std::string>{"readme", "Guide"}));
    EXPECT_EQ(Texts(ReferenceDocumentItems(folder, {"été.txt"})),
              (std::vector<std::string>{"ÉTÉ"}));

    const auto items = ReferenceDocumentItems(folder, {"x.doc", "report.final.pdf"});
    ASSERT_EQ(items.size(), 2u);
    // The text stops at the first dot, while the icon goes by the last extension and the key keeps
    // the full path.
    EXPECT_EQ(items[1].text, "report");
    EXPECT_EQ(items[1].icon, "PDF");
    EXPECT_EQ(items[1].key, "/ref/report.final.pdf");
    EXPECT_EQ(items[1].tag, items[1].key);
}

TEST(DocLauncherTest, ListsPlainVisibleFilesOnly) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("doclauncher_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // A folder with a document's extension must be left out by its kind, since its name alone
    // would pass.
    fs::create_directories(dir / "sub.pdf");
    std::ofstream(dir / "a.txt") << "x";
    std::ofstream(dir / ".hidden.txt") << "x";
    auto names = ListFolderFiles(dir.string());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt"}));
    EXPECT_TRUE(ListFolderFiles((dir / "missing").string()).empty());
    fs::remove_all(dir);
}

}  // namespace
