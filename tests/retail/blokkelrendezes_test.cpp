// The receipt printout as plain text: the line primitives, the items in
// their compact, quantity and discount forms, the code and classification
// columns, the collector totals with their notes, the rounded total, the
// simplified invoice's parts and the test page.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "common/afacase.h"
#include "retail/blokkelrendezes.h"
#include "retail/blokknyomt.h"
#include "tests/common/teruletibeallitas.h"

namespace {

QString sp(int n) { return QString(n, QLatin1Char(' ')); }
const QChar kNbsp(0x00A0);

const QStringList kTetelMezok{"TERMEKKOD", "CIKKSZAM",  "TERMEKNEV", "VTSZ",       "MENNYISEG", "MEE",      "ORIGEGYSEGARBRUTTO",
                              "EGYSEGARBRUTTO", "KEDVEZMENY", "BRUTTO", "PGEPGYUJTO", "GYARISZAM", "MEGJEGYZES"};

struct Tetel {
  const char* nev;
  double mennyiseg;
  const char* mee;
  double ar;
  const char* gyujto;
  double kedvezmeny = 0;
  double origAr = 0;
  const char* termekkod = "";
  const char* vtsz = "";
};

class BlokkElrendezesTeszt : public ::testing::Test {
 protected:
  TeruletiBeallitas magyar{Magyar()};

  TBlokkAdatok adatok(const char* tipus, const std::vector<Tetel>& tetelek, double brutto, double fizetendo) {
    TBlokkAdatok a;
    a.fej = {{"KIALLITONEV", "Bolt Kft"},
             {"KIALLITOADATOK", "1011 Budapest, Fő utca 1."},
             {"TIPUSINFO", tipus},
             {"SZAMLASZAM", "NY2026/00042"},
             {"SZAMLASORSZAM", 42},
             {"KELT", QDateTime(QDate(2026, 3, 2), QTime())},
             {"TELJESITES", QDateTime(QDate(2026, 3, 2), QTime())},
             {"UGYFELID", 0},
             {"UGYFELNEV", "Minta Péter"},
             {"BRUTTO", brutto},
             {"FIZETENDO", fizetendo},
             {"FIZMODNYOMT", "készpénz"},
             {"TIZEDESBEALLITASOK", "2200"},
             {"EGYEBINFO", "PONTOSIDO|10:15"}};
    a.tetelek = RiportAdatok(kTetelMezok);
    for (const Tetel& t : tetelek)
      a.tetelek.Hozzaad({t.termekkod, "", QString::fromUtf8(t.nev), t.vtsz, t.mennyiseg, QString::fromUtf8(t.mee),
                         t.origAr ? t.origAr : t.ar, t.ar, t.kedvezmeny, t.mennyiseg * t.ar, t.gyujto, "", ""});
    a.gyujtok = RiportAdatok({"PGEPGYUJTO", "NAVCASEID", "SUMBRUTTO"});
    a.afakulcsok = RiportAdatok({"PGEPGYUJTO", "KULCS", "ROVIDNEV", "HOSSZUNEV"});
    return a;
  }

  QStringList sorok(const TBlokkAdatok& a, bool grafikus = true, int w = 32) {
    e = TBlokkElrendezes();
    e.GrafikusMod = grafikus;
    e.KarakterPerSor = w;
    e.DevizaFelirat = QStringLiteral("Ft");
    e.NyomtatandoPeldany = 2;
    if (!grafikus) {
      e.VezerloMagas = QStringLiteral("\x1b!\x11");
      e.VezerloNormal = QStringLiteral("\x1b!\x01");
    }
    e.TizedesekEsSzelessegek(a);
    e.MemoFeltoltes(a);
    for (const QString& s : e.NyomtatMemo)
      if (s != e.VezerloMagas && s != e.VezerloNormal)
        EXPECT_LE(s.size(), w) << s.toStdString();
    return e.NyomtatMemo;
  }

  TBlokkElrendezes e;
};

QString nbsp(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('_'), kNbsp); }

}  // namespace

