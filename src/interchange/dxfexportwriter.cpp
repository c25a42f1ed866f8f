#include "interchange/dxfexportwriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/cp1252.h"

namespace {

constexpr double kDxfRadiansPerDegree = 3.14159265358979 / 180.0;

}  // namespace

// dxflib's ASCII writer opens its file in its constructor; an empty name opens nothing, and
// every group goes to the text in memory instead.
DxfGroupWriter::DxfGroupWriter() : DL_WriterA("", DL_Codes::AC1009) {
    text_.reserve(1 << 16);
}

// Every group passes through these: they format their numbers by hand rather than through
// printf, whose set-up for each number took most of an export's time.
void DxfGroupWriter::Code(int gc) const {
    // As "%3d": right-aligned in three places.
    char buffer[16];
    const size_t n =
        static_cast<size_t>(std::to_chars(buffer, buffer + sizeof buffer, gc).ptr - buffer);
    if (n < 3) text_.append(3 - n, ' ');
    text_.append(buffer, n);
    text_ += "\r\n";
}

void DxfGroupWriter::dxfReal(int gc, double value) const {
    Code(gc);
    AppendDxfNumber(text_, value);
    text_ += "\r\n";
}

void DxfGroupWriter::dxfInt(int gc, int value) const {
    Code(gc);
    char buffer[16];
    text_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    text_ += "\r\n";
}

void DxfGroupWriter::dxfHex(int gc, int value) const {
    Code(gc);
    // As "%X": the bits of the value, in upper-case digits.
    char buffer[16];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned>(value), 16).ptr;
    for (char* c = buffer; c != end; ++c)
        if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
    text_.append(buffer, end);
    text_ += "\r\n";
}

void DxfGroupWriter::dxfString(int gc, const char* value) const {
    Code(gc);
    text_ += value ? value : "";
    text_ += "\r\n";
}

void DxfGroupWriter::dxfString(int gc, const std::string& value) const {
    Code(gc);
    text_ += value;
    text_ += "\r\n";
}

void AppendDxfNumber(std::string& out, double value) {
    // The design holds 32-bit floats: a number is written to their precision, so that a value
    // that went through dxflib's double arithmetic (an angle turned into radians and back)
    // reads back as the float it came from.
    const auto f = static_cast<float>(value);
    if (!std::isfinite(f) || f == 0) {
        out += '0';
        return;
    }
    char buffer[64];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::fixed);
    out.append(buffer, r.ptr);
}

std::string DxfNumberText(double value) {
    std::string text;
    AppendDxfNumber(text, value);
    return text;
}

std::string DxfEncodedText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = vb::DecodeUtf8(utf8, pos);
        if (cp == U'\r' || cp == U'\n') continue;
        if (cp < 0x20 || cp == 0x7F) {
            out += ' ';
            continue;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        const int byte = vb::Cp1252FromCodePoint(cp);
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            char buffer[16];
            const int n =
                std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(cp));
            out.append(buffer, static_cast<size_t>(n));
        }
    }
    return out;
}

std::string DxfTableName(std::string_view utf8, size_t maxLength) {
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size() && out.size() < maxLength) {
        const char32_t cp = vb::DecodeUtf8(utf8, pos);
        if (cp >= U'a' && cp <= U'z')
            out += static_cast<char>(cp - U'a' + U'A');
        else if ((cp >= U'A' && cp <= U'Z') || (cp >= U'0' && cp <= U'9') || cp == U'_')
            out += static_cast<char>(cp);
        else
            out += '_';
    }
    return out;
}

// --- entities ------------------------------------------------------------------------------

// dxflib's writers follow the release their DL_Dxf was opened for, which only out() sets: with
// no file name it opens nothing and returns no writer.
DxfOut::DxfOut() {
    DL_WriterA* none = dxf_.out("", DL_Codes::AC1009);
    delete none;
}

DL_Attributes DxfOut::Attributes(const std::string& layer, int colour) {
    layers_.insert(layer);
    // In release 12 dxflib writes an entity's line type only when it is BYLAYER (an empty one
    // counts as BYLAYER); Extras writes the entity's own.
    return DL_Attributes(layer, colour, -1, "CONTINUOUS", 1.0);
}

void DxfOut::Extras(const std::string& lineType, double elevation, double thickness) {
    if (!lineType.empty()) writer_.dxfString(6, lineType);
    if (elevation != 0) writer_.dxfReal(38, elevation);
    if (thickness != 0) writer_.dxfReal(39, thickness);
}

const std::string& DxfOut::Style(const std::string& style) {
    return *styles_.insert(style).first;
}

void DxfOut::Line(const std::string& layer, const std::string& lineType, double x1, double y1,
                  double x2, double y2, double elevation, double thickness) {
    dxf_.writeLine(writer_, DL_LineData(x1, y1, 0, x2, y2, 0), Attributes(layer));
    Extras(lineType, elevation, thickness);
}

void DxfOut::Circle(const std::string& layer, const std::string& lineType, double cx, double cy,
                    double radius, double elevation, double thickness) {
    dxf_.writeCircle(writer_, DL_CircleData(cx, cy, 0, radius), Attributes(layer));
    Extras(lineType, elevation, thickness);
}

