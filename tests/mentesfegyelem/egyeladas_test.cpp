// An order is sold once: every way of selling it (the invoice window, an
// invoice of several orders, batch invoicing, a receipt sale, a simplified
// invoice, a receipt sale of several orders, a delivery note of one or of
// several orders and then its invoice) over every state the order can be in
// (sold by nothing, by a standing invoice or receipt, by an invoice since
// cancelled, by a receipt since deleted; delivered by a standing note, one
// invoiced, one whose invoice was cancelled, one since deleted, invoiced or
// not), each made through the real loading, save and delete, leaves it sold
// once: by one live sale, which the order's mark names, or by none while a
// standing delivery note holds it. A sale or note of another workstation
// committed while the save waits for the order is seen under the order's
// lock.
#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <string>
#include <vector>

#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "retail/boltieladas.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/szallitolevelszures.h"
#include "tests/mentesfegyelem/versenyceg.h"

namespace {

const QString kRendelesek = QStringLiteral("(3,4)");

// The live sales: invoices, simplified invoices and receipt sales that no
// storno cancels.
const QString kElo = QStringLiteral(
    "from SZAMLA sz where sz.TIPUSINFO in ('G', 'E', 'N') and sz.HIVATKOZASJELZO is null and not exists "
    "(select 1 from SZAMLA s where s.HIVATKOZASISZAM = sz.SZAMLASZAM and s.HIVATKOZASJELZO = 'S')");

// An invoice window loaded from the source (3: order 3), or from the
// sources listed; the marks of those invoiced before as the user was shown
// them.
TPeldany szamlaForrasbol(const QString& tipus, int forras, const QString& lista,
                         const QHash<int, QString>& jelolve = {}) {
  auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
  a->b.ForrasTipus = tipus;
  a->b.ForrasID = forras;
  a->b.ForrasIDLista = lista;
  EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
  a->b.ForrasJelolve = jelolve;
  auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
  return TPeldany{a, std::move(fajta)};
}

TPeldany szamlaRendelesbol(const QString& lista) { return szamlaForrasbol(QStringLiteral("MEGRENDELES"), 3, lista); }

// A delivery-note window loaded from the order (or orders).
TPeldany szallitolevelRendelesbol(const QString& lista) {
  auto a = std::make_shared<TAllapot<TSzallitolevel, TSzallitolevelFokusz>>();
  a->b.ForrasTipus = SzallitolevelForrasMegrendeles;
  a->b.ForrasID = 3;
  a->b.ForrasIDLista = lista;
  EXPECT_TRUE(SzallitolevelBetoltese(a->b));
  auto fajta = SzallitolevelMentesFajta(a->b, a->f);
  return TPeldany{a, std::move(fajta)};
}

// The counter sale loaded from the order (or orders): a receipt sale, or a
// simplified invoice when the buyer asks for one.
TPeldany boltiRendelesbol(const QString& lista, bool szamla) {
  auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
  a->b.ForrasTipus = BoltieladasForrasMegrendeles;
  a->b.ForrasID = 3;
  a->b.ForrasIDLista = lista;
  BoltieladasAlapBeallitasok(a->b);
  EXPECT_TRUE(BoltieladasBetoltese(a->b));
  if (szamla)
    BoltieladasSzamlaValasztas(a->b, true);
  auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
  return TPeldany{a, std::move(fajta)};
}

// The save's attempt; a question of the kind's own answered Yes.
TMentesProba eladasProba(TPeldany& p) {
  TMentesProba proba = KiallitasMentesProba(*p.fajta);
  if (proba.Elutasitva && !proba.Engedely.isEmpty()) {
    p.fajta->Engedelyezes(proba.Engedely);
    proba = KiallitasMentesProba(*p.fajta);
  }
  return proba;
}

// A save of the window loaded now.
TMentesProba mentes(TPeldany p) { return eladasProba(p); }

// A delivery note of the order (or orders), then, when stored, the invoice
// of that note: the refusal of the first that refuses, else the invoice.
TMentesProba szallitolevelEsSzamlaja(const QString& lista) {
  const TMentesProba szallitolevel = mentes(szallitolevelRendelesbol(lista));
  if (szallitolevel.ID == 0)
    return szallitolevel;
  return mentes(szamlaForrasbol(QStringLiteral("SZALLITOLEVEL"), szallitolevel.ID, QString()));
}

struct TEladasMod {
  const char* nev;
  std::function<TMentesProba()> eladas;
};

// What the order goes through before, by the real documents.
enum class TLepes {
  Szamla,                // an invoice of the order
  Nyugta,                // a receipt sale of the order
  Szallitolevel,         // a delivery note of the order
  SzallitolevelSzamlaja, // the invoice of that note
  Sztorno,               // the storno of the last invoice
  Torles,                // the delete of the note, else of the receipt sale
};

// A state of the order: whether a sale made now is stored, and whether a
// refusal names the delivery note holding the order (else the live sale).
struct TElozmeny {
  const char* nev;
  std::vector<TLepes> lepesek;
  bool mentheto;
  bool szallitolevelTartja = false;
};

using L = TLepes;
const TElozmeny kElozmenyek[] = {
    {"nothing", {}, true},
    {"a standing invoice", {L::Szamla}, false},
    {"a standing receipt", {L::Nyugta}, false},
    {"an invoice since cancelled", {L::Szamla, L::Sztorno}, true},
    {"a receipt since deleted", {L::Nyugta, L::Torles}, true},
    {"a standing delivery note", {L::Szallitolevel}, false, true},
    {"an invoiced delivery note", {L::Szallitolevel, L::SzallitolevelSzamlaja}, false},
    {"a delivery note whose invoice was cancelled", {L::Szallitolevel, L::SzallitolevelSzamlaja, L::Sztorno}, false,
     true},
    {"a delivery note since deleted", {L::Szallitolevel, L::Torles}, true},
    {"an invoiced delivery note since deleted", {L::Szallitolevel, L::SzallitolevelSzamlaja, L::Torles}, false},
};

}  // namespace

