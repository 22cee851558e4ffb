#pragma once
// The invoice being issued: the opener's fields, the result and the state
// that the issuing window, its loading and its saving share. The header row
// in "#tempszamla" is the one truth for the header columns: a control writes
// its column as soon as it changes, and the routines read and write the row
// by SQL.
#include <QDate>
#include <QHash>
#include <QString>
#include <functional>

// The working tables of the invoice window.
inline const QString SzamlaFejMunkaTabla = QStringLiteral("#tempszamla");
inline const QString SzamlaTetelMunkaTabla = QStringLiteral("#tempszamlatetel");
inline const QString SzamlaCimbontasMunkaTabla = QStringLiteral("#tempszamlacimbontas");
inline const QString SzamlaTermekdijMunkaTabla = QStringLiteral("#tempszamlatetel_termekdij");

// Issuing modes.
enum : quint8 { KiallitasUj = 0, KiallitasBeszamitas = 1, KiallitasStorno = 2, KiallitasHelyesbites = 3 };

struct TSzamlaKiallitAllapot {
  // Set by the opener.
  int ForrasID = 0;
  QString ForrasTipus;    // "", "SZALLITOLEVEL", "MUNKALAP", "ARAJANLAT", "DIJBEKERO", "TELJIGAZOLAS", "MEGRENDELES"
  QString ForrasIDLista;  // "(1,2,3)" or empty
  // The delivery notes' marks ("already invoiced") the user was shown and
  // went on with, by id; a certificate's as loaded.
  QHash<int, QString> ForrasJelolve;
  quint8 KiallitasMod = KiallitasUj;
  // The sources' BUILDNO as loaded.
  QHash<int, int> ForrasBuildNo;
  // A storno or correction: the BUILDNO of the invoice it refers to, and of
  // the delivery notes whose stock flags its stock effect was decided on,
  // as loaded, by id.
  QHash<int, int> HivatkozottBuildNo;
  QHash<int, int> HivatkozottSzallitolevelBuildNo;
  // The saved or parked invoice; 0 = nothing saved.
  int MentettID = 0;

  // Controls that are not header columns.
  QString SzamlazasiMod = QStringLiteral("Papír");  // "Papír", "NAV e-számla", "EDI e-számla"
  double Arfolyam = 0;                              // the rate field
  bool DevizaCsoportEngedelyezve = true;
  QDate LegkorabbiKelt;                             // earliest issue date the field accepts
  QString Felirat;                                  // window caption and heading
  int SzallitoiProfilID = 0;                        // profile of the issuer block; -1 = not known

  // Window state.
  QString ArfolyamDatumMod = QStringLiteral("KELT");
  QString TeljesitesDatumMod = QStringLiteral("ESEDEKESSEG");
  QString ElozoDevizanem;
  double BelepesiArfolyam = 0;
  bool ArfolyamRogzitesTiltva = false;
  QString CimkePostazasiCim;
  QString CimkeAdoszam;
  QString CimkeEUAdoszam;
  QString SzarmaztatasSzoveg;
  QString ForrasHivatkozas;
  QString ForrasMegjegyzes;
  QString BetoltottEgyebInfo;
  QString BetoltottElotag;
  QString FelsoSablonRTF;
  bool FelretettBetoltve = false;
  bool ForrasKeszletmozgato = false;
  bool Betoltes = false;
  bool TombRogzitett = false;
  bool KeszletFigyelmeztetesElfogadva = false;
  bool AzonnaliBezarasKert = false;
  QDate BelepesiDatum;
  QDate AlapTeljesites;
  QString TermekdijTempTabla;  // SzamlaTermekdijMunkaTabla when the fee module holds data
  QString TermekdijTabla;      // "termekdij_szamla" then
  int KiemeltTetelID = 0;
  bool AlapszamlaNavos = false;
  QString ForrasFizetesiAzonosito;
  int ElozmenyUtolsoTetelID = -1;
  int ElozmenyTetelekSzama = 0;
  bool OsszesitesSzunetel = false;
  bool KiallitoAdatokRogzitve = false;
  QString BetetdijMod = QStringLiteral("0");
  QString BeszamitottSzamlak;  // "|number|number|"
  QHash<int, int> BeszamitottBuildNo;  // the offset invoices' BUILDNO when picked, by id

  // Hooks of the window, called by the header routines when set: the
  // automatic pad offer and the renumbering after the issue year changed;
  // the line list reopened and the totals recomputed after the lines were
  // converted.
  std::function<void()> Szamozas;
  std::function<void()> TetelekFrissitese;
  // The current row of the window's pad list (BIZONYLATTOMB id); 0 = none.
  int BizonylattombID = 0;
  // The issue-date field is editable.
  bool KeltModosithato = true;
};