void DxfOut::Arc(const std::string& layer, const std::string& lineType, double cx, double cy,
                 double radius, double startDeg, double endDeg, double elevation,
                 double thickness) {
    dxf_.writeArc(writer_, DL_ArcData(cx, cy, 0, radius, startDeg, endDeg), Attributes(layer));
    Extras(lineType, elevation, thickness);
}

void DxfOut::Text(const std::string& layer, const std::string& style, double x, double y,
                  double height, const std::string& text, double rotationDeg, bool italic,
                  int hJust, int vJust) {
    // dxflib takes the rotation of a text in radians.
    const DL_TextData data(x, y, 0, x, y, 0, height, 1.0, 0, hJust, vJust, DxfEncodedText(text),
                           Style(style), rotationDeg * kDxfRadiansPerDegree);
    dxf_.writeText(writer_, data, Attributes(layer, 7));
    if (italic) writer_.dxfReal(51, 15.0);
}

void DxfOut::Attrib(const std::string& layer, const std::string& tag, const std::string& text,
                    const std::string& style, double x, double y, double z, double height,
                    double rotationDeg, double widthFactor) {
    const DL_AttributeData data(x, y, z, x, y, z, height, widthFactor, 0, 1, 2, tag,
                                DxfEncodedText(text), Style(style),
                                rotationDeg * kDxfRadiansPerDegree);
    dxf_.writeAttribute(writer_, data, Attributes(layer));
    writer_.dxfInt(70, 0);
}

void DxfOut::AttribAtBase(const std::string& layer, const std::string& tag, const std::string& text,
                          const std::string& style, double x, double y, double z, double height,
                          double rotationDeg, double widthFactor) {
    const DL_AttributeData data(x, y, z, x, y, z, height, widthFactor, 0, 0, 0, tag,
                                DxfEncodedText(text), Style(style),
                                rotationDeg * kDxfRadiansPerDegree);
    dxf_.writeAttribute(writer_, data, Attributes(layer));
    writer_.dxfInt(70, 0);
}

// dxflib has no writer of attribute definitions: the groups of release 12's ATTDEF.
void DxfOut::AttDef(const std::string& layer, const std::string& tag, const std::string& prompt,
                    const std::string& defaultText, const std::string& style, double x, double y,
                    double height, double widthFactor) {
    layers_.insert(layer);
    writer_.dxfString(0, "ATTDEF");
    writer_.dxfString(8, layer);
    writer_.dxfReal(10, x);
    writer_.dxfReal(20, y);
    writer_.dxfReal(30, 0.0);
    writer_.dxfReal(40, height);
    writer_.dxfString(1, DxfEncodedText(defaultText));
    if (!prompt.empty()) writer_.dxfString(3, DxfEncodedText(prompt));
    writer_.dxfString(2, tag);
    writer_.dxfInt(70, 0);
    writer_.dxfReal(41, widthFactor);
    writer_.dxfString(7, Style(style));
}

void DxfOut::Insert(const std::string& layer, const std::string& block, double x, double y,
                    double z, double rotationDeg) {
    dxf_.writeInsert(writer_, DL_InsertData(block, x, y, z, 1, 1, 1, rotationDeg, 1, 1, 0, 0),
                     Attributes(layer));
    writer_.dxfInt(66, 1);  // attributes follow
}

void DxfOut::Seqend(const std::string& layer) {
    layers_.insert(layer);
    writer_.dxfString(0, "SEQEND");
    writer_.dxfString(8, layer);
}

void DxfOut::PolylineBegin(const std::string& layer, const std::string& lineType, bool closed,
                           double elevation, double thickness) {
    dxf_.writePolyline(writer_, DL_PolylineData(0, 0, 0, closed ? 1 : 0, elevation),
                       Attributes(layer));
    Extras(lineType, 0, thickness);
}

void DxfOut::Vertex(const std::string& layer, double x, double y) {
    (void)layer;  // dxflib names the polyline's layer on each vertex
    dxf_.writeVertex(writer_, DL_VertexData(x, y, 0, 0));
}

void DxfOut::PolylineEnd(const std::string& layer) {
    Seqend(layer);
}

void DxfOut::Solid(const std::string& layer, const std::string& lineType, const double (&x)[4],
                   const double (&y)[4], double elevation, double thickness) {
    DL_SolidData data(x[0], y[0], 0, x[1], y[1], 0, x[2], y[2], 0, x[3], y[3], 0, thickness);
    dxf_.writeSolid(writer_, data, Attributes(layer));
    Extras(lineType, elevation, 0);
}

void DxfOut::BlockBegin(const std::string& layer, const std::string& name, int flags) {
    layers_.insert(layer);
    dxf_.writeBlock(writer_, DL_BlockData(name, flags, 0, 0, 0));
    writer_.dxfString(8, layer);
}

void DxfOut::BlockEnd(const std::string& layer) {
    writer_.dxfString(0, "ENDBLK");
    writer_.dxfString(8, layer);
}
