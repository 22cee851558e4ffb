#pragma once
// Opening the product and partner registers (from the main window) and
// their pickers (from every window that needs a product or a partner), and
// installing them in the main window's commands and window makers.
#include <QString>
#include <functional>

#include "common/szurofeltetel.h"

class TTermeknyilvForm;
class TPartnernyilvForm;
struct TTermekSzuroAdatok;

// The product register: mode "" (active products), "INFOPULT" (products
// under the minimum stock), "DUPLA_MEGNEVEZES", "DUPLA_TERMEKKOD" or
// "DUPLA_CIKKSZAM"; a preset "select of product ids|caption" composed by
// program code lists the products of one document.
void TermeknyilvantartasMegnyitasa(const QString& mod, const QString& elore);
void PartnernyilvantartasMegnyitasa();

struct TTermekValasztas {
  int KivalasztasID = 0;  // the line's product, or 0
  int RaktarID = 0;       // the line's warehouse, 0 the default
  QString KeresoSzoveg;
  QString KeresettNev;
  QString KeresoOszlop;
  // Documents moving stock in list stock-managed products only.
  bool CsakKeszletkezelt = false;
  // Production lists products made of components only.
  bool CsakOsszetevokbol = false;
  // The caller's kept filter ("Termék szűrés megtartása"): restored before,
  // saved after a pick; the four tick lists go with it.
  TTermekSzuroAdatok* SzuroAdatok = nullptr;
  TSzuresCsopLista* SzuroListak[4] = {};
  // Reads what else the caller needs from the chosen row.
  std::function<void(const TTermeknyilvForm&)> Kivalasztva;
  // The pick.
  int ID = 0;
  QString Megnevezes;
  int ValasztottRaktarID = 0;  // 0 = "Összes raktár"
};
// True when the user picked a product.
bool TermekValasztas(TTermekValasztas& valasztas);

struct TPartnerValasztas {
  int KivalasztasID = 0;  // the document's partner, or 0
  QString KeresoSzoveg;
  QString KeresettNev;
  std::function<void(const TPartnernyilvForm&)> Kivalasztva;
  int ID = 0;
  QString Nev;
};
bool PartnerValasztas(TPartnerValasztas& valasztas);
// A filter dialog's "törzsből:" field picked from the register: its master
// row preselected, or without one the typed name searched.
struct TSzovegMezo;
void PartnerMezoValasztas(TSzovegMezo& mezo);
void TermekMezoValasztas(TSzovegMezo& mezo);
// The picking of an issuing window's partner: the document's partner (0 =
// none) preselected, the typed character searched, and without a partner
// the name typed into the document located.
TPartnerValasztas DokumentumPartnerValasztas(int ugyfelId, const QString& keresoSzoveg, const QString& beirtNev);

// Installs the register opener among the window makers and the work of the
// main window's "&Termékek", "&Partnerek" and minimum-stock commands through
// the shell's command setter.
void NyilvantartasokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
