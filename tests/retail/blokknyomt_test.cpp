// The receipt print on real paths: raw bytes into a file port or through a
// CUPS queue's lp, graphic prints into a PDF read back by poppler, the
// copies recorded on the first print (once for two workstations), the
// preconditions and the installed print of the callers.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "invoices/szamlanyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "retail/blokknyomt.h"
#include "session/foablakablakok.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/retail/boltieladasteszt.h"

namespace {

QString sp(int n) { return QString(n, QLatin1Char(' ')); }

QByteArray sor852(const QString& sor) {
  return TBlokkNyomtForm::KarakterKonvertalas(sor, QStringLiteral("852 HUN")) + QByteArrayLiteral("\r\n");
}

const QByteArray kMagas("\x1b!\x11");
const QByteArray kNormal("\x1b!\x01");

QString pdfSzoveg(const QString& fajl) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fajl, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class BlokkNyomtTeszt : public BoltieladasTeszt {
 protected:
  void SetUp() override {
    BoltieladasTeszt::SetUp();
    ASSERT_TRUE(mappa.isValid());
    port = mappa.filePath(QStringLiteral("blokk.prn"));
    ASSERT_TRUE(QFile(port).open(QIODevice::WriteOnly));
    blokk("Üzemmód", QStringLiteral("Direkt"));
    blokk("Nyomtató port", port);
    NyomtatoTelepitve() = [] { return true; };
    sorok = BlokkNyomtatoSorok();
  }
  void TearDown() override {
    BlokkNyomtatoElott() = {};
    BlokkNyomtatoSorok() = sorok;
    RiportElonezet() = {};
    FoablakAblakok().BlokkNyomtatas = {};
    BoltieladasTeszt::TearDown();
  }
  static void blokk(const char* nev, const QString& ertek) {
    RegistryIr(true, QStringLiteral("Blokknyomtató"), QString::fromUtf8(nev), ertek);
  }
  int dokumentum(const char* tipus, double brutto = 1270) {
    const QDateTime kelt(QDate(2026, 3, 2), QTime());
    ++sorszam;
    Sor(QStringLiteral("szamla"), {{"szamlaszam", QStringLiteral("NY2026/%1").arg(sorszam, 5, 10, QLatin1Char('0'))},
                                   {"szamlasorszam", sorszam},
                                   {"kiallitonev", "Bolt Kft"},
                                   {"kiallitoadatok", "1011 Budapest, Fő utca 1."},
                                   {"tipusinfo", tipus},
                                   {"ugyfelnev", "Minta Péter"},
                                   {"fizmodnyomt", "készpénz"},
                                   {"kelt", kelt},
                                   {"teljesites", kelt},
                                   {"brutto", brutto},
                                   {"fizetendo", brutto},
                                   {"tizedesbeallitasok", "2200"},
                                   {"devizanem", "HUF"}});
    const int id = SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"},
                                     {"fejid", id},
                                     {"termeknev", "Csavar"},
                                     {"mee", "db"},
                                     {"mennyiseg", 1},
                                     {"egysegarbrutto", brutto},
                                     {"origegysegarbrutto", brutto},
                                     {"brutto", brutto},
                                     {"afakod", 1}});
    return id;
  }
  static bool nyomtatas(int id, bool elonezet = false, const QString& fej = QStringLiteral("szamla"),
                        const QString& tetel = QStringLiteral("biztetel"), int mod = 0) {
    TBlokkNyomtForm f;
    return f.Nyomtatas(id, elonezet, QString(), mod, fej, tetel);
  }
  QByteArray kimenet() const {
    QFile f(port);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void kimenetTorles() { QFile(port).resize(0); }
  int peldanyszam(int id) {
    return SqlSzam(MainConnection, QStringLiteral("select peldanyszam from szamla where id=%1").arg(id));
  }
  int buildno(int id) { return SqlSzam(MainConnection, QStringLiteral("select buildno from szamla where id=%1").arg(id)); }

  TeruletiBeallitas magyar{Magyar()};
  QTemporaryDir mappa;
  QString port;
  std::function<QStringList()> sorok;
  int sorszam = 0;
};

