// Backups and restores: the information file, a company round trip, damaged
// archives, the checks of the information file and the whole system: names
// of their own per company, a failed run that keeps the earlier set, files
// only the owner reads.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <sys/stat.h>

#include "app/adatbazisletrehozas.h"
#include "app/mentes.h"
#include "app/visszatoltes.h"
#include "tests/cegek/cegekteszt.h"

namespace {

// Opened without text mode, so the \r\n line ends stay in the string and callers can split on them
// or compare them. A file that cannot be opened reads as an empty string, and the failure then
// shows in the caller's comparison.
QString olvas(const QString& fajl) {
  QFile f(fajl);
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}

// ASSERT_TRUE needs a function that returns void, and it leaves only this helper: after a failed
// open the failure is recorded and the calling test goes on. The content is flushed and the file
// closed when f goes out of scope.
void ir(const QString& fajl, const QByteArray& tartalom) {
  QFile f(fajl);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(tartalom);
}

// Keeps the first two thirds of the bytes, so a file of 3000 bytes ends at 2000. The beginning
// still looks like an archive and only the end is lost.
void csonkitas(const QString& fajl) {
  QFile f(fajl);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.resize(f.size() * 2 / 3);
}

// Every file of the folder with its contents.
QMap<QString, QByteArray> mappaTartalom(const QString& mappa) {
  // A map sorted by name: keys() gives the names in a fixed order, and comparing two of these maps
  // with == compares both the names and the bytes. The tests use that to show that a refused run
  // left the folder alone.
  QMap<QString, QByteArray> tartalom;
  for (const QString& nev : QDir(mappa).entryList(QDir::Files)) {
    QFile f(mappa + QLatin1Char('/') + nev);
    f.open(QIODevice::ReadOnly);
    tartalom.insert(nev, f.readAll());
  }
  return tartalom;
}

// With no mask the permissions a file gets are only those it is made with.
auto maszkNelkul() {
  // umask returns the old mask, which the guard puts back when it is destroyed. The caller has to
  // keep the guard in a named variable, otherwise the old mask returns at once. The mask belongs
  // to the whole process. Under a mask of 022 a file made with 0666 would end as 0644; with 0 it
  // shows as 0666.
  const mode_t regi = umask(0);
  return qScopeGuard([regi] { umask(regi); });
}

}  // namespace

