// The header routines of the invoice window over its working tables:
// dates, the partner taken, the currency changed.
#include <QDoubleSpinBox>

#include "common/beallitasok.h"
#include "documents/arfolyammegad.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlaugyfel.h"
#include "tests/szamlabetoltes/szamlabetoltesteszt.h"

namespace {

const QDate kMarcius10(2026, 3, 10);

class SzamlaFej : public SzamlaBetoltesTeszt {
 protected:
  void SetUp() override {
    SzamlaBetoltesTeszt::SetUp();
    ASSERT_TRUE(Betolt(0));
  }
  QDate Datum(const char* oszlop) { return Fej(oszlop).toDate(); }
};

}  // namespace

// "ESEDEKESSEG": the due date and the fulfilment follow the issue date by
// the payment term; "TELJBOLFIZHAT": the due date follows the fulfilment
// date only.
TEST_F(SzamlaFej, DatesFollowTheRule) {
  a.TeljesitesDatumMod = "ESEDEKESSEG";
  ASSERT_TRUE(KeltValtozas(a, kMarcius10));
  EXPECT_EQ(Datum("KELT"), kMarcius10);
  EXPECT_EQ(Datum("ESEDEKESSEG"), QDate(2026, 3, 18));
  EXPECT_EQ(Datum("TELJESITES"), QDate(2026, 3, 18));

  a.TeljesitesDatumMod = "TELJBOLFIZHAT";
  ASSERT_TRUE(TeljesitesValtozas(a, QDate(2026, 3, 12)));
  EXPECT_EQ(Datum("ESEDEKESSEG"), QDate(2026, 3, 20));
  ASSERT_TRUE(KeltValtozas(a, QDate(2026, 3, 1)));
  EXPECT_EQ(Datum("KELT"), QDate(2026, 3, 1));
  EXPECT_EQ(Datum("TELJESITES"), QDate(2026, 3, 12));
  EXPECT_EQ(Datum("ESEDEKESSEG"), QDate(2026, 3, 20));

  // "KELT": a set fulfilment date moves with the issue date; blank: it stays.
  a.TeljesitesDatumMod = "KELT";
  ASSERT_TRUE(KeltValtozas(a, kMarcius10));
  EXPECT_EQ(Datum("TELJESITES"), kMarcius10);
  a.TeljesitesDatumMod = "";
  ASSERT_TRUE(KeltValtozas(a, QDate(2026, 3, 11)));
  EXPECT_EQ(Datum("TELJESITES"), kMarcius10);
  EXPECT_EQ(Datum("ESEDEKESSEG"), QDate(2026, 3, 19));
}

// A changed payment method moves the due date; bad input changes nothing.
TEST_F(SzamlaFej, PaymentMethodAndBadInput) {
  a.TeljesitesDatumMod = "KELT";
  ASSERT_TRUE(KeltValtozas(a, kMarcius10));
  const int keszpenz = SqlSzam(MainConnection, "select ID from FIZMOD where ESEDEKESSEG = 0 order by ID limit 1");
  int szamozas = 0;
  a.Szamozas = [&] { ++szamozas; };
  ASSERT_TRUE(FizmodValtozas(a, keszpenz));
  EXPECT_EQ(Datum("ESEDEKESSEG"), kMarcius10);
  EXPECT_EQ(szamozas, 1);

  struct Eset {
    std::function<bool()> muvelet;
    QString uzenet;
  };
  const Eset esetek[] = {
      {[&] { return KeltValtozas(a, QDate::currentDate().addDays(1)); }, "A számla kelte nem lehet későbbi a mai napnál!"},
      {[&] { return KeltValtozas(a, QDate(2008, 12, 31)); }, "A számla kelte nem lehet korábbi, mint 2009.01.01.!"},
      {[&] { return FizmodValtozas(a, 999); }, "A megadott fizetési mód nem található!"},
      {[&] { return ArfolyamBeiras(a, -1); }, "Érvénytelen árfolyam!"},
      {[&] { return DevizanemValtozas(a, "XYZ"); }, "A megadott devizanem nem található!"},
      {[&] { return NyelvValtozas(a, 1, 99); }, "A megadott nyelv nem található!"},
      {[&] { return CsoportValasztas(999); }, "A megadott csoport nem található!"},
  };
  for (const Eset& e : esetek) {
    Ui().torles();
    EXPECT_FALSE(e.muvelet()) << e.uzenet.toStdString();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
  }
  EXPECT_EQ(Datum("KELT"), kMarcius10);
  EXPECT_EQ(Fej("FIZMODKOD").toInt(), keszpenz);
  EXPECT_EQ(Fej("DEVIZANEM").toString(), "Ft");
  EXPECT_EQ(Fej("NYELVMASOD").toInt(), 1);
  EXPECT_EQ(a.Arfolyam, 1);
}

