// The contacts file: its layout as written, a save and a load giving the book back (deleted
// contacts left out, the rest numbered again, notes with line breaks on one line), the reading
// rules, damaged or missing files refused whole with the book left as it was, and a book cut
// short read up to the cut.
#include "interchange/contactsfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/contacts.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "testing/temp_folder.h"

namespace {

std::string ReadContactsBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteContactsBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

Contact Person(int16_t type, const char* company, const char* name) {
    Contact c;
    c.Type = type;
    c.Company = company;
    c.Name = name;
    return c;
}

class ContactsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("darvello-contacts"));
        LibraryDirectory = folder_.Path().string();
        DataFileExtension = "dat";
        VersionText = "10.0.1";
        path_ = folder_.Path() / "Contacts.dat";
    }
    void TearDown() override { ResetProgramState(); }

    TempFolder folder_;
    std::filesystem::path path_;
};

TEST_F(ContactsFile, AnEmptyBookIsTheHeaderAndTheEndLine) {
    VbArray<Contact> none(0, 0);
    EXPECT_EQ(ContactsFileText(none, "12-17-2026  09:05:01"),
              "// Created by Darvello 10 version 10.0.1\r\n"
              "// Date:12-17-2026  09:05:01\r\n"
              "\r\n"
              "\r\n"
              "// END OF DATA\r\n");
}

