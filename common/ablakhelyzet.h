#pragma once
// Window sizes kept per user, and window positions kept while the program
// runs (in the main window's list).
class QWidget;

void AblakMeretBetoltes(QWidget* ablak);
void AblakMeretMentes(QWidget* ablak);
void FormPozicioVisszaallitas(QWidget* ablak);
void FormPozicioMegjegyzes(QWidget* ablak);
