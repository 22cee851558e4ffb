/*
 * Builds the descriptions of the code lists once and answers lookups and rights questions from
 * them. listak() creates each entry with lista(), then adjusts the one just added through
 * l.back(), in places by handing it to a ListaSzabalyok function. The result lives until the
 * program ends and is never changed, so the pointers the two lookups return stay valid and may be
 * kept.
 */
#include "masterdata/torzslistak.h"

#include "masterdata/torzsafakulcs.h"
#include "masterdata/torzsarfolyam.h"
#include "masterdata/torzsdevizanem.h"
#include "masterdata/torzsfizmod.h"
#include "masterdata/torzsmegjegysablon.h"
#include "masterdata/torzsraktar.h"
#include "masterdata/torzsszallitoiprofil.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// Fills what the lists have in common: the query name is the table plus "Q", so "Raktar" gives
// "RaktarQ". The flags keep the defaults of TTorzsLista, with both boxes present, and listak()
// sets only what differs.
TTorzsLista lista(const char* kulcs, const char* tabla, std::vector<TTorzsOszlop> oszlopok, const char* rendezes,
                  const char* irany = "ASC") {
  TTorzsLista l;
  l.Kulcs = QString::fromUtf8(kulcs);
  l.Tabla = QString::fromLatin1(tabla);
  l.LekerdezesNev = l.Tabla + QLatin1Char('Q');
  l.Oszlopok = std::move(oszlopok);
  l.Rendezes = QString::fromLatin1(rendezes);
  l.Irany = QString::fromLatin1(irany);
  return l;
}

// Captions hold accented letters and are read as UTF-8; field names are plain ASCII, for which
// Latin-1 is enough.
TTorzsOszlop o(const char* mezo, const char* cim) { return {QString::fromLatin1(mezo), QString::fromUtf8(cim)}; }

