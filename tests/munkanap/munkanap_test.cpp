// A working day of several workstations on one company, on the real server:
// each workstation a process of the program's library with its own
// connections, login and company entry, drawing its operations and their
// inputs from a seeded plan so that they collide (few products with few
// units, the same serial numbers, LOTs and sources, back-dated documents),
// and checking the books' rules on the committed state after each of its
// operations. The run's seed, each workstation's operation log and the
// broken rule are printed on failure; the same seed plays the same plans.
//
// The run of the build is short and its seed fixed; scripts/munkanap.sh runs
// longer days with fresh seeds and more workstations (LOMVARA_MUNKANAP_*).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/jelszo.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "taxauthority/navcomm.h"
#include "tests/common/cegteszt.h"
#include "tests/munkanap/invariansok.h"
#include "tests/munkanap/munkanap.h"
#include "tests/nav/navpeer.h"

namespace {

// The day of the build: eight workstations, a few operations each.
const TMunkanapTerv kEpitesiNap{20261229, 8, 40, {}};

// The technical user of the company at the authority's stand-in.
NavPeerFelhasznalo navFelhasznalo() {
  return {QStringLiteral("munkanap01"), QStringLiteral("Munka&nap<1>"), QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn"),
          QStringLiteral("0123456789abcdef"), QStringLiteral("12345676-2-42")};
}

// The last lines of a file.
QString farok(const QString& fajl, int sorok) {
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return QStringLiteral("(nincs napló)");
  const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return l.mid(std::max<qsizetype>(0, l.size() - sorok)).join(QLatin1Char('\n'));
}

}  // namespace

