/*
 * Requests, stores and withdraws QVik payment requests for rows of SZAMLA and DIJBEKERO, and draws
 * the QR picture of a payment URL. Issuing and withdrawing both fill a TQvikHivas and pass it to
 * QvikHivas, which writes it as JSON to a temporary file, runs the companion program and reads the
 * answer file. The struct carries state both ways: after a generating call a filled
 * PaymentReference means success, while the return value is the URL. The row is updated after the
 * answer, and a new request that can't be stored is cancelled again.
 */
#include "documents/qvik.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "common/kisegitoprogram.h"
#include "common/kodlap.h"
#include "common/kozos.h"
#include "common/qvik.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "platform/report/vonalkod.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"
#include "session/keptar.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSzolgaltatasok = QStringLiteral("Szolgaltatasok");
const QString kUjra = QStringLiteral("Figyelmezetés");
const QString kRelayUtvonal = QStringLiteral("/qvik/qvik-eles.php");
const QString kMagyarBetuk = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
const QColor kSotet(0x1E, 0x1F, 0x55);
// The companion gives up after a minute; past this the program ends it.
constexpr int kIdokorlatMs = 90 * 1000;

// The documents that carry requests; no other word reaches a statement.
QString dokumentumTabla(const QString& tablaSzo) {
  const QString t = tablaSzo.trimmed().toUpper();
  return t == QLatin1String("SZAMLA") || t == QLatin1String("DIJBEKERO") ? t : QString();
}

// Limits are in UTF-8 bytes, not characters, and 0 means no limit. The name is compared in upper
// case, so JSON names such as "remittanceInfo" match. "Számla " takes 8 bytes, as á needs two,
// which leaves 62 of the 70 for the invoice number.
int bajtKorlat(const QString& mezoNev) {
  static const std::pair<const char*, int> korlatok[] = {{"REMITTANCEINFO", 70}, {"INVOICENUMBER", 35},
                                                         {"CUSTOMERID", 35},     {"PAYMENTREFERENCE", 17},
                                                         {"TID", 15},            {"SECRET", 32}};
  const QString nev = mezoNev.toUpper();
  for (const auto& [mezo, korlat] : korlatok)
    if (nev == QLatin1String(mezo))
      return korlat;
  return 0;
}

bool megtarthato(QChar c) { return (c >= QLatin1Char(' ') && c <= QLatin1Char('~')) || kMagyarBetuk.contains(c); }

// The relay's address from the machine values: "QVik" (its https base
// address) and "QVikCA" (a CA file its certificate is checked against,
// else the system's certificates).
QString relayCim() {
  QString cim = RegistryOlvas(false, kSzolgaltatasok, QStringLiteral("QVik"), QString()).trimmed();
  while (cim.endsWith(QLatin1Char('/')))
    cim.chop(1);
  return cim.isEmpty() ? QString() : cim + kRelayUtvonal;
}

QByteArray keresTartalom(const TQvikHivas& h) {
  // The field name serves both as the JSON key and as the key of the byte limit. The two-argument
  // arg fills both places in one pass, so a "%1" or "%2" inside a value stays as it is.
  const auto szoveg = [](const char* nev, const QString& ertek) {
    return QStringLiteral("\"%1\": \"%2\"").arg(QLatin1String(nev), QvikJSONErtekKeszites(ertek, QLatin1String(nev)));
  };
  QStringList mezok{QStringLiteral("\"action\": \"%1\"").arg(h.Akcio), szoveg("tid", h.Tid),
                    szoveg("secret", h.Titok)};
  if (h.Akcio == QLatin1String("generate_eam"))
    mezok << QStringLiteral("\"amount\": %1").arg(h.Osszeg) << szoveg("remittanceInfo", h.Kozlemeny)
          << szoveg("invoiceNumber", h.Bizonylatszam) << szoveg("customerId", h.UgyfelId);
  else
    mezok << szoveg("paymentReference", h.PaymentReference);
  return (QStringLiteral("{\r\n") + mezok.join(QStringLiteral(",\r\n")) + QStringLiteral("\r\n}\r\n")).toUtf8();
}

