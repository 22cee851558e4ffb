// Loading the invoice to issue in every mode and from other documents.
#include "common/beallitasok.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "tests/szamlabetoltes/szamlabetoltesteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

class SzamlaBetoltes : public SzamlaBetoltesTeszt {
 protected:
  // A delivery note of the customer with one line of the product; returns
  // its id.
  int Szallitolevel(int ugyfel, const QString& szam, const QString& keszletkezeles, const QString& termek) {
    const int id = UtolsoID(QStringLiteral("SZALLITOLEVEL")) + 1;
    Sor(QStringLiteral("SZALLITOLEVEL"), {{QStringLiteral("ID"), id},
                                          {QStringLiteral("BIZONYLATSZAM"), szam},
                                          {QStringLiteral("UGYFELID"), ugyfel},
                                          {QStringLiteral("UGYFELNEV"), QStringLiteral("Vevő %1").arg(ugyfel)},
                                          {QStringLiteral("KELT"), QDate(2026, 3, id).startOfDay()},
                                          {QStringLiteral("NYELVELSO"), 1},
                                          {QStringLiteral("NYELVMASOD"), 1},
                                          {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                                          {QStringLiteral("KESZLETKEZELES"), keszletkezeles}});
    Tetel(QStringLiteral("Z"), id, termek, 2, 100);
    return id;
  }
};

}  // namespace

// A new invoice: today's dates by the payment term, the default currency,
// the issuer block from the company settings and the focus on the customer.
TEST_F(SzamlaBetoltes, NewInvoiceTakesTheDefaults) {
  ASSERT_TRUE(Betolt(0));
  EXPECT_EQ(a.Felirat, "Új számla kiállítása");
  EXPECT_EQ(Fej("KELT").toDate(), kMa);
  EXPECT_EQ(Fej("ESEDEKESSEG").toDate(), kMa.addDays(8));
  EXPECT_EQ(Fej("TELJESITES").toDate(), kMa.addDays(8));
  EXPECT_EQ(Fej("FIZMODKOD").toInt(), atutalas);
  EXPECT_EQ(Fej("DEVIZANEM").toString(), "Ft");
  EXPECT_EQ(Fej("TIZEDESBEALLITASOK").toString(), "2000");
  EXPECT_EQ(Fej("KESZLETKEZELES").toString(), "T");
  EXPECT_TRUE(Fej("KIALLITOADATOK").toString().startsWith("1111 Budapest\r\nFő utca 1."));
  EXPECT_EQ(a.SzallitoiProfilID, 0);
  EXPECT_EQ(a.Arfolyam, 1);
  EXPECT_EQ(a.LegkorabbiKelt, QDate(2009, 1, 1));
  EXPECT_FALSE(a.Betoltes);
  EXPECT_EQ(SzamlaKezdoFokusz(a), TSzamlaKezdoFokusz::UgyfelNev);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from tempszamlacimbontas"), 1);
}

