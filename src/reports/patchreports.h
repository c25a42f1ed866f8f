#pragma once
// The patch reports: one line per dimmer (reports 11 and 15) or per channel (report 10), with
// the circuits, channels or dimmers patched to it side by side, half an inch apart.
#include <cstdint>
#include <string>
#include <vector>

class ReportCanvas;

enum class PatchKind { DimmerCircuit, DimmerChannel, ChannelDimmer };

// One patch connection of one circuit of a live instrument.
struct PatchRow {
    std::string bus;  // empty while the design has one bus, "1" for a circuit without one
    int32_t dimmer = 0;
    std::string item;  // the circuit or the channel, as typed
};

// The patched circuits (dimmer above 0; a channel as stored, a circuit not blank) of the live
// instruments, in key order: by channel, bus and dimmer for ChannelDimmer; by bus, dimmer and
// item otherwise. Numbers order by value (circuit 9 before 10, 94 before 94A), the printed
// reports and the text export alike.
std::vector<PatchRow> GatherPatchRows(PatchKind kind);
// A dimmer with its bus: "12", "2.12".
std::string PatchDimmerItem(const PatchRow& row);

void PrintDimmerCircuitPatch(ReportCanvas& canvas);
void PrintDimmerChannelPatch(ReportCanvas& canvas);
void PrintChannelDimmerPatch(ReportCanvas& canvas);
