// The work-sheet register's commands on the current sheet, the selected
// sheets or the whole list: the documents made from them, the selection
// mode and the delete.
#include <QHash>
#include <QScopeGuard>
#include <QTableView>
#include <functional>
#include <tuple>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/keszletbizonylattorles.h"
#include "documents/szamlakiallit.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "sales/ajanlatkiallit.h"
#include "sales/dijbekerokiallit.h"
#include "sales/munkalapnyilv.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/tigkiallit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

const QString kForras = QStringLiteral("MUNKALAP");
const QString kSzamla = QStringLiteral("SZAMLA");
const QString kTig = QStringLiteral("TIG");

// The company's stock handling of invoices (or else of delivery notes) moves
// stock by itself.
bool keszletMozgato(const char* beallitas) {
  // The second argument is the fallback, so a company that never stored this setting counts as
  // "Intelligens" and therefore as moving stock.
  const QString mod = BeallitasOlvas(QString::fromUtf8(beallitas), QStringLiteral("Intelligens"));
  return mod == QLatin1String("Intelligens") || mod == QStringLiteral("Állandó");
}

// After a payment request or quote made from sheets: the documents made
// from it must not move the stock that the sheets moved already.
void kozvetettKeszletFigyelmeztetes(const QString& forrasbol, const QString& forrasNelkul) {
  // The words are collected into one list: with both settings moving stock x becomes "számlát,
  // szállítólevelet", with one of them only that word. An empty x means neither kind moves stock,
  // so there is nothing to warn about and no message appears.
  QString x = keszletMozgato("Számla készletkezelés módja") ? QStringLiteral("számlát") : QString();
  if (keszletMozgato("Szállítólevél készletkezelés módja"))
    x += (x.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("szállítólevelet");
  if (x.isEmpty())
    return;
  FigyelmeztetoUzenet(QStringLiteral("FIGYELEM! Ügyeljen rá, hogy ha a munkalapból származtatott ") + forrasbol +
                      QStringLiteral(" készít ") + x +
                      QStringLiteral(", akkor az így készült új bizonylat NE mozgassa a raktárkészletet, mivel a "
                                     "készletkezelés már a munkalapon keresztül megvalósult! Javasoljuk, hogy az "
                                     "Általános beállításoknál a Készletkezelés szekcióban a \"Mindig kérdezzen rá\" "
                                     "opciót alkalmazza vagy közvetlen a munkalapból (és ne ") +
                      forrasNelkul + QStringLiteral(") származtassa a ") + x + QLatin1Char('!'));
}

// A document kind made from work sheets: its right, its window on the
// first sheet and the others of the list, and the warning after a save.
struct TMunkalapCel {
  // The key that cel() searches by; it is also the value that TobbesMuvelet and the single-sheet
  // commands carry.
  QString Fajta;
  std::function<bool()> Jog;
  // Gets the first sheet's id and the bracketed list of all ids, empty for a single sheet. A
  // result above zero means a document was saved.
  std::function<int(int id, const QString& lista)> Kiallitas;
  // Left empty for invoices and delivery notes, which need no warning after the save, so test it
  // before calling.
  std::function<void()> Utana;
};

bool ujJog(const char* jog) { return JogosultsagEllenorzes(QString::fromLatin1(jog)); }

const QList<TMunkalapCel>& celok() {
  // Built on the first call and kept for the rest of the run. The lambdas capture nothing, so they
  // hold no reference to a register window that may be closed by then. The invoice must stay
  // first, because cel() falls back to the first entry.
  static const QList<TMunkalapCel> c{
      {kSzamla, [] { return SzamlaKiallitasJogosultsag(false); },
       [](int id, const QString& lista) { return SzamlaKiallitas(id, kForras, lista, 0); }, {}},
      {QStringLiteral("SZALLITOLEVEL"), [] { return ujJog("SZALLITOLEVEL_UJ"); },
       [](int id, const QString& lista) {
         // The delivery note's window takes its sources in a structure instead of separate
         // arguments. BizonylatID keeps its default 0, which means a new note.
         TSzallitolevel b;
         b.ForrasID = id;
         b.ForrasTipus = kForras;
         b.ForrasIDLista = lista;
         return SzallitolevelKiallitas(b);
       },
       {}},
      {QStringLiteral("DIJBEKERO"), [] { return ujJog("DIJBEKERO_UJ"); },
       [](int id, const QString& lista) { return DijbekeroKiallitas(0, id, kForras, lista); },
       [] { kozvetettKeszletFigyelmeztetes(QStringLiteral("díjbekerőből"), QStringLiteral("a díjbekérőből")); }},
      {QStringLiteral("ARAJANLAT"), [] { return ujJog("ARAJANLAT_UJ"); },
       [](int id, const QString& lista) { return AjanlatKiallitas(0, id, kForras, lista); },
       [] { kozvetettKeszletFigyelmeztetes(QStringLiteral("árajánlatból"), QStringLiteral("az árajánlatból")); }},
      {kTig, [] { return ujJog("TIG_UJ"); },
       [](int id, const QString&) { return TigKiallitas(0, id, kForras, QString()); },
       [] {
         // Only the invoice setting is asked here, unlike the warning for payment requests and
         // quotes, which also looks at delivery notes. The certificate's opener above ignores the
         // list, so this kind works from one sheet.
         if (keszletMozgato("Számla készletkezelés módja"))
           FigyelmeztetoUzenet(QStringLiteral(
               "FIGYELEM! Javasoljuk, hogy az Általános beállításoknál a számla készletkezelés szekcióban a \"Mindig "
               "kérdezzen rá\" opciót alkalmazza vagy jelen beállítás szerint közvetlen a munkalapból származtassa a "
               "számlát és ne a teljesítési igazolásból, mivel a készletkezelés már a munkalapon keresztül "
               "megvalósult!"));
       }},
  };
  return c;
}

// The reference points into the static list and stays valid after the return. A kind that matches
// no entry gives the invoice entry, so an empty TobbesMuvelet would also lead to an invoice.
const TMunkalapCel& cel(const QString& fajta) {
  for (const TMunkalapCel& c : celok())
    if (c.Fajta == fajta)
      return c;
  return celok().first();
}

// The target window on the sheets; true when its document was saved.
bool celMegnyitas(const TMunkalapCel& c, int elsoId, const QString& lista) {
  // A cancelled window ends here, so the stock warning follows only a document that was really
  // stored.
  if (c.Kiallitas(elsoId, lista) <= 0)
    return false;
  // Calling an empty std::function throws, hence the test.
  if (c.Utana)
    c.Utana();
  return true;
}

// What the merge needs of a listed sheet.
struct TListazottMunkalap {
  // The customer's id; sheets are compared by it, not by the partner's name.
  int ugyfel = 0;
  QString deviza, tulajdonos, tizedesek;
};

// Reads the whole listed table in one query, keyed by sheet id, so the merge checks need no query
// per sheet for these columns. The values are those of the listing, not a fresh read of the stored
// sheets.
QHash<int, TListazottMunkalap> listaSorok() {
  QHash<int, TListazottMunkalap> sorok;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,ugyfelid,devizanem,felhasznalonev,tizedesbeallitasok from tempmunkalapok"));
  for (; !q.Eof(); q.Next())
    sorok.insert(q.AsInteger(QStringLiteral("id")),
                 {q.AsInteger(QStringLiteral("ugyfelid")), q.AsString(QStringLiteral("devizanem")),
                  q.AsString(QStringLiteral("felhasznalonev")), q.AsString(QStringLiteral("tizedesbeallitasok"))});
  return sorok;
}

}  // namespace