bool keresIras(const QString& fajl, const QByteArray& tartalom) {
  QFile f(fajl);
  // NewOnly makes the open fail when the file already exists. The permissions are narrowed before
  // writing because the content holds the secret, and flush brings a write error out here, while
  // it can still be returned.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return false;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return f.write(tartalom) == tartalom.size() && f.flush();
}

QString valaszFajl(const QString& keres) {
  QString valasz = keres;
  // qvik-123.xml becomes qvik-123-ok.xml in the same folder, the name under which the answer is
  // looked for.
  return valasz.replace(valasz.indexOf(QLatin1String(".xml")), 4, QStringLiteral("-ok.xml"));
}

enum class Futas { Rendben, NemIndult, Sikertelen, Megszakitva };

// Runs the companion with the window blocked and a progress window whose
// "Mégse" ends it; a time-out ends it too.
Futas kisegitoFuttatas(const QStringList& parameterek) {
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  QProgressDialog ablak(QStringLiteral("QVik fizetési kérelem küldése folyamatban..."), QStringLiteral("Mégse"), 0, 0,
                        QApplication::activeWindow());
  ablak.setObjectName(QStringLiteral("QvikFolyamatForm"));
  ablak.setWindowTitle(QStringLiteral("QVik"));
  ablak.setWindowModality(Qt::ApplicationModal);
  ablak.setMinimumDuration(500);
  ablak.setValue(0);
  bool megszakitva = false;
  QObject::connect(&ablak, &QProgressDialog::canceled, &folyamat, [&] {
    // The flag tells a process ended by the user from one that failed on its own; QvikHivas shows
    // no message after a cancel.
    megszakitva = true;
    folyamat.kill();
  });
  folyamat.start(KisegitoProgramUtvonal(QStringLiteral("cbcomm")), parameterek);
  const bool vegzett = FolyamatVarakozas(folyamat, kIdokorlatMs);
  if (folyamat.error() == QProcess::FailedToStart)
    return Futas::NemIndult;
  if (megszakitva)
    return Futas::Megszakitva;
  return vegzett && folyamat.exitCode() == 0 ? Futas::Rendben : Futas::Sikertelen;
}

// False when the answer is missing, unreadable or not a JSON object.
bool valaszOlvasas(const QString& fajl, TQvikValasz& valasz) {
  QFile f(fajl);
  return f.open(QIODevice::ReadOnly) && QvikValaszOlvasas(f.readAll(), valasz);
}

// A payment URL that is empty, or longer than the document keeps, makes
// no request.
QString valaszErtelmezes(const TQvikValasz& valasz, TQvikHivas& h) {
  // For an action other than generate_eam the result is the upper-cased status; for generate_eam
  // it is the URL, given only with the status RECEIVED.
  if (!valasz.Siker)
    return QString();
  const QString statusz = valasz.Statusz.toUpper();
  if (h.Akcio != QLatin1String("generate_eam"))
    return statusz;
  if (statusz != QLatin1String("RECEIVED"))
    return QString();
  h.PaymentReference = valasz.PaymentReference;
  if (h.PaymentReference.isEmpty())
    return QString();
  const QString url = QvikURLTisztitas(valasz.PaymentUrl);
  // The reference is cleared together with the refused URL, since the caller takes a filled
  // reference as success and would store it without a usable URL.
  if (url.isEmpty() || url.size() > QvikURLHossz) {
    h.PaymentReference.clear();
    return QString();
  }
  return url;
}

// With "QVIK files delete" at "0" the answer is kept in the "SSL" folder.
void valaszMegtartasa(const QString& valasz) {
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("QVIK files delete"), QStringLiteral("1")) == QLatin1String("1"))
    return;
  // The answer lies in a temporary folder that is deleted when QvikHivas returns, so it is copied
  // out; an old copy goes first because QFile::copy doesn't overwrite.
  const QString cel = KisegitoProgramUtvonal(QFileInfo(valasz).fileName());
  QFile::remove(cel);
  QFile::copy(valasz, cel);
}

