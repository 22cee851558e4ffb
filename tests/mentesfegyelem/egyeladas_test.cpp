// An order is sold once: every way of selling it (the invoice window, an
// invoice of several orders, batch invoicing, a receipt sale, a simplified
// invoice, a receipt sale of several orders) over every state the order can
// be in (sold by nothing, by a standing invoice or receipt, by an invoice
// since cancelled, by a receipt since deleted), each made through the real
// loading and save, leaves exactly one live sale of the order, which the
// order's mark names. A sale of another workstation committed while the
// save waits for the order is seen under the order's lock.
#include <QHash>
#include <string>

#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "retail/boltieladas.h"
#include "tests/mentesfegyelem/versenyceg.h"

namespace {

const QString kRendelesek = QStringLiteral("(3,4)");

// The live sales: invoices, simplified invoices and receipt sales that no
// storno cancels.
const QString kElo = QStringLiteral(
    "from SZAMLA sz where sz.TIPUSINFO in ('G', 'E', 'N') and sz.HIVATKOZASJELZO is null and not exists "
    "(select 1 from SZAMLA s where s.HIVATKOZASISZAM = sz.SZAMLASZAM and s.HIVATKOZASJELZO = 'S')");

// An invoice window loaded from the order, or from the orders listed.
TPeldany szamlaRendelesbol(const QString& lista) {
  auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
  a->b.ForrasTipus = QStringLiteral("MEGRENDELES");
  a->b.ForrasID = 3;
  a->b.ForrasIDLista = lista;
  EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
  auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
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

struct TEladasMod {
  const char* nev;
  std::function<TPeldany()> betoltes;
};

// What the order went through before: whether a sale made now is stored.
struct TElozmeny {
  const char* nev;
  bool mentheto;
};

const TElozmeny kElozmenyek[] = {
    {"nothing", true},
    {"a standing invoice", false},
    {"a standing receipt", false},
    {"an invoice since cancelled", true},
    {"a receipt since deleted", true},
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
                              "BIZONYLATKAPCSOLAT"})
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
        {"invoice window", [] { return szamlaRendelesbol(QString()); }},
        {"invoice of several orders", [] { return szamlaRendelesbol(kRendelesek); }},
        {"batch invoicing", [this] { return KotegeltSzamlazasBetoltve(3); }},
        {"receipt sale", [] { return boltiRendelesbol(QString(), false); }},
        {"simplified invoice", [] { return boltiRendelesbol(QString(), true); }},
        {"receipt sale of several orders", [] { return boltiRendelesbol(kRendelesek, false); }},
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
    const std::string nev = e.nev;
    if (nev == "nothing")
      return;
    if (nev.find("invoice") != std::string::npos) {
      const int szamla = Eladas(szamlaRendelesbol(QString()));
      if (nev.find("cancelled") == std::string::npos)
        return;
      auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
      a->b.ForrasID = szamla;
      a->b.KiallitasMod = KiallitasStorno;
      ASSERT_TRUE(SzamlaAdatokBetoltese(a->b));
      Eladas(TPeldany{a, SzamlaMentesFajta(a->b, false, false, a->f)});
      return;
    }
    const int nyugta = Eladas(boltiRendelesbol(QString(), false));
    if (nev.find("deleted") == std::string::npos)
      return;
    QString hiba;
    ASSERT_TRUE(NyugtaTorlesEgyben(nyugta, BuildnoLekerdezes(MainConnection, nyugta, QStringLiteral("SZAMLA")), hiba))
        << hiba.toStdString();
  }

  // The one live sale of order 3 and that its mark names it.
  void EgyEloEladas() {
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo), 1);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo +
                                          QStringLiteral(" and sz.SZAMLASZAM = (select SZAMLAKESZULT from MEGRENDELES "
                                                         "where ID = 3)")),
              1);
  }

  QString ElozoSzam() {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select sz.SZAMLASZAM::text as szam ") + kElo);
    return q.Eof() ? QString() : q.AsString(QStringLiteral("szam"));
  }
};

TEST_F(EgyEladas, EveryWayOfSellingAnOrderLeavesOneLiveSale) {
  for (const TEladasMod& m : Modok())
    for (const TElozmeny& e : kElozmenyek) {
      SCOPED_TRACE(std::string(m.nev) + " after " + e.nev);
      Elozmeny(e);
      const QString elozo = ElozoSzam();
      TPeldany p = m.betoltes();
      const TMentesProba proba = eladasProba(p);
      if (e.mentheto) {
        EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
      } else {
        EXPECT_EQ(proba.ID, 0);
        EXPECT_TRUE(proba.Uzenet.endsWith(QStringLiteral(" időközben már számla készült: 3 (%1)").arg(elozo)))
            << proba.Uzenet.toStdString();
      }
      EgyEloEladas();
      Rendelesek();
    }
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
  EgyEloEladas();
}
