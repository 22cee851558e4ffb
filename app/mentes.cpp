/*
 * Backs up company databases and the system database with pg_dump. Each backup is an archive with
 * a .gri information file beside it; both are written under .tmp names and renamed only when
 * complete. CegMentes and RendszerMentes make one backup each, while TeljesRendszerMentes dumps a
 * whole set first and then renames it, the system backup last. Server, user and password come from
 * Foablak(), and a company's backup time goes into CEGEK once its files are in place.
 */
#include "app/mentes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <cstdio>

#include "app/adatbazisletrehozas.h"
#include "common/kisegitoprogram.h"
#include "common/kozos.h"
#include "platform/db/titkositas.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

const QString kCegekSzekcio = QStringLiteral("Cégek");
const QString kSQLSzekcio = QStringLiteral("SQL Version");

// A generous limit for one pg tool run, past which it is ended.
constexpr int kPgIdokorlatMs = 4 * 60 * 60 * 1000;

// The temporary file stays in the target's folder, so the later rename does not cross file
// systems, where it would fail.
QString ideiglenes(const QString& fajl) { return fajl + QStringLiteral(".tmp"); }

// An empty file that only the owner may read, made before any data goes in;
// a leftover of an earlier run is replaced.
bool sajatFajl(const QString& fajl) {
  // NewOnly fails on an existing file, so a leftover has to go first. The empty file keeps its
  // permissions when f closes, and pg_dump then writes into it.
  QFile::remove(fajl);
  QFile f(fajl);
  return f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

// Replaces the target in one step: it is always the old file or the new one.
bool atnevezes(const QString& forras, const QString& cel) {
  // QFile::rename refuses an existing target, while the C library's rename replaces it on POSIX
  // systems.
  return std::rename(QFile::encodeName(forras).constData(), QFile::encodeName(cel).constData()) == 0;
}

QString mentesDatuma() {
  const QDateTime most = QDateTime::currentDateTime();
  const QLocale l;
  return l.toString(most.date(), QLocale::ShortFormat) + QLatin1Char(' ') + l.toString(most.time(), QLocale::LongFormat);
}

TInformaciosFajl informaciok() {
  TInformaciosFajl info;
  info.Ir(MentesInfoSzekcio, QStringLiteral("Program típus"), QStringLiteral("L1"));
  info.Ir(MentesInfoSzekcio, QStringLiteral("Program neve"), QStringLiteral("TERVANIX Lomvara"));
  info.Ir(MentesInfoSzekcio, QStringLiteral("Program verzió"), Foablak().ProgramVerzio);
  return info;
}

void informaciokVege(TInformaciosFajl& info, const QString& adatbazis) {
  info.Ir(MentesInfoSzekcio, QStringLiteral("Adatbázis eredeti neve"), adatbazis);
  info.Ir(MentesInfoSzekcio, QStringLiteral("Mentés dátuma"), mentesDatuma());
}

// Both entries come from one query on the system connection, for a company's backup too. If the
// query fails they are left empty and the backup still goes on.
void sqlVerziok(TInformaciosFajl& info) {
  const QString verzio = AdatbazisVerzio(RendszerConnection);
  info.Ir(kSQLSzekcio, QStringLiteral("Master db version"), verzio);
  info.Ir(kSQLSzekcio, QStringLiteral("DB version"), verzio);
}

// Tells which half failed, so that hibaUzenet can pick its text. Archivum also stands for a failed
// rename in mentesFajlokba.
enum class MentesHiba { Nincs, Informacio, Archivum };

// The information file and the archive of the backup, complete under
// temporary names.
MentesHiba ideiglenesFajlokba(const QString& fajl, const QString& adatbazis, const TInformaciosFajl& info) {
  // The short information file comes first, so a folder that cannot be written stops the backup
  // before the long dump. On failure temporary files may remain; the caller removes them with
  // ideiglenesekTorlese.
  const QString gri = ideiglenes(MentesInfoFajlNev(fajl));
  if (!sajatFajl(gri) || !info.Mentes(gri))
    return MentesHiba::Informacio;
  // The + binds before the <<, so each option and its value form one argument and spaces in a path
  // need no quoting.
  const bool kesz = sajatFajl(ideiglenes(fajl)) &&
                    PgProgramFuttatas(QStringLiteral("pg_dump"),
                                      PgKapcsolatArgumentumok() << QStringLiteral("--format=custom")
                                                                << QStringLiteral("--file=") + ideiglenes(fajl)
                                                                << QStringLiteral("--dbname=") + adatbazis);
  return kesz ? MentesHiba::Nincs : MentesHiba::Archivum;
}

// Puts the backup's finished files in place, the archive before its
// information file.
bool helyere(const QString& fajl) {
  const QString gri = MentesInfoFajlNev(fajl);
  // If the archive cannot be moved, the information file is not moved either, so a new .gri does
  // not appear without its archive.
  return atnevezes(ideiglenes(fajl), fajl) && atnevezes(ideiglenes(gri), gri);
}

void ideiglenesekTorlese(const QString& fajl) {
  QFile::remove(ideiglenes(fajl));
  QFile::remove(ideiglenes(MentesInfoFajlNev(fajl)));
}

MentesHiba mentesFajlokba(const QString& fajl, const QString& adatbazis, const TInformaciosFajl& info) {
  MentesHiba hiba = ideiglenesFajlokba(fajl, adatbazis, info);
  if (hiba == MentesHiba::Nincs && !helyere(fajl))
    hiba = MentesHiba::Archivum;
  ideiglenesekTorlese(fajl);
  return hiba;
}

// Nincs shows nothing, so callers need not check first.
void hibaUzenet(MentesHiba hiba, const QString& fajl, const QString& mentesHibaElso) {
  if (hiba == MentesHiba::Informacio)
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt a mentés információs fájl (") + MentesInfoFajlNev(fajl) +
                        QStringLiteral(") létrehozása közben!\rEllenőrizze, hogy valóban van-e írási jogosultsága a "
                                       "megadott könyvtárban!"));
  else if (hiba == MentesHiba::Archivum)
    FigyelmeztetoUzenet(mentesHibaElso +
                        QStringLiteral("\r\rLehetséges okok:\r- korlátozott jogosultságú rendszermappákba (pl. Program "
                                       "Files, Programfájlok mappák) nem lehet mentést készíteni"));
}

// The count goes up inside the statement, so two backups at once lose no step, and the time is the
// server's. Quiet mode turns a database error into false; otherwise a lost connection is thrown on
// to the caller and other errors give a warning.
bool mentesIdopontRogzites(int cegId, bool csendes) {
  try {
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("UPDATE CEGEK SET BUILDNO=BUILDNO+1,UTOLSOMENTES=LOCALTIMESTAMP where ID=?"), {cegId});
    return true;
  } catch (const AdatbazisHiba& e) {
    if (csendes)
      return false;
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A mentés időpontjának elmentése nem sikerült!"));
    return false;
  }
}

