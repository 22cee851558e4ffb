// An order is sold once: every way of selling it (the invoice window, an
// invoice of several orders, batch invoicing, a receipt sale, a simplified
// invoice, a receipt sale of several orders, a delivery note, a work
// sheet, a payment request or a completion certificate of one order or of
// several and then its invoice) over every state the order can be in (sold
// by nothing, by a standing invoice or receipt, by an invoice since
// cancelled, by a receipt since deleted; held by a standing delivery note,
// work sheet, payment request or certificate, one invoiced, one whose
// invoice was cancelled, one since deleted, invoiced or not), each made
// through the real loading, save, storno and register delete, leaves it
// sold once: by one live sale, which the order's mark names, or by none
// while one standing holder holds it. A work sheet or a certificate is
// sold by one live invoice, and a work sheet made into a delivery note,
// payment request or certificate through that document alone. A sale or
// holder of another workstation
// committed while the save waits for the order (or the work sheet) is seen
// under its lock.
#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <string>
#include <vector>

#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/script.h"
#include "retail/boltieladas.h"
#include "sales/dijbekeronyilv.h"
#include "sales/dijbekeroszures.h"
#include "sales/munkalap.h"
#include "sales/munkalapnyilv.h"
#include "sales/munkalapszures.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/szallitolevelszures.h"
#include "sales/tignyilv.h"
#include "sales/tigszures.h"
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

// A holder of orders: the delivery note, work sheet, payment request or
// completion certificate, by its table.
const QString kSzallitolevelTabla = QStringLiteral("SZALLITOLEVEL");
const QString kMunkalapTabla = QStringLiteral("MUNKALAP");
const QString kDijbekeroTabla = QStringLiteral("DIJBEKERO");
const QString kTigTabla = QStringLiteral("TELJIGAZOLAS");

// A delivery-note window loaded from the order (or orders).
TPeldany szallitolevelRendelesbol(const QString& lista, int rendeles = 3) {
  auto a = std::make_shared<TAllapot<TSzallitolevel, TSzallitolevelFokusz>>();
  a->b.ForrasTipus = SzallitolevelForrasMegrendeles;
  a->b.ForrasID = rendeles;
  a->b.ForrasIDLista = lista;
  EXPECT_TRUE(SzallitolevelBetoltese(a->b));
  auto fajta = SzallitolevelMentesFajta(a->b, a->f);
  return TPeldany{a, std::move(fajta)};
}

const TSzolgFajta& szolgFajta(const QString& tabla) {
  return tabla == kMunkalapTabla ? MunkalapFajta() : tabla == kDijbekeroTabla ? DijbekeroFajta() : TigFajta();
}

// A work sheet, payment request or certificate window loaded from the
// source (none: a new one, with a line of the product) and prepared for
// the save, the work sheet with its device.
TPeldany szolgBetoltve(const QString& tabla, const QString& forrasTipus, const QString& lista, int forras = 3) {
  const TSzolgFajta& f = szolgFajta(tabla);
  using A = TAllapot<TSzolgBizonylat, TSzolgFokusz>;
  auto a = std::make_shared<A>(A{TSzolgBizonylat(f), {}});
  a->b.ForrasTipus = forrasTipus;
  a->b.ForrasID = forrasTipus.isEmpty() ? 0 : forras;
  a->b.ForrasIDLista = lista;
  EXPECT_TRUE(SzolgBizonylatBetoltese(a->b));
  if (forrasTipus.isEmpty()) {
    Lekerdezes u(MainConnection);
    u.Open(QStringLiteral("select UGYFELID from MEGRENDELES where ID = 3"));
    EXPECT_TRUE(SzolgUgyfelAdatokBeallitasa(f, u.AsInteger(QStringLiteral("UGYFELID")), 0, true));
    const QString fejtipus = f.BizTetel ? QStringLiteral("FEJTIPUS, RAKTARID, ") : QString();
    const QString betu = f.BizTetel ? QLatin1Char('\'') + f.Betu + QStringLiteral("', RAKTARID, ") : QString();
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into ") + f.TetelMunka().mid(1) + QStringLiteral(" (") + fejtipus +
                 QStringLiteral("FEJID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, "
                                "BRUTTO, AFAKOD) select ") +
                 betu +
                 QStringLiteral("0, TERMEKID, TERMEKNEV, 'db', 1, 100, 127, 100, 27, 127, 1 from MEGRENDELESTETEL "
                                "where FEJID = 3"));
  }
  std::unique_ptr<TKiallitasFajta> fajta;
  if (tabla == kMunkalapTabla) {
    MunkalapBetoltesUtan(a->b);
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempmunkalap set MUNKALEIRASA = 'Javítás', ESZKOZAZONOSITO = 'SN-' || ID, "
                                "ESZKOZNEVE = 'Telefon'"));
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempmunkalapbiztetel set RAKTARID = 1"));
    fajta = MunkalapMentesFajta(a->b, QString(), 1, a->f);
  } else {
    fajta = SzolgMentesFajta(a->b, QString(), 1, a->f);
  }
  EXPECT_TRUE(KiallitasAdatmentesElokeszites(*fajta)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  return TPeldany{a, std::move(fajta)};
}

