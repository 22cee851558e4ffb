/*
 * Plays the user for the program under test and prepares its databases. SetUp clears the scripted
 * interface, the configuration folder, the session data and the databases left by earlier tests. A
 * test then calls RendszerAdatbazis and after it Ceg, which writes its company row through
 * RendszerConnection. Both copy a template database that is built at first need under a
 * server-wide lock. Messages, questions and windows of the program end up in the single
 * TesztFelulet behind Ui(), where the test scripts the answers beforehand and reads the records
 * afterwards.
 */
#include "tests/support/teszt.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <dlfcn.h>
#include <sys/stat.h>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "app/scriptform.h"
#include "common/kozos.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

TesztFelulet g_ui;

QString nameOf(QDialog* d) { return QString::fromLatin1(d->metaObject()->className()); }

// The templates each test's system and company databases are copied from:
// made once per server by the program's own scripts and company check, then
// closed to connections, so no test can write them.
const QString kRendszerSablon = QStringLiteral("lomvara_teszt_rendszersablon");
const QString kSablonKapcsolat = QStringLiteral("TesztSablon");
constexpr qint64 kSablonZar = 0x4C4D5653424C;

// The build that the templates belong to: the library with the scripts and
// the company check. A template of another build is made again.
QString sablonKulcs() {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&CegesAdatbazisEllenorzes), &info);
  const QFileInfo konyvtar(QFile::decodeName(info.dli_fname));
  // Version, file size and modification time in milliseconds: a rebuilt library changes the time
  // and with it the key.
  return QStringLiteral(LOMVARA_VERSION " %1 %2")
      .arg(konyvtar.size())
      .arg(konyvtar.lastModified().toMSecsSinceEpoch());
}

// The key is kept as the database's comment in a catalog shared by the whole server, so it can be
// read without connecting to the template, which takes no connections. A half-built template lacks
// the flags or the comment and counts as not ready.
bool sablonKesz(const QString& admin, const QString& sablon) {
  Lekerdezes q(admin);
  q.Open(QStringLiteral("select count(*) as db from pg_database d join pg_shdescription s "
                        "on s.objoid = d.oid and s.classoid = 'pg_database'::regclass "
                        "where d.datname = ? and d.datistemplate and not d.datallowconn and s.description = ?"),
         {sablon, sablonKulcs()});
  return q.AsInteger(QStringLiteral("db")) == 1;
}

// Builds the template the way the program builds a database, with a silent
// user interface and an empty postal-code file; the test's own state is kept.
void sablonKeszites(const QString& admin, const QString& sablon, const std::function<bool(const QString&)>& epites) {
  Lekerdezes q(admin);
  q.Open(QStringLiteral("select count(*) as db from pg_database where datname = ?"), {sablon});
  if (q.AsInteger(QStringLiteral("db")) > 0) {
    // PostgreSQL refuses to drop a database marked as a template, so the mark is removed first.
    q.ExecSQL(QStringLiteral("ALTER DATABASE \"%1\" WITH IS_TEMPLATE false").arg(sablon));
    q.ExecSQL(QStringLiteral("DROP DATABASE \"%1\" WITH (FORCE)").arg(sablon));
  }
  TMainFormAdatok& f = Foablak();
  // The build changes the program folder and may change other session data; the copy is put back
  // once it is done.
  const TMainFormAdatok tesztAdatok = f;
  QTemporaryDir programMappa;
  ProgramMappaIranyitoszamokkal(programMappa.path());
  f.ProgramUtvonal = programMappa.path();
  // Splits the test's messages from those of the build. With 2 messages before and 3 after, mid(2)
  // yields the new one and resize(2) takes it out of the test's record.
  const size_t uzenetek = Ui().uzenetek.size();
  const bool kesz = AdatbazisKapcsolodasVagyLetrehozas(kSablonKapcsolat, sablon, nullptr) && epites(kSablonKapcsolat);
  // CREATE DATABASE cannot copy a template that another session is connected to, so the building
  // connection is closed here.
  KapcsolatBontas(kSablonKapcsolat);
  f = tesztAdatok;
  const QStringList szovegek = Ui().szovegek().mid(static_cast<qsizetype>(uzenetek));
  Ui().uzenetek.resize(uzenetek);
  // A message shown during the build counts as a failure even when the steps reported success.
  if (!kesz || !szovegek.isEmpty())
    throw std::runtime_error("The test template " + sablon.toStdString() +
                             " could not be made: " + szovegek.join(QLatin1Char(' ')).toStdString());
  q.ExecSQL(QStringLiteral("ALTER DATABASE \"%1\" WITH IS_TEMPLATE true ALLOW_CONNECTIONS false").arg(sablon));
  // The comment comes last, since it is what marks the template as finished: a build broken off
  // earlier is dropped and repeated by the next caller.
  q.ExecSQL(QStringLiteral("COMMENT ON DATABASE \"%1\" IS %2").arg(sablon, SQLIdezet(sablonKulcs())));
}

