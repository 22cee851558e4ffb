/*
 * Posts invoices to the Cashbook service and asks what became of them, using the separate program
 * cbcomm for the network traffic. Each exchange passes through FuncCBCOMM, which runs the program
 * in a temporary folder, reads the answer file left there and reduces it to a short string. For a
 * posting that string is the hash, for a status query it is empty, "1" or "code|message". The
 * period run posts its invoices first and then queries the collected hashes, whereas the
 * single-invoice run stops after posting. The progress window is shared and may be absent, so it
 * is tested before use.
 */
#include "finance/cashbook.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/kisegitoprogram.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "taxauthority/szamlaadat.h"

namespace {

const QString kNavSzekcio = QStringLiteral("NAVONLINESZAMLA");
const QString kSzolgaltatasok = QStringLiteral("Szolgaltatasok");
const QString kKerdes = QStringLiteral("Kérdés");
const QString kMegszakitas = QStringLiteral("Szeretné megszakítani a feladás folyamatát?");
// The companion gives up after a minute; past this the program ends it.
constexpr int kIdokorlatMs = 90 * 1000;
// One mebibyte, 1,048,576 bytes; an answer of exactly that size is still read.
constexpr qint64 kValaszKorlat = 1 << 20;

// The service's address from the machine values "Cashbook" (its https base
// address) and "CashbookCA" (a CA file its certificate is checked against,
// else the system's certificates).
QString szolgaltatasCim() {
  QString cim = RegistryOlvas(false, kSzolgaltatasok, QStringLiteral("Cashbook"), QString()).trimmed();
  // The paths appended later begin with a slash, so the address must not end in one. An empty
  // result means that no service is configured, and FuncCBCOMM stops on it.
  while (cim.endsWith(QLatin1Char('/')))
    cim.chop(1);
  return cim;
}

QString xmlMappa() {
  return RegistryOlvas(true, kNavSzekcio, QStringLiteral("XML helye"), Foablak().ProgramUtvonal + QStringLiteral("/SSL"));
}

bool fajlokTorlendok() {
  // Deleting is the default, and any stored value other than "1" keeps the files.
  return RegistryOlvas(true, kNavSzekcio, QStringLiteral("XML delete"), QStringLiteral("1")) == QLatin1String("1");
}

QString valaszFajl(const QString& keres) {
  QString valasz = keres;
  // "HASH-SZLA12.xml" becomes "HASH-SZLA12-ok.xml". The search covers the full path and takes the
  // first ".xml" in it; a name without one gets the ending appended.
  const qsizetype hely = valasz.indexOf(QLatin1String(".xml"));
  return hely < 0 ? valasz + QStringLiteral("-ok.xml") : valasz.replace(hely, 4, QStringLiteral("-ok.xml"));
}

constexpr QFileDevice::Permissions kCsakTulajdonos = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// With "XML delete" off the exchange's files stay in the folder, owner-only.
void fajlokMegtartasa(const QStringList& fajlok, const QString& mappa) {
  if (fajlokTorlendok())
    return;
  for (const QString& fajl : fajlok) {
    // The answer may be missing after a failed run; the request is then kept alone.
    if (!QFile::exists(fajl))
      continue;
    const QString cel = QDir(mappa).filePath(QFileInfo(fajl).fileName());
    // QFile::copy does not overwrite, so an older file of the same name has to go first. The file
    // is copied, not moved, because FuncCBCOMM still reads the answer from its own folder.
    QFile::remove(cel);
    if (QFile::copy(fajl, cel))
      QFile::setPermissions(cel, kCsakTulajdonos);
  }
}

// The outcomes are kept apart because FuncCBCOMM reports them differently: a failed start and a
// failed run have their own messages, an interruption has none.
enum class Futas { Rendben, NemIndult, Sikertelen, Megszakitva };

// Runs the companion with the key on its standard input; the progress
// window's "Megszakítás" or the time-out ends it.
Futas cbcommFuttatas(const QStringList& parameterek, const QString& kulcs) {
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Standard output is discarded, since the answer is taken from a file.
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  bool megszakitva = false;
  if (FolyamatbanForm && FolyamatbanForm->isVisible())
    FolyamatbanForm->MegszakitasBeallitas([&] {
      megszakitva = true;
      folyamat.kill();
    });
  // The handler above refers to local variables of this function, so it must be removed on every
  // way out, before they cease to exist.
  const auto vege = qScopeGuard([] {
    if (FolyamatbanForm)
      FolyamatbanForm->MegszakitasBeallitas({});
  });
  folyamat.start(KisegitoProgramUtvonal(QStringLiteral("cbcomm")), parameterek);
  if (!folyamat.waitForStarted(30000))
    return Futas::NemIndult;
  // The key goes through standard input and so does not appear among the command-line parameters.
  // An empty key is sent as "-", so the line is never blank.
  folyamat.write((kulcs.isEmpty() ? QStringLiteral("-") : kulcs).toUtf8() + '\n');
  // Closing the channel gives the companion the end of its input.
  folyamat.closeWriteChannel();
  const bool vegzett = FolyamatVarakozas(folyamat, kIdokorlatMs);
  // This is tested before the exit code, because a killed process would otherwise count as a
  // failed run and bring up an error message.
  if (megszakitva)
    return Futas::Megszakitva;
  return vegzett && folyamat.exitCode() == 0 ? Futas::Rendben : Futas::Sikertelen;
}

std::optional<QByteArray> valaszOlvasas(const QString& fajl) {
  QFile f(fajl);
  // A file that cannot be opened or is too large gives no value, which the caller reports. An
  // empty file is a value and is interpreted like any other answer.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kValaszKorlat)
    return std::nullopt;
  return f.readAll();
}

QString jsonErtek(const QByteArray& valasz, const QString& nev) {
  // Text that is not a JSON object, or lacks the name, ends as an empty string. A whole number
  // such as 3 becomes "3", while 2.5 is not accepted and gives an empty string too.
  const QJsonValue v = QJsonDocument::fromJson(valasz).object().value(nev);
  if (v.isString())
    return v.toString();
  if (v.isDouble() && v.toDouble() == double(v.toInteger()))
    return QString::number(v.toInteger());
  return QString();
}

QString statuszUzenet(const QString& statusz) {
  static const char* const uzenetek[] = {
      "Sikeresen feldolgozva, de a tartalom nem került felhasználásra!",
      "Nem hozható létre XML objektum a beküldött XML szövegből!",
      "A beküldött XML nem konvertálható Cashbook adatformátumra!",
      "A beküldött XML konvertálás után üres objektumot adott!",
      "Nincs PDF tartalom!",
      "A beküldő felhasználó nem az alapértelmezett felhasználója a vállalkozásnak!",
      "Hiányzó számlakibocsájtó adószám!",
      "A számlakibocsájtó adószáma nem tartozik a beküldő felhasználó vállalkozásai közé!",
      "Sem a vevő, sem a szállító nem azonosítható!",
      "A kiegyenlítés pénznem eltér a számla eredeti pénznemétől!"};
  bool szam = false;
  const int kod = statusz.toInt(&szam);
  // Code 2 is the first entry, so code 5 takes index 3, the message about the empty object. Other
  // numbers and texts that are not numbers get the general message with the code in it.
  if (szam && kod >= 2 && kod <= 11)
    return QString::fromUtf8(uzenetek[kod - 2]);
  return QStringLiteral("Ismeretlen Cashbook hiba (hibakód: ") + statusz + QLatin1Char(')');
}

QString valaszErtelmezes(const QByteArray& valasz, bool kuldes) {
  // A posting counts only if the confirmation text is there, in any letter case, and a hash comes
  // with it; otherwise the empty result means failure.
  if (kuldes)
    return valasz.toUpper().contains("\"DOCUMENT SUCCESSFULLY POOLED!\"") ? jsonErtek(valasz, QStringLiteral("hash"))
                                                                           : QString();
  const QString statusz = jsonErtek(valasz, QStringLiteral("status")).trimmed();
  // A missing status and "0" both give an empty string, which statuszLekerdezes takes as a reason
  // to ask again.
  if (statusz.isEmpty() || statusz == QLatin1String("0"))
    return QString();
  if (statusz == QLatin1String("1"))
    return statusz;
  // The bar separates code from message; ellenorzesek shows the part after it.
  return statusz + QLatin1Char('|') + statuszUzenet(statusz);
}

void sikertelenSingle() {
  FigyelmeztetoUzenet(QStringLiteral("A számla Cashbooknak történő feladása nem sikerült!\r\nA számla bármikor utólag "
                                     "feladható a Főképernyő\\Kimutatások\\Általános feladás könyvelő programoknak "
                                     "menüpontban!"));
}

void folyamatMutatas(const QString& szoveg, int maximum) {
  if (!FolyamatbanForm)
    return;
  // A maximum of 0 hides the bar and leaves only the text, as the single-invoice run does.
  FolyamatbanForm->ProgressBar1->setVisible(maximum > 0);
  FolyamatbanForm->ProgressBar1->setRange(0, std::max(maximum, 1));
  FolyamatbanForm->ProgressBar1->setValue(0);
  FolyamatbanForm->Mutat(szoveg);
}

void folyamatLepes() {
  if (FolyamatbanForm)
    FolyamatbanForm->ProgressBar1->setValue(FolyamatbanForm->ProgressBar1->value() + 1);
}

void folyamatBezaras() {
  if (FolyamatbanForm)
    FolyamatbanForm->Bezar();
}

// The hash is empty while the invoice is only selected, and is filled in for the copy that enters
// the list of posted ones.
struct TFeladottSzamla {
  int id;
  QString szamlaszam;
  QString hash;
};

// The posting phase; false when the user (or a single invoice's failure)
// stopped the run.
bool kuldesek(const QList<TFeladottSzamla>& szamlak, const QString& kulcs, const std::function<void()>& kulcsHiba,
              QList<TFeladottSzamla>& feladottak) {
  folyamatMutatas(QStringLiteral("Számlák küldése a Cashbook-nak..."), int(szamlak.size()));
  for (const TFeladottSzamla& sz : szamlak) {
    folyamatLepes();
    const QString keres = CashbookKeresKeszites()(sz.id, sz.szamlaszam);
    // An empty file name means no request was made; it is treated as a failed posting without
    // starting the companion.
    const QString hash = keres.isEmpty() ? QString() : FuncCBCOMM(keres, QString(), QStringLiteral("POST"), kulcs, kulcsHiba);
    if (!hash.isEmpty()) {
      // Only these entries are queried later; a failed invoice the user chose to pass over is left
      // out.
      feladottak.append({sz.id, sz.szamlaszam, hash});
      continue;
    }
    // With a single invoice there is nothing to continue with, so the run ends without asking.
    if (szamlak.size() == 1 ||
        IgenNemKerdes(QStringLiteral("A(z) ") + sz.szamlaszam + QStringLiteral(" sorszámu számla feladása során hiba "
                                                                              "lépett fel!\r") + kMegszakitas,
                      kKerdes))
      return false;
  }
  return true;
}

// The status of a posting, asked up to three times while it is not yet
// processed.
QString statuszLekerdezes(const TFeladottSzamla& sz, const QString& kulcs) {
  QString valasz;
  // An empty answer is followed by a wait of 5 seconds the first time and 10 seconds after that,
  // so an invoice that stays unprocessed takes 25 seconds besides the calls themselves. A failed
  // call also returns an empty string and is repeated in the same way.
  for (int kerdes = 0; kerdes < 3; ++kerdes) {
    // No such request file is needed for a query: the name only decides what the answer file is
    // called.
    valasz = FuncCBCOMM(QStringLiteral("HASH-SZLA") + QString::number(sz.id) + QStringLiteral(".xml"), sz.hash,
                        QStringLiteral("GET"), kulcs);
    if (!valasz.isEmpty())
      break;
    CashbookVarakozas()(kerdes == 0 ? 5000 : 10000);
  }
  return valasz;
}

int ellenorzesek(const QList<TFeladottSzamla>& feladottak, const QString& kulcs) {
  folyamatMutatas(QStringLiteral("Cashbook számla ellenőrzés..."), int(feladottak.size()));
  int feldolgozott = 0;
  for (const TFeladottSzamla& sz : feladottak) {
    folyamatLepes();
    const QString valasz = statuszLekerdezes(sz, kulcs);
    if (valasz == QLatin1String("1")) {
      ++feldolgozott;
      continue;
    }
    const QString elotag = QStringLiteral("A(z) ") + sz.szamlaszam + QStringLiteral(" sorszámú számla feladása során "
                                                                                   "hiba lépett fel:\r");
    // Taking everything from the first bar onward keeps a message whole even if it contains
    // another bar.
    const QString ok = valasz.isEmpty()
                           ? QStringLiteral("A beküldés sikerült, de annak feldolgozása még nem történt meg! A "
                                            "Cashbook felületén ellenőrizze a bizonylatot!")
                           : QStringLiteral("Cashbook üzenet: ") + valasz.section(QLatin1Char('|'), 1);
    // Yes ends the checking, but invoices already counted as processed still count.
    if (IgenNemKerdes(elotag + ok + QStringLiteral("\r\r") + kMegszakitas, kKerdes))
      break;
  }
  return feldolgozott;
}

}  // namespace

