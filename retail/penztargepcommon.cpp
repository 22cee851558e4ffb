/*
 * Turns a sale held in a working table into one text command for the fiscal cash register and
 * writes it to the serial port. Checking and printing both go through the same builder, which
 * reads the lines, maps VAT keys to register codes and adds footer, items and payment, stopping at
 * the first failure. The check discards the command it built, so printing reads the table again
 * and needs the rows still there. Results are judged from the write and the operator's answer, as
 * nothing is read back. The waits come from one shared timing object and keep the event loop
 * running.
 */
#include "retail/penztargepcommon.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sys/ioctl.h>
#include <vector>

#include "common/kodlap.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kElvalaszto = QStringLiteral("|");
const QString kSorvege = QStringLiteral("\r\n");
const QString kHibaEleje = QStringLiteral("***HIBA:");
const QString kKezziBevitel =
    QStringLiteral("Üsse be kézzel az eladást a pénztárgépbe (többféle ÁFA kulcs esetén ÁFA-gyűjtők szerint)!");
constexpr int kBaud = 9600;
// 8N1: a start bit, eight data bits and a stop bit on the line per byte.
constexpr int kBitBajtonkent = 10;

// One row per model, read both by the list of models and by the limit lookup, so a new model needs
// only a row here. Members are filled by position, so their order must match the table below.
struct TTipusKorlatok {
  const char* tipus;
  int maxBizonylatSor;
  int maxTermeknevKar;
  int maxLablecKarPerSor;
  int maxLablecSor;
};
const TTipusKorlatok kTipusok[] = {
    {"CASHBOX Base A240", 220, 36, 32, 12},
    {"CASHBOX Base GPS A265", 220, 36, 32, 12},
    {"FISCAT Neon+ A241", 220, 36, 32, 12},
};

// The value name is the model, a space and the suffix, for example "CASHBOX BASE A240 Port". The
// model is used exactly as given, so callers pass the upper-cased form; a missing value reads as
// empty.
QString tipusErtek(const QString& tipus, const char* utotag) {
  return RegistryOlvas(true, PenztargepSzekcio, tipus + QLatin1Char(' ') + QLatin1String(utotag), QString());
}

void figyelmeztetes(bool csendes, const QString& uzenet) {
  if (!csendes)
    FigyelmeztetoUzenet(uzenet);
}

// Only what the Windows-1250 code page holds reaches the register ("?" in
// place of the rest); the wire carries it as UTF-8.
QString kodlapSzerint(const QString& szoveg) {
  return KodlaprolAlakitas(KodlapraAlakitas(szoveg, "CP1250"), "CP1250");
}

// Goes through a 64-bit integer because formatting the double directly would use six significant
// digits, turning 1234567 into "1.23457e+06".
QString egeszSzoveg(double ertek) { return QString::number(qint64(KerekitesEgeszre(ertek))); }

// The significant decimals (at most the given ones), decimal comma, no
// trailing zeros, whatever the locale.
QString mennyisegSzoveg(double mennyiseg, quint8 tizedes) {
  const int d = TizedesjegyekSzama(tizedes, mennyiseg);
  QString s = QString::number(KerekitesTizedesre(mennyiseg, quint8(d)), 'f', d);
  // Zeros are chopped only behind a decimal point; without this test a quantity of 10 would become
  // "1". A value of 1.50 comes out as "1,5".
  if (s.contains(QLatin1Char('.'))) {
    while (s.endsWith(QLatin1Char('0')))
      s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
      s.chop(1);
  }
  return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Whole means no significant decimal among the first nine.
bool egesz(double ertek) { return TizedesjegyekSzama(9, ertek) == 0; }

// Filled by position in tetelekOlvasasa, so a member added or moved here must be moved there too.
// The two prices are both gross: origAr before the discount, ar after it.
struct TTetel {
  QString nev;
  QString mee;
  double mennyiseg = 0;
  double origAr = 0;
  double ar = 0;
  double kedvezmeny = 0;
  int afakod = 0;
};

// Appends the rows in id order, which becomes the order on the receipt. On false the vector must
// not be used, as the reading did not complete.
bool tetelekOlvasasa(const QString& tabla, std::vector<TTetel>& tetelek) {
  return HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    q.Open(QStringLiteral("select termeknev,mee,mennyiseg,origegysegarbrutto,egysegarbrutto,kedvezmeny,afakod from ") +
           tabla + QStringLiteral(" order by id"));
    for (; !q.Eof(); q.Next())
      tetelek.push_back({q.AsString(QStringLiteral("termeknev")), q.AsString(QStringLiteral("mee")),
                         q.AsFloat(QStringLiteral("mennyiseg")), q.AsFloat(QStringLiteral("origegysegarbrutto")),
                         q.AsFloat(QStringLiteral("egysegarbrutto")), q.AsFloat(QStringLiteral("kedvezmeny")),
                         q.AsInteger(QStringLiteral("afakod"))});
  });
}