TEST_F(BlokkElrendezesTeszt, LinePrimitives) {
  e.KarakterPerSor = 32;
  EXPECT_EQ(TBlokkElrendezes::SzovegIgazit("abc", "jobbra", 6), "   abc");
  EXPECT_EQ(TBlokkElrendezes::SzovegIgazit("abc", "középre", 8), "  abc");
  EXPECT_EQ(TBlokkElrendezes::SzovegIgazit("abc", "balra", 6), "abc");
  EXPECT_EQ(TBlokkElrendezes::SzovegIgazit("abcdef", "jobbra", 4), "abcdef");
  EXPECT_EQ(e.KotojelesKitoltes("NYUGTAMELLÉKLET"), "----" + sp(4) + "NYUGTAMELLÉKLET" + sp(5) + "----");
  EXPECT_EQ(e.KotojelesKitoltes(QString()), QString(32, QLatin1Char('-')));
  EXPECT_EQ(e.KotojelesKitoltes(QString(33, QLatin1Char('x'))), QString(33, QLatin1Char('x')));
  EXPECT_EQ(e.KetoszloposElrendezes("ÖSSZESEN:", "1 000 Ft"), "ÖSSZESEN:" + sp(15) + "1 000 Ft");
  EXPECT_EQ(e.KetoszloposElrendezes(QString(30, QLatin1Char('a')), "12345"), QString(30, QLatin1Char('a')) + "12345");

  e.KarakterPerSor = 10;
  e.WordWrapMemoKalibracio();
  e.PluszMemoSor("egy ketto harom negy");
  e.PluszMemoSor("abcdefghijklmno");
  e.PluszMemoSor("a\r\nb\rc\r\n");
  e.PluszMemoSor(QString());
  e.PluszMemoSor("ab", "középre");
  e.PluszMemoSor("ab", "jobbra");
  EXPECT_EQ(e.NyomtatMemo, QStringList({"egy ketto", "harom negy", "abcdefghij", "klmno", "a", "b", "c", "", "    ab",
                                        "        ab"}));

  e.GrafikusMod = true;
  EXPECT_EQ(e.SPECISajatszamFormat(0, 1234567), nbsp("1_234_567"));
  EXPECT_EQ(e.SPECISajatszamFormat(2, -10), "-10,00");
  e.GrafikusMod = false;
  EXPECT_EQ(e.SPECISajatszamFormat(0, 1234567), "1 234 567");
}

// A receipt annex whole: the issuer centred, the title between dashes, the
// second title; a single item without discount is one line with the name
// cut to W − value width − 3, a quantity of 2 adds the quantity line, a
// discount adds the price before it with the negated percent (also at
// quantity 1); the collectors with their VAT content rate, the total, the
// footer, the number and the time of saving.
TEST_F(BlokkElrendezesTeszt, ReceiptAnnex) {
  TBlokkAdatok a = adatok("N",
                          {{"Nagyon hosszú terméknév a pultnál", 1, "db", 1270, "C"},
                           {"Csavar", 2, "db", 450, "C"},
                           {"Alma", 1, "kg", 450, "A", 10, 500}},
                          2620, 2620);
  a.fej.insert(QStringLiteral("ALSOMEGJEGYZES"), QStringLiteral("Köszönjük a vásárlást!"));
  a.gyujtok.Hozzaad({"A", QVariant(), 450});
  a.gyujtok.Hozzaad({"C", QVariant(), 2170});
  a.afakulcsok.Hozzaad({"A", 5, "5%", "5%-os ÁFA"});
  a.afakulcsok.Hozzaad({"C", 27, "27%", "27%-os ÁFA"});
  const QString vonal(32, QLatin1Char('-'));
  EXPECT_EQ(sorok(a), QStringList({sp(12) + "Bolt Kft",
                                   sp(3) + "1011 Budapest, Fő utca 1.",
                                   "",
                                   "----" + sp(4) + "NYUGTAMELLÉKLET" + sp(5) + "----",
                                   sp(4) + "(Nem adóügyi bizonylat!)",
                                   "",
                                   nbsp("Nagyon hosszú terméknév  1_270 C"),
                                   "Csavar",
                                   "2 db" + sp(8) + "450" + sp(12) + "900 C",
                                   "Alma",
                                   sp(12) + "500 (-10,00%)",
                                   "1 kg" + sp(8) + "450" + sp(12) + "450 A",
                                   vonal,
                                   "A- 4,76%:" + sp(20) + "450",
                                   nbsp("C- 21,26%:") + sp(17) + nbsp("2_170"),
                                   vonal,
                                   "ÖSSZESEN:" + sp(15) + nbsp("2_620 Ft"),
                                   "",
                                   sp(5) + "Köszönjük a vásárlást!",
                                   "",
                                   "BIZONYLATSZÁM:" + sp(6) + "NY2026/00042",
                                   "2026.03.02." + sp(16) + "10:15"}));
}

