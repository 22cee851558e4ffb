/*
 * Prints one assembly or disassembly document. adatokBetoltese gathers the header, the product row
 * and the component rows into a TBizonylatNyomtAdatok, leiras turns that into captions and drawing
 * callbacks, and Nyomtatas hands both steps to the shared printing routine as a builder. The
 * product's values travel inside the header map under keys prefixed TERMEK_, beside the
 * SZETSZERELES flag, so a key changed in the loader must change in the layout helpers too. An
 * empty header map is the signal that there is nothing to print.
 */
#include "stockdocs/gyartasnyomt.h"

#include <QSqlRecord>
#include <QStringList>
#include <cmath>

#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "session/foablakadatok.h"
#include "stockdocs/keszletnyomt.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;

struct TBeallitasok : TKeszletNyomtBeallitasok {
  TBeallitasok()
      : TKeszletNyomtBeallitasok(QStringLiteral("gyártásnál"), QStringLiteral("Gyártás aláírás1"),
                                 QStringLiteral("Kiállította"), QStringLiteral("Gyártás aláírás2"),
                                 QStringLiteral("Ellenőrizte"), QStringLiteral("Gyártási bizonylat példányszáma"),
                                 QStringLiteral("1")) {}
  // Read when the struct is built, so one print works with one value throughout. With no stored
  // setting the default "0" leaves the warehouse lines out.
  bool Raktar = BeallitasOlvas(QStringLiteral("Raktár nyomtatása gyártásnál"), QStringLiteral("0")) == QLatin1String("1");
};

// The shelf of a row's product in the row's own warehouse; the product code
// as a placeholder that prints nothing while shelves are not printed.
QString polcOszlop(bool polchely, const char* alias) {
  // The alias is spliced into the SQL text and must be the name the surrounding query gives its
  // item table: "gy" for the product, "bt" for the components. Both branches deliver a column
  // called polchelyazonosito, so the readers need no second case.
  const QString a = QString::fromLatin1(alias);
  return polchely ? QStringLiteral("(select p.azonosito from polchely p where p.raktarid=") + a +
                        QStringLiteral(".raktarid and p.termekid=") + a + QStringLiteral(".termekid) as polchelyazonosito")
                  : a + QStringLiteral(".termekkod as polchelyazonosito");
}

// The rows that move stock the other way than the product row.
const QString kOsszetevok = QStringLiteral(
    " bt where ((bt.fejtipus='G' and bt.keszletvaltozas<=0) or (bt.fejtipus='Y' and bt.keszletvaltozas>=0)) and "
    "bt.fejid=?");