class EgyEladas : public VersenyCeg {
 protected:
  void SetUp() override {
    VersenyCeg::SetUp();
    Rendelesek();
  }

  // Orders 3 and 4 of the partner in forints, each a line of 2.
  void Rendelesek() {
    for (const char* tabla : {"SZAMLA", "CIMBONTAS", "PENZMOZGASOK", "MEGRENDELES", "MEGRENDELESTETEL", "NAVLOG",
                              "BIZONYLATKAPCSOLAT", "SZALLITOLEVEL"})
      Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
    Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID <> 999"));
    for (const int id : {3, 4}) {
      Sor(QStringLiteral("MEGRENDELES"), {{"ID", id}, {"UGYFELID", ugyfel}, {"UGYFELNEV", "Vevő Kft"},
                                          {"SZLAIRSZ", "6720"}, {"SZLAVAROS", "Szeged"}, {"SZLACIM", "Kárász utca 2."},
                                          {"FIZMODKOD", 2}, {"DEVIZANEM", "Ft"}, {"TIZEDESBEALLITASOK", "2200"},
                                          {"KELT", QDate::currentDate()}});
      Sor(QStringLiteral("MEGRENDELESTETEL"), {{"FEJID", id}, {"RAKTARID", fo}, {"TERMEKID", termek},
                                               {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 2},
                                               {"EGYSEGARNETTO", 100}, {"EGYSEGARBRUTTO", 127}, {"NETTO", 200},
                                               {"AFA", 54}, {"BRUTTO", 254}, {"AFAKOD", 1}});
    }
  }

  std::vector<TEladasMod> Modok() {
    return {
        {"invoice window", [] { return mentes(szamlaRendelesbol(QString())); }},
        {"invoice of several orders", [] { return mentes(szamlaRendelesbol(kRendelesek)); }},
        {"batch invoicing", [this] { return mentes(KotegeltSzamlazasBetoltve(3)); }},
        {"receipt sale", [] { return mentes(boltiRendelesbol(QString(), false)); }},
        {"simplified invoice", [] { return mentes(boltiRendelesbol(QString(), true)); }},
        {"receipt sale of several orders", [] { return mentes(boltiRendelesbol(kRendelesek, false)); }},
        {"delivery note and its invoice", [] { return szallitolevelEsSzamlaja(QString()); }},
        {"delivery note of several orders and its invoice", [] { return szallitolevelEsSzamlaja(kRendelesek); }},
    };
  }

  // A sale of the order stored; its id.
  static int Eladas(TPeldany p) {
    const TMentesProba proba = eladasProba(p);
    EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
    return proba.ID;
  }