// Direct mode with the default settings: 27 64 and 27 33 1 first, every
// text line closed by CR LF, the title and the total between 27 33 17 and
// 27 33 1, and 13 10 12 last; the first print records its copy and raises
// the build counter, a reprint sends the same single copy.
TEST_F(BlokkNyomtTeszt, DirectDefaults) {
  const int id = dokumentum("N");
  const int elotte = buildno(id);
  ASSERT_TRUE(nyomtatas(id));
  const QByteArray b = kimenet();
  EXPECT_TRUE(b.startsWith(QByteArray("\x1b@") + kNormal + sor852(sp(16) + "Bolt Kft"))) << b.left(12).toHex().toStdString();
  EXPECT_TRUE(b.endsWith(sor852("2026.03.02." + sp(29)) + "\r\n\r\n\r\n\x0c"));
  const QString cim = QString(6, QLatin1Char('-')) + sp(6) + "NYUGTAMELLÉKLET" + sp(7) + QString(6, QLatin1Char('-'));
  EXPECT_TRUE(b.contains(kMagas + sor852(cim) + kNormal));
  EXPECT_TRUE(b.contains(kMagas + sor852("ÖSSZESEN:" + sp(22) + "1 270 HUF") + kNormal));
  EXPECT_TRUE(b.contains(sor852("Csavar" + sp(27) + "1 270 C")));
  QByteArray szoveg = b.mid(2, b.size() - 5);
  szoveg.replace(kMagas, "").replace(kNormal, "");
  EXPECT_TRUE(szoveg.endsWith("\r\n"));
  szoveg.replace("\r\n", "");
  EXPECT_FALSE(szoveg.contains('\r') || szoveg.contains('\n'));
  EXPECT_EQ(peldanyszam(id), 1);
  EXPECT_EQ(buildno(id), elotte + 1);

  ASSERT_TRUE(nyomtatas(id));
  EXPECT_EQ(kimenet(), b + b);
  EXPECT_EQ(peldanyszam(id), 1);
  EXPECT_EQ(buildno(id), elotte + 1);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// The copies of the first print: a simplified invoice's two, one on carbon
// paper (still recording two), none for a count of 0 (false, nothing
// recorded), and a preview asked in direct mode prints at once.
TEST_F(BlokkNyomtTeszt, FirstPrintCopies) {
  struct Eset {
    const char* nev;
    const char* tipus;
    bool indigo;
    const char* nyugtaPeldany;
    bool elonezet;
    bool eredmeny;
    int peldanyok;
    int tarolt;
  };
  const Eset esetek[] = {{"egyszerűsített", "E", false, "1", false, true, 2, 2},
                         {"indigós", "E", true, "1", false, true, 1, 2},
                         {"nyugta 0 példány", "N", false, "0", false, false, 0, 0},
                         {"előkép direkt módban", "N", false, "1", true, true, 1, 1}};
  const QByteArray peldanyszamSor = sor852(sp(5) + "A számla 2 példányban készült!");
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kimenetTorles();
    blokk("Indigós papír (Direkt)", QLatin1String(e.indigo ? "1" : "0"));
    Beallitas(QStringLiteral("Nyugta példányszáma"), QString::fromLatin1(e.nyugtaPeldany));
    const int id = dokumentum(e.tipus);
    EXPECT_EQ(nyomtatas(id, e.elonezet), e.eredmeny);
    const QByteArray b = kimenet();
    EXPECT_EQ(b.count("\x1b@"), e.peldanyok);
    EXPECT_EQ(peldanyszam(id), e.tarolt);
    if (*e.tipus == 'E') {
      EXPECT_EQ(b.count(peldanyszamSor), e.peldanyok);
      kimenetTorles();
      ASSERT_TRUE(nyomtatas(id));
      EXPECT_EQ(kimenet().count("\x1b@"), 1);
      EXPECT_TRUE(kimenet().contains(peldanyszamSor));
      EXPECT_EQ(peldanyszam(id), 2);
    }
  }
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// Two workstations print a new document at once: the second waits for the
// first one's claim and prints a single copy.
TEST_F(BlokkNyomtTeszt, TwoWorkstationsClaimCopiesOnce) {
  const int id = dokumentum("E");
  const bool varakozott = MasikTartjaAmigVar(
      [id](const QString& kapcsolat) {
        Lekerdezes q(kapcsolat);
        PeldanyszamFoglalas(q, QStringLiteral("szamla"), id, 2, true);
      },
      [id] { EXPECT_TRUE(nyomtatas(id)); });
  EXPECT_TRUE(varakozott);
  EXPECT_EQ(kimenet().count("\x1b@"), 1);
  EXPECT_EQ(peldanyszam(id), 2);
}

// The printer prints with no lock held: during every job another
// workstation takes the document's row at once (as its delete or storno
// would), and the copies are recorded.
TEST_F(BlokkNyomtTeszt, FirstPrintHoldsNoLockWhileThePrinterPrints) {
  blokk("Üzemmód", QStringLiteral("Grafikus"));
  const QString masik = QStringLiteral("MasikMunkaallomas");
  ASSERT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolatAdatok()));
  const int id = dokumentum("E");
  QStringList sorok;
  BlokkNyomtatoElott() = [&](Riport& r) {
    r.Nyomtato.fajlba = mappa.filePath(QStringLiteral("blokk.pdf"));
    r.NyomtatasiFeladat = [&](const NyomtatoBeallitas&) {
      try {
        Lekerdezes(masik).Open(QStringLiteral("select id from szamla where id=? for update nowait"), {id});
        sorok << QStringLiteral("szabad");
      } catch (const AdatbazisHiba& h) {
        sorok << h.sqlState();
      }
    };
  };
  EXPECT_TRUE(nyomtatas(id));
  EXPECT_EQ(sorok, (QStringList{QStringLiteral("szabad"), QStringLiteral("szabad")}));
  EXPECT_EQ(peldanyszam(id), 2);
  KapcsolatBontas(masik);
  QSqlDatabase::removeDatabase(masik);
}

