/*
 * Sends EDI invoices: prints the PDF, packs it with the XML into a ZIP where the mode asks for it,
 * uploads it through the helper program qxftp and marks the invoice row as sent. EDISzamlaKuldes
 * runs this for one invoice under a database lock, and EDISzamlakUjrakuldese repeats it for the
 * unmarked ones. An upload needs a server key the user has accepted; a first contact is possible
 * only in a call that is not silent. The working files live in a temporary folder that ends with
 * the delivery. The PDF name and the font option are state shared with the invoice print.
 */
#include "taxauthority/edikuldes.h"

#include <minizip/zip.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <optional>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/kisegitoprogram.h"
#include "common/nyomtatas.h"
#include "common/szamlaemail.h"
#include "platform/registry/registry.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/uzenetek.h"
#include "session/folyamatban.h"
#include "taxauthority/edixml.h"

namespace {

// This and the next value are exit codes of qxftp and also positions in the message table of
// EDIFeltoltesHibaUzenet; the three must change together.
constexpr int kKulcsIsmeretlen = 12;
constexpr int kMegszakitva = 9;
// The first key of the invoice locks of the EDI sending (pg_try_advisory_lock).
constexpr int kEdiZarOsztaly = 0x454449;

const QString kPdfHiba = QStringLiteral("Az EDI számlázás folyamathoz szükséges PDF fájl létrehozása nem sikerült!");
const QString kZipHiba = QStringLiteral("Az EDI számlázás folyamathoz szükséges ZIP fájl létrehozása nem sikerült: ");

void figyelmeztetes(bool csendes, const QString& uzenet) {
  if (!csendes)
    FigyelmeztetoUzenet(uzenet);
}

// The pin is the key's fingerprint, encrypted bound to the setting, the
// company, the host (in lower case: host names compare case-blind) and the
// port: it opens only for the host and port it was accepted for, and no
// database writer can make one.
QString pinKotes(const QString& kulcs, const QString& host, const QString& port) {
  // Reading and storing must build this text identically. A change to its form makes the stored
  // pins unreadable, and the servers' keys have to be accepted again.
  return CegTitokKotes(kulcs) + QLatin1Char('|') + host.trimmed().toLower() + QLatin1Char('|') + port.trimmed();
}

QString pinOlvasas(const QString& kulcs, const QString& host, const QString& port) {
  const TitokEredmeny e = TitokFeltaras(BeallitasOlvas(kulcs, QString()), pinKotes(kulcs, host, port));
  // Empty stands for "no accepted key", whether the setting is missing, does not open for this
  // host and port, or is flagged regiForma.
  return e.sikeres && !e.regiForma ? e.ertek : QString();
}

// Runs qxftp; its exit code (9 when it was ended or timed out). With the
// pinned key's fingerprint it logs in with the credentials (on its standard
// input) once the server showed that key; without one it never logs in and
// only reports the server's key into kapottKulcs.
int qxftpFuttatas(QStringList parameterek, const QString& pin, const QString& felhasznalo, const QString& jelszo,
                  QString* kapottKulcs = nullptr) {
  // The list is a copy, so the caller can use its own again for a second run without this entry.
  if (!pin.isEmpty())
    parameterek << QStringLiteral("hostkey:") + pin;
  QProcess folyamat;
  // The error output goes to the application's own, which leaves the standard output to the
  // HOSTKEY line read below.
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  folyamat.start(KisegitoProgramUtvonal(QStringLiteral("qxftp")), parameterek);
  // A negative result means "not started" to the callers, apart from the exit codes.
  if (!folyamat.waitForStarted(30000))
    return -1;
  // The credentials go through the input because a command line can be read by other processes.
  // User name first, then password, one line each.
  if (!pin.isEmpty())
    folyamat.write((felhasznalo + QLatin1Char('\n') + jelszo + QLatin1Char('\n')).toUtf8());
  // Ends the helper's input, also in the run without a pin, so that it cannot wait for more.
  folyamat.closeWriteChannel();
  bool megszakitva = false;
  // The callback refers to local variables of this call, so it has to be taken back once the wait
  // is over, before they go out of scope.
  if (FolyamatbanForm && FolyamatbanForm->isVisible())
    FolyamatbanForm->MegszakitasBeallitas([&] {
      megszakitva = true;
      folyamat.kill();
    });
  const bool vegzett = FolyamatVarakozas(folyamat, KisegitoProgramIdokorlat);
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas({});
  // A killed or timed-out process has no usable exit code, so the code for a broken upload stands
  // in.
  if (!vegzett || megszakitva)
    return kMegszakitva;
  // "HOSTKEY:" is 8 characters long; the fingerprint is what follows, without the line end.
  for (const QByteArray& sor : folyamat.readAllStandardOutput().split('\n'))
    if (sor.startsWith("HOSTKEY:") && kapottKulcs)
      *kapottKulcs = QString::fromLatin1(sor.mid(8).trimmed());
  return folyamat.exitCode();
}

// The connection test's first contact: the server's key shown to the user;
// its fingerprint when the user accepts it, empty otherwise (after the
// message of a failure).
QString kulcsElfogadas(const QStringList& parameterek, const QString& host, const QString& port) {
  QString kulcs;
  const int kod = qxftpFuttatas(parameterek, QString(), QString(), QString(), &kulcs);
  if (kod < 0) {
    FigyelmeztetoUzenet(QStringLiteral("Az QXFTP alkalmazás indítása nem sikerült!"));
    return QString();
  }
  // The one good outcome of this run is the "key unknown" code together with a fingerprint;
  // anything else is reported as a failure.
  if (kod != kKulcsIsmeretlen || kulcs.isEmpty()) {
    FigyelmeztetoUzenet(EDIFeltoltesHibaUzenet(kod));
    return QString();
  }
  const bool elfogadva = IgenNemKerdes(
      QStringLiteral("Az sFTP kiszolgáló (") + host + QLatin1Char(':') + port +
          QStringLiteral(") most először jelentkezik, kulcsának ujjlenyomata:\r\r") + kulcs +
          QStringLiteral("\r\rCsak akkor fogadja el, ha megegyezik a szolgáltatótól kapott ujjlenyomattal! "
                         "Elfogadja a kiszolgáló kulcsát?"),
      QStringLiteral("Kérdés"));
  return elfogadva ? kulcs : QString();
}

// The invoice's PDF (only of an EDI invoice) through the invoice print, its
// fonts not embedded.
std::optional<QString> pdfKeszites(int szamlaId, const QString& eszamla, const QString& mappa) {
  // The print hands over the file name through this shared variable. It is emptied first so that
  // the name of an earlier print is not taken for this invoice's.
  EmailPDFFajlNev().clear();
  if (eszamla.toUpper() == QLatin1String("EDI-INVOICE")) {
    bool& beagyazas = PDFOpciok().betuBeagyazas;
    const bool eredeti = beagyazas;
    beagyazas = false;
    // Puts the shared font option back even when the print throws; otherwise later prints would
    // inherit it.
    const auto visszaallitas = qScopeGuard([&] { beagyazas = eredeti; });
    if (!SzamlaNyomtatasMeghivas(szamlaId, QStringLiteral("PDFFile"), 0, mappa))
      EmailPDFFajlNev().clear();
  }
  const QString pdf = EmailPDFFajlNev().trimmed();
  EmailPDFFajlNev().clear();
  // A name alone is not enough, the file must exist. An invoice of another type ends here too,
  // since nothing was printed for it.
  if (pdf.isEmpty() || !QFileInfo(pdf).isFile())
    return std::nullopt;
  return pdf;
}

// Moves the working file to its new name inside the folder; false with the
// message unless silent.
bool atnevezes(const QString& regi, const QString& mappa, const QString& nev, QString& uj, bool csendes) {
  // The new name is handed back even when the renaming fails, so that the caller can clean it up.
  // An older file of that name goes first, because QFile::rename does not overwrite.
  uj = EDIFajlUtvonal(mappa, nev);
  if (!uj.isEmpty())
    FajlTorlesHaLetezik(uj);
  if (!uj.isEmpty() && QFile::rename(regi, uj) && QFileInfo(uj).isFile())
    return true;
  figyelmeztetes(csendes, kZipHiba + QStringLiteral("Fájl átnevezése nem lehetséges (") + QDir::toNativeSeparators(regi) +
                              QStringLiteral(")!"));
  return false;
}

// The ZIP mode's archive of the invoice's PDF and XML; the two working
// files are gone afterwards whatever happened.
std::optional<QString> zipFeltoltendo(int szamlaId, const QString& szamlaszam, const QString& pdf, const QString& mappa,
                                      bool csendes) {
  QString xml = EDISzamlaXMLKeszites(szamlaId, mappa, csendes);
  QString ujPdf, ujXml;
  // Captures by reference, so it sees the names the renaming fills in later. Whichever of the four
  // still exist are removed, after the ZIP has taken in their contents.
  const auto takaritas = qScopeGuard([&] {
    for (const QString& f : {pdf, xml, ujPdf, ujXml})
      if (!f.isEmpty())
        QFile::remove(f);
  });
  if (xml.isEmpty())
    return std::nullopt;
  const QString szam = EDIBiztonsagosSzam(szamlaszam);
  if (!atnevezes(pdf, mappa, QStringLiteral("INV_") + szam + QStringLiteral(".pdf"), ujPdf, csendes) ||
      !atnevezes(xml, mappa, QStringLiteral("ATT1_") + szam + QStringLiteral(".xml"), ujXml, csendes))
    return std::nullopt;
  const QString zip = EDIZipKeszites(szamlaszam, ujPdf, ujXml, mappa, csendes);
  if (zip.isEmpty())
    return std::nullopt;
  return zip;
}

// The upload itself never shows a message; a server whose key no one has
// accepted yet is named unless silent.
bool feltoltesBeallitasokSzerint(const QString& fajl, bool csendes) {
  QString felhasznalo, jelszo, hiba;
  // A credential that cannot be read ends the upload without a message; the text in hiba is not
  // shown.
  if (!CegTitokOlvasas(QStringLiteral("EDI_SZAMLAZAS-USER"), felhasznalo, hiba) ||
      !CegTitokOlvasas(QStringLiteral("EDI_SZAMLAZAS-PASSWORD"), jelszo, hiba))
    return false;
  const QString host = BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-HOST"), EDIAlapHost());
  const QString port = BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-PORT"), QStringLiteral("22"));
  // Checked here because the upload below runs silently and would return false for an unknown key
  // without giving the reason.
  if (!EDIKulcsElfogadva(host, port)) {
    figyelmeztetes(csendes, QStringLiteral("Az EDI sFTP kiszolgáló (") + host + QLatin1Char(':') + port +
                                QStringLiteral(") kulcsa még nincs elfogadva! Az E-számla beállításoknál a "
                                               "Rendben gombbal tesztelje a kapcsolatot és fogadja el a kulcsot!"));
    return false;
  }
  return EDIFajlFeltoltes(host, felhasznalo, jelszo, port, QString(), fajl, true);
}

// Uploads by the mode (or prints on the virtual printer); true when the
// invoice went out.
bool kezbesites(int szamlaId, const QString& szamlaszam, const QString& eszamla, bool csendes) {
  // Three ways: "BASWARE" prints, "ZIP" (also the default) sends the archive, and any other value
  // sends the PDF alone.
  const QString mod = BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QStringLiteral("ZIP"));
  if (mod == QLatin1String("BASWARE"))
    return SzamlaNyomtatasMeghivas(szamlaId, QStringLiteral("EDIPRINTER"), 0, QString());
  // The folder is deleted with this object, so the upload has to be finished before the function
  // returns.
  QTemporaryDir mappa(TempKonyvtar() + QStringLiteral("edi-XXXXXX"));
  if (!mappa.isValid())
    return false;
  const std::optional<QString> pdf = pdfKeszites(szamlaId, eszamla, mappa.path());
  if (!pdf) {
    figyelmeztetes(csendes, kPdfHiba);
    return false;
  }
  if (mod != QLatin1String("ZIP"))
    return feltoltesBeallitasokSzerint(*pdf, csendes);
  const std::optional<QString> zip = zipFeltoltendo(szamlaId, szamlaszam, *pdf, mappa.path(), csendes);
  if (!zip)
    return false;
  const bool kesz = feltoltesBeallitasokSzerint(*zip, csendes);
  // Keeps the folder for inspection. By now it holds the ZIP but not the PDF and XML, which
  // zipFeltoltendo has removed.
  if (RegistryOlvas(false, QString(), QStringLiteral("EDI ZIP Debug"), QStringLiteral("0")) == QLatin1String("1"))
    mappa.setAutoRemove(false);
  return kesz;
}

