/*
 * Builds two reports in memory, a grouped list and an invoice-like document, with made-up rows
 * whose totals can be worked out by hand. Each builder creates the report, attaches its rows,
 * fills the bands and hands it to the caller, who owns it; nothing is rendered here. Bands refer
 * to the data by column name, so a renamed column must be changed in both places. The row count
 * passed in sets the length, and the same count gives the same content.
 */
#include "tests/report/mintariportok.h"

namespace {

const QStringList kCsoportok = {QStringLiteral("Élelmiszer"), QStringLiteral("Háztartás"), QStringLiteral("Írószer")};

}  // namespace

std::shared_ptr<RiportAdatok> MintaListaAdatok(int sorok) {
  auto adatok = std::make_shared<RiportAdatok>(
      QStringList{QStringLiteral("CSOPORT"), QStringLiteral("NEV"), QStringLiteral("MENNYISEG"), QStringLiteral("ERTEK")},
      QList<MezoFajta>{MezoFajta::Szoveg, MezoFajta::Szoveg, MezoFajta::Egesz, MezoFajta::Tizedes});
  // The integer division cuts the rows into three consecutive blocks, so the rows of a group stand
  // together: with 10 rows, 0–3 fall in the first, 4–6 in the second and 7–9 in the third. With no
  // rows the loop does not run, so nothing is divided by zero.
  for (int i = 0; i < sorok; ++i)
    adatok->Hozzaad({kCsoportok[i * 3 / sorok], QStringLiteral("Termék %1").arg(i + 1, 3, 10, QLatin1Char('0')), i % 5 + 1,
                     1000.5 + i});
  return adatok;
}

std::unique_ptr<Riport> MintaLista(int sorok) {
  auto r = std::make_unique<Riport>();
  r->DokumentumNev = QStringLiteral("Termék lista 2024.05");
  r->Adatok = MintaListaAdatok(sorok);
  r->OldalFejlec.magassag = 12;
  r->OldalFejlec.Szoveg({0, 0, 120, 6}, QStringLiteral("Terméklista")).Meret(14).Felkover();
  r->OldalFejlec.Szoveg({150, 0, 20, 5}, QStringLiteral("Oldal:")).Jobbra();
  r->OldalFejlec.Valtozo({170, 0, 26, 5}, RendszerValtozo::OldalPerOsszes).Nev(QStringLiteral("Oldalszam")).Jobbra();
  r->OldalFejlec.Vonal({0, 10, 196, 1}, VonalPozicio::Felso);
  r->OszlopFejlec.magassag = 6;
  r->OszlopFejlec.Szoveg({0, 0, 100, 5}, QStringLiteral("Megnevezés")).Felkover();
  r->OszlopFejlec.Szoveg({110, 0, 30, 5}, QStringLiteral("Mennyiség")).Felkover().Jobbra();
  r->OszlopFejlec.Szoveg({150, 0, 46, 5}, QStringLiteral("Érték")).Felkover().Jobbra();

  RiportCsoport& g = r->CsoportHozzaadas(QStringLiteral("CSOPORT"));
  g.fejlecIsmetles = true;
  g.fejlec.magassag = 7;
  g.fejlec.Mezo({0, 1, 100, 5}, QStringLiteral("CSOPORT")).Nev(QStringLiteral("CsoportNev")).Felkover();
  // The header stands before the rows it sums, so this total has to be known ahead of them, hence
  // Elore(). With 10 rows the first group gives 1000.5 + 1001.5 + 1002.5 + 1003.5 = 4008.
  g.fejlec.Elem(ElemFajta::Szoveg, {150, 1, 46, 5})
      .Nev(QStringLiteral("CsoportOsszegElore"))
      .Mezo(QStringLiteral("ERTEK"))
      .Osszeg(Hatokor::Csoport, 0)
      .Elore()
      .Formatum(QStringLiteral("#,##0.00"))
      .Jobbra();
  g.lablec.magassag = 8;
  g.lablec.Szoveg({0, 1, 100, 5}, QStringLiteral("Csoport összesen:")).Felkover();
  g.lablec.Elem(ElemFajta::Szoveg, {110, 1, 30, 5})
      .Nev(QStringLiteral("CsoportDarab"))
      .Darab(Hatokor::Csoport, 0)
      .Jobbra();
  g.lablec.Elem(ElemFajta::Szoveg, {150, 1, 46, 5})
      .Nev(QStringLiteral("CsoportOsszeg"))
      .Mezo(QStringLiteral("ERTEK"))
      .Osszeg(Hatokor::Csoport, 0)
      .Formatum(QStringLiteral("#,##0.00"))
      .Jobbra()
      .Felkover();

  r->Reszlet.magassag = 5;
  r->Reszlet.Mezo({0, 0, 100, 5}, QStringLiteral("NEV")).Nev(QStringLiteral("Nev"));
  r->Reszlet.Mezo({110, 0, 30, 5}, QStringLiteral("MENNYISEG")).Jobbra();
  // The same left edge and width, 150 and 46, are used by the value's heading and all its totals,
  // so the figures line up; move them together.
  r->Reszlet.Mezo({150, 0, 46, 5}, QStringLiteral("ERTEK"), QStringLiteral("#,##0.00")).Nev(QStringLiteral("Ertek")).Jobbra();

  r->Osszesito.magassag = 8;
  r->Osszesito.Szoveg({0, 2, 100, 5}, QStringLiteral("Mindösszesen:")).Felkover();
  r->Osszesito.Elem(ElemFajta::Szoveg, {150, 2, 46, 5})
      .Nev(QStringLiteral("Vegosszeg"))
      .Mezo(QStringLiteral("ERTEK"))
      .Osszeg(Hatokor::Riport)
      .Formatum(QStringLiteral("#,##0.00"))
      .Jobbra()
      .Felkover();

  r->OldalLablec.magassag = 8;
  r->OldalLablec.Szoveg({0, 2, 60, 5}, QStringLiteral("Oldal összesen:"));
  // Sums the same column as the group and final totals, but over the rows of one page.
  r->OldalLablec.Elem(ElemFajta::Szoveg, {150, 2, 46, 5})
      .Nev(QStringLiteral("OldalOsszeg"))
      .Mezo(QStringLiteral("ERTEK"))
      .Osszeg(Hatokor::Oldal)
      .Formatum(QStringLiteral("#,##0.00"))
      .Jobbra();
  return r;
}

