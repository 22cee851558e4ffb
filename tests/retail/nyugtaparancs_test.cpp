// The receipt command: fields and separators, footer, names, numbers,
// line checks in their order, VAT collectors, line limits and payments.
#include <QLocale>

#include "tests/retail/penztargepteszt.h"

namespace {

// Header fields up to and including "SLD|||". Each expected command below starts here, so the next
// field is the number of footer lines, "0" when there is no footer.
const QString kFej = PenztargepNevterFejlec + QStringLiteral("|SLD|||");

// An error command is this text alone, with no header in front of it. The code passes through
// QLatin1String, so it has to stay within Latin-1.
QString hibaSzoveg(const char* kod) { return QStringLiteral("***HIBA:") + QLatin1String(kod) + QStringLiteral("***"); }

}  // namespace

using NyugtaParancs = PenztargepTeszt;

TEST_F(NyugtaParancs, EveryFieldIsFollowedByTheSeparator) {
  KenyerEsAlma();
  // Read it as footer count 1 and its line, three empty fields, item count 2, then name, collector
  // code, price, quantity and discount for each item. Bread has no discount, yet its empty field
  // still gets a separator, hence "1||". The apple's D45 is a money amount: (300 - 270) * 1.5 =
  // 45.
  EXPECT_EQ(Parancs(), kFej + QStringLiteral("1|Köszönjük!||||2|Kenyér|31|450|1||(kg) Alma|31|300|1,5|D45|P|855|"));
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(PenztargepTesztParancs(), PenztargepNevterFejlec + QStringLiteral("|PEJ|4|||"));
}

// The footer fields between "SLD|||" and the three empty fields before the
// item count.
TEST_F(NyugtaParancs, FooterLines) {
  // A single item of 450, while the expected payment stays 855. The payment amount comes from the
  // receipt passed in and is not summed from the items.
  Tetelek({{QStringLiteral("Kenyér"), QStringLiteral("db"), 1, 450, 450}});
  QStringList tizenharom;
  for (int i = 1; i <= 13; ++i)
    tizenharom << QString::number(i);
  const struct {
    QString lablec;
    QString mezok;
  } esetek[] = {
      {QString(), QStringLiteral("0|")},
      {QStringLiteral("Köszönjük!\r\nViszontlátásra\r\n"), QStringLiteral("3|Köszönjük!|Viszontlátásra||")},
      {tizenharom.join(QStringLiteral("\r\n")), QStringLiteral("12|") + tizenharom.mid(0, 12).join(QLatin1Char('|')) +
                                                    QLatin1Char('|')},
      {QString(40, QLatin1Char('x')), QStringLiteral("1|") + QString(32, QLatin1Char('x')) + QLatin1Char('|')},
      {QStringLiteral("a|b\tc"), QStringLiteral("1|abc|")},
      {QStringLiteral("Ω ár"), QStringLiteral("1|? ár|")},
  };
  for (const auto& e : esetek) {
    // The setting is rewritten between calls, and the next command has to show the new footer, so
    // the footer cannot be kept from an earlier build.
    Beallitas("Lablec", e.lablec);
    EXPECT_EQ(Parancs(), kFej + e.mezok + QStringLiteral("|||1|Kenyér|31|450|1||P|855|")) << e.lablec.toStdString();
  }
}

TEST_F(NyugtaParancs, ItemNames) {
  const QString x36(36, QLatin1Char('x'));
  // "db", "db." and "darab" in any case add nothing to the name; another unit goes in front in
  // parentheses, even an empty one. "(kg) " takes 5 of the 36 characters, leaving 31. "a|b\tc"
  // takes 5 as well, but loses two when cleaned, so that name ends up 3 + 31 = 34 long.
  const struct {
    QString nev;
    QString mee;
    QString mezo;
  } esetek[] = {
      {QStringLiteral(" Kenyér "), QStringLiteral("DB"), QStringLiteral("Kenyér")},
      {QStringLiteral("Kenyér"), QStringLiteral("db."), QStringLiteral("Kenyér")},
      {QStringLiteral("Kenyér"), QStringLiteral("Darab"), QStringLiteral("Kenyér")},
      {QStringLiteral("Alma"), QStringLiteral(" kg "), QStringLiteral("(kg) Alma")},
      {QStringLiteral("Alma"), QStringLiteral(""), QStringLiteral("() Alma")},
      {x36 + QStringLiteral("yz"), QStringLiteral("db"), x36},
      // The unit counts within the 36 characters.
      {x36, QStringLiteral("kg"), QStringLiteral("(kg) ") + x36.left(31)},
      // Cut first, then cleaned: the name comes out shorter.
      {QStringLiteral("a|b\tc") + x36, QStringLiteral("db"), QStringLiteral("abc") + x36.left(31)},
      {QStringLiteral("Őszibarack €"), QStringLiteral("db"), QStringLiteral("Őszibarack €")},
      {QStringLiteral("Tea 茶"), QStringLiteral("db"), QStringLiteral("Tea ?")},
  };
  Beallitas("Lablec", QString());
  for (const auto& e : esetek) {
    Tetelek({{e.nev, e.mee, 1, 450, 450}});
    EXPECT_EQ(Parancs(), kFej + QStringLiteral("0||||1|") + e.mezo + QStringLiteral("|31|450|1||P|855|"))
        << e.nev.toStdString();
  }
}