// The name row's columns: a product code column (at least 9 wide) in front
// of the name turns the compact form off; the classification follows the
// name in parentheses without a code column, on its own line with one.
TEST_F(BlokkElrendezesTeszt, CodeColumnsAndClassification) {
  struct Eset {
    const char* nevSor;
    QStringList tetel;
  };
  const QString menny = "1 db" + sp(6) + "450" + sp(14) + "450 C";
  const Eset esetek[] = {
      {"Termékkód, megnevezés", {"K-1" + sp(7) + "Csavar", menny}},
      {"Megnevezés VTSZ", {"Csavar (7318)" + sp(14) + "450 C"}},
      {"Cikkszám / VTSZ", {sp(9) + "Csavar", "7318", menny}},
  };
  for (const Eset& eset : esetek) {
    SCOPED_TRACE(eset.nevSor);
    Tetel t{"Csavar", 1, "db", 450, "C"};
    t.termekkod = "K-1";
    t.vtsz = "7318";
    TBlokkAdatok a = adatok("N", {t}, 450, 450);
    a.beallitasok.MegnevezesSor = QString::fromUtf8(eset.nevSor);
    const QStringList s = sorok(a);
    const qsizetype elso = s.indexOf(sp(4) + "(Nem adóügyi bizonylat!)") + 2;
    EXPECT_EQ(s.mid(elso, eset.tetel.size() + 1), eset.tetel + QStringList{QString(32, QLatin1Char('-'))});
  }
}

// The collector lines: the VAT content rate, a 0 % key's short name when
// it is the collector's only key, and the note of the VAT case, of an
// exemption or of the reverse charge (on a simplified invoice).
TEST_F(BlokkElrendezesTeszt, CollectorNotes) {
  struct Kulcs {
    const char* rovid;
    const char* hosszu;
  };
  struct Eset {
    const char* nev;
    const char* tipus;
    std::vector<Kulcs> kulcsok;
    std::vector<int> esetek;  // NAVCASEID of the collector rows, 0 = none
    int nyomtVerzio;
    QStringList sorok;
  };
  const QString fad = "E- 0,00% (FAD):" + sp(14) + "100";
  const Eset esetek[] = {
      {"fordított, új", "E", {{"FAD", "Fordított ÁFA"}}, {0}, 2, {fad, "E: \"Fordított adózás\""}},
      {"fordított, régi", "E", {{"FAD", "Fordított ÁFA"}}, {0}, 0, {fad, "E: ÁFA-t a vevő fizeti"}},
      {"mentes", "E", {{"TAM", "Tárgyi adómentes"}}, {0}, 0, {"E- 0,00% (TAM):" + sp(14) + "100", "E: Mentes az adó alól"}},
      {"nyugta mentes", "N", {{"TAM", "Tárgyi adómentes"}}, {0}, 0, {"E- 0,00% (TAM):" + sp(14) + "100"}},
      {"adóeset", "N", {{"TAM", "Tárgyi adómentes"}}, {2}, 0,
       {"E- 0,00% (TAM):" + sp(14) + "100", "E: " + GetAfaCaseReason(2, false, false, true)}},
      {"két adóeset", "N", {{"AAM", "Alanyi adómentes"}, {"TAM", "Tárgyi adómentes"}}, {1, 2}, 0,
       {"E- 0,00%:" + sp(20) + "100", "E: " + GetAfaCaseReason(1, false, false, true), "E- 0,00%:" + sp(20) + "100",
        "E: " + GetAfaCaseReason(2, false, false, true)}},
  };
  for (const Eset& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    TBlokkAdatok a = adatok(eset.tipus, {{"Szerelés", 1, "db", 100, "E"}}, 100, 100);
    a.fej.insert(QStringLiteral("NYOMTVERZIO"), eset.nyomtVerzio);
    for (const Kulcs& k : eset.kulcsok)
      a.afakulcsok.Hozzaad({"E", 0, QString::fromUtf8(k.rovid), QString::fromUtf8(k.hosszu)});
    for (int navcase : eset.esetek)
      a.gyujtok.Hozzaad({"E", navcase ? QVariant(navcase) : QVariant(), 100});
    const QStringList s = sorok(a);
    const qsizetype elso = s.indexOf(eset.sorok[0]);
    ASSERT_GT(elso, 0);
    EXPECT_EQ(s[elso - 1], QString(32, QLatin1Char('-')));
    EXPECT_EQ(s.mid(elso, eset.sorok.size() + 1), eset.sorok + QStringList{QString(32, QLatin1Char('-'))});
  }
}

