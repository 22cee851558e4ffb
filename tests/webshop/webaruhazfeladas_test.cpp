// The web-shop upload: the upload file of each content mode, encoding and
// shop kind, the transfer to the loopback FTP and sFTP servers, the silent
// run and the turned-away second start.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/kodlap.h"
#include "common/szamok.h"
#include "orders/webaruhazfeladas.h"
#include "platform/registry/registry.h"
#include "tests/support/kisegitoparancssor.h"
#include "tests/webshop/webshopteszt.h"

namespace {

const QString kFtpFelhasznalo = QStringLiteral("bolt");
// The accents, spaces, quotes and shell substitution have to reach the server unchanged, or the
// login fails. The password therefore also tests the way it is passed to the companion program.
const QString kFtpJelszo = QStringLiteral("Jó \"jelszó\" $(id)");

// An upload server run as a Python script in its own folder. Gyoker is the directory it serves,
// where the tests look for the uploaded file; Ujjlenyomat reads the fingerprint of its host key
// from a file, and is empty if that cannot be opened.
class FeltoltoPeer : public PythonPeer {
 public:
  FeltoltoPeer(const char* script, const QStringList& argumentumok)
      : PythonPeer(QString::fromUtf8(script), argumentumok) {}
  QString Gyoker() const { return m_mappa.filePath(QStringLiteral("root")); }
  QString Ujjlenyomat() const {
    QFile f(m_mappa.filePath(QStringLiteral("elso.fp")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
  }
};

class WebaruhazFeladasTeszt : public WebshopTeszt {
 protected:
  // Sets up six products, each meant to be kept or dropped by a different content mode: 1 and 2
  // come from the base fixture and are altered here, 3 is a service, 4 is deleted, 5 has a VAT
  // code without a row, and 6 is fully reserved.
  void SetUp() override {
    WebshopTeszt::SetUp();
    // On Linux Qt derives the user's data location from this variable, so the files go to a
    // temporary directory that disappears with the fixture.
    qputenv("XDG_DATA_HOME", QFile::encodeName(adatMappa.path()));
    Urites({QStringLiteral("afakulcs"), QStringLiteral("biztetel"), QStringLiteral("keszletegyenleg")});
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'Web%'"));
    Sor(QStringLiteral("afakulcs"), {{"rovidnev", "27%"}, {"hosszunev", "27 %"}, {"kulcs", 27}});
    Sor(QStringLiteral("csoportok"), {{"megnevezes", "Gyümölcs"}, {"tipus", "T"}});
    Sql(MainConnection, QStringLiteral("update termek set keszletkezeles='T', nettoar=100, bruttoar=127, nettoar2=1.5, "
                                       "csoport1=1 where id=1"));
    // The name holds what the file has to treat specially: outer spaces are trimmed, the bar
    // becomes an underscore because it separates the columns, and & is escaped in the UTF-8 file
    // alone.
    Sql(MainConnection, QStringLiteral("update termek set keszletkezeles='T', megnevezes=' A & B|c ' where id=2"));
    Sor(QStringLiteral("termek"), {{"megnevezes", "Szerviz"}, {"mee", "óra"}, {"afakod", 1}});
    Sor(QStringLiteral("termek"), {{"megnevezes", "Rejtett"}, {"mee", "db"}, {"afakod", 1}, {"torolt", "T"}});
    Sor(QStringLiteral("termek"), {{"megnevezes", "Kulcs nélkül"}, {"mee", "db"}, {"afakod", 9}});
    Sor(QStringLiteral("termek"), {{"megnevezes", "Fogyott"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"}});
    // Free stock becomes 6 - 5 = 1 for product 1, 2 - 3 = -1 for product 2 and 5 - 5 = 0 for
    // product 6. Product 3 has 4 on stock but is not stock-kept, so its figure is written as 0.
    Keszlet(1, 6);
    Foglalas(1, 5);
    Keszlet(2, 2);
    Foglalas(2, 3);
    Keszlet(3, 4);
    Keszlet(6, 5);
    Foglalas(6, 5);
    BeallitasIr(QStringLiteral("2.egységár devizaid"), QStringLiteral("2"));
    Foablak().MennyisegTizedes = 2;
    Beallitasok(QString(), {{"RendXML webshopname", "Bolt"}});
  }

  void Keszlet(int termek, double mennyiseg) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", termek},
                                     {"termeknev", "x"}, {"mee", "db"}, {"mennyiseg", mennyiseg},
                                     {"keszletvaltozas", mennyiseg}, {"afakod", 1}, {"datum", QDate(2024, 1, 1)}});
  }
  void Foglalas(int termek, double mennyiseg) {
    // The product's id serves as the order's id too, so a second reservation for the same product
    // in one test would clash with the first.
    Sor(QStringLiteral("megrendeles"), {{"id", termek}, {"ugyfelnev", "Vevő"}, {"foglalas", "T"}});
    Sor(QStringLiteral("megrendelestetel"), {{"fejid", termek}, {"termekid", termek}, {"raktarid", 1},
                                             {"termeknev", "x"}, {"mee", "db"}, {"mennyiseg", mennyiseg}});
  }

  // A missing file and an empty one both give an empty array. Where two files are compared, one of
  // them has to be checked for content as well.
  static QByteArray FajlBajtok(const QString& utvonal) {
    QFile f(utvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Builds the expected bytes of a file: each line, the last included, ends in CR LF, and the text
  // is converted to the encoding of the case.
  static QByteArray Sorok(const QStringList& sorok, const char* kodlap) {
    const QString s = sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return QByteArray(kodlap) == "UTF-8" ? s.toUtf8() : KodlapraAlakitas(s, kodlap);
  }
  // "0" in the disabled setting is what switches the transfer on. The values go to the connection
  // without a suffix; host and user are the same for FTP and sFTP.
  void FtpKapcsolat(int port, const QString& jelszo, const QString& mappa) {
    Beallitasok(QString(), {{"Webáruház upload FTP disabled", "0"},
                            {"Webáruház upload FTP host", "127.0.0.1"},
                            {"Webáruház upload FTP port", QString::number(port)},
                            {"Webáruház upload FTP userid", kFtpFelhasznalo},
                            {"Webáruház upload FTP password", jelszo},
                            {"Webáruház upload FTP directory", mappa}});
  }

  QTemporaryDir adatMappa;
};

struct FajlEset {
  const char* nev;
  QVariantMap beallitasok;
  const char* kodlap;
  QStringList sorok;
};

// Compares whole files byte for byte. Without prices just products with free stock above zero are
// listed, so product 1 alone; price mode 1 also lists services and zero or negative stock, and
// mode 2 drops the services. Products 4 and 5 appear in none of the cases.
TEST_F(WebaruhazFeladasTeszt, FileHoldsTheProductsOfItsContentMode) {
  const QString arak = QStringLiteral("|NETTOAR1|BRUTTOAR1|PENZNEM1|NETTOAR2|BRUTTOAR2|PENZNEM2|NETTOAR3|BRUTTOAR3|PENZNEM3|"
                                      "NETTOAR4|BRUTTOAR4|PENZNEM4|AFAROVIDNEV|AFAKULCS|CSOPORT1|CSOPORT2|CSOPORT3|");
  // The row end of a product without prices or groups: the prices are written as 0 but the
  // currencies stay, with EUR second because of the currency setting in SetUp.
  const QString ures = QStringLiteral("|0|0|HUF|0|0|EUR|0|0|HUF|0|0|HUF|27%|27||||");
  const FajlEset esetek[] = {
      {"optimised: only free stock above zero",
       {},
       "CP1250",
       {QStringLiteral("TERVANIXID|MEGNEVEZES|TERMEKKOD|CIKKSZAM|VTSZ|MEE|SZABADKESZLET|"),
        QStringLiteral("1|Alma|ALMA-1|||kg|1|")}},
      {"services and prices, negative kept, UTF-8 escaped",
       {{"Webáruház upload árakkal", "1"}, {"Webaruhaz upload kodolas", "UTF-8"}},
       "UTF-8",
       {QStringLiteral("TERVANIXID|MEGNEVEZES|TERMEKKOD|CIKKSZAM|VTSZ|MEE|SZABADKESZLET") + arak,
        QStringLiteral("1|Alma|ALMA-1|||kg|1|100|127|HUF|1") + RegionalisTizedesjel() + QStringLiteral("5|0|EUR|0|0|HUF|0|0|HUF|27%|27|Gyümölcs|||"),
        QStringLiteral("2|A &amp; B_c|KORTE-2|||db|-1") + ures, QStringLiteral("3|Szerviz||||óra|0") + ures,
        QStringLiteral("6|Fogyott||||db|0") + ures}},
      {"stock-kept with prices, negative as 0",
       {{"Webáruház upload árakkal", "2"}, {"Webáruház upload negativ keszlet lehet", "0"}},
       "CP1250",
       {QStringLiteral("TERVANIXID|MEGNEVEZES|TERMEKKOD|CIKKSZAM|VTSZ|MEE|SZABADKESZLET") + arak,
        QStringLiteral("1|Alma|ALMA-1|||kg|1|100|127|HUF|1") + RegionalisTizedesjel() + QStringLiteral("5|0|EUR|0|0|HUF|0|0|HUF|27%|27|Gyümölcs|||"),
        QStringLiteral("2|A & B_c|KORTE-2|||db|0") + ures, QStringLiteral("6|Fogyott||||db|0") + ures}},
      {"one warehouse only: per-warehouse columns summed",
       {{"Webáruház upload raktarankent", "1"}, {"Webáruház upload raktárak", "[1]"}},
       "CP1250",
       {QStringLiteral("TERVANIXID|MEGNEVEZES|TERMEKKOD|CIKKSZAM|VTSZ|MEE|SZABADKESZLET|"),
        QStringLiteral("1|Alma|ALMA-1|||kg|1|")}},
      {"Shoprenter optimised",
       {{"RendXML webshoptype", "Shoprenter"}},
       "CP1250",
       {QStringLiteral("TERVANIXID,product_description.name.hu,product.gtin,product.sku,VTSZ,"
                       "product_description.quantity_name.hu,product.quantity_2"),
        QStringLiteral("1,\"Alma\",\"ALMA-1\",\"\",\"\",\"kg\",1")}},
  };
  const QString minta = QStringLiteral("Webáruház upload FTP disabled");
  for (const FajlEset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The shop type is named separately because its title does not begin with Web. If it stayed,
    // the Shoprenter layout or any other setting of one case would carry over into the next.
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'Web%' or cim='RendXML webshoptype'"));
    Beallitasok(QString(), e.beallitasok);
    // Written after the case's own settings, so that each case ends with the local file and
    // attempts no transfer; the message then names the path of the file.
    Beallitasok(QString(), {{minta, "1"}});
    Ui().torles();
    WebaruhazFeladasFajl(false, true, QString());
    const QString ut = WebaruhazFeladasFajlUtvonal(QStringLiteral("tervanix-feladas-webaruhaz.csv"));
    EXPECT_EQ(FajlBajtok(ut), Sorok(e.sorok, e.kodlap));
    ASSERT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A webáruháznak történő adatfeladásfájl létrehozása sikeresen befejeződött!\r") +
                          QDir::toNativeSeparators(ut)});
  }
}

TEST_F(WebaruhazFeladasTeszt, FtpUploadInEitherModeAndItsFailure) {
  FeltoltoPeer ftp(LOMVARA_FTPPEER, {kFtpFelhasznalo, kFtpJelszo, QStringLiteral("elradfmw")});
  ASSERT_TRUE(ftp.Fut());
  ASSERT_TRUE(QDir().mkpath(ftp.Gyoker() + QStringLiteral("/public_html/temp")));
  // The watcher has to exist before the first upload, since it can report just the companion
  // starts it has seen.
  KisegitoParancssorFigyelo figyelo;
  for (const char* passziv : {"0", "1"}) {
    SCOPED_TRACE(passziv);
    FtpKapcsolat(ftp.Port(), kFtpJelszo, QStringLiteral("/public_html/temp"));
    Beallitasok(QString(), {{"Webáruház upload FTP passive", passziv}, {"Webáruház upload filename", "bolt.csv"}});
    // Without this the second pass could find the file uploaded by the first and succeed without a
    // transfer of its own.
    QFile::remove(ftp.Gyoker() + QStringLiteral("/public_html/temp/bolt.csv"));
    Ui().torles();
    WebaruhazFeladasFajl(false, true, QString());
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A webáruháznak történő adatfeladás feltöltése sikeresen befejeződött!")});
    const QByteArray helyi = FajlBajtok(WebaruhazFeladasFajlUtvonal(QStringLiteral("bolt.csv")));
    // Two missing files would compare as equal empty arrays, so the local one must be shown to
    // have content first.
    EXPECT_FALSE(helyi.isEmpty());
    EXPECT_EQ(FajlBajtok(ftp.Gyoker() + QStringLiteral("/public_html/temp/bolt.csv")), helyi);
  }
  FtpKapcsolat(ftp.Port(), QStringLiteral("rossz"), QStringLiteral("/public_html/temp"));
  Ui().torles();
  // The same failed login is tried twice: the silent run reports nothing, the other gives exactly
  // one message naming the shop.
  WebaruhazFeladasFajl(true, true, QString());
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  WebaruhazFeladasFajl(false, true, QString());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A webáruház (Bolt) feladásfájl feltöltése nem sikerült!")});
  // The passwords went on the companion's input only.
  EXPECT_GE(figyelo.Parancssorok(QStringLiteral("qxftp")).size(), 2);
  EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("qxftp"), {kFtpJelszo, QStringLiteral("rossz")}), 0);
}

// The first contact with a server needs the user's consent to its host key. The silent run cannot
// ask and so uploads nothing; the second run asks once, showing the fingerprint, and after Yes it
// stores the key with the connection and transfers the file.
TEST_F(WebaruhazFeladasTeszt, SftpUploadPinsTheServersKeyPerConnection) {
  FeltoltoPeer sftp(LOMVARA_SFTPPEER, {kFtpFelhasznalo, kFtpJelszo});
  ASSERT_TRUE(sftp.Fut());
  FtpKapcsolat(sftp.Port(), kFtpJelszo, QStringLiteral("/"));
  Beallitasok(QString(), {{"Webáruház upload FTP sFTP", "1"}});
  KisegitoParancssorFigyelo figyelo;
  // A silent run never meets a server for the first time.
  WebaruhazFeladasFajl(true, false, QString());
  EXPECT_TRUE(QDir(sftp.Gyoker()).isEmpty());
  // The answer has to be queued before the upload, because the question is put while it runs.
  Ui().valaszok = {QMessageBox::Yes};
  WebaruhazFeladasFajl(false, true, QString());
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].contains(sftp.Ujjlenyomat()));
  EXPECT_EQ(FajlBajtok(sftp.Gyoker() + QStringLiteral("/tervanix-feladas-webaruhaz.csv")),
            FajlBajtok(WebaruhazFeladasFajlUtvonal(QStringLiteral("tervanix-feladas-webaruhaz.csv"))));
  EXPECT_FALSE(BeallitasOlvas(QStringLiteral("Webáruház upload FTP hostkey"), QString()).isEmpty());
  EXPECT_FALSE(figyelo.Parancssorok(QStringLiteral("qxftp")).isEmpty());
  EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("qxftp"), {kFtpJelszo}), 0);
}