// A copy: today's issue date, no payment data, the lines with their fee
// rows, customer, currency, payment method, group and comments kept.
TEST_F(SzamlaBetoltes, CopyKeepsLinesAndHeaderButNotPayment) {
  const int ugyfel = Partner("Másolt Kft.");
  Sql(MainConnection, "insert into CSOPORTOK (MEGNEVEZES, TIPUS) values ('Export', 'K')");
  const int csoport = UtolsoID("CSOPORTOK");
  const int id = Szamla(ugyfel, {{"DEVIZANEM", "EUR"}, {"ARFOLYAM", 400.0}, {"CSOPORT1", csoport},
                                 {"FELSOMEGJEGYZES", "felső"}, {"ALSOMEGJEGYZES", "alsó"},
                                 {"KIEGYENLITES", QDate(2026, 2, 5).startOfDay()}, {"KIEGYENLITVE", 127.0},
                                 {"PAYMENTREFERENCE", "QV1"}, {"PAYMENTURL", "https://fizetes.example/1"},
                                 {"NAVSTATUS", 3}, {"KIKULDVE", "T"}, {"BUILDNO", 4}});
  const int t1 = Tetel("S", id, "Alma", 1, 100);
  const int t2 = Tetel("S", id, "Körte", 2, 50);
  Sor("TERMEKDIJ_SZAMLA", {{"TABLATIPUS", "K"}, {"TETELSORID", t2}, {"TERMEKDIJID", 1}, {"TIPUS", "K"},
                           {"MEGNEVEZES", "Csomagolás"}, {"MENNYISEG", 2.0}, {"MEE", "kg"}});

  ASSERT_TRUE(Betolt(id));
  EXPECT_EQ(Tetelek("ID"), (QVariantList{t1, t2}));
  EXPECT_EQ(Tetelek("MENNYISEG"), (QVariantList{1.0, 2.0}));
  EXPECT_EQ(SqlSzam(MainConnection, "select TETELSORID from tempszamlatetel_termekdij"), t2);
  EXPECT_EQ(Fej("KELT").toDate(), kMa);
  EXPECT_TRUE(Fej("KIEGYENLITES").isNull());
  EXPECT_EQ(Fej("KIEGYENLITVE").toDouble(), 0);
  EXPECT_TRUE(Fej("PAYMENTREFERENCE").toString().isEmpty());
  EXPECT_TRUE(Fej("PAYMENTURL").toString().isEmpty());
  EXPECT_TRUE(Fej("NAVSTATUS").isNull());
  EXPECT_TRUE(Fej("KIKULDVE").toString().isEmpty());
  EXPECT_EQ(Fej("BUILDNO").toInt(), 0);
  EXPECT_EQ(Fej("UGYFELID").toInt(), ugyfel);
  EXPECT_EQ(Fej("UGYFELNEV").toString(), "Másolt Kft.");
  EXPECT_EQ(Fej("UGYFELADATOK").toString(), "6720 Szeged\r\nKárász utca 1.");
  EXPECT_EQ(Fej("DEVIZANEM").toString(), "EUR");
  EXPECT_EQ(Fej("TIZEDESBEALLITASOK").toString(), "2222");
  EXPECT_EQ(Fej("FIZMODKOD").toInt(), atutalas);
  EXPECT_EQ(Fej("CSOPORT1").toInt(), csoport);
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), "felső");
  EXPECT_EQ(Fej("ALSOMEGJEGYZES").toString(), "alsó");
  EXPECT_EQ(a.ElozmenyUtolsoTetelID, -1);
  EXPECT_TRUE(a.DevizaCsoportEngedelyezve);
  EXPECT_EQ(SzamlaKezdoFokusz(a), TSzamlaKezdoFokusz::Arfolyam);  // no EUR rate stored for today
}