TInformaciosFajl cegInformaciok(const TCegAdat& ceg) {
  TInformaciosFajl info = informaciok();
  info.Ir(MentesInfoSzekcio, QStringLiteral("Mentett cég neve"), ceg.CEGNEV);
  informaciokVege(info, ceg.ADATBAZIS);
  sqlVerziok(info);
  return info;
}

// Numbers the company files from 1: two companies give Fajl1, Fajl2 and the count 2. utotag must
// be the suffix the company files really get, or the list names files that do not exist.
TInformaciosFajl rendszerInformaciok(const QList<TCegAdat>& cegek, const QString& utotag) {
  TInformaciosFajl info = informaciok();
  info.Ir(MentesInfoSzekcio, QStringLiteral("Rendszeradatbázis"), QStringLiteral("1"));
  informaciokVege(info, RendszerAdatbazisNev);
  for (int i = 0; i < cegek.size(); ++i)
    info.Ir(kCegekSzekcio, QStringLiteral("Fajl") + QString::number(i + 1), CegMentesFajlNev(cegek[i], utotag));
  info.Ir(MentesInfoSzekcio, QStringLiteral("Cégek száma"), QString::number(cegek.size()));
  sqlVerziok(info);
  return info;
}

QString cegMentesHiba(const TCegAdat& ceg) {
  return QStringLiteral("A ") + ceg.CEGNEV + QStringLiteral(" adatainak mentése során hiba lépett fel, a mentés nem sikerült!");
}

