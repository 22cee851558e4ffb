/*
 * Gives the sales tests a company with a small fixed set of master data and two ways to obtain a
 * document: written straight into the stored tables by Tarolt, or loaded into a kind's working
 * tables by Betoltes and Uj. SetUp empties the tables first, so the ids that tests write as
 * literals point to the rows inserted here. Header fields and lines then live in the working
 * tables, addressed by kind, and Mentes hands the loaded document to SzolgMentes.
 */
#include "tests/sales/szolgteszt.h"

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void SzolgTeszt::SetUp() {
  CegTeszt::SetUp();
  Urites({QStringLiteral("dijbekero"), QStringLiteral("dijbekerotetel"), QStringLiteral("teljigazolas"),
          QStringLiteral("teljigazolastetel"), QStringLiteral("cimbontas"), QStringLiteral("megrendeles"),
          QStringLiteral("megrendelestetel"), QStringLiteral("ugyfel"), QStringLiteral("termek"),
          QStringLiteral("fizmod"), QStringLiteral("csoportok"), QStringLiteral("devizanem"),
          QStringLiteral("arfolyam"), QStringLiteral("megjegysablon"), QStringLiteral("arajanlat"),
          QStringLiteral("arajanlattetel"), QStringLiteral("munkalap"), QStringLiteral("biztetel"),
          QStringLiteral("fenykepek")});
  // No ids are given here, yet helpers and tests use 1, 2 and 3 for these rows. Insertion order
  // within a table therefore matters: append new rows after the existing ones.
  Sor(QStringLiteral("devizanem"), {{"megnevezes", "HUF"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("devizanem"), {{"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2}, {"tizedesveg", 2}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "átutalás"}, {"alapertelmezett", "T"}, {"esedekesseg", 8}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "készpénz"}, {"kp", "T"}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Qvik"}, {"qrcode", "T"}});
  for (const char* nev : {"Alma", "Körte"})
    Sor(QStringLiteral("termek"), {{"megnevezes", QString::fromUtf8(nev)}, {"mee", "db"}, {"afakod", 1}});
  Sor(QStringLiteral("ugyfel"), {{"szlanev", "Vevő Kft"},
                                 {"szlaorszag", "Magyarország"},
                                 {"szlairsz", "1111"},
                                 {"szlavaros", "Budapest"},
                                 {"szlacim", "Fő utca 1."},
                                 {"adoszam", "12345678-2-41"},
                                 {"megjegyzesszla", "Számlára: PO-7"}});
  // Unlike partner 1, this one is abroad and has neither a tax number nor an invoice note.
  Sor(QStringLiteral("ugyfel"), {{"szlanev", "Másik Bt"},
                                 {"szlaorszag", "Ausztria"},
                                 {"szlairsz", "1010"},
                                 {"szlavaros", "Wien"},
                                 {"szlacim", "Ring 1"}});
  for (const auto& [kulcs, ertek] :
       {std::pair{"CEG_NEV", "Teszt Cég Kft"}, std::pair{"CEG_IRSZ", "1000"}, std::pair{"CEG_VAROS", "Budapest"},
        std::pair{"CEG_CIM", "Kő utca 2."}, std::pair{"CEG_ADOSZAM", "11111111-2-42"}})
    BeallitasIr(QString::fromLatin1(kulcs), QString::fromUtf8(ertek));
  Foablak().EnterNavigacio = false;
  Foablak().FoDevizanem = QStringLiteral("HUF");
  // Tests compare the recorded messages as whole lists or from index 0, so nothing from the setup
  // may remain among them.
  Ui().torles();
}

// Clears all three kinds whichever one the test loaded, so a test need not tidy up after Betoltes.
void SzolgTeszt::TearDown() {
  SzolgMunkaTablakTorlese(DijbekeroFajta());
  SzolgMunkaTablakTorlese(TigFajta());
  SzolgMunkaTablakTorlese(AjanlatFajta());
  CegTeszt::TearDown();
}

// The ids select the mode. All zero starts a new document; bizonylatId 0 with a forrasId makes one
// from that source, or copies a document of the same kind when forrasTipus is empty; equal ids, as
// in (6, 6), edit the stored document. A failed load is only an EXPECT, so the test runs on with
// b.
TSzolgBizonylat SzolgTeszt::Betoltes(const TSzolgFajta& f, int bizonylatId, int forrasId, const QString& forrasTipus,
                                     const QString& lista) {
  TSzolgBizonylat b(f);
  b.BizonylatID = bizonylatId;
  b.ForrasID = forrasId;
  b.ForrasTipus = forrasTipus;
  b.ForrasIDLista = lista;
  EXPECT_TRUE(SzolgBizonylatBetoltese(b));
  return b;
}

TSzolgBizonylat SzolgTeszt::Uj(const TSzolgFajta& f, const QList<std::tuple<int, double, double>>& tetelek) {
  TSzolgBizonylat b = Betoltes(f);
  EXPECT_TRUE(SzolgUgyfelAdatokBeallitasa(f, 1, 0, false));
  // A preset issuer name is kept; the fallback fills only an empty one.
  if (SzolgFejErtek(f, QStringLiteral("KIALLITONEV")).toString().isEmpty())
    SzolgFejIras(f, QStringLiteral("KIALLITONEV"), QStringLiteral("Teszt Cég Kft"));
  for (const auto& [termek, mennyiseg, ar] : tetelek)
    MunkaTetel(f, termek, mennyiseg, ar);
  return b;
}

// Adds a line by selecting from termek, so an unknown product id inserts nothing. VAT is fixed at
// 27%: quantity 2 at 100 gives net 200, VAT 54 and gross 254. The eight amounts are bound in
// column order, the product id last for the where clause.
int SzolgTeszt::MunkaTetel(const TSzolgFajta& f, int termek, double mennyiseg, double ar) {
  const double netto = mennyiseg * ar;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into ") + f.TetelMunka().mid(1) +
             QStringLiteral(
                 " (fejid, termekid, termeknev, mee, mennyiseg, egysegarnetto, egysegarbrutto, origegysegarnetto, "
                 "origegysegarbrutto, netto, afa, brutto, afakod) select 0, id, megnevezes, 'db', ?, ?, ?, ?, ?, ?, "
                 "?, ?, 1 from termek where id = ? returning id"),
         {mennyiseg, ar, ar * 1.27, ar, ar * 1.27, netto, netto * 0.27, netto * 1.27, termek});
  return q.AsInteger(QStringLiteral("id"));
}

// Header totals are not derived from the lines; a test that needs them passes netto, afa and
// brutto in fej.
int SzolgTeszt::Tarolt(const TSzolgFajta& f, int id, const QVariantMap& fej,
                       const QList<std::pair<int, double>>& tetelek) {
  QVariantMap sor{{"id", id},
                  {"ugyfelid", 1},
                  {"ugyfelnev", "Vevő Kft"},
                  {"kelt", QDate::currentDate().addDays(-10)},
                  {"devizanem", "HUF"},
                  {"tizedesbeallitasok", "2000"},
                  {"nyelvelso", 1},
                  {"nyelvmasod", 1},
                  {"kiallitonev", "Teszt Cég Kft"}};
  if (f.Fizetes)
    sor.insert(QStringLiteral("fizmodkod"), 1);
  if (f.Fizetes || !f.ErvenyessegBeallitas.isEmpty())
    sor.insert(QStringLiteral("esedekesseg"), QDate::currentDate().addDays(-2));
  // Runs after all defaults, so the caller can replace any of them, even with a null. Keys must be
  // lower case to hit the default instead of adding a second entry.
  for (auto it = fej.begin(); it != fej.end(); ++it)
    sor.insert(it.key(), it.value());
  Sor(f.Tabla.toLower(), sor);
  // Every line costs 100 net per unit: quantity 5 gives 500, 135 and 635. Any product id other
  // than 1 is named "Körte".
  for (const auto& [termek, mennyiseg] : tetelek)
    Sor(f.TetelTabla().toLower(), {{"fejid", id},
                                   {"termekid", termek},
                                   {"termeknev", termek == 1 ? "Alma" : "Körte"},
                                   {"mee", "db"},
                                   {"mennyiseg", mennyiseg},
                                   {"egysegarnetto", 100},
                                   {"egysegarbrutto", 127},
                                   {"origegysegarnetto", 100},
                                   {"origegysegarbrutto", 127},
                                   {"netto", 100 * mennyiseg},
                                   {"afa", 27 * mennyiseg},
                                   {"brutto", 127 * mennyiseg},
                                   {"afakod", 1}});
  // Documents of different kinds may share an id, so the row carries the kind's letter beside it.
  Sor(QStringLiteral("cimbontas"),
      {{"fejid", id}, {"fejtipus", f.Betu}, {"vevoadatok", "T"}, {"vevo_orszag", "Magyarország"}});
  return id;
}

// A missing row and a NULL column both come back as null, and toInt() turns either into 0.
QVariant SzolgTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

// Passes the payment request's form name whatever the kind of b.
bool SzolgTeszt::Mentes(TSzolgBizonylat& b, double arfolyam) {
  return SzolgMentes(b, QStringLiteral("DijbekeroKiallitForm"), arfolyam, fokusz);
}