// The header joined with its product row and warehouse; the components.
TBizonylatNyomtAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  TBizonylatNyomtAdatok a;
  const QString tetel = MunkaTablaNev(tetelTabla);
  Lekerdezes f(MainConnection);
  // The match on termekid picks the product's own row out of the document's items, and the lowest
  // id wins if the product occurs more than once. The joins are inner, so a row whose warehouse
  // record is missing counts as not found.
  f.Open(QStringLiteral("select gy.TERMEKNEV, gy.TERMEKKOD, gy.CIKKSZAM, gy.VTSZ, gy.MENNYISEG, gy.MEE, "
                        "gy.EGYSEGARNETTO, gy.EGYSEGARBRUTTO, gy.GYARISZAM, gy.LOTAZONOSITO, gy.SZAVATOSSAGIDO, "
                        "r.MEGNEVEZES as RAKTARNEVE, ") +
             polcOszlop(b.Polchely, "gy") + QStringLiteral(" from ") + MunkaTablaNev(fejTabla) + QStringLiteral(" b, ") +
             tetel +
             QStringLiteral(" gy, raktar r where b.id=gy.fejid and (gy.fejtipus='G' or gy.fejtipus='Y') and "
                            "b.termekid=gy.termekid and gy.raktarid=r.id and b.id=? order by gy.id limit 1"),
         {id});
  // The header map is still empty here, which Nyomtatas takes as no document.
  if (f.Eof())
    return a;
  // The values are copied out because f is closed and opened again further down.
  QVariantMap termek;
  const QSqlRecord rekord = f.Rekord();
  // Names are put in upper case, so the alias polchelyazonosito is stored as
  // TERMEK_POLCHELYAZONOSITO, the key the layout asks for. The prefix keeps the product's columns
  // apart from the header's own.
  for (int i = 0; i < rekord.count(); ++i)
    termek.insert(QStringLiteral("TERMEK_") + rekord.fieldName(i).toUpper(), f.Ertek(rekord.fieldName(i)));
  f.Close();
  // Used by the component query and the type query alike, so both see the same rows; its single
  // placeholder takes the document id. In a "G" document a product row of +10 is left out and a
  // component row of -20 is kept; in a "Y" document the signs are reversed.
  const QString sorok = tetel + kOsszetevok;
  if (!BizonylatNyomtAdatokLekerdezese(
          a, id, fejTabla,
          QStringLiteral("select bt.*, ") + polcOszlop(b.Polchely, "bt") +
              QStringLiteral(", (select a.rovidnev from afakulcs a where a.id=bt.afakod) afabetukod, (select "
                             "r.megnevezes from raktar r where r.id=bt.raktarid) raktarneve from ") +
              sorok + QStringLiteral(" order by bt.id"),
          sorok, {id}, b))
    return a;
  // Merged only after the shared query has succeeded. Adding the product earlier would make the
  // header non-empty, and a failed load would then be laid out as a report.
  a.fej.insert(termek);
  // The direction comes from the first component row. Without such a row the flag is false and the
  // document carries the assembly captions.
  f.Open(QStringLiteral("select fejtipus from ") + sorok + QStringLiteral(" order by bt.id limit 1"), {id});
  a.fej.insert(QStringLiteral("SZETSZERELES"), !f.Eof() && f.AsString(QStringLiteral("fejtipus")) == QLatin1String("Y"));
  a.deviza = Foablak().FoDevizanem;
  return a;
}

// The product block's detail text: codes by the column settings, then
// warehouse, shelf, quantity, LOT, expiry, and a single serial number.
QString termekReszletek(const QVariantMap& fej, const TBeallitasok& b, quint8 mennyTiz) {
  // A key absent from the map gives an empty text, which the conditions below treat as nothing to
  // print.
  const auto ertek = [&](const char* mezo) {
    return fej.value(QStringLiteral("TERMEK_") + QString::fromLatin1(mezo)).toString().trimmed();
  };
  QStringList sorok;
  const std::tuple<bool, const char*, const char*> kodok[] = {{b.Termekkod, "Termékkód: ", "TERMEKKOD"},
                                                              {b.Cikkszam, "Cikkszám: ", "CIKKSZAM"},
                                                              {b.Vtsz, "Vtsz/Szj/Teszor: ", "VTSZ"}};
  for (const auto& [be, felirat, mezo] : kodok)
    if (be && !ertek(mezo).isEmpty())
      sorok << QString::fromUtf8(felirat) + ertek(mezo);
  // Added even when no code was printed, so the text then starts with an empty line.
  sorok << QString();
  const bool szet = fej.value(QStringLiteral("SZETSZERELES")).toBool();
  // The product moves against its components: assembly receives it into the warehouse, disassembly
  // issues it. raktarSorok therefore pairs the same two captions the other way round.
  if (b.Raktar)
    sorok << (szet ? QStringLiteral("Árukiadó raktár: ") : QStringLiteral("Bevételező raktár: ")) + ertek("RAKTARNEVE");
  if (b.Polchely && !ertek("POLCHELYAZONOSITO").isEmpty())
    sorok << QStringLiteral("Polchely: ") + ertek("POLCHELYAZONOSITO");
  const double mennyiseg = fej.value(QStringLiteral("TERMEK_MENNYISEG")).toDouble();
  sorok << QStringLiteral("Mennyiség: ") + SzamFormazas(mennyiseg, mennyTiz) + QLatin1Char(' ') + ertek("MEE");
  if (!ertek("LOTAZONOSITO").isEmpty())
    sorok << QStringLiteral("LOT azonosító: ") + ertek("LOTAZONOSITO");
  if (!fej.value(QStringLiteral("TERMEK_SZAVATOSSAGIDO")).isNull())
    sorok << QStringLiteral("Szavatosság: ") + KeszletNyomtDatum(fej.value(QStringLiteral("TERMEK_SZAVATOSSAGIDO")));
  // Up to one piece the serial number stands here; above one, osszesitoKiegeszites prints the
  // numbers in a separate region. Both sides round to the printed decimals first, so the two cases
  // never overlap: with two decimals 1.004 becomes 1.00 and stays here, while 1.01 goes to the
  // region.
  if (std::fabs(KerekitesTizedesre(mennyiseg, mennyTiz)) <= 1 && !ertek("GYARISZAM").isEmpty())
    sorok << QStringLiteral("Gyári szám: ") + ertek("GYARISZAM");
  return sorok.join(QStringLiteral("\r\n"));
}