  // The order taken through the state, by the real documents.
  void Elozmeny(const TElozmeny& e) {
    int szamla = 0, nyugta = 0, szallitolevel = 0;
    for (const TLepes l : e.lepesek)
      switch (l) {
        case TLepes::Szamla:
          szamla = Eladas(szamlaRendelesbol(QString()));
          break;
        case TLepes::Nyugta:
          nyugta = Eladas(boltiRendelesbol(QString(), false));
          break;
        case TLepes::Szallitolevel:
          szallitolevel = Eladas(szallitolevelRendelesbol(QString()));
          break;
        case TLepes::SzallitolevelSzamlaja:
          szamla = Eladas(szamlaForrasbol(QStringLiteral("SZALLITOLEVEL"), szallitolevel, QString()));
          break;
        case TLepes::Sztorno:
          Sztorno(szamla);
          break;
        case TLepes::Torles:
          if (szallitolevel > 0)
            SzallitolevelTorles(szallitolevel);
          else
            NyugtaTorles(nyugta);
          break;
      }
  }

  // The storno of the invoice; a note's goods are invoiced again later.
  void Sztorno(int szamla) {
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.ForrasID = szamla;
    a->b.KiallitasMod = KiallitasStorno;
    Ui().valaszok = {QMessageBox::Yes};
    ASSERT_TRUE(SzamlaAdatokBetoltese(a->b));
    Ui().valaszok.clear();
    Eladas(TPeldany{a, SzamlaMentesFajta(a->b, false, false, a->f)});
  }

  void NyugtaTorles(int nyugta) {
    QString hiba;
    ASSERT_TRUE(NyugtaTorlesEgyben(nyugta, BuildnoLekerdezes(MainConnection, nyugta, QStringLiteral("SZAMLA")), hiba))
        << hiba.toStdString();
  }

  // The note deleted from its register, every question answered Yes.
  void SzallitolevelTorles(int szallitolevel) {
    TSzallitolevelSzuresForm szuro;
    TSzallitolevelnyilvForm nyilv(&szuro);
    nyilv.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(nyilv.SorraAllas(szallitolevel));
    Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
    nyilv.ToroltAct->trigger();
    Ui().valaszok.clear();
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from SZALLITOLEVEL where ID = %1").arg(szallitolevel)),
              0)
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }

  // Order 3 is sold once: by one live sale, which its mark names, or by
  // none while one standing delivery note that no live invoice bills holds
  // it.
  void EgyszerEladva() {
    const int elo = SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo);
    const int szallitolevel = SqlSzam(
        MainConnection, QStringLiteral("select count(*) from SZALLITOLEVEL z where z.SZAMLAKESZULT is null or exists "
                                       "(select 1 from SZAMLA s where s.HIVATKOZASISZAM = z.SZAMLAKESZULT and "
                                       "s.HIVATKOZASJELZO = 'S')"));
    EXPECT_EQ(elo + szallitolevel, 1) << elo << " live sales, " << szallitolevel << " notes not billed";
    if (elo == 1)
      EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo +
                                            QStringLiteral(" and sz.SZAMLASZAM = (select SZAMLAKESZULT from "
                                                           "MEGRENDELES where ID = 3)")),
                1);
  }

  // The first row's column "szam" as text; empty without a row.
  static QString Szoveg(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QString() : q.AsString(QStringLiteral("szam"));
  }

  // What a refusal names: the live sale, or the note holding the order.
  static QString Tarto(bool szallitolevel) {
    return Szoveg(szallitolevel ? QStringLiteral("select BIZONYLATSZAM::text as szam from SZALLITOLEVEL")
                                : QStringLiteral("select sz.SZAMLASZAM::text as szam ") + kElo);
  }
};

TEST_F(EgyEladas, EveryWayOfSellingAnOrderLeavesOneLiveSale) {
  for (const TEladasMod& m : Modok())
    for (const TElozmeny& e : kElozmenyek) {
      SCOPED_TRACE(std::string(m.nev) + " after " + e.nev);
      Elozmeny(e);
      const QString tarto = Tarto(e.szallitolevelTartja);
      const TMentesProba proba = m.eladas();
      if (e.mentheto) {
        EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
      } else {
        EXPECT_EQ(proba.ID, 0);
        const QString vege = e.szallitolevelTartja ? QStringLiteral(" időközben már szállítólevél készült: 3 (%1)")
                                                   : QStringLiteral(" időközben már számla készült: 3 (%1)");
        EXPECT_TRUE(proba.Uzenet.endsWith(vege.arg(tarto))) << proba.Uzenet.toStdString();
      }
      EgyszerEladva();
      Rendelesek();
    }
}

