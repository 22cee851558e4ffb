// The next-number check: the number each invoice pad would give next must
// not exist at the authority yet. One clean pass switches it off for the
// company.
#include <QDate>
#include <QScopeGuard>
#include <QSqlDatabase>

#include "common/beallitasok.h"
#include "common/sorszamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navunit.h"

namespace {

// Missing or "1" means the check still runs; a clean pass writes "0".
const QString kBeallitas = QStringLiteral("NAVONLINE-KOVSORSZAMCHECK");

struct Szamlatomb {
  QString elotag;
  int nyitoSorszam = 1;
};

// "1" the number exists at the authority, "0" it does not, empty when that
// could not be told.
QString LetezoSzamla(int szamlaId, const QString& szam, bool csendes) {
  TNavKommunikacio& k = NavKomm();
  QString eredmeny;
  // A failed start, a communication error and an empty answer all come out as empty, so the caller
  // has one case for not known.
  if (k.FuncNAVCOMMInit(true))
    eredmeny = k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), szam, QStringLiteral("GETTRANSID"), szamlaId, false, true);
  if (eredmeny == kNavKommunikaciosHiba)
    eredmeny.clear();
  if (!csendes && eredmeny.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a NAV Online Számla rendszerből lekérdezni a ") + szam +
                        QStringLiteral(" számla adatait!"));
  return eredmeny;
}

std::vector<Szamlatomb> szamlatombok() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,elotag,nyitosorszam from bizonylattomb where tipus='S' order by elotag nulls first"));
  std::vector<Szamlatomb> tombok;
  for (; !q.Eof(); q.Next())
    tombok.push_back({q.AsString(QStringLiteral("elotag")), q.AsInteger(QStringLiteral("nyitosorszam"))});
  return tombok;
}

// The pad's next serial this year. Outside a caller's transaction the
// series lock is given back at once (nothing is saved).
int kovetkezoSorszam(const Szamlatomb& t, int ev) {
  const auto sorszam = [&] { return KovetkezoSorszam(QStringLiteral("SZAMLA"), ev, t.elotag, t.nyitoSorszam); };
  // An open transaction belongs to the caller, and a rollback here would undo its work, so it is
  // only joined. The guard below rolls back after the return value is formed.
  if (TranzakcioNyitva(MainConnection))
    return sorszam();
  QSqlDatabase db = Kapcsolat(MainConnection);
  db.transaction();
  const auto vege = qScopeGuard([&db] { db.rollback(); });
  return sorszam();
}

// The prefix is named only when there are several pads to tell apart. Setting the starting serial
// is offered as a remedy only while the next number is still that serial, for instance both 1.
QString utkozesUzenet(const Szamlatomb& t, const QString& szam, bool tobbTomb, bool elsoSorszam) {
  QString uzenet = QStringLiteral("FONTOS FIGYELMEZTETÉS!\r\rA számlatömb ");
  if (tobbTomb)
    uzenet += t.elotag.isEmpty() ? QStringLiteral("(előtag: nincs megadva) ")
                                 : QStringLiteral("(előtag: ") + t.elotag + QStringLiteral(") ");
  uzenet += QStringLiteral("kezdő sorszáma nincs megfelelően beállítva, mert a soron következő sorszám (") + szam +
            QStringLiteral(") már létezik a NAV szerverén!\rA Főképernyő\\Beállítások\\Számlázási "
                           "beállítások\\Számlatömbök kezelése menüpontban változtassa meg a számlatömb előtagját");
  if (elsoSorszam)
    uzenet += QStringLiteral(" vagy adja meg a helyes kezdősorszámot");
  return uzenet + QLatin1Char('!');
}

}  // namespace

// True means no obstacle was found. That includes having no NAV user, the check being switched off
// and an outage according to the log, where no number is queried.
bool OnlineKovSorszamEllenorzesMehet() {
  if (BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty() ||
      BeallitasOlvas(kBeallitas, QStringLiteral("1")) != QLatin1String("1") || NavlogSzerintUzemszunet(QString()))
    return true;
  HomokoraKurzor kurzor;
  const std::vector<Szamlatomb> tombok = szamlatombok();
  const int ev = QDate::currentDate().year();
  for (const Szamlatomb& t : tombok) {
    const int sorszam = kovetkezoSorszam(t, ev);
    const QString szam = BizonylatszamKepzes(ev, sorszam, t.elotag);
    // The number has no invoice yet, hence id 0; silent, because an unanswered query is not an
    // obstacle.
    const QString letezik = LetezoSzamla(0, szam, true);
    // Passes without touching the setting, so the check is made again next time.
    if (letezik.isEmpty())
      return true;
    if (letezik == QLatin1String("1")) {
      FigyelmeztetoUzenet(utkozesUzenet(t, szam, tombok.size() > 1, sorszam == t.nyitoSorszam));
      return false;
    }
  }
  // Reached only when no pad's number was found and none was left undecided; with no pads at all
  // it is reached too. While the setting stays "0", later calls return at the first test above.
  BeallitasIr(kBeallitas, QStringLiteral("0"));
  return true;
}
