/*
 * Turns delivery notes into an invoice or a completion certificate: each entry point runs its
 * checks and questions, then opens the target window with the note ids as its source. The
 * single-note path reads the invoiced mark from the stored note, while the many-note path judges
 * the rows of the list's temporary table against the first note. Both collect the marks of notes
 * invoiced before and hand them to the invoice window. A window result above 0 counts as a saved
 * document, and the steps after it depend on that.
 */
#include "sales/szallitolevelatalakitas.h"

#include <QHash>
#include <QScopeGuard>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "documents/szamlakiallit.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/tigkiallit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Source type given to both the invoice and the certificate window, so that the ids beside it are
// taken as delivery note ids.
const QString kForras = QStringLiteral("SZALLITOLEVEL");

// The invoice window on the first note, the others in the list, with the
// marks the user was shown of those invoiced before (the save refuses any
// other); the saved invoice's id, 0 when none.
int szamlaMegnyitas(const QList<int>& azonositok, const QHash<int, QString>& jelolve) {
  return SzamlaKiallitas(azonositok.first(), kForras, ForrasIDLista(azonositok), 0, jelolve);
}

bool egySzallitobolSzamla(TSzallitolevelnyilvForm& n) {
  const int id = n.AktualisID();
  // The chain stops at the first check that fails, so nothing is read or asked for a note the user
  // may not invoice.
  if (!n.RaktarJog() || !SzamlaKiallitasJogosultsag(false) || !n.SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !n.TizedesekJok())
    return false;
  Lekerdezes q(MainConnection);
  // At most one row comes back, and it exists only when the mark is not null; a row is therefore
  // enough to know that the question below is due.
  q.Open(QStringLiteral("select szamlakeszult from szallitolevel where id=? and szamlakeszult is not null"), {id});
  QHash<int, QString> jelolve;
  if (!q.Eof())
    jelolve.insert(id, q.AsString(QStringLiteral("szamlakeszult")));
  // Closed before the question, so no result set stays open while the dialog waits for an answer.
  q.Close();
  if (!jelolve.isEmpty() &&
      !IgenNemKerdes(QStringLiteral("Ebből a szállítólevélből már készült számla!\rBiztos benne, hogy egy másik "
                                    "számlát szeretne ez alapján kiállítani?"),
                     QStringLiteral("Figyelem")))
    return false;
  return szamlaMegnyitas({id}, jelolve) > 0;
}

// What the invoice needs of a listed note.
struct TJegyzettSzallito {
  int ugyfel = 0;
  bool keszlet = false;
  QString deviza, tulajdonos, szamla, tizedesek;
};

// Reads the list's temporary table in one query and keys it by note id, so the checks below need
// no query per note for these fields and work on the values the list holds.
QHash<int, TJegyzettSzallito> listaSorok() {
  QHash<int, TJegyzettSzallito> sorok;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,ugyfelid,keszletkezeles,devizanem,felhasznalonev,szamlakeszult,tizedesbeallitasok "
                        "from tempszallitolevelek"));
  for (; !q.Eof(); q.Next())
    sorok.insert(q.AsInteger(QStringLiteral("id")),
                 {q.AsInteger(QStringLiteral("ugyfelid")), q.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T"),
                  q.AsString(QStringLiteral("devizanem")), q.AsString(QStringLiteral("felhasznalonev")),
                  q.AsString(QStringLiteral("szamlakeszult")), q.AsString(QStringLiteral("tizedesbeallitasok"))});
  return sorok;
}