bool kikuldveJeloles(int szamlaId, const QString& szamlaszam, bool csendes) {
  int sorok = 0;
  try {
    // The condition on kikuldve makes the row count the proof: 1 when this call set the mark, 0
    // when the row is missing or already marked.
    sorok = Lekerdezes(MainConnection)
                .ExecSQL(QStringLiteral("update szamla set kikuldve='T',buildno=buildno+1 where id=? and kikuldve is null"),
                         {szamlaId});
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller; other database errors leave the count at 0 and
    // end in the message below.
    if (e.kapcsolatMegszakadt())
      throw;
  }
  if (sorok != 1)
    figyelmeztetes(csendes, QStringLiteral("A(z) ") + szamlaszam +
                                QStringLiteral(" EDI e-számla elküldése után a kiküldés jelölése nem sikerült!"));
  return sorok == 1;
}

// The invoice's session lock against a second sender; held until released.
bool szamlaZarolas(int szamlaId, bool zar) {
  // The try form does not wait: it returns false at once while another session holds the lock.
  // PostgreSQL grants it again to the same session, so it keeps out other connections, not a
  // second call on this one. It outlasts transactions and has to be released on the same
  // connection.
  Lekerdezes q(MainConnection);
  q.Open(zar ? QStringLiteral("select pg_try_advisory_lock(?, ?) as zar") : QStringLiteral("select pg_advisory_unlock(?, ?) as zar"),
         {kEdiZarOsztaly, szamlaId});
  return q.Ertek(QStringLiteral("zar")).toBool();
}

