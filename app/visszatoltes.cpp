/*
 * Restores a company backup, or a system backup with its companies, into PostgreSQL. The info file
 * beside each archive is checked first; then pg_restore fills a new database under a temporary
 * name, and only a complete one is renamed into the place of the old. Until that swap the
 * databases in use keep their contents. The helpers work over the kKiszolgalo connection, which
 * the two restore functions open first and close at the end. Connections of the program closed for
 * the swap are reopened only when it fails.
 */
#include "app/visszatoltes.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "common/kozos.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Server-level work of the restore: on the maintenance database, so that
// neither the system database nor a company database is held open.
const QString kKiszolgalo = QStringLiteral("VisszatoltesKiszolgalo");
// The new database while it is filled.
const QString kUj = QStringLiteral("VisszatoltesUj");

// For target "x" the new database is "x_visszatoltes" while it is filled, and the replaced one is
// "x_regi" until it is dropped.
QString ujNev(const QString& cel) { return cel + QStringLiteral("_visszatoltes"); }
QString regiNev(const QString& cel) { return cel + QStringLiteral("_regi"); }

// Database names cannot be bound as parameters in DROP or ALTER DATABASE, so they are quoted here:
// a"b becomes "a""b". Quoting also keeps the letter case.
QString azonosito(QString nev) { return QLatin1Char('"') + nev.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

void figyelmeztetes(const QString& fajl, const QString& ok) {
  FigyelmeztetoUzenet(QStringLiteral("A mentésállomány (") + fajl + QStringLiteral(") nem tölthető be, mert ") + ok);
}

bool kiszolgaloKapcsolat() {
  const TMainFormAdatok& f = Foablak();
  return AdatbazisKapcsolodas(kKiszolgalo, f.SQLJelszo, f.SQLFelhasznalo, SzerverAdatbazis, f.Adatforras, false);
}

bool letezik(const QString& adatbazis) {
  Lekerdezes q(kKiszolgalo);
  q.Open(QStringLiteral("select count(*) as db from pg_database where datname = ?"), {adatbazis});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

// A failed drop, for example of a database in use, is passed over: a later rename to the same name
// then fails and is handled there. A lost connection is thrown on, since no later statement could
// work either.
void torles(const QString& adatbazis) {
  try {
    Lekerdezes(kKiszolgalo).ExecSQL(QStringLiteral("DROP DATABASE IF EXISTS ") + azonosito(adatbazis));
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
}

// Ends every other session on the database (other workstations included).
void kapcsolatokBontasa(const QString& adatbazis) {
  Lekerdezes(kKiszolgalo)
      .ExecSQL(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                              "where datname = ? and pid <> pg_backend_pid()"),
               {adatbazis});
}

// Asks the server for its version over kKiszolgalo, so the restore functions call this before
// closing that connection. With server 15 and backup 16 the version reason shows both numbers;
// with server 16 and backup 15 it is dropped; if either is unknown, the general sentence stays.
void visszatoltesHibaUzenet(const TVisszatoltendo& v) {
  QString verzioSor = QStringLiteral("- a mentésállomány SQL verziója újabb, mint a jelenleg használt SQL szerver verziója");
  const QString szerver = AdatbazisVerzio(kKiszolgalo);
  if (!v.masterVerzio.trimmed().isEmpty() && !szerver.isEmpty()) {
    verzioSor = szerver.toLongLong() < v.masterVerzio.trimmed().toLongLong()
                    ? QStringLiteral("- a mentésállomány SQL verziója újabb (") + v.masterVerzio.trimmed() +
                          QStringLiteral("), mint a jelenleg használt SQL szerver verziója (") + szerver + QLatin1Char(')')
                    : QString();
  }
  FigyelmeztetoUzenet(QStringLiteral("A fájl (") + v.fajl +
                      QStringLiteral(") visszatöltése során hiba lépett fel!\r\rLehetséges okok:\r- más felhasználó is "
                                     "használja a felülírni kívánt adatbázist\r- a mentésállomány megsérült\r") +
                      verzioSor);
}

bool archivumEllenorzes(const TVisszatoltendo& v) {
  // Listing reads the archive's table of contents and needs no server, so an unreadable file shows
  // up before anything is created.
  return PgProgramFuttatas(QStringLiteral("pg_restore"), {QStringLiteral("--list"), v.fajl});
}

// The next invoice numbers are checked with the tax authority again in a
// restored company.
void kovetkezoSorszamEllenorzesEsedekes() {
  try {
    // Changes an existing setting only. An error is ignored, because the restored data is complete
    // without it.
    Lekerdezes(kUj).ExecSQL(QStringLiteral("UPDATE BEALLITASOK SET ERTEK='1' WHERE CIM='NAVONLINE-KOVSORSZAMCHECK'"));
  } catch (const AdatbazisHiba&) {
  }
}

// Restores the archive into a new database of the program's settings.
bool ujAdatbazisba(const TVisszatoltendo& v) {
  const QString uj = ujNev(v.adatbazis);
  // A database left under the temporary name by an earlier interrupted run would get in the way of
  // the new one.
  kapcsolatokBontasa(uj);
  torles(uj);
  if (!AdatbazisKapcsolodasVagyLetrehozas(kUj, uj, nullptr)) {
    KapcsolatBontas(kUj);
    return false;
  }
  // pg_restore makes its own connection. Single transaction and exit on error together mean that
  // the archive is loaded whole or not at all.
  const bool ok = PgProgramFuttatas(QStringLiteral("pg_restore"),
                                    PgKapcsolatArgumentumok()
                                        << QStringLiteral("--no-owner") << QStringLiteral("--single-transaction")
                                        << QStringLiteral("--exit-on-error") << QStringLiteral("--dbname=") + uj << v.fajl);
  if (ok && v.adatbazis != RendszerAdatbazisNev)
    kovetkezoSorszamEllenorzesEsedekes();
  // PostgreSQL neither drops nor renames a database with open sessions, so this connection must
  // end before the drop below and before the swap.
  KapcsolatBontas(kUj);
  if (!ok)
    torles(uj);
  return ok;
}

// Renames in order; at the first failure undoes the ones done, in reverse,
// and names the database that could not be renamed.
bool atnevezesek(const QList<QPair<QString, QString>>& lista, QString* sikertelen) {
  // Take the list x to x_regi, x_visszatoltes to x. If the second step fails, the first is undone
  // and x is back, with "x_visszatoltes" reported. The undo has to run backwards, because later
  // steps take names that earlier ones freed.
  Lekerdezes q(kKiszolgalo);
  for (qsizetype i = 0; i < lista.size(); ++i) {
    try {
      q.ExecSQL(QStringLiteral("ALTER DATABASE ") + azonosito(lista[i].first) + QStringLiteral(" RENAME TO ") +
                azonosito(lista[i].second));
    } catch (const AdatbazisHiba& e) {
      if (e.kapcsolatMegszakadt())
        throw;
      *sikertelen = lista[i].first;
      for (qsizetype j = i - 1; j >= 0; --j) {
        try {
          q.ExecSQL(QStringLiteral("ALTER DATABASE ") + azonosito(lista[j].second) + QStringLiteral(" RENAME TO ") +
                    azonosito(lista[j].first));
        } catch (const AdatbazisHiba&) {
        }
      }
      return false;
    }
  }
  return true;
}

// Puts every restored database in the place of its target. The targets and
// the other databases named are moved out of the way first and dropped once
// all names are in place. Sessions on them must be ended before.
bool csere(const QList<TVisszatoltendo>& keszlet, QStringList regiek, QString* sikertelen) {
  for (const TVisszatoltendo& v : keszlet)
    regiek << v.adatbazis;
  // A name listed twice would be renamed twice, and the second rename would fail and undo the
  // whole swap.
  regiek.removeDuplicates();
  QList<QPair<QString, QString>> lista;
  for (const QString& r : regiek) {
    // A target that does not exist yet needs no moving; an old "_regi" copy must go first, or the
    // rename would hit a taken name.
    if (letezik(r)) {
      torles(regiNev(r));
      lista.append({r, regiNev(r)});
    }
  }
  // Marks where the set-aside databases end in the list. With two old and three new ones the list
  // has five entries, and only the first two are dropped at the end.
  const qsizetype felreteve = lista.size();
  for (const TVisszatoltendo& v : keszlet)
    lista.append({ujNev(v.adatbazis), v.adatbazis});
  if (!atnevezesek(lista, sikertelen)) {
    for (const TVisszatoltendo& v : keszlet)
      torles(ujNev(v.adatbazis));
    return false;
  }
  // All names are in place by now, so a drop that fails does not turn the result into a failure.
  for (qsizetype i = 0; i < felreteve; ++i)
    torles(lista[i].second);
  return true;
}

// The listed names are appended to the folder of the system backup, so only bare file names are
// accepted.
bool fajlnevMegfelelo(const QString& nev) {
  return !nev.isEmpty() && !nev.contains(QLatin1Char('/')) && !nev.contains(QLatin1Char('\\')) &&
         nev != QLatin1String(".") && nev != QLatin1String("..");
}

bool cegFajlokOlvasasa(const TInformaciosFajl& info, const QString& fajl, QStringList* cegFajlok) {
  const QStringList sorok = info.SzekcioSorai(QStringLiteral("Cégek"));
  // A system backup has to list at least one company. One bad entry refuses the whole list, though
  // names before it may already be in cegFajlok, so the list counts only on true.
  if (sorok.isEmpty()) {
    figyelmeztetes(fajl, QStringLiteral("a cégmentés fájlneveinek felsorolására vonatkozó bejegyzés hiányos!"));
    return false;
  }
  for (const QString& sor : sorok) {
    const QString nev = KarakterUtaniResz(sor, QLatin1Char('=')).trimmed();
    if (!fajlnevMegfelelo(nev)) {
      figyelmeztetes(fajl, QStringLiteral("a cégmentés fájlneveinek felsorolására vonatkozó bejegyzés érvénytelen!"));
      return false;
    }
    if (cegFajlok)
      *cegFajlok << nev;
  }
  return true;
}

// A single company goes into the database the company has now, whatever name the backup carries.
// In a system backup the stored original name is the target, so it has to be the system database's
// name or fit the rule for company databases.
bool celAdatbazis(const TInformaciosFajl& info, const QString& fajl, MentesFajta fajta, const TCegAdat& ceg,
                  QString& adatbazis) {
  if (fajta == MentesFajta::Ceg) {
    adatbazis = ceg.ADATBAZIS;
    return true;
  }
  adatbazis = info.Olvas(MentesInfoSzekcio, QStringLiteral("Adatbázis eredeti neve")).trimmed();
  if (adatbazis.isEmpty()) {
    figyelmeztetes(fajl, QStringLiteral("az adatbázis eredeti nevét tároló bejegyzés hiányos!"));
    return false;
  }
  const bool megfelelo = fajta == MentesFajta::Rendszer ? adatbazis == RendszerAdatbazisNev : CegAdatbazisNevMegfelelo(adatbazis);
  if (!megfelelo)
    figyelmeztetes(fajl, QStringLiteral("az adatbázis eredeti nevét tároló bejegyzés érvénytelen!"));
  return megfelelo;
}

bool cegnevEgyezik(const TInformaciosFajl& info, const TCegAdat& ceg) {
  const QString mentett = info.Olvas(MentesInfoSzekcio, QStringLiteral("Mentett cég neve"));
  // The question comes up only when the names differ; a yes lets the restore go on.
  return mentett == ceg.CEGNEV ||
         IgenNemKerdes(QStringLiteral("Figyelem! A mentésállomány \"") + mentett +
                           QStringLiteral("\" adatait tartalmazza!\rBiztos folytatni kívánja az adatok visszatöltését?"),
                       QStringLiteral("Figyelem"));
}

// Closes the data module's connections, or opens them again on the
// databases they had.
struct ProgramKapcsolatok {
  // Read when the object is created, so it has to be created before the connections are closed.
  QString cegAdatbazis = Kapcsolat(MainConnection).databaseName();

  void bontas(bool cegIs, bool rendszerIs) const {
    if (cegIs)
      KapcsolatBontas(MainConnection);
    if (rendszerIs)
      KapcsolatBontas(RendszerConnection);
  }
  void helyreallitas() const {
    const TMainFormAdatok& f = Foablak();
    // Only closed connections are opened, so this may also be called when nothing was closed.
    // Without an earlier company database just the system connection comes back.
    if (!KapcsolatNyitva(RendszerConnection))
      AdatbazisKapcsolodas(RendszerConnection, f.SQLJelszo, f.SQLFelhasznalo, RendszerAdatbazisNev, f.Adatforras, false);
    if (!KapcsolatNyitva(MainConnection) && !cegAdatbazis.isEmpty())
      AdatbazisKapcsolodas(MainConnection, f.SQLJelszo, f.SQLFelhasznalo, cegAdatbazis, f.Adatforras, false);
  }
};

void ujAdatbazisokTorlese(const QList<TVisszatoltendo>& keszlet) {
  for (const TVisszatoltendo& v : keszlet)
    torles(ujNev(v.adatbazis));
}

}  // namespace

QString VisszatoltesInfoFajlNev(const QString& mentesFajl) {
  // "a._GRM" becomes "a._gri" and "a.grm" becomes "a.gri"; the first form has a five-character
  // ending, counting the dot.
  if (mentesFajl.right(4).toUpper() == QLatin1String("_GRM"))
    return mentesFajl.left(mentesFajl.size() - 5) + QStringLiteral("._gri");
  return mentesFajl.left(mentesFajl.size() - 4) + QStringLiteral(".gri");
}

bool CegAdatbazisNevMegfelelo(const QString& nev) {
  static const QRegularExpression szabaly(QStringLiteral("^qx_lomvaprg_[A-Za-z0-9]{1,40}$"));
  // The system database's name is refused in any letter case, so a company backup cannot take its
  // place.
  return szabaly.match(nev).hasMatch() && nev.compare(RendszerAdatbazisNev, Qt::CaseInsensitive) != 0;
}

bool MentesInfoEllenorzes(const QString& fajl, MentesFajta fajta, const TCegAdat& ceg, TVisszatoltendo& eredmeny,
                          QStringList* cegFajlok) {
  const QString gri = VisszatoltesInfoFajlNev(fajl);
  TInformaciosFajl info;
  // An info file that exists but does not load gets the message about read permission. A missing
  // one passes on with empty values and is caught by the program type check below.
  if (!info.Betoltes(gri) && QFileInfo::exists(gri)) {
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt a mentés információs fájl (") + gri +
                        QStringLiteral(") beolvasása közben!\rEllenőrizze, hogy valóban van-e olvasási jogosultsága a "
                                       "megadott fájlhoz!"));
    return false;
  }
  const QString tipus = info.Olvas(MentesInfoSzekcio, QStringLiteral("Program típus")).trimmed();
  if (tipus.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A mentésállományt kísérő GRI kiterjesztésű információs fájl hiányzik vagy "
                                       "érvénytelen!\r(") +
                        gri + QLatin1Char(')'));
    return false;
  }
  if (tipus != QLatin1String("L1")) {
    FigyelmeztetoUzenet(QStringLiteral("A mentésállomány (") + fajl + QStringLiteral(") nem kompatilibis ezzel a programmal!"));
    return false;
  }
  // A backup of the same build is accepted, only a newer one is refused. A missing version entry
  // reads as 0.0.0.0.
  if (BuildSzamVerziobol(info.Olvas(MentesInfoSzekcio, QStringLiteral("Program verzió"), QStringLiteral("0.0.0.0"))) >
      ProgramBuild()) {
    figyelmeztetes(fajl, QStringLiteral("a program egy frissebb verziójával készült!"));
    return false;
  }
  // Filled before the last checks, so the caller may use it only when the function returns true.
  eredmeny = {fajl, QString(), info.Olvas(QStringLiteral("SQL Version"), QStringLiteral("Master db version")),
              fajta == MentesFajta::Ceg ? ceg.CEGNEV : info.Olvas(MentesInfoSzekcio, QStringLiteral("Mentett cég neve"))};
  if (!celAdatbazis(info, fajl, fajta, ceg, eredmeny.adatbazis))
    return false;
  if (fajta == MentesFajta::Ceg && !cegnevEgyezik(info, ceg))
    return false;
  return fajta != MentesFajta::Rendszer || cegFajlokOlvasasa(info, fajl, cegFajlok);
}

