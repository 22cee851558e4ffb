/*
 * Collects the settings that a batch of order-based invoices shares, and prepares a private copy
 * of the orders to be invoiced. The opener passes the ids as a bracketed list, and the show step
 * copies those orders into a temporary table. The currencies found in that table decide which
 * exchange-rate rows appear. Dates, the date choice and the rate mode then feed one routine that
 * refills the rates. Order matters: the copy has to exist before orders are counted or rates
 * looked up, and closing drops the working tables again.
 */
#include "invoices/kotegeltszamlazas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bizonylatvalasztok.h"
#include "common/megjelenites.h"
#include "documents/arfolyammegad.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"

namespace {

const QString kCim = QStringLiteral("Kötegelt számlázás rendelések alapján");
const QString kAutomatikus = QStringLiteral("Automatikus (beállítások szerint)");

QLabel* cimke(QWidget* szulo, const QString& szoveg) {
  auto* c = new QLabel(szoveg, szulo);
  c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return c;
}

// The object name matches the member name. The width of 260 is a default; the two language lists
// cut it to 120 because they share one row.
QComboBox* lista(QWidget* szulo, const QString& nev) {
  auto* l = new QComboBox(szulo);
  l->setObjectName(nev);
  l->setMinimumWidth(260);
  return l;
}

}  // namespace

// The function-local static is created at the first call and handed out by reference, so a
// callback set through one call is seen by later callers.
TKotegeltSzamlazasSzolgaltatasok& KotegeltSzamlazasSzolgaltatasok() {
  static TKotegeltSzamlazasSzolgaltatasok s;
  return s;
}

// Ids 12 and 7 become "(12,7)", ready to stand after an SQL "in"; an empty list gives "()", which
// rendelesekBetoltese turns into an immediate close. The callbacks have to be set before
// ModalMutat, since the window lives on this stack frame and is gone when the call returns.
int KotegeltSzamlazasMegnyitasa(const TKotegeltSzamlazasNyitas& nyitas) {
  QStringList idk;
  for (int id : nyitas.RendelesIDk)
    idk << QString::number(id);
  TKotegeltSzamlazasForm ablak;
  ablak.ForrasIDLista = QLatin1Char('(') + idk.join(QLatin1Char(',')) + QLatin1Char(')');
  ablak.WebshopRendelesSzamlazva = nyitas.WebshopRendelesSzamlazva;
  ablak.MegrendelesekStatuszIras = nyitas.MegrendelesekStatuszIras;
  return ModalMutat(&ablak);
}

// Builds widgets and connections, without reading settings or orders; that waits for FormShow,
// after the opener has filled ForrasIDLista.
TKotegeltSzamlazasForm::TKotegeltSzamlazasForm(QWidget* parent)
    : TKisAblak(QStringLiteral("KotegeltSzamlazasForm"), kCim, QStringLiteral("kotegeltszamlazas.htm"), parent) {
  vezerlokKeszitese();
}

TKotegeltSzamlazasForm::~TKotegeltSzamlazasForm() = default;