// The test page through the installed print, as the settings page calls it:
// the code page "437 US", a plain-text control setting sent as it stands,
// and a faulty one warned of and left out.
TEST_F(BlokkNyomtTeszt, TestPageControlsAndCodePage) {
  BlokkNyomtatasTelepitese();
  blokk("Karakterkódolás", QStringLiteral("437 US"));
  blokk("Vezerlő begin doc", QStringLiteral("#27#x"));
  blokk("Vezerlő magas betű", QStringLiteral("MAGAS"));
  TNyomtatasAdatok a;
  a.Nyomtatas = true;
  ASSERT_TRUE(FoablakAblakok().BlokkNyomtatas(a));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hibás vezérlő beállítás!")});
  const QByteArray b = kimenet();
  EXPECT_TRUE(b.startsWith(kNormal + "\r\nKARAKTER/SOR TESZT:\r\n"));
  EXPECT_TRUE(b.contains("MAGASDupla magas\r\n" + kNormal));
  EXPECT_TRUE(b.contains("K\xa2" "dk\x82szlet: 437 US\r\n"));
  EXPECT_TRUE(b.contains("a\xa0 e\x82 i\xa1 o\xa2\x94\x93 u\xa3\x81\x96\r\n"));
  EXPECT_TRUE(b.contains("A\x8f E\x90 I\xa1 O\xa2\x99\x93 U\xa3\x9a\x96\r\n"));
  EXPECT_TRUE(b.endsWith("\r\n\r\n\r\n\x0c"));
}

// A port that cannot be opened: a relative name, a missing device, a
// folder. The message names it, nothing is created or recorded.
TEST_F(BlokkNyomtTeszt, PortNotAvailable) {
  const QString eszkoz = QStringLiteral("/dev/usb/lp-lomvara-teszt");
  for (const QString& p : {QStringLiteral("LPT1"), eszkoz, mappa.path()}) {
    SCOPED_TRACE(p.toStdString());
    Ui().torles();
    blokk("Nyomtató port", p);
    const int id = dokumentum("N");
    EXPECT_FALSE(nyomtatas(id));
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A megadott nyomtatási port (") + p + QStringLiteral(") nem elérhető!")});
    EXPECT_EQ(peldanyszam(id), 0);
  }
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("LPT1"))));
  EXPECT_FALSE(QFile::exists(eszkoz));
}

