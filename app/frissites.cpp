/*
 * Downloads the information file, acts on its lines and connects the user's on/off switches to
 * that check. A search starts either silently at start-up, limited by the stored day number, or
 * openly from the version label's menu. Both go through FrissitesKeresese, which fetches the file
 * into a temporary folder, decodes it into lines and passes them to a TFrissitesFeldolgozas
 * object. That object shows the questions and only records the wish for a new version; the
 * download page is opened afterwards, once the temporary folder is gone. The registry values are
 * the shared state: the menu and the answers write them, and the next start-up reads them.
 */
#include "app/frissites.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>

#include "common/beallitasok.h"
#include "common/kisegitoprogram.h"
#include "common/kodlap.h"
#include "common/kozos.h"
#include "platform/registry/registry.h"
#include "platform/ui/bongeszo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The section and value names below are registry keys as well as text. Changing their spelling,
// accents included, would orphan the values users already have stored.
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kRendszeruzenet = QStringLiteral("Rendszeruzenet");
const QString kFrissitesekKeresese = QStringLiteral("Frissítések keresése");
const QString kUzenetekEngedelyezese = QStringLiteral("Rendszeruzenetek engedelyezese");
const QString kInfoFajl = QStringLiteral("!fajlinfo.txt");
const QString kBongeszoHiba = QStringLiteral("Az internet böngésző alkalmazás automatikus megnyitása nem sikerült!\r");

// The machine value "Frissites" of "Szolgaltatasok" replaces the update
// service's folder (a test server).
QString szolgaltatasMappa() {
  // The first argument picks the machine's values when false; the user's values elsewhere in this
  // code are read with true.
  return RegistryOlvas(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Frissites"),
                       QStringLiteral("https://www.tervanix.hu/frissites"));
}

// A missing value counts as "1", so both switches are on until the user turns them off.
bool felhasznaloErtekIgen(const QString& szekcio, const QString& nev) {
  return RegistryOlvas(true, szekcio, nev, QStringLiteral("1")) == QLatin1String("1");
}

// The file is UTF-8 when it reads as such, else the Windows code page.
QStringList fajlSorai(const QByteArray& tartalom) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The assignment to QString is what runs the decoding. With auto the conversion would be delayed
  // and hasError() would be asked too early.
  QString szoveg = utf8.decode(tartalom);
  if (utf8.hasError()) szoveg = KodlaprolAlakitas(tartalom, "CP1250");
  QStringList sorok = szoveg.split(QLatin1Char('\n'));
  // Handles both CRLF and LF files. A closing line break leaves an empty last line, which
  // Feldolgozas passes over because its first field matches nothing.
  for (QString& sor : sorok)
    if (sor.endsWith(QLatin1Char('\r'))) sor.chop(1);
  return sorok;
}

// Accepts surrounding spaces. On failure ertek becomes 0, so callers must look at the returned
// bool and not at the number.
bool egeszSzam(const QString& szoveg, int& ertek) {
  bool rendben = false;
  ertek = szoveg.trimmed().toInt(&rendben);
  return rendben;
}

// Only https pages are opened from the service's messages.
QUrl biztonsagosLink(const QString& link) {
  // QUrl stores the scheme in lower case, so "HTTPS" passes as well. Anything refused comes back
  // as an empty QUrl, which rendszeruzenet takes as "no link".
  const QUrl cim(link.trimmed(), QUrl::StrictMode);
  return cim.isValid() && cim.scheme() == QLatin1String("https") && !cim.host().isEmpty() ? cim : QUrl();
}

void linkMegnyitas(const QUrl& cim) {
  if (!WebOldalMegnyitas(cim))
    FigyelmeztetoUzenet(kBongeszoHiba + QStringLiteral("Látogassa meg az alábbi linket:\r") + cim.toString());
}

}  // namespace

TFrissitesFeldolgozas::TFrissitesFeldolgozas(bool csendes, bool verzioEllenorzes, bool rendszeruzenetek)
    : m_csendes(csendes), m_verzio(verzioEllenorzes), m_uzenetek(rendszeruzenetek) {}

