// The reporting run: every invoice due (states 1 to 199) is claimed,
// built, and reported or annulled; its transaction id is stored.
#include <QDate>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"
#include "taxauthority/eszamlafeltoltes.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navunit.h"
#include "taxauthority/navvalasz.h"
#include "taxauthority/szamlaadat.h"

namespace {

struct FeladandoSzamla {
  int id = 0;
  QString szam;
  QDate kelt;
  QDate teljesites;
  double brutto = 0;
  int navstatus = 0;
  QString hivatkozasiSzam;
  QString hivatkozasJelzo;
  QString eszamlaFajl;

  bool ervenytelenites() const { return navstatus == 90; }
};

// A transaction id in hand and the invoice's index inside the transaction.
struct Tranzakcio {
  QString azonosito;
  int index = 1;
};

// The invoice claimed for one attempt on this connection: a session lock,
// so a workstation that cannot take it leaves the invoice to the one that
// holds it.
class SzamlaZar {
 public:
  explicit SzamlaZar(int szamlaId) : m_id(szamlaId) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select pg_try_advisory_lock(hashtext('NAVFELADAS'), ?::int) zarolt"), {m_id});
    m_zarolt = q.Ertek(QStringLiteral("zarolt")).toBool();
  }
  ~SzamlaZar() {
    if (!m_zarolt)
      return;
    try {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select pg_advisory_unlock(hashtext('NAVFELADAS'), ?::int)"), {m_id});
    } catch (const AdatbazisHiba&) {
      // A lost connection took the lock with it.
    }
  }
  SzamlaZar(const SzamlaZar&) = delete;
  SzamlaZar& operator=(const SzamlaZar&) = delete;
  bool Zarolt() const { return m_zarolt; }

 private:
  int m_id;
  bool m_zarolt = false;
};

// The invoice as stored now; false when it is no longer due.
bool szamlaBetoltes(int szamlaId, FeladandoSzamla& sz) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,szamlaszam,kelt,teljesites,brutto,navstatus,hivatkozasiszam,hivatkozasjelzo,"
                        "eszamlafile from szamla where id=? and navstatus>=1 and navstatus<200"),
         {szamlaId});
  if (q.Eof())
    return false;
  sz.id = szamlaId;
  sz.szam = q.AsString(QStringLiteral("szamlaszam"));
  sz.kelt = q.AsDateTime(QStringLiteral("kelt")).date();
  sz.teljesites = q.AsDateTime(QStringLiteral("teljesites")).date();
  sz.brutto = q.AsFloat(QStringLiteral("brutto"));
  sz.navstatus = q.AsInteger(QStringLiteral("navstatus"));
  sz.hivatkozasiSzam = q.AsString(QStringLiteral("hivatkozasiszam"));
  sz.hivatkozasJelzo = q.AsString(QStringLiteral("hivatkozasjelzo")).trimmed().toUpper();
  sz.eszamlaFajl = q.AsString(QStringLiteral("eszamlafile"));
  return true;
}

// Another attempt began less than a minute ago by the server's clock, or
// the invoice waits for its base.
bool frissKiserlet(int szamlaId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select status='TRYSEND' and logdatum > localtimestamp - interval '1 minute' friss "
                        "from navlog where szamlaid=? order by id desc limit 1"),
         {szamlaId});
  return !q.Eof() && q.Ertek(QStringLiteral("friss")).toBool();
}

// An earlier attempt reached the sending and no transaction id (of a report
// or an annulment) was stored after it: its report may be at the authority.
// Attempts whose next row is their failed build or token exchange never sent
// anything.
bool korabbiKiserletAzonositoNelkul(int szamlaId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral(
             "select count(*) db from navlog t where t.szamlaid=? and t.status='TRYSEND' and t.megjegyzes is null "
             "and not exists (select 1 from navlog s where s.szamlaid=t.szamlaid and s.status in ('SENT','ANNULSENT') "
             "and s.id>t.id) "
             "and not exists (select 1 from (select n.status, n.transactionid from navlog n where "
             "n.szamlaid=t.szamlaid and n.id>t.id order by n.id limit 1) k where k.status='XMLGENERROR' or "
             "(k.status='ERROR' and k.transactionid='TOKENEXCHANGE'))"),
         {szamlaId});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

