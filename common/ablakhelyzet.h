#pragma once
// Window sizes kept per user, and window positions kept while the program
// runs (in the main window's list).
#include <QPoint>

class QScrollArea;
class QWidget;

void AblakMeretBetoltes(QWidget* ablak);
// The minimum width at the screen's pixels per inch (given for 96) and the
// minimum height (0 keeps the present one), both bounded by the screen.
void MinimalisMeretBeallitas(QWidget* ablak, int szelesseg, int magassag = 0);
void AblakMeretMentes(QWidget* ablak);
// Restores the window's position of this run once while it is shown, so
// that a window activated again (after a message) never jumps back.
void FormPozicioVisszaallitas(QWidget* ablak);
void FormPozicioMegjegyzes(QWidget* ablak);

// A maximised window stays maximised; any other gets back its position.
void MaximalizaltAblakIgazitas(QWidget* ablak);
// Centres the window over another one, or over its parent's window, or for
// a window without a parent over the active window (the one it was opened
// from), or over the screen.
void FormKozepre(QWidget* ablak, const QWidget* felett = nullptr);
// A window with no size of the user's grows so that the scrolled content
// shows without a scroll bar, as far as its screen allows, keeping its
// centre.
void GorgetesNelkuliMeret(QWidget* ablak, const QScrollArea* gorgeto);
// The centre of the window in screen coordinates, and placing a window so
// that its centre lands there (keeps a resized window's centre in place).
QPoint FormKozeppontja(const QWidget* ablak);
void FormKozepreHelyezes(QWidget* ablak, QPoint kozep);
