// The checks of a pad invoice before it is prepared and inside its save.
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "common/beallitasok.h"
#include "common/kiallitasmentes.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "documents/keziszamla.h"
#include "documents/szamlaellenorzes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

// Used by masodikCsoport and by the save's description, so both refusals read the same.
QString KeziszamlaSzamFoglaltUzenet() {
  return QStringLiteral("A megadott számlaszámmal már szerepel számla a nyilvántartásban!");
}

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// Holds an open copy of the working header and runs the checks on it. Each check returns true to
// go on, or false through allj, which also names the control in the caller's focus record.
class KeziszamlaEllenorzo {
 public:
  KeziszamlaEllenorzo(TKeziszamla& k, TKeziszamlaFokusz& f) : m_k(k), m_f(f) { frissites(); }

  bool elsoSzakasz();
  bool tetelSzabalyok();
  bool mindenSzakaszban();
  bool masodikCsoport();

 private:
  // The s and i readers see this query and not the table, so it must be reopened after every
  // header write.
  void frissites() { SzamlaFejMegnyitas(m_fej); }
  QString s(const char* mezo) const { return m_fej.AsString(QString::fromLatin1(mezo)); }
  int i(const char* mezo) const { return m_fej.AsInteger(QString::fromLatin1(mezo)); }
  // Returns false in every case, so a check can refuse in one statement. An empty text shows no
  // message and only sets the control.
  bool allj(const QString& uzenet, TKeziszamlaMezo mezo = TKeziszamlaMezo::Nincs) {
    if (!uzenet.isEmpty())
      FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
    m_f.Mezo = mezo;
    return false;
  }
  // The text may end in its own where clause, as in mindenSzakaszban.
  void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszamla set ") + beallitas, ertekek);
    frissites();
  }

  TKeziszamla& m_k;
  TKeziszamlaFokusz& m_f;
  Lekerdezes m_fej{MainConnection};
};

