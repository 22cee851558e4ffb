// The product-fee code tables: the stored form of each kind, the pick lists
// as the first EPR segment and the year build them, the row lookup and the
// name offers, and the rate and clause offers of a code.
#include <gtest/gtest.h>

#include "reports/termekdijkodok.h"

namespace {

// Splitting keeps empty parts, so "602--" gives "602" and two empty segments, and "" gives one
// empty segment instead of an empty list.
QStringList reszek(const char* kod) { return QString::fromUtf8(kod).split(QLatin1Char('-')); }

// The shape of a list as text: its header, then the codes of its rows,
// a group's codes in brackets ("Fej:|[10 11] 99").
QString szerkezet(const QList<TKodListaSor>& sorok, int szelesseg) {
  QStringList l;
  // A group row is written as its own rows in brackets, by recursion; its caption is left out. A
  // plain row contributes the first szelesseg characters of its caption, which is where the code
  // stands, so "602 - Motor..." cut at 3 gives "602".
  for (const TKodListaSor& s : sorok)
    l << (s.Csoport() ? QLatin1Char('[') + szerkezet(s.Sorok, szelesseg) + QLatin1Char(']')
                      : s.Felirat.left(szelesseg));
  // With no rows the join is an empty text, so an empty list would show as its header and a bare
  // bar.
  return l.join(QLatin1Char(' '));
}
// Puts the header in front once; the nested groups go through the overload for rows, which knows
// no header.
QString szerkezet(const TKodLista& lista, int szelesseg) {
  return lista.Fejlec + QLatin1Char('|') + szerkezet(lista.Sorok, szelesseg);
}

}  // namespace

// Each kind stores its segments in its own form and cuts them back at the
// same places.
TEST(TermekdijKodok, StoredFormOfEachKind) {
  // The dashes in reszek are just the notation of the table; ktkod is what is stored. E drops all
  // separators, C joins its first two segments ("1" and "23" to "123") and keeps the other dashes,
  // and T and H keep all of theirs.
  const struct {
    const char* tipus;
    const char* reszek;
    const char* ktkod;
  } esetek[] = {
      {"T", "603-01-B1", "603-01-B1"},
      {"E", "11-01-10-1-1", "11011011"},
      {"C", "1-23-45-67", "123-45-67"},
      {"H", "1-234-567", "1-234-567"},
  };
  // The stored form is checked in both directions. Cutting it back must rely on the segment widths
  // of the kind: "11011011" has no separator and has to fall apart at 2, 4, 6 and 7 characters.
  for (const auto& e : esetek) {
    const TTermekdijFajta& f = TermekdijFajta(QString::fromLatin1(e.tipus));
    EXPECT_EQ(f.Tipus, QLatin1Char(e.tipus[0]));
    EXPECT_EQ(KtkodOsszeallitas(f, reszek(e.reszek)), QString::fromLatin1(e.ktkod)) << e.tipus;
    EXPECT_EQ(KtkodReszekre(f, QString::fromLatin1(e.ktkod)), reszek(e.reszek)) << e.tipus;
  }
  // An unknown letter gives the EPR kind, so a caller gets a usable kind and not an error.
  EXPECT_EQ(TermekdijFajta(QStringLiteral("X")).Nev, QStringLiteral("EPR díj"));
  QStringList nevek;
  for (const TTermekdijFajta& f : TermekdijFajtak())
    nevek << f.Nev;
  // Compared as an ordered list, so moving a kind within the table fails here as well as renaming
  // one.
  EXPECT_EQ(nevek, (QStringList{QStringLiteral("Termék"), QStringLiteral("EPR díj"), QStringLiteral("Csomagolószer"),
                                QStringLiteral("Hulladék")}));
}

