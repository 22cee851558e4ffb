/*
 * Lays out printed lists as report bands and runs the settings window from which a register's list
 * is printed. ListaNyomtatasParancs ties a command to that window; its OK button checks and stores
 * the settings, has the report built and passes it to the installed preview function. Column
 * widths are relative and are scaled to the page in one place, so headings, values, totals and the
 * currency rows share the same edges. Options registered through Opcio are loaded once at the
 * first showing and saved on OK. The currency part adds home-currency rows and totals per currency
 * under a list that has already been laid out.
 */
#include "common/listanyomtkeret.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "common/nyomtatas.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Ertek and ErtekIras both work under this one key, so windows are told apart only by the prefix
// or the value name they supply.
const QString kNyomtatas = QStringLiteral("Nyomtatás");
constexpr double kCimMagassag = 7;
constexpr double kSorMagassag = 4.5;
constexpr double kBetu = 9;

// Restores the window's position of this run when it is activated and
// remembers it when the window closes.
class PozicioFigyelo : public QObject {
 public:
  // The window becomes the parent and deletes the watcher, which is why callers can create it
  // without keeping the pointer.
  explicit PozicioFigyelo(QWidget* ablak) : QObject(ablak), m_ablak(ablak) { ablak->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == m_ablak && e->type() == QEvent::ActivationChange && m_ablak->isActiveWindow())
      FormPozicioVisszaallitas(m_ablak);
    else if (o == m_ablak && e->type() == QEvent::Hide)
      FormPozicioMegjegyzes(m_ablak);
    // False lets the window handle the event as usual; true would swallow its activation and hide
    // events.
    return false;
  }

 private:
  QWidget* m_ablak;
};

// The title, the date, the header lines, the count and the filter.
void cimSav(Riport& r, const TListaFej& fej) {
  const double w = ListaOldalSzelesseg(r);
  RiportSav& s = r.Cim;
  s.Szoveg({0, 0, w * 0.6, kCimMagassag}, fej.Cim).Nev(QStringLiteral("Cim")).Meret(14).Felkover();
  if (fej.Datum)
    s.Valtozo({w * 0.6, 0, w * 0.4, 5}, RendszerValtozo::DatumIdo)
        .Nev(QStringLiteral("Datum"))
        .Formatum(QStringLiteral("yyyy.MM.dd. hh:mm"))
        .Meret(8)
        .Jobbra();
  double y = kCimMagassag + 1;
  for (const QString& kulcs : {QStringLiteral("Lista 1.sor"), QStringLiteral("Lista 2.sor")}) {
    const QString sor = BeallitasOlvas(kulcs, QString());
    // A blank setting takes no room: the next line moves up instead of leaving a gap.
    if (sor.trimmed().isEmpty())
      continue;
    s.Szoveg({0, y, w, kSorMagassag}, sor).Meret(kBetu);
    y += kSorMagassag;
  }
  s.Szoveg({0, y, w, kSorMagassag}, fej.DarabSzoveg).Nev(QStringLiteral("Darab")).Meret(kBetu);
  y += kSorMagassag;
  if (!fej.Szurofeltetelek.isEmpty()) {
    s.Szoveg({0, y, w, kSorMagassag}, QStringLiteral("Szűrőfeltételek:")).Nev(QStringLiteral("SzuroCim")).Meret(kBetu).Felkover();
    y += kSorMagassag;
    for (const QString& sor : fej.Szurofeltetelek) {
      s.Szoveg({4, y, w - 4, kSorMagassag}, sor).Meret(8);
      y += kSorMagassag;
    }
  }
  for (const QString& sor : fej.TovabbiSorok) {
    s.Szoveg({0, y, w, kSorMagassag}, sor).Meret(kBetu).Felkover();
    y += kSorMagassag;
  }
  s.magassag = y + 2;
}

// Column widths scaled to the page width.
QList<double> oszlopSzelessegek(const QList<TListaOszlop>& oszlopok, double w) {
  double osszes = 0;
  for (const TListaOszlop& o : oszlopok)
    osszes += o.Szelesseg;
  QList<double> l;
  for (const TListaOszlop& o : oszlopok)
    l << (osszes > 0 ? o.Szelesseg * w / osszes : 0);
  return l;
}

}  // namespace

double ListaOldalSzelesseg(const Riport& r) { return r.PapirMeret().width() - r.MargoBal - r.MargoJobb; }

// One holder for the whole program. It is returned by reference so that start-up code or a test
// can assign the function that shows reports; until then it is empty.
TRiportElonezet& RiportElonezet() {
  static TRiportElonezet elonezet;
  return elonezet;
}