// Releases the invoice's lock; a lost connection has released it already.
void zarFeloldas(int szamlaId) noexcept {
  // Runs from a scope guard, possibly while another exception is on its way, so none may leave it.
  try {
    szamlaZarolas(szamlaId, false);
  } catch (const std::exception&) {
  }
}

bool kikuldve(int szamlaId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select kikuldve from szamla where id=?"), {szamlaId});
  return !q.Eof() && q.AsString(QStringLiteral("KIKULDVE")) == QLatin1String("T");
}

void zipIdo(zip_fileinfo& info) {
  const QDateTime most = QDateTime::currentDateTime();
  // The month counts from 0 as in struct tm, so March is 2, while the day counts from 1 and the
  // year is written in full.
  info.tmz_date = {uInt(most.time().second()), uInt(most.time().minute()), uInt(most.time().hour()),
                   uInt(most.date().day()),    uInt(most.date().month() - 1), uInt(most.date().year())};
}

bool zipFajlHozzaadas(zipFile zip, const QString& fajl) {
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  const QByteArray tartalom = f.readAll();
  zip_fileinfo info{};
  zipIdo(info);
  // The entry carries the bare file name, without the temporary folder's path.
  const QByteArray nev = QFileInfo(fajl).fileName().toUtf8();
  // Flag bit 11 declares the entry name as UTF-8, which accented letters need. No password is
  // given, and the last argument turns on the ZIP64 form.
  if (zipOpenNewFileInZip4_64(zip, nev.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                              1 << 11, 1) != ZIP_OK)
    return false;
  const bool irva = zipWriteInFileInZip(zip, tartalom.constData(), unsigned(tartalom.size())) == ZIP_OK;
  // The entry is closed even after a failed write, hence the call stands first and the write's
  // result is only added to it.
  return zipCloseFileInZip(zip) == ZIP_OK && irva;
}

}  // namespace