bool CegVisszatoltes(const QString& fajl, const TCegAdat& ceg) {
  TVisszatoltendo v;
  if (!MentesInfoEllenorzes(fajl, MentesFajta::Ceg, ceg, v))
    return false;
  if (!kiszolgaloKapcsolat())
    return false;
  HomokoraKurzor kurzor;
  bool ok = archivumEllenorzes(v) && ujAdatbazisba(v);
  if (ok) {
    const bool aktualis = ceg.ID == Foablak().CegID;
    const ProgramKapcsolatok kapcsolatok;
    // Other workstations in the company the user works in are sent out; in
    // another company their sessions make the restore fail.
    if (aktualis) {
      // The program's own session would block the rename as well, so it ends before the others are
      // sent out.
      kapcsolatok.bontas(true, false);
      kapcsolatokBontasa(v.adatbazis);
    }
    QString sikertelen;
    ok = csere({v}, {}, &sikertelen);
    if (!ok)
      kapcsolatok.helyreallitas();
  }
  if (!ok)
    visszatoltesHibaUzenet(v);
  KapcsolatBontas(kKiszolgalo);
  return ok;
}

// Changes nothing on the server. The list starts with the system backup, followed by the companies
// in the order of the info file; it is complete only when true is returned.
bool RendszerVisszatoltesEllenorzes(const QString& grsFajl, QList<TVisszatoltendo>& keszlet) {
  keszlet.clear();
  TVisszatoltendo rendszer;
  QStringList cegFajlok;
  if (!MentesInfoEllenorzes(grsFajl, MentesFajta::Rendszer, {}, rendszer, &cegFajlok))
    return false;
  keszlet << rendszer;
  const QString mappa = QFileInfo(grsFajl).absolutePath() + QLatin1Char('/');
  for (const QString& nev : cegFajlok) {
    TVisszatoltendo ceg;
    if (!QFileInfo::exists(mappa + nev)) {
      FigyelmeztetoUzenet(QStringLiteral("A mentésállomány (") + mappa + nev + QStringLiteral(") nem található!"));
      return false;
    }
    if (!MentesInfoEllenorzes(mappa + nev, MentesFajta::RendszerCege, {}, ceg))
      return false;
    for (const TVisszatoltendo& korabbi : keszlet) {
      // Two backups with one target would also share one temporary database, and the later would
      // replace the earlier.
      if (korabbi.adatbazis.compare(ceg.adatbazis, Qt::CaseInsensitive) == 0) {
        figyelmeztetes(ceg.fajl, QStringLiteral("az adatbázis eredeti nevét tároló bejegyzés érvénytelen!"));
        return false;
      }
    }
    keszlet << ceg;
  }
  HomokoraKurzor kurzor;
  // All archives are tested before the restore starts, so one unreadable file stops it while
  // nothing has been created.
  for (const TVisszatoltendo& v : keszlet) {
    if (!archivumEllenorzes(v)) {
      visszatoltesHibaUzenet(v);
      return false;
    }
  }
  return true;
}

