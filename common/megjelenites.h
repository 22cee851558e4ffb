#pragma once
// The common look of the windows and the shared display texts: colours,
// shape buttons, grid fonts, invoice state texts and row colours, Hungarian
// names of months, weekdays, priorities and work-sheet states.
#include <QColor>
#include <QDate>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QMenu;
class QTableView;
class QTimer;
class QWidget;
class Lekerdezes;

// The colour scheme of the main window, as Windows values (0x00BBGGRR); the
// user colours come from the registry section "Színek".
struct TSzinek {
  int SzinAblak = 0xFCEBE4;
  int SzinFejlec = 0xFFFFFF;
  int SzinFejlecCsik = 0x0080FF;
  int SzinGomb = 0xFCEBE4;
  int SzinGombPanel = 0xF8DBD3;
  int SzinFejlecSzoveg = 0x000000;
  int SzinLink = 0xC65400;
  int SzinPanelLink = 0xEBC89B;
  int SzinFigyelemHatter = 0xD5FFFF;
  int SzinFigyelemKeret = 0xAB723C;
  int SzinUzenetPanel = 0x2E2D2D;
  int SzinSzamlaNormal = 0xFFFFFF;
  int SzinSzamlaNincsNyomtatva = 0xBFFFFF;
  int SzinSzamlaStorno = 0x8080FF;
  int SzinSzamlaHelyesbito = 0xD2D2D2;
  int SzinGridTorolt = 0x8080FF;
  int SzinSzamlaKintlevoseg = 0xF2E6D7;
  int SzinSzamlaLejartKintlevoseg = 0xE3C6A4;
  int SzinSzamlaKesedelmesFizeto = 0xFFFFFF;
  int SzinStatuszUj = 0xBFFFFF;
  int SzinStatuszSikeres = 0xD0FDDF;
  int SzinStatuszSikertelen = 0x8080FF;
  int SzinHazipenztarFigyelmeztetes = 0x8080FF;
  int SzinHazipenztarZaras = 0xC0C0C0;
  int SzinAktualisSor = 0xFFFFFF;
  int SzinListaNyomtatas = 0xDCDCDC;
};

// The colours in force; defaults until SzinekBetoltese runs.
TSzinek& Szinek();
// Reads the user colours, writing each default that is missing.
void SzinekBetoltese();
// A Windows colour value (0x00BBGGRR) as a colour.
QColor WinSzin(int bgr);
// Paints a window's background and header labels with the scheme.
void AblakSzinezes(QWidget* ablak);
// The window colour of the scheme as the background of every window and
// message of the program.
void AlkalmazasSzinezes();

// Shape buttons: the large tool buttons of a window.
void GombokFormazasa(QWidget* ablak);
void TablazatBetuBeallitas(QTableView* tabla);
// Row height in percent of the font height at the grid font size.
int TablazatSorMagassagSzazalek(int betumeret);
void TobbszorosKijelolesKikapcsolasa(QTableView* tabla);

// The state of an invoice as the registers show it.
struct SzamlaAllapotAdatok {
  bool eszamla = false;     // ESZAMLAFILE not blank
  bool kikuldve = false;    // KIKULDVE = "T"
  int peldanyszam = 0;      // printed copies
  double kintlevoseg = 0;   // payable minus paid
  QDate kiegyenlites;       // null: not settled
  QDate hatarido;
  QString hivatkozottSzam;  // the referenced invoice's number
  QString hivatkozasJelzo;  // "S" cancelling, "H" correcting
  int navStatusz = 0;
};
QString SzamlaAllapotSzoveg(const SzamlaAllapotAdatok& szamla, const QDate& ma = QDate::currentDate());
void SzamlaSorSzinezes(QColor& betu, QColor& hatter, const SzamlaAllapotAdatok& szamla,
                       const QDate& ma = QDate::currentDate());

QString HonapNeve(int honap, bool rovid);
// 1 = Sunday ... 7 = Saturday, 8 = Sunday.
QString HetNapNeve(int nap);
QString PrioritasNeve(int prioritas);
QString MunkalapStatuszNeve(int statusz);
// Texts of the shell's codes when opening a document; empty for success.
QString ShellExecuteHibaSzoveg(int kod);
QString NagyKezdobetu(const QString& szoveg);
// The caption of the only selected entry of a filter check list; empty
// unless exactly one is selected.
template <typename Lista>
QString EgyetlenKijeloltFelirat(const Lista& lista) {
  QString felirat;
  int kijelolt = 0;
  for (const auto& e : lista)
    if (e.Kijelolve) {
      ++kijelolt;
      felirat = e.Felirat;
    }
  return kijelolt == 1 ? felirat : QString();
}
QString KisadozoFelirat(bool kisadozo);
QString NyomtatasLablecSzoveg();
// Print mode of an invoice by its ESZAMLAFILE: 0 paper, 5 EDI, 10 electronic.
int EszamlaNyomtatasiMod(const QString& eszamlaFajl);
// Spreadsheet alignment constant of a field alignment.
int ExcelIgazitas(Qt::Alignment igazitas);

// Rebuilds the supplier-profile menu from the query (Id, Megnevezes,
// Kiall_Irsz) and warns about profiles without a postal code; then the
// timer is started. With csakEllenorzes the menu is left alone.
void SzallitoiProfilMenuFeltoltes(QMenu* menu, Lekerdezes& profilok, QTimer* idozito,
                                  const std::function<void(int)>& valasztas, bool csakEllenorzes);

// Sizes and centres a picture in its frame, 10 pixels inside it.
void KepIgazitasKeretbe(QLabel* kep, const QRect& keret);