// Price, quantity and discount fields; the decimal comma whatever the
// locale says.
TEST_F(NyugtaParancs, NumbersOfALine) {
  // This locale would write 1.25 with a point and group 1250000 with commas. A comma in 1,25 and
  // none in 1250000 therefore shows that the formatting ignores the default locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const struct {
    NyugtaSor sor;
    quint8 tizedes;
    QString mezok;
  } esetek[] = {
      {{QStringLiteral("t"), QStringLiteral("db"), 1.25, 100, 100}, 2, QStringLiteral("100|1,25|")},
      {{QStringLiteral("t"), QStringLiteral("db"), 1.25, 100, 100}, 1, QStringLiteral("100|1,3|")},
      {{QStringLiteral("t"), QStringLiteral("db"), 2, 1250000, 1250000}, 2, QStringLiteral("1250000|2|")},
      {{QStringLiteral("t"), QStringLiteral("db"), 1.5, 0, 0, 0}, 2, QStringLiteral("1|1,5|M100")},
      {{QStringLiteral("t"), QStringLiteral("db"), 1.5, 300, 270, 10}, 2, QStringLiteral("300|1,5|D45")},
      {{QStringLiteral("t"), QStringLiteral("db"), 3, 100, 110, -10}, 2, QStringLiteral("100|3|I30")},
      // Half a forint of discount is rounded away from zero.
      {{QStringLiteral("t"), QStringLiteral("db"), 0.5, 101, 100, 0.99}, 2, QStringLiteral("101|0,5|D1")},
      {{QStringLiteral("t"), QStringLiteral("db"), 0.5, 100, 101, -1}, 2, QStringLiteral("100|0,5|I1")},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 100, 100, 0.004}, 2, QStringLiteral("100|1|")},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 100, 0, 100}, 2, QStringLiteral("100|1|D100")},
  };
  Beallitas("Lablec", QString());
  for (const auto& e : esetek) {
    Tetelek({e.sor});
    // Bank transfer ends in "O8|" without an amount, so the total of 0 passed here does not show
    // up in the expected text.
    EXPECT_EQ(Parancs(Nyugta(QStringLiteral("átutalás"), 0, e.tizedes)),
              kFej + QStringLiteral("0||||1|t|31|") + e.mezok + QStringLiteral("|O8|"))
        << e.mezok.toStdString();
  }
  // The default locale is process-wide and would otherwise stay American for the tests that run
  // later. Failed EXPECTs do not leave the test, so this line is still reached after them.
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

