#pragma once
// Window sizes kept per user, and window positions kept while the program
// runs (in the main window's list).
#include <QPoint>

class QWidget;

void AblakMeretBetoltes(QWidget* ablak);
// The minimum width at the screen's pixels per inch (given for 96) and the
// minimum height (0 keeps the present one), both bounded by the screen.
void MinimalisMeretBeallitas(QWidget* ablak, int szelesseg, int magassag = 0);
void AblakMeretMentes(QWidget* ablak);
void FormPozicioVisszaallitas(QWidget* ablak);
void FormPozicioMegjegyzes(QWidget* ablak);

// A maximised window stays maximised; any other gets back its position.
void MaximalizaltAblakIgazitas(QWidget* ablak);
// Centres the window over another one, or over the main window when it is
// visible, or over the screen.
void FormKozepre(QWidget* ablak, const QWidget* felett = nullptr);
// The centre of the window in screen coordinates, and placing a window so
// that its centre lands there (keeps a resized window's centre in place).
QPoint FormKozeppontja(const QWidget* ablak);
void FormKozepreHelyezes(QWidget* ablak, QPoint kozep);