// Test programs sharing a server make a missing template one at a time.
class SablonZar {
 public:
  explicit SablonZar(QString admin) : m_admin(std::move(admin)) {
    // Blocks until the program holding the lock releases it. An advisory lock belongs to the
    // database session, so the destructor has to unlock through the same connection.
    Lekerdezes(m_admin).ExecSQL(QStringLiteral("select pg_advisory_lock(?)"), {kSablonZar});
  }
  ~SablonZar() { Lekerdezes(m_admin).ExecSQL(QStringLiteral("select pg_advisory_unlock(?)"), {kSablonZar}); }
  // A copy would release the lock a second time.
  SablonZar(const SablonZar&) = delete;
  SablonZar& operator=(const SablonZar&) = delete;

 private:
  QString m_admin;
};

// A new database as a copy of the template, with the settings of a
// database of the program (which a copy does not take over).
void sablonMasolat(const QString& admin, const QString& sablon, const QString& adatbazis,
                   const std::function<bool(const QString&)>& epites) {
  // The first check spares the lock when the template is ready. The second one, under the lock, is
  // needed because another program may have built the template while this one waited.
  if (!sablonKesz(admin, sablon)) {
    SablonZar zar(admin);
    if (!sablonKesz(admin, sablon))
      sablonKeszites(admin, sablon, epites);
  }
  // The lock is already released here: building is serialized, copying is not.
  Lekerdezes(admin).ExecSQL(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(adatbazis, sablon));
  if (!AdatbazisBeallitasa(admin, adatbazis))
    throw std::runtime_error("The settings of " + adatbazis.toStdString() + " could not be set");
}

}  // namespace

TesztFelulet& Ui() { return g_ui; }

void TesztFelulet::torles() {
  uzenetek.clear();
  kerdesek.clear();
  kerdesCimek.clear();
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

// Answers are used up in the order the test pushed them, one for each question.
QMessageBox::StandardButton TesztFelulet::kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons,
                                                 QMessageBox::StandardButton alapGomb) {
  kerdesek.push_back(szoveg);
  kerdesCimek.push_back(cim);
  if (TranzakcioNyitva(MainConnection))
    ++tranzakciobanMutatott;
  if (valaszok.empty()) {
    ADD_FAILURE() << "Unscripted question (" << cim.toStdString() << "): " << szoveg.toStdString();
    // The failure is recorded but does not stop the program, which goes on with the default
    // answer.
    return alapGomb;
  }
  // NoButton scripts Enter: the question's default button.
  const auto v = valaszok.front();
  valaszok.pop_front();
  return v == QMessageBox::NoButton ? alapGomb : v;
}

int TesztFelulet::modal(QDialog* ablak) {
  const QString name = nameOf(ablak);
  megnyitottAblakok.push_back(name);
  auto it = ablakok.find(name);
  if (it == ablakok.end()) {
    ADD_FAILURE() << "Unscripted modal window: " << name.toStdString();
    return QDialog::Rejected;
  }
  // Clears the result of an earlier showing, so a window that the script leaves open reports 0,
  // the same as Rejected.
  ablak->setResult(0);
  ablak->show();
  // Lets the window handle its show events before the script looks at its widgets or focus.
  QCoreApplication::processEvents();
  // A copy: the script may clear the scripts (torles) while it runs.
  const std::function<int(QDialog*)> script = it->second;
  const int result = script(ablak);
  ablak->hide();
  return result;
}

QString TesztFelulet::fajlMegnyitas(QWidget*, const QString&, const QString& kezdopont, const QString&) {
  fajlKezdopontok.push_back(kezdopont);
  // With no scripted answer the dialog behaves as if cancelled and returns an empty path; unlike a
  // question or a modal window, this adds no test failure.
  if (fajlValaszok.empty())
    return QString();
  const QString f = fajlValaszok.front();
  fajlValaszok.pop_front();
  return f;
}

QString TesztFelulet::fajlMentes(QWidget* w, const QString& c, const QString& f, const QString& s) {
  // Open, save and folder dialogs share one queue of answers and one list of starting points, so a
  // test scripts them in the order they appear.
  return fajlMegnyitas(w, c, f, s);
}

QString TesztFelulet::mappaValasztas(QWidget* w, const QString& c, const QString& m) { return fajlMegnyitas(w, c, m, {}); }