// The holder's window loaded from the order (or orders).
TPeldany tartoRendelesbol(const QString& tabla, const QString& lista) {
  if (tabla == kSzallitolevelTabla)
    return szallitolevelRendelesbol(lista);
  return szolgBetoltve(tabla, QStringLiteral("MEGRENDELES"), lista);
}

// A delivery note, payment request or certificate window loaded from the
// work sheet.
TPeldany tartoMunkalapbol(const QString& tabla, int munkalap) {
  if (tabla != kSzallitolevelTabla)
    return szolgBetoltve(tabla, kMunkalapTabla, QString(), munkalap);
  auto a = std::make_shared<TAllapot<TSzallitolevel, TSzallitolevelFokusz>>();
  a->b.ForrasTipus = SzallitolevelForrasMunkalap;
  a->b.ForrasID = munkalap;
  EXPECT_TRUE(SzallitolevelBetoltese(a->b));
  auto fajta = SzallitolevelMentesFajta(a->b, a->f);
  return TPeldany{a, std::move(fajta)};
}

// The counter sale loaded from the order (or orders): a receipt sale, or a
// simplified invoice when the buyer asks for one.
TPeldany boltiRendelesbol(const QString& lista, bool szamla, int rendeles = 3) {
  auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
  a->b.ForrasTipus = BoltieladasForrasMegrendeles;
  a->b.ForrasID = rendeles;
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

// A holder of the order (or orders), then, when stored, the invoice of
// that holder: the refusal of the first that refuses, else the invoice.
TMentesProba tartoEsSzamlaja(const QString& tabla, const QString& lista) {
  const TMentesProba tarto = mentes(tartoRendelesbol(tabla, lista));
  if (tarto.ID == 0)
    return tarto;
  return mentes(szamlaForrasbol(tabla, tarto.ID, QString()));
}

// A way and a state of the sales and the delivery note are tried in every
// pair; the ways and states of the later holders (uj: a work sheet, payment
// request or certificate) with the core ones (alap) of the other side.
struct TEladasMod {
  const char* nev;
  std::function<TMentesProba()> eladas;
  bool alap = false, uj = false;
};

// What the order goes through before, by the real documents.
enum class TLepes {
  Szamla,       // an invoice of the order
  Nyugta,       // a receipt sale of the order
  Tarto,        // a holder of the order
  TartoSzamla,  // the invoice of that holder
  Sztorno,      // the storno of the last invoice
  Torles,       // the delete of the holder, else of the receipt sale
};

// A state of the order: whether a sale made now is stored, and whether a
// refusal names the holder of the order (else the live sale); the holder's
// table.
struct TElozmeny {
  const char* nev;
  std::vector<TLepes> lepesek;
  bool mentheto;
  bool tartja = false;
  QString tarto = kSzallitolevelTabla;
  bool alap = false;
  bool uj = tarto != kSzallitolevelTabla;
};

template <class A, class B>
bool probalt(const A& a, const B& b) {
  return (!a.uj && !b.uj) || (a.alap && b.uj) || (a.uj && b.alap);
}

using L = TLepes;
const TElozmeny kElozmenyek[] = {
    {"nothing", {}, true, false, kSzallitolevelTabla, true},
    {"a standing invoice", {L::Szamla}, false, false, kSzallitolevelTabla, true},
    {"a standing receipt", {L::Nyugta}, false},
    {"an invoice since cancelled", {L::Szamla, L::Sztorno}, true, false, kSzallitolevelTabla, true},
    {"a receipt since deleted", {L::Nyugta, L::Torles}, true},
    {"a standing delivery note", {L::Tarto}, false, true, kSzallitolevelTabla, true},
    {"an invoiced delivery note", {L::Tarto, L::TartoSzamla}, false},
    {"a delivery note whose invoice was cancelled", {L::Tarto, L::TartoSzamla, L::Sztorno}, false, true},
    {"a delivery note since deleted", {L::Tarto, L::Torles}, true},
    {"an invoiced delivery note since deleted", {L::Tarto, L::TartoSzamla, L::Torles}, false},
    {"a standing work sheet", {L::Tarto}, false, true, kMunkalapTabla},
    {"an invoiced work sheet", {L::Tarto, L::TartoSzamla}, false, false, kMunkalapTabla},
    {"a work sheet whose invoice was cancelled", {L::Tarto, L::TartoSzamla, L::Sztorno}, false, true, kMunkalapTabla},
    {"a work sheet since deleted", {L::Tarto, L::Torles}, true, false, kMunkalapTabla},
    {"an invoiced work sheet since deleted", {L::Tarto, L::TartoSzamla, L::Torles}, false, false, kMunkalapTabla},
    {"a standing payment request", {L::Tarto}, false, true, kDijbekeroTabla},
    {"an invoiced payment request", {L::Tarto, L::TartoSzamla}, false, false, kDijbekeroTabla},
    {"a payment request since deleted", {L::Tarto, L::Torles}, true, false, kDijbekeroTabla},
    {"a standing certificate", {L::Tarto}, false, true, kTigTabla},
    {"an invoiced certificate", {L::Tarto, L::TartoSzamla}, false, false, kTigTabla},
    {"a certificate since deleted", {L::Tarto, L::Torles}, true, false, kTigTabla},
};

// A stored document deleted from its register, every question answered
// Yes.
template <class Nyilv, class Szuro>
void nyilvTorles(int id) {
  Szuro szuro;
  Nyilv nyilv(&szuro);
  nyilv.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(nyilv.SorraAllas(id));
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
  nyilv.ToroltAct->trigger();
  Ui().valaszok.clear();
}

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
                              "BIZONYLATKAPCSOLAT", "SZALLITOLEVEL", "MUNKALAP", "DIJBEKERO", "DIJBEKEROTETEL",
                              "TELJIGAZOLAS", "TELJIGAZOLASTETEL"})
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
        {"invoice window", [] { return mentes(szamlaRendelesbol(QString())); }, true},
        {"invoice of several orders", [] { return mentes(szamlaRendelesbol(kRendelesek)); }},
        {"batch invoicing", [this] { return mentes(KotegeltSzamlazasBetoltve(3)); }},
        {"receipt sale", [] { return mentes(boltiRendelesbol(QString(), false)); }},
        {"simplified invoice", [] { return mentes(boltiRendelesbol(QString(), true)); }},
        {"receipt sale of several orders", [] { return mentes(boltiRendelesbol(kRendelesek, false)); }},
        {"delivery note and its invoice", [] { return tartoEsSzamlaja(kSzallitolevelTabla, QString()); }, true},
        {"delivery note of several orders and its invoice", [] { return tartoEsSzamlaja(kSzallitolevelTabla, kRendelesek); }},
        {"work sheet of several orders and its invoice", [] { return tartoEsSzamlaja(kMunkalapTabla, kRendelesek); }, false,
         true},
        {"payment request and its invoice", [] { return tartoEsSzamlaja(kDijbekeroTabla, QString()); }, false, true},
        {"completion certificate and its invoice", [] { return tartoEsSzamlaja(kTigTabla, QString()); }, false, true},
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
    int szamla = 0, nyugta = 0, tarto = 0;
    for (const TLepes l : e.lepesek)
      switch (l) {
        case TLepes::Szamla:
          szamla = Eladas(szamlaRendelesbol(QString()));
          break;
        case TLepes::Nyugta:
          nyugta = Eladas(boltiRendelesbol(QString(), false));
          break;
        case TLepes::Tarto:
          tarto = Eladas(tartoRendelesbol(e.tarto, QString()));
          break;
        case TLepes::TartoSzamla:
          szamla = Eladas(szamlaForrasbol(e.tarto, tarto, QString()));
          break;
        case TLepes::Sztorno:
          Sztorno(szamla);
          break;
        case TLepes::Torles:
          if (tarto > 0)
            TartoTorles(e.tarto, tarto);
          else
            NyugtaTorles(nyugta);
          break;
      }
  }

  // An invoice of the source parked, then loaded from the parked list and
  // issued; its id.
  static int FelretveKiallitva(const QString& tabla, int forras) {
    TPeldany felretes = szamlaForrasbol(tabla, forras, QString());
    auto& b = static_cast<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>*>(felretes.allapot.get())->b;
    auto& f = static_cast<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>*>(felretes.allapot.get())->f;
    felretes.fajta = SzamlaMentesFajta(b, true, false, f);
    EXPECT_TRUE(KiallitasAdatmentesElokeszites(*felretes.fajta)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.ForrasID = Eladas(std::move(felretes));
    EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
    EXPECT_TRUE(a->b.FelretettBetoltve);
    TPeldany kiallitas{a, SzamlaMentesFajta(a->b, false, false, a->f)};
    // Its header made an issued invoice's, as the save's preparation does.
    EXPECT_TRUE(EgysegkentFut(MainConnection, [&](Lekerdezes& q) { kiallitas.fajta->Elokeszites(q); }));
    return Eladas(std::move(kiallitas));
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

  // The holder deleted from its register.
  void TartoTorles(const QString& tabla, int id) {
    if (tabla == kSzallitolevelTabla)
      nyilvTorles<TSzallitolevelnyilvForm, TSzallitolevelSzuresForm>(id);
    else if (tabla == kMunkalapTabla)
      nyilvTorles<TMunkalapnyilvForm, TMunkalapSzuresForm>(id);
    else if (tabla == kDijbekeroTabla)
      nyilvTorles<TDijbekeronyilvForm, TDijbekeroSzuresForm>(id);
    else
      nyilvTorles<TTignyilvForm, TTigszuresForm>(id);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ") + tabla +
                                          QStringLiteral(" where ID = %1").arg(id)),
              0)
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }

  // The order (3) is sold once: by one live sale, which its mark names, or
  // by none while one standing holder holds it.
  void EgyszerEladva(int rendeles = 3) {
    const int elo = SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo);
    const int tartok = SqlSzam(MainConnection, QStringLiteral("select count(*) from BIZONYLATKAPCSOLAT where TIPUS = "
                                                              "'F' and CELTIPUS = 'M' and CELID = %1")
                                                              .arg(rendeles));
    EXPECT_LE(tartok, 1);
    EXPECT_EQ(elo + (elo == 0 ? tartok : 0), 1) << elo << " live sales, " << tartok << " holders";
    if (elo == 1)
      EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo +
                                            QStringLiteral(" and sz.SZAMLASZAM = (select SZAMLAKESZULT from "
                                                           "MEGRENDELES where ID = %1)")
                                                .arg(rendeles)),
                1);
  }

  // The first row's column "szam" as text; empty without a row.
  static QString Szoveg(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QString() : q.AsString(QStringLiteral("szam"));
  }

  // What a refusal names: the live sale, or the holder of the order.
  static QString Tarto(const TElozmeny& e) {
    if (!e.tartja)
      return Szoveg(QStringLiteral("select sz.SZAMLASZAM::text as szam ") + kElo);
    return (e.tarto == kSzallitolevelTabla ? QStringLiteral("szállítólevél ")
            : e.tarto == kMunkalapTabla    ? QStringLiteral("munkalap ")
            : e.tarto == kDijbekeroTabla   ? QStringLiteral("díjbekérő ")
                                      : QStringLiteral("teljesítési igazolás ")) +
           Szoveg(QStringLiteral("select ") +
                  (e.tarto == kSzallitolevelTabla ? QStringLiteral("BIZONYLATSZAM") : QStringLiteral("ID")) +
                  QStringLiteral("::text as szam from ") + e.tarto);
  }
};

