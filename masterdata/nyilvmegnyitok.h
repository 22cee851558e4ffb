#pragma once
// The windows the product and partner registers open for their current
// row: the registers, reports and issuing windows of the document folders,
// each through an opener that its own folder installs, keyed by the target
// window. A menu item whose opener is not installed stays disabled with the
// hint "Hamarosan".
#include <QDate>
#include <QString>
#include <functional>
#include <map>

class QMenu;
class TNyilvantartasKeret;

// What the register hands over: the current product or partner, the
// warehouse chosen in the register (0 = all) and its stock date.
struct TNyilvMegnyitas {
  int TermekID = 0;
  QString TermekNev;
  int PartnerID = 0;
  QString PartnerNev;
  int RaktarID = 0;
  QDate KeszletDatum;
};

// Creates the target (and its filter) preset to the row, shows it modally
// and frees it; true when the register's list is to be rebuilt (a document
// was issued).
using TNyilvMegnyito = std::function<bool(const TNyilvMegnyitas&)>;
// By target window: "SzamlanyilvForm", "NyugtanyilvForm", "AjanlatnyilvForm",
// "DijbekeronyilvForm", "SzallitolevelnyilvForm", "TignyilvForm",
// "MegrendelesnyilvForm", "MunkalapnyilvForm", "AtadasnyilvForm",
// "BevetelezesnyilvForm", "BejovoSzamlanyilvForm", "GyartasnyilvForm",
// "SzallMegrendelesnyilvForm", "MozgaslistaForm", "SzavatossaglistaForm",
// "KeszletInfoForm", "GyartasSzimForm", "BevetelezesKiallitForm",
// "SzallitolevelKiallitForm", "AtadasKiallitForm", "GyartasKiallitForm",
// "SzetszerelesKiallitForm".
std::map<QString, TNyilvMegnyito>& NyilvMegnyitok();

// A filter record of a document register (invoices, orders) preset to the
// row after its reset: the partner by id (name mode 3, "törzsből:"), the
// product likewise in its line part.
template <typename Rekord>
void SzuroRekordElotoltes(Rekord& r, const TNyilvMegnyitas& m) {
  if (m.PartnerID > 0) {
    r.PartnerID = m.PartnerID;
    r.PartnerNev = m.PartnerNev;
    r.PartnerNevSzurMod = 3;
  }
  if (m.TermekID > 0) {
    r.Tetel.TermekID = m.TermekID;
    r.Tetel.TermekNev = m.TermekNev;
    r.Tetel.TermekNevSzurMod = 3;
  }
}

// The menu items of the product register ("Érintett bizonylatok
// áttekintése", the stock reports, "Kiválasztott termék készletmozgatása")
// and of the partner register ("Partner bizonylatainak áttekintése"), with
// the shortcuts Ctrl+S and Ctrl+B; each checks the rights and the windows
// open behind before calling its opener.
// Items that need several warehouses are shown only while tobbRaktar says so.
void TermekMegnyitokBekotes(TNyilvantartasKeret* nyilv, const std::function<TNyilvMegnyitas()>& sor,
                            const std::function<bool()>& tobbRaktar);
void PartnerMegnyitokBekotes(TNyilvantartasKeret* nyilv);
