#include "tests/support/teszt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "app/scriptform.h"
#include "common/kozos.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

namespace {

TesztFelulet g_ui;

QString nameOf(QDialog* d) { return QString::fromLatin1(d->metaObject()->className()); }

}  // namespace

TesztFelulet& Ui() { return g_ui; }

void TesztFelulet::torles() {
  uzenetek.clear();
  kerdesek.clear();
  valaszok.clear();
  ablakok.clear();
  megnyitottAblakok.clear();
  fajlValaszok.clear();
  fajlKezdopontok.clear();
  tranzakciobanMutatott = 0;
}

QStringList TesztFelulet::szovegek() const {
  QStringList l;
  for (const auto& u : uzenetek)
    l << u.szoveg;
  return l;
}

void TesztFelulet::uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) {
  uzenetek.push_back({fajta, szoveg, cim});
  if (TranzakcioNyitva(MainConnection))
    ++tranzakciobanMutatott;
}

QMessageBox::StandardButton TesztFelulet::kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons,
                                                 QMessageBox::StandardButton alapGomb) {
  kerdesek.push_back(szoveg);
  if (TranzakcioNyitva(MainConnection))
    ++tranzakciobanMutatott;
  if (valaszok.empty()) {
    ADD_FAILURE() << "Unscripted question (" << cim.toStdString() << "): " << szoveg.toStdString();
    return alapGomb;
  }
  const auto v = valaszok.front();
  valaszok.pop_front();
  return v;
}

int TesztFelulet::modal(QDialog* ablak) {
  const QString name = nameOf(ablak);
  megnyitottAblakok.push_back(name);
  auto it = ablakok.find(name);
  if (it == ablakok.end()) {
    ADD_FAILURE() << "Unscripted modal window: " << name.toStdString();
    return QDialog::Rejected;
  }
  ablak->setResult(0);
  ablak->show();
  QCoreApplication::processEvents();
  const int result = it->second(ablak);
  ablak->hide();
  return result;
}

QString TesztFelulet::fajlMegnyitas(QWidget*, const QString&, const QString& kezdopont, const QString&) {
  fajlKezdopontok.push_back(kezdopont);
  if (fajlValaszok.empty())
    return QString();
  const QString f = fajlValaszok.front();
  fajlValaszok.pop_front();
  return f;
}

QString TesztFelulet::fajlMentes(QWidget* w, const QString& c, const QString& f, const QString& s) {
  return fajlMegnyitas(w, c, f, s);
}

QString TesztFelulet::mappaValasztas(QWidget* w, const QString& c, const QString& m) { return fajlMegnyitas(w, c, m, {}); }

QString TesztKonfigMappa() { return qEnvironmentVariable("LOMVARA_CONFIG_DIR"); }

int TesztPort() {
  // CTest hands each test one cluster: "id:<port>,slots:1".
  const QString group = qEnvironmentVariable("CTEST_RESOURCE_GROUP_0_PG");
  if (!group.isEmpty())
    return group.section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), 1).toInt();
  return qEnvironmentVariableIntValue("LOMVARA_TEST_PGPORT");
}

QString TesztSQLFelhasznalo() {
  const QString u = qEnvironmentVariable("LOMVARA_TEST_SQLUSER");
  return u.isEmpty() ? QStringLiteral("sa") : u;
}

QString TesztSQLJelszo() { return qEnvironmentVariable("LOMVARA_TEST_SQLPASS"); }

QString AdatbazisTeszt::AdminKapcsolat() {
  const QString name = QStringLiteral("TesztAdmin");
  if (!KapcsolatNyitva(name)) {
    KapcsolatAdatok a;
    a.kiszolgalo = QStringLiteral("127.0.0.1");
    a.port = TesztPort();
    a.felhasznalo = TesztSQLFelhasznalo();
    a.jelszo = TesztSQLJelszo();
    a.adatbazis = QStringLiteral("postgres");
    QString error;
    if (!KapcsolatMegnyitas(name, a, &error))
      throw std::runtime_error("Test server not reachable on port " + std::to_string(a.port) + ": " +
                               error.toStdString());
  }
  return name;
}