void Gepeles(QWidget* mezo, const QString& szoveg) {
  // The key code is the upper-case character's code, which matches Qt's constants for Latin
  // letters: 'a' gives 0x41, Qt::Key_A. The focus is looked up again for each character because a
  // key may move it.
  for (const QChar c : szoveg)
    QTest::sendKeyEvent(QTest::Click, mezo ? mezo : QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()),
                        QString(c), Qt::NoModifier);
}

// Gives a handler to store in Ui().ablakok under the picker's class name; the text is captured by
// value, so it outlives this call.
std::function<int(QDialog*)> ValasztobanGepeles(const QString& tovabb) {
  return [tovabb](QDialog* valaszto) {
    // Keys go to the application's focus widget, which is null unless one of its windows is
    // active.
    QApplication::setActiveWindow(valaszto);
    EXPECT_EQ(QApplication::focusWidget(), valaszto->findChild<QLineEdit*>(QStringLiteral("KeresoMezo")));
    Gepeles(nullptr, tovabb);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Stays 0 when Enter did not close the picker, because modal() cleared it before the script
    // ran.
    return valaszto->result();
  };
}

QString TesztKonfigMappa() { return qEnvironmentVariable("LOMVARA_CONFIG_DIR"); }

int TesztPort() {
  // CTest hands each test one cluster: "id:<port>,slots:1".
  const QString group = qEnvironmentVariable("CTEST_RESOURCE_GROUP_0_PG");
  // From "id:5433,slots:1" the first section is "id:5433" and the part after the colon gives 5433.
  if (!group.isEmpty())
    return group.section(QLatin1Char(','), 0, 0).section(QLatin1Char(':'), 1).toInt();
  // Used outside CTest's resource allocation; an unset variable gives port 0.
  return qEnvironmentVariableIntValue("LOMVARA_TEST_PGPORT");
}

QString TesztSQLFelhasznalo() {
  const QString u = qEnvironmentVariable("LOMVARA_TEST_SQLUSER");
  return u.isEmpty() ? QStringLiteral("sa") : u;
}

QString TesztSQLJelszo() { return qEnvironmentVariable("LOMVARA_TEST_SQLPASS"); }

// Opened at the first call and reused until TearDown closes it. An unreachable server ends in an
// exception that names the port.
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

bool ZarraVaroMunkamenet(const QString& kapcsolat) {
  const QDeadlineTimer hatarido(10000);
  Lekerdezes q(kapcsolat);
  while (!hatarido.hasExpired()) {
    // pg_locks covers the whole server, so a waiting session in another database counts too.
    q.Open(QStringLiteral("select count(*) as varo from pg_locks where not granted"));
    if (q.AsInteger(QStringLiteral("varo")) > 0)
      return true;
    q.Close();
    QThread::msleep(10);
  }
  return false;
}