void TKotegeltSzamlazasForm::vezerlokKeszitese() {
  auto* layout = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, layout, kCim);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  Infolabel1 = new QLabel(this);
  Infolabel1->setObjectName(QStringLiteral("Infolabel1"));
  layout->addWidget(Infolabel1);

  auto* racs = new QGridLayout;
  int sor = 0;
  // Adds one grid row and moves sor on, which it captures by reference. A lone widget spans
  // columns 1 and 2; with a second widget they take one column each. The label is returned so that
  // a caller can hide it together with its field, as ComboBizonylatTombFeltoltese does.
  const auto sorba = [&](const QString& felirat, QWidget* w, QWidget* masodik = nullptr) {
    QLabel* c = cimke(this, felirat);
    racs->addWidget(c, sor, 0);
    if (masodik) {
      racs->addWidget(w, sor, 1);
      racs->addWidget(masodik, sor, 2);
    } else {
      racs->addWidget(w, sor, 1, 1, 2);
    }
    ++sor;
    return c;
  };
  ProfilCombo = lista(this, QStringLiteral("ProfilCombo"));
  sorba(QStringLiteral("Szállítói profil:"), ProfilCombo);
  ComboSzamlaTipus = lista(this, QStringLiteral("ComboSzamlaTipus"));
  sorba(QStringLiteral("Számla típusa:"), ComboSzamlaTipus);
  NyelvCombo1 = lista(this, QStringLiteral("NyelvCombo1"));
  NyelvCombo2 = lista(this, QStringLiteral("NyelvCombo2"));
  NyelvCombo1->setMinimumWidth(120);
  NyelvCombo2->setMinimumWidth(120);
  NyelvCombo1->setToolTip(QStringLiteral("Elsődleges nyelv"));
  NyelvCombo2->setToolTip(QStringLiteral("Másodlagos nyelv"));
  sorba(QStringLiteral("Számla nyelve:"), NyelvCombo1, NyelvCombo2);
  SablonValasztasCombo = lista(this, QStringLiteral("SablonValasztasCombo"));
  SablonValasztasClearBtn = KepesEszkozGomb(this, QStringLiteral("SablonValasztasClearBtn"), QStringLiteral("ComboClear"),
                                            QStringLiteral("Kiválasztás törlése"));
  connect(SablonValasztasClearBtn, &QToolButton::clicked, this, [this] { SablonValasztasCombo->setCurrentIndex(0); });
  // The list and its clear button share one cell through their own layout, which sorba can't place
  // because it takes widgets, so this row advances sor itself.
  auto* sablonSor = new QHBoxLayout;
  sablonSor->addWidget(SablonValasztasCombo, 1);
  sablonSor->addWidget(SablonValasztasClearBtn);
  racs->addWidget(cimke(this, QStringLiteral("Megjegyzés sablon:")), sor, 0);
  racs->addLayout(sablonSor, sor++, 1, 1, 2);
  ComboBizonylatTomb = lista(this, QStringLiteral("ComboBizonylatTomb"));
  LabelBizonylatTomb = sorba(QStringLiteral("Számlatömb:"), ComboBizonylatTomb);
  DatumKelt = UjDatumMezo(this, QStringLiteral("DatumKelt"));
  sorba(QStringLiteral("Számla kelte:"), DatumKelt);
  ComboTeljesitesAlap = lista(this, QStringLiteral("ComboTeljesitesAlap"));
  // The position of these entries carries meaning: FormShow preselects 0 or 1, and index 2 is what
  // EgyeniTeljesites and the activated handler test for a custom date. Reordering them means
  // changing those places too.
  ComboTeljesitesAlap->addItems({QStringLiteral("Számla esedékességével megegyező"),
                                 QStringLiteral("Számla keltével megegyező"), QStringLiteral("Egyéni dátumot adok meg:")});
  EgyeniTeljesitesDatum = UjDatumMezo(this, QStringLiteral("EgyeniTeljesitesDatum"));
  sorba(QStringLiteral("Teljesítés dátuma:"), ComboTeljesitesAlap, EgyeniTeljesitesDatum);

  PopupArfolyam = new QMenu(this);
  // A disabled entry serving as a caption. It says that a choice applies to all currencies, so it
  // is shown just when the second rate row is in use.
  QAction* info = PopupArfolyam->addAction(QStringLiteral("Árfolyamok értékadása (minden pénznem):"));
  info->setObjectName(QStringLiteral("ArfolyamInfoMenu"));
  info->setEnabled(false);
  // The mode text is captured by value, as the handler runs long after this function has returned.
  // ArfolyamErtekadasa compares these texts literally, so a changed spelling would select another
  // branch there.
  const auto modMenu = [this](const QString& nev, const QString& felirat, const QString& mod) {
    QAction* a = PopupArfolyam->addAction(felirat);
    a->setObjectName(nev);
    connect(a, &QAction::triggered, this, [this, mod] { ArfolyamModBeallitas(mod); });
  };
  modMenu(QStringLiteral("ArfolyamMenu1"), QStringLiteral("Árfolyam a kelte szerint"), QStringLiteral("KELT"));
  modMenu(QStringLiteral("ArfolyamMenu2"), QStringLiteral("Árfolyam a teljesítés dátuma szerint"),
          QStringLiteral("TELJESITES"));
  modMenu(QStringLiteral("ArfolyamMenu3"), QStringLiteral("Árfolyam a kelte vagy azelőtti utolsó ismert árfolyam szerint"),
          QStringLiteral("KELT-ELOTTI"));
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    LabelArfolyam[i] = cimke(this, QString());
    LabelArfolyam[i]->setObjectName(QStringLiteral("LabelArfolyam") + n);
    EditArfolyam[i] = ArfolyamMezo(this, QStringLiteral("EditArfolyam") + n);
    EditArfolyam[i]->setContextMenuPolicy(Qt::CustomContextMenu);
    EditArfolyam[i]->installEventFilter(this);
    connect(EditArfolyam[i], &QWidget::customContextMenuRequested, this, [this, i](const QPoint& p) {
      // Rows are filled from the top, so a visible second row means at least two foreign
      // currencies.
      PopupArfolyam->actions().first()->setVisible(EditArfolyam[1]->isVisibleTo(this));
      PopupArfolyam->popup(EditArfolyam[i]->mapToGlobal(p));
    });
    UjArfolyamBtn[i] = KepesEszkozGomb(this, QStringLiteral("UjArfolyamBtn") + n, QStringLiteral("Uj"),
                                       QStringLiteral("Árfolyam rögzítése"));
    connect(UjArfolyamBtn[i], &QToolButton::clicked, this, [this, i] { ArArfolyamGombEsemeny(i, false); });
    auto* arfolyamSor = new QHBoxLayout;
    arfolyamSor->addWidget(EditArfolyam[i], 1);
    arfolyamSor->addWidget(UjArfolyamBtn[i]);
    racs->addWidget(LabelArfolyam[i], sor, 0);
    racs->addLayout(arfolyamSor, sor++, 1);
  }
  // Hides the three rate rows until rendelesekBetoltese knows the currencies of the orders.
  arfolyamSorok({});
  racs->setColumnStretch(1, 1);
  layout->addLayout(racs);
  layout->addStretch();
  GombSor(layout);
  RendbenBtn->setObjectName(QStringLiteral("OKBtn"));
  HelpBtn->setText(QStringLiteral("Segítség [F1]"));

  DatumKelt->installEventFilter(this);
  // Clicks on the date text land on the inner line edit, not on the date edit itself, so both need
  // the filter for the read-only notice to appear.
  if (auto* szerkeszto = DatumKelt->findChild<QLineEdit*>())
    szerkeszto->installEventFilter(this);
  SablonValasztasCombo->installEventFilter(this);
  // Refilling overwrites rates typed by hand, so it happens just when the issue date decides the
  // rate. With mode "TELJESITES" and a custom date chosen, a new issue date leaves the rates
  // alone; without a custom date it refills them.
  connect(DatumKelt, &QDateEdit::editingFinished, this, [this] {
    if (!DatumKelt->isReadOnly() &&
        (ArfolyamFelajanlasMod.startsWith(QLatin1String("KELT")) ||
         (ArfolyamFelajanlasMod.contains(QLatin1String("TELJESITES")) && !EgyeniTeljesites())))
      ArfolyamErtekadasa();
  });
  connect(EgyeniTeljesitesDatum, &QDateEdit::editingFinished, this, [this] {
    if (ArfolyamFelajanlasMod.contains(QLatin1String("TELJESITES")))
      ArfolyamErtekadasa();
  });
  // The activated signal comes from a user's choice, not from setCurrentIndex, so FormShow can
  // preselect an entry without running this. Choosing the custom date doesn't refill the rates
  // yet; that follows when editing of the date field ends.
  connect(ComboTeljesitesAlap, &QComboBox::activated, this, [this](int i) {
    EgyeniTeljesitesDatum->setVisible(i == 2);
    if (i == 2)
      EgyeniTeljesitesDatum->setFocus();
    else if (ArfolyamFelajanlasMod.contains(QLatin1String("TELJESITES")))
      ArfolyamErtekadasa();
  });
}

