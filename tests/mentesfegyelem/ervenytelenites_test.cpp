// A storno or correction decides on the invoice as it stands. The window
// is loaded (the invoice window's storno and correction, the counter sale's
// storno of a simplified invoice), then the second workstation switches the
// invoice's or its delivery note's stock, settles the invoice or changes it
// otherwise: the save refuses what changed since the loading and writes
// nothing, and the window loaded again saves on what stands; what did not
// change is saved. Stock and paid amounts then equal what the stored rows
// give. The counter sale's storno mirrors the cancelled sale's stock flag,
// whatever the setting says now.
#include <string>

#include "common/cegtitok.h"
#include "common/kiegyenlites.h"
#include "common/sztornozas.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "retail/boltieladas.h"
#include "taxauthority/navlog.h"
#include "tests/mentesfegyelem/versenyceg.h"

namespace {

constexpr int kSzamla = 20, kSzallitolevel = 21;
constexpr int kartya = 4;  // the seeded card payment, settled at once

// What is cancelled or corrected: an invoice that moved the stock, an
// invoice made from a stock-moving delivery note, a simplified invoice.
enum class TEredeti { Szamla, SzallitolevelbolSzamla, Egyszerusitett };
enum class TMuvelet { Sztorno, Helyesbites, BoltiSztorno };

// The other workstation's change, committed on its own connection.
using TValtozas = std::function<void(Lekerdezes& q)>;

void keszletValtas(Lekerdezes& q, const char* tabla, const char* betu, int id, bool be) {
  q.ExecSQL(QStringLiteral("update %1 set KESZLETKEZELES = %2, BUILDNO = BUILDNO + 1 where ID = ?")
                .arg(QLatin1String(tabla), be ? QStringLiteral("'T'") : QStringLiteral("null")),
            {id});
  q.ExecSQL(QStringLiteral("update BIZTETEL set KESZLETVALTOZAS = %1 where FEJTIPUS = ? and FEJID = ?")
                .arg(be ? QStringLiteral("0 - MENNYISEG") : QStringLiteral("0")),
            {QString::fromLatin1(betu), id});
}

const TValtozas kSemmi = [](Lekerdezes&) {};
const TValtozas kSzamlaKi = [](Lekerdezes& q) { keszletValtas(q, "SZAMLA", "S", kSzamla, false); };
const TValtozas kSzamlaBe = [](Lekerdezes& q) { keszletValtas(q, "SZAMLA", "S", kSzamla, true); };
const TValtozas kSzallitolevelKi = [](Lekerdezes& q) { keszletValtas(q, "SZALLITOLEVEL", "Z", kSzallitolevel, false); };
const TValtozas kKiegyenlites = [](Lekerdezes& q) {
  TAutomatikusKiegyenlites bank;
  bank.PVagyB = QStringLiteral("B");
  bank.Devizanem = QStringLiteral("Ft");
  bank.Bizonylatszam = QStringLiteral("E/1");
  bank.SzamlaID = kSzamla;
  bank.SzamlaTipus = QStringLiteral("K");
  bank.Datum = QDate::currentDate();
  bank.Osszeg = bank.KerekitesElottiOsszeg = 127;
  EXPECT_TRUE(AutomatikusKiegyenlites(bank, q.kapcsolat()).Rendben);
};
const TValtozas kKikuldve = [](Lekerdezes& q) {
  q.ExecSQL(QStringLiteral("update SZAMLA set KIKULDVE = 'T', BUILDNO = BUILDNO + 1 where ID = ?"), {kSzamla});
};

struct TEset {
  const char* nev;
  TEredeti eredeti;
  TMuvelet muvelet;
  TValtozas valtozas;
  const char* valtozott;  // the document the refusal names; none: saved
  int keszlet;  // on hand once saved on what stands (100 before the sale)
};

const QString kValtozott = QStringLiteral(" nem menthető, mert a forrásul szolgáló %1 adatai időközben megváltoztak!");

}  // namespace

