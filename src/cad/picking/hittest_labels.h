#pragma once
// Finding which attribute label of an instrument lies under the pointer, so
// that a label can be picked and dragged.
#include <cstdint>

// The label slot 1..10 of instrument `instrument` whose box contains the
// point (x, y) in plot units, 0 for none. symbolIndex is the library symbol
// the instrument is drawn with: its text slots give each label's font and
// size. Slots are tried from 1 up and the first hit ends the search.
//
// A label is a candidate only while it is drawn: its flag on the instrument
// and on the symbol's text slot are 0 and its text (GetInstrumentLabelText)
// is not empty. Its box is centred on the instrument's place plus the
// label's offset, turned with the instrument (or with the lighting position
// it hangs on, under AlignGraphicText, unless that is a ladder or a boom),
// upright under NoInstAttrRotation; it is the text's width wide and 0.6 of
// its height high, measured on the plan picture in the slot's font at its
// size for the current zoom. Edges count as inside. The plan picture keeps
// the font of the last slot measured.
//
// A hit on an instrument whose layer is frozen asks whether to unfreeze the
// layer (AllowPickOnLayer): only Yes lets it stand. An instrument or symbol
// outside its table, or no plan picture, gives 0.
int16_t HitTestInstrumentLabel(int32_t instrument, int32_t symbolIndex, float x, float y);
