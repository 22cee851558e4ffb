// The status poll: the sent invoices and annulments (states 200, 300, 350,
// 210, 360) are asked about by their transaction id, and the authority's
// answer moves them on.
#include <map>
#include <vector>

#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "session/foablakadatok.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navunit.h"

namespace {

// One row of the answer table: the word written to the log, the NAVSTATUS the invoice moves to,
// and whether another poll is needed because that state is not yet final.
struct Lepes {
  QString naploSzo;
  int allapot;
  bool ujrainditas;
};

// The answer's word; nullptr for a word that changes nothing. An aborted
// annulment is a failed annulment, not a failed report.
const Lepes* lepes(const QString& szo, const QString& uzenet, bool ervenytelenites) {
  // Built once at the first call and never changed, so pointers into it can be handed out and stay
  // valid. The log word may differ from the answer's word: SAVED is logged as PROCESSING with
  // state 350, and a rejected annulment as DONE with 1005.
  static const std::map<QString, Lepes> lepesek = {
      {QStringLiteral("NOT_VERIFIABLE"), {QStringLiteral("ANNULABORTED"), 510, false}},
      {QStringLiteral("VERIFICATION_PENDING"), {QStringLiteral("ANNULWAITING"), 360, true}},
      {QStringLiteral("VERIFICATION_REJECTED"), {QStringLiteral("DONE"), 1005, false}},
      {QStringLiteral("VERIFICATION_DONE"), {QStringLiteral("ANNULDONE"), 1020, false}},
      {QStringLiteral("RECEIVED"), {QStringLiteral("RECEIVED"), 300, true}},
      {QStringLiteral("PROCESSING"), {QStringLiteral("PROCESSING"), 350, true}},
      {QStringLiteral("SAVED"), {QStringLiteral("PROCESSING"), 350, true}},
      {QStringLiteral("ABORTED"), {QStringLiteral("ABORTED"), 500, false}},
      {QStringLiteral("DONE"), {QStringLiteral("DONE"), 1000, false}},
  };
  static const Lepes figyelmeztetessel{QStringLiteral("DONE"), 1005, false};
  // Has to come before the general lookup, which would give 500 for ABORTED; an annulment takes
  // the NOT_VERIFIABLE row instead, that is ANNULABORTED with 510.
  if (ervenytelenites && szo == QLatin1String("ABORTED"))
    return &lepesek.at(QStringLiteral("NOT_VERIFIABLE"));
  const auto talalat = lepesek.find(szo);
  if (talalat == lepesek.end())
    return nullptr;
  // A DONE whose text holds a warning heading becomes 1005 instead of 1000: an empty text gives
  // 1000, a text with "Üzenet: " in it gives 1005. The searched words must stay the same as the
  // heading technikaiUzenet and uzletiUzenet write for WARN.
  if (szo == QLatin1String("DONE") && uzenet.contains(QStringLiteral("Üzenet: "), Qt::CaseInsensitive))
    return &figyelmeztetessel;
  return &talalat->second;
}

// Another workstation's automatic poll began less than a minute ago.
bool frissLekerdezes() {
  Lekerdezes q(MainConnection);
  // Only the newest QSTATUSBEGIN row of the whole log counts, whichever invoice it belongs to;
  // with no such row the answer is false.
  q.Open(QStringLiteral("select logdatum > localtimestamp - interval '1 minute' friss from navlog "
                        "where status='QSTATUSBEGIN' order by id desc limit 1"));
  return !q.Eof() && q.Ertek(QStringLiteral("friss")).toBool();
}

struct KerdezettSzamla {
  int id = 0;
  QString szam;
  QString tranzakcio;
  int index = 1;
  bool ervenytelenites = false;
};

// Asks about one invoice per Szamla call and gathers over the run what the caller needs: hibak to
// stop early, ujrainditas to restart the timer. Neither is ever reset here, so each run needs a
// new object.
class StatuszLekerdezes {
 public:
  explicit StatuszLekerdezes(bool automatikus) : m_automatikus(automatikus) {}
  int hibak = 0;
  bool ujrainditas = false;