// Every field survives a save and a load; deleted contacts are left out and the rest numbered
// again; a note's line breaks stay inside its one line; texts go out as Windows-1252.
TEST_F(ContactsFile, SavingAndLoadingGivesTheBookBack) {
    Contacts.ReDim(3);
    Contacts(1) = Person(0, "Théâtre du Lac", "Zoë");
    Contacts(1).Favorite = 1;
    Contacts(1).Address1 = "1 Quai";
    Contacts(1).Address2 = "Bât. B";
    Contacts(1).City = "Genève";
    Contacts(1).State = "GE";
    Contacts(1).Zip = "1204";
    Contacts(1).Country = "CH";
    Contacts(1).Phone = "+41 22 000";
    Contacts(1).Fax = "+41 22 001";
    Contacts(1).Mobile = "+41 79 000";
    Contacts(1).Email = "zoe@lac.example";
    Contacts(1).Notes = "Dock at rear\r\nCall before 9 = always";
    Contacts(2) = Person(1, "Gone Rentals", "Ann");
    Contacts(2).Flag = -1;
    Contacts(3) = Person(1, "Stage Rentals", "Bob");
    Contacts(3).Favorite = -1;
    const VbArray<Contact> saved = Contacts;
    ASSERT_TRUE(SaveContacts().ok);
    const std::string bytes = ReadContactsBytes(path_);
    EXPECT_NE(bytes.find("    Company=Th\xE9\xE2tre du Lac\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("    Notes=Dock at rear\nCall before 9 = always\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("Gone Rentals"), std::string::npos);
    Contacts.ReDim(0);
    ASSERT_TRUE(LoadContacts().ok);
    ASSERT_EQ(Contacts.UBound(), 2);
    Contact first = saved(1);
    first.Notes = "Dock at rear\nCall before 9 = always";
    EXPECT_EQ(Contacts(1), first);
    EXPECT_EQ(Contacts(2), saved(3));
    EXPECT_TRUE(ContactsLoaded);
}

// The reading rules, each on a file of one contact.
TEST_F(ContactsFile, ReadingRules) {
    const struct {
        const char* name;
        const char* body;
        Contact expected;
    } cases[] = {
        {"keys in any case and order",
         "<CONTACT>\r\nname=A\r\nCOMPANY=B\r\nType=1\r\n</CONTACT>\r\n",
         [] {
             Contact c = Person(1, "B", "A");
             return c;
         }()},
        {"a value keeps what follows the first =", "<CONTACT>\r\nNotes=a=b\r\n</CONTACT>\r\n",
         [] {
             Contact c;
             c.Notes = "a=b";
             return c;
         }()},
        {"blanks around a value go", "<CONTACT>\r\n   Phone=  555  \r\n</CONTACT>\r\n",
         [] {
             Contact c;
             c.Phone = "555";
             return c;
         }()},
        {"a key indented by a tab", "<contact>\r\n\tCity=Lyon\r\n</CONTACT>\r\n",
         [] {
             Contact c;
             c.City = "Lyon";
             return c;
         }()},
        {"favourite numbers", "<CONTACT>\r\nFavorite=-1\r\nType=yes\r\n</CONTACT>\r\n",
         [] {
             Contact c;
             c.Favorite = -1;
             return c;
         }()},
        {"comments and unknown keys pass",
         "<CONTACT>\r\n// note\r\nColour=red\r\nZip=1\r\n</CONTACT>\r\n",
         [] {
             Contact c;
             c.Zip = "1";
             return c;
         }()},
        {"LF line ends", "<CONTACT>\nName=N\n</CONTACT>\n",
         [] {
             Contact c;
             c.Name = "N";
             return c;
         }()},
        {"CR line ends keep a lone LF", "<CONTACT>\rNotes=x\ny\r</CONTACT>\r",
         [] {
             Contact c;
             c.Notes = "x\ny";
             return c;
         }()},
    };
    for (const auto& c : cases) {
        VbArray<Contact> read;
        const std::string body = c.body;
        const std::string header =
            body.find('\r') != std::string::npos ? "// header\r\n" : "// header\n";
        const ContactsFileResult result = ParseContactsFile(header + body, read);
        ASSERT_TRUE(result.ok) << c.name << ": " << result.message;
        ASSERT_EQ(read.UBound(), 1) << c.name;
        EXPECT_EQ(read(1), c.expected) << c.name;
    }
    // A closing tag in small letters closes nothing: the next contact's keys land in the first.
    VbArray<Contact> read;
    ASSERT_TRUE(ParseContactsFile("<CONTACT>\r\nName=A\r\n</contact>\r\n<CONTACT>\r\nName=B\r\n"
                                  "</CONTACT>\r\n",
                                  read)
                    .ok);
    ASSERT_EQ(read.UBound(), 1);
    EXPECT_EQ(read(1).Name, "B");
}

// Damaged files (a number out of range) are refused whole with a message naming the file, and the
// book in hand stays as it was; a damaged file is kept aside before the next save replaces it.
TEST_F(ContactsFile, DamagedFilesAreRefusedWholeAndKept) {
    Contacts.ReDim(1);
    Contacts(1) = Person(0, "Kept", "K");
    const VbArray<Contact> before = Contacts;
    const std::string good = "<CONTACT>\r\nName=A\r\n</CONTACT>\r\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"a type out of range", "<CONTACT>\r\nType=40000\r\n</CONTACT>\r\n", "out of range"},
        {"a favourite out of range", "<CONTACT>\r\nFavorite=-1e9\r\n</CONTACT>\r\n",
         "out of range"},
        {"a type beyond any number", "<CONTACT>\r\nType=1e309\r\n</CONTACT>\r\n", "out of range"},
        {"a favourite of 320 digits",
         "<CONTACT>\r\nFavorite=" + std::string(320, '9') + "\r\n</CONTACT>\r\n", "out of range"},
    };
    for (const auto& c : cases) {
        WriteContactsBytes(path_, c.bytes);
        const ContactsFileResult result = LoadContacts();
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.message.find(path_.string()), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        EXPECT_EQ(Contacts.Items(), before.Items()) << c.name;
    }
    // Not a file: a folder, and a device.
    std::filesystem::remove(path_);
    std::filesystem::create_directory(path_);
    EXPECT_FALSE(ReadContactsFile(path_.string()).ok);
    EXPECT_FALSE(ReadContactsFile("/dev/zero").ok);
    EXPECT_EQ(Contacts.Items(), before.Items());
    std::filesystem::remove(path_);
    // The last damaged file is kept as "Contacts.dat.damaged" when the book is saved.
    WriteContactsBytes(path_, cases[0].bytes);
    EXPECT_FALSE(LoadContacts().ok);
    ASSERT_TRUE(SaveContacts().ok);
    EXPECT_EQ(ReadContactsBytes(path_.string() + ".damaged"), cases[0].bytes);
    ASSERT_TRUE(LoadContacts().ok);
    EXPECT_EQ(Contacts.Items(), before.Items());
    // A missing file is an empty book.
    std::filesystem::remove(path_);
    ResetProgramState();
    LibraryDirectory = folder_.Path().string();
    DataFileExtension = "dat";
    ASSERT_TRUE(LoadContacts().ok);
    EXPECT_EQ(Contacts.UBound(), 0);
}

