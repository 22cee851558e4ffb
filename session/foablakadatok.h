#pragma once
// The session's state: the login, the company and its basic settings
// (decimals, home currency), filled by start-up and company entry and read
// by every window and procedure.
#include <QString>
#include <QStringList>

struct TMainFormAdatok {
  QString ProgramUtvonal;
  QString ProgramVerzio;
  QString GepNev;
  QString WindowsNev;
  bool HelpdeskGep = false;
  QString SQLFelhasznalo;
  QString SQLJelszo;
  QString Adatforras;
  QString SzerverGep;
  QString SQLPeldany;
  bool ResetInditas = false;
  bool KepPDFInditas = false;
  int FelhasznaloID = 0;
  QString FelhasznaloLoginNev;
  QString FelhasznaloTeljesNev;
  // The administrator is user 1, whatever the account is called.
  bool Rendszergazda() const { return FelhasznaloID == 1; }
  int CegID = 0;
  bool OktatasiCeg = false;
  bool EnterNavigacio = true;
  int TablazatBetumeret = 8;
  bool TermekSzuresMegtartas = false;
  int ArfolyamLetoltesAllapot = 0;
  int WebIdotullepes = 60000;
  QString AblakPoziciok;
  // The server's decimal sign in number literals.
  QString SQLTizedesjel = QStringLiteral(".");
  int ForintKerekitesTizedes = 0;
  // Per-company basic settings, loaded at company entry.
  int MennyisegTizedes = 2;
  int SulyTizedes = 4;
  QString FoDevizanem = QStringLiteral("HUF");
  int FoDevizaEgysegarTizedes = 0;
  int FoDevizaReszTizedes = 0;
  int FoDevizaVegTizedes = 0;
  bool NyomtatasFontKorrekcio = true;
  // Warnings of the start-up and company entry that wait for the main
  // window, where they show once it is up.
  QStringList FoablakraVaroUzenetek;
  // Used by the web-shop order download, interface and upload.
  QStringList WebaruhazLista1;
  QStringList WebaruhazLista2;
};

// The state of the running main window; a standalone instance before the
// main window exists (and in tests that need no window).
TMainFormAdatok& Foablak();
void FoablakAdatokBeallitas(TMainFormAdatok* adatok);