QString CashbookKulcs() {
  QString kulcs, hiba;
  // A key that cannot be read gives an empty string; the error text is not passed on.
  return CegTitokOlvasas(CashbookKulcsBeallitas, kulcs, hiba) ? kulcs.trimmed() : QString();
}

bool CashbookKulcsTarolas(const QString& kulcs) {
  const TitokEredmeny e = CegTitokElrejtes(CashbookKulcsBeallitas, kulcs.trimmed());
  // Nothing is written when hiding the key fails, so the earlier stored value remains.
  return e.sikeres && BeallitasIr(CashbookKulcsBeallitas, e.ertek);
}

std::function<QString(int, const QString&)>& CashbookKeresKeszites() {
  // The function returns the path of the request file it wrote, or an empty string. FuncCBCOMM
  // then takes the file over and removes it from that place.
  static std::function<QString(int, const QString&)> f = [](int szamlaId, const QString& szamlaszam) {
    return NavOnlineSzamlaXMLGenerate(szamlaId, szamlaszam, true);
  };
  return f;
}

std::function<void(int)>& CashbookVarakozas() {
  static std::function<void(int)> f = [](int ms) {
    // A local event loop lets the windows keep repainting and responding during the wait, which a
    // plain sleep would block.
    QEventLoop hurok;
    QTimer::singleShot(ms, &hurok, &QEventLoop::quit);
    hurok.exec();
  };
  return f;
}