// Storno and correction: the lines negated (a correction followed by the
// same lines unchanged), the reference to the invoice, its rate and date.
TEST_F(SzamlaBetoltes, StornoAndCorrectionStartFromTheNegatedLines) {
  struct Eset {
    quint8 mod;
    QString felirat, jelzo;
    QVariantList mennyisegek;
    int fejSorok;
  };
  const Eset esetek[] = {
      {KiallitasStorno, "Érvénytelenítő (storno) számla kiállítása", "S", {-1.0, -2.0}, 1},
      {KiallitasHelyesbites, "Módosító (helyesbítő) számla kiállítása", "H", {-1.0, -2.0, 1.0, 2.0}, 2},
  };
  const int id = Szamla(Partner("Vevő"), {{"DEVIZANEM", "EUR"}, {"ARFOLYAM", 395.5}, {"NAVSTATUS", 2}});
  Tetel("S", id, "Alma", 1, 100);
  const int t2 = Tetel("S", id, "Körte", 2, 50);
  Sor("TERMEKDIJ_SZAMLA", {{"TABLATIPUS", "K"}, {"TETELSORID", t2}, {"TERMEKDIJID", 1}, {"TIPUS", "K"},
                           {"MEGNEVEZES", "Csomagolás"}, {"MENNYISEG", 2.0}, {"MEE", "kg"}});
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.jelzo.toStdString());
    Ui().torles();
    ASSERT_TRUE(Betolt(id, QString(), QString(), e.mod));
    EXPECT_EQ(a.Felirat, e.felirat);
    EXPECT_EQ(Tetelek("MENNYISEG"), e.mennyisegek);
    EXPECT_EQ(Tetelek("NETTO").first().toDouble(), -100);
    EXPECT_EQ(a.ElozmenyUtolsoTetelID, t2);
    EXPECT_EQ(a.ElozmenyTetelekSzama, 2);
    EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from tempszamlatetel_termekdij"), e.fejSorok);
    EXPECT_EQ(SqlSzam(MainConnection, "select sum(MENNYISEG) from tempszamlatetel_termekdij where TETELSORID = " +
                                          QString::number(t2)),
              -2);
    EXPECT_EQ(Fej("HIVATKOZASISZAM").toString(), QStringLiteral("SZ2026/%1").arg(id));
    EXPECT_EQ(Fej("HIVATKOZASJELZO").toString(), e.jelzo);
    EXPECT_EQ(a.Arfolyam, 395.5);
    EXPECT_FALSE(a.DevizaCsoportEngedelyezve);
    EXPECT_TRUE(a.AlapszamlaNavos);
    EXPECT_EQ(a.LegkorabbiKelt, QDate(2026, 2, 2));
    EXPECT_EQ(Fej("ESEDEKESSEG").toDate(), QDate(2026, 2, 10));
    const TSzamlaModVezerlok v = SzamlaModVezerlok(a);
    EXPECT_EQ(v.TetelEsPartnerGombok, e.mod != KiallitasStorno);
    EXPECT_FALSE(v.Egyeb);
    EXPECT_FALSE(v.DevizaNyelvek);
    EXPECT_EQ(Ui().szovegek().size(), e.mod == KiallitasHelyesbites ? 1 : 0);
  }
  EXPECT_TRUE(Ui().szovegek().value(0).contains(QStringLiteral("(SZ2026/%1) együtt").arg(id)));
}

// A failure while the corrected invoice's lines are appended stops the
// loading with a message instead of a correction of the negated half only.
TEST_F(SzamlaBetoltes, CorrectionStopsWhenItsLinesCannotBeAppended) {
  const int id = Szamla(Partner("Vevő"));
  const int t = Tetel("S", id, "Alma", 1, 100);
  Sor("TERMEKDIJ_SZAMLA", {{"TABLATIPUS", "K"}, {"TETELSORID", t}, {"TERMEKDIJID", 1}, {"TIPUS", "K"},
                           {"MEGNEVEZES", "Csomagolás"}, {"MENNYISEG", 1.0}, {"MEE", "kg"}});
  // The fee working table refuses rows of any line but the copied one.
  Sql(MainConnection, QStringLiteral(
                          "create function dijtabla_tiltas() returns event_trigger language plpgsql as $$ "
                          "declare r record; begin for r in select * from pg_event_trigger_ddl_commands() loop "
                          "if r.object_identity like '%.tempszamlatetel_termekdij' then execute 'alter table ' || "
                          "r.object_identity || ' add check (TETELSORID <= %1)'; end if; end loop; end $$")
                          .arg(t));
  Sql(MainConnection, "create event trigger dijtabla_tiltas on ddl_command_end when tag in ('CREATE TABLE') "
                      "execute function dijtabla_tiltas()");
  const bool betoltve = BetoltesKiserlet(id, QString(), QString(), KiallitasHelyesbites);
  Sql(MainConnection, "drop event trigger dijtabla_tiltas");
  EXPECT_FALSE(betoltve);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{"A helyesbítendő számla tételeinek átvétele nem sikerült, a módosító (helyesbítő) számla nem "
                        "állítható ki!"});
}