// The tooltip of the rate field doubles as the store of its currency, written by arfolyamSorok.
// isVisibleTo looks at the field's own state relative to the window, so the answer is right even
// before the window is on screen.
QString TKotegeltSzamlazasForm::ArfolyamDevizanem(int sor) const {
  return EditArfolyam[sor]->isVisibleTo(this) ? EditArfolyam[sor]->toolTip() : QString();
}

bool TKotegeltSzamlazasForm::EgyeniTeljesites() const { return ComboTeljesitesAlap->currentIndex() == 2; }

// Entries 0 and 1 both yield the issue date here, although their captions differ.
QDate TKotegeltSzamlazasForm::TeljesitesDatum() const {
  return EgyeniTeljesites() ? EgyeniTeljesitesDatum->date() : DatumKelt->date();
}

// The order of the steps counts. The order copy must precede the record count, and the rate rows,
// the mode and both dates must be set before ArfolyamErtekadasa. When rendelesekBetoltese returns
// false the rest is skipped, as the close is already scheduled.
void TKotegeltSzamlazasForm::FormShow() {
  NavEszamlaDarab = EdiSzamlaDarab = PapirSzamlaDarab = 0;
  KeszletMozgatas = true;
  m_sulyTerfogat = BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva"));
  m_alapOrszag = BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  m_kiallitoNev = CegnevLekerdezes(Foablak().CegID) +
                  KisadozoFelirat(BeallitasOlvas(QStringLiteral("KATA alany"), QStringLiteral("0")) == QLatin1String("1"));
  m_szallitasiCimNyomtatas =
      BeallitasOlvas(QStringLiteral("Szállítási cím nyomtatása a számlán"), QString()) == QLatin1String("1");
  m_teljbolFizhat = BeallitasOlvas(QStringLiteral("Teljesítés felajánlás dátuma"), QStringLiteral("ESEDEKESSEG")) ==
                    QLatin1String("TELJBOLFIZHAT");
  // A user name of spaces counts as no link because of the trim. A link makes the issue date
  // read-only in keltBeallitas.
  NavBekotve = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty();
  listakBetoltese();
  if (!rendelesekBetoltese())
    return;
  // The orders to invoice go with a lost connection: the window closes then.
  MunkatablasAblak(this);
  // Both names stay empty when the product fee is not in use. The temporary name is kept with its
  // leading "#", which munkaTablakTorlese cuts off.
  if (TermekdijHasznalatban()) {
    TermekdijTempTabla = QStringLiteral("#tempbizonylattetel_termekdij");
    TermekdijTabla = QStringLiteral("termekdij_szamla");
  }
  // Governs the automatic offer to record a rate when a rate field is left; the button beside the
  // field doesn't consult it.
  m_arfolyamRogzitheto = JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("ARFOLYAM_UJ"), Foablak().CegID,
                                                             Foablak().FelhasznaloID, true);
  ArfolyamFelajanlasMod = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
  // Counts the copied rows, not the ids received, so an id that the register's table doesn't hold
  // is not promised as an invoice.
  const int darab = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("tempszamlazandorendelesek"), QString());
  Infolabel1->setText(QStringLiteral("Ön a beszűrt megrendelések alapján ") + QString::number(darab) +
                      QStringLiteral(" db számla kiállítására készül!"));
  ComboBizonylatTombFeltoltese();
  szamlaTipusBeallitas();
  keltBeallitas();
  // Any setting other than "ESEDEKESSEG", "TELJBOLFIZHAT" included, selects the issue date. The
  // custom date is not preselected, which agrees with keltBeallitas having hidden its field.
  ComboTeljesitesAlap->setCurrentIndex(
      BeallitasOlvas(QStringLiteral("Teljesítés felajánlás dátuma"), QStringLiteral("ESEDEKESSEG")) ==
              QLatin1String("ESEDEKESSEG")
          ? 0
          : 1);
  ArfolyamErtekadasa();
  ProfilCombo->setFocus();
}