QString FuncCBCOMM(const QString& keresFajl, const QString& hash, const QString& metodus, const QString& kulcs,
                   const std::function<void()>& kulcsHiba) {
  // Any method other than "POST" is handled as a status query.
  const bool kuldes = metodus == QLatin1String("POST");
  const QString cim = szolgaltatasCim();
  // Kept copies go to this folder: for a posting where the request was written, for a query the
  // configured XML folder.
  const QString eredetiMappa = kuldes ? QFileInfo(keresFajl).absolutePath() : xmlMappa();
  // The request never stays where it was written, moved or not.
  bool athelyezve = false;
  // This covers the returns before the move, such as a missing service address. Once moved, the
  // request disappears with the temporary folder.
  const auto keresTorlese = qScopeGuard([&] {
    if (kuldes && !athelyezve)
      QFile::remove(keresFajl);
  });
  if (cim.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A Cashbook hívás nem lehetséges, mert a gép beállításai között nincs megadva a "
                                       "Cashbook szolgáltatás címe!"));
    return QString();
  }
  // The exchange runs in a private folder: the request and the answer carry
  // the firm's invoice data.
  QTemporaryDir mappa(QDir::tempPath() + QStringLiteral("/lomvara-cashbook-XXXXXX"));
  const QString keres = mappa.filePath(QFileInfo(keresFajl).fileName());
  athelyezve = kuldes && mappa.isValid() && QFile::rename(keresFajl, keres);
  if (!mappa.isValid() || (kuldes && !athelyezve)) {
    FigyelmeztetoUzenet(QStringLiteral("A Cashbook kommunikátor alkalmazás indítása nem sikerült"));
    return QString();
  }
  if (kuldes)
    QFile::setPermissions(keres, kCsakTulajdonos);
  // The hash becomes part of a query string, so its special characters must be percent-encoded.
  const QString url = cim + (kuldes ? QStringLiteral("/api/v3/document/pool/osa")
                                    : QStringLiteral("/api/v3/document/pool/log?hash=") +
                                          QString::fromLatin1(QUrl::toPercentEncoding(hash)));
  QStringList parameterek{QStringLiteral("method:") + (kuldes ? QStringLiteral("POST") : QStringLiteral("GET")),
                          QStringLiteral("bearer:*CASHBOOK*"), QStringLiteral("file:") + keres,
                          QStringLiteral("url:") + url};
  const QString ca = RegistryOlvas(false, kSzolgaltatasok, QStringLiteral("CashbookCA"), QString()).trimmed();
  if (!ca.isEmpty())
    parameterek << QStringLiteral("cafile:") + ca;
  const Futas futas = cbcommFuttatas(parameterek, kulcs);
  const QString valaszUtvonal = valaszFajl(keres);
  // Copying comes before the outcome is examined, so the files of a failed exchange are kept as
  // well; the temporary folder is deleted when the function returns.
  fajlokMegtartasa(kuldes ? QStringList{keres, valaszUtvonal} : QStringList{valaszUtvonal}, eredetiMappa);
  if (futas == Futas::NemIndult) {
    FigyelmeztetoUzenet(QStringLiteral("A Cashbook kommunikátor alkalmazás indítása nem sikerült"));
    return QString();
  }
  if (futas == Futas::Megszakitva)
    return QString();
  const std::optional<QByteArray> valasz = futas == Futas::Rendben ? valaszOlvasas(valaszUtvonal) : std::nullopt;
  if (!valasz) {
    FigyelmeztetoUzenet(QStringLiteral("Fájl megnyitása nem sikerült: ") + valaszUtvonal +
                        QStringLiteral("\r\rEllenőrizze az internetkapcsolatot, valamint, hogy a tűzfal nem "
                                       "blokkolja-e a Cashbook kommunikátor (cbcomm) alkalmazást!"));
    return QString();
  }
  // This has to precede the general interpretation, which would turn a refused key into a plain
  // empty result. The optional callback runs before the message appears.
  if (valasz->toUpper().contains("ERRORCODE: 401")) {
    if (kulcsHiba)
      kulcsHiba();
    FigyelmeztetoUzenet(QStringLiteral("A megadott titkos hitelesítő kulcs nem megfelelő, valószínűleg el van "
                                       "gépelve!"));
    return QString();
  }
  return valaszErtelmezes(*valasz, kuldes);
}