class Ervenytelenites : public VersenyCeg {
 protected:
  void SetUp() override {
    VersenyCeg::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().HelpdeskGep = false;
    ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-USER"),
                            CegTitokElrejtes(QStringLiteral("NAVONLINE-USER"), QStringLiteral("teszt")).ertek));
    for (const char* kulcs : {"NAVONLINE-VEVOTAXCHECKINV", "NAVONLINE-VEVOCIMCHECKINV"})
      ASSERT_TRUE(BeallitasIr(QString::fromLatin1(kulcs), QStringLiteral("0")));
    // The service is down: the reporting run after a save leaves the
    // invoices as their saves stored them.
    for (int i = 0; i < 3; ++i)
      NAVLOGBejegyzes(MainConnection, 0, QStringLiteral("MANAGEINVOICE"), 0, QStringLiteral("ERROR"), QString());
  }

  // The stored invoice "E/1" of one Alma at 127, and the note it was made
  // from.
  void Eredeti(TEredeti e) {
    const bool szallitolevelbol = e == TEredeti::SzallitolevelbolSzamla;
    const bool egyszerusitett = e == TEredeti::Egyszerusitett;
    const QDateTime ma = QDate::currentDate().startOfDay();
    Sor(QStringLiteral("SZAMLA"),
        {{"ID", kSzamla}, {"SZAMLASZAM", "E/1"}, {"SZAMLAEV", ma.date().year()}, {"SZAMLASORSZAM", 1},
         {"TIPUSINFO", egyszerusitett ? "E" : "G"}, {"UGYFELID", ugyfel}, {"UGYFELNEV", "Vevő Kft"},
         {"UGYFELADATOK", "6720 Szeged\r\nKárász utca 2."}, {"KIALLITONEV", "Teszt Kft"},
         {"KIALLITOADATOK", "1011 Budapest\r\nFő utca 1."}, {"FIZMODKOD", egyszerusitett ? kartya : 2}, {"KELT", ma}, {"TELJESITES", ma},
         {"ESEDEKESSEG", egyszerusitett ? ma : ma.addDays(8)}, {"NETTO", 100}, {"AFA", 27},
         {"BRUTTO", 127}, {"FIZETENDO", 127}, {"DEVIZANEM", "Ft"}, {"ARFOLYAM", 1}, {"TIZEDESBEALLITASOK", "2200"},
         {"NYELVELSO", 1}, {"NYELVMASOD", 1}, {"KESZLETKEZELES", szallitolevelbol ? QVariant() : QVariant("T")}});
    Sor(QStringLiteral("CIMBONTAS"), {{"FEJTIPUS", "S"}, {"FEJID", kSzamla}});
    Tetel("S", kSzamla, szallitolevelbol ? 0 : -1);
    if (!szallitolevelbol)
      return;
    Sor(QStringLiteral("SZALLITOLEVEL"), {{"ID", kSzallitolevel}, {"BIZONYLATSZAM", "SZ/1"}, {"UGYFELID", ugyfel},
                                          {"KELT", ma}, {"KESZLETKEZELES", "T"}, {"SZAMLAKESZULT", "E/1"}});
    Tetel("Z", kSzallitolevel, -1);
  }
  void Tetel(const char* betu, int fej, int keszletvaltozas) {
    Sor(QStringLiteral("BIZTETEL"),
        {{"FEJTIPUS", betu}, {"FEJID", fej}, {"RAKTARID", fo}, {"TERMEKID", termek}, {"TERMEKNEV", "Alma"},
         {"MEE", "db"}, {"MENNYISEG", 1}, {"EGYSEGARNETTO", 100}, {"EGYSEGARBRUTTO", 127}, {"NETTO", 100},
         {"AFA", 27}, {"BRUTTO", 127}, {"AFAKOD", 1}, {"KESZLETVALTOZAS", keszletvaltozas},
         {"DATUM", QDate::currentDate().startOfDay()}});
  }

  // The window of the operation loaded on the invoice: the questions its
  // loading asks answered (a storno of a note's invoice gives the goods
  // back).
  static TPeldany Betoltes(TMuvelet m) {
    if (m == TMuvelet::BoltiSztorno) {
      auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
      a->b.ForrasID = kSzamla;
      a->b.KiallitasMod = BoltiStorno;
      BoltieladasAlapBeallitasok(a->b);
      EXPECT_TRUE(BoltieladasBetoltese(a->b));
      auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
      return TPeldany{a, std::move(fajta)};
    }
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.ForrasID = kSzamla;
    a->b.KiallitasMod = m == TMuvelet::Sztorno ? KiallitasStorno : KiallitasHelyesbites;
    Ui().valaszok = {QMessageBox::No};
    EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
    auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
    return TPeldany{a, std::move(fajta)};
  }

  // The save command, its one question answered Yes: the counter sale's
  // confirmation, the correction's buyer without a tax number, the storno's
  // offer to settle both invoices.
  static bool Mentes(TPeldany& p) {
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    return KiallitasMentes(*p.fajta);
  }

  int KeszletNow() {
    return SqlSzam(MainConnection, QStringLiteral("select sum(KESZLETVALTOZAS)::int from BIZTETEL where TERMEKID = %1")
                                       .arg(termek));
  }
  // The stock balance kept beside the lines, and the paid amounts of the
  // invoices, agree with the rows they come from.
  void Egyezik() {
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select coalesce(sum(KESZLET), 0)::int from KESZLETEGYENLEG "
                                                     "where TERMEKID = %1")
                                          .arg(termek)),
              KeszletNow());
    EXPECT_EQ(SqlSzam(MainConnection,
                      QStringLiteral("select count(*) from SZAMLA sz where KIEGYENLITVE <> (select coalesce(sum("
                                     "BEVETEL - KIADAS), 0) from PENZMOZGASOK where SZAMLATIPUS = 'K' and SZAMLAID = "
                                     "sz.ID)")),
              0);
  }
  void Takaritas() {
    for (const char* tabla :
         {"SZAMLA", "SZALLITOLEVEL", "CIMBONTAS", "PENZMOZGASOK", "TERMEKDIJ_SZAMLA", "BIZONYLATKAPCSOLAT"})
      Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
    Sql(MainConnection, QStringLiteral("delete from BIZTETEL where FEJID <> 999"));
  }
};