// Delivery notes of two customers: no customer; the stock-moving notes
// keep the invoice from moving stock; the note names both.
TEST_F(SzamlaBetoltes, DeliveryNotesOfTwoCustomers) {
  const int elso = Partner("Első Kft."), masodik = Partner("Második Kft.");
  const int sz1 = Szallitolevel(elso, "SZL-1", "T", "Alma");
  const int sz2 = Szallitolevel(masodik, "SZL-2", "T", "Alma");
  ASSERT_TRUE(Betolt(sz1, "SZALLITOLEVEL", QStringLiteral("(%1,%2)").arg(sz1).arg(sz2)));
  EXPECT_EQ(Fej("UGYFELID").toInt(), 0);
  EXPECT_EQ(Fej("UGYFELNEV").toString(), "");
  EXPECT_EQ(Fej("UGYFELADATOK").toString(), "");
  EXPECT_TRUE(SqlSzam(MainConnection, "select count(*) from tempszamlacimbontas where VEVOADATOK = 'T'") == 0);
  EXPECT_TRUE(a.ForrasKeszletmozgato);
  EXPECT_EQ(Fej("KESZLETKEZELES").toString(), "");
  EXPECT_EQ(Tetelek("MENNYISEG"), QVariantList{4.0});  // the equal lines merged
  EXPECT_EQ(Fej("TELJESITES").toDate(), QDate(2026, 3, sz2));
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(),
            "A számla a következő szállítólevél alapján készült: SZL-1 (2026.03.01.), SZL-2 (2026.03.02.)");
  EXPECT_EQ(SzamlaKezdoFokusz(a), TSzamlaKezdoFokusz::Fizmod);
}

// Work sheets never move stock, whatever the stock setting says; other
// sources follow it.
TEST_F(SzamlaBetoltes, StockFlagBySourceAndSetting) {
  struct Eset {
    QString forras, beallitas, keszlet;
  };
  const Eset esetek[] = {
      {"MUNKALAP", "Állandó", ""},     {"MUNKALAP", "Intelligens", ""}, {"SZALLITOLEVEL", "Állandó", "T"},
      {"SZALLITOLEVEL", "Nincs", ""},  {"", "Intelligens", "T"},        {"", "Nincs", ""},
  };
  const int ugyfel = Partner("Vevő");
  Sor("MUNKALAP", {{"ID", 1}, {"UGYFELID", ugyfel}, {"UGYFELNEV", "Vevő"}, {"KELT", QDate(2026, 3, 1).startOfDay()},
                   {"NYELVELSO", 1}, {"NYELVMASOD", 1}, {"DEVIZANEM", "Ft"}});
  Tetel("U", 1, "Szerelés", 1, 5000);
  Szallitolevel(ugyfel, "SZL-1", "T", "Alma");
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.forras + " " + e.beallitas).toStdString());
    ASSERT_TRUE(BeallitasIr("Számla készletkezelés módja", e.beallitas));
    ASSERT_TRUE(Betolt(e.forras.isEmpty() ? 0 : 1, e.forras));
    EXPECT_EQ(Fej("KESZLETKEZELES").toString(), e.keszlet);
  }
  ASSERT_TRUE(Betolt(1, "MUNKALAP"));
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), "Ez a számla a(z) 1. sorszámú munkalap alapján készült.");
  EXPECT_EQ(Fej("UGYFELID").toInt(), ugyfel);
}

// A vanished source gives a new invoice; a source kind that is not one of
// the six, or a list that is not ids, is refused before any table is named.
TEST_F(SzamlaBetoltes, UnknownSourcesAreRefusedVanishedOnesGiveANewInvoice) {
  ASSERT_TRUE(Betolt(99, "SZALLITOLEVEL"));
  EXPECT_EQ(a.ForrasID, 0);
  EXPECT_EQ(a.ForrasTipus, "");
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from tempszamla"), 1);
  for (const auto& [tipus, lista] : {std::pair{"SZAMLA", ""}, {"BIZTETEL; drop table SZAMLA", ""},
                                     {"SZALLITOLEVEL", "(1) or 1=1"}, {"MUNKALAP", "(1,x)"}}) {
    Ui().torles();
    EXPECT_FALSE(BetoltesKiserlet(1, tipus, lista)) << tipus;
    EXPECT_EQ(Ui().szovegek(), QStringList{"A számla forrásbizonylata nem értelmezhető!"});
  }
}

