#pragma once
// The large design of the benchmarks: one touring production drawn on three drawings (one per
// venue), each a proscenium theatre a designer would recognise. Per drawing: eight electrics
// (one of them curved), two side trusses of moving lights, a curved front-of-house truss, a
// balcony rail, a pre-rigged pipe and truss, eight booms and four ladders, about 500
// instruments of about 40 fixture types of the shipped equipment library (drawn with their
// shipped symbols), each patched to circuit, dimmer, channel and DMX address, with gels, gobos
// and purposes; the house seating, the stage walls and masking, a revolve, wagons, stair units
// and a floor pattern as lines of every shape and kind; notes, row letters and set labels of
// realistic length; furniture symbols, distros, cables, grip items and rulers. The seating and
// the floor pattern grow until the design stands just under its limit of drawing entities as
// the program counts them when saving (drawn items, polyline points and library rows), so a
// save neither warns nor leaves lines out.
// GenerateLargeDesign() fills the plot tables with it.

namespace largedesign {

// Fills the plot tables with the large design (the program state is reset first).
void GenerateLargeDesign();

// Fills the plot tables with a plot of 1,000 units and their labels on 60 pipes over 3,000
// line items, on drawing 1 (the program state is reset first).
void GenerateUnitPlot();

}  // namespace largedesign
