// The CAD import's SVG reader on damaged and hostile drawings: a venue plan cut at every tenth,
// its bytes changed, its lines dropped or doubled, a pipe, a device, a folder, a missing file
// and files past the size limit in its place; groups nested 100,000 deep, path data of millions
// of points, hundreds of thousands of elements, entities that expand a billion times, numbers
// no float holds, and links to other files. Every case answers within 5 s and 1 GB with a
// sentence that says why, or reads whole; no cut drawing is read as a whole one, no number
// beyond a float's reach becomes a shape, and no other file is opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "testing/damage_cases.h"
#include "testing/file_bytes.h"
#include "testing/qt_application.h"
#include "testing/temp_folder.h"
#include "ui/qt/svgdrawing_qt.h"

namespace svgdamagetest {

namespace fs = std::filesystem;
using damagetest::DamageCase;

const char* const kSvgRoot =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "width=\"1200\" height=\"900\" viewBox=\"0 0 1200 900\">\n";
const std::string kSvgHead = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kSvgRoot;

// A venue plan as a drawing program exports it, one element to a line: the stage with its
// curved apron, the proscenium, two columns, 30 rows of 40 seats written out one by one, a
// balcony of 4 rows of 20 seats placed through references to a seat, and the labels.
struct Venue {
    std::string svg;
    size_t outlines = 0;  // polylines the reader hands over
    std::vector<std::string> labels;
};

Venue MakeVenue() {
    Venue v;
    std::string& s = v.svg;
    s = kSvgHead;
    s += "<defs>\n<rect id=\"seat\" width=\"16\" height=\"16\" fill=\"none\" "
         "stroke=\"#404040\"/>\n</defs>\n";
    s += "<g id=\"stage\" stroke=\"#c00000\" fill=\"none\" stroke-width=\"2\">\n"
         "<path d=\"M 100 40 L 1100 40 L 1100 220 C 900 300 300 300 100 220 Z\"/>\n"
         "<line x1=\"220\" y1=\"120\" x2=\"980\" y2=\"120\"/>\n"
         "<circle cx=\"160\" cy=\"120\" r=\"14\"/>\n"
         "<circle cx=\"1040\" cy=\"120\" r=\"14\"/>\n</g>\n";
    v.outlines += 4;
    s += "<g id=\"stalls\" fill=\"none\" stroke=\"#404040\">\n";
    for (int row = 0; row < 30; ++row) {
        s += "<g transform=\"translate(160," + std::to_string(320 + row * 18) + ")\">\n";
        for (int seat = 0; seat < 40; ++seat)
            s += "<rect x=\"" + std::to_string(seat * 22) +
                 "\" y=\"0\" width=\"16\" height=\"14\"/>\n";
        s += "</g>\n";
        v.outlines += 40;
    }
    s += "</g>\n<g id=\"balcony\">\n";
    for (int row = 0; row < 4; ++row)
        for (int seat = 0; seat < 20; ++seat) {
            s += "<use xlink:href=\"#seat\" x=\"" + std::to_string(380 + seat * 22) + "\" y=\"" +
                 std::to_string(20 + row * 6) + "\"/>\n";
            v.outlines += 1;
        }
    s += "</g>\n<g font-family=\"DejaVu Sans\" font-size=\"24\" fill=\"#000000\">\n";
    v.labels = {"STAGE", "PROSCENIUM", "STALLS", "BALCONY"};
    for (size_t i = 0; i < v.labels.size(); ++i)
        s += "<text x=\"" + std::to_string(500 + 10 * i) + "\" y=\"" +
             std::to_string(100 + 200 * i) + "\">" + v.labels[i] + "</text>\n";
    s += "</g>\n</svg>\n";
    return v;
}

// Whether every number of the drawing's shapes is a finite float.
bool AllFinite(const CadDrawingData& d) {
    const auto finite = [](const CadPoint& p) {
        return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
    };
    for (const std::vector<CadEntity>& layout : d.Layouts)
        for (const CadEntity& e : layout) {
            if (!finite(e.Point1) || !finite(e.Point2) || !std::isfinite(e.CurveRadius) ||
                !std::isfinite(e.Angle))
                return false;
            for (const CadPoint& p : e.Points)
                if (!finite(p)) return false;
        }
    return true;
}

size_t CountKind(const CadDrawingData& d, int16_t kind) {
    size_t n = 0;
    for (const CadEntity& e : d.Layouts.at(0)) n += e.Kind == kind;
    return n;
}

// One read: the drawing or the reason, how long it took and how far the process grew.
struct Outcome {
    std::unique_ptr<CadDrawingData> drawing;
    std::string error;
    double seconds = 0;
    long grewKb = 0;
};

class SvgDrawingDamage : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(folder_.Make("darvello-svg-damage"));
    }

    std::string PathOf(const std::string& name) const { return (folder_.Path() / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = PathOf(name);
        WriteBytes(path, bytes);
        return path;
    }

    // Reads the file and checks the bounds every case keeps: within 5 s and 1 GB, and either a
    // drawing of finite numbers only or a sentence that says why there is none.
    Outcome Read(const std::string& path, const std::string& what) {
        Outcome o;
        const long before = damagetest::PeakMemoryKb();
        const auto start = std::chrono::steady_clock::now();
        o.drawing = ReadSvgDrawing(path, o.error);
        o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        o.grewKb = damagetest::PeakMemoryKb() - before;
        EXPECT_LE(o.seconds, damagetest::kMostReadSeconds) << what;
        EXPECT_LE(o.grewKb, damagetest::kMostReadMemoryKb) << what;
        if (o.drawing) {
            EXPECT_TRUE(o.error.empty()) << what << ": " << o.error;
            EXPECT_TRUE(AllFinite(*o.drawing)) << what;
        } else {
            EXPECT_GT(o.error.size(), 20u) << what;
            EXPECT_EQ(o.error.back(), '.') << what << ": " << o.error;
            EXPECT_EQ(o.error.find("Error"), std::string::npos) << what << ": " << o.error;
        }
        return o;
    }

    TempFolder folder_;
};