// One company with two warehouses and a setting, open on MainConnection. The helpers turn a whole
// database into one string, so that the state before and after a restore can be compared, and look
// for databases a restore has left behind.
class Mentesek : public CegekTeszt {
 protected:
  void SetUp() override {
    CegekTeszt::SetUp();
    UjCeg(QStringLiteral("Alfa Kft."));
    Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Bolt'), ('Telep')"));
    // Starts at 0 because a restore writes 1 here. With 1 from the start the round trip could not
    // tell whether the restore had set it.
    Sql(MainConnection, QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values ('NAVONLINE-KOVSORSZAMCHECK', '0')"));
  }
  // Every table of the database, in name order.
  QString minden(const QString& kapcsolat) {
    // The table names come from the catalogue, not from a list, so a table that a restore added or
    // lost also changes the string.
    Lekerdezes q(kapcsolat);
    q.Open(QStringLiteral("select table_name from information_schema.tables where table_schema = 'public' order by 1"));
    QString s;
    for (; !q.Eof(); q.Next())
      s += q.AsString(QStringLiteral("table_name")) + QLatin1Char(':') +
           Tartalom(kapcsolat, q.AsString(QStringLiteral("table_name"))) + QLatin1Char('\n');
    return s;
  }
  // Looks through the databases of the whole server, not of one company. The underscore is escaped
  // because in LIKE it matches any character: without the backslash a name ending in "xregi" would
  // count too. An empty list means that a restore cleaned up after itself.
  QStringList maradek() {
    Lekerdezes q(AdminKapcsolat());
    q.Open(QStringLiteral("select datname from pg_database where datname like '%\\_visszatoltes' or datname like '%\\_regi'"));
    QStringList l;
    for (; !q.Eof(); q.Next())
      l << q.AsString(QStringLiteral("datname"));
    return l;
  }
};

// Backs the company up, takes a dump, changes the data, restores and compares with the dump. The
// dump has to be taken before the changes, since they are what the restore must undo.
TEST_F(Mentesek, CompanyRoundTripReturnsTheSameTables) {
  const TCegAdat ceg = CegAdatLekerdezes(1);
  const QString fajl = Mappa() + QStringLiteral("/alfa.grm");
  // An earlier backup that others could read is replaced by one that only the owner reads.
  ir(fajl, "régi");
  QFile::setPermissions(fajl, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  // Set only after the old file was made, so the modes checked below come from the backup alone.
  // The guard lasts until the end of the test.
  const auto maszk = maszkNelkul();
  ASSERT_TRUE(CegMentes(fajl, ceg, false));
  EXPECT_EQ(FajlJogok(fajl), 0600);
  EXPECT_EQ(FajlJogok(Mappa() + QStringLiteral("/alfa.gri")), 0600);
  // The names are in sorted order. The exact list also shows that the backup left no temporary
  // file in the folder.
  EXPECT_EQ(mappaTartalom(Mappa()).keys(), (QStringList{QStringLiteral("alfa.gri"), QStringLiteral("alfa.grm"), QStringLiteral("irsz.dat")}));
  const QStringList gri = olvas(Mappa() + QStringLiteral("/alfa.gri")).split(QStringLiteral("\r\n"));
  // Eleven pieces mean ten line ends: the six lines compared next, the date, the section heading,
  // the two version lines, and whatever follows the last line end.
  ASSERT_EQ(gri.size(), 11);
  EXPECT_EQ(gri.mid(0, 6), (QStringList{QStringLiteral("[Mentés információ]"), QStringLiteral("Program típus=L1"),
                                        QStringLiteral("Program neve=TERVANIX Lomvara"),
                                        QStringLiteral("Program verzió=") + QStringLiteral(LOMVARA_VERSION),
                                        QStringLiteral("Mentett cég neve=Alfa Kft."),
                                        QStringLiteral("Adatbázis eredeti neve=qx_lomvaprg_AlfaKft")}));
  EXPECT_TRUE(gri[6].startsWith(QStringLiteral("Mentés dátuma=")));
  EXPECT_EQ(gri[7], QStringLiteral("[SQL Version]"));
  // Wants 15 followed by four digits, the numeric form of a PostgreSQL 15 version, such as 150004
  // for 15.4. A server of another major version fails here.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Master db version=15\\d{4}$")).match(gri[8]).hasMatch()) << gri[8].toStdString();
  // Both databases are on the same server, so the second line must be the first with only its
  // label changed: "Master db version=150004" goes with "DB version=150004".
  EXPECT_EQ(gri[9], QString(gri[8]).replace(QStringLiteral("Master db"), QStringLiteral("DB")));
  // The live database is not touched; the company records the backup.
  EXPECT_EQ(Szoveg(MainConnection, QStringLiteral("select ERTEK from BEALLITASOK where CIM='NAVONLINE-KOVSORSZAMCHECK'")),
            QStringLiteral("0"));
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from CEGEK where UTOLSOMENTES is not null and BUILDNO=1")), 1);
  const QString mentett = minden(MainConnection);

  // One row is taken away and one added, so a restore that only fills in lost rows, or only
  // removes new ones, would still differ from the dump.
  Sql(MainConnection, QStringLiteral("delete from RAKTAR where MEGNEVEZES='Bolt'"));
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Új')"));
  // Restoring the company the user is in closes its connection: the program
  // restarts. The script holder window is not needed to create the database.
  scripts.reset();
  ASSERT_TRUE(CegVisszatoltes(fajl, ceg));
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(KapcsolatNyitva(MainConnection));
  // MainConnection was closed by the restore, so the restored database is read through a new
  // connection.
  const QString db = Kapcsolodas(ceg.ADATBAZIS);
  // The restored copy checks the next invoice numbers again.
  EXPECT_EQ(Szoveg(db, QStringLiteral("select ERTEK from BEALLITASOK where CIM='NAVONLINE-KOVSORSZAMCHECK'")), QStringLiteral("1"));
  // The dump was taken while the setting was 0. Without putting it back, the comparison below
  // would fail on this one row that the restore changes on purpose.
  Sql(db, QStringLiteral("update BEALLITASOK set ERTEK='0' where CIM='NAVONLINE-KOVSORSZAMCHECK'"));
  EXPECT_TRUE(minden(db) == mentett);
  EXPECT_TRUE(maradek().isEmpty()) << maradek().join(QLatin1Char(',')).toStdString();
}

TEST_F(Mentesek, DamagedArchiveIsRefusedAndTheDataStays) {
  const TCegAdat ceg = CegAdatLekerdezes(1);
  const QString fajl = Mappa() + QStringLiteral("/alfa.grm");
  ASSERT_TRUE(CegMentes(fajl, ceg, false));
  // Added after the backup, so the live data differ from the archive. If a damaged file were
  // restored after all, this row would be gone and the comparison would show it.
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Új')"));
  const QString jelenlegi = minden(MainConnection);
  // Kept before the loop spoils the archive; the last part of the test needs a sound one.
  QFile::copy(fajl, Mappa() + QStringLiteral("/ep.grm"));
  // Two kinds of damage: an archive cut short, and 4096 bytes that are no archive at all. The
  // second overwrites the whole file, so the archive need not be repaired between the rounds.
  for (const auto& rontas : std::vector<std::function<void()>>{[&] { csonkitas(fajl); },
                                                               [&] { ir(fajl, QByteArray(4096, 'x')); }}) {
    // Clears the messages of the round before, so that exactly one message can be expected in
    // each.
    Ui().torles();
    rontas();
    EXPECT_FALSE(CegVisszatoltes(fajl, ceg));
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A fájl (") + fajl +
                                                   QStringLiteral(") visszatöltése során hiba lépett fel!")));
    ASSERT_TRUE(KapcsolatNyitva(MainConnection));
    EXPECT_TRUE(minden(MainConnection) == jelenlegi);
    EXPECT_TRUE(maradek().isEmpty());
  }
  // A sound archive of a company in use on another workstation is not forced in.
  Foablak().CegID = 0;
  Ui().torles();
  // This connection plays the other workstation. It stays open during the restore, and the dump
  // read through it afterwards shows that it was neither cut off nor given other data.
  const QString masik = Kapcsolodas(ceg.ADATBAZIS);
  EXPECT_FALSE(CegVisszatoltes(Mappa() + QStringLiteral("/ep.grm"), ceg));
  EXPECT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(minden(masik) == jelenlegi);
  EXPECT_TRUE(maradek().isEmpty());
}

TEST(MentesInfo, FileNames) {
  // Only the end of the name changes: .grm and .grs both lead to .gri, and ._grm to ._gri. A
  // company file and a system file with the same base name would therefore share one information
  // file, which the system backup has to refuse.
  EXPECT_EQ(MentesInfoFajlNev(QStringLiteral("x.grm")), QStringLiteral("x.gri"));
  EXPECT_EQ(VisszatoltesInfoFajlNev(QStringLiteral("/m/mentes._grm")), QStringLiteral("/m/mentes._gri"));
  EXPECT_EQ(VisszatoltesInfoFajlNev(QStringLiteral("/m/rendszer.grs")), QStringLiteral("/m/rendszer.gri"));
  const TCegAdat ceg{1, QStringLiteral("A/B: \"C\"?") + QString(60, QLatin1Char('x')), QStringLiteral("qx_lomvaprg_ABCxx")};
  // Each of / : " and ? becomes an underscore, while the space stays: nine characters, "A_B_
  // _C__". The name is cut at 50 characters, so 41 of the 60 x remain. The database name in
  // brackets is not cut, and it keeps two companies with the same shortened name apart.
  EXPECT_EQ(CegMentesFajlNev(ceg, QStringLiteral("_20240131")),
            QStringLiteral("mentés_qx_lomvaprg_A_B_ _C__") + QString(41, QLatin1Char('x')) +
                QStringLiteral(" (qx_lomvaprg_ABCxx)_20240131.grm"));
  EXPECT_EQ(AutomataMentesFajlNev(ceg, QDate(2024, 1, 31)),
            QStringLiteral("automata_") + CegMentesFajlNev(ceg, QStringLiteral("_20240131")));
}

// The information file as the restore reads it (tests/fuzz/korpusz/gri):
// names without letter case, the last value of a key repeated, keys before
// any section and comments left out; and a file of 200,000 sections, each
// looked up by name, loads in linear time.
TEST(MentesInfo, SectionsAndKeysAreFoundByName) {
  TInformaciosFajl info;
  ASSERT_TRUE(info.Betoltes(QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/gri/minta.gri")));
  EXPECT_EQ(info.Olvas(QStringLiteral("MENTÉS INFORMÁCIÓ"), QStringLiteral("cégnév")), QStringLiteral("Minta Kft"));
  EXPECT_EQ(info.SzekcioSorai(QStringLiteral("Cegek")),
            (QStringList{QStringLiteral("1=ceg_1"), QStringLiteral("KEY=érték"), QStringLiteral("2=ceg_2")}));
  // The section does not exist, so the third argument comes back as the default.
  EXPECT_EQ(info.Olvas(QStringLiteral("nincs"), QStringLiteral("1"), QStringLiteral("alap")), QStringLiteral("alap"));

  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("sok.gri"));
  QByteArray szoveg;
  // Each section holds its key twice, in two spellings and with two values. Section 5 has Kulcs=5
  // and then kulcs=-5, and reading it must give -5.
  for (int i = 0; i < 200000; ++i)
    szoveg += "[Szakasz " + QByteArray::number(i) + "]\r\nKulcs=" + QByteArray::number(i) + "\r\nkulcs=" +
              QByteArray::number(-i) + "\r\n";
  QFile f(fajl);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(szoveg);
  // Closing writes out what is still buffered. Without it the load below could see a file that
  // ends too early.
  f.close();
  ASSERT_TRUE(info.Betoltes(fajl));
  // Steps of 997 look up 201 sections spread over the file. The names are asked for in another
  // letter case than they were written in.
  for (int i = 0; i < 200000; i += 997)
    EXPECT_EQ(info.Olvas(QStringLiteral("szakasz %1").arg(i), QStringLiteral("KULCS")), QString::number(-i));
  // A repeated key leaves a single line, with the spelling of its first occurrence and the value
  // of its last.
  EXPECT_EQ(info.SzekcioSorai(QStringLiteral("Szakasz 199999")), QStringList{QStringLiteral("Kulcs=-199999")});
}

class MentesInfoEllenorzesek : public CegekTeszt {};

TEST_F(MentesInfoEllenorzesek, EveryRefusalNamesItsReason) {
  // A null uzenet means that the check must accept the file; otherwise it is a part of the one
  // message expected.
  struct Eset {
    MentesFajta fajta;
    const char* gri;  // nullptr: no information file
    const char* uzenet;
  };
  const QString ok = QStringLiteral("[Mentés információ]\nProgram típus=L1\n");
  // The two database kinds exclude each other: a company may not carry the name of the system
  // database, nor the system that of a company. A name of blanks counts as incomplete, one with
  // other characters in it as invalid. The list of companies may not be empty, and an entry with
  // folders in its name is refused.
  const Eset esetek[] = {
      {MentesFajta::Ceg, nullptr, "A mentésállományt kísérő GRI kiterjesztésű információs fájl hiányzik vagy érvénytelen!"},
      {MentesFajta::Ceg, "[Mentés információ]\nProgram neve=x\n", "A mentésállományt kísérő GRI"},
      {MentesFajta::Ceg, "[mentés INFORMÁCIÓ]\nprogram típus=X1\n", "nem kompatilibis ezzel a programmal!"},
      {MentesFajta::Ceg, "Program verzió=1.0.0.9999\nMentett cég neve=Alfa\n", "mert a program egy frissebb verziójával készült!"},
      {MentesFajta::Ceg, "Program verzió=0.0.0.0\nMentett cég neve=Alfa\n", nullptr},
      {MentesFajta::Ceg, "Mentett cég neve=Alfa\n", nullptr},
      {MentesFajta::RendszerCege, "Adatbázis eredeti neve= \n", "az adatbázis eredeti nevét tároló bejegyzés hiányos!"},
      {MentesFajta::RendszerCege, "Adatbázis eredeti neve=qx_lomvaprg_a\"; drop database x; --\n",
       "az adatbázis eredeti nevét tároló bejegyzés érvénytelen!"},
      {MentesFajta::RendszerCege, "Adatbázis eredeti neve=qx_lomvaprg_rendszer\n", "tároló bejegyzés érvénytelen!"},
      {MentesFajta::RendszerCege, "Adatbázis eredeti neve=qx_lomvaprg_Beta2\n", nullptr},
      {MentesFajta::Rendszer, "Adatbázis eredeti neve=qx_lomvaprg_Beta\n[Cégek]\nFajl1=a.grm\n", "tároló bejegyzés érvénytelen!"},
      {MentesFajta::Rendszer, "Adatbázis eredeti neve=qx_lomvaprg_rendszer\n[Cégek]\n", "felsorolására vonatkozó bejegyzés hiányos!"},
      {MentesFajta::Rendszer, "Adatbázis eredeti neve=qx_lomvaprg_rendszer\n[Cégek]\nFajl1=../../etc/a.grm\n",
       "felsorolására vonatkozó bejegyzés érvénytelen!"},
  };
  // No archive is ever written under this name. The accepted rows pass all the same, so the check
  // judges by the information file alone.
  const QString fajl = Mappa() + QStringLiteral("/proba.grm");
  const TCegAdat ceg{1, QStringLiteral("Alfa"), QStringLiteral("qx_lomvaprg_Alfa")};
  for (const Eset& e : esetek) {
    Ui().torles();
    // Removes the file of the row before, so that a row with a null gri finds none wherever it
    // stands in the table.
    QFile::remove(Mappa() + QStringLiteral("/proba.gri"));
    if (e.gri) {
      const QString szoveg = QString::fromUtf8(e.gri);
      // A text that begins with a section heading is written as it is; the others get the valid
      // heading and program type first. So each of those rows is wrong in one point only.
      ir(Mappa() + QStringLiteral("/proba.gri"), (szoveg.startsWith(QLatin1Char('[')) ? szoveg : ok + szoveg).toUtf8());
    }
    TVisszatoltendo v;
    QStringList cegFajlok;
    const bool eredmeny = MentesInfoEllenorzes(fajl, e.fajta, ceg, v, &cegFajlok);
    EXPECT_EQ(eredmeny, e.uzenet == nullptr) << e.gri;
    if (e.uzenet) {
      ASSERT_EQ(Ui().uzenetek.size(), 1u) << e.gri;
      EXPECT_TRUE(Ui().uzenetek[0].szoveg.contains(QString::fromUtf8(e.uzenet))) << Ui().uzenetek[0].szoveg.toStdString();
    } else {
      EXPECT_TRUE(Ui().uzenetek.empty()) << e.gri;
    }
  }
  // A saved company name that differs, even in letter case only, is asked about.
  ir(Mappa() + QStringLiteral("/proba.gri"), (ok + QStringLiteral("Mentett cég neve=ALFA\n")).toUtf8());
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  TVisszatoltendo v;
  EXPECT_FALSE(MentesInfoEllenorzes(fajl, MentesFajta::Ceg, ceg, v));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Figyelem! A mentésállomány \"ALFA\" adatait tartalmazza!\r"
                                                               "Biztos folytatni kívánja az adatok visszatöltését?")});
  // The user's own No is no error: the check returns false and shows no further message.
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// Adds a second company. MainConnection then belongs to Béta, so the tests reach Alfa through a
// connection of its own.
class RendszerMentesek : public Mentesek {
 protected:
  void SetUp() override {
    Mentesek::SetUp();
    UjCeg(QStringLiteral("Béta"));
    Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Béta raktár')"));
  }
  QList<TCegAdat> cegek() { return {CegAdatLekerdezes(1), CegAdatLekerdezes(2)}; }
  QString rendszer() {
    // Only the lasting columns of CEGEK are read. A backup writes UTOLSOMENTES and BUILDNO into
    // the same table, and with them the states before and after would never agree.
    return Tartalom(RendszerConnection, QStringLiteral("(select ID, CEGNEV, ADATBAZIS from CEGEK)")) +
           Tartalom(RendszerConnection, QStringLiteral("FELHASZNALOK")) + Tartalom(RendszerConnection, QStringLiteral("JOGOSULTSAGOK"));
  }
};