const QString kRendszerMentesHiba = QStringLiteral("A rendszerállomány mentése során hiba lépett fel, a mentés nem sikerült!");

// The backup into temporary files, with its warning on failure.
bool ideiglenesMentes(const QString& fajl, const QString& adatbazis, const TInformaciosFajl& info, const QString& hibaSzoveg) {
  const MentesHiba hiba = ideiglenesFajlokba(fajl, adatbazis, info);
  hibaUzenet(hiba, fajl, hibaSzoveg);
  return hiba == MentesHiba::Nincs;
}

// No two files of a whole-system set may share a name, letter case aside (the
// set may be copied to any disk). The information files are compared: the
// archives' names go with them.
bool nevekKulonbozok(const QString& grsFajl, const QList<TCegAdat>& cegek, const QStringList& cegFajlok) {
  // Maps each case-folded .gri name to its owner, starting with the system backup. Archives a.grs
  // and a.grm differ, but both lead to a.gri, and one would overwrite the other.
  QHash<QString, QString> tulajdonosok{{QFileInfo(MentesInfoFajlNev(grsFajl)).fileName().toCaseFolded(),
                                        QStringLiteral("a rendszerállomány")}};
  for (int i = 0; i < cegek.size(); ++i) {
    const QString nev = QFileInfo(MentesInfoFajlNev(cegFajlok[i])).fileName();
    const QString tulajdonos = QStringLiteral("a(z) ") + cegek[i].CEGNEV + QStringLiteral(" cég");
    const QString masik = tulajdonosok.value(nev.toCaseFolded());
    if (!masik.isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("A mentés nem készíthető el, mert ") + masik + QStringLiteral(" és ") + tulajdonos +
                          QStringLiteral(" mentésállományának neve azonos!\r(") + nev + QLatin1Char(')'));
      return false;
    }
    tulajdonosok.insert(nev.toCaseFolded(), tulajdonos);
  }
  return true;
}

}  // namespace

// Does nothing without a FolyamatbanForm, so backups also run when there is no such window. A
// maximum of 0 hides the bar.
void FolyamatMutatas(const QString& uzenet, int maximum) {
  if (!FolyamatbanForm)
    return;
  FolyamatbanForm->Mutat(uzenet);
  FolyamatbanForm->ProgressBar1->setRange(0, maximum);
  FolyamatbanForm->ProgressBar1->setValue(0);
  FolyamatbanForm->ProgressBar1->setVisible(maximum > 0);
}

void FolyamatLepes(int ertek) {
  if (FolyamatbanForm)
    FolyamatbanForm->ProgressBar1->setValue(ertek);
}

void FolyamatVege() {
  if (FolyamatbanForm)
    FolyamatbanForm->Bezar();
}

// An unknown id gives a default TCegAdat and no error, so the caller has to check the result.
// Database errors pass through.
TCegAdat CegAdatLekerdezes(int cegId) {
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select ID, CEGNEV, ADATBAZIS from CEGEK where ID=?"), {cegId});
  TCegAdat ceg;
  if (!q.Eof())
    ceg = {q.AsInteger(QStringLiteral("ID")), q.AsString(QStringLiteral("CEGNEV")), q.AsString(QStringLiteral("ADATBAZIS"))};
  return ceg;
}

