/*
 * Holds the colour scheme in one shared object and derives window palettes, button style sheets
 * and invoice row colours from it, next to lookups that turn codes into display texts. The user
 * colours have to be loaded before anything is painted, since the painting functions copy the
 * values in force at the call and do not follow later changes. The remaining helpers set up grids,
 * fill the supplier profile menu and fit pictures into frames.
 */
#include "common/megjelenites.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kSzinek = QStringLiteral("Színek");

struct UserColour {
  int TSzinek::*field;
  const char* name;
};

// Loading walks this table only, so a scheme colour without an entry, such as the window
// background, keeps its built-in value. The texts are the registry value names; changing one
// abandons what users have stored under it.
const UserColour kUserColours[] = {
    {&TSzinek::SzinSzamlaNormal, "Számla normál"},
    {&TSzinek::SzinSzamlaNincsNyomtatva, "Számla nincs nyomtatva"},
    {&TSzinek::SzinSzamlaStorno, "Számla storno"},
    {&TSzinek::SzinSzamlaHelyesbito, "Számla helyesbítő"},
    {&TSzinek::SzinGridTorolt, "GridTörölt"},
    {&TSzinek::SzinSzamlaKintlevoseg, "Számla kintlévőség"},
    {&TSzinek::SzinSzamlaLejartKintlevoseg, "Számla lejárt kintlévőség"},
    {&TSzinek::SzinSzamlaKesedelmesFizeto, "Számla késedelmes fizető"},
    {&TSzinek::SzinStatuszUj, "Státusz új"},
    {&TSzinek::SzinStatuszSikeres, "Státusz sikeres"},
    {&TSzinek::SzinStatuszSikertelen, "Státusz sikertelen"},
    {&TSzinek::SzinHazipenztarFigyelmeztetes, "Házipénztár figyelmeztetés"},
    {&TSzinek::SzinHazipenztarZaras, "Házipénztár zárás"},
    {&TSzinek::SzinAktualisSor, "Aktuális sor"},
    {&TSzinek::SzinListaNyomtatas, "Lista nyomtatás brush"},
};

// The same test as the first two branches of SzamlaAllapotSzoveg; change them together, or a row's
// colour and its text will disagree.
bool nemNyomtatott(const SzamlaAllapotAdatok& sz) {
  return (!sz.eszamla && sz.peldanyszam == 0) || (sz.eszamla && !sz.kikuldve);
}

QString withDays(const QString& text, qint64 days) { return text + QStringLiteral(" (%1 nap)").arg(days); }

}  // namespace

TSzinek& Szinek() {
  static TSzinek szinek;
  return szinek;
}

void SzinekBetoltese() {
  TSzinek& sz = Szinek();
  // Reset first, so that the default taken for each entry below is the built-in one and not a
  // value from an earlier load.
  sz = TSzinek{};
  for (const UserColour& c : kUserColours) {
    const QString name = QString::fromUtf8(c.name);
    const QString alap = QString::number(sz.*c.field);
    // Reading with an empty default tells a missing or blank value from a stored one; only then is
    // the built-in colour written.
    if (RegistryOlvas(true, kSzinek, name, QString()).isEmpty())
      RegistryIr(true, kSzinek, name, alap);
    bool ok = false;
    // Text that is not a whole number leaves the built-in colour in place and the stored text
    // untouched.
    const int v = RegistryOlvas(true, kSzinek, name, alap).toInt(&ok);
    if (ok)
      sz.*c.field = v;
  }
}

// Red sits in the lowest byte: 0xFCEBE4 gives red E4, green EB and blue FC, which is #E4EBFC in
// web notation.
QColor WinSzin(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void AblakSzinezes(QWidget* ablak) {
  QPalette p = ablak->palette();
  p.setColor(QPalette::Window, WinSzin(Szinek().SzinAblak));
  ablak->setPalette(p);
  ablak->setAutoFillBackground(true);
}

void AlkalmazasSzinezes() {
  QPalette p = QApplication::palette();
  p.setColor(QPalette::Window, WinSzin(Szinek().SzinAblak));
  QApplication::setPalette(p);
}

void GombokFormazasa(QWidget* ablak) {
  const QColor face = WinSzin(Szinek().SzinGomb);
  for (QToolButton* b : ablak->findChildren<QToolButton*>()) {
    QColor colour = face;
    QString padding;
    // The buttons are recognised by their exact pixel size, so this must run after the sizes are
    // set. A button of another size gets the face colour only, without padding.
    if (b->height() == 70) {
      b->setAutoRaise(true);
      b->setFocusPolicy(Qt::StrongFocus);
      if (b->width() == 75) {
        padding = QStringLiteral("padding-top: 2px;");
        colour = WinSzin(Szinek().SzinGombPanel);
      } else if (b->width() == 178) {
        padding = QStringLiteral("padding-left: 5px;");
      }
    }
    b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; %2 }").arg(colour.name(), padding));
  }
}