TEST_F(RendszerMentesek, WholeSystemIsReplacedOnlyWhenEveryFileIsSound) {
  const QString grs = Mappa() + QStringLiteral("/teljes.grs");
  ASSERT_TRUE(TeljesRendszerMentes(grs, cegek()));
  const QString datum = MentesDatumSzamjegyei(QDate::currentDate());
  // The file name keeps the company name as typed, with its space, full stop and accents. The
  // database name in brackets has lost them: Béta has the database qx_lomvaprg_Bta.
  const QString alfaFajl = QStringLiteral("mentés_qx_lomvaprg_Alfa Kft. (qx_lomvaprg_AlfaKft)_") + datum + QStringLiteral(".grm");
  const QString betaFajl = QStringLiteral("mentés_qx_lomvaprg_Béta (qx_lomvaprg_Bta)_") + datum + QStringLiteral(".grm");
  const QString gri = olvas(Mappa() + QStringLiteral("/teljes.gri"));
  EXPECT_TRUE(gri.contains(QStringLiteral("Rendszeradatbázis=1\r\nAdatbázis eredeti neve=qx_lomvaprg_rendszer\r\n")));
  EXPECT_TRUE(gri.contains(QStringLiteral("Cégek száma=2\r\n[Cégek]\r\nFajl1=") + alfaFajl + QStringLiteral("\r\nFajl2=") +
                           betaFajl + QStringLiteral("\r\n[SQL Version]")));
  EXPECT_FALSE(gri.contains(QStringLiteral("Mentett cég neve")));
  EXPECT_TRUE(QFileInfo::exists(Mappa() + QLatin1Char('/') + betaFajl));
  const QString rendszerMentett = rendszer();
  const QString alfa = Kapcsolodas(CegAdatLekerdezes(1).ADATBAZIS);
  const QString alfaMentett = minden(alfa);

  // Gamma is made after the backup and is not part of the set. A refused restore must keep its
  // database, and a completed one must drop it.
  UjCeg(QStringLiteral("Gamma"));
  Sql(alfa, QStringLiteral("delete from RAKTAR"));
  Sql(RendszerConnection, QStringLiteral("insert into FELHASZNALOK (LOGINNAME, FULLNAME) values ('uj', 'Új Ember')"));
  const QString rendszerMost = rendszer();
  const QString alfaMost = minden(alfa);

  // A damaged company file of the set: nothing is dropped.
  const QString beta = Mappa() + QLatin1Char('/') + betaFajl;
  QFile::copy(beta, beta + QStringLiteral(".ep"));
  csonkitas(beta);
  EXPECT_FALSE(RendszerVisszatoltes(grs, {CegAdatLekerdezes(1), CegAdatLekerdezes(2), CegAdatLekerdezes(3)}));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A fájl (") + beta));
  EXPECT_EQ(rendszer(), rendszerMost);
  EXPECT_TRUE(minden(alfa) == alfaMost);
  EXPECT_TRUE(AdatbazisLetezik(QStringLiteral("qx_lomvaprg_Gamma")));
  EXPECT_TRUE(maradek().isEmpty());

  Ui().torles();
  QFile::remove(beta);
  // QFile::rename does not overwrite an existing file, so the cut one is removed first.
  QFile::rename(beta + QStringLiteral(".ep"), beta);
  ASSERT_TRUE(RendszerVisszatoltes(grs, {CegAdatLekerdezes(1), CegAdatLekerdezes(2), CegAdatLekerdezes(3)}));
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(KapcsolatNyitva(RendszerConnection));
  EXPECT_FALSE(KapcsolatNyitva(MainConnection));
  EXPECT_FALSE(AdatbazisLetezik(QStringLiteral("qx_lomvaprg_Gamma")));
  EXPECT_TRUE(maradek().isEmpty());
  const TMainFormAdatok& f = Foablak();
  // The restore closed the system connection too, so it is opened again before anything is read
  // from the restored system.
  ASSERT_TRUE(AdatbazisKapcsolodas(RendszerConnection, f.SQLJelszo, f.SQLFelhasznalo, RendszerAdatbazisNev, f.Adatforras, true));
  EXPECT_EQ(rendszer(), rendszerMentett);
  const QString visszatoltottAlfa = Kapcsolodas(CegAdatLekerdezes(1).ADATBAZIS);
  EXPECT_EQ(Szoveg(visszatoltottAlfa, QStringLiteral("select ERTEK from BEALLITASOK where CIM='NAVONLINE-KOVSORSZAMCHECK'")),
            QStringLiteral("1"));
  Sql(visszatoltottAlfa, QStringLiteral("update BEALLITASOK set ERTEK='0' where CIM='NAVONLINE-KOVSORSZAMCHECK'"));
  const QStringList visszatoltott = minden(visszatoltottAlfa).split(QLatin1Char('\n'));
  const QStringList elvart = alfaMentett.split(QLatin1Char('\n'));
  // An assertion, because the loop below indexes both lists by the length of one. Comparing line
  // by line shows the start of the line that differs, not two whole dumps.
  ASSERT_EQ(visszatoltott.size(), elvart.size());
  for (qsizetype i = 0; i < elvart.size(); ++i)
    EXPECT_TRUE(visszatoltott[i] == elvart[i]) << elvart[i].left(60).toStdString();
}

TEST_F(RendszerMentesek, CompaniesWhoseSafeNamesAgreeGetFilesOfTheirOwn) {
  // Both names turn into "Alfa_Beta Kft" in a file name, and their database names differ only by
  // the 2 added to the second. That part in brackets is what gives each company its own file.
  UjCeg(QStringLiteral("Alfa/Beta Kft"));
  UjCeg(QStringLiteral("Alfa:Beta Kft"));
  const QList<TCegAdat> negy{CegAdatLekerdezes(1), CegAdatLekerdezes(2), CegAdatLekerdezes(3), CegAdatLekerdezes(4)};
  const QString grs = Mappa() + QStringLiteral("/teljes.grs");
  ASSERT_TRUE(TeljesRendszerMentes(grs, negy));
  EXPECT_EQ(QDir(Mappa()).entryList({QStringLiteral("*.grm")}, QDir::Files).size(), 4);
  // The set reads back whole: each company file holds its own database.
  QList<TVisszatoltendo> keszlet;
  ASSERT_TRUE(RendszerVisszatoltesEllenorzes(grs, keszlet));
  // The system comes first and the companies follow in the order of the backup, hence the i + 1
  // below.
  ASSERT_EQ(keszlet.size(), 5);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(keszlet[i + 1].adatbazis, negy[i].ADATBAZIS);

  // Database names that differ in letter case only would share the files on
  // many disks: refused before anything is written.
  const QMap<QString, QByteArray> elotte = mappaTartalom(Mappa());
  // A copy of the fourth company whose | also becomes an underscore. Its file name then differs
  // from the fourth one's only in the letter case of the database name.
  TCegAdat iker = negy[3];
  iker.CEGNEV = QStringLiteral("Alfa|Beta Kft");
  iker.ADATBAZIS = iker.ADATBAZIS.toUpper();
  Ui().torles();
  EXPECT_FALSE(TeljesRendszerMentes(grs, negy + QList<TCegAdat>{iker}));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A mentés nem készíthető el, mert a(z) Alfa:Beta Kft cég és a(z) Alfa|Beta Kft cég "
                                       "mentésállományának neve azonos!\r(mentés_qx_lomvaprg_Alfa_Beta Kft "
                                       "(QX_LOMVAPRG_ALFABETAKFT2)_") +
                        MentesDatumSzamjegyei(QDate::currentDate()) + QStringLiteral(".gri)")});
  EXPECT_TRUE(mappaTartalom(Mappa()) == elotte);
  // So is a company file whose information file would be the set's own.
  Ui().torles();
  // Takes Alfa's own file name and only exchanges .grm for .grs. Both files would then want the
  // same .gri.
  const QString cegesNevu = Mappa() + QLatin1Char('/') + CegMentesFajlNev(negy[0], QLatin1Char('_') + MentesDatumSzamjegyei(QDate::currentDate()));
  EXPECT_FALSE(TeljesRendszerMentes(cegesNevu.left(cegesNevu.size() - 4) + QStringLiteral(".grs"), negy));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A mentés nem készíthető el, mert a rendszerállomány és a(z) Alfa Kft. cég")));
  EXPECT_TRUE(mappaTartalom(Mappa()) == elotte);
}

