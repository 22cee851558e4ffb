#pragma once
// Counter sales: a receipt sale (SZAMLA row of TIPUSINFO "N") or a
// simplified invoice ("E"), edited in the working tables "#tempboltieladas",
// "#tempboltieladastetel", "#tempboltieladascimbontas" (and the fee rows
// "#tempboltieladastetel_termekdij" while the product-fee module holds
// data) of the company connection, and stored as one SZAMLA row, BIZTETEL
// rows of kind "S", its fee rows, one CIMBONTAS row "S" and its settlement,
// in one transaction. Always in the home currency (DEVIZANEM id 1), rate 1,
// language 1.
#include <QHash>
#include <QString>

#include "common/kiallitasfokusz.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"
#include "retail/penztargepcommon.h"

inline const QString BoltieladasFejMunkaTabla = QStringLiteral("#tempboltieladas");
inline const QString BoltieladasTetelMunkaTabla = QStringLiteral("#tempboltieladastetel");
inline const QString BoltieladasCimbontasMunkaTabla = QStringLiteral("#tempboltieladascimbontas");
inline const QString BoltieladasTermekdijMunkaTabla = QStringLiteral("#tempboltieladastetel_termekdij");

// Source kinds of a sale made from other documents.
inline const QString BoltieladasForrasArajanlat = QStringLiteral("ARAJANLAT");
inline const QString BoltieladasForrasMegrendeles = QStringLiteral("MEGRENDELES");

// Modes: new or copy, offset of an earlier sale or invoice, cancellation or
// correction of a simplified invoice.
enum : quint8 { BoltiUj = 0, BoltiBeszamitas = 1, BoltiStorno = 2, BoltiHelyesbites = 3 };

struct TCimbontasSor;
const TCimbontasSor& BoltieladasCimbontasSor();

struct TBoltieladas {
  // Set by the opener: the sale modified (0 = new); the SZAMLA row to copy,
  // cancel, correct, offset or modify (ForrasTipus empty) or the first
  // quote or order; the sources as "(1,2)"; the mode; opened from the menu.
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  QString ForrasIDLista;
  // The sources' BUILDNO as loaded.
  QHash<int, int> ForrasBuildNo;
  quint8 KiallitasMod = BoltiUj;
  bool FoMenubol = false;
  // The stored sale; 0 = nothing stored.
  int MentettID = 0;

  // Window state.
  QString Felirat;
  int AlapRaktarID = 0;
  int Arkategoria = 1;
  double Kedvezmeny = 0;  // the buyer's discount offered to new lines
  QString KeszletkezelesMod = QStringLiteral("Intelligens");
  QString BetetdijMod = QStringLiteral("0");
  QString PenztargepTipus;       // upper-cased; empty = no cash register
  QString BlokknyomtatoUzemmod;  // empty = no receipt printer
  bool BeszerzesiArFigyelmeztetes = false;
  int SzallitoiProfilID = -1;
  // A loaded simplified invoice keeps its pad (by prefix) while pads can
  // be chosen.
  bool ElotagMegtartas = false;
  QString EredetiElotag;
  int BizonylattombID = 0;  // the pad chosen in the menu; 0 = the default
  bool TombValaszthato = false;
  QString BeszamitottSzamlak;  // "|number|number|"
  QHash<int, int> BeszamitottBuildNo;  // the offset documents' BUILDNO when picked, by id
  int ElozmenyTetelHatar = -1;  // lines up to this id are the cancelled ones
  bool EredetiNavraKuldve = false;
  // A cancellation: the cancelled sale's BUILDNO as loaded (by id), and
  // whether it moved stock, which the cancellation mirrors.
  QHash<int, int> HivatkozottBuildNo;
  bool EredetiKeszletmozgato = false;
  bool Betoltes = false;
  QString TermekdijTablaNev;
  // Set by the checks: saved without the cash register, to be keyed in.
  bool PenztargepNelkul = false;

  bool Modositas() const { return BizonylatID != 0; }
  bool Storno() const { return KiallitasMod == BoltiStorno; }
};