// Lines are handled in file order, and the order matters: a DETAIL line must precede the version
// line for its text to appear in the question. Lines with other first fields are ignored.
bool TFrissitesFeldolgozas::Feldolgozas(const QStringList& sorok) {
  for (const QString& sor : sorok) {
    // Splitting yields at least one field even for an empty line, so first() always has an
    // element.
    const QStringList mezok = sor.split(QLatin1Char('|'));
    const QString& elso = mezok.first();
    if (elso == FrissitesTermekKod) {
      if (!verzioSor(mezok)) return false;
      // Once the user has asked for the download page, the remaining lines, system messages
      // included, are skipped.
      if (UjVerzioKell) return true;
    } else if (m_verzio && elso == QLatin1String("DETAIL:") + FrissitesTermekKod) {
      // The text starts at the third field, and its separators are dropped: "DETAIL:10|x|a<br>b|c"
      // becomes "a", a line break, then "bc".
      m_megjegyzes = mezok.mid(2).join(QString()).replace(QLatin1String("<br>"), QLatin1String("\r"));
    } else if (m_uzenetek && elso == QLatin1String("SYSMSG:") + FrissitesTermekKod && !rendszeruzenet(mezok)) {
      return false;
    }
  }
  return true;
}

// False means only a malformed version. An up-to-date program or a declined offer still returns
// true, so the lines that follow are processed.
bool TFrissitesFeldolgozas::verzioSor(const QStringList& mezok) {
  static const QRegularExpression forma(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
  UjVerzio = mezok.value(1).trimmed();
  if (!forma.match(UjVerzio).hasMatch()) return false;
  if (!m_verzio) return true;
  // Only the build numbers are compared, and an equal one counts as up to date.
  if (BuildSzamVerziobol(UjVerzio) <= BuildSzamVerziobol(Foablak().ProgramVerzio)) {
    if (!m_csendes) TajekoztatoUzenet(QStringLiteral("Jelenleg Ön a program legfrissebb verzióját használja!"));
    return true;
  }
  QString kerdes = QStringLiteral("Már elérhető a program új verziója (") + UjVerzio + QLatin1Char(')');
  kerdes += m_megjegyzes.isEmpty() ? QStringLiteral("!\r\r")
                                   : QStringLiteral(", mely az alábbi fejlesztéseket tartalmazza:\r\r") + m_megjegyzes +
                                         QStringLiteral("\r\r");
  kerdes += QStringLiteral("Kívánja most megnyitni az új verzió letöltési oldalát?");
  // The second question comes only after a refusal of the first. A No there stores "0", which
  // stops the version part of the start-up check until it is switched on again.
  if (Kerdes(kerdes, QStringLiteral("Frissítés")) == QMessageBox::Yes)
    UjVerzioKell = true;
  else if (Kerdes(QStringLiteral("Szeretné, hogy a program a jövőben is automatikusan értesítse Önt az új verziók "
                                 "megjelenéséről?"),
                  QStringLiteral("Kérdés")) == QMessageBox::No)
    RegistryIr(true, kBeallitasok, kFrissitesekKeresese, QStringLiteral("0"));
  return true;
}

// SYSMSG:10|from-to|conditions|number|link|text|
bool TFrissitesFeldolgozas::rendszeruzenet(const QStringList& mezok) {
  // With "SYSMSG:10|100-200||7||Text|" the closing separator gives seven fields; six are enough.
  // Builds 100 to 200, both ends included, see the message, and its read mark is "Olvasott
  // uzenet_7".
  if (mezok.size() < 6) return false;
  const QStringList tartomany = mezok[1].split(QLatin1Char('-'));
  int tol = 0, ig = 0, szam = 0;
  if (tartomany.size() != 2 || !egeszSzam(tartomany[0], tol) || !egeszSzam(tartomany[1], ig) ||
      !egeszSzam(mezok[3], szam))
    return false;
  const int build = BuildSzamVerziobol(Foablak().ProgramVerzio);
  const QString olvasott = QStringLiteral("Olvasott uzenet_") + QString::number(szam);
  // A message not meant for this program, or already dismissed, is no error: true lets the next
  // lines run.
  if (build < tol || build > ig || !feltetelekTeljesulnek(mezok[2]) ||
      RegistryOlvas(true, kRendszeruzenet, olvasott, QStringLiteral("0")) != QLatin1String("0"))
    return true;
  const QUrl link = biztonsagosLink(mezok[4]);
  QString uzenet = mezok[5] + QStringLiteral("\r\r");
  if (!link.isEmpty())
    uzenet += QStringLiteral("Az üzenet elolvasása után a program fel fogja navigálni erre az oldalra:\r") +
              link.toString() + QStringLiteral("\r\r");
  uzenet += QStringLiteral("Szeretné, hogy ez az üzenet legközelebb is megjelenjen?");
  // No means "do not show again" and stores the mark. The link below is opened whichever answer
  // was given.
  if (Kerdes(uzenet, QStringLiteral("Rendszerüzenet")) == QMessageBox::No)
    RegistryIr(true, kRendszeruzenet, olvasott, QStringLiteral("1"));
  if (!link.isEmpty()) linkMegnyitas(link);
  return true;
}

// The conditions are found as substrings and all must hold: "ESZAMLA_1,NAVBEKOT_0" needs an
// invoicing mode other than "PAPER" and an empty NAVONLINE-USER. Without either word the message
// applies to everyone, and the settings are not read.
bool TFrissitesFeldolgozas::feltetelekTeljesulnek(const QString& feltetelek) const {
  const auto kell = [&feltetelek](const char* szo) { return feltetelek.contains(QLatin1String(szo)); };
  if (!kell("ESZAMLA_") && !kell("NAVBEKOT_")) return true;
  const bool eszamla =
      BeallitasOlvas(QStringLiteral("Szamlazasi mod"), QStringLiteral("PAPER")) != QLatin1String("PAPER");
  const bool navBekotve = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
  return !(kell("ESZAMLA_1") && !eszamla) && !(kell("ESZAMLA_0") && eszamla) && !(kell("NAVBEKOT_1") && !navBekotve) &&
         !(kell("NAVBEKOT_0") && navBekotve);
}

void FrissitesKeresese(bool csendes, bool verzioEllenorzes, bool rendszeruzenetek) {
  TFrissitesFeldolgozas feldolgozas(csendes, verzioEllenorzes, rendszeruzenetek);
  // Stays false when the folder, the download, the opening or the processing fails, so a malformed
  // line is treated like a failed connection.
  bool sikeres = false;
  {
    HomokoraKurzor kurzor;
    // Declared before the QFile, so it is destroyed after it: the file is closed first, then the
    // folder is deleted with its contents.
    QTemporaryDir mappa;
    const QString fajlnev = mappa.filePath(kInfoFajl);
    QFile fajl(fajlnev);
    if (mappa.isValid() && URLLetoltes(fajlnev, szolgaltatasMappa() + QLatin1Char('/') + kInfoFajl) &&
        fajl.open(QIODevice::ReadOnly))
      sikeres = feldolgozas.Feldolgozas(fajlSorai(fajl.readAll()));
  }
  // The failure offer appears only for a version check that is not silent; at start-up a failure
  // passes without a word.
  if (sikeres && feldolgozas.UjVerzioKell)
    VerzioLetoltoOldalMegnyitasa();
  else if (!sikeres && !csendes && verzioEllenorzes &&
           Kerdes(QStringLiteral("Nem sikerült az Interneten keresztül történő kapcsolódás!\r\rKívánja megnyitni a "
                                 "frissítés letöltésére szolgáló weboldalt?"),
                  QStringLiteral("Frissítés")) == QMessageBox::Yes)
    VerzioLetoltoOldalMegnyitasa();
}

void VerzioLetoltoOldalMegnyitasa() {
  FigyelmeztetoUzenet(QStringLiteral("A frissítés telepítése előtt feltétlen lépjen ki a programból!"));
  const QUrl oldal(QStringLiteral("https://") + GyartoWebcim + QStringLiteral("/frissites.php?programid=") +
                   FrissitesTermekKod);
  if (!WebOldalMegnyitas(oldal))
    FigyelmeztetoUzenet(kBongeszoHiba + QStringLiteral("A frissítés letöltéséhez látogasson el honlapunkra:\r") +
                        GyartoWebcim);
}

void NapiFrissitesKereses(QLabel* statusz) {
  const bool verzio = felhasznaloErtekIgen(kBeallitasok, kFrissitesekKeresese);
  const bool uzenetek = felhasznaloErtekIgen(kRendszeruzenet, kUzenetekEngedelyezese);
  // Days counted from 30 December 1899, so 1 January 1900 is 2. A stored value that is not a
  // number does not block the check.
  const int ma = static_cast<int>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
  int utolso = 0;
  if (!(verzio || uzenetek) ||
      (egeszSzam(RegistryOlvas(true, kBeallitasok, QStringLiteral("LastTryConnectToTervanix"), QStringLiteral("0")),
                 utolso) &&
       ma <= utolso))
    return;
  // Stored before connecting, so a failed attempt also uses up the day.
  RegistryIr(true, kBeallitasok, QStringLiteral("LastTryConnectToTervanix"), QString::number(ma));
  StatuszKiiras(statusz, QStringLiteral("Kapcsolódás (") + GyartoWebcim + QLatin1Char(')'));
  FrissitesKeresese(true, verzio, uzenetek);
}

namespace {

// Filled by position from six pointers of the same type, so the compiler cannot notice swapped
// texts. The two references must outlive the call that uses them.
struct VerzioKapcsolo {
  const char* bekapcsNev;
  const char* bekapcsFelirat;
  const char* bekapcsUzenet;
  const char* kikapcsNev;
  const char* kikapcsFelirat;
  const char* kikapcsUzenet;
  const QString& szekcio;
  const QString& ertek;
};

void kapcsoloMenupontok(QMenu* menu, const VerzioKapcsolo& k) {
  const auto pont = [menu, &k](const char* nev, const char* felirat, const char* uzenet, const char* uj) {
    QAction* a = menu->addAction(QString::fromUtf8(felirat));
    a->setObjectName(QString::fromLatin1(nev));
    // The section and value names are copied because k is gone when the item is clicked; the plain
    // pointers refer to string literals, which last as long as the program.
    QObject::connect(a, &QAction::triggered, menu, [szekcio = k.szekcio, ertek = k.ertek, uzenet, uj] {
      RegistryIr(true, szekcio, ertek, QString::fromLatin1(uj));
      TajekoztatoUzenet(QString::fromUtf8(uzenet));
    });
    return a;
  };
  QAction* be = pont(k.bekapcsNev, k.bekapcsFelirat, k.bekapcsUzenet, "1");
  QAction* ki = pont(k.kikapcsNev, k.kikapcsFelirat, k.kikapcsUzenet, "0");
  // Read again at each opening, so a "0" stored by the version question shows up here too.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [be, ki, szekcio = k.szekcio, ertek = k.ertek] {
    const bool kikapcsolva = RegistryOlvas(true, szekcio, ertek, QStringLiteral("1")) == QLatin1String("0");
    be->setVisible(kikapcsolva);
    ki->setVisible(!kikapcsolva);
  });
}