QString EDIAlapHost() { return QStringLiteral("sftp.unifiedpost.com"); }

QString EDIFeltoltesHibaUzenet(int kod) {
  // The exit code is the index, so the order is fixed and a new message belongs at the end.
  static const char* const uzenetek[] = {
      "",
      "sFTP kapcsolat hiba: Hibás paraméterezés!",
      "sFTP kapcsolat hiba: A libssh inicializálása nem sikerült!",
      "sFTP kapcsolat hiba: Az SSH session nem inicializálható!",
      "sFTP kapcsolat hiba: TCP hiba!",
      "sFTP kapcsolat hiba: SSH handshake hiba (pl. tűzfal, vírusírtó blokkolja az alkalmazást vagy a szerver pár "
      "percre letiltotta a kapcsolatot!",
      "sFTP kapcsolat sikertelen bejelentkezés: hibás felhasználónév vagy jelszó!",
      "sFTP kapcsolat hiba: Nem sikerült létrehozni az sFTP session-t!",
      "sFTP kapcsolat hiba: Nincs írási jogosultság a célhelyen!",
      "sFTP kapcsolat hiba: A feltöltés közben megszakadt a kapcsolat!",
      "sFTP kapcsolat hiba: A feltölteni kívánt fájl megnyitása nem lehetséges!",
      "sFTP kapcsolat hiba: A kiszolgáló kulcsa nem egyezik a korábban elfogadottal!",
      "sFTP kapcsolat hiba: A kiszolgáló kulcsa még nincs elfogadva!",
  };
  if (kod >= 0 && kod < int(std::size(uzenetek)))
    return QString::fromUtf8(uzenetek[kod]);
  // Printed unsigned: a code of -1 appears as 4294967295.
  return QStringLiteral("sFTP kapcsolat hiba: Ismeretlen hiba (") + QString::number(uint(kod)) + QStringLiteral(")!");
}