// The plan reads whole; each damaged copy is refused with its reason or read in bounds, and a
// copy cut anywhere is refused as cut short, never read as the part before the cut.
TEST_F(SvgDrawingDamage, CutChangedAndMisplacedCopiesOfAVenueAreRefusedOrReadInBounds) {
    const Venue venue = MakeVenue();
    ASSERT_GT(venue.svg.size(), 50000u);
    const Outcome good = Read(Write("venue.svg", venue.svg), "the whole plan");
    ASSERT_TRUE(good.drawing) << good.error;
    // Every seat, each a closed outline of five points at its place, and the stage's shapes.
    size_t stalls = 0, balcony = 0;
    for (const CadEntity& e : good.drawing->Layouts.at(0)) {
        if (e.Kind != kCadKindPolyline || e.Points.size() != 5 || !(e.Points[0] == e.Points[4]))
            continue;
        const float w = e.Points[1].X - e.Points[0].X, h = e.Points[0].Y - e.Points[2].Y;
        const float x = e.Points[0].X, y = -e.Points[0].Y;
        if (w == 16 && h == 14 && std::fmod(x - 160, 22) == 0 && std::fmod(y - 320, 18) == 0)
            ++stalls;
        if (w == 16 && h == 16 && std::fmod(x - 380, 22) == 0 && std::fmod(y - 20, 6) == 0)
            ++balcony;
    }
    EXPECT_EQ(stalls, 1200u);
    EXPECT_EQ(balcony, 80u);
    EXPECT_GE(CountKind(*good.drawing, kCadKindPolyline), venue.outlines);

    damagetest::Tally tally;
    tally.reader = "SVG drawing";
    const std::string path = PathOf("damaged.svg");
    // Cut at every tenth (every other one just after a line break), bytes changed, lines
    // removed, doubled or copied; a pipe and a device in place of the file.
    for (const DamageCase& c : damagetest::SeededDamage(venue.svg, 81, 9, 20, 0, 12)) {
        SCOPED_TRACE(c.name);
        damagetest::PlaceCase(c, path);
        const Outcome o = Read(path, c.name);
        ++tally.cases;
        if (!o.drawing) {
            ++tally.refused;
            if (c.name.rfind("cut at", 0) == 0) {
                EXPECT_NE(o.error.find("it may have been cut short"), std::string::npos) << o.error;
            }
            if (c.kind != DamageCase::Kind::Bytes) {
                EXPECT_NE(o.error.find("is not a file"), std::string::npos) << o.error;
            }
            continue;
        }
        EXPECT_NE(c.name.rfind("cut at", 0), 0u) << "a cut plan was read as a whole one";
        EXPECT_EQ(c.kind, DamageCase::Kind::Bytes);
        // A changed copy may still be a drawing, but never more of one than the plan.
        EXPECT_LE(o.drawing->Layouts.at(0).size(), 2 * good.drawing->Layouts.at(0).size());
        ++(o.drawing->Layouts.at(0) == good.drawing->Layouts.at(0) ? tally.readWhole
                                                                   : tally.silentlyRead);
    }
    fs::remove(path);
    // Not a file at all, and files past the 16 MB the reader takes (their blocks never written).
    struct Misplaced {
        const char* what;
        std::function<void()> place;
        const char* says;
    };
    const Misplaced misplaced[] = {
        {"a folder", [&] { fs::create_directory(path); }, "is not a file"},
        {"no file", [] {}, "was not found."},
        {"one byte past the limit",
         [&] {
             WriteBytes(path, kSvgHead);
             fs::resize_file(path, (size_t{16} << 20) + 1);
         },
         "is larger than the 16 MB a drawing may be"},
        {"a file of 200 MB",
         [&] {
             WriteBytes(path, kSvgHead);
             fs::resize_file(path, size_t{200} << 20);
         },
         "is larger than the 16 MB a drawing may be"},
    };
    for (const Misplaced& m : misplaced) {
        SCOPED_TRACE(m.what);
        std::error_code ec;
        fs::remove_all(path, ec);
        m.place();
        const Outcome o = Read(path, m.what);
        ++tally.cases;
        ++tally.refused;
        ASSERT_FALSE(o.drawing);
        EXPECT_NE(o.error.find(m.says), std::string::npos) << o.error;
    }
}