std::vector<TTorzsLista> listak() {
  std::vector<TTorzsLista> l;
  l.push_back(lista("Raktár", "Raktar", {o("MEGNEVEZES", "Raktár neve")}, "MEGNEVEZES"));
  // l.back() is the entry pushed last, so the settings of a list must stand between its own
  // push_back and the next one.
  l.back().EgyAktivKell = l.back().RejtesHivatkozaskor = true;
  RaktarListaSzabalyok(l.back());
  l.push_back(lista("Pénznem", "Devizanem",
                    {o("MEGNEVEZES", "Pénznem"), o("BANKNEVE", "Bank neve"), o("BANKSZAMLASZAM", "Bankszámlaszám"),
                     o("SWIFT", "SWIFT")},
                    "MEGNEVEZES"));
  // Without the hidden box the list must not rely on a TOROLT value: the editor writes that column
  // only when its panel has the box.
  l.back().Torolt = false;
  l.back().Hivatkozott = [](int id, const QString&) { return DevizanemHivatkozott(id); };
  l.back().Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TDevizanemPanel(szulo); };
  // Descending by date, so the newest rates come first.
  l.push_back(lista("Árfolyam", "Arfolyam", {o("DATUM", "Dátum"), o("DEVIZANEM", "Pénznem"), o("ERTEK", "Árfolyam")},
                    "DATUM", "DESC"));
  l.back().Alapertelmezett = l.back().Torolt = false;
  l.back().Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TArfolyamPanel(szulo); };
  l.push_back(lista("ÁFA kulcs", "Afakulcs", {o("HOSSZUNEV", "Megnevezés"), o("ROVIDNEV", "Rövidítés"), o("KULCS", "Kulcs")},
                    "KULCS", "DESC"));
  // EgyAktivKell makes the editor refuse to hide the last item that is still active.
  l.back().EgyAktivKell = l.back().RejtesHivatkozaskor = true;
  // An item counts as referenced when its id stands in the AFAKOD column of one of these tables.
  l.back().HivatkozoTablak = AfakulcsHivatkozoTablak;
  l.back().HivatkozoOszlop = QStringLiteral("AFAKOD");
  l.back().Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TAfakulcsPanel(szulo); };
  l.push_back(lista("Fizetési mód", "Fizmod", {o("MEGNEVEZES", "Megnevezés"), o("ESEDEKESSEG", "Esedékesség")},
                    "MEGNEVEZES"));
  l.back().EgyAktivKell = l.back().RejtesHivatkozaskor = true;
  l.back().Hivatkozott = [](int id, const QString&) { return FizmodHivatkozott(id); };
  // The translations table is shared by several lists; the type "F" keeps rows of another type
  // with the same id from being deleted. The query passed in is the one of the delete, so both
  // succeed or fail together.
  l.back().TorlesMellett = [](Lekerdezes& q, int id) { TorzsForditasokTorlese(q, QStringLiteral("F"), id); };
  l.back().Panel = [](QWidget* szulo) -> TTorzsPanel* { return new TFizmodPanel(szulo); };
  l.push_back(lista("Szállítási mód", "Szallmod", {o("MEGNEVEZES", "Megnevezés")}, "MEGNEVEZES"));
  l.back().EgyAktivKell = l.back().RejtesHivatkozaskor = true;
  SzallmodListaSzabalyok(l.back());
  // A list with an empty key cannot be found by tree key, only by table name. Tipusos makes the
  // editor write the TIPUS column and keep one default for each type instead of one for the whole
  // table.
  l.push_back(lista("", "Csoportok", {o("MEGNEVEZES", "Csoport megnevezése")}, "MEGNEVEZES"));
  l.back().Tipusos = l.back().RejtesHivatkozaskor = true;
  CsoportokListaSzabalyok(l.back());
  l.push_back(lista("", "Megjegysablon", {o("MEGNEVEZES", "Sablon neve")}, "MEGNEVEZES"));
  l.back().Tipusos = true;
  l.back().Torolt = false;
  MegjegysablonListaSzabalyok(l.back());
  l.push_back(lista("Szállítói profil", "Szallitoiprofil", {o("MEGNEVEZES", "Megnevezés")}, "MEGNEVEZES"));
  l.back().Torolt = false;
  SzallitoiprofilListaSzabalyok(l.back());
  l.push_back(lista("Környezetvédelmi termékdíj", "Termekdij_torzs",
                    {o("KTKOD", "Díjkód"), o("MEGNEVEZES", "Megnevezés"), o("DIJTETEL", "Díjtétel"), o("MEE", "Mee."),
                     o("MEGJEGYZES", "Számla záradékszöveg")},
                    "KTKOD"));
  // Replaces the name lista() derived, which would be "Termekdij_torzsQ". No Panel is set for this
  // list, so TTorzsModForm would close itself if opened for it.
  l.back().LekerdezesNev = QStringLiteral("Termekdij_torzsQ_V2");
  l.back().Alapertelmezett = l.back().Torolt = false;
  l.back().HivatkozoTablak = QStringLiteral("termekdij_parositas");
  l.back().HivatkozoOszlop = QStringLiteral("TERMEKDIJID");
  l.push_back(lista("Irányítószám", "Irsz", {o("VAROS", "Város"), o("IRSZ", "Irsz.")}, "VAROS"));
  l.back().Alapertelmezett = l.back().Torolt = false;
  IrszListaSzabalyok(l.back());
  return l;
}

}  // namespace

const std::vector<TTorzsLista>& TorzsListak() {
  // Built at the first call; later calls return the same vector, which keeps addresses of its
  // elements stable.
  static const std::vector<TTorzsLista> l = listak();
  return l;
}

bool TorzsJogosultsag(const TTorzsLista& lista, const QString& utotag) {
  // A non-empty result means the user is restricted to certain warehouses and is refused before
  // the right itself is asked. Otherwise the code is the upper-case table with the suffix, such as
  // "RAKTAR_UJ".
  if (lista.Tabla == QLatin1String("Raktar") && !EngedelyezettRaktarakLekerdezes().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"));
    return false;
  }
  return JogosultsagEllenorzes(lista.TablaNev() + utotag);
}

const TTorzsLista* TorzsListaKulcsra(const QString& kulcs) {
  // Entries with an empty key are skipped, or an empty argument would return the first of them.
  // Keys are compared exactly, while the table lookup below ignores case.
  for (const TTorzsLista& l : TorzsListak())
    if (!l.Kulcs.isEmpty() && l.Kulcs == kulcs)
      return &l;
  return nullptr;
}

const TTorzsLista* TorzsListaTablara(const QString& tabla) {
  for (const TTorzsLista& l : TorzsListak())
    if (l.Tabla.compare(tabla, Qt::CaseInsensitive) == 0)
      return &l;
  return nullptr;
}