// Replaces the last four characters, so the name must end in a dot and three letters: x.grm and
// x.grs both become x.gri.
QString MentesInfoFajlNev(const QString& mentesFajl) { return mentesFajl.left(mentesFajl.size() - 4) + QStringLiteral(".gri"); }

// The database name in brackets keeps apart companies whose names agree in the first 50
// characters: Minta with database m1 gives "Minta (m1)".
QString MentesCegAzonosito(const TCegAdat& ceg) {
  return FajlnevTisztitas(ceg.CEGNEV.left(50)) + QStringLiteral(" (") + FajlnevTisztitas(ceg.ADATBAZIS) + QLatin1Char(')');
}

QString CegMentesFajlNev(const TCegAdat& ceg, const QString& utotag) {
  return QStringLiteral("mentés_qx_lomvaprg_") + MentesCegAzonosito(ceg) + utotag + QStringLiteral(".grm");
}

QString MentesDatumSzamjegyei(const QDate& datum) { return datum.toString(QStringLiteral("yyyyMMdd")); }

QString AutomataMentesFajlNev(const TCegAdat& ceg, const QDate& datum) {
  return QStringLiteral("automata_mentés_qx_lomvaprg_") + MentesCegAzonosito(ceg) + QLatin1Char('_') +
         MentesDatumSzamjegyei(datum) + QStringLiteral(".grm");
}

// A database error, a lost connection included, ends as an empty text and not as an exception.
QString AdatbazisVerzio(const QString& kapcsolat) {
  try {
    Lekerdezes q(kapcsolat);
    q.Open(QStringLiteral("select current_setting('server_version_num') as verzio"));
    return q.AsString(QStringLiteral("verzio"));
  } catch (const AdatbazisHiba&) {
    return QString();
  }
}

// Looks on the PATH first, then in the version folders from the last name backwards: of 14, 15 and
// 16 it tries 16 first. The order matters because pg_dump refuses a server newer than itself. An
// empty result means not found.
QString PgProgram(const QString& nev) {
  const QString talalt = QStandardPaths::findExecutable(nev);
  if (!talalt.isEmpty())
    return talalt;
  QDir alap(QStringLiteral("/usr/lib/postgresql"));
  const QStringList verziok = alap.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (auto it = verziok.crbegin(); it != verziok.crend(); ++it) {
    const QString jelolt = alap.filePath(*it + QStringLiteral("/bin/") + nev);
    if (QFileInfo::exists(jelolt))
      return jelolt;
  }
  return QString();
}

namespace {

// The server connection of pg_dump and the like, without the password.
KapcsolatAdatok pgKapcsolat() {
  const TMainFormAdatok& f = Foablak();
  return KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, QString(), QString());
}

}  // namespace

// With --no-password the tool fails where it would otherwise wait for somebody to type one;
// PgProgramFuttatas supplies the password.
QStringList PgKapcsolatArgumentumok() {
  const KapcsolatAdatok a = pgKapcsolat();
  return {QStringLiteral("--host=") + a.kiszolgalo, QStringLiteral("--port=") + QString::number(a.port),
          QStringLiteral("--username=") + a.felhasznalo, QStringLiteral("--no-password")};
}

bool PgProgramFuttatas(const QString& nev, const QStringList& argumentumok, QString* hiba) {
  const QString program = PgProgram(nev);
  if (program.isEmpty()) {
    if (hiba)
      *hiba = nev + QStringLiteral(": nem található");
    return false;
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // As an argument the password would show in process lists; libpq also reads it from the
  // environment. All entries must be in env before setProcessEnvironment, which takes its state at
  // that moment.
  env.insert(QStringLiteral("PGPASSWORD"), Foablak().SQLJelszo);
  env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
  TitkositasKornyezetbe(env, pgKapcsolat());
  p.setProcessEnvironment(env);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, argumentumok);
  const bool lefutott = FolyamatVarakozas(p, kPgIdokorlatMs);
  // After a finished run hiba holds the tool's error output, even on success; otherwise it holds
  // Qt's reason, such as a failed start.
  if (hiba)
    *hiba = lefutott ? QString::fromLocal8Bit(p.readAllStandardError()) : p.errorString();
  return lefutott && p.exitCode() == 0;
}

