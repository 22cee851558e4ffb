/*
 * Gives the benchmarks a program environment without windows, and creates or opens the large
 * company's database. A BenchKornyezet has to exist first: it fills the settings and the Foablak()
 * fields from which the connecting functions take the server, user and password. NagyCegGeneralas
 * then rebuilds the database from nothing, while NagyCegKapcsolodas opens the existing one and
 * runs the company check on it. Both leave MainConnection open, and the later queries and scripts
 * run on it.
 */
#include "bench/benchceg.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "app/scriptform.h"
#include "common/kozos.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// What the save dialogs answer (MentesiFajlValasz).
QString g_mentesiFajl;

// Messages are printed; questions take their default answer; the save
// dialog answers g_mentesiFajl.
class KonzolFelulet : public FeluletKezelo {
 public:
  void uzenet(UzenetFajta, const QString& szoveg, const QString& cim) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(cim), qPrintable(szoveg));
  }
  // The question goes to stderr and the default button comes back at once, so a run never waits
  // for input.
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons,
                                     QMessageBox::StandardButton alapGomb) override {
    uzenet(UzenetFajta::Tajekoztatas, szoveg, cim);
    return alapGomb;
  }
  // 0 is QDialog::Rejected: the dialog is not shown and its caller sees it as cancelled.
  int modal(QDialog*) override { return 0; }
  // An empty name is what Qt's own file dialogs return on cancel.
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override { return g_mentesiFajl; }
  QString mappaValasztas(QWidget*, const QString&, const QString&) override { return QString(); }
};

// The tables the generator fills, created from their scripts when the
// company check did not create them.
const QStringList kTablak{
    QStringLiteral("Afakulcs"),         QStringLiteral("Raktar"),        QStringLiteral("Termek"),
    QStringLiteral("Ugyfel"),           QStringLiteral("Osszetevok"),    QStringLiteral("Biztetel"),
    QStringLiteral("Szamla"),           QStringLiteral("Szallitolevel"), QStringLiteral("Bevetbizonylat"),
    QStringLiteral("Atadas"),           QStringLiteral("Leltar"),        QStringLiteral("Megrendeles"),
    QStringLiteral("MegrendelesTetel"), QStringLiteral("SzMegrendeles"), QStringLiteral("SZMegrendelesTetel")};

// A variable that is set but empty counts as unset and gives alap.
QString kornyezet(const char* nev, const QString& alap) {
  const QString ertek = qEnvironmentVariable(nev);
  return ertek.isEmpty() ? alap : ertek;
}

// Runs one batch and prints its time, also when it failed. The caller has cut off the separator,
// so a closing GO is added again here. The flush shows progress at once even when stdout is a pipe
// or a file.
bool batchFuttatas(const QStringList& sorok, const QString& cimke) {
  QElapsedTimer ido;
  ido.start();
  QString hiba;
  const bool ok = SQLScriptFuttatas(MainConnection, sorok + QStringList{QStringLiteral("GO")}, false, &hiba);
  std::printf("%8.1f s  %s\n", ido.elapsed() / 1000.0, qPrintable(cimke));
  std::fflush(stdout);
  if (!ok)
    std::fprintf(stderr, "%s\n", qPrintable(hiba));
  return ok;
}

// The generation script with the seed and the counts filled in.
QStringList generaloScript(quint64 mag, const NagyCegMeret& m) {
  QFile f(QStringLiteral(":/bench/nagyceg.sql"));
  f.open(QIODevice::ReadOnly);
  QString sql = QString::fromUtf8(f.readAll());
  // The seed is cut to at most 12 digits, which always fits qint64; 1000000000007 and 7 therefore
  // generate the same data. The braces belong to the searched text, so {MEGRENDELES} does not
  // match inside {SZMEGRENDELES}.
  const std::pair<const char*, qint64> ertekek[] = {{"{MAG}", qint64(mag % 1000000000000)},
                                                    {"{TERMEK}", m.termek},
                                                    {"{UGYFEL}", m.ugyfel},
                                                    {"{SZAMLA}", m.szamla},
                                                    {"{SZALLITOLEVEL}", m.szallitolevel},
                                                    {"{BEVET}", m.bevet},
                                                    {"{ATADAS}", m.atadas},
                                                    {"{LELTAR}", m.leltar},
                                                    {"{MEGRENDELES}", m.megrendeles},
                                                    {"{SZMEGRENDELES}", m.szmegrendeles}};
  for (const auto& [nev, ertek] : ertekek)
    sql.replace(QLatin1String(nev), QString::number(ertek));
  return sql.split(QLatin1Char('\n'));
}

// Existing tables are left as they are. The lookup uses the upper-case name, the script's name
// keeps the case of the list: BIZTETEL, but CreateTableBiztetel. The first failing script ends the
// loop.
bool tablakLetrehozasa() {
  for (const QString& tabla : kTablak)
    if (!TablaLetezik(MainConnection, tabla.toUpper()) &&
        !SQLScriptFuttatas(MainConnection, ScriptForm->Script(QStringLiteral("CreateTable") + tabla), true))
      return false;
  return true;
}

}  // namespace

// Scales each count, dropping the fraction, but keeps a minimum: with meret 0.01, 500 invoices
// would give 5 and become 10. The values are matched to the fields by position, so their order has
// to follow the struct's declaration.
NagyCegMeret NagyCegMeret::szorozva(double meret) const {
  const auto sz = [meret](int n, int legalabb) { return std::max(legalabb, int(n * meret)); };
  return {sz(termek, 200), sz(ugyfel, 10), sz(szamla, 10),      sz(szallitolevel, 10), sz(bevet, 10),
          sz(atadas, 10),  sz(leltar, 10), sz(megrendeles, 10), sz(szmegrendeles, 10)};
}