  void Szamla(int szamlaId, const QString& szam) {
    KerdezettSzamla sz{szamlaId, szam};
    if (!tranzakcioKereses(sz))
      return;
    // Logged before the call, because this row is what makes tranzakcioKereses and frissLekerdezes
    // hold back other polls for a minute.
    NavNaploBejegyzes(sz.id, QStringLiteral("QSTATUSBEGIN"), TranzakcioMegjegyzes(sz.tranzakcio));
    // The index is not an argument of FuncNAVCOMM, so it has to be set on the shared object before
    // each call, or the previous invoice's index would remain.
    NavKomm().TranzakcioIndex = sz.index;
    const QString eredmeny = NavKomm().FuncNAVCOMM(QStringLiteral("queryTransactionStatus"), sz.tranzakcio, sz.szam,
                                                   sz.id, false, true);
    // A communication failure only counts towards the caller's limit; the invoice keeps its state
    // and is selected again by the next poll.
    if (eredmeny == kNavKommunikaciosHiba) {
      ++hibak;
      return;
    }
    const QString szo = eredmeny.section(QLatin1Char('|'), 0, 0).trimmed().toUpper();
    const QString uzenet = eredmeny.section(QLatin1Char('|'), 1).trimmed();
    const Lepes* l = lepes(szo, uzenet, sz.ervenytelenites);
    // An unknown word also asks for another round, since it leaves the invoice in its polled
    // state.
    if (!l || l->ujrainditas)
      ujrainditas = true;
    if (l)
      rogzites(sz, *l, uzenet);
  }

 private:
  // The transaction id of the last sending; false when the invoice is not
  // asked about now.
  bool tranzakcioKereses(KerdezettSzamla& sz) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select status, transactionid, coalesce(trindex, 1) trindex, "
                          "logdatum > localtimestamp - interval '1 minute' perc1, "
                          "logdatum > localtimestamp - interval '3 minutes' perc3 from navlog where szamlaid=? "
                          "order by id desc"),
           {sz.id});
    // Rows come newest first and the loop ends at the first SENT or ANNULSENT, so a QSTATUSBEGIN
    // older than the last sending is never looked at.
    for (; !q.Eof(); q.Next()) {
      const QString status = q.AsString(QStringLiteral("status")).toUpper();
      if (status == QLatin1String("QSTATUSBEGIN") && q.Ertek(QStringLiteral("perc1")).toBool()) {
        ujrainditas = true;
        return false;
      }
      if (status != QLatin1String("SENT") && status != QLatin1String("ANNULSENT"))
        continue;
      // An automatic poll leaves a sending alone for its first three minutes; a manual one asks at
      // once.
      if (m_automatikus && q.Ertek(QStringLiteral("perc3")).toBool()) {
        ujrainditas = true;
        return false;
      }
      sz.tranzakcio = q.AsString(QStringLiteral("transactionid"));
      sz.index = q.AsInteger(QStringLiteral("trindex"));
      sz.ervenytelenites = status == QLatin1String("ANNULSENT");
      return !sz.tranzakcio.isEmpty();
    }
    return false;
  }

  // The new state (an annulment stays in 210 or 360 while it is received or
  // processed) and the log word, in one unit; a database error is swallowed.
  static void rogzites(const KerdezettSzamla& sz, const Lepes& l, const QString& uzenet) {
    const bool allapotMarad = sz.ervenytelenites && (l.allapot == 300 || l.allapot == 350);
    try {
      EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
        // The state list in the update protects an invoice that has moved on since it was
        // selected: no row matches then, but the log row is still written.
        if (!allapotMarad)
          q.ExecSQL(QStringLiteral("update SZAMLA set NAVSTATUS=?, buildno=buildno+1 where id=? and navstatus in "
                                   "(200,300,350,210,360)"),
                    {l.allapot, sz.id});
        NAVLOGBejegyzes(MainConnection, 0, QString(), sz.id, l.naploSzo, uzenet);
      });
    } catch (const AdatbazisHiba&) {
      // The next poll asks again.
    }
  }

  bool m_automatikus;
};

}  // namespace

void NAVSTATUSLekerdezesFrissites(int szamlaId, bool automatikus, bool eroltetett) {
  // Lives until the function returns, so each early return below also ends the run.
  const NavFutas futas;
  if (!futas.Indulhat())
    return;
  if (!NavKomm().FuncNAVCOMMInit(true) || Foablak().HelpdeskGep)
    return;
  if (!eroltetett && NavlogSzerintUzemszunet(QStringLiteral("QUERYTRANSACTIONSTATUS")))
    return;
  // Manual polls skip this test. The restarted timer gives the deferred automatic poll a full new
  // interval.
  if (automatikus && frissLekerdezes()) {
    NavStatusTimerUjrainditas();
    return;
  }
  const auto szamlak = NavSzamlak(QStringLiteral("navstatus in (200,300,350,210,360)"), szamlaId);
  const NavKozosTarsprogram tarsprogram;
  StatuszLekerdezes l(automatikus);
  for (const auto& [id, szam] : szamlak) {
    if (l.hibak >= kNavMaxKommunikaciosHiba)
      break;
    l.Szamla(id, szam);
  }
  if (l.ujrainditas)
    NavStatusTimerUjrainditas();
}
