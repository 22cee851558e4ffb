// Two workstations on the real server, the second step started while the
// first holds its transaction: a storno or correction racing another, a
// master row deleted during a save, a stuck lock holder, and automatic
// assembly refused inside the save.
#include <QTimer>

#include "common/beallitasok.h"
#include "common/kiegyenlites.h"
#include "common/kiallitasmentes.h"
#include "documents/szamlamentes.h"
#include "masterdata/nyilvtorles.h"
#include "tests/szamlamentes/szamlateszt.h"

namespace {

const QString kEredeti = QStringLiteral("E/1");

}  // namespace

class MentesVerseny : public SzamlaTeszt {
 protected:
  void SetUp() override {
    SzamlaTeszt::SetUp();
    Sor(QStringLiteral("termek"), {{"id", 2}, {"megnevezes", "Anya"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"}});
  }
  void TearDown() override {
    KiallitasZarVarakozasMs() = 5000;
    SzamlaTeszt::TearDown();
  }

  // The cancelled or corrected invoice: two of product 1 sold, stock -2.
  void EredetiSzamla() {
    Urites({QStringLiteral("szamla"), QStringLiteral("biztetel"), QStringLiteral("cimbontas")});
    Sor(QStringLiteral("szamla"), {{"szamlaszam", kEredeti}, {"szamlaev", QDate::currentDate().year()},
                                   {"kelt", QDate::currentDate()}, {"tipusinfo", "G"}, {"ugyfelid", 1},
                                   {"keszletkezeles", "T"}});
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", 1},
                                     {"mennyiseg", 2}, {"keszletvaltozas", -2}, {"afakod", 1}});
  }
  // A storno ("S") or correction ("H") of it in the connection's working
  // tables, with the negated line.
  static void Hivatkozo(const QString& kapcsolat, const QString& jelzo) {
    MunkaSzamla(kapcsolat);
    Fej({{"hivatkozasiszam", kEredeti}, {"hivatkozasjelzo", jelzo}}, kapcsolat);
    Tetel(-2, -200, kapcsolat);
    Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update tempszamlatetel set keszletvaltozas = 0 - mennyiseg"));
  }
  static int Mentes(const QString& kapcsolat) {
    TSzamlaKiallitAllapot a;
    a.Arfolyam = 1;
    TSzamlaFokusz f;
    const TMentesProba proba = KiallitasMentesProba(*SzamlaMentesFajta(a, false, false, f), kapcsolat);
    EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
    return proba.ID;
  }
};

// The second storno, or a correction racing a storno, waits for the first's
// lock on the invoice, then is refused with the rule's reason and stores
// nothing: the goods come back once. The unique storno reference backs it.
TEST_F(MentesVerseny, StornoAndCorrectionOfOneInvoiceSerialise) {
  struct Eset {
    const char* elso;
    const char* masodik;
    QString uzenet;  // %1: the first's number
  };
  const Eset esetek[] = {
      {"S", "S", QStringLiteral("Már érvénytelenített számlát nem lehet ismét érvényteleníteni!")},
      {"S", "H", QStringLiteral("Már érvénytelenített számlát nem lehet módosítani (helyesbíteni)!")},
      {"H", "S", QStringLiteral("Ezt a számlát nem lehet érvényteleníteni, ameddig a számlát érintő helyesbítő számlát "
                                "(%1) nem érvényteleníti!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.elso) + e.masodik);
    EredetiSzamla();
    Hivatkozo(MainConnection, QString::fromLatin1(e.masodik));
    TMentesProba masodik;
    int elsoId = 0;
    const bool vart = MasikTartjaAmigVar(
        [&](const QString& k) {
          Hivatkozo(k, QString::fromLatin1(e.elso));
          elsoId = Mentes(k);
        },
        [&] { masodik = KiallitasMentesProba(*SzamlaMentesFajta(allapot, false, false, fokusz)); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(masodik.ID, 0);
    EXPECT_TRUE(masodik.Elutasitva);
    const QString elsoSzam = Szoveg(QStringLiteral("select szamlaszam from szamla where id = %1").arg(elsoId));
    EXPECT_EQ(masodik.Uzenet, e.uzenet.contains(QLatin1String("%1")) ? e.uzenet.arg(elsoSzam) : e.uzenet);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where hivatkozasiszam = 'E/1'")), 1);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select sum(keszletvaltozas)::int from biztetel where termekid = 1")),
              0);
  }
  // Two stornos of one invoice never stand side by side.
  const auto sztornoSor = [](const QString& szam) {
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, "
                                "ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, "
                                "tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem, hivatkozasiszam, "
                                "hivatkozasjelzo) values (?, 2026, 0, '', '', '', '', 1, '', now(), now(), now(), "
                                "'2200', 1, 0, 'Ft', 'X/1', 'S')"),
                 {szam});
  };
  sztornoSor(QStringLiteral("S/1"));
  try {
    sztornoSor(QStringLiteral("S/2"));
    ADD_FAILURE() << "a second storno of one invoice was stored";
  } catch (const AdatbazisHiba& h) {
    EXPECT_EQ(h.sqlState(), QStringLiteral("23505"));
  }
}