// The controls a refused check points at.
enum class TBoltieladasMezo { Nincs, UgyfelNev, Fizmod, Kelt, Tetelek, Mentes };
using TBoltieladasFokusz = TKiallitasFokusz<TBoltieladasMezo>;

// ---- loading and header data ----

// The window's settings read at showing: default warehouse, stock mode,
// deposit-fee mode, cash register, receipt printer, purchase-price warning,
// the fee table.
void BoltieladasAlapBeallitasok(TBoltieladas& b);
// Builds the working copy for the opener's fields. False (after the
// warning) when the window must close: no settle-at-once payment method,
// or the sale to modify is gone.
bool BoltieladasBetoltese(TBoltieladas& b);
void BoltieladasMunkaTablakTorlese();

QVariant BoltieladasFejErtek(const QString& mezo, const QString& kapcsolat = MainConnection);
void BoltieladasFejIras(const QString& mezo, const QVariant& ertek);

// The payment methods offered: those that settle at once, hidden ones only
// when the loaded document refers to them.
QString BoltieladasFizmodSQL(const TBoltieladas& b);
// The default method among those offered: marked default, else the first
// cash one, else the first; 0 when none.
int BoltiEladasFizmodFelajanlas(const TBoltieladas& b);

// The buyer from the partner, or with an order id from the order: name,
// address row, memo, price level, discount and, when asked, its payment
// method when that is offered. False when not found.
bool BoltieladasUgyfelAdatokBeallitasa(TBoltieladas& b, int ugyfelId, int megrendelesId, bool fizmodAtvetel);
// The product-fee rows of the line's product (0: of every line), unless the
// buyer is exempt from product fees.
void BoltieladasTermekdijSorok(const TBoltieladas& b, int tetelId);
// UGYFELADATOK rebuilt from the address row.
void BoltieladasUgyfelAdatMezobeallitasa();
// The read-only buyer line: the name and the memo in one line.
QString BoltieladasUgyfelSor();
// Clears the buyer; false (warned) when the address row failed.
bool BoltieladasUgyfelTorles(TBoltieladas& b);

// "Számlát kér?": Igen makes a simplified invoice (stock by the stock mode;
// a cancellation as the cancelled sale), Nem a receipt sale that moves
// stock; the issuer block and, for a new document outside loading, the
// number follow.
void BoltieladasSzamlaValasztas(TBoltieladas& b, bool szamla);
// The issuer block from the supplier profile or the company's data.
void BoltieladasKiallitoAdatokErtekadasa(TBoltieladas& b);
// Takes the number on the connection: receipts "Nyugta elotag" + year + "/"
// + serial; simplified invoices the pad's (or the kept) prefix, sharing the
// invoices' series. A modification keeps its number.
void BoltieladasSzamlaszamBeallitas(const TBoltieladas& b, const QString& kapcsolat = MainConnection);
// Offers a pad for the supplier profile, the payment method or the home
// currency, then numbers.
void BoltieladasBizonylatTombFelajanlas(TBoltieladas& b);

// ---- quick entry ----

// A product typed or picked at the till: by id (the picker), or by the text
// of the search field in "TERMEKKOD" or "CIKKSZAM" mode.
struct TBoltiGyorsBevitel {
  int TermekID = 0;
  QString Mezo;
  QString Szoveg;
  double Mennyiseg = 1;  // the quantity field; 0 counts as 1
  double Kedvezmeny = 0;  // the discount field
};
struct TBoltiGyorsTetel {
  int TetelID = 0;  // the line appended; 0 = none (the reason shown)
  int TermekID = 0;
  bool TobbArkategoria = false;  // the product has a second to fourth price
};
// Looks the product up (code, alternative identifier, price or quantity
// barcode, then an earlier sale's serial number) and appends it as a line
// priced for the buyer (special price in forints, else the price level with
// the group discount), with its product-fee rows.
TBoltiGyorsTetel BoltieladasTermekAdatokBeallitasa(const TBoltieladas& b, const TBoltiGyorsBevitel& be);

// ---- totals ----