struct TAfaSor {
  int afakod;
  double kulcs;
  QString hosszuNev;
  QString gyujto;
};

// The register's technical code of every VAT key on the sale; false after
// the warning when a key cannot be sent.
bool technikaiKodok(const TPenztargepNyugta& nyugta, bool csendes, std::map<int, QString>& kodok) {
  std::vector<TAfaSor> sorok;
  // One row per VAT key in use on the sale, so a collector missing from the settings matters only
  // when this sale needs it.
  const bool olvasva = HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    q.Open(QStringLiteral("select szt.afakod,a.kulcs,a.hosszunev,a.pgepgyujto,sum(szt.afa) from ") + nyugta.TetelTabla +
           QStringLiteral(" szt, afakulcs a where szt.afakod=a.id group by szt.afakod,a.kulcs,a.hosszunev,a.pgepgyujto "
                          "order by a.pgepgyujto,a.kulcs,szt.afakod"));
    for (; !q.Eof(); q.Next())
      sorok.push_back({q.AsInteger(QStringLiteral("afakod")), q.AsFloat(QStringLiteral("kulcs")),
                       q.AsString(QStringLiteral("hosszunev")), q.AsString(QStringLiteral("pgepgyujto"))});
  });
  if (!olvasva) {
    figyelmeztetes(csendes, QStringLiteral("Nem sikerült az ÁFA gyűjtők technikai kódjának megállapítása!"));
    return false;
  }
  // Each line of the list is a field after "|", so a collector is looked
  // for at a line's start.
  QString lista = tipusErtek(nyugta.Tipus, "AFAgyujtotechnikaikodok");
  // "A:31" and "B:32" on two lines become "|A:31|B:32|". The added bars at both ends let the first
  // and last entries be found like the others, and upper case makes the match independent of how
  // the letters were typed.
  lista = kElvalaszto + lista.replace(kSorvege, kElvalaszto).trimmed().toUpper() + kElvalaszto;
  std::map<QString, QString> kodKulcsa;
  for (const TAfaSor& sor : sorok) {
    const QString gyujto = sor.gyujto.toUpper().trimmed();
    if (gyujto.isEmpty()) {
      figyelmeztetes(csendes, QStringLiteral("A pénztárgépes gyűjtő nincs megadva az ÁFA kulcshoz: ") + sor.hosszuNev);
      return false;
    }
    // The leading bar and the colon bound the name, so collector "A" does not match inside an
    // entry for "AA".
    const qsizetype hely = lista.indexOf(kElvalaszto + gyujto + QLatin1Char(':'));
    if (hely < 0) {
      figyelmeztetes(csendes, QStringLiteral("A pénztárgépes gyűjtőhöz nem rendelt technikai kódot a pénztárgép "
                                             "beállításokban! Pénztárgépgyűjtő: ") +
                                  gyujto);
      return false;
    }
    // Skips the bar, the name and the colon. In "|A:31|" the hit is at 0 and the name is 1 long,
    // so the code starts at 3 and runs up to the bar at 5, giving "31".
    const qsizetype kezdet = hely + gyujto.size() + 2;
    const QString kod = lista.mid(kezdet, lista.indexOf(kElvalaszto, kezdet) - kezdet);
    const QString kulcs = SzamFormazas(sor.kulcs, 2);
    // emplace keeps the first rate seen for a code. Several keys may share a code while their
    // rates agree, but code 31 for both 27% and 5% refuses the sale, since the register could not
    // tell them apart. Rates are compared as formatted text, not as doubles.
    const auto [korabbi, uj] = kodKulcsa.emplace(kod, kulcs);
    if (!uj && korabbi->second != kulcs) {
      figyelmeztetes(csendes, QStringLiteral("A pénztárgépbeállításainál megadott ÁFA gyűjtő technikai kódok nincsenek "
                                             "összhangban a bizonylaton megadott ÁFA kulcsokkal!"));
      return false;
    }
    kodok[sor.afakod] = kod;
  }
  return true;
}