// Drawings made to exhaust the reader, each at or under the size limit: refused within the
// bounds with the reason, or, at the most the reader takes, read whole.
TEST_F(SvgDrawingDamage, HostileDrawingsAreRefusedWithTheirReasonWithinTheBounds) {
    const auto repeat = [](const std::string& piece, size_t times) {
        std::string s;
        s.reserve(piece.size() * times);
        for (size_t i = 0; i < times; ++i) s += piece;
        return s;
    };
    const auto svg = [](const std::string& body) {
        return std::string(kSvgHead) + body + "</svg>\n";
    };
    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY l0 \"lol\">\n";
    for (int k = 1; k <= 9; ++k)
        laughs += "<!ENTITY l" + std::to_string(k) + " \"" +
                  repeat("&l" + std::to_string(k - 1) + ";", 10) + "\">\n";
    laughs += "]>\n";
    std::string chain = "<defs><rect id=\"u0\" width=\"1\" height=\"1\" stroke=\"black\"/>";
    for (int k = 1; k <= 300; ++k)
        chain += "<g id=\"u" + std::to_string(k) + "\"><use xlink:href=\"#u" +
                 std::to_string(k - 1) + "\"/></g>";
    chain += "</defs><use xlink:href=\"#u300\"/>";
    std::string references = "<defs><path id=\"r0\" d=\"M 0 0 L 1 1\" stroke=\"black\"/>";
    for (int k = 1; k <= 8; ++k)
        references += "<g id=\"r" + std::to_string(k) + "\">" +
                      repeat("<use xlink:href=\"#r" + std::to_string(k - 1) + "\"/>", 10) + "</g>";
    references += "</defs><use xlink:href=\"#r8\"/>";
    const struct Case {
        const char* what;
        std::string bytes;
        const char* says;  // "" when the drawing reads
        size_t shapes;     // the shapes it holds when it reads
    } cases[] = {
        {"100,000 nested groups",
         svg(repeat("<g>", 100000) + "<rect width=\"5\" height=\"5\" stroke=\"black\"/>" +
             repeat("</g>", 100000)),
         "nests its elements more than 256 deep (groups in groups)", 0},
        {"250 nested groups, the most the reader takes",
         svg(repeat("<g>", 250) + "<rect width=\"5\" height=\"5\" stroke=\"black\"/>" +
             repeat("</g>", 250)),
         "", 1},
        {"references nested 300 deep", svg(chain),
         "nests its elements more than 256 deep once its references (<use>) are followed", 0},
        {"references that paint a shape 10^8 times", svg(references),
         "paints more than 250000 shapes once its references (<use>) are followed", 0},
        {"path data of 3.9 million points in 15.6 MB",
         svg("<path stroke=\"black\" d=\"M 0 0 L" + repeat(" 1 2 3 4", 1950000) + "\"/>\n"),
         "has a path whose data is damaged, or too long to read whole", 0},
        {"path data damaged after its first lines",
         svg("<path stroke=\"black\" d=\"M 0 0 L 10 10 L 20 x0 L 30 30\"/>\n"),
         "has a path whose data is damaged, or too long to read whole", 0},
        {"100 paths of 5,000 curves",
         svg(repeat("<path stroke=\"black\" fill=\"none\" d=\"M 0 0" +
                        repeat(" c 9e5 0 9e5 9e5 0 9e5", 5000) + "\"/>\n",
                    100)),
         "holds more than 2000000 points once its curves are drawn as lines", 0},
        {"30 paths of 10,000 subpaths",
         svg(repeat("<path stroke=\"black\" d=\"" + repeat("M0 0 1 1 ", 10000) + "\"/>\n", 30)),
         "holds more than 250000 shapes (outlines and texts)", 0},
        {"380,000 elements in 15.9 MB",
         svg(repeat("<rect width=\"1\" height=\"1\" stroke=\"black\"/>\n", 380000)),
         "holds more than 250000 elements", 0},
        {"249,000 elements, near the most the reader takes",
         svg(repeat("<line x2=\"1\" y2=\"1\" stroke=\"black\"/>\n", 249000)), "", 249000},
        {"an element of 200,000 attributes",
         svg("<rect width=\"5\" height=\"5\" stroke=\"black\"" +
             [] {
                 std::string a;
                 for (int i = 0; i < 200000; ++i) a += " a" + std::to_string(i) + "=\"1\"";
                 return a;
             }() +
             "/>"),
         "has an element of more than 1000 attributes", 0},
        {"997 attributes beside comments and character data that hold = and >",
         svg("<!-- a=1 <b=2> --><style><![CDATA[ rect { stroke: black } /* a=b > */ ]]></style>"
             "<rect width=\"5\" height=\"5\" stroke=\"black\" fill=\"none\"" +
             [] {
                 std::string a;
                 for (int i = 0; i < 994; ++i) a += " a" + std::to_string(i) + "=\"=>\"";
                 return a;
             }() +
             "/>"),
         "", 1},
        {"13 MB of style sheet",
         svg("<style>" +
             [] {
                 std::string css;
                 for (int i = 0; i < 600000; ++i)
                     css += ".c" + std::to_string(i) + "{stroke:black}";
                 return css;
             }() +
             "</style><rect class=\"c5\" width=\"5\" height=\"5\"/>"),
         "holds more than 1048576 characters of style sheets (<style>)", 0},
        {"300,000 characters of text",
         svg("<text x=\"1\" y=\"9\">" + repeat("seat ", 60000) + "</text>"),
         "holds more than 250000 characters of text", 0},
        {"entities that expand to 5 billion characters",
         laughs + kSvgRoot + "<text x=\"1\" y=\"9\">&l9;</text></svg>\n",
         "declares XML entities (<!ENTITY>) that add more than 1048576 characters", 0},
        {"an entity of 4,000 characters named 20,000 times",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY a \"" + std::string(4000, 'a') +
             "\">\n]>\n" + kSvgRoot + "<text x=\"1\" y=\"9\">" + repeat("&a;", 20000) +
             "</text></svg>\n",
         "declares XML entities (<!ENTITY>) that add more than 1048576 characters", 0},
        {"an entity that names itself",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY a \"x&a;\">\n]>\n" +
             std::string(kSvgRoot) + "<text x=\"1\" y=\"9\">&a;</text></svg>\n",
         "declares XML entities (<!ENTITY>)", 0},
        {"entities in an attribute, as a drawing program writes its namespace",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY ns_svg "
         "\"http://www.w3.org/2000/svg\">\n<!ENTITY black \"#000000\">\n]>\n"
         "<svg xmlns=\"&ns_svg;\" viewBox=\"0 0 10 10\"><rect width=\"5\" height=\"5\" "
         "stroke=\"&black;\"/></svg>\n",
         "", 1},
        {"an HTML page", "<html><body><svg/></body></html>",
         "is not an SVG drawing: its first element is <html>", 0},
        {"no element at all", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n",
         "it may have been cut short", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.bytes.size(), size_t{16} << 20);
        const Outcome o = Read(Write("hostile.svg", c.bytes), c.what);
        std::printf("hostile SVG | %s | %zu bytes | %.2f s | grew %ld kB\n", c.what, c.bytes.size(),
                    o.seconds, o.grewKb);
        if (*c.says == '\0') {
            ASSERT_TRUE(o.drawing) << o.error;
            EXPECT_EQ(o.drawing->Layouts.at(0).size(), c.shapes);
            continue;
        }
        EXPECT_FALSE(o.drawing);
        EXPECT_NE(o.error.find(c.says), std::string::npos) << o.error;
    }
}