// A correction or storno waits while its base invoice is being reported.
bool alapbizonylatraVar(const FeladandoSzamla& sz) {
  if (sz.hivatkozasJelzo != QLatin1String("H") && sz.hivatkozasJelzo != QLatin1String("S"))
    return false;
  const QString alap = GetOrigBizonylatHivszam(sz.hivatkozasiSzam, sz.hivatkozasJelzo);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,navstatus from szamla where szamlaszam=? and navstatus is not null and navstatus>=1 "
                        "order by id"),
         {alap});
  if (q.Eof())
    return false;
  static const QList<int> vegleges = {1000, 1005, 1010, 1020, 500, 510};
  if (vegleges.contains(q.AsInteger(QStringLiteral("navstatus"))))
    return false;
  NavNaploBejegyzes(sz.id, QStringLiteral("TRYSEND"),
                    QStringLiteral("Várakozik, mert az érvénytelenítés/helyesbítés alapbizonylatának (") + alap +
                        QStringLiteral(") NAV adatszolgáltatása még nincs feldolgozva!"));
  return true;
}

// The authority's copy of an annulment is this invoice's annulment when it
// names the same invoice, code and reason: the annulment of an earlier
// attempt may carry another time. (A transaction already stored for an
// invoice is never compared.)
bool ervenytelenitesEgyezik(const NavElem& masolat) {
  NavElem sajat;
  NavValaszOlvasas(NavKomm().SzamlaXML, sajat);
  const QStringList elemek{QStringLiteral("annulmentReference"), QStringLiteral("annulmentCode"),
                           QStringLiteral("annulmentReason")};
  return !masolat.ertek(elemek.front()).isEmpty() &&
         std::all_of(elemek.begin(), elemek.end(),
                     [&](const QString& nev) { return masolat.ertek(nev) == sajat.ertek(nev); });
}

// The authority's copy (the invoice data XML, and the e-invoice hash the
// service returned beside it) is this invoice, or for an annulment the
// annulment being sent.
bool BekuldottSzamlaEllenorzesOk(const QByteArray& xml, const QString& hash, const FeladandoSzamla& sz) {
  NavElem gyoker;
  if (xml.trimmed().isEmpty() || !NavValaszOlvasas(xml, gyoker))
    return false;
  if (sz.ervenytelenites())
    return ervenytelenitesEgyezik(gyoker);
  const QString fajl = sz.eszamlaFajl.trimmed();
  if (!fajl.isEmpty() && fajl.toUpper() != QLatin1String("ELECTRONIC") && fajl.toUpper() != QLatin1String("EDI-INVOICE") &&
      !hash.isEmpty() && hash.compare(GetHashFromEszamlafilename(fajl), Qt::CaseInsensitive) != 0)
    return false;
  const auto szazszoros = [](double ertek) { return qint64(std::trunc(ertek * 100)); };
  const double brutto = gyoker.ertek(QStringLiteral("invoiceGrossAmount")).toDouble();
  return KulsoSzamRendben(brutto) && gyoker.ertek(QStringLiteral("invoiceNumber")).compare(sz.szam, Qt::CaseInsensitive) == 0 &&
         gyoker.ertek(QStringLiteral("invoiceIssueDate")) == sz.kelt.toString(QStringLiteral("yyyy-MM-dd")) &&
         gyoker.ertek(QStringLiteral("invoiceDeliveryDate")) == sz.teljesites.toString(QStringLiteral("yyyy-MM-dd")) &&
         szazszoros(brutto) == szazszoros(sz.brutto);
}

class FeladasiFutas {
 public:
  int hibak = 0;

  void Feladas(int szamlaId) {
    SzamlaZar zar(szamlaId);
    FeladandoSzamla sz;
    if (!zar.Zarolt() || !szamlaBetoltes(szamlaId, sz) || frissKiserlet(szamlaId) || alapbizonylatraVar(sz))
      return;
    TNavKommunikacio& k = NavKomm();
    k.BekuldottSzamlaEllenorzes = [&sz](const QByteArray& xml, const QString& hash) {
      return BekuldottSzamlaEllenorzesOk(xml, hash, sz);
    };
    const auto vege = qScopeGuard([&k] { k.BekuldottSzamlaEllenorzes = nullptr; });
    const bool korabbiKiserlet = korabbiKiserletAzonositoNelkul(szamlaId);
    const Tranzakcio t = kiserlet(sz, korabbiKiserlet);
    if (!t.azonosito.isEmpty())
      azonositoTarolas(sz, t);
  }