// Gives the line count followed by that many fields: "Köszönjük" and "Viszlát" on two lines give
// "2|Köszönjük|Viszlát|". An empty footer gives "0|", and lines beyond the model's limit are
// dropped without a warning.
QString lablecMezok(const QString& tipus) {
  QString lablec = tipusErtek(tipus, "Lablec");
  int n = int(lablec.count(kSorvege));
  if (!lablec.isEmpty()) {
    // The text is stored without a final line break, so the last line is counted by adding one.
    lablec += kSorvege;
    ++n;
  }
  n = std::min(n, PenztargepKorlat(tipus, QStringLiteral("MAXLABLECSOR")));
  QString mezok = QString::number(n) + kElvalaszto;
  // Bars typed by the user go first; once the line breaks have become bars, they would split a
  // line in two. Below, value(i) yields an empty string for an absent line, which keeps the number
  // of fields equal to the count already written.
  const QStringList sorok = lablec.remove(kElvalaszto).replace(kSorvege, kElvalaszto).trimmed().split(kElvalaszto);
  const int hossz = PenztargepKorlat(tipus, QStringLiteral("MAXLABLECKARPERSOR"));
  for (int i = 0; i < n; ++i)
    mezok += kodlapSzerint(PenztargepMezoTisztitas(sorok.value(i).left(hossz), kElvalaszto, true)) + kElvalaszto;
  return mezok;
}

// Both pointers refer to string literals, so copies stay valid after the table they came from is
// gone. The code goes into the returned failure text, the message to the operator.
struct TSorHiba {
  const char* kod;
  const char* uzenet;
};

// The line's five fields, or its failure.
bool tetelMezok(const TTetel& t, const QString& tipus, const std::map<int, QString>& kodok, quint8 tizedes,
                QString& mezok, TSorHiba& hiba) {
  // The first true row wins, so the order decides which code is reported. A quantity of -1.2345 is
  // reported as negative rather than as having too many decimals, and only the negative codes let
  // PenztargepNyugtaEllenorzes offer a sale without the register.
  const std::pair<bool, TSorHiba> ellenorzesek[] = {
      {t.mennyiseg < 0,
       {"MINUSZOS_MENNYISEG", "A pénztárgép nem engedi a mínuszos mennyiség megadását, a mennyiségnek mindig pozitív "
                              "számnak kell lennie!"}},
      {TizedesjegyekSzama(9, t.mennyiseg) > 3,
       {"MENNYISEG_TIZEDES_TULNAGY", "A pénztárgép maximum 3 tizedesig engedi a mennyiség megadását, módosítsa a "
                                     "mennyiséget ennek megfelelően!"}},
      {t.origAr < 0,
       {"MINUSZOS_EGYSEGAR", "A pénztárgép nem engedi a mínuszos egységár megadását, az egységárnak mindig pozitív "
                             "számnak kell lennie!"}},
      {!egesz(t.origAr),
       {"ORIGEGYSEGARBRUTTO_TORTSZAM", "A pénztárgép nem engedi a tört számok megadását, így a kiinduló bruttó "
                                       "egységár csak egész szám lehet!"}},
      {!egesz(t.ar),
       {"EGYSEGARBRUTTO_TORTSZAM", "A pénztárgép nem engedi a tört számok megadását, így a kedvezményes bruttó "
                                   "egységár csak egész szám lehet!"}},
  };
  for (const auto& [hibas, h] : ellenorzesek)
    if (hibas) {
      hiba = h;
      return false;
    }
  QString nev = t.nev.trimmed();
  const QString mee = t.mee.trimmed();
  // Units other than pieces are put before the name, as in "(KG) Alma". This happens before the
  // cut, so the prefix uses up part of the name limit and the end of a long name is lost, not the
  // unit.
  if (!QStringList{QStringLiteral("DB"), QStringLiteral("DB."), QStringLiteral("DARAB")}.contains(mee.toUpper()))
    nev = QLatin1Char('(') + mee + QStringLiteral(") ") + nev;
  nev = PenztargepMezoTisztitas(nev.left(PenztargepKorlat(tipus, QStringLiteral("MAXTERMEKNEVKAR"))), kElvalaszto, true);
  const auto kod = kodok.find(t.afakod);
  if (kod == kodok.end()) {
    hiba = {"ISMERETLEN_AFA_TECHNKAIKOD", "Nem sikerült a bizonylat tétel ÁFA gyűjtő technikai kódjának megállapítása!"};
    return false;
  }
  const QString mennyiseg = mennyisegSzoveg(t.mennyiseg, tizedes);
  const QString ar = egeszSzoveg(t.origAr);
  mezok = kodlapSzerint(nev) + kElvalaszto + kod->second + kElvalaszto;
  // A zero price is not sent as 0: the price field becomes 1 and the last field M100. Returning
  // here also skips the discount limits below.
  if (ar == QLatin1String("0")) {
    mezok += QStringLiteral("1|") + mennyiseg + QStringLiteral("|M100|");
    return true;
  }
  mezok += ar + kElvalaszto + mennyiseg + kElvalaszto;
  // The percentage only selects the letter and is checked against the limits; the amount sent
  // comes from the two prices. With 1000 before, 900 after, quantity 2 and a 10% discount the line
  // ends "1000|2|D200|". A negative percentage is a surcharge and gives "I"; zero leaves the field
  // empty.
  const double kedvezmeny = KerekitesTizedesre(t.kedvezmeny, 2);
  if (kedvezmeny > 100) {
    hiba = {"KEDVEZMENY_NEMMEGFELELO", "A kedvezmény nem lehet 100%-nál nagyobb!"};
    return false;
  }
  if (kedvezmeny < -100) {
    hiba = {"FELAR_NEMMEGFELELO", "A felár nem lehet 100%-nál nagyobb!"};
    return false;
  }
  if (kedvezmeny != 0)
    mezok += (kedvezmeny > 0 ? QLatin1Char('D') : QLatin1Char('I')) +
             egeszSzoveg(std::fabs((t.origAr - t.ar) * t.mennyiseg));
  mezok += kElvalaszto;
  return true;
}