class BenchKornyezetAdatok {
 public:
  QTemporaryDir konfig;
  KonzolFelulet felulet;
  std::unique_ptr<TDataModule1> adatmodul;
  TScriptForm scriptek;
};

// The configuration folder is set before the first RegistryIr, and the data module is created
// last, when the settings and the Foablak() fields are filled. The password goes only into
// Foablak(), not into the registry.
BenchKornyezet::BenchKornyezet() : m_adatok(std::make_unique<BenchKornyezetAdatok>()) {
  qputenv("LOMVARA_CONFIG_DIR", m_adatok->konfig.path().toUtf8());
  FeluletKezeloBeallitas(&m_adatok->felulet);
  const QString felhasznalo = kornyezet("LOMVARA_BENCH_SQLUSER", QStringLiteral("sa"));
  const QString jelszo = qEnvironmentVariable("LOMVARA_BENCH_SQLPASS");
  RegistryIr(false, QString(), QStringLiteral("SQLUSER"), felhasznalo);
  RegistryIr(false, QString(), QStringLiteral("SQLPORT"), kornyezet("LOMVARA_BENCH_PGPORT", QStringLiteral("5432")));
  RegistryIr(false, QString(), QStringLiteral("Adatforrás"), QStringLiteral("LOCALHOST\\TERVANIX"));
  TMainFormAdatok& f = Foablak();
  f.GepNev = SzamitogepNev().toUpper();
  f.SQLFelhasznalo = felhasznalo;
  f.SQLJelszo = jelszo;
  f.Adatforras = QStringLiteral("LOCALHOST\\TERVANIX");
  f.ProgramVerzio = QStringLiteral(LOMVARA_VERSION);
  f.FelhasznaloID = 1;
  m_adatok->adatmodul = std::make_unique<TDataModule1>();
}

// The data module goes before the connection is closed. The handler is unregistered while felulet
// still exists, since m_adatok is destroyed only after this body.
BenchKornyezet::~BenchKornyezet() {
  m_adatok->adatmodul.reset();
  KapcsolatBontas(MainConnection);
  FeluletKezeloBeallitas(nullptr);
}

bool NagyCegKapcsolodas() {
  const TMainFormAdatok& f = Foablak();
  if (!KapcsolatMegnyitas(MainConnection, KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, f.SQLJelszo,
                                                                       NagyCegAdatbazis)))
    return false;
  QElapsedTimer ido;
  ido.start();
  const bool ok = CegesAdatbazisEllenorzes(MainConnection, nullptr, true);
  std::printf("%8.1f s  company check\n", ido.elapsed() / 1000.0);
  return ok;
}

// Destroys an existing database of this name. PostgreSQL cannot drop the database a session is
// connected to, hence the separate server connection; "force" ends other sessions still using it.
// The name is joined into the statement because an identifier cannot be a bound parameter, so it
// has to be a plain database name.
bool UjCegAdatbazis(const QString& adatbazis) {
  const TMainFormAdatok& f = Foablak();
  if (!KapcsolatMegnyitas(SzerverConnection,
                          KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, f.SQLJelszo, SzerverAdatbazis)))
    return false;
  Lekerdezes(SzerverConnection).ExecSQL(QStringLiteral("drop database if exists ") + adatbazis + QStringLiteral(" with (force)"));
  KapcsolatBontas(SzerverConnection);
  return AdatbazisKapcsolodasVagyLetrehozas(MainConnection, adatbazis, nullptr) &&
         CegesAdatbazisEllenorzes(MainConnection, nullptr, true);
}

bool NagyCegGeneralas(quint64 mag, const NagyCegMeret& meret) {
  QElapsedTimer ido;
  ido.start();
  if (!UjCegAdatbazis(NagyCegAdatbazis) || !tablakLetrehozasa())
    return false;
  std::printf("%8.1f s  company database and its tables\n", ido.elapsed() / 1000.0);

  // Lines are collected until a GO line, which runs them, so the script has to end with GO for its
  // last batch to run. The label is the batch's first line that is neither blank nor starts with
  // "--", cut to 70 characters.
  QStringList batch;
  QString cimke;
  for (const QString& sor : generaloScript(mag, meret)) {
    if (sor.trimmed() == QLatin1String("GO")) {
      if (!batchFuttatas(batch, cimke))
        return false;
      batch.clear();
      cimke.clear();
      continue;
    }
    batch << sor;
    if (cimke.isEmpty() && !sor.trimmed().isEmpty() && !sor.startsWith(QLatin1String("--")))
      cimke = sor.left(70);
  }
  // The indexes come after the rows, as building them once is cheaper than updating them at each
  // insert. Vacuum is last, so its statistics and visibility map cover the finished tables.
  return IndexekLetrehozasa() && batchFuttatas({QStringLiteral("vacuum (analyze, freeze)")},
                                               QStringLiteral("vacuum: visibility map and statistics"));
}

bool IndexekLetrehozasa() {
  QElapsedTimer ido;
  ido.start();
  const bool ok = SQLScriptFuttatas(MainConnection, ScriptForm->Script(QStringLiteral("IndexekUpgrade")), false);
  std::printf("%8.1f s  indexes (IndexekUpgrade)\n", ido.elapsed() / 1000.0);
  return ok;
}

// The answer stays in force for every later save dialog until the next call.
void MentesiFajlValasz(const QString& fajl) { g_mentesiFajl = fajl; }

// Only numbers of "SZ" and exactly seven digits count: SZ0000123 does, BENCH-BEJ0 does not, so
// differently numbered invoices cannot shift the year.
int LegujabbSzamlaEv() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select extract(year from max(kelt))::integer as ev from szamla where szamlaszam ~ '^SZ[0-9]{7}$'"));
  return q.AsInteger(QStringLiteral("ev"));
}
