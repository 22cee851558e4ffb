#include "app/mentes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>

#include "app/adatbazisletrehozas.h"
#include "app/adatmodul.h"
#include "app/folyamatban.h"
#include "app/foablakadatok.h"
#include "common/kozos.h"
#include "platform/db/titkositas.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kCegekSzekcio = QStringLiteral("Cégek");
const QString kSQLSzekcio = QStringLiteral("SQL Version");

QString ideiglenes(const QString& fajl) { return fajl + QStringLiteral(".tmp"); }

// Puts the finished temporary file in the place of the target.
bool fajlCsere(const QString& ideiglenesFajl, const QString& cel) {
  if (QFileInfo::exists(cel) && !QFile::remove(cel))
    return false;
  return QFile::rename(ideiglenesFajl, cel);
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

void sqlVerziok(TInformaciosFajl& info) {
  const QString verzio = AdatbazisVerzio(RendszerConnection);
  info.Ir(kSQLSzekcio, QStringLiteral("Master db version"), verzio);
  info.Ir(kSQLSzekcio, QStringLiteral("DB version"), verzio);
}

enum class MentesHiba { Nincs, Informacio, Archivum };

// The information file and the archive go to temporary files first and take
// the place of an earlier backup only when both are complete.
MentesHiba mentesFajlokba(const QString& fajl, const QString& adatbazis, const TInformaciosFajl& info) {
  const QString gri = MentesInfoFajlNev(fajl);
  if (!info.Mentes(ideiglenes(gri)))
    return MentesHiba::Informacio;
  const bool kesz = PgProgramFuttatas(QStringLiteral("pg_dump"),
                                      PgKapcsolatArgumentumok() << QStringLiteral("--format=custom")
                                                                << QStringLiteral("--file=") + ideiglenes(fajl)
                                                                << QStringLiteral("--dbname=") + adatbazis) &&
                    fajlCsere(ideiglenes(fajl), fajl) && fajlCsere(ideiglenes(gri), gri);
  QFile::remove(ideiglenes(fajl));
  QFile::remove(ideiglenes(gri));
  return kesz ? MentesHiba::Nincs : MentesHiba::Archivum;
}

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

}  // namespace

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

TCegAdat CegAdatLekerdezes(int cegId) {
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select ID, CEGNEV, ADATBAZIS from CEGEK where ID=?"), {cegId});
  TCegAdat ceg;
  if (!q.Eof())
    ceg = {q.AsInteger(QStringLiteral("ID")), q.AsString(QStringLiteral("CEGNEV")), q.AsString(QStringLiteral("ADATBAZIS"))};
  return ceg;
}

TInformaciosFajl::Szekcio* TInformaciosFajl::szekcio(const QString& nev) {
  for (Szekcio& s : m_szekciok)
    if (s.nev.compare(nev, Qt::CaseInsensitive) == 0)
      return &s;
  return nullptr;
}

const TInformaciosFajl::Szekcio* TInformaciosFajl::szekcio(const QString& nev) const {
  return const_cast<TInformaciosFajl*>(this)->szekcio(nev);
}

void TInformaciosFajl::Ir(const QString& szekcioNev, const QString& kulcs, const QString& ertek) {
  Szekcio* s = szekcio(szekcioNev);
  if (!s) {
    m_szekciok.append({szekcioNev, {}});
    s = &m_szekciok.last();
  }
  for (auto& k : s->kulcsok) {
    if (k.first.compare(kulcs, Qt::CaseInsensitive) == 0) {
      k.second = ertek;
      return;
    }
  }
  s->kulcsok.append({kulcs, ertek});
}

QString TInformaciosFajl::Olvas(const QString& szekcioNev, const QString& kulcs, const QString& alap) const {
  if (const Szekcio* s = szekcio(szekcioNev))
    for (const auto& k : s->kulcsok)
      if (k.first.compare(kulcs, Qt::CaseInsensitive) == 0)
        return k.second;
  return alap;
}

QStringList TInformaciosFajl::SzekcioSorai(const QString& szekcioNev) const {
  QStringList sorok;
  if (const Szekcio* s = szekcio(szekcioNev))
    for (const auto& k : s->kulcsok)
      sorok << k.first + QLatin1Char('=') + k.second;
  return sorok;
}

QString TInformaciosFajl::Szoveg() const {
  QString szoveg;
  for (const Szekcio& s : m_szekciok) {
    szoveg += QLatin1Char('[') + s.nev + QStringLiteral("]\r\n");
    for (const auto& k : s.kulcsok)
      szoveg += k.first + QLatin1Char('=') + k.second + QStringLiteral("\r\n");
  }
  return szoveg;
}

bool TInformaciosFajl::Mentes(const QString& fajl) const {
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  const QByteArray tartalom = Szoveg().toUtf8();
  return f.write(tartalom) == tartalom.size() && f.flush();
}

bool TInformaciosFajl::Betoltes(const QString& fajl) {
  m_szekciok.clear();
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  QString aktualis;
  const QStringList sorok = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (QString sor : sorok) {
    sor = sor.trimmed();
    if (sor.startsWith(QLatin1Char('[')) && sor.endsWith(QLatin1Char(']'))) {
      aktualis = sor.mid(1, sor.size() - 2).trimmed();
      if (!szekcio(aktualis))
        m_szekciok.append({aktualis, {}});
    } else if (sor.contains(QLatin1Char('=')) && !sor.startsWith(QLatin1Char(';')) && szekcio(aktualis)) {
      const qsizetype eq = sor.indexOf(QLatin1Char('='));
      const QString kulcs = sor.left(eq).trimmed();
      if (!kulcs.isEmpty())
        Ir(aktualis, kulcs, sor.mid(eq + 1).trimmed());
    }
  }
  return true;
}