// The first failing check of the first failing line replaces the whole
// command; silent building shows nothing.
TEST_F(NyugtaParancs, LineChecksInTheirOrder) {
  const NyugtaSor jo{QStringLiteral("Kenyér"), QStringLiteral("db"), 1, 450, 450};
  // The first four rows carry a second fault that belongs to a later check, which is what pins the
  // order: quantity -1 comes with price 10.5, and 1.2345 with price -10. The other rows break one
  // rule each. Both limits are exclusive: 100.01 fails, while a discount of exactly 100 passes in
  // NumbersOfALine.
  const struct {
    NyugtaSor sor;
    const char* kod;
    const char* uzenet;
  } esetek[] = {
      {{QStringLiteral("t"), QStringLiteral("db"), -1, 10.5, 10.5},
       "MINUSZOS_MENNYISEG",
       "A pénztárgép nem engedi a mínuszos mennyiség megadását, a mennyiségnek mindig pozitív számnak kell lennie!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1.2345, -10, 10},
       "MENNYISEG_TIZEDES_TULNAGY",
       "A pénztárgép maximum 3 tizedesig engedi a mennyiség megadását, módosítsa a mennyiséget ennek megfelelően!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1.234, -10, 10.5},
       "MINUSZOS_EGYSEGAR",
       "A pénztárgép nem engedi a mínuszos egységár megadását, az egységárnak mindig pozitív számnak kell lennie!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 10.5, 10.5},
       "ORIGEGYSEGARBRUTTO_TORTSZAM",
       "A pénztárgép nem engedi a tört számok megadását, így a kiinduló bruttó egységár csak egész szám lehet!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 10, 9.5, 5},
       "EGYSEGARBRUTTO_TORTSZAM",
       "A pénztárgép nem engedi a tört számok megadását, így a kedvezményes bruttó egységár csak egész szám lehet!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 10, 10, 0, 99},
       "ISMERETLEN_AFA_TECHNKAIKOD",
       "Nem sikerült a bizonylat tétel ÁFA gyűjtő technikai kódjának megállapítása!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 10, 0, 100.01}, "KEDVEZMENY_NEMMEGFELELO",
       "A kedvezmény nem lehet 100%-nál nagyobb!"},
      {{QStringLiteral("t"), QStringLiteral("db"), 1, 10, 30, -200}, "FELAR_NEMMEGFELELO",
       "A felár nem lehet 100%-nál nagyobb!"},
  };
  for (const auto& e : esetek) {
    // The faulty line stands between two good ones, so the comparison also fails if fields of the
    // line before or after it remain in the result.
    Tetelek({jo, e.sor, jo});
    Ui().torles();
    EXPECT_EQ(Parancs(), hibaSzoveg(e.kod));
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(e.uzenet)});
    Ui().torles();
    // The second argument asks for silent building. The returned error text must be the same as in
    // the loud call; only the message is left out.
    EXPECT_EQ(Parancs(Nyugta(), true), hibaSzoveg(e.kod));
    EXPECT_TRUE(Ui().uzenetek.empty());
  }
}

// A VAT key the register cannot take leaves the command empty before any
// line is looked at.
TEST_F(NyugtaParancs, VatCollectors) {
  Sql(MainConnection, QStringLiteral("update afakulcs set pgepgyujto=null where id=") + QString::number(kAfa18));
  // Quantity -1 would give MINUSZOS_MENNYISEG if the line checks ran. The empty command expected
  // below shows that the collector step stopped the build before them.
  const NyugtaSor hibasSor{QStringLiteral("t"), QStringLiteral("db"), -1, 10, 10};
  // The cases are a key without a collector, a collector without a code (twice), and two
  // collectors of different rates, A and C, both given code 31. The last one is refused because
  // the code would no longer tell 5% from 27%.
  const struct {
    QString kodok;
    std::vector<int> kulcsok;
    QString uzenet;
  } esetek[] = {
      {kKodok, {kAfa5, kAfa18}, QStringLiteral("A pénztárgépes gyűjtő nincs megadva az ÁFA kulcshoz: 18%-os ÁFA")},
      {QStringLiteral("A:31\r\nB:32"), {kAfa5, kAfa27},
       QStringLiteral("A pénztárgépes gyűjtőhöz nem rendelt technikai kódot a pénztárgép beállításokban! "
                      "Pénztárgépgyűjtő: C")},
      // "AC:33" is no line of collector C.
      {QStringLiteral("A:31\r\nAC:33"), {kAfa27},
       QStringLiteral("A pénztárgépes gyűjtőhöz nem rendelt technikai kódot a pénztárgép beállításokban! "
                      "Pénztárgépgyűjtő: C")},
      {QStringLiteral("A:31\r\nC:31"), {kAfa5, kAfa27},
       QStringLiteral("A pénztárgépbeállításainál megadott ÁFA gyűjtő technikai kódok nincsenek összhangban a "
                      "bizonylaton megadott ÁFA kulcsokkal!")},
  };
  for (const auto& e : esetek) {
    Beallitas("AFAgyujtotechnikaikodok", e.kodok);
    std::vector<NyugtaSor> sorok;
    for (int kulcs : e.kulcsok)
      sorok.push_back({QStringLiteral("t"), QStringLiteral("db"), 1, 10, 10, 0, kulcs});
    sorok.push_back(hibasSor);
    Tetelek(sorok);
    Ui().torles();
    EXPECT_EQ(Parancs(), QString());
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
  }

  // Keys of one rate share a code; the code list is read in any case.
  Beallitas("AFAgyujtotechnikaikodok", QStringLiteral("a:31\r\ne:35\r\n"));
  // Two different keys both lead to collector E and code 35, which is accepted, unlike the clash
  // of A and C above. The lower-case "a:31" and "e:35" must still be found.
  Tetelek({{QStringLiteral("a"), QStringLiteral("db"), 1, 10, 10, 0, kAfaEUA},
           {QStringLiteral("b"), QStringLiteral("db"), 1, 20, 20, 0, kAfaTAM},
           {QStringLiteral("c"), QStringLiteral("db"), 1, 30, 30, 0, kAfa5}});
  Beallitas("Lablec", QString());
  EXPECT_EQ(Parancs(Nyugta(QStringLiteral("kp"), 60)),
            kFej + QStringLiteral("0||||3|a|35|10|1||b|35|20|1||c|31|30|1||P|60|"));

  Ui().torles();
  // The copy has just the eight columns listed, so fejtipus and fejid, among others, are gone. The
  // collector lookup is expected to fail on it, giving an empty command and a message of its own.
  Sql(MainConnection, QStringLiteral("create temp table tempafanelkul as select id,termeknev,mee,mennyiseg,"
                                     "origegysegarbrutto,egysegarbrutto,kedvezmeny,afakod from ") +
                          kTetelTabla);
  TPenztargepNyugta nyugta = Nyugta();
  nyugta.TetelTabla = QStringLiteral("tempafanelkul");
  EXPECT_EQ(Parancs(nyugta), QString());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nem sikerült az ÁFA gyűjtők technikai kódjának megállapítása!")});
}