// The component's warehouse and shelf.
QStringList raktarSorok(const TBeallitasok& b, bool szet, const RiportKornyezet& k) {
  const QString polc = k.Mezo(QStringLiteral("POLCHELYAZONOSITO")).toString().trimmed();
  // With the warehouse printed, the shelf joins its line in parentheses; otherwise it gets a line
  // of its own. With neither to print the list is empty.
  if (b.Raktar)
    return {(szet ? QStringLiteral("Bevételező raktár: ") : QStringLiteral("Árukiadó raktár: ")) +
            k.Mezo(QStringLiteral("RAKTARNEVE")).toString() +
            (b.Polchely && !polc.isEmpty() ? QStringLiteral(" (polchely: ") + polc + QLatin1Char(')') : QString())};
  if (b.Polchely && !polc.isEmpty())
    return {QStringLiteral("Polchely: ") + polc};
  return {};
}

// The product's unit prices beside the totals, and its serial numbers in a
// block of their own when there are more than one.
double osszesitoKiegeszites(RiportSav& s, const TBizonylatNyomtAdatok& a, const TBeallitasok& b, quint8 mennyTiz,
                            quint8 arTiz) {
  // Sums the base heights of the regions added, 8.5 + 6 = 14.5 when both are present. A changed
  // region height has to be changed in the sum as well.
  double magassag = 0;
  if (b.Ar) {
    RiportSav& r = s.Regio(8.5);
    const std::pair<const char*, const char*> arak[] = {{"Nettó egységár:", "TERMEK_EGYSEGARNETTO"},
                                                        {"Bruttó egységár:", "TERMEK_EGYSEGARBRUTTO"}};
    // Two lines of height 4 starting at 0.5 end at 4.5 and 8.5, which exactly fills the region.
    double y = 0.5;
    for (const auto& [felirat, mezo] : arak) {
      r.Szoveg({kSzel - 90, y, 45, 4}, QString::fromUtf8(felirat)).Meret(8).Felkover().Jobbra();
      r.Szoveg({kSzel - 44, y, 44, 4},
               SzamFormazas(a.fej.value(QString::fromLatin1(mezo)).toDouble(), arTiz) + QLatin1Char(' ') + a.deviza)
          .Nev(QStringLiteral("pp") + QString::fromLatin1(mezo))
          .Meret(8)
          .Jobbra();
      y += 4;
    }
    magassag += 8.5;
  }
  const double mennyiseg = std::fabs(KerekitesTizedesre(a.fej.value(QStringLiteral("TERMEK_MENNYISEG")).toDouble(), mennyTiz));
  const QString gyariszamok = a.fej.value(QStringLiteral("TERMEK_GYARISZAM")).toString();
  if (mennyiseg > 1 && !gyariszamok.trimmed().isEmpty()) {
    RiportSav& r = s.Regio(6);
    // Above ten pieces the font drops from 10 to 8 to fit the longer list.
    r.Szoveg({0, 1, kSzel, 4}, QStringLiteral("Gyári számok: ") + SorokOsszefuzeseVesszovel(gyariszamok))
        .Nev(QStringLiteral("ppGyariszamok"))
        .Meret(mennyiseg > 10 ? 8 : 10)
        .Nyujthato();
    magassag += 6;
  }
  return magassag;
}