std::unique_ptr<Riport> MintaBizonylat(int tetelek) {
  auto r = std::make_unique<Riport>();
  r->DokumentumNev = QStringLiteral("Számla SZ2024/00012");
  r->Parameterek[QStringLiteral("Vevo")] = QStringLiteral("Minta Kereskedő Kft.");
  r->Parameterek[QStringLiteral("Sorszam")] = QStringLiteral("SZ2024/00012");

  auto adatok = std::make_shared<RiportAdatok>(
      QStringList{QStringLiteral("NEV"), QStringLiteral("MENNYISEG"), QStringLiteral("NETTO"), QStringLiteral("AFAKULCS")});
  // Every fourth line, from the second on, has a name too long for its column. Rates alternate
  // from 5: four lines have net amounts of 100, 200, 300 and 400, so 5 % has a base of 400, 27 %
  // one of 600, and the total is 1000.
  for (int i = 0; i < tetelek; ++i) {
    const QString nev = i % 4 == 1 ? QStringLiteral("Hosszú megnevezésű termék %1, amelynek leírása több sorba tördelődik, "
                                                     "mert nem fér el a számára fenntartott oszlopban")
                                         .arg(i + 1)
                                   : QStringLiteral("Termék %1").arg(i + 1);
    adatok->Hozzaad({nev, i + 1, 100.0 * (i + 1), i % 2 ? 27 : 5});
  }
  r->Adatok = adatok;

  r->OldalFejlec.magassag = 10;
  r->OldalFejlec.Szoveg({0, 0, 100, 8}, QStringLiteral("SZÁMLA")).Meret(16).Felkover();
  // The parameter is looked up when the expression is evaluated, not while the report is built.
  r->OldalFejlec.Kifejezes({120, 0, 76, 5}, [](const RiportKornyezet& k) { return k.Parameter(QStringLiteral("Sorszam")); })
      .Nev(QStringLiteral("Sorszam"))
      .Jobbra();

  r->Cim.magassag = 30;
  r->Cim.Doboz({0, 0, 196, 28});
  r->Cim.Szoveg({2, 2, 30, 5}, QStringLiteral("Vevő:")).Felkover();
  r->Cim.Kifejezes({35, 2, 100, 5}, [](const RiportKornyezet& k) { return k.Parameter(QStringLiteral("Vevo")); })
      .Nev(QStringLiteral("Vevo"));
  // The expression gives twelve digits; the thirteenth of an EAN-13 is a check digit computed from
  // them: 34 + 3 × 34 = 136, so 4.
  r->Cim.Vonalkod({140, 2, 50, 16}, VonalkodFajta::Ean13, {}).Kifejezes([](const RiportKornyezet&) {
    return QStringLiteral("599123456789");
  }).Nev(QStringLiteral("Ean"));

  r->OszlopFejlec.magassag = 6;
  r->OszlopFejlec.Szoveg({0, 0, 90, 5}, QStringLiteral("Megnevezés")).Felkover().Keret(KeretAlso);
  r->OszlopFejlec.Szoveg({95, 0, 25, 5}, QStringLiteral("Menny.")).Felkover().Jobbra();
  r->OszlopFejlec.Szoveg({125, 0, 25, 5}, QStringLiteral("Nettó")).Felkover().Jobbra();
  r->OszlopFejlec.Szoveg({155, 0, 41, 5}, QStringLiteral("ÁFA %")).Felkover().Jobbra();

  r->Reszlet.magassag = 5;
  r->Reszlet.Mezo({0, 0, 90, 5}, QStringLiteral("NEV")).Nev(QStringLiteral("Nev")).Nyujthato();
  r->Reszlet.Mezo({95, 0, 25, 5}, QStringLiteral("MENNYISEG")).Jobbra();
  r->Reszlet.Mezo({125, 0, 25, 5}, QStringLiteral("NETTO"), QStringLiteral("#,##0")).Nev(QStringLiteral("Netto")).Jobbra();
  r->Reszlet.Mezo({155, 0, 41, 5}, QStringLiteral("AFAKULCS"), QStringLiteral("0\"%\"")).Jobbra();
  // A long name makes the row taller than 5, so the line takes the height of the band to leave no
  // gap between rows.
  r->Reszlet.Vonal({92, 0, 1, 5}, VonalPozicio::Bal).SavMagassag().Nev(QStringLiteral("Oszlopvonal"));

  // VAT breakdown: one row per rate, from the document's own lines.
  auto afa = std::make_shared<Riport>();
  afa->Cim.magassag = 6;
  afa->Cim.Szoveg({0, 1, 80, 5}, QStringLiteral("ÁFA összesítő")).Felkover();
  afa->Reszlet.magassag = 5;
  afa->Reszlet.Mezo({0, 0, 30, 5}, QStringLiteral("KULCS"), QStringLiteral("0\"%\"")).Nev(QStringLiteral("AfaKulcs"));
  afa->Reszlet.Mezo({35, 0, 40, 5}, QStringLiteral("ALAP"), QStringLiteral("#,##0")).Nev(QStringLiteral("AfaAlap")).Jobbra();

  // Must hold the QR code, which starts at 8 and is 30 high, so ends at 38.
  r->Osszesito.magassag = 40;
  r->Osszesito.Vonal({0, 0, 196, 1}, VonalPozicio::Felso).Dupla();
  r->Osszesito.Szoveg({0, 2, 60, 6}, QStringLiteral("Nettó összesen:")).Felkover();
  r->Osszesito.Elem(ElemFajta::Szoveg, {125, 2, 25, 6})
      .Nev(QStringLiteral("NettoOsszesen"))
      .Mezo(QStringLiteral("NETTO"))
      .Osszeg(Hatokor::Riport)
      .Formatum(QStringLiteral("#,##0 Ft"))
      .Jobbra();
  r->Osszesito.QRKod({160, 8, 30, 30}, {}).Kifejezes([](const RiportKornyezet& k) {
    return QStringLiteral("https://example.invalid/szamla/") + k.Parameter(QStringLiteral("Sorszam")).toString();
  }).Nev(QStringLiteral("QR"));
  // The lambda holds its own shared pointer to the rows, so they live as long as it does. Giving
  // the report other rows later would not change this breakdown.
  r->Osszesito.Alriport(afa, [adatok](const RiportKornyezet&) {
    auto sum = std::make_shared<RiportAdatok>(QStringList{QStringLiteral("KULCS"), QStringLiteral("ALAP")});
    // These rates must match those given to the lines above; a line with another rate would be
    // missing from the breakdown. A rate without lines still gets a row: a single line gives 100
    // for 5 % and 0 for 27 %.
    for (int rate : {5, 27}) {
      double base = 0;
      for (int i = 0; i < adatok->SorSzam(); ++i)
        if (adatok->Ertek(i, QStringLiteral("AFAKULCS")).toInt() == rate)
          base += adatok->Ertek(i, QStringLiteral("NETTO")).toDouble();
      sum->Hozzaad({rate, base});
    }
    return sum;
  });

  r->OldalLablec.magassag = 6;
  r->OldalLablec.Vonal({0, 0, 196, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppFooterVonal"));
  r->OldalLablec.Szoveg({0, 1, 100, 5}, QStringLiteral("TERVANIX Lomvara"));
  r->OldalLablec.Valtozo({150, 1, 46, 5}, RendszerValtozo::OldalPerOsszes).Nev(QStringLiteral("Oldalszam")).Jobbra();
  return r;
}