void TMunkalapnyilvForm::muveletek() {
  // Each row holds the address of a member pointer, because the loop creates the action and stores
  // it in that member. Captions contain accented letters and are decoded as UTF-8; names and kinds
  // are plain ASCII.
  const std::tuple<QAction**, const char*, const char*, const char*> egyesek[] = {
      {&MunkalapbolSzamlaAct, "MunkalapbolSzamlaAct", "SZAMLA", "Munkalapból számla készítése"},
      {&MunkalapbolSzallitolevelAct, "MunkalapbolSzallitolevelAct", "SZALLITOLEVEL", "Munkalapból szállítólevél készítése"},
      {&MunkalapbolDijbekeroAct, "MunkalapbolDijbekeroAct", "DIJBEKERO", "Munkalapból díjbekérő készítése"},
      {&MunkalapbolArajanlatAct, "MunkalapbolArajanlatAct", "ARAJANLAT", "Munkalapból árajánlat készítése"},
      {&MunkalapbolTeljIgazolasAct, "MunkalapbolTeljIgazolasAct", "TIG", "Munkalapból teljesítési igazolás rögzítése"}};
  for (const auto& [parancs, nev, fajta, felirat] : egyesek) {
    // The handler runs long after this loop, so it captures the kind as a string of its own.
    const QString szo = QString::fromLatin1(fajta);
    *parancs = Parancs(QString::fromLatin1(nev), QString::fromUtf8(felirat));
    SorosParancs(*parancs, [this, szo] { MunkalapbolBizonylat(szo); });
  }
  TobbMunkalapbolSzamlaAct = Parancs(QStringLiteral("TobbMunkalapbolSzamlaAct"), QStringLiteral("Aktuális táblázat alapján"));
  // The kind has to be set before the call, since TobbMunkalapbolBizonylat takes no argument and
  // reads it from TobbesMuvelet.
  ParancsBekotes(TobbMunkalapbolSzamlaAct, [this] {
    TobbesMuvelet = kSzamla;
    TobbMunkalapbolBizonylat();
  });
}