bool referenciaTarolas(const QString& tabla, int bizonylatId, const QString& referencia, const QString& url) {
  try {
    // The condition on an empty PAYMENTREFERENCE protects a reference stored in the meantime: the
    // update then changes 0 rows, the result is false, and the new request doesn't replace the
    // stored one.
    Lekerdezes q(MainConnection);
    return q.ExecSQL(QStringLiteral("update ") + tabla +
                         QStringLiteral(" set PAYMENTREFERENCE=?, PAYMENTURL=?, BUILDNO=BUILDNO+1 "
                                        "where ID=? and coalesce(PAYMENTREFERENCE,'')=''"),
                     {referencia, url, bizonylatId}) == 1;
  } catch (const AdatbazisHiba& e) {
    // The reference in hand is kept: the retry runs on the connection the
    // program's answer brought back.
    if (e.kapcsolatMegszakadt())
      MegszakadtKapcsolatHelyreallitasa(e);
    return false;
  }
}

bool vanReferencia(const QString& tabla, int bizonylatId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select PAYMENTREFERENCE from ") + tabla + QStringLiteral(" where ID=?"), {bizonylatId});
  // A missing row counts as having a reference, so no request is made for a document that isn't
  // there.
  return q.Eof() || !q.AsString(QStringLiteral("PAYMENTREFERENCE")).trimmed().isEmpty();
}

void visszavonasUtan(const QString& ok, const QString& tabla, int bizonylatId) {
  // Only the two reasons below clear the columns; any other word leaves sql empty and the row as
  // it is. STORNO has no table and ends at the same check. BUILDNO goes up before a delete but not
  // before a modification.
  QString sql;
  if (ok == QLatin1String("BEFOREDELETE"))
    sql = QStringLiteral(" set PAYMENTURL=null, PAYMENTREFERENCE=null, BUILDNO=BUILDNO+1 where ID=?");
  else if (ok == QLatin1String("CANCELFORMODIFY"))
    sql = QStringLiteral(" set PAYMENTURL=null, PAYMENTREFERENCE=null where ID=?");
  if (sql.isEmpty() || tabla.isEmpty())
    return;
  try {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update ") + tabla + sql, {bizonylatId});
  } catch (const AdatbazisHiba&) {
  }
}

}  // namespace

bool QvikAzonositok(QString& tid, QString& titok, QString* hiba) {
  tid = QvikPartnerAzonosito();
  titok.clear();
  // Without an ID or a stored secret the result is false and hiba stays untouched; a text in hiba
  // means that reading the stored secret failed. Callers tell "not set up" from "failed" by this.
  // tid may be filled even when the result is false.
  if (tid.isEmpty() || BeallitasOlvas(QvikTitokKulcs, QString()).trimmed().isEmpty())
    return false;
  const TitokEredmeny e = QvikTitkosKulcs();
  if (!e.sikeres) {
    if (hiba)
      *hiba = e.hiba;
    return false;
  }
  titok = e.ertek.trimmed();
  return !titok.isEmpty();
}

QString QvikBackslashKettozes(const QString& ertek) {
  QString ki;
  for (qsizetype i = 0; i < ertek.size(); ++i) {
    if (ertek[i] == QLatin1Char('\\')) {
      // A doubled backslash is taken as one already escaped, so one and two backslashes both come
      // out as two, and three come out as four.
      if (i + 1 < ertek.size() && ertek[i + 1] == QLatin1Char('\\'))
        ++i;
      ki += QStringLiteral("\\\\");
    } else if (ertek[i] == QLatin1Char('"')) {
      ki += QStringLiteral("\\\"");
    } else {
      ki += ertek[i];
    }
  }
  return ki;
}

QString QvikJSONErtekKeszites(const QString& ertek, const QString& mezoNev) {
  const int korlat = bajtKorlat(mezoNev);
  // Escaping precedes the cut, so the limit counts the escaped form: a quotation mark uses 2
  // bytes.
  const QString s = QvikBackslashKettozes(ertek.trimmed());
  QString ki;
  qsizetype bajtok = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // An escape is kept or cut as a whole.
    const qsizetype hossz = s[i] == QLatin1Char('\\') && i + 1 < s.size() ? 2 : 1;
    const QString egyseg = s.mid(i, hossz);
    i += hossz - 1;
    if (hossz == 1 && !megtarthato(egyseg[0]))
      continue;
    const qsizetype meret = egyseg.toUtf8().size();
    // Stops at the first unit that doesn't fit instead of trying later, shorter ones: with a limit
    // of 70 and 69 bytes taken, an é of 2 bytes ends the text at 69.
    if (korlat > 0 && bajtok + meret > korlat)
      break;
    ki += egyseg;
    bajtok += meret;
  }
  return ki;
}

