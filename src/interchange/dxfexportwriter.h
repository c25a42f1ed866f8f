#pragma once
// The writer that every step of the DXF export goes through. Entities are written with
// dxflib's DL_Dxf writers (lines, circles, arcs, texts, inserts, attributes, polylines, solids,
// blocks and table entries) in DXF release 12 (AC1009), which every CAD program reads; what
// dxflib does not write in that release (the line type of an entity, elevation and thickness,
// the attributes-follow flag of an insert, attribute definitions, the layer of a block) is
// added through its raw group calls. The groups are collected in memory, so that a file is
// written whole or not at all.
//
// Names and texts are made fit for the file here: layer, block and style names keep only
// letters, digits and "_" (every other character becomes "_"), in upper case; texts are
// written in the file's code page (Windows-1252) with "\U+XXXX" for a character it lacks.
// The writer remembers every layer and text style the entities name, so that the tables list
// exactly those that the file uses.
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

// A dxflib writer that keeps its groups in a text in memory instead of a file.
class DxfGroupWriter : public DL_WriterA {
  public:
    DxfGroupWriter();
    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

    std::string& Text() { return text_; }

  private:
    void Code(int gc) const;
    mutable std::string text_;
};

// A number as the file writes it: the shortest decimal text that reads back as the same 32-bit
// float, without exponent; a point as decimal separator.
std::string DxfNumberText(double value);
// The same number appended to a text.
void AppendDxfNumber(std::string& out, double value);

// A text in the file's code page, CR and LF left out and other control characters made blanks.
std::string DxfEncodedText(std::string_view utf8);

// A name as the file's tables accept it: letters, digits and "_" kept (letters in upper case),
// every other character "_", at most maxLength characters.
std::string DxfTableName(std::string_view utf8, size_t maxLength = 31);

class DxfOut {
  public:
    DxfOut();

    // Entities in file coordinates (Y upward). lineType "" writes no line type group;
    // elevation and thickness are written only when not 0.
    void Line(const std::string& layer, const std::string& lineType, double x1, double y1,
              double x2, double y2, double elevation = 0, double thickness = 0);
    void Circle(const std::string& layer, const std::string& lineType, double cx, double cy,
                double radius, double elevation = 0, double thickness = 0);
    // Angles in degrees.
    void Arc(const std::string& layer, const std::string& lineType, double cx, double cy,
             double radius, double startDeg, double endDeg, double elevation = 0,
             double thickness = 0);
    // A TEXT placed by its point: by default the left end of its base line; hJust 1 centres
    // it, vJust 2 puts its middle and 3 its top on the point. Rotation in degrees; oblique
    // 15 degrees when italic. Colour 7.
    void Text(const std::string& layer, const std::string& style, double x, double y, double height,
              const std::string& text, double rotationDeg, bool italic, int hJust = 0,
              int vJust = 0);
    // An ATTRIB centred on its point (horizontally and vertically).
    void Attrib(const std::string& layer, const std::string& tag, const std::string& text,
                const std::string& style, double x, double y, double z, double height,
                double rotationDeg, double widthFactor = 1.0);
    // An ATTRIB placed by its left base point, as a position or circuit label.
    void AttribAtBase(const std::string& layer, const std::string& tag, const std::string& text,
                      const std::string& style, double x, double y, double z, double height,
                      double rotationDeg, double widthFactor);
    // An ATTDEF of a block, placed by its left base point; an empty prompt writes no prompt group.
    void AttDef(const std::string& layer, const std::string& tag, const std::string& prompt,
                const std::string& defaultText, const std::string& style, double x, double y,
                double height, double widthFactor);
    // An INSERT followed by attributes (closed by Seqend).
    void Insert(const std::string& layer, const std::string& block, double x, double y, double z,
                double rotationDeg);
    void Seqend(const std::string& layer);
    void PolylineBegin(const std::string& layer, const std::string& lineType, bool closed,
                       double elevation = 0, double thickness = 0);
    void Vertex(const std::string& layer, double x, double y);
    void PolylineEnd(const std::string& layer);
    // A filled SOLID of four corners in the file's order (the third and fourth cross).
    void Solid(const std::string& layer, const std::string& lineType, const double (&x)[4],
               const double (&y)[4], double elevation, double thickness);
    void BlockBegin(const std::string& layer, const std::string& name, int flags);
    void BlockEnd(const std::string& layer);

    // The layers and styles named so far.
    const std::set<std::string>& LayersUsed() const { return layers_; }
    const std::set<std::string>& StylesUsed() const { return styles_; }

    DxfGroupWriter& Writer() { return writer_; }
    DL_Dxf& Dxf() { return dxf_; }

  private:
    DL_Attributes Attributes(const std::string& layer, int colour = 256);
    void Extras(const std::string& lineType, double elevation, double thickness);
    const std::string& Style(const std::string& style);

    DL_Dxf dxf_;
    DxfGroupWriter writer_;
    std::set<std::string> layers_;
    std::set<std::string> styles_;
};