// Three connections show the values of the disabled setting: "0" makes the file and transfers it,
// "1" makes the file only, and with no value at all, as for _3, the connection is skipped.
TEST_F(WebaruhazFeladasTeszt, RunWalksTheSwitchedOnConnectionsOnceAtATime) {
  FeltoltoPeer ftp(LOMVARA_FTPPEER, {kFtpFelhasznalo, kFtpJelszo, QStringLiteral("elradfmw")});
  ASSERT_TRUE(ftp.Fut());
  FtpKapcsolat(ftp.Port(), kFtpJelszo, QStringLiteral("/"));
  Beallitasok(QStringLiteral("_2"), {{"RendXML webshopname", "Második"},
                                     {"Webáruház upload FTP disabled", "1"},
                                     {"Webáruház upload filename", "masodik.csv"}});
  Beallitasok(QStringLiteral("_3"), {{"RendXML webshopname", "Kikapcsolt"}, {"Webáruház upload filename", "harmadik.csv"}});
  // A tick while the transfer waits for its companion is turned away.
  int ismetelt = 0;
  // The timer fires once an event loop runs, which happens inside the call below while it waits
  // for the companion. The nested call has to return at once and without a message; the counter
  // proves that it was really made.
  QTimer::singleShot(0, [&] {
    ++ismetelt;
    WebaruhazFeladas(false);
  });
  WebaruhazFeladas(false);
  EXPECT_EQ(ismetelt, 1);
  // One message closes the whole run, whatever the number of connections, and the nested call adds
  // none.
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A webáruháznak történő adatfeladás feltöltés funkció befejeződött!")});
  EXPECT_TRUE(QFile::exists(ftp.Gyoker() + QStringLiteral("/tervanix-feladas-webaruhaz.csv")));
  EXPECT_TRUE(QFile::exists(WebaruhazFeladasFajlUtvonal(QStringLiteral("masodik.csv"))));
  EXPECT_FALSE(QFile::exists(WebaruhazFeladasFajlUtvonal(QStringLiteral("harmadik.csv"))));
  // Silent: a failing transfer tells nothing.
  FtpKapcsolat(ftp.Port(), QStringLiteral("rossz"), QStringLiteral("/"));
  Ui().torles();
  WebaruhazFeladas(true);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// The value "A" of the disabled setting selects the interface in place of a file, so no CSV may
// appear. The refused setStock must not keep setProduct from being sent, as prices and stock are
// separate uploads.
TEST_F(WebaruhazFeladasTeszt, UnasApiModeSendsBaseDataAlsoAfterAFailedStockUpload) {
  Beallitasok(QString(), {{"RendXML webshoptype", "UNAS"},
                          {"RendXML útvonal", TesztApiKulcs},
                          {"Webáruház upload FTP disabled", "A"},
                          {"Webáruház upload UNAS arfeltoltes", "1"}});
  bolt.Mod({{QStringLiteral("setStock"),
             QJsonObject{{QStringLiteral("statusz"), 400}, {QStringLiteral("valasz"), QStringLiteral("<Error>x</Error>")}}}});
  KisegitoParancssorFigyelo figyelo;
  // A timer run: the interface tells its own failures even then.
  WebaruhazFeladas(true);
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("A webáruháznak (Bolt) nem sikerült feltölteni a "
                                                      "készlet-információkat!")));
  EXPECT_EQ(bolt.Keresek(QStringLiteral("setStock")).size(), 1u);
  EXPECT_EQ(bolt.Keresek(QStringLiteral("setProduct")).size(), 1u);
  EXPECT_FALSE(QFile::exists(WebaruhazFeladasFajlUtvonal(QStringLiteral("tervanix-feladas-webaruhaz.csv"))));
  // The key and the token went on the companion's input or in its private request file.
  EXPECT_GE(figyelo.Parancssorok(QStringLiteral("cbcomm")).size(), 3);
  EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("cbcomm"), {TesztApiKulcs, QStringLiteral("token1")}), 0);
}

}  // namespace