int TablazatSorMagassagSzazalek(int betumeret) { return betumeret <= 8 ? 120 : betumeret == 9 ? 110 : 100; }

// At size 8 the body is Tahoma 8 under an Arial 9 heading; from size 9 on, both are Arial of the
// same size.
void TablazatBetuBeallitas(QTableView* tabla) {
  const int meret = Foablak().TablazatBetumeret;
  QFont title(QStringLiteral("Arial"));
  title.setBold(false);
  QFont body(meret > 8 ? title.family() : QStringLiteral("Tahoma"));
  body.setPointSize(meret);
  title.setPointSize(meret > 8 ? meret : meret + 1);
  tabla->horizontalHeader()->setFont(title);
  tabla->setFont(body);
  // Whole-number arithmetic rounds down: a font height of 13 at 120 percent gives 15 pixels.
  const int sor = QFontMetrics(body).height() * TablazatSorMagassagSzazalek(meret) / 100;
  // The minimum is only ever lowered here, so it cannot stand above the row height set next.
  tabla->verticalHeader()->setMinimumSectionSize(std::min(sor, tabla->verticalHeader()->minimumSectionSize()));
  tabla->verticalHeader()->setDefaultSectionSize(sor);
}

void TobbszorosKijelolesKikapcsolasa(QTableView* tabla) {
  tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla->clearSelection();
}

// The first matching case wins, so the order is the priority: an invoice not yet printed or sent
// says so even when it is cancelled or overdue. Settled on or before the due date gives an empty
// text.
QString SzamlaAllapotSzoveg(const SzamlaAllapotAdatok& sz, const QDate& ma) {
  if (!sz.eszamla && sz.peldanyszam == 0)
    return QStringLiteral("Még nincs kinyomtatva!");
  if (sz.eszamla && !sz.kikuldve)
    return QStringLiteral("E-számla még nincs kiküldve!");
  if (sz.hivatkozasJelzo == QLatin1String("S"))
    return QStringLiteral("Érvénytelenített számla: ") + sz.hivatkozottSzam;
  if (sz.hivatkozasJelzo == QLatin1String("H"))
    return QStringLiteral("Módosított számla: ") + sz.hivatkozottSzam;
  const bool settled = sz.kiegyenlites.isValid();
  // Tested before the due date, so an overpaid invoice without a settlement date is not reported
  // as overdue.
  if (sz.kintlevoseg < 0 && !settled)
    return QStringLiteral("Túlfizetés");
  // Days count from the due date: due on the 10th and seen on the 15th gives "(5 nap)". On the due
  // date itself it is not yet overdue.
  if (!settled && sz.hatarido < ma)
    return withDays(QStringLiteral("Lejárt kintlévőség"), sz.hatarido.daysTo(ma));
  if (settled)
    return sz.kiegyenlites <= sz.hatarido
               ? QString()
               : withDays(QStringLiteral("Késedelmesen kiegyenlített"), sz.hatarido.daysTo(sz.kiegyenlites));
  if (sz.hatarido == ma)
    return QStringLiteral("Kintlévőség (ma határidős)");
  return QStringLiteral("Kintlévőség (határidő még %1 nap)").arg(ma.daysTo(sz.hatarido));
}