// Numbers no float holds never become shapes: written out (1e39, "nan", "inf") the drawing is
// refused naming the attribute and its line; made by transforms, naming the shape. A number a
// float holds reads, however far (the conversion judges it at the import's scale).
TEST_F(SvgDrawingDamage, NumbersNoFloatHoldsNeverBecomeShapes) {
    const std::string rect =
        "<rect x=\"10\" y=\"10\" width=\"5\" height=\"5\" stroke=\"black\"/>\n";
    const auto scaled = [](const std::string& inner, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += "<g transform=\"scale(1e30)\">";
        s += inner;
        for (int i = 0; i < times; ++i) s += "</g>";
        return s;
    };
    const struct Case {
        const char* what;
        std::string body;
        const char* says;  // "" when the drawing reads
    } cases[] = {
        {"a corner at 1e39", "<rect x=\"1e39\" y=\"1\" width=\"5\" height=\"5\" stroke=\"black\"/>",
         "The x of the <rect> on line 4 (8.333"},
        {"a width of -1e400",
         "<rect x=\"1\" y=\"1\" width=\"-1e400\" height=\"5\" stroke=\"black\"/>",
         "The width of the <rect> on line 4 is too large."},
        {"a point of a path at 1e39", "<path d=\"M0,0L1e39,5\" stroke=\"black\"/>",
         "The d of the <path> on line 4 ("},
        {"a scale to 1e39", "<g transform=\"scale(1e39)\">" + rect + "</g>",
         "The transform of the <g> on line 4 ("},
        {"nan and inf written out",
         "<rect x=\"nan\" y=\"inf\" width=\"5\" height=\"5\" stroke=\"black\"/>",
         "The x of the <rect> on line 4 is not a number."},
        {"inf written out", "<line x1=\"0\" y1=\"1\" x2=\"Infinity\" y2=\"2\" stroke=\"black\"/>",
         "The x2 of the <line> on line 4 is too large."},
        {"a text of size 1e39", "<text x=\"1\" y=\"9\" font-size=\"1e39\">Stage</text>",
         "The font-size of the <text> on line 4 ("},
        {"a view box of 1e39", "", "The viewBox of the <svg> on line 2 ("},
        {"scales that carry a corner past a float", scaled(rect, 2),
         "Shape 2 of the drawing (8.333"},
        {"scales that carry a corner to infinity", scaled(rect, 11),
         "Shape 2 of the drawing is too large."},
        {"infinity less infinity",
         scaled("<path transform=\"translate(-1e30)\" d=\"M 1e30 1 L 2 2\" stroke=\"black\"/>", 11),
         "Shape 2 of the drawing is not a number."},
        {"a corner at 1e30, which a float holds",
         "<rect x=\"1e30\" y=\"1\" width=\"5\" height=\"5\" stroke=\"black\" fill=\"none\"/>", ""},
        {"names that hold the letters of nan and inf",
         "<g id=\"inner-info\" class=\"nan\" transform=\"translate(5,5) rotate(10) skewX(5)\">" +
             rect + "</g>",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = kSvgHead + rect + c.body + "\n</svg>\n";
        if (c.body.empty())
            bytes =
                "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
                "1e39 1e39\">" +
                rect + "</svg>";
        const Outcome o = Read(Write("far.svg", bytes), c.what);
        if (*c.says == '\0') {
            ASSERT_TRUE(o.drawing) << o.error;
            EXPECT_EQ(o.drawing->Layouts.at(0).size(), 2u);
            continue;
        }
        ASSERT_FALSE(o.drawing);
        EXPECT_NE(o.error.find("\" was not imported. "), std::string::npos) << o.error;
        EXPECT_NE(o.error.find(c.says), std::string::npos) << o.error;
        EXPECT_NE(o.error.find("must lie within 1000000 feet of the drawing's origin."),
                  std::string::npos)
            << o.error;
        EXPECT_NE(o.error.find("Correct the drawing in the program that made it"),
                  std::string::npos)
            << o.error;
    }
}

// A drawing's links to other files are never followed: an entity of another file (SYSTEM) adds
// nothing, and a picture (<image>) is left out unread, whether it names a file, a device or a
// pipe that would hold the reader for ever. The drawing's shapes read all the same.
TEST_F(SvgDrawingDamage, LinksToOtherFilesAreNeverOpened) {
    const std::string secret = Write("secret.txt", "the door code is 4711");
    const std::string pipe = PathOf("pipe.png");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Whoever opens the pipe to read it is seen here; the test itself opens it last, without
    // waiting, so that this watch ends whatever the reader did.
    std::atomic<bool> readerDone{false}, opened{false};
    std::thread watch([&] {
        while (!readerDone) {
            const int fd = ::open(pipe.c_str(), O_WRONLY);
            if (!readerDone) opened = true;
            if (fd >= 0) ::close(fd);
        }
    });
    const std::string shapes =
        "<text x=\"10\" y=\"20\" font-family=\"DejaVu Sans\">Door</text>\n"
        "<rect x=\"10\" y=\"30\" width=\"50\" height=\"20\" stroke=\"black\"/>\n";
    const std::string path = Write(
        "linked.svg", "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY code SYSTEM \"file://" +
                          secret + "\">\n]>\n" + kSvgRoot +
                          "<text x=\"10\" y=\"20\" font-family=\"DejaVu Sans\">Door&code;</text>\n"
                          "<rect x=\"10\" y=\"30\" width=\"50\" height=\"20\" stroke=\"black\"/>\n"
                          "<image x=\"0\" y=\"0\" width=\"10\" height=\"10\" xlink:href=\"" +
                          pipe +
                          "\"/>\n"
                          "<image width=\"10\" height=\"10\" xlink:href=\"file:///dev/zero\"/>\n"
                          "<image width=\"10\" height=\"10\" href=\"secret.txt\"/>\n</svg>\n");
    const std::string plain = Write("plain.svg", kSvgHead + shapes + "</svg>\n");
    std::thread reader([&] {
        const Outcome o = Read(path, "a drawing with links");
        const Outcome without = Read(plain, "the same drawing without them");
        ASSERT_TRUE(o.drawing) << o.error;
        ASSERT_TRUE(without.drawing) << without.error;
        // The text's outlines are those of "Door" alone, and the rectangle follows them.
        EXPECT_EQ(o.drawing->Layouts.at(0), without.drawing->Layouts.at(0));
        EXPECT_GT(without.drawing->Layouts.at(0).size(), 1u);
    });
    reader.join();
    readerDone = true;
    const int release = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    watch.join();
    if (release >= 0) ::close(release);
    EXPECT_FALSE(opened) << "the reader opened the pipe a picture names";
}

// Qt SVG paints a filled and outlined shape twice, its fill and then its outline: the reader
// hands it over once, with the outline's points and colour, so that a venue's filled rooms do
// not come doubled. A shape only filled, or only outlined, comes once as before.
TEST_F(SvgDrawingDamage, AFilledAndOutlinedShapeComesOnce) {
    const struct Case {
        const char* what;
        std::string element;
        std::vector<size_t> points;  // of each shape handed over
        uint32_t colour;             // of the first
    } cases[] = {
        {"a filled and outlined rectangle",
         "<rect x=\"10\" y=\"10\" width=\"50\" height=\"20\" fill=\"#00ff00\" "
         "stroke=\"#ff0000\"/>",
         {5},
         0x0000ff},
        {"a filled and outlined polyline, open as its outline",
         "<polyline points=\"0,0 40,0 40,30\" fill=\"#00ff00\" stroke=\"#0000ff\"/>",
         {3},
         0xff0000},
        {"a filled and outlined path of two triangles",
         "<path d=\"M0 0 L10 0 L10 10 Z M20 0 L30 0 L30 10 Z\" fill=\"#00ff00\" "
         "stroke=\"#ff0000\"/>",
         {4, 4},
         0x0000ff},
        {"a filled rectangle",
         "<rect width=\"50\" height=\"20\" fill=\"#00ff00\"/>",
         {5},
         0x00ff00},
        {"two outlined rectangles at one place",
         "<rect width=\"5\" height=\"5\" fill=\"none\" stroke=\"#ff0000\"/>"
         "<rect width=\"5\" height=\"5\" fill=\"none\" stroke=\"#ff0000\"/>",
         {5, 5},
         0x0000ff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Read(Write("rooms.svg", kSvgHead + c.element + "</svg>\n"), c.what);
        ASSERT_TRUE(o.drawing) << o.error;
        const std::vector<CadEntity>& shapes = o.drawing->Layouts.at(0);
        std::vector<size_t> points;
        for (const CadEntity& e : shapes) {
            points.push_back(e.Points.size());
            EXPECT_EQ(e.PointCount, static_cast<int32_t>(e.Points.size()));
            EXPECT_EQ(e.Point2, e.Points.back());
        }
        EXPECT_EQ(points, c.points);
        ASSERT_FALSE(shapes.empty());
        EXPECT_EQ(shapes[0].Color, c.colour);
    }
}

}  // namespace svgdamagetest