TEST_F(EgyEladas, EveryWayOfSellingAnOrderLeavesOneLiveSale) {
  for (const TEladasMod& m : Modok())
    for (const TElozmeny& e : kElozmenyek) {
      if (!probalt(m, e))
        continue;
      SCOPED_TRACE(std::string(m.nev) + " after " + e.nev);
      Elozmeny(e);
      const QString tarto = Tarto(e);
      const TMentesProba proba = m.eladas();
      if (e.mentheto) {
        EXPECT_GT(proba.ID, 0) << proba.Uzenet.toStdString();
      } else {
        EXPECT_EQ(proba.ID, 0);
        const QString vege = e.tartja ? QStringLiteral(" időközben már bizonylat készült: 3 (%1)")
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
  Elozmeny({"", {L::Tarto, L::TartoSzamla, L::Sztorno}, false});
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

// Two workstations' windows of order 4, the first loaded before the
// second's sale or note of it is stored and saved after it (an invoice of
// orders 3 and 4 beside a receipt sale, an invoice or a delivery note of
// order 4, each way round): the first is refused naming what the second
// stored, and each order stays sold once.
TEST_F(EgyEladas, AWindowLoadedBeforeAnotherSaleOfTheOrderIsRefusedAfterIt) {
  struct TAblak {
    const char* nev;
    std::function<TPeldany()> betoltes;
  };
  const TAblak tobbSzamla{"an invoice of several orders", [] { return szamlaRendelesbol(kRendelesek); }};
  const TAblak ablakok[] = {
      {"a receipt sale", [] { return boltiRendelesbol(QString(), false, 4); }},
      {"a receipt sale of several orders", [] { return boltiRendelesbol(kRendelesek, false); }},
      {"an invoice of the order", [] { return szamlaForrasbol(QStringLiteral("MEGRENDELES"), 4, QString()); }},
      {"a delivery note", [] { return szallitolevelRendelesbol(QString(), 4); }},
      tobbSzamla,
  };
  for (const TAblak& masik : ablakok)
    for (const auto& [elso, masodik] : {std::pair{tobbSzamla, masik}, std::pair{masik, tobbSzamla}}) {
      SCOPED_TRACE(std::string(elso.nev) + " loaded before " + masodik.nev + " was stored");
      TPeldany korabbi = elso.betoltes();
      const int tarolt = Eladas(masodik.betoltes());
      const bool szallitolevel = SqlSzam(MainConnection, QStringLiteral("select count(*) from SZALLITOLEVEL")) > 0;
      const QString kesz = szallitolevel ? QStringLiteral(" időközben már bizonylat készült: ")
                                         : QStringLiteral(" időközben már számla készült: ");
      const QString nevezett =
          szallitolevel ? QStringLiteral("4 (szállítólevél %1)")
                              .arg(Szoveg(QStringLiteral("select BIZONYLATSZAM::text as szam from SZALLITOLEVEL")))
                        : QStringLiteral("4 (%1)").arg(Szoveg(
                              QStringLiteral("select SZAMLASZAM::text as szam from SZAMLA where ID = %1").arg(tarolt)));
      const TMentesProba proba = eladasProba(korabbi);
      EXPECT_EQ(proba.ID, 0);
      EXPECT_TRUE(proba.Uzenet.contains(kesz) && proba.Uzenet.contains(nevezett)) << proba.Uzenet.toStdString();
      EgyszerEladva(4);
      Rendelesek();
    }
}

// A work sheet or a certificate is sold by one live invoice, and a payment
// request through its orders: of two invoice windows loaded on it the
// second to save is refused, and so is one loaded after the first invoice
// (issued at once, or parked and issued from the parked list); once that
// invoice is cancelled one more invoice sells it, which the certificate's
// mark names.
TEST_F(EgyEladas, AWorkSheetOrCertificateIsSoldByOneLiveInvoice) {
  struct TEset {
    QString tabla, forrasTipus, uzenet;  // %1 the holder, %2 the first invoice
    bool felretett = false;
  };
  const TEset esetek[] = {
      {kMunkalapTabla, QString(),
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló munkalap alapján időközben már számla "
                      "készült: %1 (%2)")},
      {kTigTabla, QString(),
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló teljesítési igazolás alapján időközben már "
                      "számla készült: %1 (%2)")},
      {kDijbekeroTabla, QStringLiteral("MEGRENDELES"),
       QStringLiteral("A számla nem menthető, mert a díjbekérő alapjául szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (%2)")},
      {kMunkalapTabla, QString(),
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló munkalap alapján időközben már számla "
                      "készült: %1 (%2)"),
       true},
      {kDijbekeroTabla, QStringLiteral("MEGRENDELES"),
       QStringLiteral("A számla nem menthető, mert a díjbekérő alapjául szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (%2)"),
       true},
  };
  for (const TEset& e : esetek) {
    SCOPED_TRACE(e.tabla.toStdString() + (e.felretett ? " parked" : ""));
    const int tarto = Eladas(szolgBetoltve(e.tabla, e.forrasTipus, QString()));
    TPeldany masodik = szamlaForrasbol(e.tabla, tarto, QString());
    const int szamla = e.felretett ? FelretveKiallitva(e.tabla, tarto) : Eladas(szamlaForrasbol(e.tabla, tarto, QString()));
    const QString uzenet =
        QString(e.uzenet)
            .replace(QStringLiteral("%1"), QString::number(tarto))
            .replace(QStringLiteral("%2"),
                     Szoveg(QStringLiteral("select SZAMLASZAM::text as szam from SZAMLA where ID = %1").arg(szamla)));
    EXPECT_EQ(eladasProba(masodik).Uzenet.toStdString(), uzenet.toStdString());
    EXPECT_EQ(mentes(szamlaForrasbol(e.tabla, tarto, QString())).Uzenet.toStdString(), uzenet.toStdString());
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo), 1);
    Sztorno(szamla);
    const TMentesProba ujra = mentes(szamlaForrasbol(e.tabla, tarto, QString()));
    ASSERT_GT(ujra.ID, 0) << ujra.Uzenet.toStdString();
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo), 1);
    if (e.tabla == kTigTabla)
      EXPECT_EQ(Szoveg(QStringLiteral("select SZAMLAKESZULT::text as szam from TELJIGAZOLAS")),
                Szoveg(QStringLiteral("select SZAMLASZAM::text as szam from SZAMLA where ID = %1").arg(ujra.ID)));
    Rendelesek();
  }
}

