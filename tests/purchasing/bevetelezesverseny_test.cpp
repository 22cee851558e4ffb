// Two workstations on the real server, the second save started while the
// first holds its transaction: new receipts, one modification, and the
// stock of a storno.
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "tests/purchasing/bevetelezesteszt.h"

namespace {

TMentesProba mentes(const QString& kapcsolat, int bizonylatId) {
  TBevetelezes b;
  b.BizonylatID = bizonylatId;
  TBevetelezesFokusz fokusz;
  return KiallitasMentesProba(*BevetelezesMentesFajta(b, fokusz), kapcsolat);
}

}  // namespace

class BevetelezesVerseny : public BevetelezesTeszt {
 protected:
  // A workstation's working copy on its connection: a new receipt (id 0) or
  // the stored one, with one line of the product added.
  static void munkaPeldany(const QString& kapcsolat, int id, int termek, double mennyiseg) {
    Lekerdezes q(kapcsolat);
    for (const char* tabla : {"tempbevetbizonylat", "tempbevetbiztetel", "tempbevetbizonylatcimbontas"})
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
    q.ExecSQL(QStringLiteral("create temp table tempbevetbizonylat (like bevetbizonylat including defaults)"));
    q.ExecSQL(QStringLiteral("create temp table tempbevetbiztetel (like biztetel including defaults including identity)"));
    q.ExecSQL(QStringLiteral("alter table tempbevetbiztetel alter column datum drop not null"));
    q.ExecSQL(QStringLiteral("create temp table tempbevetbizonylatcimbontas (like cimbontas including defaults)"));
    if (id > 0) {
      q.ExecSQL(QStringLiteral("insert into tempbevetbizonylat select * from bevetbizonylat where id = ?"), {id});
      q.ExecSQL(QStringLiteral("insert into tempbevetbizonylatcimbontas select * from cimbontas where fejtipus = '+' "
                               "and fejid = ?"),
                {id});
    } else {
      q.ExecSQL(QStringLiteral("insert into tempbevetbizonylat (id, kiallitonev, kiallitoadatok, kelt, "
                               "tizedesbeallitasok) values (0, 'Teszt Kft', '', ?, '2000')"),
                {QDate::currentDate().startOfDay()});
      q.ExecSQL(QStringLiteral("insert into tempbevetbizonylatcimbontas (fejid, fejtipus) values (0, '+')"));
    }
    MunkaTetel(termek, mennyiseg, 100, 1, kapcsolat);
    q.ExecSQL(QStringLiteral("update tempbevetbiztetel set keszletvaltozas = mennyiseg"));
  }
};

// The second workstation waits for the first's number series and then takes
// the next number: both receipts are stored, under different numbers.
TEST_F(BevetelezesVerseny, TwoWorkstationsSavingNewReceiptsBothSucceed) {
  munkaPeldany(MainConnection, 0, alma, 2);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, 0, korte, 3);
        elso = mentes(k, 0);
      },
      [&] { masodik = mentes(MainConnection, 0); }));
  EXPECT_GT(elso.ID, 0);
  EXPECT_GT(masodik.ID, 0);
  EXPECT_NE(elso.ID, masodik.ID);
  EXPECT_EQ(Darab(QStringLiteral("select count(distinct id) from bevetbizonylat")), 2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = '+'")), 2);
}

// Of two saves of one modification exactly one succeeds: the second waits
// for the first's lock on the header and then finds it changed.
TEST_F(BevetelezesVerseny, OfTwoSavesOfOneModificationExactlyOneSucceeds) {
  const int id = UjBevetelezes({{alma, 5, 100}});
  munkaPeldany(MainConnection, id, korte, 1);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, id, alma, 9);
        elso = mentes(k, id);
      },
      [&] { masodik = mentes(MainConnection, id); }));
  EXPECT_EQ(elso.ID, id);
  EXPECT_EQ(masodik.ID, 0);
  EXPECT_TRUE(masodik.Elutasitva);
  EXPECT_EQ(masodik.Uzenet, QStringLiteral("Ezt a bevételezést egy másik felhasználó módosította, így a mentés nem "
                                           "lehetséges!"));
  EXPECT_EQ(Darab(QStringLiteral("select buildno from bevetbizonylat where id = ?"), {id}), 1);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 9);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, korte), 0);
}

// Two storno receipts of the same stock: the second waits for the first's
// stock lock, then sees the stock the first left and is refused.
TEST_F(BevetelezesVerseny, NegativeStockIsCheckedUnderTheStockLock) {
  UjBevetelezes({{alma, 3, 100}});
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  munkaPeldany(MainConnection, 0, alma, -2);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, 0, alma, -2);
        elso = mentes(k, 0);
      },
      [&] { masodik = mentes(MainConnection, 0); }));
  EXPECT_GT(elso.ID, 0);
  EXPECT_EQ(masodik.ID, 0);
  EXPECT_EQ(masodik.Uzenet, QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"));
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 1);
}

// A receipt of an incoming invoice, while another workstation stored a
// receipt of the same invoice after this one was loaded: the save is refused
// and, after the rollback, asks again whether to receive the invoice once
// more. No stores nothing; Yes stores the second receipt.
TEST_F(BevetelezesVerseny, AReceiptOfAnInvoiceReceivedMeanwhileAsksAgainOutsideTheTransaction) {
  Beallitas(QStringLiteral("Bevét mentés nyomtatás kérdés"), QStringLiteral("0"));
  const int szamla = BejovoSzamla(QStringLiteral("HUF"), 1, QDate::currentDate());
  BejovoTetel(szamla, alma, 5, 100, 127);
  TBevetelezes b;
  b.ForrasID = szamla;
  b.ForrasTipus = BevetelezesForrasBejovoSzamla;
  b.ForrasArfolyam = 1;
  Betoltes(b);
  const double keszlet = KeszletLekerdezes(fo, alma);
  // Stored by another workstation.
  Sor(QStringLiteral("bevetbizonylat"), {{"id", 50}, {"bejszlaid", szamla}});
  const QString kerdes = QStringLiteral("A bejövő számlához már tartozik bevételezés!\r\rBiztosan szeretne ismét a "
                                        "bejövő számlához bevételezést rögzíteni?");
  for (const QMessageBox::StandardButton valasz : {QMessageBox::No, QMessageBox::Yes}) {
    SCOPED_TRACE(valasz == QMessageBox::Yes ? "yes" : "no");
    Ui().torles();
    Ui().valaszok = {valasz};
    TBevetelezesFokusz fokusz;
    EXPECT_EQ(BevetelezesMentes(b, fokusz), valasz == QMessageBox::Yes);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kerdes});
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat where bejszlaid = ?"), {szamla}),
              valasz == QMessageBox::Yes ? 2 : 1);
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), keszlet + (valasz == QMessageBox::Yes ? 5 : 0));
  }
}