// The payment code and, for cash and card, the total.
QString fizetesMezok(const QString& fizmodNev, double osszesen) {
  const QString nev = fizmodNev.toUpper().trimmed();
  const QStringList keszpenz{QStringLiteral("KÉSZPÉNZ"), QStringLiteral("KÉSZP."), QStringLiteral("KP"),
                             QStringLiteral("KP."),      QStringLiteral("CASH"),   QStringLiteral("KÉZPÉNZ")};
  const QStringList kartya{QStringLiteral("BANKKÁRTYA"), QStringLiteral("KÁRTYA"),   QStringLiteral("BANKKÁRTYÁS"),
                           QStringLiteral("KÁRTYÁS"),    QStringLiteral("BANKCARD"), QStringLiteral("CARD")};
  if (keszpenz.contains(nev))
    return QStringLiteral("P|") + egeszSzoveg(osszesen) + kElvalaszto;
  if (kartya.contains(nev))
    return QStringLiteral("N|") + egeszSzoveg(osszesen) + kElvalaszto;
  const std::pair<const char*, const char*> utalvanyok[] = {
      {"ERZSÉBET", "O1"}, {"SZÉCH", "O2"},     {"AJÁNDÉK", "O3"}, {"HŰSÉG", "O4"},
      {"SMARTCARD", "O5"}, {"GÖNGY", "O6"},     {"KUPON", "O6"},   {"VOUCHER", "O6"},
  };
  for (const auto& [resz, kod] : utalvanyok)
    if (nev.contains(QString::fromUtf8(resz)))
      return QLatin1String(kod) + kElvalaszto;
  return QStringLiteral("O8|");
}

// Runs the window messages until the condition holds (looked at every
// 10 ms and at each signal connected to the loop), the time is up or the
// program is closing.
void esemenyekkelVar(int ms, QEventLoop& hurok, const std::function<bool()>& kesz) {
  // Checked before the loop starts, because quit() has no effect on a loop that is not yet running
  // and the wait would last until the next look.
  if (kesz && kesz())
    return;
  QTimer figyelo;
  if (kesz) {
    QObject::connect(&figyelo, &QTimer::timeout, &hurok, [&] {
      if (kesz())
        hurok.quit();
    });
    figyelo.start(10);
  }
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &hurok, &QEventLoop::quit);
  QTimer::singleShot(ms, &hurok, &QEventLoop::quit);
  // Events are dispatched here, so other handlers of the program can run before this returns;
  // callers must allow for that.
  hurok.exec();
}

