/*
 * Turns an e-invoice into a PDF, uploads it and records the name it was stored under.
 * EszamlaPDFElokeszites drives the steps in a fixed order: print into a temporary folder, bring
 * the name to a usable form, hash, upload, database write. The upload runs a companion program
 * that leaves its answer in a file beside the PDF. SzamlaPDFFeltoltese turns that answer into one
 * string, OK or HIBA, a bar and a text, which the caller splits again.
 */
#include "taxauthority/eszamlafeltoltes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/eszamlapdf.h"
#include "common/kisegitoprogram.h"
#include "common/nyomtatas.h"
#include "common/szamlaemail.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsoxml.h"
#include "platform/registry/registry.h"
#include "platform/report/riportkimenet.h"
#include "session/folyamatban.h"
#include "taxauthority/navcomm.h"

namespace {

const QString kSikeresFeltoltes = QStringLiteral("UPLOADRESULTCODE 300");

// Replaces the first ".pdf" of the whole path, which must be there in small letters:
// /t/eszamla.pdf gives /t/eszamla-ok.dat. The result is not among the companion's parameters, so
// both sides must form the same name.
QString valaszFajlNev(const QString& pdf) {
  QString fajl = pdf;
  return fajl.replace(fajl.indexOf(QLatin1String(".pdf")), 4, QStringLiteral("-ok.dat"));
}

// The upload service's answer, read at most this long: a longer one is
// refused, not cut.
constexpr qint64 kValaszBajtok = 64 * 1024;

// The upload service's answer: all its text and the stored file's name (the
// text inside "targetfile"). False when it is not well-formed XML or is past
// the outside-data limits (a DTD, whose entities could expand without end,
// included).
bool valaszOlvasas(const QByteArray& valasz, QString& szoveg, QString& celFajl) {
  KulsoXmlOlvaso o(valasz, KulsoKorlat::Szoveg, kValaszBajtok);
  const QXmlStreamReader& r = o.Token();
  int celMelyseg = 0;  // depth of the open "targetfile", 0 outside it
  // With targetfile opened at depth 2, the end of a nested element leaves depth 2 and text still
  // counts; the end of targetfile itself leaves 1, which closes it.
  while (o.Kovetkezo()) {
    if (r.isStartElement() && celMelyseg == 0 && r.name() == QLatin1String("targetfile"))
      celMelyseg = o.Melyseg();
    else if (r.isEndElement() && o.Melyseg() < celMelyseg)
      celMelyseg = 0;
    else if (r.isCharacters()) {
      szoveg += r.text();
      if (celMelyseg > 0)
        celFajl += r.text();
    }
  }
  celFajl = celFajl.trimmed();
  return o.Hiba() == KulsoXmlHiba::Nincs;
}

// Runs the companion as navcomm runs: awaited with the interface's time
// limit, cancellable from the progress window; a run that did not end well
// leaves no answer to read.
bool feltoltoFuttatas(const QStringList& parameterek, const QString& valaszFajl) {
  // Returns false only when the program did not start; a timeout, a cancel or a non-zero exit code
  // returns true with the answer file removed, which the caller meets as a file it cannot open.
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  folyamat.setStandardInputFile(QProcess::nullDevice());
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  folyamat.start(KisegitoProgramUtvonal(QStringLiteral("naveszamla")), parameterek);
  if (!folyamat.waitForStarted(30000))
    return false;
  bool megszakitva = false;
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas([&] {
      megszakitva = true;
      folyamat.kill();
    });
  const bool vegzett = FolyamatVarakozas(folyamat, NavIdokorlatMasodperc() * 1000);
  // The cancel handler refers to locals of this function and must be gone before they are.
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas({});
  if (!vegzett || megszakitva || folyamat.exitCode() != 0)
    QFile::remove(valaszFajl);
  return true;
}

// The PDF of the invoice printed into the folder at 108 dpi; the path, or
// empty when the print failed.
QString pdfNyomtatas(int szamlaId, const QString& mappa) {
  // The print reports its file through this shared name and works with the shared PDF options. The
  // name is cleared so that an earlier print's file is not returned, and the options are put back
  // on both the normal and the exception path.
  EmailPDFFajlNev().clear();
  PDFBeallitasok& opciok = PDFOpciok();
  const PDFBeallitasok eredeti = opciok;
  opciok.kepFelbontas = 108;
  opciok.betuBeagyazas = false;
  bool nyomtatva = false;
  try {
    nyomtatva = SzamlaNyomtatasMeghivas(szamlaId, QStringLiteral("PDFFile"), 0, mappa);
  } catch (...) {
    opciok = eredeti;
    throw;
  }
  opciok = eredeti;
  return nyomtatva ? EmailPDFFajlNev() : QString();
}

// The service takes a name ending in ".pdf" in small letters, the answer's
// name is made from its first ".pdf".
QString kisbetusPdf(const QString& fajl, const QString& mappa) {
  // Both NAME.PDF and a.pdf.pdf fail this test, the first having no small-letter match, the second
  // matching too early; either is renamed to eszamla.pdf.
  if (fajl.indexOf(QLatin1String(".pdf")) == fajl.size() - 4)
    return fajl;
  const QString cel = QDir(mappa).filePath(QStringLiteral("eszamla.pdf"));
  return QFile::rename(fajl, cel) ? cel : QString();
}

bool eszamlafileIras(int szamlaId, const QString& nev) {
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("update szamla set eszamlafile=?, buildno=buildno+1 where id=?"), {nev, szamlaId});
    return true;
  } catch (const AdatbazisHiba& e) {
    // A lost connection goes on to the caller; other database errors become false, which ends in
    // the could-not-store message.
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

}  // namespace

