/*
 * Builds the data the pad invoice tests start from, then lets a test add invoices in two forms.
 * Working lines go to tempszamlatetel under header id 0, while stored invoices get a SZAMLA row
 * whose new id ties their BIZTETEL lines to it. Both forms take the warehouse, and the customer
 * where one is needed, from ids that SetUp reads back into the members, so the helpers work only
 * after SetUp has run.
 */
#include "tests/keziszamla/keziszamlateszt.h"

#include "documents/szamlaugyfel.h"
#include "documents/szamladatumok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void KeziszamlaTeszt::SetUp() {
  TetelTeszt::SetUp();
  UresTablak({QStringLiteral("Ugyfel"), QStringLiteral("Ugyfel_EgyediArak"), QStringLiteral("Termekdij_Torzs"),
              QStringLiteral("Termekdij_Parositas"), QStringLiteral("Termekdij_Szamla"), QStringLiteral("Fizmod"),
              QStringLiteral("Nyelvek"), QStringLiteral("Csoportok"), QStringLiteral("MegjegySablon"),
              QStringLiteral("SzallitoiProfil"), QStringLiteral("Bizonylattomb"), QStringLiteral("Arfolyam"),
              QStringLiteral("Forditas"), QStringLiteral("Penzmozgasok"), QStringLiteral("NavLog")});
  // Both rows carry TAG 153 and differ by NYELVID, so they are one text in two languages; 1 and 2
  // are the ids given to NYELVEK next.
  Sql(MainConnection, QStringLiteral("insert into FORDITAS (NYELVID, MEGNEVEZES, TAG) values "
                                     "(1, 'Számlaszám hivatkozás', 153), (2, 'Invoice reference', 153)"));
  Sql(MainConnection, QStringLiteral("insert into NYELVEK (ID, MEGNEVEZES, SORREND) values (1, 'Magyar', 1), "
                                     "(2, 'Angol', 2)"));
  // An update, so the HUF row has to exist by now; with no such row the statement changes nothing
  // and reports no error.
  Sql(MainConnection, QStringLiteral("update DEVIZANEM set ALAPERTELMEZETT = 'T' where MEGNEVEZES = 'HUF'"));
  for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                     std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345678-2-41"}})
    Beallitas(QString::fromLatin1(kulcs), QString::fromUtf8(ertek));
  atutalas = SqlSzam(MainConnection, QStringLiteral("insert into FIZMOD (MEGNEVEZES, ALAPERTELMEZETT, ESEDEKESSEG) "
                                                    "values ('Átutalás', 'T', 8) returning ID"));
  keszpenz = SqlSzam(MainConnection, QStringLiteral("insert into FIZMOD (MEGNEVEZES, ESEDEKESSEG, KP, AUTOKIEGY) "
                                                    "values ('Készpénz', 0, 'T', 'T') returning ID"));
  vevo = SqlSzam(MainConnection, QStringLiteral("insert into UGYFEL (SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM) "
                                                "values ('Vevő Bt', 'Magyarország', '2000', 'Szentendre', 'Fő tér 2.') "
                                                "returning ID"));
  raktar = Raktar(QStringLiteral("Fő"));
  // The net price equals the default unit price of UjKeziszamla.
  alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 100"));
  korte = AfasTermek(QStringLiteral("Körte"), QStringLiteral("TERMEKKOD = 'KORTE', NETTOAR = 50"));
  Foablak().EnterNavigacio = false;
  // Comes last, so that what the setup itself recorded does not count in a test's expectations.
  Ui().torles();
}

void KeziszamlaTeszt::TearDown() {
  // Goes before the base teardown, mirroring SetUp, where the base comes first.
  KeziszamlaMunkaTablakTorlese();
  TetelTeszt::TearDown();
}

// The working tables must be loaded before the customer, the number and the line can be put into
// them. A failed ASSERT leaves only this helper and the calling test runs on, so a caller that
// depends on the invoice has to check for a fatal failure.
void KeziszamlaTeszt::UjKeziszamla(TKeziszamla& k, const QString& szam, double mennyiseg, double ar) {
  ASSERT_TRUE(KeziszamlaBetoltese(k));
  ASSERT_TRUE(UgyfelAdatokBeallitasa(k.Allapot, vevo, 0, false, true));
  SzamlaFejIras(QStringLiteral("SZAMLASZAM"), szam);
  MunkaTetel(alma, mennyiseg, ar);
}

int KeziszamlaTeszt::MunkaTetel(int termek, double mennyiseg, double ar, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  // The name comes from the product row, so an unknown product id inserts no line at all. The sums
  // are unrounded at 27 %: 2 pieces at 100 give net 200, VAT 54 and gross 254.
  q.Open(QStringLiteral("insert into tempszamlatetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                        "egysegarnetto, netto, afa, brutto, afakod) select 'S', 0, ?, id, megnevezes, 'db', ?, ?, ?, "
                        "?, ?, 1 from termek where id = ? returning id"),
         {raktar, mennyiseg, ar, mennyiseg * ar, mennyiseg * ar * 0.27, mennyiseg * ar * 1.27, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int KeziszamlaTeszt::TaroltSzamla(const QString& szam, const QList<std::tuple<int, double, double>>& tetelek,
                                  bool termekdij) {
  const QDateTime kelt = QDate::currentDate().startOfDay();
  // The single date argument fills all three %5 places, so issue, performance and due date are
  // today, without the 8 days of the transfer. SZAMLASORSZAM is 1 on each call; only the number
  // passed in tells invoices apart.
  const int id = SqlSzam(MainConnection,
                         QStringLiteral("insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, "
                                        "KIALLITOADATOK, UGYFELID, UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, "
                                        "KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, "
                                        "DEVIZANEM, TIPUSINFO) values ('%1', %2, 1, 'Keszlet Kft', '', %3, 'Vevő Bt', "
                                        "'', %4, 'Átutalás', '%5', '%5', '%5', '2000', 1, 1, 'HUF', 'G') returning ID")
                             .arg(szam)
                             .arg(kelt.date().year())
                             .arg(vevo)
                             .arg(atutalas)
                             .arg(kelt.toString(Qt::ISODate)));
  for (const auto& [termek, mennyiseg, ar] : tetelek) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, "
                          "EGYSEGARNETTO, NETTO, AFA, BRUTTO, AFAKOD, DATUM, KESZLETVALTOZAS) select 'S', ?, ?, id, "
                          "megnevezes, 'db', ?, ?, ?, ?, ?, 1, ?, 0 from TERMEK where ID = ? returning ID"),
           {id, raktar, mennyiseg, ar, mennyiseg * ar, mennyiseg * ar * 0.27, mennyiseg * ar * 1.27, kelt, termek});
    // The fee row below refers to its line by this id.
    const int sor = q.AsInteger(QStringLiteral("ID"));
    if (termekdij)
      Sql(MainConnection, QStringLiteral("insert into TERMEKDIJ_SZAMLA (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, "
                                         "KTKOD, MEGNEVEZES, DIJTETEL, MEE, MENNYISEG, MENNYISEG1RE) values ('K', %1, 1, "
                                         "'C', '1234', 'Csomagolás', 20, 'kg', %2, 0.5)")
                              .arg(sor)
                              .arg(mennyiseg / 2));
  }
  return id;
}

// A null or non-numeric value also comes back as 0, so 0 alone does not prove that a row was
// found.
int KeziszamlaTeszt::Sorok(const QString& sql, const QVariantList& ertekek) { return Ertek(sql, ertekek).toInt(); }