int FajlJogok(const QString& fajl) {
  struct stat st;
  return ::stat(QFile::encodeName(fajl).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

void ProgramMappaIranyitoszamokkal(const QString& mappa) {
  QFile irsz(mappa + QStringLiteral("/irsz.dat"));
  irsz.open(QIODevice::WriteOnly);
}

void AdatbazisTeszt::SetUp() {
  Ui().torles();
  QDir config(TesztKonfigMappa());
  config.removeRecursively();
  config.mkpath(QStringLiteral("."));
  RegistryIr(false, QString(), QStringLiteral("SQLUSER"), TesztSQLFelhasznalo());
  RegistryIr(false, QString(), QStringLiteral("SQLPASS"), TesztSQLJelszo());
  RegistryIr(false, QString(), QStringLiteral("SQLPORT"), QString::number(TesztPort()));
  RegistryIr(false, QString(), QStringLiteral("Adatforrás"), QStringLiteral("LOCALHOST\\TERVANIX"));
  // The test locale's date format would ask at every showing of the main window.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Dátumformátum vizsgálat induláskor"),
             QStringLiteral("0"));
  // No test reaches outside services: their addresses refuse at once on
  // loopback unless a test serves them itself.
  for (const char* szolgaltatas : {"MNB", "Frissites", "Eszamla"})
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QString::fromLatin1(szolgaltatas),
               QStringLiteral("http://127.0.0.1:9"));
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"),
             QStringLiteral("http://127.0.0.1:9/invoiceService/v3/"));

  Foablak() = TMainFormAdatok{};
  TMainFormAdatok& f = Foablak();
  f.GepNev = SzamitogepNev().toUpper();
  f.SQLFelhasznalo = TesztSQLFelhasznalo();
  f.SQLJelszo = TesztSQLJelszo();
  f.Adatforras = QStringLiteral("LOCALHOST\\TERVANIX");
  f.ProgramVerzio = QStringLiteral(LOMVARA_VERSION);
  f.ProgramUtvonal = TesztKonfigMappa();
  RegistryIr(false, QString(), QStringLiteral("Program útvonala"), f.ProgramUtvonal);
  ProgramMappaIranyitoszamokkal(f.ProgramUtvonal);

  Lekerdezes admin(AdminKapcsolat());
  admin.Open(QStringLiteral("select datname from pg_database where datname like 'qx\\_lomvaprg\\_%'"));
  QStringList names;
  for (; !admin.Eof(); admin.Next())
    names << admin.AsString(QStringLiteral("datname"));
  for (const QString& n : names)
    admin.ExecSQL(QStringLiteral("DROP DATABASE \"") + n + QStringLiteral("\" WITH (FORCE)"));
  dm = std::make_unique<TDataModule1>();
}

void AdatbazisTeszt::TearDown() {
  dm.reset();
  KapcsolatBontas(QStringLiteral("TesztAdmin"));
}

void AdatbazisTeszt::RendszerAdatbazis() {
  TScriptForm scripts;
  ASSERT_TRUE(AdatbazisKapcsolodasVagyLetrehozas(RendszerConnection, RendszerAdatbazisNev, nullptr));
  for (const QString& s : {QStringLiteral("CreateTableRendszerCegek"), QStringLiteral("CreateTableRendszerFelhasznalok"),
                           QStringLiteral("CreateTableRendszerJogosultsagok"), QStringLiteral("FeltoltesFelhasznalok")})
    ASSERT_TRUE(SQLScriptFuttatas(RendszerConnection, scripts.Script(s), true)) << s.toStdString();
}

int AdatbazisTeszt::Ceg(const QString& nev) {
  TScriptForm scripts;
  const QString adatbazis = CegAdatbazisNevKepzes(nev);
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values (?, ?) returning ID"), {nev, adatbazis});
  const int id = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  EXPECT_TRUE(AdatbazisKapcsolodasVagyLetrehozas(MainConnection, adatbazis, nullptr));
  EXPECT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
  Foablak().CegID = id;
  return id;
}

void AdatbazisTeszt::Sql(const QString& kapcsolat, const QString& sql) {
  try {
    Lekerdezes(kapcsolat).ExecSQL(sql);
  } catch (const AdatbazisHiba& e) {
    ADD_FAILURE() << sql.toStdString() << ": " << e.what();
  }
}

int AdatbazisTeszt::SqlSzam(const QString& kapcsolat, const QString& sql) {
  Lekerdezes q(kapcsolat);
  q.Open(sql);
  return q.Ertek(q.Rekord().fieldName(0)).toInt();
}