class Munkanap : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    qputenv("TMPDIR", QFile::encodeName(ideiglenes.path()));
    // Without the interface package (its schemas) no invoice is reported:
    // the day runs without the stand-in.
    if (NavCsomagMegvan()) {
      peer = std::make_unique<NavPeer>();
      ASSERT_TRUE(peer->Fut());
      peer->Beallitas();
      peer->Felhasznalok({navFelhasznalo()});
      NavKomm() = TNavKommunikacio{};
      ASSERT_TRUE(NavPeer::CegBekotes(navFelhasznalo()));
    } else {
      Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    }
    // The workstations start from the program's folder (the companions are
    // there), with the machine settings of this test.
    RegistryIr(false, QString(), QStringLiteral("Program útvonala"), Foablak().ProgramUtvonal);
    Ceg();
  }
  void TearDown() override {
    qunsetenv("TMPDIR");
    CegTeszt::TearDown();
  }

  // The company of the day: its settings, warehouses, products (plain,
  // serial-numbered, LOT-tracked and a kit assembled at sale), opening
  // stock dated before the year.
  void Ceg() {
    for (const auto& [kulcs, ertek] :
         {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"}, std::pair{"CEG_VAROS", "Budapest"},
          std::pair{"Készlet nem mehet mínuszba", "1"}, std::pair{"Automata gyartas", "1"},
          std::pair{"Blokknyomtatós értékesítés", "1"}, std::pair{"Házipénztár kell", "1"},
          std::pair{"Gyártás funkció", "1"}, std::pair{"Munkalap funkció", "1"},
          std::pair{"Kézi számlák rögzítése", "1"}, std::pair{"Gyári szám kezelése", "KOTELEZO_ELL"},
          std::pair{"LOT kezelése", "KOTELEZO_ELL"}, std::pair{"NAVONLINE-VEVOTAXCHECKINV", "0"},
          std::pair{"NAVONLINE-VEVOCIMCHECKINV", "0"}})
      ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
    Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Bolt')"));
    Sql(MainConnection,
        QStringLiteral("insert into TERMEK (MEGNEVEZES, TERMEKKOD, MEE, NETTOAR, NETTOAR2, NETTOAR3, NETTOAR4, BRUTTOAR, "
                       "BRUTTOAR2, BRUTTOAR3, BRUTTOAR4, AFAKOD, CSOPORT1, KESZLETKEZELES, GYARISZAMOS, LOTKEZELES) "
                       "select v.nev, v.kod, v.mee, v.ar, 0, 0, 0, v.ar * 1.27, 0, 0, 0, 1, 0, 'T', v.gy, v.lot from "
                       "(values ('Csavar', 'CSAVAR', 'kg', 3000, null, null), ('Villanykapcsoló', 'KAPCSOLO', 'db', "
                       "1000, null, null), ('LCD monitor', 'MONITOR', 'db', 39900, 'T', null), ('Telefon', "
                       "'TELEFON', 'db', 99900, 'T', null), ('Festék', 'FESTEK', 'db', 2000, null, 'T'), "
                       "('Szerszámkészlet', 'KESZLET', 'db', 9000, null, null)) v(nev, kod, mee, ar, gy, lot)"));
    Sql(MainConnection,
        QStringLiteral("insert into UGYFEL (SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, ADOSZAM, FIZMODKOD, "
                       "CSOPORT1, KEDVEZMENY, BUILDNO) values ('Vevő Bt', 'Magyarország', '2000', 'Szentendre', 'Duna "
                       "korzó 5.', '23456787-2-13', 2, 0, 0, 0), ('Próba Zrt', 'Magyarország', '4025', 'Debrecen', "
                       "'Teszt körút 101.', '34567898-2-09', 2, 0, 0, 0), ('Minta Péter', 'Magyarország', '1111', "
                       "'Budapest', 'Gyakorló utca 12.', '', 1, 0, 0, 0)"));
    Sql(MainConnection, QStringLiteral("insert into OSSZETEVOK (FOTERMEKID, ALTERMEKID, MENNYISEG, RAKTARID) select "
                                       "k.ID, o.ID, v.db, 0 from TERMEK k, (values ('Csavar', 1), ('Villanykapcsoló', "
                                       "2)) v(nev, db) join TERMEK o on o.MEGNEVEZES = v.nev where k.TERMEKKOD = "
                                       "'KESZLET'"));
    Sql(MainConnection, QStringLiteral("insert into BEVETBIZONYLAT (ID, KIALLITONEV, KIALLITOADATOK, KELT, "
                                       "TIZEDESBEALLITASOK) values (1, 'Nyitókészlet', '', '2025-12-01', '2222')"));
    Sql(MainConnection,
        QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, "
                       "KESZLETVALTOZAS, DATUM, AFAKOD, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, BRUTTO, GYARISZAM, "
                       "LOTAZONOSITO) select '+', 1, r.ID, t.ID, t.MEGNEVEZES, t.MEE, v.db, v.db, '2025-12-01', 1, "
                       "t.NETTOAR / 2, t.BRUTTOAR / 2, t.NETTOAR / 2 * v.db, t.BRUTTOAR / 2 * v.db, v.gy, v.lot from "
                       "(values ('Főraktár', 'Csavar', 10, null, null), ('Bolt', 'Csavar', 3, null, null), "
                       "('Főraktár', 'Villanykapcsoló', 6, null, null), ('Bolt', 'Villanykapcsoló', 2, null, null), "
                       "('Főraktár', 'Festék', 4, null, 'L1'), ('Főraktár', 'Festék', 3, null, 'L2'), "
                       "('Főraktár', 'LCD monitor', 1, 'GY-1', null), ('Főraktár', 'LCD monitor', 1, 'GY-2', null), "
                       "('Bolt', 'LCD monitor', 1, 'GY-3', null), ('Főraktár', 'Telefon', 1, 'T-1', null), "
                       "('Főraktár', 'Telefon', 1, 'T-2', null)) v(raktar, termek, db, gy, lot) join RAKTAR r on "
                       "r.MEGNEVEZES = v.raktar join TERMEK t on t.MEGNEVEZES = v.termek"));
    MunkanapNyilvantartasok(MainConnection);
  }

  // The users of the workstations (and of the closing one after them),
  // the first the administrator.
  void Felhasznalok(int allomasok) {
    Sql(RendszerConnection, QStringLiteral("delete from FELHASZNALOK where ID in (0, 2, 7)"));
    Lekerdezes q(RendszerConnection);
    q.ExecSQL(QStringLiteral("update FELHASZNALOK set PASSWORD = ? where ID = 1"), {JelszoHash(AllomasJelszo(1))});
    for (int i = 2; i <= allomasok + 1; ++i)
      q.ExecSQL(QStringLiteral("insert into FELHASZNALOK (LOGINNAME, PASSWORD, FULLNAME) values (?, ?, ?)"),
                {AllomasLogin(i), JelszoHash(AllomasJelszo(i)), QStringLiteral("Munkaállomás %1").arg(i)});
  }

  // The day played: every workstation started at once and waited for; the
  // rules checked once more at the end; every invoice to report reported
  // once. On failure the seed, the workstation and its log.
  void Nap(const TMunkanapTerv& terv) {
    Felhasznalok(terv.Allomasok);
    const QString mag = QString::number(terv.Mag);
    std::cout << "munkanap: seed " << terv.Mag << ", " << terv.Allomasok << " workstations, " << terv.Muveletek
              << " operations each; replay: LOMVARA_MUNKANAP_MAG=" << terv.Mag << std::endl;
    const auto inditas = [&](int i, const QStringList& tovabbi) {
      auto p = std::make_unique<QProcess>();
      p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      p->setStandardOutputFile(QDir(mappa.path()).filePath(QStringLiteral("allomas%1.ki").arg(i)));
      p->start(QCoreApplication::applicationFilePath(),
               QStringList{MunkaallomasKapcsolo, QString::number(i), QStringLiteral("--mag"), mag,
                           QStringLiteral("--muveletek"), QString::number(terv.Muveletek), QStringLiteral("--mappa"),
                           mappa.path(), QStringLiteral("--konfig"), TesztKonfigMappa(), QStringLiteral("--kihagyott"),
                           terv.Kihagyott.join(QLatin1Char(','))} +
                   tovabbi);
      return p;
    };
    QStringList hibak;
    const auto varakozas = [&](QProcess& p, int i) {
      p.waitForFinished(-1);
      if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        hibak << QStringLiteral("workstation %1 (exit %2):\n%3")
                     .arg(i)
                     .arg(p.exitStatus() == QProcess::NormalExit ? QString::number(p.exitCode())
                                                                 : QStringLiteral("crash"),
                          farok(AllomasNaplo(mappa.path(), i), 25));
    };
    std::vector<std::unique_ptr<QProcess>> allomasok;
    for (int i = 1; i <= terv.Allomasok; ++i)
      allomasok.push_back(inditas(i, {}));
    for (int i = 1; i <= terv.Allomasok; ++i)
      varakozas(*allomasok[std::size_t(i - 1)], i);
    // The office closes on one more workstation: what is still due is
    // reported.
    if (hibak.isEmpty())
      varakozas(*inditas(terv.Allomasok + 1, {QStringLiteral("--zaras")}), terv.Allomasok + 1);
    Osszegzes();
    const QStringList vegso = MunkanapInvariansok(MainConnection);
    if (!vegso.isEmpty())
      hibak << QStringLiteral("at the end of the day:\n") + vegso.join(QLatin1Char('\n'));
    // A day that broke off leaves invoices to report: only a whole day's
    // reporting is counted.
    if (hibak.isEmpty())
      hibak << Feladasok();
    EXPECT_TRUE(hibak.isEmpty()) << "seed " << terv.Mag << " (LOMVARA_MUNKANAP_MAG=" << terv.Mag
                                 << "), logs in " << mappa.path().toStdString() << "\n"
                                 << hibak.join(QStringLiteral("\n\n")).toStdString();
    if (!hibak.isEmpty())
      Mentes();
    if (!hibak.isEmpty() || !qEnvironmentVariableIsEmpty("LOMVARA_MUNKANAP_MEGTART"))
      mappa.setAutoRemove(false);
  }

  // The company as the day left it, beside the logs (ceg.dump, for
  // pg_restore), when a rule broke.
  void Mentes() {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), TesztSQLJelszo());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pg_dump"), {QStringLiteral("-Fc"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                                        QStringLiteral("-p"), QString::number(TesztPort()), QStringLiteral("-U"),
                                        TesztSQLFelhasznalo(), QStringLiteral("-f"),
                                        QDir(mappa.path()).filePath(QStringLiteral("ceg.dump")),
                                        Kapcsolat(MainConnection).databaseName()});
    p.waitForFinished(60000);
  }

  // What the day left in the books, printed with the run.
  void Osszegzes() {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
        "select (select count(*) from SZAMLA where TIPUSINFO::text in ('G','E')) as szamla, (select count(*) from "
        "SZAMLA where HIVATKOZASJELZO is not null) as sztorno, (select count(*) from SZAMLA where TIPUSINFO::text = "
        "'N') as nyugta, (select count(*) from SZALLITOLEVEL) as szallito, (select count(*) from BEVETBIZONYLAT) as "
        "bevet, (select count(*) from BIZTETEL) as tetel, (select count(*) from PENZMOZGASOK where SZAMLAID > 0) as "
        "kiegy, (select count(*) from PENZMOZGASOK where PVAGYB = 'P') as penztar, (select count(*) from FIFOALLAPOT) "
        "as fifo, (select count(*) from MUNKANAPFORRAS) as forras"));
    std::cout << "munkanap: " << q.AsInteger(QStringLiteral("szamla")) << " invoices ("
              << q.AsInteger(QStringLiteral("sztorno")) << " stornos and corrections), "
              << q.AsInteger(QStringLiteral("nyugta")) << " receipts, " << q.AsInteger(QStringLiteral("szallito"))
              << " delivery notes, " << q.AsInteger(QStringLiteral("bevet")) << " goods receipts, "
              << q.AsInteger(QStringLiteral("tetel")) << " item rows, " << q.AsInteger(QStringLiteral("kiegy"))
              << " settlements, " << q.AsInteger(QStringLiteral("penztar")) << " petty-cash vouchers, "
              << q.AsInteger(QStringLiteral("fifo")) << " FIFO states, " << q.AsInteger(QStringLiteral("forras"))
              << " documents made from sources" << std::endl;
  }

  // Every invoice to report (its reporting state set) reached the stand-in
  // exactly once, and nothing else did.
  QStringList Feladasok() {
    if (!peer)
      return {};
    QHash<QString, int> kuldesek;
    for (const QString& szam : peer->BekuldottSzamlak())
      ++kuldesek[szam];
    QStringList hibak;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select SZAMLASZAM::text as szam, NAVSTATUS, TIPUSINFO::text || coalesce(' ' || "
                               "HIVATKOZASJELZO || ' ' || HIVATKOZASISZAM, '') as fajta, (select string_agg(STATUS || "
                               "coalesce(' ' || MEGJEGYZES, ''), ', ' order by ID) from NAVLOG where SZAMLAID = SZAMLA.ID) "
                               "as naplo from SZAMLA where NAVSTATUS is not null order by ID"));
         !q.Eof(); q.Next()) {
      const QString szam = q.AsString(QStringLiteral("szam"));
      const int db = kuldesek.take(szam);
      if (db != 1)
        hibak << QStringLiteral("invoice %1 (%2, state %3) reported %4 times; its log: %5")
                     .arg(szam, q.AsString(QStringLiteral("fajta")), q.AsString(QStringLiteral("NAVSTATUS")))
                     .arg(db)
                     .arg(q.AsString(QStringLiteral("naplo")));
    }
    for (auto it = kuldesek.cbegin(); it != kuldesek.cend(); ++it)
      hibak << QStringLiteral("%1 reported %2 times, not an invoice to report").arg(it.key()).arg(it.value());
    return hibak;
  }

  QTemporaryDir ideiglenes;
  QTemporaryDir mappa;
  std::unique_ptr<NavPeer> peer;
};

TEST_F(Munkanap, EgyNapNyolcMunkaallomassal) { Nap(MunkanapTervKornyezetbol(kEpitesiNap)); }