TEST_F(Ervenytelenites, AStornoOrCorrectionDecidesOnTheInvoiceAsItStands) {
  using E = TEredeti;
  using M = TMuvelet;
  const TEset esetek[] = {
      {"storno", E::Szamla, M::Sztorno, kSemmi, nullptr, 100},
      {"storno, the invoice's stock switched off", E::Szamla, M::Sztorno, kSzamlaKi, "számla", 100},
      {"storno, the invoice settled", E::Szamla, M::Sztorno, kKiegyenlites, nullptr, 100},
      {"storno, the invoice e-mailed", E::Szamla, M::Sztorno, kKikuldve, "számla", 100},
      {"storno of a note's invoice", E::SzallitolevelbolSzamla, M::Sztorno, kSemmi, nullptr, 100},
      {"storno of a note's invoice, the invoice's stock switched on", E::SzallitolevelbolSzamla, M::Sztorno,
       kSzamlaBe, "számla", 99},
      {"storno of a note's invoice, the note's stock switched off", E::SzallitolevelbolSzamla, M::Sztorno,
       kSzallitolevelKi, "szállítólevél", 100},
      {"correction", E::Szamla, M::Helyesbites, kSemmi, nullptr, 99},
      {"correction, the invoice's stock switched off", E::Szamla, M::Helyesbites, kSzamlaKi, "számla", 100},
      {"correction, the invoice settled", E::Szamla, M::Helyesbites, kKiegyenlites, nullptr, 99},
      {"correction, the invoice e-mailed", E::Szamla, M::Helyesbites, kKikuldve, "számla", 99},
      {"simplified invoice's storno", E::Egyszerusitett, M::BoltiSztorno, kSemmi, nullptr, 100},
      {"simplified invoice's storno, its stock switched off", E::Egyszerusitett, M::BoltiSztorno, kSzamlaKi, "számla",
       100},
      {"simplified invoice's storno, e-mailed", E::Egyszerusitett, M::BoltiSztorno, kKikuldve, "számla", 100},
  };
  for (const TEset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Eredeti(e.eredeti);
    TPeldany p = Betoltes(e.muvelet);
    Masik(e.valtozas);
    const int elotte = KeszletNow();
    const bool mentve = Mentes(p);
    EXPECT_EQ(mentve, !e.valtozott) << Ui().szovegek().join(QLatin1Char('|')).toStdString() << " / "
                                    << QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()).join('|').toStdString();
    if (e.valtozott) {
      const bool bolti = e.muvelet == M::BoltiSztorno;
      EXPECT_EQ(Ui().szovegek().join(QLatin1Char('|')).toStdString(),
                ((bolti ? QStringLiteral("A bizonylat") : QStringLiteral("A számla")) +
                 kValtozott.arg(QString::fromUtf8(e.valtozott)))
                    .toStdString());
      EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from SZAMLA")), 1);
      EXPECT_EQ(KeszletNow(), elotte);
      TPeldany ujra = Betoltes(e.muvelet);
      EXPECT_TRUE(Mentes(ujra)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(KeszletNow(), e.keszlet);
    Egyezik();
    Takaritas();
  }
}

// A simplified invoice issued under one stock setting and cancelled under
// another: the storno gives back what the sale took, and nothing when it
// took nothing.
TEST_F(Ervenytelenites, ASimplifiedInvoicesStornoMirrorsItsStockFlag) {
  for (const bool mozgatott : {false, true}) {
    SCOPED_TRACE(mozgatott ? "issued moving the stock, cancelled under \"Nincs\""
                           : "issued under \"Nincs\", cancelled under \"Intelligens\"");
    Eredeti(TEredeti::Egyszerusitett);
    if (!mozgatott)
      Sql(MainConnection, QStringLiteral("update SZAMLA set KESZLETKEZELES = null; update BIZTETEL set "
                                         "KESZLETVALTOZAS = 0 where FEJTIPUS = 'S'"));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Számla készletkezelés módja"),
                            mozgatott ? QStringLiteral("Nincs") : QStringLiteral("Intelligens")));
    TPeldany p = Betoltes(TMuvelet::BoltiSztorno);
    EXPECT_TRUE(Mentes(p)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(KeszletNow(), 100);
    Egyezik();
    Takaritas();
  }
}