void TKotegeltSzamlazasForm::listakBetoltese() {
  NyelvListakFeltoltese(NyelvCombo1, NyelvCombo2);
  SablonListaFeltoltes(SablonValasztasCombo, QStringLiteral("S"), QStringLiteral(""));
  ProfilListaFeltoltes(ProfilCombo, QStringLiteral("Alapbeállítás (Céges címadatok) szerint"));
}

// Copies the register's listed orders; false (the window closes at once)
// when nothing is to be done.
bool TKotegeltSzamlazasForm::rendelesekBetoltese() {
  // Rebuilds the list from the pieces that parse as integers: "(12,x,7)" becomes "(12,7)". For
  // "()" the split yields one empty piece, which fails to parse and leaves the list empty.
  QStringList idk;
  for (const QString& resz : ForrasIDLista.mid(1, ForrasIDLista.size() - 2).split(QLatin1Char(','))) {
    bool ok = false;
    const int id = resz.trimmed().toInt(&ok);
    if (ok)
      idk << QString::number(id);
  }
  QStringList kulfoldi;
  try {
    if (idk.isEmpty())
      throw AdatbazisHiba(QStringLiteral("no orders"), QString(), false);
    ForrasIDLista = QLatin1Char('(') + idk.join(QLatin1Char(',')) + QLatin1Char(')');
    Lekerdezes q(MainConnection);
    // A table left over from an earlier opening on this connection would make the create statement
    // fail.
    TempTablaTorles(MainConnection, QStringLiteral("tempszamlazandorendelesek"));
    // Must run on the connection that holds the register's temporary table, since such tables are
    // visible to their own session alone. The copy is what the window works from afterwards.
    q.ExecSQL(QStringLiteral("create temp table tempszamlazandorendelesek as select * from tempmegrendelesek where id in ") +
              ForrasIDLista);
    q.Open(QStringLiteral("select id from tempszamlazandorendelesek order by id"));
    if (q.Eof())
      throw AdatbazisHiba(QStringLiteral("no orders"), QString(), false);
    // Lists each currency once, leaving out the base currency, which is the row with id 1. An
    // order whose currency is null drops out as well, because a comparison with null is not true.
    q.Open(QStringLiteral("select distinct ts.devizanem from tempszamlazandorendelesek ts where "
                          "ts.devizanem<>(select megnevezes from devizanem where id=1) order by ts.devizanem"));
    for (; !q.Eof(); q.Next())
      kulfoldi << q.AsString(QStringLiteral("devizanem"));
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller. Other database errors, and the two "no orders"
    // cases thrown above, end here in a close without a message.
    if (e.kapcsolatMegszakadt())
      throw;
    AzonnaliBezaras();
    return false;
  }
  // The window has three rate rows, so a fourth foreign currency would have no field for its rate.
  if (kulfoldi.size() > 3) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem indítható, mert a listában 3-nál több különböző "
                                       "külföldi pénznemű megrendelés van beszűrve!"));
    AzonnaliBezaras();
    return false;
  }
  // One matching supplier profile is enough to stop the batch, even if the orders would not use
  // that profile.
  if (RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("szallitoiprofil"),
                 QStringLiteral("coalesce(trim(kiall_irsz),'')=''")) > 0) {
    Lekerdezes profilok(MainConnection);
    profilok.SQL << QStringLiteral("select * from szallitoiprofil order by id");
    QMenu menu;
    SzallitoiProfilMenuFeltoltes(&menu, profilok, nullptr, {}, true);
    AzonnaliBezaras();
    return false;
  }
  arfolyamSorok(kulfoldi);
  return true;
}