bool RendszerVisszatoltes(const QString& grsFajl, const QList<TCegAdat>& jelenlegiCegek) {
  QList<TVisszatoltendo> keszlet;
  if (!RendszerVisszatoltesEllenorzes(grsFajl, keszlet))
    return false;
  FolyamatMutatas(QStringLiteral("Kapcsolódás a kiszolgálóhoz"));
  if (!kiszolgaloKapcsolat()) {
    FolyamatVege();
    return false;
  }
  HomokoraKurzor kurzor;
  FolyamatMutatas(QStringLiteral("Cégadatok visszatöltése..."), static_cast<int>(keszlet.size()));
  for (int i = 0; i < keszlet.size(); ++i) {
    FolyamatLepes(i + 1);
    if (!ujAdatbazisba(keszlet[i])) {
      // A failure at index 2 drops the new databases 0 and 1; ujAdatbazisba has already removed
      // its own. The databases in use have not been touched so far.
      ujAdatbazisokTorlese(keszlet.mid(0, i));
      FolyamatVege();
      visszatoltesHibaUzenet(keszlet[i]);
      KapcsolatBontas(kKiszolgalo);
      return false;
    }
  }
  FolyamatMutatas(QStringLiteral("Jelenlegi cégek törlése..."));
  // Every current company is replaced together with the system database, so a company that is not
  // in the backup is gone after the swap.
  QStringList regiek{RendszerAdatbazisNev};
  for (const TCegAdat& c : jelenlegiCegek)
    regiek << c.ADATBAZIS;
  const ProgramKapcsolatok kapcsolatok;
  kapcsolatok.bontas(true, true);
  for (const QString& r : regiek)
    kapcsolatokBontasa(r);
  // A target may exist on the server without being among the current companies; its sessions would
  // block the rename too.
  for (const TVisszatoltendo& v : keszlet)
    kapcsolatokBontasa(v.adatbazis);
  QString sikertelen;
  const bool ok = csere(keszlet, regiek, &sikertelen);
  FolyamatVege();
  if (!ok) {
    kapcsolatok.helyreallitas();
    // The failed name is the old name of the database that would not move. If it belongs to no
    // current company, for example a new database with its temporary name, the general message is
    // shown for the system backup, the first in the list.
    QString cegnev;
    for (const TCegAdat& c : jelenlegiCegek)
      if (c.ADATBAZIS == sikertelen)
        cegnev = c.CEGNEV;
    if (sikertelen == RendszerAdatbazisNev)
      FigyelmeztetoUzenet(QStringLiteral("A rendszeradatbázis eltávolítása a kiszolgálóról nem sikerült!"));
    else if (!cegnev.isEmpty())
      FigyelmeztetoUzenet(QStringLiteral("A(z) ") + cegnev + QStringLiteral(" adatbázisának eltávolítása a kiszolgálóról nem sikerült!"));
    else
      visszatoltesHibaUzenet(keszlet.first());
  }
  KapcsolatBontas(kKiszolgalo);
  return ok;
}