bool TMunkalapnyilvForm::MunkalapbolBizonylat(const QString& fajta) {
  const TMunkalapCel& c = cel(fajta);
  // The tests run from left to right and stop at the first refusal. The row count comes first
  // because the later ones look at the current sheet, which an empty list does not have.
  if (SorDarab() == 0 || !RaktarJog() || !c.Jog() || !SajatJog(QStringLiteral("USER_OWNVIEW")) || !tizedesekJok())
    return false;
  // Only the completion certificate needs the completion date; the other kinds can be made from an
  // unfinished sheet.
  if (fajta == kTig && AktualisErtek(QStringLiteral("elkeszult")).isNull()) {
    FigyelmeztetoUzenet(QStringLiteral(
        "A teljesítési igazolás elkészítéséhez töltse ki a munkalapon az Elkészült dátum mezőt!"));
    return false;
  }
  // The empty list tells the target window that the current sheet is its single source.
  return celMegnyitas(c, AktualisID(), QString());
}

void TMunkalapnyilvForm::ValasszonTetelt(const QString& fajta) {
  // Nothing happens on an empty list, while a selection is already running, or without the right
  // to the target kind, so a second call cannot change the kind halfway through a selection.
  if (SorDarab() == 0 || KijeloloMod() || !cel(fajta).Jog())
    return;
  // Kept in the member because the document is made later, when the user finishes selecting.
  TobbesMuvelet = fajta;
  TajekoztatoUzenet(QStringLiteral("Dupla kattintással jelölje ki a kívánt munkalapokat, majd végezetül nyomja meg a "
                                   "Kiválasztás gombot!"));
  KijeloloModBe(
      [this](const QList<int>& azonositok) {
        // With fewer than two sheets the callback returns without ending the selection mode, so
        // the user can go on marking rows.
        if (azonositok.size() < 2)
          return FigyelmeztetoUzenet(QStringLiteral("Jelöljön ki legalább 2 munkalapot!"));
        // The selection mode is still on at this point, and TobbMunkalapbolBizonylat relies on
        // that to take the marked ids instead of the whole list.
        TobbMunkalapbolBizonylat();
      },
      {BizNyomtatasAct, ListaNyomtatasAct, EmailKuldAct, GarancialevelAct, UAdatlapAct, ErintettTermekekAct, BoritekAct,
       MunkalapbolSzamlaAct, MunkalapbolSzallitolevelAct, MunkalapbolDijbekeroAct, MunkalapbolArajanlatAct,
       MunkalapbolTeljIgazolasAct, TobbMunkalapbolSzamlaAct});
}

void TMunkalapnyilvForm::TobbMunkalapbolBizonylat() {
  // Read once at the start, so the source of the ids, the wording of the messages and the
  // single-row shortcut all follow the same state.
  const bool kijeloles = KijeloloMod();
  const QList<int> azonositok = kijeloles ? KijeloltAzonositok() : ListaAzonositok();
  if (azonositok.isEmpty())
    return;
  // A list of one row goes through the single-sheet command, with that command's own checks and an
  // empty source list.
  if (!kijeloles && SorDarab() == 1) {
    MunkalapbolBizonylat(TobbesMuvelet);
    return;
  }
  const TMunkalapCel& c = cel(TobbesMuvelet);
  if (!c.Jog())
    return;
  {
    QTableView* grid = wwDBGrid1;
    grid->setUpdatesEnabled(false);
    // The guard turns repainting on again on both ways out of this block, including the early
    // return after a refusal. The block closes before the target window opens, so the grid is not
    // left frozen behind it.
    const auto elengedes = qScopeGuard([grid] { grid->setUpdatesEnabled(true); });
    if (!tobbMunkalapEllenorzes(azonositok, kijeloles))
      return;
  }
  SorraAllas(azonositok.first());
  QStringList lista;
  for (int id : azonositok)
    lista << QString::number(id);
  // Sheets 12, 15 and 19 are passed as first id 12 and the text "(12,15,19)"; the first one is in
  // the list too. If nothing was saved, the selection and the list stay as they were.
  if (!celMegnyitas(c, azonositok.first(), QLatin1Char('(') + lista.join(QLatin1Char(',')) + QLatin1Char(')')))
    return;
  KijeloloModKi();
  // The current sheet is noted before the refresh reads the list again.
  PozicioID = AktualisID();
  Frissites();
}