// The built EPR lists follow the first segment (a waste code as its
// product code) and, for batteries, the year.
TEST(TermekdijKodok, ListsFollowTheFirstSegmentAndTheYear) {
  // The rows shared by the codes 11, 51 and 52. The header is left out because 52 has another one
  // over the same rows.
  const QString csomagolas2 = QStringLiteral(
      "[01 02 03 04 05 06 07 08 09 17 19] [20 21 22 29] [40 41 49] [50 51 59] [60 61 69] "
      "[70 71 72 79] [80 81 82 83 84 85 86 90 91 92 93 94 95 96 97 98] [99]");
  // Here the header is part of the text, since the three cases that use it expect the same one.
  // One of them has an empty first segment, which therefore falls back to the packaging list.
  const QString csomagolas3 =
      QStringLiteral("Csomagolás és hulladéka:|[10 11 12 13 14] [20] [40 41 42 43 44 45 46 47] [50] [90]");
  // The pairs 15 and 55, and 11 and 51, must give equal lists: the waste code is the product code
  // plus 40. For batteries the year decides: 2025 gives four plain rows, 2026 gives six groups.
  // The cases with an empty elso from EPR4 on are lists whose content does not need a first
  // segment.
  const struct {
    TKodListaNev lista;
    const char* elso;
    int ev;
    QString vart;
  } esetek[] = {
      {TKodListaNev::EPR2, "15", 2026, QStringLiteral("Gépjármű és hulladéka:|10 20 30")},
      {TKodListaNev::EPR3, "15", 2026,
       QStringLiteral("Gépjármű és hulladéka:|[10 11 12 13 14 15] [20 21 22 23 24 25] 99")},
      {TKodListaNev::EPR3, "55", 2026,
       QStringLiteral("Gépjármű és hulladéka:|[10 11 12 13 14 15] [20 21 22 23 24 25] 99")},
      {TKodListaNev::EPR2, "14", 2025, QStringLiteral("Elem, akkumulátor és hulladéka:|10 40 50 99")},
      {TKodListaNev::EPR2, "54", 2026,
       QStringLiteral("Elem, akkumulátor és hulladéka:|[11 12 13 14 15 16] [21 22 23 24 25 26] [31 32 33 34 35 36] "
                      "[41 42 43 44 45 46] [51 52 53] [61 62 63 64 65 94 95 96 97 98 99]")},
      {TKodListaNev::EPR2, "11", 2026, QStringLiteral("Csomagolás és hulladéka:|") + csomagolas2},
      {TKodListaNev::EPR2, "51", 2026, QStringLiteral("Csomagolás és hulladéka:|") + csomagolas2},
      {TKodListaNev::EPR2, "52", 2026,
       QStringLiteral("Egyes egyszer használatos műanyagtermék és hulladéka:|") + csomagolas2},
      {TKodListaNev::EPR3, "11", 2026, csomagolas3},
      {TKodListaNev::EPR3, "51", 2026, csomagolas3},
      {TKodListaNev::EPR3, "", 2026, csomagolas3},
      {TKodListaNev::EPR3, "18", 2026, QStringLiteral("Reklámhordozó papír és hulladéka:|00 99")},
      {TKodListaNev::EPR4, "", 2026, QStringLiteral("Kötelezettségteljesítési kód:|1 2 A B C D [A C D E F G H]")},
      {TKodListaNev::EPR5, "", 2026, QStringLiteral("Származást jelölő kód:|1 2 3 5 6 7 8 [M U X]")},
      {TKodListaNev::KT3, "", 2026, QStringLiteral("Termék származása:|B1 B2 B3 B4 B5 K1 K2")},
  };
  for (const auto& e : esetek) {
    // The codes of EPR4 and EPR5 are one character long. Cutting them at 2 would take the blank
    // after the code into the text and the comparison would fail.
    const int szelesseg = e.lista == TKodListaNev::EPR4 || e.lista == TKodListaNev::EPR5 ? 1 : 2;
    EXPECT_EQ(szerkezet(TermekdijKodLista(e.lista, QString::fromLatin1(e.elso), e.ev), szelesseg), e.vart)
        << int(e.lista) << " " << e.elso << " " << e.ev;
  }
  // Counts the codes inside the groups for the product code 14. The battery case above went
  // through the waste code 54, whose groups hold 4 times 6, then 3 and 11 codes, so the same 38 is
  // expected here.
  int kodok = 0;
  for (const TKodListaSor& csoport : TermekdijKodLista(TKodListaNev::EPR2, QStringLiteral("14"), 2026).Sorok)
    kodok += int(csoport.Sorok.size());
  EXPECT_EQ(kodok, 38);
  // The segment index counts from 0. No list belongs to the first segment of C, and index 3 is
  // past the three segments of T; both give an empty optional. Index 3 of E is its fourth segment.
  EXPECT_FALSE(SzegmensLista(QLatin1Char('C'), 0));
  EXPECT_FALSE(SzegmensLista(QLatin1Char('T'), 3));
  EXPECT_EQ(SzegmensLista(QLatin1Char('E'), 3), TKodListaNev::EPR4);
}

