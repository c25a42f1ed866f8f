#pragma once
// Scroll bars that act as a window's controls: a clicked bar takes the keys, and a vertical bar
// can run upwards, as a fader does: its largest value at the top, where its thumb then stands,
// and everything that moves it up raising the value.
class QScrollBar;

// Lets `bar` take the focus when it is clicked or tabbed to, so that the arrow and page keys then
// move it, as they move the window's other controls (the toolkit's own bars never take the
// focus, and the keys would go on to the control that had it). On a horizontal bar Right moves
// the thumb to the right and Left to the left.
void MakeScrollBarTakeFocus(QScrollBar* bar);

// Turns `bar` upwards: the top arrow, a click above the thumb, the Up and Page Up keys and the
// wheel turned away raise its value; the bottom arrow, a click below the thumb, Down, Page Down
// and the wheel turned back lower it; a drag takes the thumb where it is let go. A click gives it
// the focus, as MakeScrollBarTakeFocus does.
void MakeScrollBarRunUpwards(QScrollBar* bar);
