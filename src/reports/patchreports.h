#pragma once
// The patch reports: one line per dimmer (reports 11 and 15) or per channel (report 10), with
// the circuits, channels or dimmers patched to it side by side, half an inch apart.
class ReportCanvas;

void PrintDimmerCircuitPatch(ReportCanvas& canvas);
void PrintDimmerChannelPatch(ReportCanvas& canvas);
void PrintChannelDimmerPatch(ReportCanvas& canvas);