// The invoice of a delivery note whose first invoice was cancelled, made
// with the note's mark as the user was shown it, sells the order once more,
// and its mark names that invoice; the order itself stays held by the note.
TEST_F(EgyEladas, ANoteInvoicedAgainAfterItsStornoSellsTheOrderOnce) {
  Elozmeny({"", {L::Szallitolevel, L::SzallitolevelSzamlaja, L::Sztorno}, false});
  const int szallitolevel = SqlSzam(MainConnection, QStringLiteral("select ID from SZALLITOLEVEL"));
  const QString elso = Szoveg(QStringLiteral("select SZAMLAKESZULT::text as szam from SZALLITOLEVEL"));
  const TMentesProba proba =
      mentes(szamlaForrasbol(QStringLiteral("SZALLITOLEVEL"), szallitolevel, QString(), {{szallitolevel, elso}}));
  ASSERT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
  EgyszerEladva();
  EXPECT_NE(Szoveg(QStringLiteral("select SZAMLAKESZULT::text as szam from MEGRENDELES where ID = 3")), elso);
  EXPECT_EQ(mentes(szamlaRendelesbol(QString())).ID, 0);
  EgyszerEladva();
}

// A receipt sale of the order loaded on this workstation while the other's
// sale of it holds the order: the save waits for it, then refuses naming
// that sale and stores nothing.
TEST_F(EgyEladas, AReceiptSaleWaitsForAnotherWorkstationsSaleOfTheOrder) {
  TPeldany p = boltiRendelesbol(QString(), false);
  QVariantMap masikEladas{{"SZAMLASZAM", QStringLiteral("NYM/9")}, {"TIPUSINFO", "N"}, {"UGYFELID", ugyfel}};
  const QString beszuras = BeszurasSQL(QStringLiteral("SZAMLA"), masikEladas);
  TMentesProba proba;
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& k) {
        Lekerdezes q(k);
        q.ExecSQL(QStringLiteral("select ID from MEGRENDELES where ID = 3 for update"));
        q.ExecSQL(beszuras, masikEladas.values());
        q.ExecSQL(QStringLiteral("update MEGRENDELES set SZAMLAKESZULT = 'NYM/9', BUILDNO = BUILDNO + 1 where ID = 3"));
      },
      [&] { proba = eladasProba(p); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(proba.ID, 0);
  EXPECT_EQ(proba.Uzenet, QStringLiteral("A bizonylat nem menthető, mert a forrásul szolgáló megrendelés alapján "
                                         "időközben már számla készült: 3 (NYM/9)"));
  EgyszerEladva();
}

// A save of the order (an invoice, a delivery note) loaded on this
// workstation while the other's note or sale of it holds the order: the
// save waits for it, then refuses naming what the other stored.
TEST_F(EgyEladas, ASaveWaitsForAnotherWorkstationsNoteOrSaleOfTheOrder) {
  struct TEset {
    const char* nev;
    std::function<TPeldany()> betoltes;
    QVariantMap masik;  // the other's document
    QString tabla, rendelesbe, uzenet;
  };
  const TEset esetek[] = {
      {"an invoice beside a delivery note",
       [] { return szamlaRendelesbol(QString()); },
       {{"BIZONYLATSZAM", "SZL/9"}, {"UGYFELID", ugyfel}, {"KELT", QDate::currentDate()}},
       QStringLiteral("SZALLITOLEVEL"),
       QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) select 'F', 'Z', ID, "
                      "'M', 3 from SZALLITOLEVEL"),
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "szállítólevél készült: 3 (SZL/9)")},
      {"a delivery note beside a receipt sale",
       [] { return szallitolevelRendelesbol(QString()); },
       {{"SZAMLASZAM", "NYM/9"}, {"TIPUSINFO", "N"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       QStringLiteral("update MEGRENDELES set SZAMLAKESZULT = 'NYM/9' where ID = 3"),
       QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (NYM/9)")},
  };
  for (const TEset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TPeldany p = e.betoltes();
    QVariantMap masik = e.masik;
    const QString beszuras = BeszurasSQL(e.tabla, masik);
    TMentesProba proba;
    const bool vart = MasikTartjaAmigVar(
        [&](const QString& k) {
          Lekerdezes q(k);
          q.ExecSQL(QStringLiteral("select ID from MEGRENDELES where ID = 3 for update"));
          q.ExecSQL(beszuras, masik.values());
          q.ExecSQL(e.rendelesbe);
          q.ExecSQL(QStringLiteral("update MEGRENDELES set BUILDNO = BUILDNO + 1 where ID = 3"));
        },
        [&] { proba = eladasProba(p); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_EQ(proba.Uzenet, e.uzenet);
    EgyszerEladva();
    Rendelesek();
  }
}
