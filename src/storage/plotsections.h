#pragma once
// The sections of a design file, each run by PlotFileIO in its turn, in
// either direction (pass.direction: kFileRead or kFileWrite; pass.version:
// the version of the file being read, the program's own when writing).
// A section routine raises nothing for a damaged value: a step that fails is
// skipped and the pass goes on.
#include <cstdint>
#include <memory>
#include <string>

#include "model/fieldkeys.h"

// --- header, preferences and drawing set-up ---------------------------------
// Returns false when reading found Application, Exe or Version missing.
bool PlotFileIO_Header(const KeyPass& pass, int16_t symbolOption);
void PlotFileIO_Preferences(const KeyPass& pass, int16_t symbolOption);
void PlotFileIO_ProjectTexts(const KeyPass& pass, int16_t symbolOption);
void PlotFileIO_Fonts(const KeyPass& pass, int16_t symbolOption);
void PlotFileIO_Groups(const KeyPass& pass, int16_t symbolOption);
void PlotFileIO_Layers(const KeyPass& pass, int16_t symbolOption);
// With displayOnly non-zero (reading another design file for the drawing
// import): the default layers are skipped and the Display flags of layers 0
// to 250 go into display[0..250]; the design's layers stay as they are.
void PlotFileIO_Layers(const KeyPass& pass, int16_t symbolOption, int16_t displayOnly,
                       int16_t* display);
void PlotFileIO_PageSizes(const KeyPass& pass, int16_t symbolOption);
void PlotFileIO_SavedViews(const KeyPass& pass, int16_t symbolOption);

// --- tables of placed items and the patch -------------------------------------
void PlotFileIO_Instruments(const KeyPass& pass);
// The DMX accessory patches of instrument `item`, whose accessory codes are
// `accessory`; called by the instruments section for each instrument.
void PlotFileIO_DmxAccessories(int32_t item, const std::string& accessory, std::string_view section,
                               const KeyPass& pass);
void PlotFileIO_Components(const KeyPass& pass);
void PlotFileIO_Graphics(const KeyPass& pass);
void PlotFileIO_LightingPositions(const KeyPass& pass);
void PlotFileIO_PositionTypes(const KeyPass& pass);
void PlotFileIO_Circuits(const KeyPass& pass);
void PlotFileIO_Distros(const KeyPass& pass);
void PlotFileIO_Dimmers(const KeyPass& pass);
void PlotFileIO_Channels(const KeyPass& pass);
void PlotFileIO_Lines(const KeyPass& pass);
// The line items of a large design, read on a thread of its own while the window thread reads
// the sections before them (keyedstore::ConcurrentRead), once the file's version is known: the
// LINES section then takes each line read whole as that thread read it, and reads any other
// itself, in turn, with the same outcome as a read of every line on the window thread. It reads
// nothing on a single processor, for a design of few lines or when memory runs out.
class LinesReadAhead {
  public:
    // memoryOutAfter: for the tests, memory runs out on the other thread once it has read that
    // many lines (-1: never).
    explicit LinesReadAhead(const KeyPass& pass, int32_t memoryOutAfter = -1);
    ~LinesReadAhead();
    LinesReadAhead(const LinesReadAhead&) = delete;
    LinesReadAhead& operator=(const LinesReadAhead&) = delete;
    // For the tests: lets the other thread read every line before the window thread takes one
    // (else they read at once), and the lines taken as read ahead.
    void ReadEveryLineFirst();
    int32_t Taken() const;
    struct Work;

  private:
    friend void PlotFileIO_LinesWith(const KeyPass& pass, LinesReadAhead* ahead);
    std::unique_ptr<Work> work_;
};
// PlotFileIO_Lines, taking the lines read ahead (nullptr: none).
void PlotFileIO_LinesWith(const KeyPass& pass, LinesReadAhead* ahead);
void PlotFileIO_Texts(const KeyPass& pass);
void PlotFileIO_Rulers(const KeyPass& pass);
// Returns 1 when every step succeeded, 0 when any failed (a failing step is
// skipped and the section goes on).
int16_t PlotFileIO_Grip(const KeyPass& pass);
void PlotFileIO_Cables(const KeyPass& pass);
void PlotFileIO_Cues(const KeyPass& pass);
// The design's own equipment library and the graphic symbols saved with it.
void PlotFileIO_EmbeddedLibrary(const KeyPass& pass, int16_t symbolOption);