QString QvikHivas(TQvikHivas& h) {
  const QString cim = relayCim();
  const QString akcio = h.Akcio;
  // Clears what an earlier try left, so a filled reference afterwards belongs to this call. A
  // cancel keeps it, as there it is the input.
  if (akcio == QLatin1String("generate_eam"))
    h.PaymentReference.clear();
  if (cim.isEmpty()) {
    if (!h.Csendes)
      FigyelmeztetoUzenet(QStringLiteral("A QVik hívás nem lehetséges, mert a gép beállításai között nincs megadva a "
                                         "QVik szolgáltatás címe!"));
    return QString();
  }
  QTemporaryDir mappa(QDir::tempPath() + QStringLiteral("/lomvara-qvik-XXXXXX"));
  const QString keres = mappa.filePath(
      QStringLiteral("qvik-%1.xml").arg(QRandomGenerator::global()->bounded(999999999)));
  if (!mappa.isValid() || !keresIras(keres, keresTartalom(h))) {
    if (!h.Csendes)
      FigyelmeztetoUzenet(QStringLiteral("QVik hívás során a fájl (") + keres +
                          QStringLiteral(") létrehozása során hiba lépett fel!\rA fájl használatban van vagy a "
                                         "programnak nincs írási jogosultsága!"));
    return QString();
  }
  QStringList parameterek{QStringLiteral("method:POST"), QStringLiteral("bearer:*QVIK-JSON*"),
                          QStringLiteral("file:") + keres, QStringLiteral("url:") + cim};
  const QString ca = RegistryOlvas(false, kSzolgaltatasok, QStringLiteral("QVikCA"), QString()).trimmed();
  if (!ca.isEmpty())
    parameterek << QStringLiteral("cafile:") + ca;
  const Futas futas = kisegitoFuttatas(parameterek);
  // Comes before the outcome is looked at, so the request with the secret is deleted after a
  // failed or cancelled run too.
  QFile::remove(keres);
  const QString valaszUtvonal = valaszFajl(keres);
  if (futas == Futas::NemIndult) {
    if (!h.Csendes)
      FigyelmeztetoUzenet(QStringLiteral("QVik hívás során a Cashbook kommunikátor alkalmazás indítása nem sikerült"));
    return QString();
  }
  TQvikValasz valasz;
  // An answer counts only after exit code 0; a file left by a failed run isn't read.
  if (futas != Futas::Rendben || !valaszOlvasas(valaszUtvonal, valasz)) {
    if (!h.Csendes && futas != Futas::Megszakitva)
      FigyelmeztetoUzenet(QStringLiteral("QVik hívás során a fájl megnyitása nem sikerült: ") + valaszUtvonal +
                          QStringLiteral("\r\rEllenőrizze az internetkapcsolatot, valamint, hogy a tűzfal nem "
                                         "blokkolja-e a Cashbook kommunikátor (cbcomm) alkalmazást!"));
    return QString();
  }
  valaszMegtartasa(valaszUtvonal);
  return valaszErtelmezes(valasz, h);
}