bool TMunkalapnyilvForm::tobbMunkalapEllenorzes(const QList<int>& azonositok, bool kijeloles) {
  const QHash<int, TListazottMunkalap> sorok = listaSorok();
  // The first sheet is the standard the others are compared with. The caller has already turned
  // away an empty id list, which first() requires.
  const TListazottMunkalap elso = sorok.value(azonositok.first());
  const TMainFormAdatok& f = Foablak();
  // A non-empty list of permitted warehouses means a limited user. For everyone else the check of
  // each sheet's lines is skipped.
  const bool raktarKorlat = !EngedelyezettRaktarakLekerdezes().trimmed().isEmpty();
  bool tobbPartner = false, masoke = false;
  for (int id : azonositok) {
    const TListazottMunkalap s = sorok.value(id);
    // Different partners and foreign owners are only noted in this loop and dealt with after it,
    // so the user gets at most one question for each, however many sheets are affected. A
    // different currency or a forbidden warehouse ends the check at once.
    tobbPartner = tobbPartner || s.ugyfel != elso.ugyfel;
    masoke = masoke || (!f.Rendszergazda() && !SajatBizonylat(s.tulajdonos));
    // One document has one currency, so HUF, HUF, EUR is refused at the third sheet.
    if (s.deviza != elso.deviza) {
      FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem használható, mert a ") +
                          (kijeloles ? QStringLiteral("kijelölt") : QStringLiteral("táblázatban látható")) +
                          QStringLiteral(" munkalapok pénzneme eltérő!"));
      return false;
    }
    if (raktarKorlat && !BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("U"), id))
      return false;
  }
  // An owner that is not the user's own: refused unless others' sheets may
  // be seen.
  if (masoke && !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QString(), false))
    return false;
  const QString v = kijeloles ? QStringLiteral("kijelölés") : QStringLiteral("lista");
  // Several partners are allowed after a confirmation, because the customer can still be picked by
  // hand in the issuing window.
  if (tobbPartner &&
      !IgenNemKerdes(QStringLiteral("A ") + v + QStringLiteral(" több különböző partnernek kiállított munkalapot tartalmaz!\r\r") +
                         QStringLiteral("Biztos benne, hogy a ") + v +
                         QStringLiteral(" alapján szeretné a bizonylatot kiállítani?\r(A bizonylat kiállítása képernyőn a "
                                        "vevő kézi kiválasztása szükséges!)"),
                     QStringLiteral("Figyelem")))
    return false;
  // The decimal settings are checked in a second pass, once the currencies are known to agree and
  // the question about partners has been answered.
  for (int id : azonositok) {
    const TListazottMunkalap s = sorok.value(id);
    if (!TizedesbeallitasokEllenorzes(s.tizedesek, s.deviza, false))
      return false;
  }
  return true;
}

bool TMunkalapnyilvForm::MunkalapValtozasEllenorzes() {
  // Compares the stored change counter with the listed one: -1 means the sheet is gone, listed 4
  // against stored 5 means it was changed since the listing, and equal numbers pass.
  const int most = BuildnoLekerdezes(MainConnection, AktualisID(), QStringLiteral("munkalap"));
  if (most == -1) {
    FigyelmeztetoUzenet(ToroltUzenet());
    return false;
  }
  if (most > AktualisErtek(QStringLiteral("buildno")).toInt()) {
    FigyelmeztetoUzenet(ValtozottUzenet());
    return false;
  }
  return true;
}

// The change check runs again under the sheet's lock in the delete's unit,
// with the stock checks.
void TMunkalapnyilvForm::MunkalapTorles() {
  if (!RaktarJog() || !JogosultsagEllenorzes(QStringLiteral("MUNKALAP_TOROL")) ||
      !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  // The id is taken once, so the question, the delete and the repositioning all refer to the same
  // sheet.
  const int id = AktualisID();
  // The change check comes after the question, so a change made by another user while the question
  // was open is noticed too.
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a munkalapot?"),
                     QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')) ||
      !MunkalapValtozasEllenorzes())
    return;
  // "U" is the kind under which work sheets keep their lines in BIZTETEL. On failure the method
  // leaves without a refresh, and the list keeps its present rows.
  if (!KeszletBizonylatTorles(QStringLiteral("U"), id, QStringLiteral("MUNKALAP"),
                              {QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS")},
                              QStringLiteral("A munkalap törlése nem sikerült! Próbálja újra!"), nullptr, ListazottFej()))
    return;
  PozicioID = id;
  Frissites();
}