// Adds a Hungarian description to Qt's own text for the listed errors and gives Qt's text alone
// for the others. It reads the port's current error, so it must be called before another operation
// replaces it.
QString portHibaLeiras(const QSerialPort& port) {
  const std::pair<QSerialPort::SerialPortError, const char*> leirasok[] = {
      {QSerialPort::DeviceNotFoundError, "a port nem található"},
      {QSerialPort::PermissionError, "a port nem nyitható meg: nincs hozzá jogosultság, vagy más program használja"},
      {QSerialPort::OpenError, "a port már meg van nyitva"},
      {QSerialPort::WriteError, "írási hiba"},
      {QSerialPort::ResourceError, "a port elérhetetlenné vált"},
      {QSerialPort::UnsupportedOperationError, "a port nem támogatja a beállítást"},
      {QSerialPort::TimeoutError, "időtúllépés"},
  };
  for (const auto& [hiba, leiras] : leirasok)
    if (port.error() == hiba)
      return QString::fromUtf8(leiras) + QStringLiteral(": ") + port.errorString();
  return port.errorString();
}

bool portBeallitas(QSerialPort& port) {
  // The chain stops at the first refused setting, so the port's error still describes that one.
  return port.setBaudRate(kBaud) && port.setDataBits(QSerialPort::Data8) && port.setParity(QSerialPort::NoParity) &&
         port.setStopBits(QSerialPort::OneStop) && port.setFlowControl(QSerialPort::NoFlowControl);
}

// The bytes left Qt's buffer and the driver's queue; a line that hung up
// (the queue cannot be asked) gives its error.
bool kiurult(const QSerialPort& port, QString& hiba) {
  if (port.bytesToWrite() > 0)
    return false;
  int sorban = 0;
  if (::ioctl(int(port.handle()), TIOCOUTQ, &sorban) != 0) {
    hiba = QStringLiteral("a port elérhetetlenné vált: ") + QString::fromLocal8Bit(std::strerror(errno));
    return true;
  }
  return sorban == 0;
}

// Writes the bytes and waits until they left, at most for their line time
// and the reserve; on failure the description.
bool kiiras(QSerialPort& port, const QByteArray& bajtok, QString& hiba) {
  if (port.write(bajtok) != bajtok.size()) {
    hiba = portHibaLeiras(port);
    return false;
  }
  // Rounded up to whole milliseconds: 100 bytes are 1000 bits, 104.17 ms at 9600 baud, so 105.
  // With the default reserve the wait ends after 2105 ms at the latest. The size is that of the
  // UTF-8 bytes, in which an accented letter takes two.
  const qint64 vonalIdoMs = (bajtok.size() * kBitBajtonkent * 1000 + kBaud - 1) / kBaud;
  QEventLoop hurok;
  // This signal tells only that bytes left Qt's buffer. The driver may still hold them, which is
  // why the queue is asked here and again by the periodic look.
  QObject::connect(&port, &QSerialPort::bytesWritten, &hurok, [&] {
    if (kiurult(port, hiba))
      hurok.quit();
  });
  QObject::connect(&port, &QSerialPort::errorOccurred, &hurok, [&](QSerialPort::SerialPortError e) {
    if (e != QSerialPort::NoError)
      hurok.quit();
  });
  esemenyekkelVar(int(vonalIdoMs) + PenztargepIdozites().KiirasTartalekMs, hurok, [&] { return kiurult(port, hiba); });
  // The loop does not say why it ended, so the cause is worked out here: a port error first, then
  // a failed queue query, and a timeout only if bytes are still waiting.
  if (port.error() != QSerialPort::NoError)
    hiba = portHibaLeiras(port);
  else if (hiba.isEmpty() && !kiurult(port, hiba))
    hiba = QStringLiteral("a pénztárgép nem vette át az adatokat (időtúllépés)");
  return hiba.isEmpty();
}

}  // namespace

