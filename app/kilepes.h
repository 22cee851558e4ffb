#pragma once
// Leaving a company and the program: the reporting checks, the automatic
// backup with its rotation, the backup reminder, the web-shop upload at exit
// and the closing of the connections.
#include <QDate>
#include <QString>
#include <functional>

class TMainForm;
struct TCegAdat;

// What leaving needs of the online invoice reporting and of the web shops.
// Those subsystems install their procedures here; an empty one does nothing.
struct TKilepesSzolgaltatasok {
  // Outage recorded in the reporting log (operation; empty = all).
  std::function<bool(const QString& muvelet)> NavlogSzerintUzemszunet;
  // Polls the status of the invoice (0 = all pending).
  std::function<void(int szamlaId, bool idozitobol, bool uzemszunetNelkul)> NAVSTATUSLekerdezesFrissites;
  // Reports the invoice (0 = all due).
  std::function<void(int szamlaId, bool uzemszunetNelkul)> SzamlaFeladas;
  // Resends the unsent EDI e-invoices; the number that still failed.
  std::function<int(bool csendes)> EDISzamlakUjrakuldese;
  // Uploads stock and prices to every web shop.
  std::function<void(bool csendes)> WebaruhazFeladas;
};
TKilepesSzolgaltatasok& KilepesSzolgaltatasok();

// True when the user may leave the company: pending tax-authority reports
// and unsent EDI e-invoices may stop it.
bool NAVStatusCegkilepesvaltasOk();

// The automatic backup of the company when due, on the server machine only;
// never reports an error.
void Automatamentes(int cegId);
// Keeps the newest automatic backups of the company, today's included,
// looking back one year; 0 or less keeps all.
void AutomataMentesRotacio(const QString& mappa, const TCegAdat& ceg, int megtartott, const QDate& ma);

// The backup reminder at exit; false keeps the program open (the user chose
// to open the companies window).
bool MentesFigyelmeztetes();

// The exit checks (close query of the main window): true when it may close.
bool KilepesEngedelyezes();
// The last steps of closing the main window.
void KilepesLezaras(TMainForm* foablak);
// Runs the exit checks whenever the main window is about to close, and the
// last steps when it closes; a session whose account is gone ends the
// program without them.
void KilepesFigyeles(TMainForm* foablak);
// "Cég kiválasztása": leaves the company for another one.
void CegValtas(TMainForm* foablak);

// Ends the program at once, without the exit checks (after a restore, a
// changed server name, a failed reconnect).
void ProgramLeallitas();
bool ProgramLeallitasKerve();
