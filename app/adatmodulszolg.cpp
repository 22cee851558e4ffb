/*
 * Loads the postal codes from a text file into IRSZ, reports a failed load without repeating
 * itself, and looks up a user's full name and a file's size. IranyitoszamokBetoltese reads the
 * whole file, has fajlSorai cut it into lines and sends them as one INSERT built by
 * iranyitoszamokBeszurasa. IranyitoszamHibaJelzese compares the file's state with the one stored
 * in the settings and queues the message only if they differ. The two lookups fall back to a plain
 * value instead of raising an error.
 */
#include "app/adatmodulszolg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/kodlap.h"
#include "common/kozos.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// The lines of the file; a final line break ends the last line, it does not
// start an empty one.
QStringList fajlSorai(const QByteArray& tartalom) {
  QStringList sorok = KodlaprolAlakitas(tartalom, "CP1250").split(QLatin1Char('\n'));
  // Splitting gives at least one element even for empty content, so last() is valid here.
  // "1011|Budapest" with a line break at its end splits into the text and an empty piece, which is
  // dropped; an empty file ends up with no lines.
  if (sorok.last().isEmpty()) sorok.removeLast();
  for (QString& sor : sorok)
    if (sor.endsWith(QLatin1Char('\r'))) sor.chop(1);
  return sorok;
}

// All rows go into one statement, with each value quoted by SQLIdezet. An empty list would leave
// VALUES without a row, which is not valid SQL, so the caller has to stop before that.
QString iranyitoszamokBeszurasa(const QStringList& sorok) {
  QStringList ertekek;
  ertekek.reserve(sorok.size());
  for (const QString& sor : sorok) {
    const QString irsz = KarakterElottiResz(sor, QLatin1Char('|'));
    const QString varos = KarakterUtaniResz(sor, QLatin1Char('|'));
    ertekek << QLatin1Char('(') + SQLIdezet(irsz) + QLatin1Char(',') + SQLIdezet(varos) + QLatin1Char(')');
  }
  return QStringLiteral("INSERT INTO IRSZ (IRSZ,VAROS) VALUES ") + ertekek.join(QLatin1Char(','));
}

}  // namespace

QString IranyitoszamFajlHianyzik(const QString& fajlnev) {
  return QStringLiteral("Az irányítószámokat tartalmazó fájl (") + fajlnev +
         QStringLiteral(") megnyitása nem sikerült!\r\rA fájlt a program mappájába tegye (") +
         QDir::toNativeSeparators(Foablak().ProgramUtvonal) +
         QStringLiteral("): szövegfájl Windows-1250 kódolásban, soronként egy irányítószám és a település "
                        "az első „|” jellel elválasztva (például 1011|Budapest), fejléc nélkül. A program a cég "
                        "következő megnyitásakor betölti.");
}

bool IranyitoszamokBetoltese(const QString& kapcsolat, const QString& fajlnev, QString* hiba) {
  QFile fajl(Foablak().ProgramUtvonal + QLatin1Char('/') + fajlnev);
  if (!fajl.open(QIODevice::ReadOnly)) {
    const QString uzenet = IranyitoszamFajlHianyzik(fajlnev);
    if (hiba)
      *hiba = uzenet;
    else
      FigyelmeztetoUzenet(uzenet);
    return false;
  }
  const QStringList sorok = fajlSorai(fajl.readAll());
  // An empty file counts as loaded: there is nothing to insert, and no warning is due.
  if (sorok.isEmpty()) return true;
  return EgysegkentFut(kapcsolat, [&](Lekerdezes& q) { q.ExecSQL(iranyitoszamokBeszurasa(sorok)); });
}

void IranyitoszamHibaJelzese(const QString& fajlnev, const QString& uzenet) {
  const QFileInfo fajl(Foablak().ProgramUtvonal + QLatin1Char('/') + fajlnev);
  // The time includes milliseconds, so a file saved again with the same length still counts as a
  // new state and can be reported once more.
  const QString allapot = fajl.exists() ? QString::number(fajl.size()) + QLatin1Char('|') +
                                              fajl.lastModified().toString(Qt::ISODateWithMs)
                                        : QStringLiteral("nincs");
  const QString kulcs = QStringLiteral("Irányítószám fájl jelzett állapota");
  if (RegistryOlvas(true, QStringLiteral("Beállítások"), kulcs, QString()) == allapot)
    return;
  RegistryIr(true, QStringLiteral("Beállítások"), kulcs, allapot);
  Foablak().FoablakraVaroUzenetek << uzenet;
}

QString FelhasznaloTeljesNev(const QString& loginNev) {
  try {
    Lekerdezes q(RendszerConnection);
    // The condition may match several spellings of the login name. The exact match sorts first,
    // because true comes before false in descending order, and the lowest id decides among the
    // rest. The name is passed twice, for the condition and for the sorting.
    q.Open(QStringLiteral("select fullname from felhasznalok where ") +
               LoginNevFeltetel(QStringLiteral("loginname")) + QStringLiteral(" order by (loginname = ?) desc, id"),
           {loginNev, loginNev});
    if (!q.Eof()) return q.AsString(QStringLiteral("FULLNAME"));
  } catch (const AdatbazisHiba&) {
    // The login name stands in for the full name.
  }
  return loginNev;
}

qint64 FajlMeret(const QString& fajlnev) {
  if (fajlnev.trimmed().isEmpty()) return 0;
  QFile fajl(fajlnev);
  // The file is opened and not just looked up, so one that exists but cannot be read also gives 0.
  return fajl.open(QIODevice::ReadOnly) ? fajl.size() : 0;
}