// A rounded payable amount prints the gross total, the rounding and the
// tall payable line; in direct mode tall lines stand between the control
// lines and two empty lines close the printout.
TEST_F(BlokkElrendezesTeszt, RoundedTotalDirect) {
  const QStringList s = sorok(adatok("N", {{"Kenyér", 1, "db", 998, "C"}}, 998, 1000), false, 40);
  const QString magas = QStringLiteral("\x1b!\x11"), normal = QStringLiteral("\x1b!\x01");
  const qsizetype cim = s.indexOf(QString(6, QLatin1Char('-')) + sp(6) + "NYUGTAMELLÉKLET" + sp(7) + QString(6, QLatin1Char('-')));
  ASSERT_GT(cim, 0);
  EXPECT_EQ(s[cim - 1], magas);
  EXPECT_EQ(s[cim + 1], normal);
  const qsizetype ossz = s.indexOf("ÖSSZESEN:" + sp(25) + "998 Ft");
  ASSERT_GT(ossz, 0);
  EXPECT_EQ(s.mid(ossz, 6), QStringList({"ÖSSZESEN:" + sp(25) + "998 Ft", "Kerekítés:" + sp(26) + "2 Ft", magas,
                                         "FIZETENDŐ:" + sp(22) + "1 000 Ft", normal, ""}));
  EXPECT_EQ(s.mid(s.size() - 3), QStringList({"2026.03.02." + sp(24) + "10:15", "", ""}));
}

// The simplified invoice: its number, both dates when they differ, the
// customer, the column header, the payment, the copies and the serial
// number padded to five digits; a cancelling one names the cancelled.
TEST_F(BlokkElrendezesTeszt, SimplifiedInvoice) {
  TBlokkAdatok a = adatok("E", {{"Csavar", 2, "db", 450, "C"}}, 900, 900);
  a.fej.insert(QStringLiteral("UGYFELADATOK"), QStringLiteral("1111 Budapest, Gyakorló utca 12."));
  QStringList s = sorok(a);
  EXPECT_TRUE(s.filter(QRegularExpression(QStringLiteral("^KELTE:|^TELJESÍTÉS:"))).isEmpty());
  EXPECT_TRUE(s.contains(sp(1) + "A számla 2 példányban készült!"));
  const qsizetype cim = s.indexOf("--" + sp(3) + "EGYSZERŰSÍTETT SZÁMLA" + sp(4) + "--");
  ASSERT_GT(cim, 0);
  EXPECT_EQ(s.mid(cim + 1, 13),
            QStringList({"", "SZÁMLASZÁM:" + sp(9) + "NY2026/00042", "", "Minta Péter", "1111 Budapest, Gyakorló utca 12.",
                         "", QString(32, QLatin1Char('-')), "MEGNEVEZÉS", "MENNYISÉG" + sp(1) + "EGYSÉGÁR" + sp(6) + "ÉRTÉK/GY",
                         QString(32, QLatin1Char('-')), "Csavar", "2 db" + sp(6) + "450" + sp(14) + "900 C",
                         QString(32, QLatin1Char('-'))}));
  EXPECT_TRUE(s.contains("Fizetési mód:" + sp(11) + "készpénz"));
  EXPECT_TRUE(s.contains("BIZONYLATSZÁM:" + sp(13) + "00042"));

  a.fej.insert(QStringLiteral("TELJESITES"), QDateTime(QDate(2026, 3, 1), QTime()));
  a.fej.insert(QStringLiteral("HIVATKOZASJELZO"), QStringLiteral("S"));
  a.fej.insert(QStringLiteral("HIVATKOZASISZAM"), QStringLiteral("E2026/00041"));
  a.beallitasok.MegnevezesSor = QStringLiteral("Termékkód megnevezés");
  s = sorok(a);
  EXPECT_EQ(s.mid(s.indexOf(sp(4) + "(érvénytelenítő számla)"), 7),
            QStringList({sp(4) + "(érvénytelenítő számla)", "", sp(7) + "E2026/00041 számla", sp(8) + "érvénytelenítése", "",
                         "SZÁMLASZÁM:" + sp(9) + "NY2026/00042", "KELTE:" + sp(15) + "2026.03.02."}));
  EXPECT_TRUE(s.contains("TELJESÍTÉS:" + sp(10) + "2026.03.01."));
  EXPECT_TRUE(s.contains("TERMÉKKÓD MEGNEVEZÉS"));
}