bool CashBookfeladasSingleOK(int szamlaId, const QString& szamlaszam, bool folyamat, bool homokora) {
  // Without a stored key the function leaves quietly, with no window and no message.
  if (BeallitasOlvas(CashbookKulcsBeallitas, QString()).trimmed().isEmpty())
    return false;
  std::optional<HomokoraKurzor> kurzor;
  if (homokora)
    kurzor.emplace();
  if (folyamat)
    folyamatMutatas(QStringLiteral("Számla küldése a Cashbook-nak..."), 0);
  const auto vege = qScopeGuard([folyamat] {
    if (folyamat)
      folyamatBezaras();
  });
  bool sikeres = false;
  try {
    const QString kulcs = CashbookKulcs();
    // If the stored key cannot be read, no request is generated and the attempt ends as a failure
    // with its message.
    const QString keres = kulcs.isEmpty() ? QString() : CashbookKeresKeszites()(szamlaId, szamlaszam);
    // Success here means that the service accepted the document and returned a hash; whether it
    // was processed is not asked.
    sikeres = !keres.isEmpty() && !FuncCBCOMM(keres, QString(), QStringLiteral("POST"), kulcs).isEmpty();
  } catch (const std::exception&) {
    MegszakadtKapcsolatTovabb();
    sikeres = false;
  }
  if (!sikeres)
    sikertelenSingle();
  return sikeres;
}