// The close is put off to the event loop, because callers are still inside FormShow. The window
// ends as rejected and passes through done, so the working tables are dropped on this path too.
void TKotegeltSzamlazasForm::AzonnaliBezaras() {
  QTimer::singleShot(1, this, [this] { reject(); });
}

// With "EUR" and "USD", rows 0 and 1 appear and row 2 is hidden with an empty tooltip, which
// ArfolyamDevizanem reports as no currency. Rates go back to 0 so that no earlier value stays
// under a new currency. Entries past the third would be ignored, hence the caller's limit.
void TKotegeltSzamlazasForm::arfolyamSorok(const QStringList& devizanemek) {
  for (int i = 0; i < 3; ++i) {
    const bool van = i < devizanemek.size();
    for (QWidget* w : {static_cast<QWidget*>(LabelArfolyam[i]), static_cast<QWidget*>(EditArfolyam[i]),
                       static_cast<QWidget*>(UjArfolyamBtn[i])})
      w->setVisible(van);
    EditArfolyam[i]->setValue(0);
    EditArfolyam[i]->setToolTip(van ? devizanemek[i] : QString());
    if (van)
      LabelArfolyam[i]->setText(devizanemek[i] + QStringLiteral(" árfolyam:"));
  }
}

// Entry 0 is the automatic choice, so the pad in query row n stands at index n + 1. No id is
// stored with an entry, which makes the sort order part of the meaning of the index.
void TKotegeltSzamlazasForm::ComboBizonylatTombFeltoltese() {
  ComboBizonylatTomb->clear();
  ComboBizonylatTomb->addItem(kAutomatikus);
  Lekerdezes q(MainConnection);
  int darab = 0;
  for (q.Open(QStringLiteral("select * from bizonylattomb where tipus='S' order by elotag nulls first")); !q.Eof();
       q.Next(), ++darab) {
    const QString elotag = q.AsString(QStringLiteral("ELOTAG"));
    QString szoveg = elotag.isEmpty() ? QStringLiteral("Előtag nélkül") : elotag + QStringLiteral(" előtag");
    const QString megjegyzes = q.AsString(QStringLiteral("MEGJEGYZES"));
    if (!megjegyzes.isEmpty())
      szoveg += QStringLiteral(" (") + megjegyzes + QLatin1Char(')');
    ComboBizonylatTomb->addItem(szoveg);
  }
  ComboBizonylatTomb->setCurrentIndex(0);
  // With one pad or none there is nothing to choose: the row is hidden and the automatic entry
  // stays selected.
  LabelBizonylatTomb->setVisible(darab > 1);
  ComboBizonylatTomb->setVisible(darab > 1);
}