namespace {

// The attempt of a save; its message when refused.
QString probaUzenet(TPeldany p) {
  const TMentesProba e = KiallitasMentesProba(*p.fajta);
  return e.ID > 0 ? QString() : e.Uzenet;
}

}  // namespace

// An advance offset by a final invoice that is then cancelled: the storno
// gave the offset back, so the advance may be cancelled (once), corrected,
// or offset again, and is then held by the new offset alone.
TEST_F(Ervenytelenites, AFinalInvoiceCancelledFreesItsAdvance) {
  // A new invoice offsetting the advance; its id.
  const auto beszamito = [this] {
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
    Sql(MainConnection, QStringLiteral("update tempszamla set UGYFELID = %1, UGYFELNEV = 'Vevő Kft'").arg(ugyfel));
    EXPECT_TRUE(SzamlaBeszamitasa(a->b, kSzamla));
    const TMentesProba e = KiallitasMentesProba(*SzamlaMentesFajta(a->b, false, false, a->f));
    EXPECT_GT(e.ID, 0) << e.Uzenet.toStdString();
    return e.ID;
  };
  const auto szam = [this](int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select SZAMLASZAM::text as szam from SZAMLA where ID = ?"), {id});
    return q.AsString(QStringLiteral("szam"));
  };
  const auto beszamitotta = [](const QString& szam) {
    return QStringLiteral("A bizonylat nem érvényteleníthető, mert a(z) %1 bizonylat beszámította!").arg(szam);
  };
  for (const char* utana : {"cancelled twice", "corrected", "offset again"}) {
    SCOPED_TRACE(utana);
    Eredeti(TEredeti::Szamla);
    const int vegszamla = beszamito();
    EXPECT_EQ(probaUzenet(Betoltes(TMuvelet::Sztorno)), beszamitotta(szam(vegszamla)));
    auto sztorno = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    sztorno->b.ForrasID = vegszamla;
    sztorno->b.KiallitasMod = KiallitasStorno;
    ASSERT_TRUE(SzamlaAdatokBetoltese(sztorno->b));
    EXPECT_EQ(probaUzenet(TPeldany{sztorno, SzamlaMentesFajta(sztorno->b, false, false, sztorno->f)}), QString());

    QString tiltas;
    EXPECT_TRUE(SzamlaErvenytelenitheto(QStringLiteral("E/1"), QStringLiteral("S"), tiltas)) << tiltas.toStdString();
    const std::string u = utana;
    if (u == "cancelled twice") {
      EXPECT_EQ(probaUzenet(Betoltes(TMuvelet::Sztorno)), QString());
      EXPECT_EQ(probaUzenet(Betoltes(TMuvelet::Sztorno)),
                QStringLiteral("Már érvénytelenített számlát nem lehet ismét érvényteleníteni!"));
    } else if (u == "corrected") {
      EXPECT_EQ(probaUzenet(Betoltes(TMuvelet::Helyesbites)), QString());
    } else {
      const int uj = beszamito();
      EXPECT_EQ(probaUzenet(Betoltes(TMuvelet::Sztorno)), beszamitotta(szam(uj)));
    }
    Takaritas();
  }
}
