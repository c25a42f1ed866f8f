/*
 * Sections go to the file in the order of the calls, through one writer that the object owns. The
 * constructor writes the header and tables, then come the calls of Block, then Entities, and Close
 * ends the file. The flag inBlocks_ records whether a blocks section is still open, so that
 * whichever of Entities and Close comes next can end it.
 */
#pragma once
// A venue drawing written with dxflib for the import tests: a header with the drawing's units
// (and extents, when given), a layer table, blocks and entities, in release 12 (where dxflib
// writes POLYLINE) or 2000 (where it writes LWPOLYLINE).
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct DxfLayerSpec {
    std::string name;
    int colour = 7;
    bool off = false;
};

class DxfDrawingFile {
  public:
    using Writer = std::function<void(DL_Dxf&, DL_WriterA&)>;

    DxfDrawingFile(const std::string& path, DL_Codes::version version, int insUnits,
                   const std::vector<DxfLayerSpec>& layers, bool extents = false, double minX = 0,
                   double minY = 0, double maxX = 0, double maxY = 0)
        : version_(version) {
        // The writer that out returns belongs to the caller, so the unique_ptr takes it over.
        w_.reset(dxf_.out(path.c_str(), version));
        dxf_.writeHeader(*w_);
        // writeHeader leaves the header section open, which is why further variables can follow
        // here until sectionEnd.
        w_->dxfString(9, "$INSUNITS");
        w_->dxfInt(70, insUnits);
        if (extents) {
            w_->dxfString(9, "$EXTMIN");
            // coord writes x under group 10 and y under group 20.
            w_->coord(10, minX, minY);
            w_->dxfString(9, "$EXTMAX");
            w_->coord(10, maxX, maxY);
        }
        w_->sectionEnd();
        w_->sectionTables();
        w_->tableLinetypes(1);
        dxf_.writeLinetype(*w_, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        w_->tableEnd();
        // The table states its number of layers ahead of them, so it must match the loop below.
        w_->tableLayers(static_cast<int>(layers.size()));
        for (const DxfLayerSpec& l : layers)
            dxf_.writeLayer(*w_, DL_LayerData(l.name, 0, l.off),
                            DL_Attributes("", l.colour, -1, "CONTINUOUS", 1.0));
        w_->tableEnd();
        w_->tableStyle(1);
        dxf_.writeStyle(*w_, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 0.2, "txt", ""));
        w_->tableEnd();
        w_->sectionEnd();
    }
    ~DxfDrawingFile() { Close(); }

    // A block of entities, base point (x, y).
    void Block(const std::string& name, double x, double y, const Writer& entities) {
        // The first block opens the section and later ones join it: two calls give one blocks
        // section with two blocks.
        if (!inBlocks_) {
            w_->sectionBlocks();
            inBlocks_ = true;
        }
        dxf_.writeBlock(*w_, DL_BlockData(name, 0, x, y, 0.0));
        entities(dxf_, *w_);
        dxf_.writeEndBlock(*w_, name);
    }

    void Entities(const Writer& entities) {
        if (inBlocks_) w_->sectionEnd();
        // Cleared so that Close does not end the blocks section a second time.
        inBlocks_ = false;
        w_->sectionEntities();
        entities(dxf_, *w_);
        w_->sectionEnd();
    }

    void Close() {
        // The writer is gone after the first Close, so the destructor does nothing after an
        // explicit call. Call Close before reading the file while this object still lives.
        if (!w_) return;
        if (inBlocks_) w_->sectionEnd();
        // The objects section belongs to release 2000; a release 12 file goes straight to its end
        // mark.
        if (version_ == DL_Codes::AC1015) {
            dxf_.writeObjects(*w_);
            dxf_.writeObjectsEnd(*w_);
        }
        w_->dxfEOF();
        w_->close();
        w_.reset();
    }

  private:
    DL_Codes::version version_;
    DL_Dxf dxf_;
    std::unique_ptr<DL_WriterA> w_;
    bool inBlocks_ = false;
};

inline DL_Attributes OnLayer(const std::string& layer, int colour = 256) {
    return DL_Attributes(layer, colour, -1, "BYLAYER", 1.0);
}