// The checks of the notes, in list order, stopping at the first refusal;
// the listed marks of the notes counted as invoiced go into jelolve.
bool tobbSzallitoEllenorzes(const QList<int>& azonositok, bool kijeloles, QHash<int, QString>& jelolve) {
  const QString jelzo = kijeloles ? QStringLiteral("kijelölt") : QStringLiteral("táblázatban látható");
  const QString fonev = kijeloles ? QStringLiteral("kijelölés") : QStringLiteral("lista");
  const QHash<int, TJegyzettSzallito> sorok = listaSorok();
  // The first note is the yardstick for partner, stock handling and currency. With partners 5, 5,
  // 9 tobbPartner turns true at the third note and stays true.
  const TJegyzettSzallito elso = sorok.value(azonositok.first());
  const TMainFormAdatok& f = Foablak();
  const bool raktarKorlat = !EngedelyezettRaktarakLekerdezes().trimmed().isEmpty();
  bool tobbPartner = false, masoke = false;
  for (int id : azonositok) {
    const TJegyzettSzallito s = sorok.value(id);
    tobbPartner = tobbPartner || s.ugyfel != elso.ugyfel;
    // Only noted here; the permission for other users' notes is checked once after the loop
    // instead of once per note.
    masoke = masoke || (!f.Rendszergazda() && !SajatBizonylat(s.tulajdonos));
    // Stock handling is compared before currency, so a note that differs in both is reported for
    // its stock handling.
    const QString elteres = s.keszlet != elso.keszlet ? QStringLiteral(" szállítólevelek készletkezelése eltérő (lásd "
                                                                        "készletkezelés oszlop)!")
                            : s.deviza != elso.deviza ? QStringLiteral(" szállítólevelek pénzneme eltérő!")
                                                      : QString();
    if (!elteres.isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem használható, mert a ") + jelzo + elteres);
      return false;
    }
    // The warehouse check of each note runs only for a user whose warehouses are limited; an empty
    // list of permitted warehouses means no limit.
    if (raktarKorlat && !BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("Z"), id))
      return false;
    if (!s.szamla.trimmed().isEmpty())
      jelolve.insert(id, s.szamla);
  }
  // Count of the distinct notes with a non-blank mark, shown in the second question.
  const qsizetype szamlazott = jelolve.size();
  if (masoke && !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QString(), false))
    return false;
  const QString kerdesVege = QStringLiteral("Biztos benne, hogy a ") + fonev +
                             QStringLiteral(" alapján szeretné a számlát kiállítani?");
  if (tobbPartner && !IgenNemKerdes(QStringLiteral("A ") + fonev +
                                        QStringLiteral(" több különböző partnernek kiállított szállítólevelet "
                                                       "tartalmaz!\r\r") +
                                        kerdesVege +
                                        QStringLiteral("\r(A számla kiállítása képernyőn a vevő kézi kiválasztása "
                                                       "szükséges!)"),
                                    QStringLiteral("Figyelem")))
    return false;
  if (szamlazott > 0 &&
      !IgenNemKerdes(QStringLiteral("A ") + fonev + QStringLiteral(" jelenleg ") + QString::number(szamlazott) +
                         QStringLiteral(" db olyan szállítólevelet tartalmaz, melyből már készült számla!\r") +
                         kerdesVege,
                     QStringLiteral("Figyelem")))
    return false;
  // The decimal settings are checked last, after both questions, each note against its own
  // currency.
  for (int id : azonositok) {
    const TJegyzettSzallito s = sorok.value(id);
    if (!TizedesbeallitasokEllenorzes(s.tizedesek, s.deviza, false))
      return false;
  }
  return true;
}

}  // namespace

void SzallitobolSzamla(TSzallitolevelnyilvForm& n) {
  if (!egySzallitobolSzamla(n))
    return;
  // The position must be set before the rebuild, which is how the list returns to the same note.
  n.PozicioID = n.AktualisID();
  n.Frissites();
}

bool TobbSzallitobolSzamla(TSzallitolevelnyilvForm& n, const QList<int>& azonositok, bool kijeloles) {
  if (azonositok.isEmpty())
    return false;
  // With a single row in the list there is nothing to compare, so the note under the cursor is
  // used and the ids and kijeloles play no part.
  if (n.SorDarab() == 1)
    return egySzallitobolSzamla(n);
  if (!SzamlaKiallitasJogosultsag(false))
    return false;
  QHash<int, QString> jelolve;
  {
    QTableView* grid = n.wwDBGrid1;
    grid->setUpdatesEnabled(false);
    // The guard turns repainting back on at every exit from this block, the refusal included. The
    // block ends before the cursor moves and the invoice window opens, so the grid is live again
    // by then.
    const auto elengedes = qScopeGuard([grid] { grid->setUpdatesEnabled(true); });
    if (!tobbSzallitoEllenorzes(azonositok, kijeloles, jelolve))
      return false;
  }
  n.SorraAllas(azonositok.first());
  return szamlaMegnyitas(azonositok, jelolve) > 0;
}

void SzallitobolTeljIgazolas(TSzallitolevelnyilvForm& n) {
  if (!JogosultsagEllenorzes(QStringLiteral("TIG_UJ")) || !n.SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !n.TizedesekJok())
    return;
  // Without a saved certificate the stock advice below has no subject, so it is skipped.
  if (TigKiallitas(0, n.AktualisID(), kForras, QString()) <= 0)
    return;
  // The advice is due only when this note handled stock and the invoice setting could handle it
  // again; a missing setting counts as "Intelligens".
  const QString mod = BeallitasOlvas(QStringLiteral("Számla készletkezelés módja"), QStringLiteral("Intelligens"));
  if (n.AktualisErtek(QStringLiteral("keszletkezeles")).toString() == QLatin1String("T") &&
      (mod == QLatin1String("Intelligens") || mod == QString::fromUtf8("Állandó")))
    FigyelmeztetoUzenet(QStringLiteral(
        "FIGYELEM! Javasoljuk, hogy az Általános beállításoknál a számla készletkezelés szekcióban a \"Mindig kérdezzen "
        "rá\" opciót alkalmazza vagy jelen beállítás szerint közvetlen a szállítólevélből származtassa a számlát és ne "
        "a teljesítési igazolásból, mivel a készletkezelés már a szállítólevélen keresztül megvalósult!"));
}