void SzamlaSorSzinezes(QColor& betu, QColor& hatter, const SzamlaAllapotAdatok& sz, const QDate& ma) {
  const TSzinek& c = Szinek();
  betu = Qt::black;
  const bool settled = sz.kiegyenlites.isValid();
  int colour;
  // These states outrank everything else, including an unprinted invoice; the state text does not
  // look at them. An overpaid invoice has no colour of its own and is coloured by its due date.
  if (QList<int>{40, 60, 80, 500, 510}.contains(sz.navStatusz))
    colour = c.SzinStatuszSikertelen;
  else if (nemNyomtatott(sz))
    colour = c.SzinSzamlaNincsNyomtatva;
  else if (sz.hivatkozasJelzo == QLatin1String("S"))
    colour = c.SzinSzamlaStorno;
  else if (sz.hivatkozasJelzo == QLatin1String("H"))
    colour = c.SzinSzamlaHelyesbito;
  else if (!settled)
    colour = sz.hatarido < ma ? c.SzinSzamlaLejartKintlevoseg : c.SzinSzamlaKintlevoseg;
  else
    colour = sz.kiegyenlites <= sz.hatarido ? c.SzinSzamlaNormal : c.SzinSzamlaKesedelmesFizeto;
  hatter = WinSzin(colour);
}

QString HonapNeve(int honap, bool rovid) {
  static const char* const names[] = {"január", "február", "március", "április", "május", "június",
                                      "július", "augusztus", "szeptember", "október", "november", "december"};
  if (honap < 1 || honap > 12)
    return {};
  const QString name = QString::fromUtf8(names[honap - 1]);
  if (!rovid)
    return name;
  // Needs its own case because the cut below would leave only three letters.
  if (honap == 9)
    return QStringLiteral("szept.");
  // Four letters for February and March, three for the others: "febr.", "márc.", "jan.", "máj.".
  return name.left(honap == 2 || honap == 3 ? 4 : 3) + QLatin1Char('.');
}

QString HetNapNeve(int nap) {
  // Sunday stands at both ends, so Qt's day number plus one also fits: Monday 1 becomes 2 and
  // Sunday 7 becomes 8.
  static const char* const names[] = {"vasárnap", "hétfő", "kedd", "szerda", "csütörtök", "péntek", "szombat", "vasárnap"};
  return nap >= 1 && nap <= 8 ? QString::fromUtf8(names[nap - 1]) : QString();
}

QString PrioritasNeve(int prioritas) {
  static const char* const names[] = {"1 - legerősebb", "2 - erős", "3 - átlagos", "4 - gyenge", "5 - leggyengébb"};
  return prioritas >= 1 && prioritas <= 5 ? QString::fromUtf8(names[prioritas - 1]) : QString();
}

QString MunkalapStatuszNeve(int statusz) {
  static const char* const names[] = {"Új munkalap", "Folyamatban", "Elkészült", "Lezárt"};
  return statusz >= 1 && statusz <= 4 ? QString::fromUtf8(names[statusz - 1]) : QString();
}

QString ShellExecuteHibaSzoveg(int kod) {
  switch (kod) {
    case 0:
    case 8:
      return QStringLiteral("Az operációs rendszer szabad memóriája elfogyott!");
    case 2:
      return QStringLiteral("A megadott fájl nem található!");
    case 3:
      return QStringLiteral("A megadott útvonal nem található!");
    case 5:
      return QStringLiteral("Az operációs rendszer szerint nincs engedélye a fájlhoz!");
    case 11:
      return QStringLiteral("Az .EXE fájl érvénytelen vagy sérült!");
    case 26:
      return QStringLiteral("Fájl megosztási probléma, több felhasználó egyidejű hozzáférése!");
    case 27:
      return QStringLiteral("A fájlnév hozzárendelés a Windows-ban érvénytelen!");
    case 28:
      return QStringLiteral("Az időtúllépés lejárt!");
    case 29:
      return QStringLiteral("The DDE transaction failed.");
    case 30:
      return QStringLiteral("The DDE transaction could not be completed because other DDE transactions were being processed.");
    case 31:
      return QStringLiteral("Ehhez a fájlhoz nincs alkalmazás társítva a Windows-ban!");
    case 32:
      return QStringLiteral("A meghatározott DLL nem található!");
    // Any code without a case ends here, also a small one such as 10, so an empty text alone does
    // not prove success.
    default:
      return {};
  }
}

QString NagyKezdobetu(const QString& szoveg) {
  if (szoveg.isEmpty())
    return szoveg;
  return QLocale(QLocale::Hungarian).toUpper(szoveg.left(1)) + szoveg.mid(1);
}

QString KisadozoFelirat(bool kisadozo) { return kisadozo ? QStringLiteral(" (Kisadózó)") : QString(); }