bool QvikFizetesiKerelemGeneralas(const QString& tablaSzo, const QString& bizonylatszam, const QString& ugyfelId,
                                  double osszeg, int bizonylatId, bool csendes) {
  const QString tabla = dokumentumTabla(tablaSzo);
  TQvikHivas h;
  // Rounded to whole units before the check, so 0.4 becomes 0 and makes no request.
  h.Osszeg = static_cast<qint64>(KerekitesTizedesre(osszeg, 0));
  QString hiba;
  if (h.Osszeg <= 0 || tabla.isEmpty())
    return false;
  if (!QvikAzonositok(h.Tid, h.Titok, &hiba)) {
    if (!csendes && !hiba.isEmpty())
      FigyelmeztetoUzenet(hiba);
    return false;
  }
  if (vanReferencia(tabla, bizonylatId))
    return false;
  h.Akcio = QStringLiteral("generate_eam");
  h.Kozlemeny = (tabla == QLatin1String("SZAMLA") ? QStringLiteral("Számla ") : QStringLiteral("Díjbekérő ")) +
                bizonylatszam;
  h.Bizonylatszam = bizonylatszam;
  h.UgyfelId = ugyfelId;
  h.Csendes = csendes;
  QString url;
  // Each round asks for a new request until one gives a reference. In silent mode the first
  // failure ends the loop, because no question may be shown.
  for (;;) {
    url = QvikHivas(h);
    if (!h.PaymentReference.isEmpty())
      break;
    if (csendes || !IgenNemKerdes(QStringLiteral("A Qvik hívás (online QR kód generálás) nem sikerült!\r"
                                                 "Szeretné megpróbálni újra?"),
                                  kUjra))
      return false;
  }
  bool tarolva = false;
  // Each round writes the same reference again without another call to the service. The work is
  // done in the condition, so the body is empty and tarolva holds the last result.
  while (!(tarolva = referenciaTarolas(tabla, bizonylatId, h.PaymentReference, url)) && !csendes &&
         IgenNemKerdes(QStringLiteral("A Qvik hívás QR kódjának elmentése nem sikerült!\rSzeretné megpróbálni újra?"),
                       kUjra)) {
  }
  if (!tarolva) {
    // A later withdrawal reads the reference from the row, so a request that isn't stored there is
    // cancelled now, while h still has the reference. The outcome of the cancel isn't looked at,
    // and the result stays false.
    h.Akcio = QStringLiteral("cancel_eam");
    h.Csendes = true;
    QvikHivas(h);
  }
  return tarolva;
}

bool QvikFizetesiKerelemVisszavonas(const QString& ok, const QString& ertek, int bizonylatId, bool csendes) {
  const bool storno = ok == QLatin1String("STORNO");
  const QString tabla = storno ? QString() : dokumentumTabla(ertek);
  // For STORNO, ertek is the payment reference itself and no row is read or changed; otherwise it
  // is the table word and the reference comes from the row.
  QString referencia = storno ? ertek : QString();
  if (!storno) {
    if (tabla.isEmpty())
      return false;
    try {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select ID, PAYMENTREFERENCE from ") + tabla + QStringLiteral(" where ID=?"), {bizonylatId});
      if (q.RecordCount() != 1)
        return false;
      referencia = q.AsString(QStringLiteral("PAYMENTREFERENCE"));
    } catch (const AdatbazisHiba&) {
      if (!csendes)
        FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a Qvik fizetési azonosító visszahívása, próbálja újra!"));
      return false;
    }
  }
  // Nothing to withdraw counts as success, so the caller can go on.
  if (referencia.trimmed().isEmpty())
    return true;
  TQvikHivas h;
  QString szoveg;
  if (QvikAzonositok(h.Tid, h.Titok, &szoveg)) {
    h.Akcio = QStringLiteral("cancel_eam");
    h.PaymentReference = referencia;
    const QString statusz = QvikHivas(h);
    if (statusz == QLatin1String("CANCELLED") || statusz == QLatin1String("EXPIRED")) {
      visszavonasUtan(ok, tabla, bizonylatId);
      return true;
    }
    szoveg = QStringLiteral("A Qvik fizetési azonosító visszahívása nem sikerült!");
  } else if (szoveg.isEmpty()) {
    szoveg = QStringLiteral("A Qvik fizetési azonosító visszahívása nem sikerült, mert a Beállítások \\ Céges "
                            "címadatok ablakban nincs beállítva a Qvik azonosító!");
  }
  if (csendes)
    return false;
  // For these two reasons a failed withdrawal gives a message and false. For the others the user
  // may decide to go on: Yes gives true although the request wasn't withdrawn and the row keeps
  // its reference.
  if (ok == QLatin1String("CANCELFORMODIFY") || storno) {
    FigyelmeztetoUzenet(szoveg);
    return false;
  }
  const QString kerdes = ok == QLatin1String("BEFOREDELETE")
                             ? QStringLiteral("Biztosan törölni szeretné a bizonylatot úgy, hogy a Qvik fizetési "
                                              "folyamat nyitott marad? (nem ajánlott)")
                             : QStringLiteral("Biztosan folytatja?");
  return IgenNemKerdes(szoveg + QLatin1Char('\r') + kerdes, kUjra);
}

QByteArray QvikQRAdat(const QString& url) {
  return QByteArrayLiteral("\xEF\xBB\xBF") + Win1250ToUTF8(KodlapraAlakitas(url, "CP1250"));
}