// Builds the description from loaded data without querying again. The callbacks capture their data
// by value, because the description and the report built from it outlive the locals here and the
// loaded data in Nyomtatas.
TKeszletRiportLeiras leiras(const TBizonylatNyomtAdatok& a, const TBeallitasok& b) {
  const bool szet = a.fej.value(QStringLiteral("SZETSZERELES")).toBool();
  // Starting values of two decimals for quantity and unit price, handed over for the document's
  // own settings to be read into. The other two are needed just for the call.
  quint8 menny = 2, ear = 2, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(a.fej.value(QStringLiteral("TIZEDESBEALLITASOK")).toString(), menny, ear, resz, veg);
  TKeszletRiportLeiras l;
  l.DokumentumNev = QStringLiteral("Gyártási bizonylat (") + a.fej.value(QStringLiteral("ID")).toString() +
                    QStringLiteral(") - ") + a.fej.value(QStringLiteral("TERMEK_TERMEKNEV")).toString().trimmed();
  l.Cim = QStringLiteral("GYÁRTÁSI BIZONYLAT");
  l.Alcim = szet ? QStringLiteral("SZÉTSZERELÉS") : QStringLiteral("ÖSSZESZERELÉS");
  l.NevFelirat = szet ? QStringLiteral("Szétszereléskor keletkezett összetevők") : QStringLiteral("Felhasznált összetevők");
  l.JobbBlokk = [szet, nev = a.fej.value(QStringLiteral("TERMEK_TERMEKNEV")).toString(),
                 reszletek = termekReszletek(a.fej, b, menny)](RiportSav& s, double x, double w) {
    s.Szoveg({x, 0.6, w, 4}, szet ? QStringLiteral("Szétszerelt termék:") : QStringLiteral("Legyártott (összeszerelt) termék:"))
        .Nev(QStringLiteral("ppTermekCim"))
        .Meret(8)
        .Felkover();
    s.Szoveg({x, 6, w, 4.5}, nev).Nev(QStringLiteral("ppTermekNev")).Meret(10).Felkover().Nyujthato();
    // Starts at 10.5, where the name's line ends (6 + 4.5).
    s.Szoveg({x, 10.5, w, 4}, reszletek).Nev(QStringLiteral("ppTermekReszletek")).Meret(9).Nyujthato();
  };
  l.TetelKiegeszites = [b, szet](const RiportKornyezet& k) { return raktarSorok(b, szet, k); };
  l.OsszesitoKiegeszites = [a, b, menny, ear](RiportSav& s) { return osszesitoKiegeszites(s, a, b, menny, ear); };
  return l;
}

}  // namespace

TGyartasNyomtForm::TGyartasNyomtForm() = default;
TGyartasNyomtForm::~TGyartasNyomtForm() = default;

std::function<void(Riport&)>& TGyartasNyomtForm::NyomtatoElott() {
  // One hook shared by every instance. It is empty until assigned through the returned reference,
  // and an assignment stays in force for later prints.
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TGyartasNyomtForm::Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla,
                                  const QString& tetelTabla) {
  const TBeallitasok b;
  // The table names end up inside SQL text, so the result of matching them against the known pairs
  // goes along with the message for an unknown table.
  const TBizonylatNyomtatas ny{
      kepernyo,
      elonezetMod,
      BizonylatNyomtTablakIsmertek(fejTabla, tetelTabla, "gyartasbizonylat", "#tempgyartasbizonylat",
                                   "#tempgyartasbiztetel"),
      QStringLiteral("A gyártási bizonylat nem nyomtatható: ismeretlen adattábla!"),
      QStringLiteral("Ezt a gyártási bizonylatot egy másik felhasználó törölte a rendszerből!"),
      b.Keret,
      b.Peldanyszam};
  return BizonylatNyomtatasMenete(
      ny,
      [&]() -> std::unique_ptr<Riport> {
        // Loading happens inside the builder, and an empty header becomes a null report, the sign
        // that the document no longer exists. The lambda refers to b and the arguments of this
        // call, so it must not be kept beyond it.
        const TBizonylatNyomtAdatok adatok = adatokBetoltese(bizonylatId, fejTabla, tetelTabla, b);
        return adatok.fej.isEmpty() ? nullptr : KeszletRiportFelepites(adatok, b, leiras(adatok, b));
      },
      NyomtatoElott(), m_report);
}