QString MentesInfoFajlNev(const QString& mentesFajl) { return mentesFajl.left(mentesFajl.size() - 4) + QStringLiteral(".gri"); }

QString MentesCegnev(const QString& cegnev) { return FajlnevTisztitas(cegnev.left(50)); }

QString CegMentesFajlNev(const QString& cegnev, const QString& utotag) {
  return QStringLiteral("mentés_qx_lomvaprg_") + MentesCegnev(cegnev) + utotag + QStringLiteral(".grm");
}

QString MentesDatumSzamjegyei(const QDate& datum) { return datum.toString(QStringLiteral("yyyyMMdd")); }

QString AutomataMentesFajlNev(const QString& cegnev, const QDate& datum) {
  return QStringLiteral("automata_mentés_qx_lomvaprg_") + MentesCegnev(cegnev) + QLatin1Char('_') +
         MentesDatumSzamjegyei(datum) + QStringLiteral(".grm");
}

bool KiszolgaloGepE() {
  const TMainFormAdatok& f = Foablak();
  const QString szerver = f.SzerverGep.trimmed().toUpper();
  return szerver == f.GepNev || szerver == QLatin1String("LOCALHOST") || szerver == QLatin1String(".") ||
         szerver == QLatin1String("(LOCAL)") || szerver == QLatin1String("127.0.0.1");
}

QString AdatbazisVerzio(const QString& kapcsolat) {
  try {
    Lekerdezes q(kapcsolat);
    q.Open(QStringLiteral("select current_setting('server_version_num') as verzio"));
    return q.AsString(QStringLiteral("verzio"));
  } catch (const AdatbazisHiba&) {
    return QString();
  }
}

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
  env.insert(QStringLiteral("PGPASSWORD"), Foablak().SQLJelszo);
  env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
  TitkositasKornyezetbe(env, pgKapcsolat());
  p.setProcessEnvironment(env);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, argumentumok);
  if (!p.waitForStarted(30000)) {
    if (hiba)
      *hiba = p.errorString();
    return false;
  }
  while (!p.waitForFinished(100))
    QCoreApplication::processEvents();
  if (hiba)
    *hiba = QString::fromLocal8Bit(p.readAllStandardError());
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool CegMentes(const QString& fajl, const TCegAdat& ceg, bool csendes) {
  QCoreApplication::processEvents();
  HomokoraKurzor kurzor;
  TInformaciosFajl info = informaciok();
  info.Ir(MentesInfoSzekcio, QStringLiteral("Mentett cég neve"), ceg.CEGNEV);
  informaciokVege(info, ceg.ADATBAZIS);
  sqlVerziok(info);
  const MentesHiba hiba = mentesFajlokba(fajl, ceg.ADATBAZIS, info);
  if (hiba != MentesHiba::Nincs) {
    if (!csendes)
      hibaUzenet(hiba, fajl,
                 QStringLiteral("A ") + ceg.CEGNEV + QStringLiteral(" adatainak mentése során hiba lépett fel, a mentés nem sikerült!"));
    return false;
  }
  mentesIdopontRogzites(ceg.ID, csendes);
  return true;
}

bool RendszerMentes(const QString& fajl, const QList<TCegAdat>& cegek, const QString& utotag) {
  QCoreApplication::processEvents();
  HomokoraKurzor kurzor;
  TInformaciosFajl info = informaciok();
  info.Ir(MentesInfoSzekcio, QStringLiteral("Rendszeradatbázis"), QStringLiteral("1"));
  informaciokVege(info, RendszerAdatbazisNev);
  for (int i = 0; i < cegek.size(); ++i)
    info.Ir(kCegekSzekcio, QStringLiteral("Fajl") + QString::number(i + 1), CegMentesFajlNev(cegek[i].CEGNEV, utotag));
  info.Ir(MentesInfoSzekcio, QStringLiteral("Cégek száma"), QString::number(cegek.size()));
  sqlVerziok(info);
  const MentesHiba hiba = mentesFajlokba(fajl, RendszerAdatbazisNev, info);
  hibaUzenet(hiba, fajl, QStringLiteral("A rendszerállomány mentése során hiba lépett fel, a mentés nem sikerült!"));
  return hiba == MentesHiba::Nincs;
}

bool TeljesRendszerMentes(const QString& grsFajl, const QList<TCegAdat>& cegek) {
  const QString utotag = QLatin1Char('_') + MentesDatumSzamjegyei(QDate::currentDate());
  if (!RendszerMentes(grsFajl, cegek, utotag))
    return false;
  const QString mappa = QFileInfo(grsFajl).absolutePath() + QLatin1Char('/');
  FolyamatMutatas(QStringLiteral("Cégadatok mentése..."), static_cast<int>(cegek.size()));
  bool ok = true;
  for (int i = 0; i < cegek.size() && ok; ++i) {
    FolyamatLepes(i + 1);
    ok = CegMentes(mappa + CegMentesFajlNev(cegek[i].CEGNEV, utotag), cegek[i], false);
  }
  FolyamatVege();
  if (!ok)
    FigyelmeztetoUzenet(QStringLiteral("A felmerült hiba miatt a mentési folyamat meg lett szakítva!\rHárítsa el a "
                                       "problémát, majd indítsa el újra a teljes rendszer lementését!"));
  return ok;
}