// A storno or correction of an invoice that another workstation's save is
// offsetting: that save holds the invoice for key share, the storno's lock
// waits for it, then the storno refuses naming the offsetting invoice and
// stores nothing.
TEST_F(MentesVerseny, StornoAndCorrectionOfAnInvoiceOffsetMeanwhileAreRefused) {
  const std::pair<const char*, QString> esetek[] = {
      {"S", QStringLiteral("A bizonylat nem érvényteleníthető, mert a(z) B/1 bizonylat beszámította!")},
      {"H", QStringLiteral("A bizonylat nem helyesbíthető, mert a(z) B/1 bizonylat beszámította!")},
  };
  for (const auto& [jelzo, vart] : esetek) {
    SCOPED_TRACE(jelzo);
    EredetiSzamla();
    Urites({QStringLiteral("bizonylatkapcsolat")});
    Sor(QStringLiteral("szamla"), {{"szamlaszam", "B/1"}, {"szamlaev", QDate::currentDate().year()},
                                   {"kelt", QDate::currentDate()}, {"tipusinfo", "G"}, {"ugyfelid", 1}});
    Hivatkozo(MainConnection, QString::fromLatin1(jelzo));
    TMentesProba proba;
    const bool varakozott = MasikTartjaAmigVar(
        [](const QString& k) {
          Lekerdezes q(k);
          q.ExecSQL(QStringLiteral("select id from szamla where szamlaszam = 'E/1' for key share"));
          q.ExecSQL(QStringLiteral("insert into bizonylatkapcsolat (tipus, fejtipus, fejid, celtipus, celid) select "
                                   "'B', 'S', b.id, 'S', e.id from szamla b, szamla e where b.szamlaszam = 'B/1' and "
                                   "e.szamlaszam = 'E/1'"));
        },
        [&] { proba = KiallitasMentesProba(*SzamlaMentesFajta(allapot, false, false, fokusz)); });
    EXPECT_TRUE(varakozott);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_TRUE(proba.Elutasitva);
    EXPECT_EQ(proba.Uzenet, vart);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where hivatkozasiszam = 'E/1'")), 0);
  }
}