// Quotes and customer orders: lines from their item tables in the default
// warehouse (an order keeps its own), merged; the order's billing data and
// comment; the origin note in the upper comment.
TEST_F(SzamlaBetoltes, QuotesAndOrdersGiveLinesNoteAndBillingData) {
  const int ugyfel = Partner("Ajánlat Kft.");
  const int raktar = SqlSzam(MainConnection, "select min(ID) from RAKTAR");
  ASSERT_TRUE(BeallitasIr("Megrendeles megjegyzesenek atvetele", "1"));
  for (int id : {1, 2}) {
    Sor("ARAJANLAT", {{"ID", id}, {"UGYFELID", ugyfel}, {"UGYFELNEV", "Ajánlat Kft."},
                      {"KELT", QDate(2026, 3, id).startOfDay()}, {"NYELVELSO", 1}, {"NYELVMASOD", 1},
                      {"DEVIZANEM", "Ft"}});
    Sor("ARAJANLATTETEL", {{"FEJID", id}, {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 1.0 * id},
                           {"EGYSEGARNETTO", 100.0}, {"EGYSEGARBRUTTO", 127.0}, {"NETTO", 100.0 * id},
                           {"AFA", 27.0 * id}, {"BRUTTO", 127.0 * id}, {"AFAKOD", 1}});
    Sor("MEGRENDELES", {{"ID", id}, {"UGYFELID", ugyfel}, {"UGYFELNEV", "Rendelő Bt."}, {"SZLAIRSZ", "9700"},
                        {"SZLAVAROS", "Szombathely"}, {"SZLACIM", "Fő tér 2."}, {"SZLAORSZAG", "Magyarország"},
                        {"KELT", QDate(2026, 3, id).startOfDay()}, {"DEVIZANEM", "Ft"},
                        {"MEGJEGYZES", QStringLiteral(" Sürgős %1 ").arg(id)}});
    Sor("MEGRENDELESTETEL", {{"FEJID", id}, {"RAKTARID", 7}, {"TERMEKNEV", "Körte"}, {"MEE", "db"},
                             {"MENNYISEG", 2.0}, {"EGYSEGARNETTO", 50.0}, {"AFAKOD", 1}});
  }
  ASSERT_TRUE(Betolt(1, "ARAJANLAT", "(1,2)"));
  EXPECT_EQ(Tetelek("MENNYISEG"), QVariantList{3.0});
  EXPECT_EQ(Tetelek("RAKTARID"), QVariantList{raktar});
  EXPECT_EQ(Tetelek("FEJTIPUS"), QVariantList{"S"});
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), "Ez a számla a(z) 1., 2. sorszámú árajánlatok alapján készült.");
  EXPECT_EQ(Fej("TELJESITES").toDate(), kMa.addDays(8));

  ASSERT_TRUE(Betolt(1, "MEGRENDELES", "(1,2)"));
  EXPECT_EQ(Tetelek("MENNYISEG"), QVariantList{4.0});
  EXPECT_EQ(Tetelek("RAKTARID"), QVariantList{7});
  EXPECT_EQ(Fej("UGYFELID").toInt(), ugyfel);
  EXPECT_EQ(Fej("UGYFELNEV").toString(), "Rendelő Bt.");
  EXPECT_EQ(Fej("UGYFELADATOK").toString(), "9700 Szombathely\r\nFő tér 2.");
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(),
            "Megrendelés száma: 1, 2\r\n\r\nMegjegyzés:\r\nSürgős 1\r\nSürgős 2");
}