// Without an installed preview this gives false and does not touch the report, so the print window
// treats it as not printed.
bool ElonezetMegjelenites(Riport& riport, int elonezetMod) {
  return RiportElonezet() && RiportElonezet()(riport, elonezetMod);
}

// Replaceable like the preview holder, but it starts with a real check of the printers Qt knows.
std::function<bool()>& NyomtatoTelepitve() {
  static std::function<bool()> telepitve = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
  return telepitve;
}

bool NyomtatoVan() {
  const std::function<bool()>& telepitve = NyomtatoTelepitve();
  // An emptied holder falls back to asking Qt, so clearing it restores the normal check instead of
  // calling an empty function.
  return telepitve ? telepitve() : !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool NyomtatoEllenorzes() {
  if (NyomtatoVan())
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem használható, mert nincs nyomtató telepítve!"));
  return false;
}

// The same callback serves the OK button and F10, so it must stand being started from either.
// Cancel rejects the dialog without calling it. The window's position watcher is attached here
// too, so a window using this button row needs no further call for that.
TNyomtatasiGombok NyomtatasiGombsor(QDialog* ablak, QBoxLayout* elrendezes, const QString& sugoOldal,
                                    const std::function<void()>& rendben) {
  TNyomtatasiGombok g;
  g.Sugo = KepesGomb(ablak, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
  g.Rendben = KepesGomb(ablak, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  g.Megse = KepesGomb(ablak, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  auto* sor = new QHBoxLayout;
  sor->addWidget(g.Sugo);
  sor->addStretch();
  sor->addWidget(g.Rendben);
  sor->addWidget(g.Megse);
  elrendezes->addLayout(sor);
  QObject::connect(g.Sugo, &QPushButton::clicked, ablak, [sugoOldal] { SugoMegnyitas(sugoOldal); });
  SugoBillentyu(ablak, sugoOldal);
  QObject::connect(g.Rendben, &QPushButton::clicked, ablak, rendben);
  new QShortcut(QKeySequence(Qt::Key_F10), ablak, rendben);
  QObject::connect(g.Megse, &QPushButton::clicked, ablak, &QDialog::reject);
  new PozicioFigyelo(ablak);
  return g;
}

// Meant for the moment of showing, when it is settled which options are visible: the layout is
// activated before adjustSize so that the window shrinks or grows to what is really there.
void NyomtatasiAblakIndulas(QDialog* ablak, const TNyomtatasiGombok& gombok) {
  AblakSzinezes(ablak);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(ablak, enterNavigacio);
  // An auto-default button takes over Enter when it gets the focus. With this off, only the
  // setDefault below decides whether Enter means OK, and it does so only when Enter is not used to
  // step between fields.
  for (QPushButton* b : {gombok.Rendben, gombok.Megse, gombok.Sugo})
    b->setAutoDefault(false);
  gombok.Rendben->setDefault(!enterNavigacio);
  gombok.Rendben->setFocus();
  ablak->layout()->activate();
  ablak->adjustSize();
}

// Gives the row's 1-based place on its page by remembering the lowest row index met there. If page
// 2 starts with row 40, row 40 gives 1 and row 43 gives 4. Asking again for the same row gives the
// same number, so several bands can share one counter.
int TOldalSorSzamlalo::SorAzOldalon(const RiportKornyezet& k) {
  // Row 0 marks a new pass over the data; page starts kept from an earlier pass could be wrong if
  // the pages now break elsewhere.
  if (k.sor == 0)
    m_elsoSor.clear();
  const auto oldal = static_cast<size_t>(std::max(1, k.abszolutOldal));
  // New pages start as -1, meaning no row met yet. The page number is raised to at least 1 above,
  // so the index below cannot go under 0.
  if (m_elsoSor.size() < oldal)
    m_elsoSor.resize(oldal, -1);
  int& elso = m_elsoSor[oldal - 1];
  if (elso < 0 || k.sor < elso)
    elso = k.sor;
  return k.sor - elso + 1;
}

QColor ListaSatirozasSzin() { return WinSzin(Szinek().SzinListaNyomtatas); }

// 2 gives "#,###0.00"; 0 and negative values give the mask without a decimal part.
QString SzamMaszk(int tizedes) {
  return tizedes > 0 ? QStringLiteral("#,###0.") + QString(tizedes, QLatin1Char('0')) : QStringLiteral("#,###0");
}

// Shades the even rows of a page, so the first row of every page stays white whatever the previous
// page ended with. The condition holds the counter by shared pointer and keeps it alive after the
// caller has finished.
void ListaSorSatirozas(RiportSav& sav, double szelesseg, const std::shared_ptr<TOldalSorSzamlalo>& szamlalo) {
  sav.Doboz({0, 0, szelesseg, kSorMagassag})
      .Nev(QStringLiteral("Satirozas"))
      .Hatter(ListaSatirozasSzin())
      .Vastagsag(0)
      .SavMagassag()
      .Feltetel([szamlalo](const RiportKornyezet& k) { return szamlalo->SorAzOldalon(k) % 2 == 0; });
}

// Places heading, value and total of a column from the same x and width, so they line up. The cell
// is inset by 0.5 on each side: a column 57 wide at 0 gets a cell from 0.5, 56 wide. A caller with
// a second row band that needs the same shading counter has to leave Satirozas off and call
// ListaSorSatirozas itself, as the counter made here is not handed out.
void ListaRiportFelepites(Riport& riport, const TListaFej& fej, const QList<TListaOszlop>& oszlopok,
                          const TListaStilus& stilus) {
  cimSav(riport, fej);
  const double w = ListaOldalSzelesseg(riport);
  const QList<double> szelessegek = oszlopSzelessegek(oszlopok, w);
  RiportSav& fejlec = riport.OszlopFejlec;
  RiportSav& sor = riport.Reszlet;
  fejlec.magassag = 5.5;
  sor.magassag = kSorMagassag;
  if (stilus.Satirozas)
    ListaSorSatirozas(sor, w, std::make_shared<TOldalSorSzamlalo>());
  riport.Osszesito.magassag = 2;
  riport.Osszesito.Vonal({0, 0, w, 1}, VonalPozicio::Felso).Nev(QStringLiteral("Zaro")).Vastagsag(0.3);
  double x = 0;
  for (int i = 0; i < oszlopok.size(); ++i) {
    const TListaOszlop& o = oszlopok[i];
    const QRectF hely(x + 0.5, 0.5, szelessegek[i] - 1, kSorMagassag - 1);
    // One column with a total is enough to raise the summary band from 2 to 6.5; otherwise it
    // holds just the closing line.
    if (!o.Osszesen.isEmpty()) {
      riport.Osszesito.Szoveg({hely.x(), 1, hely.width(), kSorMagassag}, o.Osszesen)
          .Nev(QStringLiteral("Osszesen") + o.Mezo)
          .Meret(8)
          .Felkover()
          .Jobbra();
      riport.Osszesito.magassag = kSorMagassag + 2;
    }
    fejlec.Szoveg({hely.x(), 0.5, hely.width(), 4.5}, o.Felirat).Meret(8).Felkover().Igazitas(o.Igazitas | Qt::AlignTop);
    // A value function takes precedence over the field, yet Mezo still names the element, so it is
    // worth filling in for computed columns as well.
    RiportElem& e = o.Ertek ? sor.Kifejezes(hely, o.Ertek) : sor.Mezo(hely, o.Mezo);
    e.Formatum(o.Formatum).Meret(8).Igazitas(o.Igazitas | Qt::AlignTop).Nev(o.Mezo);
    if (o.Sortores)
      e.Nyujthato();
    x += szelessegek[i];
  }
  fejlec.Vonal({0, 0, w, 5.5}, VonalPozicio::Also).Vastagsag(0.3);
  if (stilus.Racsozas)
    sor.Vonal({0, 0, w, kSorMagassag}, VonalPozicio::Also).Nev(QStringLiteral("Racs")).Vastagsag(0.1).SavMagassag();
  riport.OldalLablec.magassag = 6;
  riport.OldalLablec.Kifejezes({0, 1, w, 4.5}, [](const RiportKornyezet& k) {
    return QString::number(k.oldalszam) + QLatin1Char('/') + QString::number(k.oldalOsszes) + QStringLiteral(" oldal");
  }).Nev(QStringLiteral("Oldalszam")).Meret(8).Jobbra();
  // The page count is known from the first pass.
  riport.OldalLablec.Valtozo({0, 0, 0, 0}, RendszerValtozo::OldalOsszes).lathato = false;
}

// The order matters: Opcio puts its check box into TartalmiSorok, so that layout must exist before
// the first option. Derived windows add their own options after this constructor, and those land
// in the same box.
TListanyomtKeret::TListanyomtKeret(const QString& nev, const QString& cim, const QString& sugoOldal,
                                   const QString& ertekElotag, TNyilvantartasKeret* nyilvantartas, QWidget* parent)
    : QDialog(parent), Nyilvantartas(nyilvantartas) {
  setObjectName(nev);
  setWindowTitle(cim);
  auto* elrendezes = new QVBoxLayout(this);
  FejFeliratKeszites(this, elrendezes, cim);
  TipusDoboz = new QGroupBox(QStringLiteral("Lista típusa:"), this);
  TipusDoboz->setObjectName(QStringLiteral("TipusDoboz"));
  // Stays hidden unless a derived window fills it and shows it.
  TipusDoboz->hide();
  elrendezes->addWidget(TipusDoboz);
  TartalmiDoboz = new QGroupBox(QStringLiteral("Tartalmi beállítások:"), this);
  TartalmiDoboz->setObjectName(QStringLiteral("TartalmiDoboz"));
  TartalmiSorok = new QVBoxLayout(TartalmiDoboz);
  elrendezes->addWidget(TartalmiDoboz);
  CBDatum = Opcio(QStringLiteral("CBDatum"), QStringLiteral("Lista dátumának megjelenítése"), ertekElotag + QStringLiteral("dátum"),
                  QStringLiteral("1"));
  auto* stilusDoboz = new QGroupBox(QStringLiteral("Stílus beállítások:"), this);
  stilusDoboz->setObjectName(QStringLiteral("StilusDoboz"));
  auto* stilusSorok = new QVBoxLayout(stilusDoboz);
  elrendezes->addWidget(stilusDoboz);
  CBRacsozas = Opcio(QStringLiteral("CBRacsozas"), QStringLiteral("Sor segéd rácsozás"), ertekElotag + QStringLiteral("rácsozás"),
                     QStringLiteral("0"), QStringLiteral("Minden sort vízszintes vonallal különít el egymástól."));
  CBSatirozas = Opcio(QStringLiteral("CBSatirozas"), QStringLiteral("Sor segéd satírozás"), ertekElotag + QStringLiteral("satírozás"),
                      QStringLiteral("1"), QStringLiteral("Minden második sort halvány szürke színnel jelez."));
  // Opcio has already put both boxes among the content options; adding them to this layout takes
  // them out of there and moves them into the style box.
  stilusSorok->addWidget(CBRacsozas);
  stilusSorok->addWidget(CBSatirozas);
  Gombok = NyomtatasiGombsor(this, elrendezes, sugoOldal, [this] { RendbenActExecute(); });
  RendbenBtn = Gombok.Rendben;
  MegseBtn = Gombok.Megse;
  HelpBtn = Gombok.Sugo;
}

TListanyomtKeret::~TListanyomtKeret() = default;

// Registering the box in m_opciok is what makes it loaded and saved. Call it before the first
// showing ends its loading step: a box added later stays unchecked, because stored values are read
// only once.
QCheckBox* TListanyomtKeret::Opcio(const QString& objektumNev, const QString& felirat, const QString& ertekNev,
                                   const QString& alap, const QString& sugo) {
  auto* doboz = new QCheckBox(felirat, this);
  doboz->setObjectName(objektumNev);
  doboz->setToolTip(sugo);
  TartalmiSorok->addWidget(doboz);
  m_opciok.push_back({doboz, ertekNev, alap});
  return doboz;
}

QString TListanyomtKeret::Ertek(const QString& nev, const QString& alap) { return RegistryOlvas(true, kNyomtatas, nev, alap); }

void TListanyomtKeret::ErtekIras(const QString& nev, const QString& ertek) { RegistryIr(true, kNyomtatas, nev, ertek); }

// Only the exact text "1" checks a box; "0", an empty text or anything else clears it. Options
// hidden in this window are skipped.
void TListanyomtKeret::opciokBetoltese() {
  for (const TOpcio& o : m_opciok)
    if (!o.doboz->isHidden())
      o.doboz->setChecked(Ertek(o.ertekNev, o.alap) == QLatin1String("1"));
}

// A hidden option keeps its stored value, so opening a list where it does not apply does not
// overwrite the choice made for another one. Loading relies on LogikaiSzoveg giving "1" for true.
void TListanyomtKeret::opciokMentese() {
  for (const TOpcio& o : m_opciok)
    if (!o.doboz->isHidden())
      ErtekIras(o.ertekNev, LogikaiSzoveg(o.doboz->isChecked()));
}

// The loading runs at the first showing, not in the constructor, so that overrides of the derived
// window are in force and its options exist. Later showings leave the user's current choices
// alone.
void TListanyomtKeret::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  // Comes before the options are loaded, so an option that this step hides is skipped and one that
  // it adds is still filled in.
  BeallitasokBetoltese();
  opciokBetoltese();
  NyomtatasiAblakIndulas(this, Gombok);
}

// Zero or more decimals mark a number column: 2 gives right alignment and "#,###0.00". A negative
// value leaves the column's default alignment and no format.
TListaOszlop ListaOszlop(const QString& felirat, double szelesseg, const QString& mezo, int tizedes) {
  TListaOszlop o;
  o.Felirat = felirat;
  o.Szelesseg = szelesseg;
  o.Mezo = mezo;
  if (tizedes >= 0) {
    o.Formatum = SzamMaszk(tizedes);
    o.Igazitas = Qt::AlignRight;
  }
  return o;
}

// The kind letter decides the look: 'n' is an amount on the right with the given mask, 's' is
// left-aligned text that may wrap, 'd' is a centred date, and any other letter is centred without
// a format.
QList<TListaOszlop> ListaOszlopok(std::span<const TListaOszlopTerv> tervek, const QString& osszegMaszk) {
  QList<TListaOszlop> oszlopok;
  for (const TListaOszlopTerv& t : tervek) {
    TListaOszlop o;
    o.Felirat = QString::fromUtf8(t.Felirat);
    o.Szelesseg = t.Szelesseg;
    o.Mezo = QString::fromLatin1(t.Mezo);
    o.Sortores = t.Fajta == 's';
    o.Igazitas = t.Fajta == 'n' ? Qt::AlignRight : t.Fajta == 's' ? Qt::AlignLeft : Qt::AlignHCenter;
    o.Formatum = t.Fajta == 'n' ? osszegMaszk : t.Fajta == 'd' ? QStringLiteral("yyyy.MM.dd.") : QString();
    oszlopok << o;
  }
  return oszlopok;
}

TListaFej TListanyomtKeret::Fej(const QString& cim, const QString& darabSzo) const {
  TListaFej fej;
  fej.Cim = cim;
  fej.DarabSzoveg = QStringLiteral("( ") + QString::number(Nyilvantartas->SorDarab()) + QLatin1Char(' ') + darabSzo +
                    QStringLiteral(" )");
  fej.Datum = CBDatum->isChecked();
  // isVisibleTo asks whether the indicator is switched on within the register, even if the
  // register itself is not on the screen. When it is off, no filter lines are printed although
  // SzuroFeltetelek may still hold some.
  if (Nyilvantartas->szurtlistajelzo->isVisibleTo(Nyilvantartas))
    fej.Szurofeltetelek = Nyilvantartas->SzuroFeltetelek;
  return fej;
}

TListaStilus TListanyomtKeret::Stilus() const { return {CBRacsozas->isChecked(), CBSatirozas->isChecked()}; }

// Takes the rows from the grid's model instead of running a query of its own, so the print works
// from what the register has loaded.
std::shared_ptr<const RiportAdatok> TListanyomtKeret::Sorok() const {
  return std::make_shared<RiportAdatok>(RiportAdatok::Modellbol(*Nyilvantartas->wwDBGrid1->model()));
}

std::unique_ptr<Riport> TListanyomtKeret::UjRiport(const QString& dokumentumNev, bool fekvo) {
  auto riport = std::make_unique<Riport>();
  riport->DokumentumNev = dokumentumNev;
  riport->Fekvo = fekvo;
  riport->Papir = QPageSize::A4;
  NyomtatoBeallitasBetoltes(*riport, false);
  return riport;
}

// RiportFelepites must return a report, since the result is used at once without a null check. The
// font setting comes after the build, when the bands are filled.
std::unique_ptr<Riport> TListanyomtKeret::Riportkeszites() {
  std::unique_ptr<Riport> riport = RiportFelepites();
  NyomtatasiBetutipusBeallitas(*riport, false);
  riport->Eszkoz = RiportEszkoz::Kepernyo;
  return riport;
}

// The check comes first so that refused settings are not stored, and the saving comes before the
// preview, so choices survive even if the preview reports failure. The window closes only on
// success; otherwise it stays open for another try.
void TListanyomtKeret::RendbenActExecute() {
  const bool nyomtatva = JogosNyomtatas(Jog.isEmpty() ? QStringList() : QStringList{Jog}, [this] {
    if (!EllenorzesOk())
      return false;
    BeallitasokMentese();
    opciokMentese();
    QTableView* lista = Nyilvantartas->wwDBGrid1;
    lista->setUpdatesEnabled(false);
    // Turns the grid's repainting back on however the function is left, including an exception
    // during the build.
    const auto ujrarajzolas = qScopeGuard([lista] { lista->setUpdatesEnabled(true); });
    std::unique_ptr<Riport> riport = Riportkeszites();
    return ElonezetMegjelenites(*riport, 0);
  });
  if (nyomtatva)
    accept();
}

// The bound command runs long after this call, so the right and the window factory are captured by
// value, while the register is held as a plain pointer and must outlive the command. A null
// command means the register's own print action.
void ListaNyomtatasParancs(TNyilvantartasKeret* nyilvantartas, const QString& jog,
                           const std::function<std::unique_ptr<TListanyomtKeret>()>& ablak, QAction* parancs) {
  TNyilvantartasKeret::ParancsBekotes(parancs ? parancs : nyilvantartas->NyomtatasAct, [nyilvantartas, jog, ablak] {
    // An empty list ends here silently, before the permission check, so it brings up no message
    // about rights.
    if (nyilvantartas->SorDarab() == 0 || !JogosultsagEllenorzes(jog))
      return;
    const std::unique_ptr<TListanyomtKeret> nyomtatas = ablak();
    if (!nyomtatas)
      return;
    // Must be set before the window runs, because its OK handler reads the right from here.
    nyomtatas->Jog = jog;
    ModalMutat(nyomtatas.get());
  });
}

// Repeats the cell rule of ListaRiportFelepites for a run of columns, both ends included. With
// widths 57, 95 and 38, columns 1 to 2 give x 57.5 and width 132. Both indexes must lie within the
// list, with elso not above utolso.
QRectF ListaOszlopCella(const Riport& riport, const QList<TListaOszlop>& oszlopok, int elso, int utolso) {
  const QList<double> szelessegek = oszlopSzelessegek(oszlopok, ListaOldalSzelesseg(riport));
  double x = 0;
  for (int i = 0; i < elso; ++i)
    x += szelessegek[i];
  double szelesseg = 0;
  for (int i = elso; i <= utolso; ++i)
    szelesseg += szelessegek[i];
  return {x + 0.5, 0.5, szelesseg - 1, kSorMagassag - 1};
}

// ---- the currency part ----

namespace {

QString alapDeviza() { return Foablak().FoDevizanem; }

int oszlopIndex(const QList<TListaOszlop>& oszlopok, const QString& mezo) {
  for (int i = 0; i < oszlopok.size(); ++i)
    if (oszlopok[i].Mezo.compare(mezo, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

RiportElem& osszegElem(RiportSav& sav, const QRectF& hely, const QString& mezo, const QString& maszk) {
  return sav.Mezo(hely, mezo).Formatum(maszk).Meret(8).Jobbra();
}

}  // namespace

// Call it before the first showing, as it registers an option. When the list is in the home
// currency the option is hidden, which also keeps it from being loaded, saved or applied by
// DevizaBlokkRiport.
void TListanyomtKeret::DevizaBlokkBeallitas(const TDevizaBlokk& blokk) {
  m_devizaBlokk = blokk;
  CBAlapvalutaKell = Opcio(QStringLiteral("CBAlapvalutaKell"), QStringLiteral("Devizás összegek megjelenítése forintban is"),
                           blokk.OpcioErtek, QStringLiteral("1"));
  CBAlapvalutaKell->setVisible(blokk.Devizanem.trimmed() != alapDeviza());
}

// Needs the same column list the main rows were laid out with, otherwise the second row and the
// totals drift away from their columns. Without a DEVIZANEM column or the first amount column it
// leaves the report as it is.
void TListanyomtKeret::DevizaBlokkRiport(Riport& riport, const QList<TListaOszlop>& oszlopok,
                                         const std::shared_ptr<TOldalSorSzamlalo>& szamlalo) const {
  const TDevizaBlokk& b = m_devizaBlokk;
  const double w = ListaOldalSzelesseg(riport);
  const auto index = [&oszlopok](const QString& mezo) { return oszlopIndex(oszlopok, mezo); };
  const auto cella = [&](int elso, int utolso) { return ListaOszlopCella(riport, oszlopok, elso, utolso); };
  const int deviza = index(QStringLiteral("DEVIZANEM"));
  const int elsoOsszeg = index(b.OsszegMezok.value(0));
  if (deviza < 0 || elsoOsszeg < 0)
    return;

  RiportSav& alapSor = riport.Reszlet.Regio(kSorMagassag);
  const QString alap = alapDeviza();
  // The null test covers windows that never set up the currency block; a hidden option counts as
  // off even if it is checked.
  alapSor.lathato = CBAlapvalutaKell && CBAlapvalutaKell->isVisibleTo(this) && CBAlapvalutaKell->isChecked();
  // Decided row by row: a row already in the home currency gets no second line, since it would
  // repeat the same amounts.
  alapSor.feltetel = [alap](const RiportKornyezet& k) {
    return k.Mezo(QStringLiteral("DEVIZANEM")).toString().compare(alap, Qt::CaseInsensitive) != 0;
  };
  // The counter comes from the caller so that both bands can share it. If a page starts with
  // home-currency row 40, a separate counter would first meet row 41 here and call it the first,
  // while the main band counts it as the second.
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(alapSor, w, szamlalo);
  alapSor.Szoveg(cella(deviza, deviza), alap).Nev(QStringLiteral("AlapDeviza")).Meret(8).Kozepre();
  const QString alapMaszk = SzamMaszk(b.AlapTizedes < 0 ? Foablak().FoDevizaVegTizedes : b.AlapTizedes);
  // The home-currency figure is read from the field's name plus BASE, so OSSZEG is followed by
  // OSSZEGBASE, which the data must supply. SorMezok appear in this row but not in the totals
  // below.
  for (const QString& mezo : b.OsszegMezok + b.SorMezok) {
    const int i = index(mezo);
    if (i >= 0)
      osszegElem(alapSor, cella(i, i), mezo + QStringLiteral("BASE"), alapMaszk).Nev(mezo + QStringLiteral("BASE"));
  }
  // The rate spans from the first to the second named column, and is left out if either is missing
  // or they stand in reverse order.
  const int tol = index(b.ArfolyamTol);
  const int ig = index(b.ArfolyamIg);
  if (tol >= 0 && ig >= tol)
    alapSor.Kifejezes(cella(tol, ig), [](const RiportKornyezet& k) {
      return QStringLiteral("árfolyam=") + SzamFormazas(k.Mezo(QStringLiteral("ARFOLYAM")).toDouble(), 4);
    }).Nev(QStringLiteral("Arfolyam")).Meret(8).Jobbra();

  // Takes back the 0.5 inset of the cell to get the real column edge, from which the totals spread
  // to the right side of the page.
  const double osszegX = cella(elsoOsszeg, elsoOsszeg).left() - 0.5;
  const double devizaX = cella(deviza, deviza).left() - 0.5;
  if (auto bontas = devizaBontas(osszegX, w - osszegX))
    riport.Osszesito.Alriport(bontas, [adatok = bontas->Adatok](const RiportKornyezet&) { return adatok; });
  riport.Osszesito.Alriport(vegosszeg(devizaX, w - devizaX), nullptr);
}

namespace {

// The sums of the amounts per currency of the list table.
std::shared_ptr<RiportAdatok> devizankentiOsszegek(const QString& tabla, const QStringList& mezok) {
  QString sql = QStringLiteral("select devizanem");
  for (const QString& mezo : mezok)
    sql += QStringLiteral(", sum(") + mezo + QStringLiteral(") as ") + mezo;
  Lekerdezes q(MainConnection);
  q.Open(sql + QStringLiteral(" from ") + tabla + QStringLiteral(" group by devizanem order by devizanem"));
  return std::make_shared<RiportAdatok>(RiportAdatok::Lekerdezesbol(q));
}

// "Összesen:" and a row of sums per currency, from x on.
std::shared_ptr<Riport> devizaBontasRiport(const std::shared_ptr<RiportAdatok>& adatok, const QStringList& mezok,
                                           int tizedes, double x, double szelesseg) {
  auto r = std::make_shared<Riport>();
  r->Adatok = adatok;
  const double oszlop = szelesseg / 4.6;
  r->Cim.magassag = kSorMagassag + 1;
  r->Cim.Szoveg({x, 1, szelesseg, kSorMagassag}, QStringLiteral("Összesen:")).Nev(QStringLiteral("OsszesenCim")).Meret(8).Felkover();
  r->Reszlet.magassag = kSorMagassag;
  const QString maszk = SzamMaszk(tizedes);
  for (int i = 0; i < mezok.size(); ++i)
    osszegElem(r->Reszlet, {x + i * oszlop, 0, oszlop - 1, kSorMagassag}, mezok[i].toLower(), maszk)
        .Nev(QStringLiteral("Bontas") + mezok[i].toUpper());
  r->Reszlet.Mezo({x + mezok.size() * oszlop + 1, 0, oszlop * 0.6 - 1, kSorMagassag}, QStringLiteral("devizanem"))
      .Nev(QStringLiteral("BontasDeviza"))
      .Meret(8);
  r->Osszesito.magassag = 2;
  r->Osszesito.Vonal({x, 0.5, szelesseg, 1}, VonalPozicio::Felso).Nev(QStringLiteral("Dupla")).Dupla().Vastagsag(0.2);
  return r;
}

}  // namespace

// None for a list of home-currency rows only.
std::shared_ptr<Riport> TListanyomtKeret::devizaBontas(double x, double szelesseg) const {
  const TDevizaBlokk& b = m_devizaBlokk;
  const auto adatok = devizankentiOsszegek(b.TempTabla, b.OsszegMezok);
  // A single row in the home currency would only repeat the grand total, so no breakdown is made.
  // One foreign currency, or several currencies, still gets one.
  if (adatok->SorSzam() == 1 &&
      adatok->Ertek(0, QStringLiteral("devizanem")).toString().compare(alapDeviza(), Qt::CaseInsensitive) == 0)
    return nullptr;
  return devizaBontasRiport(adatok, b.OsszegMezok, b.Tizedes, x, szelesseg);
}

void TListanyomtKeret::DevizankentiOsszesen(Riport& riport, const QList<TListaOszlop>& oszlopok,
                                            const TDevizankentiOsszesen& o) const {
  const int elso = oszlopIndex(oszlopok, o.OsszegMezok.value(0));
  // Covers both a missing column (-1) and an amount in the very first column (0), where no column
  // is left for the title.
  if (elso < 1)
    return;
  const auto adatok = devizankentiOsszegek(o.TempTabla, o.OsszegMezok);
  const double x = ListaOszlopCella(riport, oszlopok, elso, elso).left() - 0.5;
  // Several currencies cannot share one total, so they get the breakdown. Otherwise one line is
  // printed under the columns, with the amounts the caller passed in Osszegek; the query then
  // serves only to tell the currency.
  if (adatok->SorSzam() > 1) {
    const double w = ListaOldalSzelesseg(riport);
    riport.Osszesito.Alriport(devizaBontasRiport(adatok, o.OsszegMezok, o.Tizedes, x, w - x),
                              [adatok](const RiportKornyezet&) { return adatok; });
    return;
  }
  RiportSav& sav = riport.Osszesito;
  sav.magassag = kSorMagassag + 2;
  // The title takes up to two columns before the first amount: index 3 uses columns 1 and 2, index
  // 1 just column 0.
  QRectF cim = ListaOszlopCella(riport, oszlopok, std::max(0, elso - 2), elso - 1);
  cim.moveTop(1);
  sav.Szoveg(cim, EgyDevizasOsszesenCim(adatok->Ertek(0, QStringLiteral("devizanem")).toString().trimmed()))
      .Nev(QStringLiteral("OsszesenCim"))
      .Meret(8)
      .Felkover()
      .Jobbra();
  for (int i = 0; i < o.OsszegMezok.size(); ++i) {
    const int oszlop = oszlopIndex(oszlopok, o.OsszegMezok[i]);
    if (oszlop < 0)
      continue;
    QRectF hely = ListaOszlopCella(riport, oszlopok, oszlop, oszlop);
    hely.moveTop(1);
    // value(i) gives 0 when fewer sums than fields were passed, so the line shows a zero there.
    // Tizedes must not be negative, because the cast to quint8 would turn -1 into 255.
    sav.Szoveg(hely, SzamFormazas(o.Osszegek.value(i), quint8(o.Tizedes)))
        .Nev(QStringLiteral("Osszesen") + o.OsszegMezok[i].toUpper())
        .Meret(8)
        .Felkover()
        .Jobbra();
  }
}

// The currency code is handed over, but this wording leaves it out.
QString TListanyomtKeret::EgyDevizasOsszesenCim(const QString&) const {
  return QStringLiteral("Összesen:");
}

// "Végösszesen (HUF):" with the register's home-currency totals.
std::shared_ptr<Riport> TListanyomtKeret::vegosszeg(double x, double szelesseg) const {
  const TDevizaBlokk& b = m_devizaBlokk;
  auto r = std::make_shared<Riport>();
  r->Reszlet.magassag = kSorMagassag + 2;
  const double cim = szelesseg * 0.22;
  const double oszlop = (szelesseg - cim) / 4;
  r->Reszlet.Szoveg({x - 20, 1, cim + 20, kSorMagassag}, QStringLiteral("Végösszesen (") + alapDeviza() + QStringLiteral("):"))
      .Nev(QStringLiteral("VegosszesenCim"))
      .Meret(8)
      .Felkover()
      .Jobbra();
  // The sums are asked for while the report is being built. Without a function the title stands
  // alone; otherwise sums and fields are paired by position and the shorter list ends the row.
  const QList<double> osszegek = b.AlapOsszegek ? b.AlapOsszegek() : QList<double>();
  for (int i = 0; i < osszegek.size() && i < b.OsszegMezok.size(); ++i)
    r->Reszlet.Szoveg({x + cim + i * oszlop, 1, oszlop - 1, kSorMagassag}, SzamFormazas(osszegek[i], quint8(b.VegosszegTizedes)))
        .Nev(QStringLiteral("Vegosszeg") + b.OsszegMezok[i].toUpper())
        .Meret(8)
        .Felkover()
        .Jobbra();
  return r;
}