QStringList PenztargepTipusok() {
  QStringList l;
  for (const TTipusKorlatok& t : kTipusok)
    l << QString::fromUtf8(t.tipus);
  return l;
}

QString BeallitottPenztargep() {
  return RegistryOlvas(true, PenztargepSzekcio, QStringLiteral("Tipus"), QString()).trimmed().toUpper();
}

int PenztargepKorlat(const QString& tipus, const QString& korlatNev) {
  for (const TTipusKorlatok& t : kTipusok) {
    // Both sides are upper-cased because the stored model is in upper case while the table keeps
    // the display form.
    if (QString::fromUtf8(t.tipus).toUpper() != tipus.toUpper())
      continue;
    const std::pair<const char*, int> korlatok[] = {{"MAXBIZONYLATSOR", t.maxBizonylatSor},
                                                     {"MAXTERMEKNEVKAR", t.maxTermeknevKar},
                                                     {"MAXLABLECKARPERSOR", t.maxLablecKarPerSor},
                                                     {"MAXLABLECSOR", t.maxLablecSor}};
    for (const auto& [nev, ertek] : korlatok)
      if (korlatNev == QLatin1String(nev))
        return ertek;
  }
  // With a line limit of 0, PenztargepNyugtaParancs refuses a receipt for an unknown model,
  // however few lines it has.
  return 0;
}

QString PenztargepMezoTisztitas(const QString& szoveg, const QString& elvalaszto, bool vezerlokEltavolitasa) {
  QString s = szoveg;
  if (vezerlokEltavolitasa)
    s.removeIf([](QChar c) { return c.unicode() < 32; });
  // Removing the separator last matters when it is longer than one character: a control character
  // between its parts would hide it, and taking that out afterwards would put it together again.
  if (!elvalaszto.isEmpty())
    s.remove(elvalaszto);
  return s;
}

QString PenztargepNyugtaParancs(const TPenztargepNyugta& nyugta, bool csendes) {
  std::vector<TTetel> tetelek;
  if (!tetelekOlvasasa(nyugta.TetelTabla, tetelek) || tetelek.empty()) {
    figyelmeztetes(csendes, QStringLiteral("Adjon meg a nyugtán legalább 1 tételt!"));
    return QString();
  }
  const int maxSor = PenztargepKorlat(nyugta.Tipus, QStringLiteral("MAXBIZONYLATSOR"));
  if (qsizetype(tetelek.size()) > maxSor) {
    figyelmeztetes(csendes, QStringLiteral("A pénztárgépes nyugtán maximum ") + QString::number(maxSor) +
                                QStringLiteral(" termék szerepelhet!"));
    return QString();
  }
  std::map<int, QString> kodok;
  if (!technikaiKodok(nyugta, csendes, kodok))
    return QString();
  // The order is fixed: header, SLD, footer count and lines, number of items, the items with five
  // fields each, then payment. The item count is written before the items are checked, which works
  // because one bad item discards the whole command.
  QString parancs = PenztargepNevterFejlec + QStringLiteral("|SLD|||") + lablecMezok(nyugta.Tipus) +
                    QStringLiteral("|||") + QString::number(tetelek.size()) + kElvalaszto;
  for (const TTetel& t : tetelek) {
    QString mezok;
    TSorHiba hiba{};
    if (!tetelMezok(t, nyugta.Tipus, kodok, nyugta.MennyisegTizedes, mezok, hiba)) {
      figyelmeztetes(csendes, QString::fromUtf8(hiba.uzenet));
      return kHibaEleje + QLatin1String(hiba.kod) + QStringLiteral("***");
    }
    parancs += mezok;
  }
  return parancs + fizetesMezok(nyugta.FizmodNev, nyugta.Osszesen);
}

QString PenztargepTesztParancs() { return PenztargepNevterFejlec + QStringLiteral("|PEJ|4|||"); }

