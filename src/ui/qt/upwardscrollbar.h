#pragma once
// A vertical scroll bar that runs upwards, as a fader does: its largest value at the top, where
// its thumb then stands, and everything that moves it up raising the value.
class QScrollBar;

// Turns `bar` upwards: the top arrow, a click above the thumb, the Up and Page Up keys and the
// wheel turned away raise its value; the bottom arrow, a click below the thumb, Down, Page Down
// and the wheel turned back lower it; a drag takes the thumb where it is let go.
void MakeScrollBarRunUpwards(QScrollBar* bar);