QString GetSHA256FromFile(const QString& fajl) {
  if (fajl.trimmed().isEmpty())
    return QString();
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return QString();
  const QByteArray tartalom = f.readAll();
  // An empty file also counts as blank. The cast matters where char is signed: byte 0xE1 would be
  // -31 there and pass as a control character.
  if (f.error() != QFileDevice::NoError ||
      std::all_of(tartalom.begin(), tartalom.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; }))
    return QString();
  return QString::fromLatin1(QCryptographicHash::hash(tartalom, QCryptographicHash::Sha256).toHex().toUpper());
}

QString GetHashFromEszamlafilename(const QString& fajlnev) {
  const qsizetype hely = fajlnev.indexOf(QLatin1String("HASH"), 0, Qt::CaseInsensitive);
  if (fajlnev.trimmed().isEmpty() || hely < 0)
    return QString();
  // For 123_HASHAB12.pdf the mark is at 4 and the dot at 12, so 4 characters from position 8 are
  // taken: AB12. A dot before the mark is not considered.
  const qsizetype pont = fajlnev.indexOf(QLatin1Char('.'), hely + 4);
  return pont < 0 ? QString() : fajlnev.mid(hely + 4, pont - hely - 4);
}

// Each UTF-16 unit is weighted by its 1-based position in the joined text, so the order of the
// three parts matters. For "A1" the sum is 65, then 65 * 31 + 49 * 2 = 2113. The remainder taken
// in every step keeps the next product far below the 64-bit limit.
QString EszamlaFeltoltesEllenorzoOsszeg(const QString& hash, const QString& szamlaszam, const QString& adoszam) {
  const QString szoveg = hash + szamlaszam + adoszam;
  quint64 osszeg = 0;
  for (qsizetype i = 0; i < szoveg.size(); ++i)
    osszeg = (osszeg * 31 + quint64(szoveg.at(i).unicode()) * quint64(i + 1)) % 1000000007ULL;
  return QString::number(osszeg);
}