struct TBoltieladasOsszesen {
  double Brutto = 0;  // unrounded sums of the lines
  double Afa = 0;
  double Fizetendo = 0;  // the large total: cash-rounded for a cash method
  QString GyujtoFelirat;  // "Pénztárgép gyűjtő: ..."
};
TBoltieladasOsszesen BoltieladasOsszesites(const QString& kapcsolat = MainConnection);

// ---- checks and saving ----

// Run 0 (the save command's pre-check) or the attempt's number. A refusal
// shows its reason, keeps every entry and names the control.
bool BoltieladasEllenorzesok(TBoltieladas& b, int futas, TBoltieladasFokusz& fokusz);
// The date order of the number's series: false (warned) when an earlier
// document of the series is dated later.
bool BoltieladasSzamlaElotagKeltVizsgalat(const QString& kapcsolat = MainConnection);
const TKiallitasMentesLeiras& BoltieladasMentesLeiras();
// The right to issue a sale of the kind (TIPUSINFO "E": a simplified
// invoice, else a receipt).
QString BoltieladasKiallitasJog(const QString& tipusinfo);

// The sale as a kind of the issuing frame's save. Its checks, preparation
// (number, run 0, totals, footer, user, lines' stock change), sources and
// write are in boltieladasmentes.cpp: inside the attempt the orders of a new
// sale not sold meanwhile, the sales offset and the cancelled invoice
// unchanged since the loading (locked), the checks that bind (petty-cash
// periods, the buyer, the cancelled invoice, stock, a modification's build
// counter), automatic assembly, the number under its series lock, then header,
// lines, fee rows, address row, order marks, log row and the settlement; any
// failure rolls it all back, assembly documents included. Its rights,
// confirmation and steps after the commit are in boltieladasmentesparancs.cpp.
class TBoltieladasFajta : public TKiallitasBizonylatFajta<TBoltieladas, TBoltieladasFokusz> {
 public:
  TBoltieladasFajta(TBoltieladas& b, bool tovabbGomb, TBoltieladasFokusz& fokusz)
      : TKiallitasBizonylatFajta(b, fokusz), m_tovabbGomb(tovabbGomb) {}

  const TKiallitasMentesLeiras& Leiras() const override { return BoltieladasMentesLeiras(); }
  TKiallitasJog MentesJog() const override;
  bool Ellenorzes(int fazis) override;
  void Elokeszites(Lekerdezes& q) override;
  bool MentesElott() override;
  QList<TKiallitasForras> Forrasok(Lekerdezes& q) override;
  void KotoEllenorzes(Lekerdezes& q) override;
  int Iras(Lekerdezes& q) override;
  void MentesUtan(TKiallitasMentes& m) override;

 private:
  bool m_tovabbGomb;
  bool m_nyomtatas = false;
  QString m_gyartas;
};

// ---- the save command ----

// The cash register's receipt of the working copy: the model, the lines,
// the payment method's name and the large total.
TPenztargepNyugta BoltieladasPenztargepNyugta(const TBoltieladas& b);
// "&Mentés" / "&Tovább" (F10): a modification's rights, the preparation,
// the confirmation by the printer set-up ("&Tovább" previews the working
// copy and saves on its OK), the save, then the receipt printout, the cash
// register's receipt of a new receipt sale and the steps shared with the
// invoice (TBoltieladasFajta). True when saved (b.MentettID), and at once
// when saved before; false saves nothing and keeps the data, fokusz naming
// the control.
bool BoltieladasMentes(TBoltieladas& b, bool tovabbGomb, TBoltieladasFokusz& fokusz);
// The save command is "&Tovább": a graphic receipt printer that can print
// and "Számla mentése nyomtatás nélkül" off. Without a printer the save
// offers the preview instead.
bool BoltieladasTovabbGomb(const TBoltieladas& b);
// "Előnézet" (F9): refused for a receipt sale with a cash register;
// otherwise the preparation and the receipt printout's preview of the
// working copy. Nothing is saved.
bool BoltieladasElonezet(TBoltieladas& b, TBoltieladasFokusz& fokusz);