TEST_F(NyugtaParancs, LineCount) {
  Tetelek({});
  EXPECT_EQ(Parancs(), QString());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Adjon meg a nyugtán legalább 1 tételt!")});

  // Refills the table with db lines named t1, t2 and so on in one statement. The truncate comes
  // first so that lines of the previous call do not add to the count.
  const auto sorok = [&](int db) {
    Sql(MainConnection, QStringLiteral("truncate ") + kTetelTabla);
    Sql(MainConnection, QStringLiteral("insert into ") + kTetelTabla +
                            QStringLiteral(" (fejtipus,fejid,raktarid,termeknev,mee,mennyiseg,origegysegarbrutto,"
                                           "egysegarbrutto,afakod,datum) select 'S',0,1,'t'||g,'db',1,10,10,3,"
                                           "'2026-01-05' from generate_series(1,") +
                            QString::number(db) + QStringLiteral(") g"));
  };
  sorok(221);
  Ui().torles();
  EXPECT_EQ(Parancs(), QString());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A pénztárgépes nyugtán maximum 220 termék szerepelhet!")});
  sorok(220);
  Ui().torles();
  const QString parancs = Parancs();
  // The beginning and the end together show that all 220 lines fit and that they keep the order in
  // which they were inserted, from t1 to t220.
  EXPECT_TRUE(parancs.contains(QStringLiteral("||||220|t1|31|10|1||t2|"))) << parancs.left(200).toStdString();
  EXPECT_TRUE(parancs.endsWith(QStringLiteral("|t220|31|10|1||P|855|")));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(NyugtaParancs, PaymentMethods) {
  KenyerEsAlma();
  // Names are matched trimmed and in any case. P and N carry the amount rounded to whole forints
  // (855.5 gives 856, 854.49 gives 854); the O codes carry none. "SZÉCHENYI kártya",
  // "ajándékkártya" and "smartcard" also contain a word for card, so their own codes have to win
  // over the general card rule.
  const struct {
    const char* fizmod;
    double osszesen;
    const char* vege;
  } esetek[] = {
      {"Készpénz", 855, "P|855|"},        {" kp. ", 855, "P|855|"},
      {"KÉZPÉNZ", 855.5, "P|856|"},       {"cash", 854.49, "P|854|"},
      {"bankkártya", 855, "N|855|"},      {"Kártyás", 855, "N|855|"},
      {"Erzsébet-utalvány", 855, "O1|"},  {"SZÉCHENYI kártya", 855, "O2|"},
      {"ajándékkártya", 855, "O3|"},      {"Hűségpont", 855, "O4|"},
      {"smartcard", 855, "O5|"},          {"göngyöleg", 855, "O6|"},
      {"Kupon", 855, "O6|"},              {"voucher", 855, "O6|"},
      {"átutalás", 855, "O8|"},           {"utánvét", 855, "O8|"},
  };
  for (const auto& e : esetek) {
    const QString parancs = Parancs(Nyugta(QString::fromUtf8(e.fizmod), e.osszesen));
    // D45 is the last field of the last item, so including it shows that the payment follows the
    // items directly.
    EXPECT_TRUE(parancs.endsWith(QStringLiteral("|D45|") + QString::fromUtf8(e.vege))) << e.fizmod;
  }
}
