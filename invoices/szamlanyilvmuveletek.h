#pragma once
// The invoice register's actions: issuing from the selected invoice (new,
// copy, storno, correction, offset), viewing it, pad invoices, parked
// drafts, settling, the stock switch, the side windows, the batch output and
// the two menus. Windows of other parts come through the hooks below; a
// hook left unset shows its command disabled with the hint "Hamarosan".
#include <QString>
#include <functional>

#include "common/keszletbizonylattorles.h"
#include "platform/db/adatbazis.h"

class TSzamlanyilvForm;

struct TSzamlanyilvHivasok {
  // The invoice window on the source with the mode (0 new or copy, 1 offset,
  // 2 storno, 3 correction): the saved invoice's id, 0 when nothing was
  // saved. Unset: the invoice window of the documents folder.
  std::function<int(int forrasId, int mod)> SzamlaKiallitas;
  // The counter-sale window of simplified invoices, the same way.
  std::function<int(int forrasId, int mod)> BoltiEladas;
  // The pad-invoice window: the pad invoice modified (or 0) and the one
  // copied (or 0); the saved id, 0 when nothing was saved.
  std::function<int(int modositandoId, int masolandoId)> KeziszamlaRogzites;
  // The settlement window of an outgoing invoice; true when it changed one.
  std::function<bool(int szamlaId)> Kiegyenlites;
  // The import of bank settlements from a file; true when it changed one.
  std::function<bool()> KiegyenlitesImport;
  // The one-value dialog of the invoice group, which writes it only over
  // the invoice as listed; true after OK.
  std::function<bool(int szamlaId, const TListazottFej& listazott)> CsoportModositas;
  // A delivery note issued from the invoice; true when one was saved.
  std::function<bool(int szamlaId)> SzallitolevelSzamlabol;
  // The delivery-note register preset to the note made from the invoice
  // (its number), or else to the notes turned into the invoice (its number).
  std::function<void(const QString& szallitolevelSzam, const QString& szamlaszam)> KapcsolodoSzallitolevelek;
  // The envelope window: one partner's address, or the register's list.
  std::function<void(TSzamlanyilvForm& nyilv, bool lista)> Boritek;
  // A dunning or balance letter ("F", "E", "1") of the invoice, printed or
  // e-mailed.
  std::function<void(int szamlaId, int partnerId, const QString& fajta, bool email)> Felszolitas;
};
TSzamlanyilvHivasok& SzamlanyilvHivasok();

// Gives the register its commands, buttons and menus.
void SzamlanyilvMuveletekBekotese(TSzamlanyilvForm& nyilv);

// Deletes a parked draft's head, product-fee rows, item rows and address
// row through the register's entrance (ListazottBizonylatModositas): only
// while it is still a draft holding the listed build counter. False when
// anything failed or differed and nothing was deleted.
bool FelretettSzamlaTorles(int szamlaId, int buildno);
// Deletes a receipt sale the same way with every money movement, and
// releases the orders it marked as sold, through
// the register's entrance (ListazottBizonylatModositas) and under the
// petty-cash book's lock: only while the sale still holds the build counter
// read, no other stored document offsets it, its stock may go where the
// company forbids negative stock, and none of its petty-cash movements lies
// in a closed period of its book; every deleted voucher's gap is closed,
// highest first. False with the refusal's message in hiba; nothing is
// deleted then.
bool NyugtaTorlesEgyben(int szamlaId, int buildno, QString& hiba, const QString& kapcsolat = MainConnection);

// The batch output commands over the register's list.
void KotegeltSzamlaNyomtatas(TSzamlanyilvForm& nyilv, bool pdf);
void SzamlakKotegeltEmail(TSzamlanyilvForm& nyilv);
void SzamlaEmailKuldesAktualis(TSzamlanyilvForm& nyilv);
// The e-mailed mark of the invoice (id) or of every listed one (0).
void Kikuldveallitas(TSzamlanyilvForm& nyilv, int szamlaId, bool jeloles);
void SzamlakExcelExport(TSzamlanyilvForm& nyilv);