// Names outside Windows-1252 (Polish, Czech, Greek, Cyrillic) make the whole file UTF-8, marked in
// its header, and come back letter for letter; a book that fits the code page stays in it.
TEST_F(ContactsFile, NamesOutsideTheCodePageComeBackWhole) {
    const struct {
        const char* language;
        const char* name;
        const char* company;
        const char* city;
    } people[] = {
        {"Polish", "Łukasz Żółć", "Teatr Wielki – Opera Narodowa", "Łódź"},
        {"Czech", "Jiří Dvořák", "Národní divadlo", "Plzeň"},
        {"Greek", "Γιώργος Παπαδόπουλος", "Εθνικό Θέατρο", "Αθήνα"},
        {"Cyrillic", "Сергей Прокофьев", "Большой театр", "Москва"},
    };
    for (const auto& p : people) {
        SCOPED_TRACE(p.language);
        Contacts.ReDim(2);
        Contacts(1) = Person(0, "Théâtre du Lac", "Zoë");
        Contacts(2) = Person(1, p.company, p.name);
        Contacts(2).City = p.city;
        Contacts(2).Notes = std::string(p.name) + "\r\n" + p.city;
        const VbArray<Contact> saved = Contacts;
        ASSERT_TRUE(SaveContacts().ok);
        const std::string bytes = ReadContactsBytes(path_);
        EXPECT_NE(bytes.find("\r\n// Text: UTF-8\r\n"), std::string::npos);
        EXPECT_NE(bytes.find(std::string("    Name=") + p.name + "\r\n"), std::string::npos);
        EXPECT_NE(bytes.find("    Company=Th\xC3\xA9\xC3\xA2tre du Lac\r\n"), std::string::npos)
            << "every text of the file in UTF-8";
        EXPECT_EQ(bytes.find('?'), std::string::npos);
        Contacts.ReDim(0);
        ASSERT_TRUE(LoadContacts().ok);
        ASSERT_EQ(Contacts.UBound(), 2);
        EXPECT_EQ(Contacts(1), saved(1));
        Contact second = saved(2);
        second.Notes = std::string(p.name) + "\n" + p.city;
        EXPECT_EQ(Contacts(2), second);
    }
    // Without such a name the file is Windows-1252 and carries no marker.
    Contacts(2) = Person(1, "Stage Rentals", "Bob");
    ASSERT_TRUE(SaveContacts().ok);
    const std::string plain = ReadContactsBytes(path_);
    EXPECT_EQ(plain.find("UTF-8"), std::string::npos);
    EXPECT_NE(plain.find("    Company=Th\xE9\xE2tre du Lac\r\n"), std::string::npos);
    // A file marked as UTF-8 whose bytes are not is refused whole, the book kept.
    const VbArray<Contact> before = Contacts;
    WriteContactsBytes(path_,
                       "// Text: UTF-8\r\n<CONTACT>\r\nName=Zo\xEB\r\n</CONTACT>\r\n\r\n"
                       "// END OF DATA\r\n");
    const ContactsFileResult marked = LoadContacts();
    EXPECT_FALSE(marked.ok);
    EXPECT_NE(marked.message.find("not UTF-8"), std::string::npos) << marked.message;
    EXPECT_EQ(Contacts.Items(), before.Items());
}