// The row of a code, through groups and past them; rows known by their
// code alone are found too.
TEST(TermekdijKodok, RowOfACodeAndTheNamesOffered) {
  // Called without a first segment and a year, which this list does not need; the defaults stand
  // in for them.
  const TKodLista kt1 = TermekdijKodLista(TKodListaNev::KT1);
  // Blanks around a code are ignored, and an unknown or empty code gives an empty text. "99"
  // stands after two groups in its list, so the search must go on at the outer level once the
  // groups are done, while "81" and "13" are found inside a group. "02" has no name, so its row is
  // the bare code.
  const struct {
    QString kod;
    TKodLista lista;
    QString vart;
  } esetek[] = {
      {QStringLiteral(" 602 "), kt1, QStringLiteral("602 - Motor- és sebességváltó-olajok")},
      {QStringLiteral("V03"), kt1,
       QStringLiteral(
           "V03 - Vtsz 8711 60, Elektromos hajtómotorral működő motorkerékpár (segédmot., moped, oldalkocsis "
           "is)")},
      {QStringLiteral("999"), kt1, QString()},
      {QString(), kt1, QString()},
      {QStringLiteral("99"), TermekdijKodLista(TKodListaNev::EPR3, QStringLiteral("15")),
       QStringLiteral("99 - hulladékká vált gépjármű")},
      {QStringLiteral("02"), TermekdijKodLista(TKodListaNev::EPR2, QStringLiteral("11")), QStringLiteral("02")},
      {QStringLiteral("81"), TermekdijKodLista(TKodListaNev::EPR2, QStringLiteral("11")),
       QStringLiteral("81 - társított: papír és karton/műanyag, ebből készült rétegzett italkarton")},
      {QStringLiteral("13"), TermekdijKodLista(TKodListaNev::EPR2, QStringLiteral("14"), 2026),
       QStringLiteral("13 - újratölthető, Li-alapú")},
      {QStringLiteral("A"), TermekdijKodLista(TKodListaNev::EPR4),
       QStringLiteral("A - a kiterjesztett gyártói felelősségi díj nem került megfizetésre (22. § szerint)")},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(GetMenupontMegnevezes(e.kod, e.lista), e.vart) << e.kod.toStdString();

  // In the first case mid(6) cuts off "311 - ", three characters of code and three of separator.
  // An exception in brackets stays when it stands alone, but a text with ", kivéve" ends at that
  // comma, and the brackets after it go too: "Doboz, kivéve fedél (kivéve a csat)" becomes
  // "Doboz".
  const struct {
    QString szoveg;
    QString vart;
  } nevek[] = {
      {GetMenupontMegnevezes(QStringLiteral("311"), kt1).mid(6),
       QStringLiteral("15 mikronnál vékonyabb műanyag hordtasak")},
      {QStringLiteral("Motor- és sebességváltó-olajok"), QStringLiteral("Motor- és sebességváltó-olajok")},
      {QStringLiteral("Ipari olajok (kivéve emulziók)"), QStringLiteral("Ipari olajok (kivéve emulziók)")},
      {QStringLiteral("Doboz, kivéve fedél (kivéve a csat)"), QStringLiteral("Doboz")},
      {QString(), QString()},
  };
  for (const auto& n : nevek)
    EXPECT_EQ(TermekNevFelajanlas(n.szoveg), n.vart);
  EXPECT_EQ(EPRNevFelajanlas(QStringLiteral("11 - csomagolás")), QStringLiteral("EPR díj (csomagolás)"));
  // The hyphen in "-zsír" must survive: just the separator after the code is cut, not whatever
  // looks like one later in the name.
  EXPECT_EQ(EPRNevFelajanlas(QStringLiteral("19 - sütőolaj és -zsír")), QStringLiteral("EPR díj (sütőolaj és -zsír)"));
  // A text without a code in front, such as the header of a list, offers no name.
  EXPECT_EQ(EPRNevFelajanlas(QStringLiteral("Termékkódok")), QString());
}

// The statutory rates: the KT table by the first segment, the EPR
// categories by the code and the year (the old battery categories and the
// old advertising-paper rate before 2026).
TEST(TermekdijKodok, RateOffers) {
  // kategoria is compared for the E rows alone; in the others it is an unused empty text. An E row
  // with an empty category also expects no rate. The battery rows keep their rate over the year
  // change and change category, as 14-10 goes from A01 to A11 at 160, while 18-00 keeps R01 and
  // drops from 204 to 94. The waste codes 51, 55 and 61 offer nothing.
  const struct {
    char tipus;
    const char* kod;
    int ev;
    const char* kategoria;
    int dijtetel;  // -1: none offered
  } esetek[] = {
      {'T', "701-01-B1", 2026, "", 11},          {'T', "702-01-B1", 2026, "", 57},
      {'T', "604-73-K1", 2026, "", 114},         {'T', "301-01-B1", 2026, "", 1900},
      {'T', "311-01-B1", 2026, "", -1},          {'E', "11-01-10-1-1", 2026, "M01", 219},
      {'E', "11-01-90-1-1", 2026, "", -1},       {'E', "11-99-10-1-1", 2026, "X01", 129},
      {'E', "11-88-10-1-1", 2026, "K01", 191},   {'E', "11-30-10-1-1", 2026, "", -1},
      {'E', "12-41-60-1-1", 2026, "SUP01", 113}, {'E', "12-01-60-1-1", 2026, "SUP01", 113},
      {'E', "12-99-10-1-1", 2026, "K01", 191},   {'E', "12-22-10-1-1", 2026, "P01", 173},
      {'E', "13-10-10-1-1", 2026, "E01", 116},   {'E', "13-42-10-1-1", 2026, "E05", 63},
      {'E', "13-10-99-1-1", 2026, "", -1},       {'E', "14-10-10-1-1", 2025, "A01", 160},
      {'E', "14-10-10-1-1", 2026, "A11", 160},   {'E', "14-40-10-1-1", 2025, "A02", 239},
      {'E', "14-40-10-1-1", 2026, "A51", 239},   {'E', "14-50-10-1-1", 2025, "A03", 390},
      {'E', "14-50-10-1-1", 2026, "A41", 390},   {'E', "14-10-99-1-1", 2026, "", -1},
      {'E', "15-10-10-1-1", 2026, "J01", 36},    {'E', "15-10-99-1-1", 2026, "", -1},
      {'E', "16-20-10-1-1", 2026, "G01", 137},   {'E', "17-10-10-1-1", 2026, "I01", 128},
      {'E', "18-00-00-1-1", 2025, "R01", 204},   {'E', "18-00-00-1-1", 2026, "R01", 94},
      {'E', "19-10-10-1-1", 2026, "Z01", 62},    {'E', "20-21-10-1-1", 2026, "T01", 164},
      {'E', "21-00-10-1-1", 2026, "B01", 51},    {'E', "51-01-10-1-1", 2026, "", -1},
      {'E', "55-10-10-1-1", 2026, "", -1},       {'E', "61-00-10-1-1", 2026, "", -1},
      {'C', "1-23-45-67", 2026, "", -1},         {'H', "1-234-567", 2026, "", -1},
  };
  for (const auto& e : esetek) {
    const QStringList r = reszek(e.kod);
    // The rate takes the segments as a list, the category below takes the joined code, so both are
    // fed from the same split.
    const std::optional<int> d = DijtetelFelajanlas(QLatin1Char(e.tipus), r, e.ev);
    // The missing rate is turned into -1 so that one comparison covers both outcomes; no expected
    // rate is negative.
    EXPECT_EQ(d.value_or(-1), e.dijtetel) << e.kod << " " << e.ev;
    // Joining without a separator gives the stored form of an EPR code, "11-01-10-1-1" as
    // "11011011".
    if (e.tipus == 'E')
      EXPECT_EQ(EPRDijkategoria(r.join(QString()), e.ev), QString::fromLatin1(e.kategoria)) << e.kod << " " << e.ev;
  }
}

// The clause by the second KT segment, or by the EPR product stream and
// its obligation; other kinds keep theirs.
TEST(TermekdijKodok, ClauseOffers) {
  // Ends with the open bracket on purpose: the cases append the paragraph and the closing bracket,
  // which differ with the obligation letter.
  const QString nemFizetett = QStringLiteral("A kiterjesztett gyártói felelősségi díj nem került megfizetésre (");
  const QString elado = QStringLiteral("A kiterjesztett gyártói felelősségi díj megfizetése az eladót terheli.");
  // The mark [TERMEKDIJ] stays in the offered text, because the offer knows the code and not the
  // amount. For T an empty second segment gets the same clause as "01". For E the letters A to D
  // pick the paragraph on a product stream, but the waste code 51 with A gets the clause of the
  // seller.
  const struct {
    char tipus;
    const char* kod;
    QString vart;
  } esetek[] = {
      {'T', "604-73-K1",
       QStringLiteral("Az egyéb kőolajtermék vevője nem termékdíj-kötelezett, a bruttó árból [TERMEKDIJ] termékdíj "
                      "átvállalásra került!")},
      {'T', "602-77-B1",
       QStringLiteral("A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés a) pontja alapján szerződéssel "
                      "átvállalásra került!")},
      {'T', "602-78-B1",
       QStringLiteral("A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés b) pontja alapján szerződéssel "
                      "átvállalásra került!")},
      {'T', "602-8V-B1", QStringLiteral("A termékdíj visszaigénylését az eladó igénybe veszi!")},
      {'T', "602-01-B1", QStringLiteral("A termékdíj összege a bruttó árból [TERMEKDIJ]")},
      {'T', "602--", QStringLiteral("A termékdíj összege a bruttó árból [TERMEKDIJ]")},
      {'E', "11-01-10-A-1", nemFizetett + QStringLiteral("22. § szerint)")},
      {'E', "14-10-10-B-1", nemFizetett + QStringLiteral("22. §/A szerint)")},
      {'E', "21-00-10-C-1", nemFizetett + QStringLiteral("22. §/C szerint)")},
      {'E', "13-10-10-D-1", nemFizetett + QStringLiteral("22. §/D szerint)")},
      {'E', "11-01-10-2-1", elado},
      {'E', "11-01-10-1-1", elado},
      {'E', "51-01-10-A-1", elado},
  };
  // A missing clause becomes "<nincs>", so a failure prints a readable text and the remaining
  // cases still run.
  for (const auto& e : esetek)
    EXPECT_EQ(ZaradekFelajanlas(QLatin1Char(e.tipus), reszek(e.kod)).value_or(QStringLiteral("<nincs>")), e.vart)
        << e.kod;
  // An empty optional is different from an empty clause: it tells the caller that there is nothing
  // to put in place of the present text.
  EXPECT_FALSE(ZaradekFelajanlas(QLatin1Char('C'), reszek("1-23-45-67")));
  EXPECT_FALSE(ZaradekFelajanlas(QLatin1Char('H'), reszek("1-234-567")));
}
