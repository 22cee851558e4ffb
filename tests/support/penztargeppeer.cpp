#include "tests/support/penztargeppeer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTest>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "retail/penztargepcommon.h"

namespace {

constexpr int kMaxLablecSor = 12;
constexpr int kMaxLablecKar = 32;
constexpr int kMaxTetel = 220;
constexpr int kMaxNevKar = 36;

bool illeszkedik(const char* minta, const QString& s) {
  return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(minta))).match(s).hasMatch();
}

// The limits and number forms a register of the supported models takes;
// the first breach, or empty.
QString sldHiba(const PenztargepPeer::Parancs& p) {
  if (p.lablec.size() > kMaxLablecSor)
    return QStringLiteral("túl sok láblécsor");
  for (const QString& sor : p.lablec)
    if (sor.size() > kMaxLablecKar)
      return QStringLiteral("túl hosszú láblécsor");
  if (p.tetelek.empty() || p.tetelek.size() > size_t(kMaxTetel))
    return QStringLiteral("tételszám");
  for (const PenztargepPeer::Tetel& t : p.tetelek) {
    if (t.nev.size() > kMaxNevKar)
      return QStringLiteral("túl hosszú terméknév");
    if (!illeszkedik("[0-9]{1,2}", t.kod))
      return QStringLiteral("gyűjtőkód");
    if (!illeszkedik("[1-9][0-9]*", t.ar))
      return QStringLiteral("egységár");
    if (!illeszkedik("[0-9]+(,[0-9]{1,3})?", t.mennyiseg))
      return QStringLiteral("mennyiség");
    if (!illeszkedik("|[DI][0-9]+|M100", t.kedvezmeny))
      return QStringLiteral("kedvezmény");
  }
  if (!illeszkedik("P|N|O[1-6]|O8", p.fizetes))
    return QStringLiteral("fizetés");
  if ((p.fizetes == QLatin1String("P") || p.fizetes == QLatin1String("N")) && !illeszkedik("[0-9]+", p.osszeg))
    return QStringLiteral("összeg");
  return QString();
}

// The fields of a receipt from the front of the complete fields: how many
// it takes, 0 while some are still to come, -1 for a malformed text.
int sldMezok(const QStringList& f, PenztargepPeer::Parancs& p) {
  const auto van = [&](qsizetype i) { return i < f.size(); };
  if (!van(4))
    return 0;
  bool szam = false;
  const int n = f[4].toInt(&szam);
  if (!f[2].isEmpty() || !f[3].isEmpty() || !szam || n < 0)
    return -1;
  const qsizetype tetelSzamHely = 5 + n + 3;
  if (!van(tetelSzamHely))
    return 0;
  const int c = f[tetelSzamHely].toInt(&szam);
  if (!szam || c < 0 || !f[5 + n].isEmpty() || !f[6 + n].isEmpty() || !f[7 + n].isEmpty())
    return -1;
  const qsizetype fizetesHely = tetelSzamHely + 1 + 5 * qsizetype(c);
  if (!van(fizetesHely))
    return 0;
  const bool osszeggel = f[fizetesHely] == QLatin1String("P") || f[fizetesHely] == QLatin1String("N");
  if (osszeggel && !van(fizetesHely + 1))
    return 0;
  p.nev = QStringLiteral("SLD");
  p.lablec = f.mid(5, n);
  for (qsizetype i = tetelSzamHely + 1; i < fizetesHely; i += 5)
    p.tetelek.push_back({f[i], f[i + 1], f[i + 2], f[i + 3], f[i + 4]});
  p.fizetes = f[fizetesHely];
  if (osszeggel)
    p.osszeg = f[fizetesHely + 1];
  return int(fizetesHely + (osszeggel ? 2 : 1));
}

}  // namespace