 private:
  bool kommunikaciosHiba(const QString& eredmeny) {
    if (eredmeny != kNavKommunikaciosHiba)
      return false;
    ++hibak;
    return true;
  }

  // The attempt up to the transaction id in hand; empty when there is none.
  // An earlier report or annulment that may have reached the authority is
  // looked for first, whatever the operation.
  Tranzakcio kiserlet(const FeladandoSzamla& sz, bool korabbiKiserlet) {
    TNavKommunikacio& k = NavKomm();
    const bool ervenytelenites = sz.ervenytelenites();
    k.SzamlaXML.clear();
    NavNaploBejegyzes(sz.id, QStringLiteral("TRYSEND"));
    k.SzamlaFajta = QStringLiteral("P");
    k.ESzamlaHash.clear();
    const QString muvelet = NavOnlineSzamlaXMLGenerate(sz.id, sz.szam, false);
    if (muvelet.section(QLatin1Char('|'), 0, 0).toUpper() == QLatin1String("HIBA")) {
      xmlHiba(sz, ervenytelenites, muvelet.section(QLatin1Char('|'), 1));
      return {};
    }
    const QString token =
        k.FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), sz.szam, sz.id, !ervenytelenites, false);
    if (kommunikaciosHiba(token))
      k.ExchangeToken.clear();
    if (token.isEmpty() || token == kNavKommunikaciosHiba)
      return {};
    Tranzakcio t;
    if ((sz.navstatus == 80 || korabbiKiserlet) && !elveszettAzonosito(sz, t))
      return {};
    if (!t.azonosito.isEmpty())
      return t;
    const QString e =
        ervenytelenites
            ? k.FuncNAVCOMM(QStringLiteral("manageAnnulment"), QStringLiteral("ANNUL"), sz.szam, sz.id, false, false)
            : k.FuncNAVCOMM(QStringLiteral("manageInvoice"), muvelet, sz.szam, sz.id, true, false);
    return {kommunikaciosHiba(e) ? QString() : e};
  }

  void xmlHiba(const FeladandoSzamla& sz, bool ervenytelenites, const QString& uzenet) {
    try {
      EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
        if (!ervenytelenites)
          q.ExecSQL(QStringLiteral("update SZAMLA set NAVSTATUS=40, buildno=buildno+1 where id=?"), {sz.id});
        NAVLOGBejegyzes(MainConnection, 0, QString(), sz.id, QStringLiteral("XMLGENERROR"), uzenet);
      });
    } catch (const AdatbazisHiba&) {
      // The next run builds it again.
    }
  }

  // The transaction of an earlier report or annulment of this invoice that
  // reached the authority and is stored for no invoice: an invoice's copy
  // is looked up by its number, then every page of the transaction list
  // around the attempts is walked, each transaction's every invoice
  // compared. False when it cannot be told now (a communication error, or
  // the last failed attempt is too recent): nothing is sent in this run.
  bool elveszettAzonosito(const FeladandoSzamla& sz, Tranzakcio& t) {
    TNavKommunikacio& k = NavKomm();
    if (!sz.ervenytelenites()) {
      const QString talalat =
          k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), sz.szam, QStringLiteral("GETTRANSID"), sz.id, false, true);
      if (kommunikaciosHiba(talalat))
        return false;
      const QString azonosito = talalat.section(QLatin1Char(':'), 0, 0);
      if (!azonosito.isEmpty() && !ismeretlenTranzakciok({azonosito}).isEmpty()) {
        t = {azonosito, std::max(1, talalat.section(QLatin1Char(':'), 1).toInt())};
        return true;
      }
    }
    for (int oldal = 1, oldalak = 1; oldal <= oldalak; ++oldal) {
      const QString lista = k.FuncNAVCOMM(QStringLiteral("queryTransactionList"), QString::number(oldal), sz.szam,
                                          sz.id, false, true);
      if (kommunikaciosHiba(lista) || lista == QLatin1String("TOOSOON"))
        return false;
      oldalak = lista.section(QLatin1Char('|'), 0, 0).toInt();
      const QStringList azonositok = lista.section(QLatin1Char('|'), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
      for (const QString& azonosito : ismeretlenTranzakciok(azonositok)) {
        const QString index = k.FuncNAVCOMM(QStringLiteral("queryTransactionStatus"),
                                            QStringLiteral("RETURNORIGINALREQUEST:") + azonosito, sz.szam, sz.id, false, true);
        if (kommunikaciosHiba(index))
          return false;
        if (!index.isEmpty()) {
          t = {azonosito, std::max(1, index.toInt())};
          return true;
        }
      }
    }
    return true;
  }

  // The transactions not stored for an invoice yet, in the order given: an
  // id in the log is never taken again.
  static QStringList ismeretlenTranzakciok(const QStringList& azonositok) {
    if (azonositok.isEmpty())
      return {};
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select transactionid from navlog where status in ('SENT','ANNULSENT') and "
                          "transactionid = any(string_to_array(?, ';')::citext[])"),
           {azonositok.join(QLatin1Char(';'))});
    QSet<QString> ismert;
    for (; !q.Eof(); q.Next())
      ismert.insert(q.AsString(QStringLiteral("transactionid")).toUpper());
    QStringList ismeretlen;
    for (const QString& a : azonositok)
      if (!ismert.contains(a.toUpper()))
        ismeretlen << a;
    return ismeretlen;
  }

  static bool tarolas(const FeladandoSzamla& sz, const Tranzakcio& t) {
    const bool ervenytelenites = sz.ervenytelenites();
    try {
      return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
        NAVLOGBejegyzes(MainConnection, t.index, t.azonosito, sz.id,
                        ervenytelenites ? QStringLiteral("ANNULSENT") : QStringLiteral("SENT"),
                        TranzakcioMegjegyzes(t.azonosito));
        q.ExecSQL(QStringLiteral("update SZAMLA set NAVSTATUS=?, buildno=buildno+1 where id=?"),
                  {ervenytelenites ? 210 : 200, sz.id});
      });
    } catch (const AdatbazisHiba& e) {
      // The id in hand is kept: the retry runs on the connection the
      // program's answer brought back.
      if (e.kapcsolatMegszakadt())
        MegszakadtKapcsolatHelyreallitasa(e);
      return false;
    }
  }

  // Retried while the user asks; a given-up id is found again by the next
  // run through the attempt it leaves in the log.
  static void azonositoTarolas(const FeladandoSzamla& sz, const Tranzakcio& t) {
    const QString hiba =
        QStringLiteral("A számla feladása a NAV-nak megtörtént, de a tranzakció azonosító letárolása nem sikerült!");
    while (!tarolas(sz, t)) {
      if (!IgenNemKerdes(hiba + QStringLiteral("\rKívánja újra megismételni az azonosító letárolását? (javasolt)"),
                         QStringLiteral("Figyelem"), QMessageBox::Yes)) {
        FigyelmeztetoUzenet(hiba + QStringLiteral("\rJegyezze fel a következő adatokat és hívja fel ügyfélszolgálatunkat: "
                                                  "\r\rAzonosító: ") +
                            t.azonosito + QStringLiteral("\rSzámla bizonylatszáma: ") + sz.szam);
        return;
      }
    }
  }
};

}  // namespace

void SzamlaFeladas(int szamlaId, bool eroltetett) {
  const NavFutas futas;
  if (!futas.Indulhat())
    return;
  TNavKommunikacio& k = NavKomm();
  k.ExchangeToken.clear();
  if (!k.FuncNAVCOMMInit(false) || Foablak().HelpdeskGep)
    return;
  if (!eroltetett && NavlogSzerintUzemszunet(QStringLiteral("MANAGEINVOICE")))
    return;
  const auto szamlak = NavSzamlak(QStringLiteral("navstatus>=1 and navstatus<200"), szamlaId);
  if (szamlak.empty())
    return;
  NavStatusTimerEngedelyezes();
  const NavKozosTarsprogram tarsprogram;
  FeladasiFutas f;
  for (const auto& [id, szam] : szamlak) {
    if (f.hibak >= kNavMaxKommunikaciosHiba)
      break;
    f.Feladas(id);
  }
  k.SzamlaXML.clear();
}
