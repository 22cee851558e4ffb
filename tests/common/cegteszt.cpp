/*
 * Prepares the company database for each test, fills rows from partial data, and lets tests act as
 * several workstations. A row helper reads the catalog to find the required columns the test left
 * out. The concurrent helpers give every extra thread a named connection that is opened, used and
 * removed on that same thread, because Qt ties a connection to the thread that created it. Lock
 * waits are recognised from pg_locks, not from elapsed time.
 */
#include "tests/common/cegteszt.h"

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>

#include "platform/db/script.h"
#include "session/foablakadatok.h"

void CegTeszt::SetUp() {
  AdatbazisTeszt::SetUp();
  RendszerAdatbazis();
  Ceg(QStringLiteral("Teszt Kft"));
}

void CegTeszt::Urites(const QStringList& tablak) {
  // One statement for all the tables matters: PostgreSQL refuses to truncate a table that a
  // foreign key of an unlisted table refers to. With the identities restarted, tests can count on
  // ids from 1.
  Sql(MainConnection, QStringLiteral("TRUNCATE ") + tablak.join(QStringLiteral(", ")) + QStringLiteral(" RESTART IDENTITY"));
}

// Changes `sor`: on return it also holds the neutral values, so its values() must be read after
// this call.
QString CegTeszt::BeszurasSQL(const QString& tabla, QVariantMap& sor) {
  Lekerdezes oszlopok(MainConnection);
  oszlopok.Open(QStringLiteral("select upper(column_name) as nev, data_type from information_schema.columns "
                               "where table_schema = 'public' and table_name = lower(?) and is_nullable = 'NO' "
                               "and column_default is null and is_identity = 'NO'"),
                {tabla});
  for (; !oszlopok.Eof(); oszlopok.Next()) {
    const QString nev = oszlopok.AsString(QStringLiteral("nev"));
    const QString tipus = oszlopok.AsString(QStringLiteral("data_type"));
    // The caller's value wins. The comparison is on upper-case names, so a direct caller must pass
    // upper-case keys, as Sor does.
    if (sor.contains(nev))
      continue;
    // The empty text and bytes below are deliberately non-null, since Qt binds a null QString or
    // QByteArray as SQL NULL, which these columns refuse. USER-DEFINED is the catalog's word for
    // types such as those of extensions, treated here as text.
    if (tipus.startsWith(QLatin1String("timestamp")) || tipus == QLatin1String("date"))
      sor.insert(nev, QDate(2000, 1, 1));
    else if (tipus == QLatin1String("USER-DEFINED") || tipus.contains(QLatin1String("char")) || tipus == QLatin1String("text"))
      sor.insert(nev, QString(QLatin1String("")));
    else if (tipus == QLatin1String("bytea"))
      sor.insert(nev, QByteArray(""));
    else
      sor.insert(nev, 0);
  }
  QStringList helyek;
  for (qsizetype i = 0; i < sor.size(); ++i)
    helyek << QStringLiteral("?");
  // QVariantMap keeps its keys sorted, so keys() here and values() in the caller go in the same
  // order and each placeholder meets its own column.
  return QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + sor.keys().join(QStringLiteral(", ")) +
         QStringLiteral(") values (") + helyek.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void CegTeszt::Sor(const QString& tabla, const QVariantMap& ertekek) {
  QVariantMap sor;
  for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
    sor.insert(it.key().toUpper(), it.value());
  try {
    // The statement is built on its own line because it extends `sor`. Inside the ExecSQL call the
    // order of evaluating arguments is not fixed, and the values could be taken too early.
    const QString sql = BeszurasSQL(tabla, sor);
    Lekerdezes(MainConnection).ExecSQL(sql, sor.values());
  } catch (const AdatbazisHiba& e) {
    // A failed insert is recorded with its table name and the test runs on, so later failures may
    // stem from this one.
    ADD_FAILURE() << tabla.toStdString() << ": " << e.what();
  }
}

KapcsolatAdatok CegTeszt::CegKapcsolatAdatok() const {
  return KapcsolatAdatokAdatforrasbol(Foablak().Adatforras, TesztSQLFelhasznalo(), TesztSQLJelszo(),
                                      Kapcsolat(MainConnection).databaseName());
}

void CegTeszt::KetMunkaallomasEgyszerre(const std::function<void(const QString& kapcsolat, int i)>& munka) {
  // Read before the threads start, as MainConnection must be used on the thread that opened it.
  const KapcsolatAdatok adatok = CegKapcsolatAdatok();
  std::vector<int> probak(2, 0);
  std::vector<bool> sikerek(2, false);
  std::latch indulas(2);
  auto munkaallomas = [&](int i) {
    const QString nev = QStringLiteral("Munkaallomas%1").arg(i);
    {
      KapcsolatMegnyitas(nev, adatok);
      // Neither transaction begins before both connections are open; otherwise the first could
      // finish before the second started and nothing would overlap.
      indulas.arrive_and_wait();
      sikerek[i] = TranzakcioHaromProbalkozas(nev, [&] {
        ++probak[i];
        munka(nev, i);
      });
      KapcsolatBontas(nev);
    }
    // Comes after the inner block, so no object in it still uses the connection when its name is
    // removed.
    QSqlDatabase::removeDatabase(nev);
  };
  std::thread a(munkaallomas, 0);
  std::thread b(munkaallomas, 1);
  a.join();
  b.join();
  EXPECT_EQ(sikerek, std::vector<bool>({true, true}));
  // A retry raises the count to 2 and fails here even if the work succeeded in the end.
  EXPECT_EQ(probak, std::vector<int>({1, 1}));
}

bool CegTeszt::MasikTartjaAmigVar(const std::function<void(const QString&)>& elso, const std::function<void()>& masodik,
                                  const std::function<void(Lekerdezes&, int)>& varaskor) {
  // The leading :: is needed, since the member of the same name hides the free function.
  return ::MasikTartjaAmigVar(CegKapcsolatAdatok(), elso, masodik, varaskor);
}

bool MasikTartjaAmigVar(const KapcsolatAdatok& adatok, const std::function<void(const QString&)>& elso,
                        const std::function<void()>& masodik, const std::function<void(Lekerdezes&, int)>& varaskor,
                        const QString& varo) {
  Lekerdezes sajat(varo);
  sajat.Open(QStringLiteral("select pg_backend_pid() as pid"));
  // The session's pid is what pg_locks lists, so it must be asked on the connection that is going
  // to wait.
  const int pid = sajat.AsInteger(QStringLiteral("pid"));
  sajat.Close();
  std::promise<void> tartja;
  // Atomic because this thread sets it while the other polls it. `varakozott` needs no such care:
  // the other thread writes it and this one reads it after join.
  std::atomic<bool> masodikVege{false};
  bool varakozott = false;
  std::thread masik([&] {
    const QString nev = QStringLiteral("TartoMunkaallomas");
    {
      KapcsolatMegnyitas(nev, adatok);
      QSqlDatabase db = Kapcsolat(nev);
      db.transaction();
      try {
        elso(nev);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the holding workstation failed: " << e.what();
      }
      // Reached even when `elso` threw; without it the calling thread would wait forever.
      tartja.set_value();
      Lekerdezes q(nev);
      // The second step is observed, not waited for by the clock.
      while (!masodikVege && !varakozott) {
        // A lock request not yet granted means that the session is waiting. The query repeats
        // about every 5 ms until it sees one or `masodik` has ended.
        q.Open(QStringLiteral("select count(*) as db from pg_locks where pid = ? and not granted"), {pid});
        varakozott = q.AsInteger(QStringLiteral("db")) > 0;
        q.Close();
        if (!varakozott)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      // Runs before the commit, so `varaskor` sees the other session while it is still blocked.
      if (varakozott && varaskor)
        varaskor(q, pid);
      // Ending the transaction releases its locks, which lets the waiting `masodik` go on.
      db.commit();
    }
    KapcsolatBontas(nev);
    QSqlDatabase::removeDatabase(nev);
  });
  // `masodik` must not start before `elso` has taken its locks, or there would be nothing to wait
  // for.
  tartja.get_future().wait();
  try {
    masodik();
  } catch (...) {
    // The flag goes first, as the polling loop may have no other way to end. The join must precede
    // the rethrow, because destroying a joinable std::thread terminates the program.
    masodikVege = true;
    masik.join();
    throw;
  }
  masodikVege = true;
  masik.join();
  return varakozott;
}