bool EDIFajlFeltoltes(const QString& host, const QString& felhasznalo, const QString& jelszo, const QString& port,
                      const QString& taviMappa, const QString& fajl, bool csendes, const QString& pinKulcs) {
  // A lone "/" counts as no folder, and remotedir is then not passed at all.
  const QString mappa = taviMappa.trimmed() == QLatin1String("/") ? QString() : taviMappa.trimmed();
  // An empty file name is allowed and makes the call a mere connection test; a name that is given
  // must exist.
  if (!fajl.trimmed().isEmpty() && !QFileInfo(fajl).isFile()) {
    figyelmeztetes(csendes, QStringLiteral("A feltölteni kívánt fájl (") + QDir::toNativeSeparators(fajl) +
                                QStringLiteral(") nem elérhető!"));
    return false;
  }
  QStringList parameterek{QStringLiteral("host:") + host, QStringLiteral("port:") + port};
  if (!mappa.isEmpty())
    parameterek << QStringLiteral("remotedir:") + mappa;
  if (!fajl.trimmed().isEmpty())
    parameterek << QStringLiteral("file:") + fajl;
  QString pin = pinOlvasas(pinKulcs, host, port);
  // Remembers that the key is new, since pin itself is filled in by the user's acceptance below.
  const bool ujPin = pin.isEmpty();
  // Silent runs never meet a server for the first time; the test asks the
  // user about its key before the credentials leave.
  if (ujPin && (csendes || (pin = kulcsElfogadas(parameterek, host, port)).isEmpty()))
    return false;
  // For a new server this is the second run: the first only fetched the key, this one logs in
  // against it.
  const int kod = qxftpFuttatas(parameterek, pin, felhasznalo, jelszo);
  if (kod < 0) {
    figyelmeztetes(csendes, QStringLiteral("Az QXFTP alkalmazás indítása nem sikerült!"));
    return false;
  }
  if (kod != 0) {
    figyelmeztetes(csendes, EDIFeltoltesHibaUzenet(kod));
    return false;
  }
  // A new key is stored only after a run that succeeded with it. After a wrong password nothing is
  // stored, and the next attempt asks again. If the storing fails, the result is false although
  // the run went through.
  return !ujPin || EDIKulcsRogzites(host, port, pin, pinKulcs);
}

bool EDIKulcsElfogadva(const QString& host, const QString& port, const QString& pinKulcs) {
  // Holds for this very pair: a key accepted on port 22 does not count on port 2222.
  return !pinOlvasas(pinKulcs, host, port).isEmpty();
}

bool EDIKulcsRogzites(const QString& host, const QString& port, const QString& ujjlenyomat, const QString& pinKulcs) {
  const TitokEredmeny e = TitokElrejtes(ujjlenyomat, pinKotes(pinKulcs, host, port));
  // Shown without regard to silence; EDIFajlFeltoltes gets here only in a call that was allowed to
  // ask the user.
  if (!e.sikeres)
    FigyelmeztetoUzenet(e.hiba);
  return e.sikeres && BeallitasIr(pinKulcs, e.ertek);
}