bool PenztargepParancsKuldes(const QString& parancs, const QString& tipus, bool csakEllenorzes) {
  // The port is read from the settings on each call, so it must have been stored before a test or
  // a sale is sent.
  const QString portNev = tipusErtek(tipus, "Port").trimmed();
  if (portNev.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A pénztárgép portja nincs beállítva!"));
    return false;
  }
  if (!csakEllenorzes && parancs.trimmed().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Hiányzó / érvénytelen pénztárgép parancs!"));
    return false;
  }
  QSerialPort port;
  port.setPortName(portNev);
  // Opened for writing only, as no answer is expected. A successful open shows that the device
  // exists and is free, not that a register is listening.
  if (!port.open(QIODevice::WriteOnly)) {
    FigyelmeztetoUzenet(QStringLiteral("A pénztárgép nem elérhető! (Részletek: ") + portHibaLeiras(port) +
                        QStringLiteral(")!"));
    return false;
  }
  QString uzenet;
  QString hiba;
  if (!portBeallitas(port))
    uzenet = QStringLiteral("A pénztárgép portjának (") + portNev +
             QStringLiteral(") beállítása nem sikerült! (Részletek: ") + portHibaLeiras(port) + QStringLiteral(")!");
  else if (!csakEllenorzes && !kiiras(port, parancs.toUtf8(), hiba))
    uzenet = QStringLiteral("Nem sikerült a pénztárgéppel történő kommunikáció (Részletek: ") + hiba +
             QStringLiteral(")!");
  // What did not leave is dropped, so that closing does not wait for it.
  if (!uzenet.isEmpty() && port.isOpen())
    port.clear(QSerialPort::Output);
  // Closed before the warning, so the port is not held while the operator reads the message.
  port.close();
  if (!uzenet.isEmpty()) {
    FigyelmeztetoUzenet(uzenet);
    return false;
  }
  return true;
}

bool PenztargepNyomtatasVisszaigazolas(const QString& kerdes) {
  QEventLoop hurok;
  // Without a condition the whole waiting time passes, unless the program closes, and the windows
  // stay responsive meanwhile.
  esemenyekkelVar(PenztargepIdozites().NyomtatasVarakozasMs, hurok, {});
  // Enter answers Yes: No sends the operator to key the sale in by hand,
  // a second receipt when the register did print it.
  return IgenNemKerdes(kerdes, QStringLiteral("Kérdés"), QMessageBox::Yes);
}

TPenztargepIdozites& PenztargepIdozites() {
  // One object for the whole program, returned by reference, so a changed value applies from the
  // next wait on.
  static TPenztargepIdozites idozites;
  return idozites;
}

TPenztargepEllenorzes PenztargepNyugtaEllenorzes(const TPenztargepNyugta& nyugta) {
  const QString parancs = PenztargepNyugtaParancs(nyugta, false);
  if (!parancs.contains(kHibaEleje))
    return TPenztargepEllenorzes::Rendben;
  // Only a negative quantity or unit price leads to the offer to save without the register. The
  // other line failures refuse the sale, as their warning tells the operator what to correct.
  if (parancs.contains(QLatin1String("***HIBA:MINUSZOS_MENNYISEG***")) ||
      parancs.contains(QLatin1String("***HIBA:MINUSZOS_EGYSEGAR***")))
    return IgenNemKerdes(QStringLiteral("Szeretné rögzíteni ezt az eladást pénztárgép kapcsolat nélkül?"),
                         QStringLiteral("Kérdés"))
               ? TPenztargepEllenorzes::KapcsolatNelkul
               : TPenztargepEllenorzes::Elutasitva;
  return TPenztargepEllenorzes::Elutasitva;
}

// A failure text is never sent: the register would print it.
void PenztargepNyugtaNyomtatas(const TPenztargepNyugta& nyugta, bool kapcsolatNelkul) {
  // Nothing is built or sent in this case; the operator only gets the instruction to key the sale
  // in.
  if (kapcsolatNelkul) {
    FigyelmeztetoUzenet(kKezziBevitel);
    return;
  }
  const QString parancs = PenztargepNyugtaParancs(nyugta, false);
  // Evaluated left to right: a command is sent only if it was built, and the question is asked
  // only if the sending succeeded. Whichever step fails, the sale is already saved, so each ends
  // in the instruction to key it in by hand.
  if (parancs.trimmed().isEmpty() || parancs.contains(kHibaEleje) ||
      !PenztargepParancsKuldes(parancs, nyugta.Tipus, false) ||
      !PenztargepNyomtatasVisszaigazolas(QStringLiteral("Kinyomtatta a pénztárgép a nyugtát?")))
    FigyelmeztetoUzenet(QStringLiteral("A nyugta nyomtatása nem sikerült! ") + kKezziBevitel);
}