// Stops at the first failure, so the order of the tests decides which message the user sees. It
// also tidies the number and the customer text in the working header.
bool KeziszamlaEllenorzo::elsoSzakasz() {
  if (s("kiallitonev").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a számla kiállító neve!"), TKeziszamlaMezo::KiallitoNev);
  // The cleaned number is stored before it is tested, so the tests here, the search for duplicates
  // and the save work with the same text.
  fejIras(QStringLiteral("szamlaszam = ?"), {SortoresekSzokozre(s("szamlaszam")).trimmed()});
  const QString szam = s("szamlaszam");
  if (szam.isEmpty())
    return allj(QStringLiteral("Kérem, adja meg a kézi (számlatömbös) számla bizonylatszámát!"),
                TKeziszamlaMezo::Szamlaszam);
  const QString szamHiba = KeziszamlaSzamHiba(szam);
  if (!szamHiba.isEmpty())
    return allj(szamHiba, TKeziszamlaMezo::Szamlaszam);
  // Written as a negation so that a rate that is not a number is refused too.
  if (!(m_k.Allapot.Arfolyam > 0))
    return allj(QStringLiteral("Kérem, adja meg a számlához tartozó árfolyamot!"), TKeziszamlaMezo::Arfolyam);
  if (i("ugyfelid") <= 0)
    return allj(QStringLiteral("Kérem, válasszon ki egy partnert!"), TKeziszamlaMezo::UgyfelNev);
  if (s("ugyfeladatok").isEmpty())
    fejIras(QStringLiteral("ugyfeladatok = ' '"));
  // The pair \r\n comes first in the pattern so that it counts as one break. Twelve lines pass,
  // but twelve lines followed by a final break split into 13 parts and are refused.
  if (s("ugyfeladatok").split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size() > 12)
    return allj(QStringLiteral("A vevő adatok maximum 12 sorból állhatnak!"), TKeziszamlaMezo::UgyfelAdatok);
  Lekerdezes q(MainConnection);
  // A sum over no rows is null, hence the coalesce.
  q.Open(QStringLiteral("select count(*) as db, coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa "
                        "from tempszamlatetel"));
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return allj(QStringLiteral("Kérem, rögzítsen legalább egy számlatételt a számlához!"), TKeziszamlaMezo::Tetelek);
  const quint8 veg = quint8(m_fej.AsInteger(QStringLiteral("vegtizedes")));
  // Net and VAT are rounded separately to the header's final decimals and then added. Net
  // 80,000,000,000 with VAT 21,600,000,000 gives 101,600,000,000 and is refused, as is the same
  // amount with a minus sign.
  if (qAbs(KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg) +
           KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"), TKeziszamlaMezo::Tetelek);
  return true;
}

// Discounts, serial numbers and LOTs, reservations: the invoice's rules.
bool KeziszamlaEllenorzo::tetelSzabalyok() {
  TSzamlaFokusz f;
  if (SzamlaTetelSzabalyok(m_k.BizonylatID, i("ugyfelid"), false, f))
    return true;
  // With a line ID the grid is named as the control; without one the focus stays where it is.
  m_f.TetelID = f.TetelID;
  return allj(QString(), f.TetelID > 0 ? TKeziszamlaMezo::Tetelek : TKeziszamlaMezo::Nincs);
}

// Runs in both stages, because a payment method can disappear between the first check and the
// final save.
bool KeziszamlaEllenorzo::mindenSzakaszban() {
  fejIras(QStringLiteral("csoport1 = 0 where csoport1 is null"));
  // An ID without a matching row, or a null, becomes 0, so the single test below covers both a
  // deleted and an unchosen method.
  fejIras(QStringLiteral("fizmodkod = 0 where not exists (select 1 from fizmod fm where fm.id = tempszamla.fizmodkod)"));
  if (i("fizmodkod") == 0)
    return allj(QStringLiteral("Kérem, adja meg a számla fizetési módját!"), TKeziszamlaMezo::Fizmod);
  return true;
}

// Compares the working copy with stored data that other users may have changed meanwhile, which is
// why it belongs to the final save.
bool KeziszamlaEllenorzo::masodikCsoport() {
  Lekerdezes azonos(MainConnection);
  // Leaving out the invoice's own ID lets a modified invoice keep its number.
  azonos.Open(QStringLiteral("select count(*) as db from szamla where id <> ? and szamlaszam = ?"),
              {m_k.BizonylatID, s("szamlaszam")});
  if (azonos.AsInteger(QStringLiteral("db")) > 0)
    return allj(KeziszamlaSzamFoglaltUzenet(), TKeziszamlaMezo::Szamlaszam);
  const QString devizanemHiba = KeziszamlaDevizanemHiba(m_k, s("devizanem"));
  if (!devizanemHiba.isEmpty())
    return allj(devizanemHiba, TKeziszamlaMezo::Devizanem);
  // The first stage only tested that the ID is positive; here the customer's row must still exist.
  if (!RekordLetezik(MainConnection, i("ugyfelid"), QStringLiteral("ugyfel"), QStringLiteral("id")))
    return allj(QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!"), TKeziszamlaMezo::UgyfelNev);
  if (!TetelTorzsadatokMegvannak(QStringLiteral("tempszamlatetel")))
    return allj(TorzsadatTorolveUzenet());
  return true;
}

}  // namespace

QString KeziszamlaDevizanemHiba(const TKeziszamla& k, const QString& devizanem, const QString& kapcsolat) {
  // The settlements are counted only for a modified invoice whose currency really differs; "huf"
  // and "HUF" are the same.
  if (!k.Modositas() || devizanem.compare(k.EredetiDevizanem, Qt::CaseInsensitive) == 0 ||
      RekordSzam(kapcsolat, QStringLiteral("ID"), QStringLiteral("penzmozgasok"),
                 QStringLiteral("szamlatipus = 'K' and szamlaid = %1").arg(k.BizonylatID)) == 0)
    return {};
  return QStringLiteral("A pénznem nem módosítható, mert a számlához kiegyenlítés tartozik az eredeti (") +
         k.EredetiDevizanem + QStringLiteral(") pénznemben!");
}

// Tries tails from the longest to the shortest. "2024-001" gives -1, because "-001" is the first
// tail that reads as a number. Tails too large for an int fail as well: "12345678901" is shortened
// twice and gives 345678901.
int KeziszamlaSorszam(const QString& szamlaszam) {
  static const QRegularExpression egesz(QStringLiteral("^[+-]?[0-9]+$"));
  const QString szam = szamlaszam.trimmed();
  for (qsizetype kezdet = 0; kezdet < szam.size(); ++kezdet) {
    const QString farok = szam.mid(kezdet);
    bool ok = false;
    const int ertek = farok.toInt(&ok);
    if (ok && egesz.match(farok).hasMatch())
      return ertek;
  }
  return 0;
}

// The text is refused wherever it stands: "2024/15" and "A2024/1" fail, while "2024-15" and
// "1979/5" pass.
QString KeziszamlaSzamHiba(const QString& szamlaszam) {
  for (int ev = 1980; ev <= 2099; ++ev)
    if (szamlaszam.contains(QString::number(ev) + QLatin1Char('/')))
      return QStringLiteral("A kézi és gépi számlák egyértelmű megkülönböztetése miatt \ra kézi számla "
                            "bizonylatszáma nem tartalmazhatja a következő szövegrészletet: \"") +
             QString::number(ev) + QStringLiteral("/\"");
  if (szamlaszam.contains(QLatin1String("FELRE-"), Qt::CaseInsensitive))
    return QStringLiteral("A kézi- és félretett számlák egyértelmű megkülönböztetése miatt \ra kézi számla "
                          "bizonylatszáma nem tartalmazhatja a következő szövegrészletet: \"FELRE-\"!");
  return QString();
}

// The focus is cleared first so that an earlier refusal's control does not linger. Any stage other
// than 0 runs the final group, which does not repeat the first-stage tests of number, rate and
// line count.
bool KeziszamlaEllenorzesok(TKeziszamla& k, int szakasz, TKeziszamlaFokusz& fokusz) {
  fokusz = TKeziszamlaFokusz();
  KeziszamlaEllenorzo e(k, fokusz);
  if (szakasz == 0)
    return e.elsoSzakasz() && e.mindenSzakaszban();
  return e.tetelSzabalyok() && e.mindenSzakaszban() && e.masodikCsoport();
}