void TKotegeltSzamlazasForm::szamlaTipusBeallitas() {
  ComboSzamlaTipus->clear();
  ComboSzamlaTipus->addItems({QStringLiteral("Ügyfélfüggő, elsődlegesen papír"),
                              QStringLiteral("Ügyfélfüggő, elsődlegesen NAV e-számla"),
                              QStringLiteral("Ügyfélfüggő, elsődlegesen EDI e-számla")});
  // The type remembered for batches wins over the general setting. A stored "P" gives index 0 even
  // if the general mode contains "ELECTRONIC"; that mode is consulted when nothing is stored.
  const QString utolso = BeallitasOlvas(QStringLiteral("Szamlazasi mod kotegeltszamlazas"), QString());
  int i = 0;
  if (utolso == QLatin1String("E"))
    i = 1;
  else if (utolso == QLatin1String("D"))
    i = 2;
  else if (utolso.isEmpty() &&
           BeallitasOlvas(QStringLiteral("Szamlazasi mod"), QStringLiteral("PAPER")).contains(QLatin1String("ELECTRONIC")))
    i = 1;
  ComboSzamlaTipus->setCurrentIndex(i);
}

void TKotegeltSzamlazasForm::keltBeallitas() {
  const bool csakOlvas =
      NavBekotve || BeallitasOlvas(QStringLiteral("Számla kelte állítható"), QStringLiteral("1")) != QLatin1String("1");
  const QDate ma = QDate::currentDate();
  // The range has to be set before the date, since Qt forces a date into the current range. Its
  // upper end is today, which keeps future issue dates out of the field.
  DatumKelt->setDateRange(QDate(2010, 1, 1), ma);
  DatumKelt->setDate(ma);
  DatumKelt->setReadOnly(csakOlvas);
  // Keeps a locked field out of the tab order. Clicking it still reaches eventFilter, which
  // explains the lock.
  DatumKelt->setFocusPolicy(csakOlvas ? Qt::NoFocus : Qt::StrongFocus);
  if (csakOlvas)
    DatumKelt->setStyleSheet(QStringLiteral("QDateEdit { background-color: silver; }"));
  EgyeniTeljesitesDatum->setDateRange(QDate(1900, 1, 1), QDate(2099, 12, 31));
  EgyeniTeljesitesDatum->setDate(ma);
  EgyeniTeljesitesDatum->setVisible(false);
}

// Refills the visible rows and replaces whatever was typed there. With "KELT-ELOTTI" it asks for
// the issue date with the earlier-rate flag on; with "TELJESITES" and a custom date, for that date
// with the flag off. "TELJESITES" without a custom date falls back to the issue date.
void TKotegeltSzamlazasForm::ArfolyamErtekadasa() {
  for (int i = 0; i < 3; ++i) {
    const QString devizanem = ArfolyamDevizanem(i);
    if (devizanem.isEmpty())
      continue;
    QDate datum = DatumKelt->date();
    bool elotte = ArfolyamFelajanlasMod == QLatin1String("KELT-ELOTTI");
    if (EgyeniTeljesites() && (ArfolyamFelajanlasMod == QLatin1String("TELJESITES-ELOTTI") ||
                               ArfolyamFelajanlasMod == QLatin1String("TELJESITES"))) {
      datum = EgyeniTeljesitesDatum->date();
      elotte = ArfolyamFelajanlasMod == QLatin1String("TELJESITES-ELOTTI");
    }
    EditArfolyam[i]->setValue(ArfolyamLekerdezes(devizanem, datum, elotte));
  }
}