// A book whose "// END OF DATA" line is missing was cut between two contacts or inside one: the
// contacts before the cut are read, the cut one with the fields before the cut, and the user is
// told which file was cut, which contact it cut off and how many were kept.
TEST_F(ContactsFile, ABookWithoutItsEndLineIsReportedCutShort) {
    Contacts.ReDim(3);
    Contacts(1) = Person(0, "First", "A");
    Contacts(2) = Person(0, "Second", "B");
    Contacts(3) = Person(1, "Third", "C");
    ASSERT_TRUE(SaveContacts().ok);
    const std::string whole = ReadContactsBytes(path_);
    const size_t third = whole.find("<CONTACT>", whole.find("Company=Second"));
    ASSERT_NE(third, std::string::npos);
    const std::string cutInside =
        "The address book \"" + path_.string() + "\" is cut short inside the contact ";
    const std::string lost =
        ": the rest of that contact and any contacts written after it are lost. ";
    const std::string check =
        " That contact was kept with the fields read before the cut: check it in the address "
        "book.";
    // Contacts open on lines 5, 24 and 43: three header lines, then 19 lines a contact.
    const struct {
        const char* name;
        std::string bytes;
        int32_t kept;
        std::string says;
    } cases[] = {
        {"cut before the third contact", whole.substr(0, third), 2,
         "contacts written after the cut are lost. The 2 contacts before the cut were read."},
        {"cut before the end line", whole.substr(0, whole.find("// END OF DATA")), 3,
         "The 3 contacts before the cut were read."},
        {"only the header", whole.substr(0, whole.find("<CONTACT>")), 0,
         "The 0 contacts before the cut were read."},
        {"cut inside the third contact, before its company",
         whole.substr(0, whole.find("Company=Third")), 3,
         cutInside + "\"C\" that starts on line 43" + lost + "The 2 contacts before it were read." +
             check},
        {"cut inside the second contact, before its closing tag",
         whole.substr(0, whole.find("</CONTACT>", whole.find("Company=Second"))), 2,
         cutInside + "\"Second\" that starts on line 24" + lost +
             "The 1 contact before it was read." + check},
        {"cut inside the first contact, in the middle of its name",
         whole.substr(0, whole.find("Name=A") + 5), 1,
         cutInside + "\"number 1\" that starts on line 5" + lost +
             "The 0 contacts before it were read." + check},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        LibraryDirectory = folder_.Path().string();
        DataFileExtension = "dat";
        WriteContactsBytes(path_, c.bytes);
        const ContactsFileResult result = LoadContacts();
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.cutShort);
        EXPECT_NE(result.message.find(path_.string()), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(" The file will be kept as \"" + path_.string() +
                                      ".damaged\" when the book is saved."),
                  std::string::npos)
            << result.message;
        ASSERT_EQ(Contacts.UBound(), c.kept);
        // Every contact read keeps its fields, the cut one those before the cut.
        const char* const companies[] = {"First", "Second", "Third"};
        const char* const names[] = {"A", "B", "C"};
        for (int32_t k = 1; k <= c.kept; ++k) {
            const bool cut = k == c.kept && !result.cutContact.empty();
            EXPECT_EQ(Contacts(k).Type, k == 3 ? 1 : 0) << k;
            EXPECT_EQ(Contacts(k).Company, cut && k != 2 ? "" : companies[k - 1]) << k;
            EXPECT_EQ(Contacts(k).Name, cut && k == 1 ? "" : names[k - 1]) << k;
        }
        EXPECT_TRUE(ContactsLoaded);
        // The cut file is kept aside before the next save replaces it.
        ASSERT_TRUE(SaveContacts().ok);
        EXPECT_EQ(ReadContactsBytes(path_.string() + ".damaged"), c.bytes);
        ASSERT_TRUE(LoadContacts().ok);
        EXPECT_EQ(Contacts.UBound(), c.kept);
    }
}