// The partner taken: the invoice type by its billing mode, the postal
// block only for a really different postal address, and its payment method.
TEST_F(SzamlaFej, PartnerTakenWithTypeAndPostalBlock) {
  ASSERT_TRUE(BeallitasIr("Szállítási cím nyomtatása a számlán", "1"));
  const int keszpenz = SqlSzam(MainConnection, "select ID from FIZMOD where ESEDEKESSEG = 0 order by ID limit 1");
  struct Eset {
    QVariantMap partner;
    QString tipus, adatok;
  };
  const QVariantMap azonosPostazas{{"POSNEV", " minta kft. "},     {"POSORSZAG", "MAGYARORSZÁG "},
                                   {"POSIRSZ", " 6720"},           {"POSVAROS", "SZEGED"},
                                   {"POSCIM", "kárász utca 1. "}, {"SZAMLAZASIMOD", "D"}};
  const Eset esetek[] = {
      {azonosPostazas, "EDI e-számla", "6720 Szeged\r\nKárász utca 1.\r\nAdószám: 11111111-2-13"},
      {{{"POSNEV", "Raktár"}, {"POSORSZAG", "Ausztria"}, {"POSIRSZ", "1010"}, {"POSVAROS", "Wien"}, {"POSCIM", "Ring 1."},
        {"SZAMLAZASIMOD", "P"}, {"MEGJEGYZESSZLA", " Szerződés: 12 "}},
       "Papír",
       "6720 Szeged\r\nKárász utca 1.\r\nAdószám: 11111111-2-13\r\nSzerződés: 12\r\nPostázási (szállítási) cím:\r\n"
       "Raktár\r\n1010 Wien, Ausztria\r\nRing 1."},
      {{{"SZAMLAZASIMOD", "E"}, {"SZLAORSZAG", "Románia"}}, "NAV e-számla",
       "6720 Szeged, Románia\r\nKárász utca 1.\r\nAdószám: 11111111-2-13"},
  };
  for (const Eset& e : esetek) {
    QVariantMap oszlopok = e.partner;
    oszlopok.insert("ADOSZAM", "11111111-2-13");
    oszlopok.insert("FIZMODKOD", keszpenz);
    const int ugyfel = Partner("Minta Kft.", oszlopok);
    SCOPED_TRACE(e.tipus.toStdString());
    ASSERT_TRUE(UgyfelAdatokBeallitasa(a, ugyfel, 0, true, true));
    EXPECT_EQ(a.SzamlazasiMod, e.tipus);
    EXPECT_EQ(Fej("UGYFELID").toInt(), ugyfel);
    EXPECT_EQ(Fej("UGYFELNEV").toString(), "Minta Kft.");
    EXPECT_EQ(Fej("UGYFELADATOK").toString(), e.adatok);
    EXPECT_EQ(Fej("FIZMODKOD").toInt(), keszpenz);
    EXPECT_EQ(Datum("ESEDEKESSEG"), Datum("KELT"));
  }
  // A partner found nowhere changes nothing.
  const QString elotte = Fej("UGYFELADATOK").toString();
  EXPECT_FALSE(UgyfelAdatokBeallitasa(a, 999, 0, true, true));
  EXPECT_EQ(Fej("UGYFELADATOK").toString(), elotte);
}