class VerzioCimkeKattintas : public QObject {
 public:
  VerzioCimkeKattintas(QLabel* cimke, QMenu* menu) : QObject(cimke), m_menu(menu) { cimke->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Release of any mouse button opens the menu, and true keeps the event from the label.
    if (e->type() == QEvent::MouseButtonRelease) {
      m_menu->popup(QCursor::pos());
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QMenu* m_menu;
};

}  // namespace

QMenu* VerzioMenuBekotes(QLabel* LabelVerzio) {
  auto* menu = new QMenu(LabelVerzio);
  menu->setObjectName(QStringLiteral("PopupVerzio"));
  QAction* kereses = menu->addAction(QStringLiteral("Új verzió keresése az Interneten"));
  kereses->setObjectName(QStringLiteral("Ujverziokeresese1"));
  // Asked for by hand: neither the stored switches nor the daily limit applies, results are
  // reported, and system messages are left out.
  QObject::connect(kereses, &QAction::triggered, menu, [] { FrissitesKeresese(false, true, false); });
  kapcsoloMenupontok(
      menu, {"FrissitesBe1", "Frissítések automatikus keresésének bekapcsolása",
             "Frissítések automatikus keresése bekapcsolva!\rA program induláskor ellenőrizni fogja, hogy biztosan a "
             "legfrissebb verzióval dolgozik-e.",
             "FrissitesKi1", "Frissítések automatikus keresésének kikapcsolása",
             "Frissítések automatikus keresése kikapcsolva!\rA program frissen tartásához rendszeresen látogasson el "
             "honlapunkra!",
             kBeallitasok, kFrissitesekKeresese});
  kapcsoloMenupontok(
      menu, {"RendszeruzenetBe1", "Távoli rendszerüzenetek engedélyezése",
             "Távoli rendszerüzenetek engedélyezve!\rA program induláskor ellenőrizni fogja, hogy van-e fontos "
             "rendszerüzenet (pl. jogszabályváltozás) az Ön által használt verzióra vonatkozóan.",
             "RendszeruzenetKi1", "Távoli rendszerüzenetek letiltása",
             "Távoli rendszerüzenetek letiltva!\rFIGYELEM! A funkció letiltása miatt nem tudjuk majd értesíteni, ha "
             "fontos jogszabályváltozás történne az Ön által használt verzióban!",
             kRendszeruzenet, kUzenetekEngedelyezese});
  LabelVerzio->setCursor(Qt::PointingHandCursor);
  // The label is its parent and deletes it, so no pointer is kept.
  new VerzioCimkeKattintas(LabelVerzio, menu);
  return menu;
}