// A save offsetting an invoice while another workstation's storno or
// correction of it holds the invoice's lock: the save's key-share lock
// waits for it, then the save refuses naming the cancelled or corrected
// invoice and stores nothing. With the test above, of two racing one is
// always refused.
TEST_F(MentesVerseny, AnOffsetOfAnInvoiceCancelledOrCorrectedMeanwhileIsRefused) {
  const std::pair<const char*, QString> esetek[] = {
      {"S", QStringLiteral("A beszámított E/1 számlát időközben érvénytelenítették, így a mentés nem lehetséges!")},
      {"H", QStringLiteral("A beszámított E/1 számlát időközben helyesbítették, így a mentés nem lehetséges!")},
  };
  for (const auto& [jelzo, vart] : esetek) {
    SCOPED_TRACE(jelzo);
    EredetiSzamla();
    UjSzamla();
    Tetel(1, 100);
    allapot.BeszamitottSzamlak = QStringLiteral("|") + kEredeti + QStringLiteral("|");
    const QString hivatkozas = QString::fromLatin1(jelzo);
    TMentesProba proba;
    const bool varakozott = MasikTartjaAmigVar(
        [&hivatkozas](const QString& k) {
          Hivatkozo(k, hivatkozas);
          Mentes(k);
        },
        [&] { proba = KiallitasMentesProba(*SzamlaMentesFajta(allapot, false, false, fokusz)); });
    EXPECT_TRUE(varakozott);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_EQ(proba.Uzenet, vart);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 2);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from bizonylatkapcsolat")), 0);
  }
}

// The storno of an unpaid invoice offers to settle both; another
// workstation's bank settlement of the invoice, not yet committed when the
// user answers, holds the invoice. The storno's settlement waits for it and
// sees it under the invoices' locks: it writes nothing and says so, the
// invoice stays paid once.
TEST_F(MentesVerseny, TheStornosSettlementDecidesUnderTheInvoicesLocks) {
  EredetiSzamla();
  Sql(MainConnection, QStringLiteral("update szamla set brutto = 1270, fizetendo = 1270, devizanem = 'Ft'"));
  Hivatkozo(MainConnection, QStringLiteral("S"));
  Fej({{"brutto", -1270}, {"fizetendo", -1270}});
  allapot.KiallitasMod = KiallitasStorno;
  allapot.ForrasID = 1;
  auto fajta = SzamlaMentesFajta(allapot, false, false, fokusz);
  TKiallitasMentes mentes(fajta->Leiras());
  const TMentesProba proba = KiallitasMentesProba(*fajta);
  ASSERT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
  allapot.MentettID = proba.ID;

  Ui().valaszok = {QMessageBox::Yes};
  const bool varakozott = MasikTartjaAmigVar(
      [](const QString& k) {
        TAutomatikusKiegyenlites bank;
        bank.PVagyB = QStringLiteral("B");
        bank.Devizanem = QStringLiteral("Ft");
        bank.SzamlaID = 1;
        bank.SzamlaTipus = QStringLiteral("K");
        bank.Datum = QDate::currentDate();
        bank.Osszeg = bank.KerekitesElottiOsszeg = 1270;
        EXPECT_TRUE(AutomatikusKiegyenlites(bank, k).Rendben);
      },
      [&] { fajta->MentesUtan(mentes); });
  EXPECT_TRUE(varakozott);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral(
                               "Szeretné, hogy a program automatikusan kiegyenlítettnek tekintse az érvénytelenített "
                               "számlát, valamint ezt a számlát?")});
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral(
      "Az automatikus kiegyenlítés nem lehetséges, mert a számlához időközben egy másik felhasználó kiegyenlítést "
      "rögzített!")))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select kiegyenlitve::int from szamla where id = 1")), 1270);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select kiegyenlitve::int from szamla where id = %1").arg(proba.ID)),
            0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok")), 1);
}