QString NyomtatasLablecSzoveg() {
  return QStringLiteral("TERVANIX Lomvara ") + Foablak().ProgramVerzio + QStringLiteral(" - (www.lomvara.hu)");
}

int EszamlaNyomtatasiMod(const QString& eszamlaFajl) {
  const QString v = eszamlaFajl.trimmed();
  if (v.isEmpty())
    return 0;
  return eszamlaFajl == QLatin1String("EDI-INVOICE") ? 5 : 10;
}

int ExcelIgazitas(Qt::Alignment igazitas) {
  // Tested as bits because the value may also carry vertical flags; whatever is neither centred
  // nor right-aligned counts as left.
  if (igazitas & Qt::AlignHCenter)
    return -4108;
  if (igazitas & Qt::AlignRight)
    return -4152;
  return -4131;
}

// Fills the menu and collects incomplete profiles in one pass over the query. The warning appears
// in both modes, and the timer starts only after it, so with complete profiles it is not started
// here.
void SzallitoiProfilMenuFeltoltes(QMenu* menu, Lekerdezes& profilok, QTimer* idozito,
                                  const std::function<void(int)>& valasztas, bool csakEllenorzes) {
  auto addItem = [&](const QString& caption, int tag) {
    QAction* a = menu->addAction(caption);
    a->setData(tag);
    // The callback and the tag are captured by value because the action outlives this call.
    QObject::connect(a, &QAction::triggered, menu, [valasztas, tag] { valasztas(tag); });
    return a;
  };
  if (!csakEllenorzes) {
    menu->clear();
    // Tag 0 stands for the company's own address data; the other entries carry the profile's id.
    QAction* alap = addItem(QStringLiteral("Alapbeállítás (Céges címadatok) szerint"), 0);
    menu->setDefaultAction(alap);
  }
  QString hianyos;
  // Reopened so that the rows are read afresh, even if the caller left the query open.
  profilok.Close();
  profilok.Open();
  for (; !profilok.Eof(); profilok.Next()) {
    const QString nev = profilok.AsString(QStringLiteral("Megnevezes"));
    if (profilok.AsString(QStringLiteral("Kiall_Irsz")).trimmed().isEmpty())
      hianyos += QStringLiteral(" - ") + nev + QStringLiteral("\r\n");
    if (!csakEllenorzes)
      addItem(nev, profilok.AsInteger(QStringLiteral("Id")));
  }
  if (hianyos.isEmpty())
    return;
  FigyelmeztetoUzenet(
      QStringLiteral("Jogszabályváltozás miatt szükségessé vált a programban használt szállítói profilok (kiállítói adatok) "
                     "pontos beazonosítása!\r\n\r\nÉrintett szállítói profilok:\r\n") +
      hianyos +
      QStringLiteral("\r\nA Főképernyő\\Törzsadatok\\Szállítói profil menüpontban a Módosítás gombra kattintva adja meg "
                     "a pontos címzést és adószámot!"));
  if (idozito)
    idozito->start();
}

void KepIgazitasKeretbe(QLabel* kep, const QRect& keret) {
  // The room is the frame less 5 pixels on each side: a frame of 110 by 60 leaves 100 by 50.
  const QSize picture = kep->pixmap().size();
  const int roomW = keret.width() - 10;
  const int roomH = keret.height() - 10;
  QSize size = picture;
  const bool tooBig = picture.width() > roomW || picture.height() > roomH;
  // The zero checks protect the divisions below when the label has no picture.
  if (tooBig && picture.width() > 0 && picture.height() > 0) {
    // Here the height decides: 100 by 200 in a room of 100 by 50 becomes 25 by 50.
    if (picture.width() <= roomW || picture.height() > picture.width())
      size = QSize(qRound(double(picture.width()) * roomH / picture.height()), roomH);
    else
      size = QSize(roomW, qRound(double(picture.height()) * roomW / picture.width()));
  }
  // Scaling is on only for a picture larger than the room; a smaller one keeps its own size.
  kep->setScaledContents(tooBig);
  kep->resize(size);
  // Centred on the whole frame, whose coordinates must be those of the label's parent: 25 wide in
  // a frame of 110 moves 43 from its left edge.
  kep->move(keret.left() + qRound((keret.width() - size.width()) / 2.0),
            keret.top() + qRound((keret.height() - size.height()) / 2.0));
}
