#include "tests/sales/szallitolevelteszt.h"

#include "common/beallitasok.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void SzallitolevelTeszt::SetUp() {
  CegTeszt::SetUp();
  Ui().torles();
  Urites({QStringLiteral("devizanem"), QStringLiteral("raktar"), QStringLiteral("termek"), QStringLiteral("ugyfel"),
          QStringLiteral("afakulcs"), QStringLiteral("biztetel"), QStringLiteral("keszletegyenleg"), QStringLiteral("szallitolevel"),
          QStringLiteral("cimbontas"), QStringLiteral("szamla"), QStringLiteral("arajanlat"),
          QStringLiteral("arajanlattetel"), QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"),
          QStringLiteral("bizonylattomb"), QStringLiteral("szallitoiprofil"),
          QStringLiteral("megjegysablon"), QStringLiteral("csoportok")});
  for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                     std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
    Beallitas(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
  Sor(QStringLiteral("devizanem"), {{"id", 1}, {"megnevezes", "HUF"}, {"tizedesear", 0}, {"tizedesresz", 0},
                                    {"tizedesveg", 0}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("afakulcs"), {{"id", 1}, {"rovidnev", "27%"}, {"hosszunev", "27%-os ÁFA"}, {"kulcs", 27}});
  Sor(QStringLiteral("raktar"), {{"id", fo}, {"megnevezes", "Főraktár"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("raktar"), {{"id", masik}, {"megnevezes", "Bolt"}});
  Sor(QStringLiteral("bizonylattomb"), {{"tipus", "Z"}, {"elotag", "SZ"}, {"nyitosorszam", 1}, {"alapertelmezett", "T"}});
  Lekerdezes q(MainConnection);
  const auto ugyfel = [&q](const char* nev, const char* irsz) {
    q.Open(QStringLiteral("insert into ugyfel (szlanev, szlaorszag, szlairsz, szlavaros, szlacim, adoszam, fizmodkod, "
                          "csoport1, kedvezmeny, buildno) values (?, 'Magyarország', ?, 'Szeged', 'Kárász utca 2.', "
                          "'23456787-2-13', 1, 0, 0, 0) returning id"),
           {QString::fromUtf8(nev), QString::fromLatin1(irsz)});
    return q.AsInteger(QStringLiteral("id"));
  };
  vevo = ugyfel("Vevő Kft", "6720");
  masikVevo = ugyfel("Másik Bt", "6721");
  const auto termek = [&q](const char* nev, const char* kod) {
    q.Open(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                          "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles) values "
                          "(?, ?, 'db', 100, 0, 0, 0, 127, 0, 0, 0, 1, 0, 'T') returning id"),
           {QString::fromUtf8(nev), QString::fromLatin1(kod)});
    return q.AsInteger(QStringLiteral("id"));
  };
  alma = termek("Alma", "ALMA");
  korte = termek("Körte", "KORTE");
  Keszlet(alma, 100);
  Keszlet(korte, 100);
  Foablak().EnterNavigacio = false;
  Foablak().FelhasznaloLoginNev = QStringLiteral("raktaros");
  Foablak().FelhasznaloTeljesNev = QStringLiteral("Raktáros Rita");
  Foablak().MennyisegTizedes = 2;
  SzamlaZaroPanel() = nullptr;
}

void SzallitolevelTeszt::TearDown() {
  SzallitolevelMunkaTablakTorlese();
  CegTeszt::TearDown();
}

void SzallitolevelTeszt::Keszlet(int termek, double mennyiseg, int raktar) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                              "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, keszletvaltozas, datum) "
                              "values ('+', 999, ?, ?, 'nyitó', 'db', ?, 0, 0, 0, 0, 0, 1, ?, ?)"),
               {raktar, termek, mennyiseg, mennyiseg, QDate(2000, 1, 1).startOfDay()});
}

void SzallitolevelTeszt::Betoltes(TSzallitolevel& b) {
  ASSERT_TRUE(SzallitolevelBetoltese(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  if (!b.Modositas())
    SzallitolevelFejIras(QStringLiteral("ARFOLYAM"), SzallitolevelArfolyamFelajanlas());
}

int SzallitolevelTeszt::MunkaTetel(int termek, double mennyiseg, double ar, int raktar, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("insert into tempszallitobiztetel (fejtipus, fejid, raktarid, termekid, termeknev, termekkod, mee, "
                        "mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, afakod, "
                        "keszletvaltozas) select 'Z', 0, ?, id, megnevezes, termekkod, 'db', ?, ?, ?, ?, ?, ?, ?, 1, 0 "
                        "from termek where id = ? returning id"),
         {raktar, mennyiseg, ar, ar * 1.27, mennyiseg * ar, mennyiseg * ar * 0.27, mennyiseg * ar * 1.27, ar, termek});
  return q.AsInteger(QStringLiteral("id"));
}

bool SzallitolevelTeszt::Mentes(TSzallitolevel& b) {
  TSzallitolevelFokusz fokusz;
  const bool rendben = SzallitolevelMentes(b, fokusz);
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  return rendben;
}

int SzallitolevelTeszt::UjSzallitolevel(const QList<std::tuple<int, double, double>>& tetelek, int ugyfel) {
  TSzallitolevel b;
  Betoltes(b);
  if (ugyfel > 0)
    EXPECT_TRUE(SzallitolevelUgyfelAdatokBeallitasa(b, ugyfel));
  for (const auto& [termek, mennyiseg, ar] : tetelek)
    MunkaTetel(termek, mennyiseg, ar);
  EXPECT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  return b.MentettID;
}

QVariant SzallitolevelTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

void SzallitolevelTeszt::Beallitas(const QString& kulcs, const QString& ertek) { ASSERT_TRUE(BeallitasIr(kulcs, ertek)); }