// A product deleted (as listed before the save) while a save holds it
// waits and then only hides the product, whose lines were committed; a
// product, warehouse or VAT key deleted first makes the waiting save refuse
// and store nothing.
TEST_F(MentesVerseny, MasterRowsDeletedDuringASave) {
  Tetel(1, 100);
  TorlesEredmeny torles = TorlesEredmeny::Hiba;
  int mentett = 0;
  const int listazott = SqlSzam(MainConnection, QStringLiteral("select buildno from termek where id = 1"));
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        MunkaSzamla(k);
        Tetel(1, 100, k);
        mentett = Mentes(k);
      },
      [&] { torles = RekordTorles(TermekTorlesLeiras(), 1, listazott); }));
  EXPECT_EQ(torles, TorlesEredmeny::Elrejtve);
  EXPECT_EQ(Szoveg(QStringLiteral("select torolt from termek where id = 1")), QStringLiteral("T"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from biztetel where fejid = %1").arg(mentett)), 1);

  Sor(QStringLiteral("raktar"), {{"id", 2}, {"megnevezes", "Másik raktár"}});
  Sor(QStringLiteral("afakulcs"), {{"id", 90}, {"rovidnev", "K90"}, {"hosszunev", "Kulcs 90"}, {"kulcs", 27}});
  const std::pair<const char*, const char*> torlendok[] = {
      {"termekid = 2", "delete from termek where id = 2"},
      {"raktarid = 2", "delete from raktar where id = 2"},
      {"afakod = 90", "delete from afakulcs where id = 90"}};
  for (const auto& [oszlop, torlo] : torlendok) {
    SCOPED_TRACE(torlo);
    UjSzamla();
    Tetel(1, 100);
    Sql(MainConnection, QStringLiteral("update tempszamlatetel set ") + QString::fromLatin1(oszlop));
    const int elotte = SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla"));
    TMentesProba proba;
    EXPECT_TRUE(MasikTartjaAmigVar([&](const QString& k) { Lekerdezes(k).ExecSQL(QString::fromLatin1(torlo)); },
                                   [&] { proba = KiallitasMentesProba(*SzamlaMentesFajta(allapot, false, false, fokusz)); }));
    EXPECT_EQ(proba.ID, 0);
    EXPECT_EQ(proba.Uzenet, TorzsadatTorolveUzenet());
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), elotte);
  }
}

// A holder that does not let go costs each attempt the wait limit, not a
// frozen window: the attempts fail, the window's events flow between them,
// the user gets the save's failure message and may try again.
TEST_F(MentesVerseny, AStuckHolderGivesTheTryAgainPath) {
  const QString masik = QStringLiteral("Akado");
  ASSERT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolatAdatok()));
  Kapcsolat(masik).transaction();
  MunkaSzamla(masik);
  Tetel(1, 100, masik);
  Mentes(masik);  // holds the pad's series until its transaction ends
  Tetel(1, 100);
  KiallitasZarVarakozasMs() = 200;
  // A save that ignored the wait limit fails here instead of hanging.
  Sql(MainConnection, QStringLiteral("set statement_timeout = '20s'"));
  bool esemeny = false;
  QTimer::singleShot(0, [&esemeny] { esemeny = true; });
  EXPECT_FALSE(SzamlaMentes(allapot, false, fokusz));
  EXPECT_TRUE(esemeny);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla mentése során hiba lépett fel! A művelet visszavonva!")});
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 0);
  Sql(MainConnection, QStringLiteral("set statement_timeout = 0"));
  Kapcsolat(masik).rollback();
  KapcsolatBontas(masik);
  QSqlDatabase::removeDatabase(masik);
  EXPECT_TRUE(SzamlaMentes(allapot, false, fokusz));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 1);
}

// Automatic assembly that cannot run is refused inside the save: its
// message shows once the transaction has rolled back, nothing is stored
// and no assembly document is left.
TEST_F(MentesVerseny, AssemblyRefusalShowsAfterTheRollback) {
  for (const auto& [kulcs, ertek] : {std::pair{"Automata gyartas", "1"}, std::pair{"Készlet nem mehet mínuszba", "1"}})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
  Sql(MainConnection, QStringLiteral("update termek set osszetevokbol = 'T' where id = 1"));
  Sor(QStringLiteral("termek"), {{"id", 3}, {"megnevezes", "Alkatrész"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"}});
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", 1}, {"altermekid", 3}, {"mennyiseg", 1}, {"raktarid", 0}});
  Tetel(1, 100);
  EXPECT_FALSE(SzamlaMentes(allapot, false, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Alkatrész összetevő raktárkészlete nem mehet mínuszba!")});
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from gyartasbizonylat")), 0);
  EXPECT_EQ(allapot.MentettID, 0);
}