PenztargepPeer::PenztargepPeer(Mod mod, int bontasBajt) : m_mod(mod), m_bontasBajt(bontasBajt) {
  m_mester = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (m_mester < 0 || ::grantpt(m_mester) != 0 || ::unlockpt(m_mester) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return;
  }
  m_port = QString::fromLocal8Bit(::ptsname(m_mester));
  // The stand-in holds the slave open, so the master never reads a hang-up
  // between the program's sends.
  m_szolga = ::open(::ptsname(m_mester), O_RDWR | O_NOCTTY);
  termios t{};
  ::tcgetattr(m_szolga, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(m_szolga, TCSANOW, &t);
  ::fcntl(m_mester, F_SETFL, ::fcntl(m_mester, F_GETFL) | O_NONBLOCK);
  if (m_mod == Mod::NemOlvas) {
    ::tcflow(m_szolga, TCOOFF);
    return;
  }
  m_ertesito = new QSocketNotifier(m_mester, QSocketNotifier::Read, this);
  connect(m_ertesito, &QSocketNotifier::activated, this, [this] { olvasas(); });
}

PenztargepPeer::~PenztargepPeer() {
  delete m_ertesito;
  if (m_szolga >= 0)
    ::close(m_szolga);
  if (m_mester >= 0)
    ::close(m_mester);
}

void PenztargepPeer::olvasas() {
  char puffer[4096];
  ssize_t n;
  while ((n = ::read(m_mester, puffer, sizeof puffer)) > 0) {
    m_fogadott.append(puffer, n);
    m_feldolgozatlan.append(puffer, n);
  }
  if (m_mod == Mod::Bontas && m_fogadott.size() >= m_bontasBajt) {
    bontas();
    return;
  }
  feldolgozas();
}

// The line drops: what came after the limit never arrived, and a command
// begun stays unfinished.
void PenztargepPeer::bontas() {
  const qsizetype tobblet = m_fogadott.size() - m_bontasBajt;
  m_fogadott.chop(tobblet);
  m_feldolgozatlan.chop(tobblet);
  delete m_ertesito;
  m_ertesito = nullptr;
  ::close(m_mester);
  ::close(m_szolga);
  m_mester = m_szolga = -1;
  feldolgozas();
  if (!m_feldolgozatlan.isEmpty())
    m_parancsok.push_back({QString(), {}, {}, QString(), QString(), QStringLiteral("hiányos")});
  m_feldolgozatlan.clear();
}

void PenztargepPeer::feldolgozas() {
  while (!m_feldolgozatlan.isEmpty()) {
    QStringList f;
    for (const QByteArray& mezo : m_feldolgozatlan.split('|'))
      f << QString::fromUtf8(mezo);
    f.removeLast();  // the text after the last separator is not complete yet
    Parancs p;
    int hossz = 0;
    if (!f.isEmpty() && f[0] != PenztargepNevterFejlec) {
      hossz = -1;
    } else if (f.size() > 1 && f[1] == QLatin1String("PEJ")) {
      if (f.size() < 5)
        return;
      hossz = f[2] == QLatin1String("4") && f[3].isEmpty() && f[4].isEmpty() ? 5 : -1;
      p.nev = QStringLiteral("PEJ");
    } else if (f.size() > 1 && f[1] == QLatin1String("SLD")) {
      hossz = sldMezok(f, p);
      if (hossz == 0)
        return;
      if (hossz > 0)
        p.hiba = sldHiba(p);
    } else if (f.size() > 1) {
      hossz = -1;
    } else {
      return;
    }
    if (hossz < 0) {
      m_parancsok.push_back({QString(), {}, {}, QString(), QString(), QStringLiteral("ismeretlen parancs")});
      m_feldolgozatlan.clear();
      return;
    }
    qsizetype bajtok = 0;
    for (int i = 0; i < hossz; ++i)
      bajtok = m_feldolgozatlan.indexOf('|', bajtok) + 1;
    m_feldolgozatlan.remove(0, bajtok);
    m_parancsok.push_back(p);
    if (p.hiba.isEmpty() && m_mod != Mod::NincsPapir)
      nyomtatas(p);
  }
}

void PenztargepPeer::nyomtatas(const Parancs& p) {
  if (p.nev == QLatin1String("PEJ")) {
    if (!m_nyomtatott.empty())
      m_nyomtatott.push_back(QStringList{QStringLiteral("MÁSOLAT")} + m_nyomtatott.back());
    return;
  }
  QStringList sorok;
  for (const Tetel& t : p.tetelek)
    sorok << t.nev + QStringLiteral(" [") + t.kod + QStringLiteral("] ") + t.mennyiseg + QStringLiteral(" x ") + t.ar +
                 (t.kedvezmeny.isEmpty() ? QString() : QLatin1Char(' ') + t.kedvezmeny);
  sorok << QStringLiteral("FIZETÉS ") + p.fizetes + (p.osszeg.isEmpty() ? QString() : QLatin1Char(' ') + p.osszeg);
  m_nyomtatott.push_back(sorok + p.lablec);
}

bool PenztargepPeer::Varakozas(size_t parancsok, int ms) {
  return QTest::qWaitFor([&] { return m_parancsok.size() >= parancsok; }, ms);
}

bool PenztargepPeer::PortNyitva() const {
  const QString sajat = QStringLiteral("/proc/self/fd/") + QString::number(m_szolga);
  const QDir fdk(QStringLiteral("/proc/self/fd"));
  for (const QFileInfo& fd : fdk.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
    if (fd.absoluteFilePath() != sajat &&
        (fd.symLinkTarget() == m_port || fd.symLinkTarget().startsWith(m_port + QLatin1Char(' '))))
      return true;
  return false;
}