bool CashBookfeladasOK(const QString& kulcs, const TFeladasIdoszak& idoszak, const std::function<void()>& kulcsHiba) {
  HomokoraKurzor kurzor;
  const auto vege = qScopeGuard(folyamatBezaras);
  try {
    QList<TFeladottSzamla> szamlak;
    Lekerdezes q(MainConnection);
    // The date conditions are pasted straight between the closing bracket and "order by", so a
    // non-empty fragment must bring its own "and" and a space at its end.
    for (q.Open(QStringLiteral("select sz.id,sz.kelt,sz.szamlaszam from szamla sz where (sz.tipusinfo='G' or "
                               "sz.tipusinfo='E') ") +
                FeladasDatumFeltetelek(idoszak) + QStringLiteral("order by sz.kelt,sz.szamlaszam"));
         !q.Eof(); q.Next())
      szamlak.append({q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("szamlaszam")), QString()});
    if (szamlak.isEmpty()) {
      FigyelmeztetoUzenet(NincsFeladhatoSzamla);
      return false;
    }
    QList<TFeladottSzamla> feladottak;
    // Stopping during the posting phase also skips the status queries for invoices that were
    // already accepted.
    if (!kuldesek(szamlak, kulcs.trimmed(), kulcsHiba, feladottak))
      return false;
    // One processed invoice is enough for the run to count as successful, even if others failed.
    return ellenorzesek(feladottak, kulcs.trimmed()) > 0;
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(FeladasHiba);
    return false;
  }
}