// A work sheet made into a delivery note, payment request or certificate
// is sold through that document alone: the sheet's invoice and a second
// such document are refused naming it; once it is deleted from its
// register the sheet's invoice sells the sheet, and a document made of it
// then is refused naming that invoice.
TEST_F(EgyEladas, AWorkSheetIsSoldThroughOneDocumentMadeOfIt) {
  const std::pair<QString, QString> tartok[] = {{kSzallitolevelTabla, QStringLiteral("A szállítólevél")},
                                                {kDijbekeroTabla, QStringLiteral("A díjbekérő")},
                                                {kTigTabla, QStringLiteral("A teljesítési igazolás")}};
  const QString vege = QStringLiteral(" nem menthető, mert a forrásul szolgáló munkalap alapján időközben már ");
  for (const auto& [tabla, alany] : tartok) {
    SCOPED_TRACE(tabla.toStdString());
    const int munkalap = Eladas(szolgBetoltve(kMunkalapTabla, QString(), QString()));
    const int tarto = Eladas(tartoMunkalapbol(tabla, munkalap));
    ASSERT_GT(tarto, 0);
    const QString tartja = QStringLiteral("bizonylat készült: %1 (%2)").arg(munkalap).arg(Tarto({"", {}, false, true, tabla}));
    EXPECT_EQ(mentes(szamlaForrasbol(kMunkalapTabla, munkalap, QString())).Uzenet.toStdString(),
              (QStringLiteral("A számla") + vege + tartja).toStdString());
    EXPECT_EQ(mentes(tartoMunkalapbol(tabla, munkalap)).Uzenet.toStdString(), (alany + vege + tartja).toStdString());
    TartoTorles(tabla, tarto);
    const int szamla = Eladas(szamlaForrasbol(kMunkalapTabla, munkalap, QString()));
    EXPECT_EQ(mentes(tartoMunkalapbol(tabla, munkalap)).Uzenet.toStdString(),
              (alany + vege +
               QStringLiteral("számla készült: %1 (%2)")
                   .arg(munkalap)
                   .arg(Szoveg(QStringLiteral("select SZAMLASZAM::text as szam from SZAMLA where ID = %1").arg(szamla))))
                  .toStdString());
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo), 1);
    Rendelesek();
  }
}