bool CegMentes(const QString& fajl, const TCegAdat& ceg, bool csendes) {
  QCoreApplication::processEvents();
  HomokoraKurzor kurzor;
  const MentesHiba hiba = mentesFajlokba(fajl, ceg.ADATBAZIS, cegInformaciok(ceg));
  if (hiba != MentesHiba::Nincs) {
    if (!csendes)
      hibaUzenet(hiba, fajl, cegMentesHiba(ceg));
    return false;
  }
  // The result is ignored: the files are in place, so a failed time entry does not make the backup
  // a failure. Without csendes a lost connection still throws from here.
  mentesIdopontRogzites(ceg.ID, csendes);
  return true;
}

// Backs up the system database alone and only lists the company files, so utotag must match the
// suffix of those made separately.
bool RendszerMentes(const QString& fajl, const QList<TCegAdat>& cegek, const QString& utotag) {
  QCoreApplication::processEvents();
  HomokoraKurzor kurzor;
  const MentesHiba hiba = mentesFajlokba(fajl, RendszerAdatbazisNev, rendszerInformaciok(cegek, utotag));
  hibaUzenet(hiba, fajl, kRendszerMentesHiba);
  return hiba == MentesHiba::Nincs;
}

bool TeljesRendszerMentes(const QString& grsFajl, const QList<TCegAdat>& cegek) {
  // Taken once, so that a run past midnight keeps one date in the file names and in the system
  // backup's list.
  const QString utotag = QLatin1Char('_') + MentesDatumSzamjegyei(QDate::currentDate());
  const QString mappa = QFileInfo(grsFajl).absolutePath() + QLatin1Char('/');
  QStringList fajlok;
  for (const TCegAdat& ceg : cegek)
    fajlok << mappa + CegMentesFajlNev(ceg, utotag);
  if (!nevekKulonbozok(grsFajl, cegek, fajlok))
    return false;
  QCoreApplication::processEvents();
  HomokoraKurzor kurzor;
  // A failure here returns before the progress window opens, with only the system's temporary
  // files to remove.
  if (!ideiglenesMentes(grsFajl, RendszerAdatbazisNev, rendszerInformaciok(cegek, utotag), kRendszerMentesHiba)) {
    ideiglenesekTorlese(grsFajl);
    return false;
  }
  FolyamatMutatas(QStringLiteral("Cégadatok mentése..."), static_cast<int>(cegek.size()));
  bool ok = true;
  for (int i = 0; i < cegek.size() && ok; ++i) {
    FolyamatLepes(i + 1);
    // fajlok and cegek go together by index, which holds because the .grs is added only after this
    // loop. The first failure ends it.
    ok = ideiglenesMentes(fajlok[i], cegek[i].ADATBAZIS, cegInformaciok(cegek[i]), cegMentesHiba(cegek[i]));
  }
  FolyamatVege();
  // The .grs names the set: it goes in place last.
  fajlok << grsFajl;
  // Renaming starts only when every dump is complete, so a failed dump leaves the files of an
  // earlier set as they were.
  for (qsizetype i = 0; i < fajlok.size() && ok; ++i)
    ok = helyere(fajlok[i]);
  for (const QString& fajl : fajlok)
    ideiglenesekTorlese(fajl);
  // A failed dump has already given its own warning; a failed rename is reported only here.
  if (!ok) {
    FigyelmeztetoUzenet(QStringLiteral("A felmerült hiba miatt a mentési folyamat meg lett szakítva!\rHárítsa el a "
                                       "problémát, majd indítsa el újra a teljes rendszer lementését!"));
    return false;
  }
  // Reached only with the whole set in place; an earlier failure leaves the recorded times
  // unchanged.
  for (const TCegAdat& ceg : cegek)
    mentesIdopontRogzites(ceg.ID, false);
  return true;
}