TEST_F(RendszerMentesek, FailureHalfWayKeepsTheEarlierSet) {
  const auto maszk = maszkNelkul();
  const QString grs = Mappa() + QStringLiteral("/teljes.grs");
  ASSERT_TRUE(TeljesRendszerMentes(grs, cegek()));
  const QMap<QString, QByteArray> elotte = mappaTartalom(Mappa());
  ASSERT_EQ(elotte.size(), 7);  // .grs, two .grm, three .gri and the postal codes
  for (const QString& nev : elotte.keys())
    if (nev != QLatin1String("irsz.dat"))
      EXPECT_EQ(FajlJogok(Mappa() + QLatin1Char('/') + nev), 0600) << nev.toStdString();
  const QString buildno = QStringLiteral("select sum(BUILDNO) from CEGEK");
  // One backup of each of the two companies: 1 + 1.
  ASSERT_EQ(SqlSzam(RendszerConnection, buildno), 2);

  // The second company's database is gone: its backup fails after the system's and the first's.
  Sql(RendszerConnection, QStringLiteral("insert into FELHASZNALOK (LOGINNAME, FULLNAME) values ('uj', 'Új Ember')"));
  // MainConnection is on the database about to be dropped. The drop itself goes through the admin
  // connection, because PostgreSQL does not drop a database from a session inside it.
  KapcsolatBontas(MainConnection);
  Sql(AdminKapcsolat(), QStringLiteral("DROP DATABASE \"") + CegAdatbazis(2) + QStringLiteral("\" WITH (FORCE)"));
  Ui().torles();
  EXPECT_FALSE(TeljesRendszerMentes(grs, cegek()));
  // Two messages: the first names the company that failed, the second says that the whole run was
  // broken off.
  ASSERT_EQ(Ui().uzenetek.size(), 2u) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A Béta adatainak mentése során hiba lépett fel")));
  EXPECT_TRUE(Ui().uzenetek[1].szoveg.startsWith(QStringLiteral("A felmerült hiba miatt a mentési folyamat meg lett szakítva!")));
  // Every file as it was, no temporary one left, no backup time recorded.
  EXPECT_TRUE(mappaTartalom(Mappa()) == elotte) << mappaTartalom(Mappa()).keys().join(QLatin1Char(',')).toStdString();
  // Alfa was backed up without an error in this run, yet its count has not gone up: nothing is
  // recorded unless the set is complete.
  EXPECT_EQ(SqlSzam(RendszerConnection, buildno), 2);
  QList<TVisszatoltendo> keszlet;
  EXPECT_TRUE(RendszerVisszatoltesEllenorzes(grs, keszlet));
}