// A storno of an invoice made from a stock-moving delivery note asks
// whether the goods come back; Yes leaves the stock alone.
TEST_F(SzamlaBetoltes, StornoOfAnInvoiceFromAStockMovingNoteAsks) {
  const int id = Szamla(Partner("Vevő"), {{"KESZLETKEZELES", ""}});
  Tetel("S", id, "Alma", 1, 100);
  const int szl = Szallitolevel(Partner("Másik"), "SZL-1", "T", "Alma");
  Sql(MainConnection, QStringLiteral("update SZALLITOLEVEL set SZAMLAKESZULT = 'SZ2026/%1' where ID = %2").arg(id).arg(szl));
  for (const auto& [valasz, keszlet] : {std::pair{QMessageBox::Yes, ""}, {QMessageBox::No, "T"}}) {
    Ui().torles();
    Ui().valaszok.push_back(valasz);
    ASSERT_TRUE(Betolt(id, QString(), QString(), KiallitasStorno));
    EXPECT_EQ(Fej("KESZLETKEZELES").toString(), keszlet);
    ASSERT_EQ(Ui().kerdesek.size(), 1u);
    EXPECT_TRUE(Ui().kerdesek[0].startsWith("FIGYELEM!\r\rAz érvényteleníteni kívánt számla készletmozgással"));
  }
}

// A storno gives back what the cancelled invoice moved, whatever the stock
// setting says now: stock when it moved stock, none when it did not.
TEST_F(SzamlaBetoltes, StornoMirrorsTheStockEffectOfTheCancelledInvoice) {
  const int ugyfel = Partner("Vevő");
  for (const auto& [eredeti, beallitas] : {std::pair{"T", "Nincs"}, {"T", "Kérdéses"}, {"", "Állandó"}, {"", "Intelligens"}}) {
    SCOPED_TRACE(std::string(eredeti) + " " + beallitas);
    const int id = Szamla(ugyfel, {{"KESZLETKEZELES", QString::fromLatin1(eredeti)}});
    Tetel("S", id, "Alma", 1, 100);
    ASSERT_TRUE(BeallitasIr("Számla készletkezelés módja", QString::fromUtf8(beallitas)));
    Ui().torles();
    ASSERT_TRUE(Betolt(id, QString(), QString(), KiallitasStorno));
    EXPECT_EQ(Fej("KESZLETKEZELES").toString(), QString::fromLatin1(eredeti));
    EXPECT_TRUE(Ui().kerdesek.empty());
  }
}

// A parked invoice keeps its dates and rate while its issue date may be
// edited; otherwise it gets today's date and, unless the fulfilment rule
// is blank, dates recomputed from it.
TEST_F(SzamlaBetoltes, ParkedInvoiceKeepsOrRecomputesItsDates) {
  const QDate tegnap = kMa.addDays(-1);
  const int id = Szamla(Partner("Vevő"), {{"TIPUSINFO", "F"}, {"KELT", tegnap.startOfDay()},
                                          {"TELJESITES", tegnap.startOfDay()}, {"ESEDEKESSEG", tegnap.startOfDay()},
                                          {"DEVIZANEM", "EUR"}, {"ARFOLYAM", 390.0}, {"KESZLETKEZELES", ""}});
  struct Eset {
    const char* keltAllithato;
    const char* teljesitesMod;
    QDate kelt, teljesites, esedekesseg;
    double arfolyam;
  };
  const Eset esetek[] = {
      {"1", "ESEDEKESSEG", tegnap, tegnap, tegnap, 390},
      {"0", "ESEDEKESSEG", kMa, kMa.addDays(8), kMa.addDays(8), 0},
      {"0", "", kMa, tegnap, tegnap, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.keltAllithato) + " " + e.teljesitesMod);
    ASSERT_TRUE(BeallitasIr("Számla kelte állítható", e.keltAllithato));
    a.TeljesitesDatumMod = e.teljesitesMod;
    ASSERT_TRUE(Betolt(id));
    EXPECT_TRUE(a.FelretettBetoltve);
    EXPECT_EQ(Fej("KELT").toDate(), e.kelt);
    EXPECT_EQ(Fej("TELJESITES").toDate(), e.teljesites);
    EXPECT_EQ(Fej("ESEDEKESSEG").toDate(), e.esedekesseg);
    EXPECT_EQ(a.Arfolyam, e.arfolyam);
    EXPECT_EQ(Fej("ARFOLYAM").toDouble(), 0);
    EXPECT_EQ(Fej("KESZLETKEZELES").toString(), "");
  }
}