// A CUPS queue of the system gets the bytes raw through lp (the queue by
// argument, the bytes on its input); a failing lp is an error of printing.
TEST_F(BlokkNyomtTeszt, CupsQueue) {
  const QString bin = mappa.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const auto lp = [&bin](int kilepes) {
    QFile f(bin + QStringLiteral("/lp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/args\"\ncat > \"$d/out\"\nexit " +
            QByteArray::number(kilepes) + "\n");
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  };
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toLocal8Bit() + ':' + path);
  BlokkNyomtatoSorok() = [] { return QStringList{QStringLiteral("Blokk_sor")}; };
  blokk("Nyomtató port", QStringLiteral("Blokk_sor"));
  lp(0);
  const int id = dokumentum("N");
  EXPECT_TRUE(nyomtatas(id));
  QFile args(bin + QStringLiteral("/args")), out(bin + QStringLiteral("/out"));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  EXPECT_EQ(args.readAll(), QByteArray("-d\nBlokk_sor\n-o\nraw\n"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.readAll().startsWith(QByteArray("\x1b@") + kNormal));
  EXPECT_EQ(peldanyszam(id), 1);

  lp(1);
  const int masik = dokumentum("N");
  EXPECT_FALSE(nyomtatas(masik));
  qputenv("PATH", path);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hiba lépett fel a nyomtatás közben (Blokk_sor)!")});
  EXPECT_EQ(peldanyszam(masik), 0);
}

// Graphic printing: one fixed-pitch memo on the narrow page, every copy a
// job of its own, thousands grouped with no-break spaces; the preview gets
// the mode and records nothing; the bookkeeping export writes a PDF without
// a receipt-printer mode.
TEST_F(BlokkNyomtTeszt, GraphicPdfPreviewAndExport) {
  blokk("Üzemmód", QStringLiteral("Grafikus"));
  const QString pdf = mappa.filePath(QStringLiteral("blokk.pdf"));
  int feladatok = 0;
  BlokkNyomtatoElott() = [&](Riport& r) {
    r.Nyomtato.fajlba = pdf;
    r.NyomtatasiFeladat = [&feladatok](const NyomtatoBeallitas&) { ++feladatok; };
  };
  const int id = dokumentum("E", 1234567);
  ASSERT_TRUE(nyomtatas(id));
  EXPECT_EQ(feladatok, 2);
  EXPECT_EQ(peldanyszam(id), 2);
  const QString szoveg = pdfSzoveg(pdf);
  EXPECT_TRUE(szoveg.contains(QStringLiteral("EGYSZERŰSÍTETT SZÁMLA"))) << szoveg.toStdString();
  EXPECT_TRUE(szoveg.contains(QStringLiteral("1\u00a0234\u00a0567 HUF")) || szoveg.contains(QStringLiteral("1 234 567 HUF")))
      << szoveg.toStdString();
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  info.waitForFinished(60000);
  const QString meret = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(meret.contains(QRegularExpression(QStringLiteral("Page size:\\s+215(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
      << meret.toStdString();

  int mod = -1;
  QStringList elonezet;
  RiportElonezet() = [&](Riport& r, int elonezetMod) {
    mod = elonezetMod;
    const RiportDokumentum d = r.Generalas();
    for (const RiportOldal& o : d.oldalak)
      elonezet += o.Szovegek();
    return false;
  };
  const int uj = dokumentum("N");
  EXPECT_FALSE(nyomtatas(uj, true, QStringLiteral("szamla"), QStringLiteral("biztetel"), 2));
  EXPECT_EQ(mod, 2);
  EXPECT_TRUE(elonezet.contains(QStringLiteral("----    NYUGTAMELLÉKLET     ----")));
  EXPECT_EQ(peldanyszam(uj), 0);

  BlokkNyomtatasTelepitese();
  blokk("Üzemmód", QString());
  const QString base64 = CashBookSzamlaPDFExport(id, QStringLiteral("E"), QString());
  EXPECT_TRUE(QByteArray::fromBase64(base64.toLatin1()).startsWith("%PDF"));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// Preconditions stop the print with their message: no mode, no printer for
// graphic printing, a deleted document, an unknown table, a setting that is
// no whole number.
TEST_F(BlokkNyomtTeszt, Preconditions) {
  struct Eset {
    const char* nev;
    const char* mod;
    const char* ertekNev;
    const char* ertek;
    bool nyomtato;
    bool torolt;
    const char* tetelTabla;
    QString uzenet;
  };
  const Eset esetek[] = {
      {"nincs mód", "", "", "", true, false, "biztetel",
       QStringLiteral("A funkció használata előtt a Beállítások\\Nyomtató beállítások résznél állítson be blokknyomtatót!")},
      {"nincs nyomtató", "Grafikus", "", "", false, false, "biztetel",
       QStringLiteral("Ez a funkció jelenleg nem használható, mert nincs nyomtató telepítve!")},
      {"törölt", "Direkt", "", "", true, true, "biztetel",
       QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!")},
      {"ismeretlen tábla", "Direkt", "", "", true, false, "#tempboltieladastetel",
       QStringLiteral("A bizonylat nem nyomtatható: ismeretlen adattábla!")},
      {"papírszélesség", "Grafikus", "Papírszélesség", "7a", true, false, "biztetel",
       QStringLiteral("A blokknyomtató \"Papírszélesség\" beállítása (7a) nem megfelelő egész szám!")},
      {"karakter/sor 0", "Direkt", "Karakter per sor (Direkt)", "0", true, false, "biztetel",
       QStringLiteral("A blokknyomtató \"Karakter per sor (Direkt)\" beállítása (0) nem megfelelő egész szám!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    blokk("Üzemmód", QString::fromLatin1(e.mod));
    if (*e.ertekNev)
      blokk(e.ertekNev, QString::fromLatin1(e.ertek));
    const bool van = e.nyomtato;
    NyomtatoTelepitve() = [van] { return van; };
    const int id = dokumentum("N");
    EXPECT_FALSE(nyomtatas(e.torolt ? id + 100 : id, false, QStringLiteral("szamla"), QString::fromLatin1(e.tetelTabla)));
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(peldanyszam(id), 0);
    if (*e.ertekNev)
      blokk(e.ertekNev, QStringLiteral("40"));
  }
  NyomtatoTelepitve() = [] { return true; };
  EXPECT_TRUE(kimenet().isEmpty());
}

// A sale saved by the counter sale prints its lines; its working copy is
// previewed from the working tables.
TEST_F(BlokkNyomtTeszt, CounterSale) {
  const int id = UjNyugta(kp, {{2, 450}});
  ASSERT_GT(id, 0);
  ASSERT_TRUE(nyomtatas(id));
  const QByteArray b = kimenet();
  EXPECT_TRUE(b.contains(sor852("Csavar")));
  EXPECT_TRUE(b.contains(sor852("2 kg" + sp(6) + "450" + sp(22) + "900 C")));
  EXPECT_EQ(peldanyszam(id), 1);

  blokk("Üzemmód", QStringLiteral("Grafikus"));
  QStringList elonezet;
  RiportElonezet() = [&elonezet](Riport& r, int) {
    for (const RiportOldal& o : r.Generalas().oldalak)
      elonezet += o.Szovegek();
    return true;
  };
  TBoltieladas uj;
  Betoltes(uj);
  Tetel(kapcsolo, 1, 1270);
  EXPECT_TRUE(nyomtatas(BoltieladasFejErtek(QStringLiteral("ID")).toInt(), true, BoltieladasFejMunkaTabla,
                        BoltieladasTetelMunkaTabla, 1));
  EXPECT_TRUE(elonezet.filter(QStringLiteral("Villanykapcsoló")).size() == 1) << elonezet.join('|').toStdString();
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}