// The choice lives in the window; it is not written to the settings here, and FormShow reads the
// stored mode again.
void TKotegeltSzamlazasForm::ArfolyamModBeallitas(const QString& mod) {
  ArfolyamFelajanlasMod = mod;
  ArfolyamErtekadasa();
}

// Offers to record the rate of one row for the date that the current mode points to, chosen as in
// ArfolyamErtekadasa. The field takes the value back just when the recording call reports success.
void TKotegeltSzamlazasForm::ArArfolyamGombEsemeny(int sor, bool csendes) {
  const bool teljesites = ArfolyamFelajanlasMod.contains(QLatin1String("TELJESITES")) && EgyeniTeljesites();
  const QDate datum = teljesites ? EgyeniTeljesitesDatum->date() : DatumKelt->date();
  // Leaving a field must not raise an offer for a future custom date, so the silent call stops.
  // The button passes false and goes on.
  if (csendes && datum > QDate::currentDate())
    return;
  double ertek = EditArfolyam[sor]->value();
  if (UjArfolyamRogzitese(datum, ArfolyamDevizanem(sor), ertek))
    EditArfolyam[sor]->setValue(ertek);
}

void TKotegeltSzamlazasForm::DatumKeltKattintas() {
  // The link is named first because it locks the date whatever the setting says.
  FigyelmeztetoUzenet(NavBekotve ? QStringLiteral("A NAV online kapcsolat miatt a számla kelte módosítása nem engedélyezett!")
                                 : QStringLiteral("A számla kelte módosítása nincs engedélyezve!"));
}

bool TKotegeltSzamlazasForm::eventFilter(QObject* o, QEvent* e) {
  // Returning true swallows the click, so the read-only field doesn't react beyond the notice.
  if ((o == DatumKelt || o->parent() == DatumKelt) && e->type() == QEvent::MouseButtonPress && DatumKelt->isReadOnly()) {
    DatumKeltKattintas();
    return true;
  }
  // A single entry means there is no template to pick. Swallowing the press keeps the drop-down
  // from opening over the notice.
  if (o == SablonValasztasCombo && e->type() == QEvent::MouseButtonPress && SablonValasztasCombo->count() <= 1) {
    FigyelmeztetoUzenet(QStringLiteral("A Törzsadatok karbantartásánál vihet fel sablonszövegeket, melyet majd itt tud "
                                       "kiválasztani!"));
    return true;
  }
  for (int i = 0; i < 3; ++i) {
    if (o != EditArfolyam[i])
      continue;
    // Remembers the rate on entry so that leaving can tell a first rate from a correction. Going
    // from 0 to 395.5 offers to record it; changing 400 to 410 doesn't. The event itself still
    // goes on to the base class.
    if (e->type() == QEvent::FocusIn)
      m_belepesiArfolyam = EditArfolyam[i]->value();
    else if (e->type() == QEvent::FocusOut && m_arfolyamRogzitheto && m_belepesiArfolyam == 0 &&
             EditArfolyam[i]->value() != m_belepesiArfolyam)
      ArArfolyamGombEsemeny(i, true);
  }
  return TKisAblak::eventFilter(o, e);
}

void TKotegeltSzamlazasForm::munkaTablakTorlese() {
  // The list uses plain names, so the first character is cut off: "#tempbizonylattetel_termekdij"
  // is passed on without its "#".
  for (const QString& t : {QStringLiteral("tempszamlazandorendelesek"), QStringLiteral("tempbizonylattetel"),
                           QStringLiteral("tempbizonylatcimbontas"), TermekdijTempTabla.mid(1)})
    TempTablaTorles(MainConnection, t);
}

// Accepting and rejecting both arrive here. While m_futas is set the request is ignored, so the
// window stays open during a run.
void TKotegeltSzamlazasForm::done(int r) {
  if (m_futas)
    return;
  try {
    munkaTablakTorlese();
  } catch (const AdatbazisHiba& e) {
    // An ordinary failure to drop the tables doesn't hold up closing. A lost connection is thrown
    // on, and the base class's done is then not reached from this call.
    if (e.kapcsolatMegszakadt())
      throw;
  }
  TKisAblak::done(r);
}