QString SzamlaPDFFeltoltese(const QString& pdf, const QString& adoszam, const QString& hash, bool fajlFormatum,
                            const QString& szamlaszam, const QDate& kelt) {
  QString eredmeny = QStringLiteral("HIBA|Az elektronikus számla PDF (") + pdf + QStringLiteral(") feltöltése nem sikerült!");
  if (!QFile::exists(pdf))
    return eredmeny + QStringLiteral(" OKA: Az elektronikus számla PDF (") + pdf +
           QStringLiteral(") megnyitása nem sikerült!");
  const QString valaszFajl = valaszFajlNev(pdf);
  QStringList parameterek{QStringLiteral("file:") + pdf,
                          QStringLiteral("url:") + EszamlaSzolgaltatasCim() + QStringLiteral("/eszamlaupload.php"),
                          QStringLiteral("adoszam:") + adoszam,
                          QStringLiteral("bizonylatszam:") + szamlaszam,
                          QStringLiteral("hash:") + hash,
                          QStringLiteral("ev:") + QString::number(kelt.year()),
                          QStringLiteral("ho:") + QString::number(kelt.month()),
                          QStringLiteral("fileformat:") + (fajlFormatum ? QStringLiteral("1") : QStringLiteral("0")),
                          QStringLiteral("checksum:") + EszamlaFeltoltesEllenorzoOsszeg(hash, szamlaszam, adoszam)};
  const QString tanusitvanyok =
      RegistryOlvas(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("EszamlaTanusitvanyok"), QString());
  if (!tanusitvanyok.isEmpty())
    parameterek << QStringLiteral("ca:") + tanusitvanyok;
  if (!feltoltoFuttatas(parameterek, valaszFajl))
    return eredmeny + QStringLiteral(" OKA: A naveszamla alkalmazás indítása nem sikerült");
  QFile f(valaszFajl);
  if (!f.open(QIODevice::ReadOnly))
    return eredmeny + QStringLiteral(" OKA: A válaszfájl megnyitása nem sikerült: ") + valaszFajl +
           QStringLiteral("\r\rEllenőrizze az internetkapcsolatot, valamint, hogy a program SSL mappájában lévő "
                          "naveszamla alkalmazás át van-e engedve a tűzfalon!");
  QString szoveg;
  QString celFajl;
  // One byte past the limit is read so that an answer that is too long shows as such instead of
  // looking complete.
  const bool olvashato = valaszOlvasas(f.read(kValaszBajtok + 1), szoveg, celFajl);
  f.close();
  // Removed before it is judged, so a refused answer is not left behind either.
  QFile::remove(valaszFajl);
  if (!olvashato || !szoveg.contains(kSikeresFeltoltes, Qt::CaseInsensitive))
    return eredmeny;
  // The name comes from the service and ends up in the database, so its form and a length of at
  // most 128 are checked first.
  if (celFajl.isEmpty() || !EszamlaPDFFajlnevRendben(celFajl) || celFajl.size() > 128)
    return eredmeny + QStringLiteral(" OKA: A feltöltött fájl neve nem elérhető!");
  return QStringLiteral("OK|") + celFajl;
}

bool EszamlaPDFElokeszites(int szamlaId, const QString& szamlaszam, const QDate& kelt, QString& hash, QString& hiba) {
  // The folder and what is in it are deleted when this object goes, on every return.
  QTemporaryDir mappa(QDir::tempPath() + QStringLiteral("/lomvara-eszamla-XXXXXX"));
  const QString nyomtatott = mappa.isValid() ? pdfNyomtatas(szamlaId, mappa.path()) : QString();
  const QString pdf = nyomtatott.isEmpty() ? QString() : kisbetusPdf(nyomtatott, mappa.path());
  if (pdf.isEmpty() || !QFile::exists(pdf) || QFileInfo(pdf).size() <= 4096) {
    hiba = QStringLiteral("Az elektronikus számla PDF létrehozása nem sikerült!");
    return false;
  }
  hash = GetSHA256FromFile(pdf);
  if (hash.trimmed().isEmpty()) {
    hiba = QStringLiteral("Az elektronikus számla hitelesítése nem sikerült: ") + pdf;
    return false;
  }
  // Only the tax number's first 8 characters are sent, so 12345678-1-42 goes as 12345678.
  const QString valasz = SzamlaPDFFeltoltese(pdf, BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()).left(8), hash,
                                             true, QString(szamlaszam).replace(QLatin1Char('/'), QLatin1Char('_')), kelt);
  QFile::remove(pdf);
  const QString szo = valasz.section(QLatin1Char('|'), 0, 0);
  const QString szoveg = valasz.section(QLatin1Char('|'), 1);
  // When the upload went well and only the database write fails, hiba is emptied so that the
  // storing message below applies and not an old text of the caller.
  if (szo == QLatin1String("HIBA"))
    hiba = szoveg;
  else if (!eszamlafileIras(szamlaId, szoveg))
    hiba.clear();
  else
    return true;
  if (hiba.isEmpty())
    hiba = QStringLiteral("Az elektronikus számla digitális aláírásának eltárolása nem sikerült!");
  return false;
}
