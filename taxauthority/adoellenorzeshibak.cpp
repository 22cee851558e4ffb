#include "taxauthority/adoellenorzeshibak.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <utility>

#include "common/szamok.h"
#include "platform/db/adatbazis.h"
#include "platform/db/kurzorolvasas.h"
#include "platform/db/tervezobeallitas.h"
#include "taxauthority/adoellenorzesfelek.h"

namespace {

// The invoices named in the warning, and the faults named of each, so that
// the warning fits the screen; the other invoices are counted.
constexpr int kMegnevezett = 5;
constexpr int kHibaSzamlankent = 5;

// The SQL condition that the numeric expression is an amount the file
// takes, as AdoellenorzesSzamIrhato: 12 digits, the ones of the rounded
// fraction that are not 0 counted; below 10 billion it always is.
QString irhatoSQL(const QString& kifejezes) {
  const QString r = QStringLiteral("round((%1)::numeric, 2)").arg(kifejezes);
  return QStringLiteral("case when abs(%1) < 1e10 then true else (abs(%2) < 1e11 and %2 * 10 = trunc(%2 * 10)) or "
                        "(abs(%2) < 1e12 and %2 = trunc(%2)) end")
      .arg(kifejezes, r);
}

// The code when the item's condition holds.
QString hibaHa(const QString& feltetel, const char* kod) {
  return QStringLiteral("case when %1 then '%2' end").arg(feltetel, QLatin1String(kod));
}

QString nemIrhato(const char* kifejezes, const char* kod) {
  return hibaHa(QStringLiteral("not ") + irhatoSQL(QLatin1String(kifejezes)), kod);
}

// Every invoice of the working table in the file's order, after its own
// columns whether it has items, its items' faults ("line:code,code;...")
// and the VAT keys whose summary row the file cannot hold. The items are
// read by invoice through the index (offset 0 keeps the planner from
// reading every item row of the company instead).
QString hibaLekerdezes(const QString& tabla) {
  const QStringList tetelHibak{
      hibaHa(QStringLiteral("kulcs is null"), "afakulcs"),
      hibaHa(QStringLiteral("trim(termeknev) = ''"), "nev"),
      hibaHa(QStringLiteral("trim(mee) = ''"), "mee"),
      hibaHa(QStringLiteral("mennyiseg <> 0 and abs(mennyiseg) < 0.01 and round(mennyiseg::numeric, 2) = 0"), "nulla"),
      nemIrhato("mennyiseg", "menny"),
      nemIrhato("egysegarnetto", "egysegar"),
      nemIrhato("netto", "netto"),
      nemIrhato("afaforint", "afa"),
      nemIrhato("brutto", "brutto"),
  };
  return QStringLiteral(
             "with t as not materialized (select szt.fejid, szt.id, sz.tipusinfo = 'E' as egyszerusitett, "
             "szt.termeknev, szt.mee, szt.mennyiseg, szt.egysegarnetto, szt.netto, szt.afa, szt.brutto, szt.afakod, "
             "a.id as kulcs, a.rovidnev, szt.afa::float8 * "
             "case when sz.devizanem = 'HUF' then 1 when sz.arfolyam > 0 then sz.arfolyam end as afaforint "
             "from %1 sz cross join lateral (select b.id, b.fejid, b.termeknev, b.mee, b.mennyiseg, b.egysegarnetto, "
             "b.netto, b.afa, b.brutto, b.afakod from biztetel b where b.fejid = sz.id and b.fejtipus = 'S' offset 0) "
             "szt left join afakulcs a on a.id = szt.afakod), "
             "tetelhibak as (select fejid, string_agg((select count(*) from biztetel b where b.fejid = h.fejid and "
             "b.fejtipus = 'S' and b.id <= h.id) || ':' || kodok, ';' order by id) as hibak from "
             "(select fejid, id, concat_ws(',', %2) as kodok from t) h where kodok <> '' group by fejid), "
             "rovathibak as (select fejid, string_agg(rovidnev, ', ' order by afakod) as kulcsok from "
             "(select fejid, afakod, min(rovidnev) as rovidnev, sum(netto) as netto, sum(afa) as afa from t "
             "where kulcs is not null and not egyszerusitett group by fejid, afakod) r "
             "where not (%3 and %4 and %5) group by fejid) "
             "select %6, exists (select 1 from biztetel b where b.fejid = sz.id and b.fejtipus = 'S'), h.hibak, "
             "r.kulcsok from %1 sz left join tetelhibak h on h.fejid = sz.id left join rovathibak r on "
             "r.fejid = sz.id order by %7")
      .arg(tabla, tetelHibak.join(QStringLiteral(", ")), irhatoSQL(QStringLiteral("netto")),
           irhatoSQL(QStringLiteral("afa")), irhatoSQL(QStringLiteral("round(netto, 2) + round(afa, 2)")),
           AdoellenorzesSzamlaOszlopok(), QLatin1String(AdoellenorzesSorrend));
}

QString tetelHiba(const QString& kod) {
  static const QHash<QString, const char*> szovegek{
      {QStringLiteral("afakulcs"), "az ÁFA-kulcsa nem létezik"},
      {QStringLiteral("nev"), "a megnevezése üres"},
      {QStringLiteral("mee"), "a mennyiségi egysége üres"},
      {QStringLiteral("nulla"), "a mennyisége két tizedesjegyre kerekítve 0"},
      {QStringLiteral("menny"), "a mennyisége 12 számjegynél hosszabb"},
      {QStringLiteral("egysegar"), "a nettó egységára 12 számjegynél hosszabb"},
      {QStringLiteral("netto"), "a nettó értéke 12 számjegynél hosszabb"},
      {QStringLiteral("afa"), "az ÁFA-értéke forintban 12 számjegynél hosszabb"},
      {QStringLiteral("brutto"), "a bruttó értéke 12 számjegynél hosszabb"},
  };
  return QString::fromUtf8(szovegek.value(kod, "hibás"));
}

// "3:mee,nulla;5:nev" as "3. tétel: a mennyiségi egysége üres, a ...".
void tetelHibak(QStringList& h, const QString& hibak) {
  for (const QString& tetel : hibak.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QStringList szovegek;
    for (const QString& kod : tetel.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
      szovegek << tetelHiba(kod);
    h << tetel.section(QLatin1Char(':'), 0, 0) + QStringLiteral(". tétel: ") + szovegek.join(QStringLiteral(", "));
  }
}

// A required text: missing, or over the length the file takes.
void szovegHiba(QStringList& h, const QString& szoveg, const QString& mezo) {
  if (szoveg.trimmed().isEmpty())
    h << mezo + QStringLiteral(" hiányzik");
  else if (!AdoellenorzesSzovegIrhato(szoveg))
    h << mezo + QStringLiteral(" 100 karakternél hosszabb");
}

void felHibak(QStringList& h, const TAdoellenorzesFel& f, const QString& kie) {
  szovegHiba(h, f.nev, kie + QStringLiteral(" neve"));
  if (f.cim.irsz.isEmpty())
    h << kie + QStringLiteral(" irányítószáma hiányzik vagy hibás");
  szovegHiba(h, f.cim.varos, kie + QStringLiteral(" települése"));
  szovegHiba(h, f.cim.reszek.kozteruletNeve, kie + QStringLiteral(" címében a közterület neve"));
}

void osszegHiba(QStringList& h, double osszeg, const char* mezo) {
  if (!AdoellenorzesSzamIrhato(osszeg))
    h << QString::fromUtf8(mezo) + QStringLiteral(" 12 számjegynél hosszabb");
}

// The number of the invoice of the reader's row and what the file cannot
// take of it.
std::pair<QString, QStringList> szamlaHibak(const TKurzorOlvaso& k, TAdoellenorzesFelek& felek) {
  TAdoellenorzesMezok m(k);
  const TAdoellenorzesSzamla sz = AdoellenorzesSzamlaOlvasas(m);
  QStringList h;
  const TAdoellenorzesKibocsato kibocsato = felek.Kibocsato(sz.felek);
  if (kibocsato.adoszam.isEmpty())
    h << QStringLiteral("a kiállító adószáma hiányzik vagy hibás, és a cég adatai között sincs érvényes adószám");
  felHibak(h, kibocsato, QStringLiteral("a kiállító"));
  felHibak(h, felek.Vevo(sz.felek), QStringLiteral("a vevő"));
  if (!m.b())
    h << QStringLiteral("nincs tétele");
  tetelHibak(h, m.s());
  const QString kulcsok = m.s();
  if (!kulcsok.isEmpty())
    h << QStringLiteral("az ÁFA-összesítő (") + kulcsok + QStringLiteral(") 12 számjegynél hosszabb");
  if (!sz.egyszerusitett()) {
    osszegHiba(h, sz.netto, "a nettó végösszeg");
    osszegHiba(h, sz.afa, "az ÁFA végösszeg");
  }
  osszegHiba(h, sz.brutto, "a bruttó végösszeg");
  return {sz.szamlaszam, h};
}

}  // namespace

bool AdoellenorzesSzamIrhato(double ertek) {
  if (!std::isfinite(ertek))
    return false;
  const double kerek = std::abs(KerekitesTizedesre(ertek, 2));
  if (!(kerek < 1e12))
    return false;
  const long long fillerek = std::llround(kerek * 100);
  return fillerek < 1'000'000'000'000LL || (fillerek % 10 == 0 && fillerek < 10'000'000'000'000LL) ||
         fillerek % 100 == 0;
}

QString AdoellenorzesElutasitas(const QString& tabla, TAdoellenorzesFelek& felek) {
  QStringList sorok;
  int hibas = 0;
  // Compiling the long conditions would take longer than running them.
  const TervezoBeallitas jitNelkul(MainConnection, QStringLiteral("jit"), QStringLiteral("off"));
  TKurzorOlvaso k(MainConnection, QStringLiteral("adoellenorzes_hibak"), hibaLekerdezes(tabla));
  for (; !k.Eof(); k.Next()) {
    const auto [szam, h] = szamlaHibak(k, felek);
    if (h.isEmpty())
      continue;
    if (++hibas <= kMegnevezett)
      sorok << szam + QStringLiteral(": ") + h.mid(0, kHibaSzamlankent).join(QStringLiteral("; ")) +
                   (h.size() > kHibaSzamlankent ? QStringLiteral("; …") : QString());
  }
  if (hibas == 0)
    return QString();
  QString uzenet = QStringLiteral("Az adatszolgáltatás nem készült el, mert az alábbi számlák adatai nem írhatók a "
                                  "jogszabály által előírt XML formátumba:\r") +
                   sorok.join(QLatin1Char('\r'));
  if (hibas > kMegnevezett)
    uzenet += QStringLiteral("\rTovábbi hibás számlák: ") + SzamFormazas(hibas - kMegnevezett, 0) +
              QStringLiteral(" db");
  return uzenet +
         QStringLiteral("\rKérem, javítsa a megnevezett adatokat, majd készítse el újra az adatszolgáltatást!");
}