// A save loaded on this workstation while the other's document holds what
// it sells (the order: a delivery note, a work sheet, a receipt sale; a
// work sheet: its invoice): the save waits for it, then refuses naming
// what the other stored.
TEST_F(EgyEladas, ASaveWaitsForAnotherWorkstationsNoteOrSaleOfTheOrder) {
  struct TEset {
    const char* nev;
    std::function<TPeldany()> betoltes;
    QString zarolt;     // the row the other locks first
    QVariantMap masik;  // the other's document
    QString tabla;
    QStringList utana;  // what the other writes with it
    QString uzenet;
  };
  const QString rendeles = QStringLiteral("MEGRENDELES where ID = 3");
  const QString kapcsolat =
      QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) ");
  const QString rendelesValtozott = QStringLiteral("update MEGRENDELES set BUILDNO = BUILDNO + 1 where ID = 3");
  const TEset esetek[] = {
      {"an invoice beside a delivery note",
       [] { return szamlaRendelesbol(QString()); },
       rendeles,
       {{"BIZONYLATSZAM", "SZL/9"}, {"UGYFELID", ugyfel}, {"KELT", QDate::currentDate()}},
       kSzallitolevelTabla,
       {kapcsolat + QStringLiteral("select 'F', 'Z', ID, 'M', 3 from SZALLITOLEVEL"), rendelesValtozott},
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "bizonylat készült: 3 (szállítólevél SZL/9)")},
      {"a receipt sale beside a work sheet",
       [] { return boltiRendelesbol(QString(), false); },
       rendeles,
       {{"ID", 9}, {"UGYFELID", ugyfel}, {"KELT", QDate::currentDate()}, {"STATUSZ", 1}},
       kMunkalapTabla,
       {kapcsolat + QStringLiteral("values ('F', 'U', 9, 'M', 3)"), rendelesValtozott},
       QStringLiteral("A bizonylat nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "bizonylat készült: 3 (munkalap 9)")},
      {"a delivery note beside a receipt sale",
       [] { return szallitolevelRendelesbol(QString()); },
       rendeles,
       {{"SZAMLASZAM", "NYM/9"}, {"TIPUSINFO", "N"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       {QStringLiteral("update MEGRENDELES set SZAMLAKESZULT = 'NYM/9' where ID = 3"), rendelesValtozott},
       QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (NYM/9)")},
      {"an invoice of several orders beside a receipt sale",
       [] { return szamlaRendelesbol(kRendelesek); },
       rendeles,
       {{"SZAMLASZAM", "NYM/9"}, {"TIPUSINFO", "N"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       {QStringLiteral("update MEGRENDELES set SZAMLAKESZULT = 'NYM/9' where ID = 3"), rendelesValtozott},
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (NYM/9)")},
      {"a receipt sale beside an invoice of several orders",
       [] { return boltiRendelesbol(QString(), false); },
       QStringLiteral("MEGRENDELES where ID in (3, 4) order by ID"),
       {{"SZAMLASZAM", "SZ/9"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       {QStringLiteral("update MEGRENDELES set SZAMLAKESZULT = 'SZ/9', BUILDNO = BUILDNO + 1 where ID in (3, 4)")},
       QStringLiteral("A bizonylat nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (SZ/9)")},
      {"a payment request beside an invoice",
       [] { return tartoRendelesbol(kDijbekeroTabla, QString()); },
       rendeles,
       {{"SZAMLASZAM", "SZ/9"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       {QStringLiteral("update MEGRENDELES set SZAMLAKESZULT = 'SZ/9' where ID = 3"), rendelesValtozott},
       QStringLiteral("A díjbekérő nem menthető, mert a forrásul szolgáló megrendelés alapján időközben már "
                      "számla készült: 3 (SZ/9)")},
      {"an invoice of a work sheet beside another invoice of it",
       [] { return szamlaForrasbol(kMunkalapTabla, Eladas(szolgBetoltve(kMunkalapTabla, QString(), QString())), QString()); },
       QStringLiteral("MUNKALAP"),
       {{"SZAMLASZAM", "SZ/9"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       {kapcsolat + QStringLiteral("select 'F', 'S', (select ID from SZAMLA), 'U', ID from MUNKALAP"),
        QStringLiteral("update MUNKALAP set BUILDNO = BUILDNO + 1")},
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló munkalap alapján időközben már számla "
                      "készült: %1 (SZ/9)")},
      {"a delivery note of a work sheet beside an invoice of it",
       [] { return tartoMunkalapbol(kSzallitolevelTabla, Eladas(szolgBetoltve(kMunkalapTabla, QString(), QString()))); },
       QStringLiteral("MUNKALAP"),
       {{"SZAMLASZAM", "SZ/9"}, {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}},
       QStringLiteral("SZAMLA"),
       {kapcsolat + QStringLiteral("select 'F', 'S', (select ID from SZAMLA), 'U', ID from MUNKALAP"),
        QStringLiteral("update MUNKALAP set BUILDNO = BUILDNO + 1")},
       QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló munkalap alapján időközben már számla "
                      "készült: %1 (SZ/9)")},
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
          q.ExecSQL(QStringLiteral("select ID from ") + e.zarolt + QStringLiteral(" for update"));
          q.ExecSQL(beszuras, masik.values());
          for (const QString& sql : e.utana)
            q.ExecSQL(sql);
        },
        [&] { proba = eladasProba(p); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(proba.ID, 0);
    EXPECT_EQ(proba.Uzenet.toStdString(),
              QString(e.uzenet)
                  .replace(QStringLiteral("%1"), Szoveg(QStringLiteral("select max(ID)::text as szam from MUNKALAP")))
                  .toStdString());
    if (e.zarolt == rendeles)
      EgyszerEladva();
    else
      EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) ") + kElo), 1);
    Rendelesek();
  }
}