// The customer of a receipt annex prints only for a partner (id 1 or more)
// while hiding is off.
TEST_F(BlokkElrendezesTeszt, ReceiptCustomer) {
  const struct {
    int ugyfelId;
    bool rejtes;
    bool latszik;
  } esetek[] = {{0, false, false}, {5, false, true}, {5, true, false}};
  for (const auto& eset : esetek) {
    TBlokkAdatok a = adatok("N", {{"Csavar", 1, "db", 450, "C"}}, 450, 450);
    a.fej.insert(QStringLiteral("UGYFELID"), eset.ugyfelId);
    a.beallitasok.UgyfelRejtes = eset.rejtes;
    EXPECT_EQ(sorok(a).contains(QStringLiteral("Minta Péter")), eset.latszik) << eset.ugyfelId << eset.rejtes;
  }
}

// The test page wraps its hints at three quarters of W; direct printing
// adds the tall-letter and code-page parts, whose table sends the bytes
// 128 to 255 as they are.
TEST_F(BlokkElrendezesTeszt, TestPage) {
  e.KarakterPerSor = 32;
  e.TesztOldalGeneralas(QStringLiteral("852 HUN"));
  QStringList s = e.NyomtatMemo;
  qsizetype tipp = s.indexOf(QString(32, QLatin1Char('-'))) + 1;
  EXPECT_EQ(s.mid(tipp, 2), QStringList({"Ha a fenti kötőjelek nem", "1 sorban láthatók, akkor"}));
  EXPECT_TRUE(s.contains(QString(23, QLatin1Char('-')) + "TESZT-SOR"));
  EXPECT_FALSE(s.contains("Dupla magas"));

  e.GrafikusMod = false;
  e.KarakterPerSor = 40;
  e.VezerloMagas = QStringLiteral("\x1b!\x11");
  e.VezerloNormal = QStringLiteral("\x1b!\x01");
  e.TesztOldalGeneralas(QStringLiteral("437 US"));
  s = e.NyomtatMemo;
  tipp = s.indexOf(QString(40, QLatin1Char('-'))) + 1;
  EXPECT_EQ(s[tipp], "Ha a fenti kötőjelek nem 1");
  for (qsizetype i = tipp; i < tipp + 4; ++i)
    EXPECT_LE(s[i].size(), 30);
  EXPECT_FALSE(s.contains("NYOMTASSA KI EZT AZ OLDALT!"));
  const qsizetype dupla = s.indexOf("Dupla magas");
  EXPECT_EQ(s.mid(dupla - 2, 4), QStringList({"Normál magas", e.VezerloMagas, "Dupla magas", e.VezerloNormal}));
  EXPECT_TRUE(s.contains("Kódkészlet: 437 US"));
  const qsizetype tabla = s.indexOf("  0123456789ABCDEF");
  QByteArray bajtok;
  for (qsizetype i = tabla + 1; i < tabla + 9; ++i)
    bajtok += TBlokkNyomtForm::KarakterKonvertalas(s[i].mid(2), QStringLiteral("Windows"));
  QByteArray vart;
  for (int b = 128; b < 256; ++b)
    vart += char(b);
  EXPECT_EQ(bajtok, vart);
  EXPECT_EQ(s[tabla + 8].left(2), "F-");
  EXPECT_EQ(s.mid(s.size() - 2), QStringList({"", ""}));
}

// The Hungarian letters by the tables of code pages 852 and 437 (look-alikes
// where 437 has none); other settings send the Windows-1250 bytes; what
// 1250 lacks prints as "?".
TEST(BlokkKodlap, HungarianLetters) {
  const QString betuk = QStringLiteral("ÁÉÍÓÖŐÚÜŰáéíóöőúüű");
  const auto bajtok = [](std::initializer_list<int> kodok) {
    QByteArray b;
    for (int k : kodok)
      b += char(k);
    return b;
  };
  EXPECT_EQ(TBlokkNyomtForm::KarakterKonvertalas(betuk, "852 HUN"),
            bajtok({181, 144, 214, 224, 153, 138, 233, 154, 235, 160, 130, 161, 162, 148, 139, 163, 129, 251}));
  EXPECT_EQ(TBlokkNyomtForm::KarakterKonvertalas(betuk, "437 US"),
            bajtok({143, 144, 161, 162, 153, 147, 163, 154, 150, 160, 130, 161, 162, 148, 147, 163, 129, 150}));
  EXPECT_EQ(TBlokkNyomtForm::KarakterKonvertalas(betuk, "Windows"),
            bajtok({0xC1, 0xC9, 0xCD, 0xD3, 0xD6, 0xD5, 0xDA, 0xDC, 0xDB, 0xE1, 0xE9, 0xED, 0xF3, 0xF6, 0xF5, 0xFA, 0xFC,
                    0xFB}));
  EXPECT_EQ(TBlokkNyomtForm::KarakterKonvertalas(QStringLiteral("Ж ok"), "852 HUN"), QByteArray("? ok"));
}