// A currency change with lines asks the factor: cancelled, the previous
// currency and the lines stay; confirmed, the lines are converted.
TEST_F(SzamlaFej, CurrencyChangeConvertsOrKeepsTheLines) {
  Sql(MainConnection, "insert into ARFOLYAM (DEVIZANEM, DATUM, ERTEK) values ('EUR', current_date, 400)");
  Sql(MainConnection, "insert into tempszamlatetel (FEJTIPUS, FEJID, RAKTARID, TERMEKNEV, MEE, MENNYISEG, EGYSEGARNETTO, "
                      "EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, AFAKOD) "
                      "select 'S', 0, 1, 'Alma', 'db', 2, 4000, 5080, 8000, 2160, 10160, 4000, ID from AFAKULCS "
                      "where KULCS = 27 limit 1");
  a.ElozoDevizanem = "Ft";
  int frissites = 0;
  a.TetelekFrissitese = [&] { ++frissites; };
  Ui().ablakok["TArfolyammegadForm"] = [](QDialog*) { return int(QDialog::Rejected); };
  EXPECT_FALSE(DevizanemValtozas(a, "EUR"));
  EXPECT_EQ(Fej("DEVIZANEM").toString(), "Ft");
  EXPECT_EQ(Tetelek("EGYSEGARNETTO"), QVariantList{4000.0});
  EXPECT_EQ(a.Arfolyam, 1);
  EXPECT_EQ(frissites, 0);

  Ui().ablakok["TArfolyammegadForm"] = [](QDialog* d) {
    auto* ablak = static_cast<TArfolyammegadForm*>(d);
    EXPECT_EQ(ablak->EditArfolyam1->value(), 400);
    ablak->RendbenActExecute();
    return ablak->result();
  };
  EXPECT_TRUE(DevizanemValtozas(a, "EUR"));
  EXPECT_EQ(Fej("DEVIZANEM").toString(), "EUR");
  EXPECT_EQ(Fej("TIZEDESBEALLITASOK").toString(), "2222");
  EXPECT_EQ(Tetelek("EGYSEGARNETTO"), QVariantList{10.0});
  EXPECT_EQ(Tetelek("NETTO"), QVariantList{20.0});
  EXPECT_EQ(a.Arfolyam, 400);
  EXPECT_EQ(a.ElozoDevizanem, "EUR");
  EXPECT_EQ(frissites, 1);

  // Back to forint with a rate in the field: converted by it, no dialog.
  Ui().ablakok.clear();
  EXPECT_TRUE(DevizanemValtozas(a, "Ft"));
  EXPECT_EQ(Tetelek("EGYSEGARNETTO"), QVariantList{4000.0});
  EXPECT_EQ(a.Arfolyam, 1);
  EXPECT_EQ(frissites, 2);
}

// A language change rewrites the labels of the customer text (typed text
// without an address row, or the address row's postal label) and the
// origin note; a template keeps a matching origin note in the upper
// comment.
TEST_F(SzamlaFej, LanguageChangeRewritesLabelsAndNote) {
  SzamlaFejIras("UGYFELADATOK", "Fő utca 1.\r\nAdószám: 123\r\nEU adószám: HU123");
  a.CimkeAdoszam = "Adószám:";
  a.CimkeEUAdoszam = "EU adószám:";
  a.ForrasTipus = "SZALLITOLEVEL";
  a.ForrasHivatkozas = "SZL-1 (2026.03.01.)";
  ASSERT_TRUE(NyelvValtozas(a, 2, 2));
  EXPECT_EQ(Fej("UGYFELADATOK").toString(), "Fő utca 1.\r\nTax number: 123\r\nEU tax number: HU123");
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), "Delivery note number: SZL-1 (2026.03.01.)");

  ASSERT_TRUE(NyelvValtozas(a, 1, 1));
  EXPECT_EQ(Fej("UGYFELADATOK").toString(), "Fő utca 1.\r\nAdószám: 123\r\nEU adószám: HU123");
  const QString megjegyzes = "A számla a következő szállítólevél alapján készült: SZL-1 (2026.03.01.)";
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), megjegyzes);

  Sql(MainConnection, "insert into MEGJEGYSABLON (MEGNEVEZES, TIPUS, FELSOSABLON, ALSOSABLON) "
                      "values ('Export', 'S', 'felső sablon', 'alsó sablon')");
  ASSERT_TRUE(SablonValasztas(a, UtolsoID("MEGJEGYSABLON")));
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), megjegyzes);
  EXPECT_EQ(Fej("ALSOMEGJEGYZES").toString(), "alsó sablon");
  EXPECT_EQ(a.FelsoSablonRTF, "felső sablon");
  SablonTorles(a);
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), "");
  EXPECT_EQ(a.ForrasHivatkozas, "");
  ASSERT_TRUE(SablonValasztas(a, UtolsoID("MEGJEGYSABLON")));
  EXPECT_EQ(Fej("FELSOMEGJEGYZES").toString(), "felső sablon");
}