QImage QvikQRKep(const QString& url) {
  const QList<QList<bool>> minta = QRMintaBajtokbol(QvikQRAdat(url), QRHibajavitas::L);
  if (minta.isEmpty())
    return QImage();
  // Four blank modules on each side make the quiet zone, and a module is 2 by 2 pixels. A
  // 33-module pattern gives n = 41, w = 82 and h = 109, so the code's square starts at 27 and the
  // band above it is left for the logo.
  const int n = static_cast<int>(minta.size()) + 8;
  const int w = 2 * n;
  const int h = qRound(4.0 * w / 3.0);
  QImage kep(w, h, QImage::Format_RGB32);
  kep.fill(Qt::white);
  QPainter p(&kep);
  const int kodTeteje = h - w;
  for (int y = 0; y < minta.size(); ++y)
    for (int x = 0; x < minta[y].size(); ++x)
      if (minta[y][x])
        p.fillRect(2 * (x + 4), kodTeteje + 2 * (y + 4), 2, 2, kSotet);
  const QPixmap logo = TKepTarForm::Kep(QStringLiteral("QVikLogo"));
  if (!logo.isNull()) {
    // Integer division: h = 109 gives a logo 27 pixels high, which fills the 27-pixel band. The
    // width follows the logo's own ratio, and without a logo the band stays white.
    const int logoMagassag = h / 4;
    const int logoSzelesseg = qRound(static_cast<double>(logo.width()) * logoMagassag / logo.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect((w - logoSzelesseg) / 2, (h - w - logoMagassag) / 2, logoSzelesseg, logoMagassag), logo);
  }
  p.setPen(QPen(kSotet, 0));
  p.setBrush(Qt::NoBrush);
  // An outline covers one pixel more than the given size, so the minus one keeps the right and
  // lower edges inside the picture.
  p.drawRect(0, 0, w - 1, h - 1);
  return kep;
}

bool QvikQRKodRajzolas(const QString& url, RiportElem& kep) {
  if (url.trimmed().isEmpty())
    return false;
  const QImage rajz = QvikQRKep(url.trimmed());
  if (rajz.isNull())
    return false;
  // A pixel is taken as 1/96 inch, so an 82-pixel picture is about 21.7 mm wide; a longer URL that
  // needs a bigger pattern gives a larger picture, not smaller modules.
  constexpr double kMmPerKeppont = 25.4 / 96;
  kep.kep = rajz;
  kep.aranyTartas = false;
  kep.hely.setSize(QSizeF(rajz.width() * kMmPerKeppont, rajz.height() * kMmPerKeppont));
  return true;
}

void QvikElokepFigyelmeztetes(const QString& paymentReference, const QString& devizanem, const QString& qvikJelzo,
                              double osszeg) {
  if (KerekitesTizedesre(osszeg, 0) <= 0 || qvikJelzo != QLatin1String("T") || !DevizanemForint(devizanem))
    return;
  const QString beallitas = QStringLiteral("QVIK fizetes elokep figyelmeztetes");
  if (RegistryOlvas(true, kBeallitasok, beallitas, QStringLiteral("1")) != QLatin1String("1"))
    return;
  if (QvikPartnerAzonosito().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Figyelem! Állítsa be a Beállítások \\ Céges címadatok menüpontban a cégéhez "
                                       "tartozó QVik azonosítót, mert ennek hiányában nem fog megjelenni a QR kód a "
                                       "bizonylatokon!"));
    return;
  }
  // Asked only while the document has no reference yet. No stores "0", which also turns off the
  // missing-ID warning above, as both stand behind the same setting.
  if (paymentReference.trimmed().isEmpty() &&
      !IgenNemKerdes(QStringLiteral("Az előkép tördelése csak tájékoztató jellegű, mivel a QVik fizetéshez tartozó QR "
                                    "kód csak a bizonylat véglegesítésekor kerül megjelenítésre!\rSzeretné, hogy ez a "
                                    "figyelmeztetés a jövőben is megjelenjen?"),
                     QStringLiteral("Figyelmeztetés"), QMessageBox::Yes))
    RegistryIr(true, kBeallitasok, beallitas, QStringLiteral("0"));
}