int FajlJogok(const QString& fajl) {
  struct stat st;
  // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky:
  // mode 0100600 gives 0600.
  return ::stat(QFile::encodeName(fajl).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

bool FajlIras(const QString& fajl, const QByteArray& tartalom) {
  QFile f(fajl);
  // A short write also gives false, as the count is compared with the full size.
  return f.open(QIODevice::WriteOnly) && f.write(tartalom) == tartalom.size();
}

QByteArray FajlTartalom(const QString& fajl) {
  QFile f(fajl);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramMappaIranyitoszamokkal(const QString& mappa) {
  QFile irsz(mappa + QStringLiteral("/irsz.dat"));
  // Opening for writing creates the file or empties an existing one; nothing is written, and the
  // destructor closes it.
  irsz.open(QIODevice::WriteOnly);
}

void AdatbazisTeszt::SetUp() {
  Ui().torles();
  QDir config(TesztKonfigMappa());
  // Emptied before the registry entries below are written, so no setting of an earlier test
  // survives.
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

  // Replaces the whole session state, company and user included, before the test's own values are
  // filled in.
  Foablak() = TMainFormAdatok{};
  // The rights table's script runs a test program with one code's checks
  // taken out.
  KihagyottJogkodTeszthez() = qEnvironmentVariable("LOMVARA_KIHAGYOTT_JOGKOD");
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
  // The backslashes make the underscores literal, since a bare one in LIKE matches any character.
  // The templates' names begin differently, so they survive from test to test.
  admin.Open(QStringLiteral("select datname from pg_database where datname like 'qx\\_lomvaprg\\_%'"));
  // The names are collected first because the same query object then runs the DROP statements.
  QStringList names;
  for (; !admin.Eof(); admin.Next())
    names << admin.AsString(QStringLiteral("datname"));
  // FORCE ends sessions that are still connected, which would otherwise make the drop fail.
  for (const QString& n : names)
    admin.ExecSQL(QStringLiteral("DROP DATABASE \"") + n + QStringLiteral("\" WITH (FORCE)"));
  dm = std::make_unique<TDataModule1>();
}

void AdatbazisTeszt::TearDown() {
  dm.reset();
  // The next test's first AdminKapcsolat call opens it anew.
  KapcsolatBontas(QStringLiteral("TesztAdmin"));
}

void AdatbazisTeszt::RendszerAdatbazis(bool tesztFiokokkal) {
  // The function passed here runs just when the template is missing or belongs to another build.
  // Its scripts run in the listed order, and the first failure makes sablonKeszites throw.
  sablonMasolat(AdminKapcsolat(), kRendszerSablon, RendszerAdatbazisNev, [](const QString& kapcsolat) {
    for (const QString& s : {QStringLiteral("CreateTableRendszerCegek"), QStringLiteral("CreateTableRendszerFelhasznalok"),
                             QStringLiteral("CreateTableRendszerJogosultsagok"), QStringLiteral("FeltoltesFelhasznalok")})
      if (!SQLScriptFuttatas(kapcsolat, SQLScript(s), true))
        return false;
    return true;
  });
  // A failed ASSERT leaves this method but not the test that called it.
  ASSERT_TRUE(AdatbazisKapcsolodasVagyLetrehozas(RendszerConnection, RendszerAdatbazisNev, nullptr));
  if (!tesztFiokokkal)
    return;
  Sql(RendszerConnection, QStringLiteral("insert into FELHASZNALOK (ID, LOGINNAME, FULLNAME) select id, 'tesztelo' || "
                                         "id, 'Tesztelő ' || id from unnest(array[0, 2, 7]) id"));
  // Rows inserted with explicit ids do not advance the sequence; set to 7, it hands out 8 next.
  Sql(RendszerConnection, QStringLiteral("select setval(pg_get_serial_sequence('felhasznalok', 'id'), 7)"));
}

int AdatbazisTeszt::Ceg(const QString& nev) {
  const QString adatbazis = CegAdatbazisNevKepzes(nev);
  Lekerdezes q(RendszerConnection);
  // The row is inserted through Open rather than ExecSQL because the statement returns the new id.
  q.Open(QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values (?, ?) returning ID"), {nev, adatbazis});
  const int id = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  sablonMasolat(AdminKapcsolat(), TesztCegSablon, adatbazis, [](const QString& kapcsolat) {
    TScriptForm scripts;
    return CegesAdatbazisEllenorzes(kapcsolat, nullptr, true);
  });
  // ASSERT_TRUE cannot be used in a method that returns a value, so a failure here is recorded and
  // the id is still returned.
  EXPECT_TRUE(AdatbazisKapcsolodasVagyLetrehozas(MainConnection, adatbazis, nullptr));
  // RaktarKorlat reads the company from here, so Ceg has to run before it.
  Foablak().CegID = id;
  return id;
}

void AdatbazisTeszt::RaktarKorlat(const QString& raktarak) {
  const TMainFormAdatok& f = Foablak();
  Lekerdezes q(RendszerConnection);
  // Old restrictions of this user and company are deleted first, so a call replaces the earlier
  // list instead of adding to it.
  q.ExecSQL(QStringLiteral("delete from JOGOSULTSAGOK where CEGID = ? and FELHASZNALOID = ? and "
                           "LETILTOTTFUNKCIO like 'ROGZITESMEHET\\_RAKTARID%'"),
            {f.CegID, f.FelhasznaloID});
  // The list "3,5" becomes two rows, ending in |3 and |5. An empty list yields no row, which
  // leaves the user unrestricted.
  q.ExecSQL(QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) select ?::integer, ?::integer, "
                           "'ROGZITESMEHET_RAKTARID|' || r from unnest(string_to_array(?, ',')) r"),
            {f.CegID, f.FelhasznaloID, raktarak});
}

void AdatbazisTeszt::Sql(const QString& kapcsolat, const QString& sql) {
  try {
    Lekerdezes(kapcsolat).ExecSQL(sql);
  } catch (const AdatbazisHiba& e) {
    // Reports the statement with the server's error and lets the test go on.
    ADD_FAILURE() << sql.toStdString() << ": " << e.what();
  }
}

int AdatbazisTeszt::SqlSzam(const QString& kapcsolat, const QString& sql) {
  Lekerdezes q(kapcsolat);
  q.Open(sql);
  // Reads the first column whatever its name; null or text that is not a number gives 0. A
  // database error is not caught here, unlike in Sql.
  return q.Ertek(q.Rekord().fieldName(0)).toInt();
}
