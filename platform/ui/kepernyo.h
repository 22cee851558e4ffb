#pragma once
// Windows kept on the screen: no window is larger than the free area of its
// screen (the screen less panels and the window frame).
#include <QSize>

class QWidget;

// The window that a window without a parent belongs to: the active window;
// while the window system has not yet given the focus back after a window
// closed (a message just answered), the topmost modal window.
QWidget* AktivAblak();
// The room a window has on its screen.
QSize KepernyoTerulet(const QWidget* ablak);
// Bounds the window's minimum size and size by that room and moves it back
// onto the screen.
void KepernyonTartas(QWidget* ablak);
// A window not yet placed opens centred over the window it belongs to:
// its parent's window, or for one without a parent AktivAblak (the one it
// was opened from); it is sized first when nothing sized it.
void FelettesFeleHelyezes(QWidget* ablak);
// Centres the window, frame included, over the window it belongs to (or the
// screen), kept wholly inside the screen's free area.
void FelettesFeleKozepre(QWidget* ablak);
// The window is centred so once it has shown, after the size and place it
// gave itself while showing, over the window it belonged to when this was
// called: a modal window opens at the same place each time.
void MegjelenesutanKozepre(QWidget* ablak);
// Every window of the program, modal or not, is kept on the screen once it
// has shown (after its own sizing and placing while showing) and whenever
// it grows.
void AblakokKepernyonTartasa();