// Files as editors on other systems leave them: lines ending in a lone line feed among lines
// ending in CR LF are lines of their own wherever a contact's tag or the end line is among them,
// a field's key line after a lone line feed is a line of its own, and a UTF-8
// byte-order mark says the text is UTF-8, with or without the marker, and is no part of the
// first line. A line feed inside a value stays in it.
TEST_F(ContactsFile, BooksEditedElsewhereAreReadWhole) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> names;
        const char* notes;  // of the first contact
    } cases[] = {
        {"two contacts in LF, one in CR LF",
         "<CONTACT>\nName=A\n</CONTACT>\n<CONTACT>\nName=B\n</CONTACT>\n<CONTACT>\r\nName=C\r\n"
         "</CONTACT>\r\n// END OF DATA\r\n",
         {"A", "B", "C"},
         ""},
        {"CR LF first, then LF to the end",
         "// header\r\n<CONTACT>\r\nName=A\r\n</CONTACT>\r\n<CONTACT>\nName=B\nNotes=x\n"
         "</CONTACT>\n\n// END OF DATA\n",
         {"A", "B"},
         ""},
        {"a contact's keys in LF",
         "<CONTACT>\r\nName=A\nNotes=n\n  </CONTACT>\n\t<contact>\r\n"
         "Name=B\r\n</CONTACT>\r\n// END OF DATA\r\n",
         {"A", "B"},
         "n"},
        {"line feeds inside values stay",
         "<CONTACT>\r\nName=A\r\nNotes=one\n<CONTACT\n/CONTACT>\r\n</CONTACT>\r\n"
         "// END OF DATA\r\n",
         {"A"},
         "one\n<CONTACT\n/CONTACT>"},
        {"the end line after a lone line feed",
         "<CONTACT>\r\nName=A\r\n</CONTACT>\r\n\n// END OF DATA\n",
         {"A"},
         ""},
        {"fields after lone line feeds, a line feed inside a value",
         "<CONTACT>\r\n    Name=A\n    Company=B\n    Notes=one\ntwo\n  notes = three\r\n"
         "</CONTACT>\r\n// END OF DATA\r\n",
         {"A"},
         "three"},
        {"a byte-order mark before the marker",
         "\xEF\xBB\xBF// Text: UTF-8\r\n<CONTACT>\r\nName=Caf\xC3\xA9\r\n</CONTACT>\r\n"
         "// END OF DATA\r\n",
         {"Caf\xC3\xA9"},
         ""},
        {"a byte-order mark before the first contact",
         "\xEF\xBB\xBF<CONTACT>\r\nName=A\r\n</CONTACT>\r\n// END OF DATA\r\n",
         {"A"},
         ""},
        {"a byte-order mark without the marker",
         "\xEF\xBB\xBF// x\r\n<CONTACT>\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\n</CONTACT>\r\n"
         "// END OF DATA\r\n",
         {"Caf\xC3\xA9 \xE2\x82\xAC"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Contacts.ReDim(0);
        WriteContactsBytes(path_, c.bytes);
        const ContactsFileResult result = LoadContacts();
        EXPECT_TRUE(result.ok) << result.message;
        std::vector<std::string> names;
        for (int32_t i = 1; i <= Contacts.UBound(); ++i) names.push_back(Contacts(i).Name);
        EXPECT_EQ(names, c.names);
        if (!names.empty()) {
            EXPECT_EQ(Contacts(1).Notes, c.notes);
        }
    }
    // A byte-order mark before bytes that are not UTF-8 is refused as a false marker is.
    const VbArray<Contact> before = Contacts;
    WriteContactsBytes(path_, "\xEF\xBB\xBF<CONTACT>\r\nName=Zo\xEB\r\n</CONTACT>\r\n");
    const ContactsFileResult marked = LoadContacts();
    EXPECT_FALSE(marked.ok);
    EXPECT_NE(marked.message.find("not UTF-8"), std::string::npos) << marked.message;
    EXPECT_EQ(Contacts.Items(), before.Items());
}

// A line inside a contact that is no field (a value's second line, when the book was saved with
// its lines ending in LF alone, or partly so) is not read, and the book says which line of which
// contact it passed over; the rest of the book is read. Lines are named as an editor numbers
// them: CR LF, a lone CR and a lone LF each end one, a lone LF inside a value too.
TEST_F(ContactsFile, LinesThatAreNoFieldAreNamedByTheLineAnEditorShows) {
    const struct {
        const char* name;
        std::string bytes;
        const char* address2;  // of the first contact, as read
        const char* notRead;   // the lines named; empty when every line was read
    } cases[] = {
        {"all LF",
         "// header\n\n<CONTACT>\nCompany=Stage Rentals\nAddress2=Building B\nsecond line\n"
         "</CONTACT>\n// END OF DATA\n",
         "Building B",
         "line 6 (\"second line\") of the contact \"Stage Rentals\" that starts on line 3"},
        {"CR LF, the value's line break and the tag after it in LF",
         "// header\r\n\r\n<CONTACT>\r\nCompany=Stage Rentals\r\nAddress2=Building B\n"
         "second line\n</CONTACT>\r\n// END OF DATA\r\n",
         "Building B",
         "line 6 (\"second line\") of the contact \"Stage Rentals\" that starts on line 3"},
        {"lone CR",
         "// header\r\r<CONTACT>\rCompany=Stage Rentals\rAddress2=Building B\rsecond line\r"
         "</CONTACT>\r// END OF DATA\r",
         "Building B",
         "line 6 (\"second line\") of the contact \"Stage Rentals\" that starts on line 3"},
        {"CR LF keeps a lone LF inside the value",
         "// header\r\n\r\n<CONTACT>\r\nCompany=Stage Rentals\r\nAddress2=Building B\n"
         "second line\r\n</CONTACT>\r\n// END OF DATA\r\n",
         "Building B\nsecond line", ""},
        {"two contacts, a note of two lines before, the company after the lost line",
         "// header\r\n<CONTACT>\r\nName=Ann\r\nNotes=Dock\nCall first\r\n</CONTACT>\r\n"
         "<CONTACT>\nName=Cy\nAddress2=Unit 4\n  second line  \nCompany=Stage Rentals\n"
         "</CONTACT>\n<CONTACT>\r\nNotes=x\nlast\n</CONTACT>\r\n// END OF DATA\r\n",
         "",
         "line 10 (\"second line\") of the contact \"Stage Rentals\" that starts on line 7 and "
         "line 15 (\"last\") of the contact \"number 3\" that starts on line 13"},
        {"tags in small letters and comments are no lost lines",
         "<CONTACT>\nName=A\n// note\n</contact>\n<contact>\n\n</CONTACT>\n// END OF DATA\n", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VbArray<Contact> read;
        const ContactsFileResult parsed = ParseContactsFile(c.bytes, read);
        EXPECT_TRUE(parsed.ok);
        EXPECT_FALSE(parsed.cutShort);
        EXPECT_EQ(parsed.linesNotRead, *c.notRead != '\0');
        EXPECT_EQ(parsed.message, c.notRead);
        ASSERT_GE(read.UBound(), 1);
        EXPECT_EQ(read(1).Address2, c.address2);
    }
    // More lines than a box shows: the first five by name, and how many more.
    std::string many = "<CONTACT>\nCompany=Stage Rentals\nNotes=one\n";
    for (int k = 2; k <= 8; ++k) many += "line " + std::to_string(k) + "\n";
    many += "</CONTACT>\n// END OF DATA\n";
    VbArray<Contact> read;
    const ContactsFileResult parsed = ParseContactsFile(many, read);
    EXPECT_NE(parsed.message.find("line 8 (\"line 6\")"), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.message.find("(\"line 7\")"), std::string::npos) << parsed.message;
    EXPECT_NE(parsed.message.find("; and 2 lines more"), std::string::npos) << parsed.message;

    // Loaded, the book is in hand without the lines, the message names the file and the line,
    // and the file is kept aside before a save replaces it.
    WriteContactsBytes(path_, cases[0].bytes);
    const ContactsFileResult loaded = LoadContacts();
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(loaded.linesNotRead);
    EXPECT_TRUE(ContactsLoaded);
    EXPECT_EQ(loaded.message,
              "The address book \"" + path_.string() +
                  "\" holds lines inside contacts that are no field of a contact (a key, \"=\" "
                  "and its value), which were not read: line 6 (\"second line\") of the contact "
                  "\"Stage Rentals\" that starts on line 3. Such a line is mostly a value's "
                  "second line, whose line break was lost when the book was saved with other "
                  "line ends: type those values again in the address book. The rest of the book "
                  "was read. The file will be kept as \"" +
                  path_.string() + ".damaged\" when the book is saved.");
    ASSERT_EQ(Contacts.UBound(), 1);
    EXPECT_EQ(Contacts(1).Company, "Stage Rentals");
    ASSERT_TRUE(SaveContacts().ok);
    EXPECT_EQ(ReadContactsBytes(path_.string() + ".damaged"), cases[0].bytes);
    // Cut short as well: both are said.
    std::string cut = cases[0].bytes;
    cut.resize(cut.find("// END OF DATA"));
    WriteContactsBytes(path_, cut);
    const ContactsFileResult both = LoadContacts();
    EXPECT_TRUE(both.linesNotRead);
    EXPECT_TRUE(both.cutShort);
    EXPECT_NE(both.message.find("line 6 (\"second line\")"), std::string::npos) << both.message;
    EXPECT_NE(both.message.find("is cut short"), std::string::npos) << both.message;
    EXPECT_EQ(Contacts.UBound(), 1);
}

// The line a damaged book's message names is the one an editor shows, every line end counted: a
// lone LF inside a value (as the writer keeps a line break) and a lone CR too.
TEST_F(ContactsFile, DamageIsNamedByTheLineAnEditorShows) {
    const struct {
        const char* name;
        std::string bytes;
        bool read;  // read up to a cut, or refused
        const char* says;
    } cases[] = {
        {"a contact cut after a note of two lines",
         "// a\r\n<CONTACT>\r\nNotes=x\ny\r\n</CONTACT>\r\n<CONTACT>\r\nName=B", true,
         "the contact \"B\" that starts on line 6"},
        {"lone CR before CR LF", "// a\r<CONTACT>\rNotes=x\ny\r</CONTACT>\r\n<CONTACT>\r\nName=B",
         true, "the contact \"B\" that starts on line 6"},
        {"all LF", "// a\n\n<CONTACT>\nName=B", true, "the contact \"B\" that starts on line 3"},
        {"a number after a note of three lines",
         "<CONTACT>\r\nNotes=x\ny\nz\r\nType=40000\r\n</CONTACT>\r\n", false,
         "its line 5 holds the number \"40000\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VbArray<Contact> read;
        const ContactsFileResult parsed = ParseContactsFile(c.bytes, read);
        // A cut contact is read up to the cut and named; a number out of range fails the read.
        ASSERT_EQ(parsed.ok, c.read);
        if (c.read) {
            EXPECT_TRUE(parsed.cutShort);
            EXPECT_EQ(parsed.cutContact, c.says);
            ASSERT_GE(read.UBound(), 1);
            EXPECT_EQ(read(read.UBound()).Name, "B");
        } else {
            EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
        }
    }
}

// A book that the reader could not read back is not saved: one larger than the reader takes (2,000
// contacts with notes of 9,000 letters), and one with a text holding a line that the file would
// read as a contact's tag, its end line or a field's key line. The message says why and what to
// do, the file keeps
// the book it held, and the contacts in hand stay as they are.
TEST_F(ContactsFile, ABookTheReaderCouldNotReadBackIsNotSaved) {
    Contacts.ReDim(1);
    Contacts(1) = Person(0, "First", "F");
    ASSERT_TRUE(SaveContacts().ok);
    const std::string old = ReadContactsBytes(path_);

    const struct {
        const char* name;
        std::string notes;
        const char* says;
        const char* readAs;
    } tagged[] = {
        {"a closing tag", "Dock at rear\r\n</CONTACT>\r\nCall first", "</CONTACT>",
         "the start or end of a contact"},
        {"an opening tag in small letters, indented", "x\n  <contact>", "<contact>",
         "the start or end of a contact"},
        {"the end line", "Call first\n// END OF DATA", "// END OF DATA", "the end of the book"},
        {"a field's key line", "Dock at rear\n  phone = 555", "phone = 555", "a field of its own"},
    };
    for (const auto& c : tagged) {
        SCOPED_TRACE(c.name);
        Contacts.ReDim(2);
        Contacts(1) = Person(0, "First", "F");
        Contacts(2) = Person(1, "Stage Rentals", "S");
        Contacts(2).Notes = c.notes;
        const VbArray<Contact> inHand = Contacts;
        const ContactsFileResult result = SaveContacts();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, std::string("The address book could not be saved: the contact "
                                              "\"Stage Rentals\" holds the line \"") +
                                      c.says + "\" in its Notes, which the file would read as " +
                                      c.readAs + ". The file \"" + path_.string() +
                                      "\" was left as it was. Change that line and save again.");
        EXPECT_EQ(ReadContactsBytes(path_), old);
        EXPECT_EQ(Contacts.Items(), inHand.Items());
    }
    // A deleted contact is not written, so its texts hold no line the file could misread.
    Contacts(2).Flag = -1;
    ASSERT_TRUE(SaveContacts().ok);
    ASSERT_TRUE(LoadContacts().ok);
    ASSERT_EQ(Contacts.UBound(), 1);
    const std::string saved = ReadContactsBytes(path_);

    Contacts.ReDim(2000);
    for (int32_t i = 1; i <= 2000; ++i) {
        Contacts(i) = Person(0, "Company", ("Contact " + std::to_string(i)).c_str());
        Contacts(i).Notes = std::string(9000, 'n');
    }
    const VbArray<Contact> large = Contacts;
    const ContactsFileResult tooLarge = SaveContacts();
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_EQ(tooLarge.message,
              "The address book could not be saved: it would make a file of 17.6 MB, and an "
              "address book larger than 16 MB cannot be read again. The file \"" +
                  path_.string() +
                  "\" was left as it was. Delete contacts, or shorten their notes, and save "
                  "again.");
    EXPECT_EQ(ReadContactsBytes(path_), saved);
    EXPECT_EQ(Contacts.Items(), large.Items());
    // Half of them fit, and read back whole.
    Contacts.ReDimPreserve(1000);
    ASSERT_TRUE(SaveContacts().ok);
    Contacts.ReDim(0);
    ASSERT_TRUE(LoadContacts().ok);
    ASSERT_EQ(Contacts.UBound(), 1000);
    EXPECT_EQ(Contacts(1000), large(1000));
}

// A save that cannot replace the file leaves the old one whole and says why.
TEST_F(ContactsFile, AFailedSaveKeepsTheOldFile) {
    Contacts.ReDim(1);
    Contacts(1) = Person(0, "First", "F");
    ASSERT_TRUE(SaveContacts().ok);
    const std::string old = ReadContactsBytes(path_);
    Contacts(1).Company = "Second";
    // The disk fills up half-way through the new file.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ContactsFileResult result = SaveContacts();
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(ReadContactsBytes(path_), old);
}

}  // namespace