QString EDIZipKeszites(const QString& szamlaszam, const QString& pdf, const QString& xml, const QString& mappa,
                       bool csendes) {
  const QString ut = EDIFajlUtvonal(mappa, QStringLiteral("INV_") + EDIBiztonsagosSzam(szamlaszam) + QStringLiteral(".zip"));
  bool kesz = false;
  if (!ut.isEmpty()) {
    // An archive left under the same name is removed so that this one starts empty.
    FajlTorlesHaLetezik(ut);
    if (zipFile zip = zipOpen64(QFile::encodeName(ut).constData(), APPEND_STATUS_CREATE)) {
      kesz = zipFajlHozzaadas(zip, pdf) && zipFajlHozzaadas(zip, xml);
      // zipClose writes the archive's directory and releases the file, so it must run even when an
      // entry failed; that is why it stands before kesz.
      kesz = zipClose(zip, nullptr) == ZIP_OK && kesz;
    }
  }
  if (kesz && QFileInfo(ut).isFile())
    return ut;
  // A half-written archive must not stay behind under the valid name.
  if (!ut.isEmpty())
    QFile::remove(ut);
  figyelmeztetes(csendes, kZipHiba + QDir::toNativeSeparators(ut));
  return QString();
}

bool EDISzamlaKuldes(int szamlaId, const QString& szamlaszam, const QString& eszamla, bool csendes, bool homokora,
                     bool folyamatjelzo) {
  // Lives to the end of the function, so the cursor stays on during the whole sending.
  std::optional<HomokoraKurzor> kurzor;
  if (homokora)
    kurzor.emplace();
  if (szamlaId <= 0)
    return false;
  const bool jelzo = folyamatjelzo && FolyamatbanForm;
  if (jelzo) {
    FolyamatbanForm->ProgressBar1->hide();
    FolyamatbanForm->Mutat(QStringLiteral("EDI e-számla továbbítása..."), QApplication::activeWindow());
  }
  const auto bezaras = qScopeGuard([jelzo] {
    if (jelzo)
      FolyamatbanForm->Bezar();
  });
  // Another session is sending this invoice: false, without a message.
  if (!szamlaZarolas(szamlaId, true))
    return false;
  // Set up only once the lock is held, otherwise a failed attempt would try to release a lock it
  // does not have. It runs before the window is closed, since guards end in reverse order.
  const auto feloldas = qScopeGuard([szamlaId] { zarFeloldas(szamlaId); });
  // Asked only under the lock, because another sender may have finished since the caller read the
  // row. An invoice already sent counts as success.
  if (kikuldve(szamlaId))
    return true;
  // The mark follows the delivery and is skipped when that fails, so the invoice stays open for
  // the resend.
  return kezbesites(szamlaId, szamlaszam, eszamla, csendes) && kikuldveJeloles(szamlaId, szamlaszam, csendes);
}

// Returns the number of invoices that failed, one locked by another sender included.
int EDISzamlakUjrakuldese(bool csendes) {
  HomokoraKurzor kurzor;
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->hide();
    FolyamatbanForm->Mutat(QStringLiteral("EDI e-számla lekérdezés..."), QApplication::activeWindow());
  }
  const auto bezaras = qScopeGuard([] {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  int hibak = 0;
  QStringList sikertelenek;
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id,szamlaszam,eszamlafile from szamla where tipusinfo<>'F' and "
                          "eszamlafile='EDI-INVOICE' and kikuldve is null "
                          "and (navstatus is null or navstatus=0 or navstatus=1000 or navstatus=1005 or navstatus=1010) "
                          "order by id"));
    for (; !q.Eof(); q.Next()) {
      const QString szam = q.AsString(QStringLiteral("SZAMLASZAM"));
      // Silent, so that one invoice's failure does not stop the run with a message; the numbers
      // are gathered for a single one at the end. Cursor and window are turned off because this
      // function shows its own, which the inner call would close. Cancelling in the window ends
      // only the current upload, and the loop goes on with the next invoice.
      if (!EDISzamlaKuldes(q.AsInteger(QStringLiteral("ID")), szam, q.AsString(QStringLiteral("ESZAMLAFILE")), true,
                           false, false)) {
        ++hibak;
        sikertelenek << szam;
      }
    }
  } catch (const AdatbazisHiba& e) {
    // A database error from a single sending also lands here and ends the loop; the failures
    // counted so far are still reported below.
    if (e.kapcsolatMegszakadt())
      throw;
    figyelmeztetes(csendes, QStringLiteral("Az EDI számlázás kiküldési folyamat nem sikerült: Sikertelen számla lekérdezés"));
  }
  if (!sikertelenek.isEmpty())
    figyelmeztetes(csendes, QStringLiteral("Az alábbi EDI e-számlák elküldése nem sikerült, próbálja újra:\r\n") +
                                sikertelenek.join(QLatin1Char(',')));
  return hibak;
}
