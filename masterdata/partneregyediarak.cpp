/*
 * Lists one partner's own product prices and product group discounts on two tabs, and offers
 * editing, deletion, import and copying between partners. Prices are read when the window first
 * appears, discounts only when their tab is first opened; m_kedvBetoltve records that. A change
 * made here is followed by a fresh query rather than a patch of the grid, with the current row
 * looked up again by its ID. Copying replaces the target's rows in one transaction per target, and
 * the mass version walks the rows of the partner list open behind this window. The caller fills
 * the partner's public fields after construction and before showing the window.
 */
#include "masterdata/partneregyediarak.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/nyilvantartaskeret.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "imports/egyediarimport.h"
#include "masterdata/egyediarlista.h"
#include "masterdata/partneregyediarakszerk.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

// Used both as the object name set in the constructor and as the name looked for before a second
// window is opened, so the two uses have to stay identical.
const QString kAblakNev = QStringLiteral("PartneregyediarakForm");

// Shared by the header label and the discount grid, so both show a discount with the same two
// decimals.
QString kedvezmenySzoveg(double ertek) { return SzamFormazas(ertek, 2) + QStringLiteral("%"); }


// Replaces the target's rows of the table with the source's, in one
// transaction.
bool atvetel(const QString& tabla, const QString& oszlopok, int forras, int cel, bool masolas) {
  // With the same partner on both sides, the delete below would remove the very rows the insert is
  // to read, so nothing is done and success is reported.
  if (forras == cel)
    return true;
  // Delete and insert run as one unit: a failed insert must not leave the target partner without
  // its earlier rows. The table and column names are spliced into the text and come from constants
  // in the two wrappers below; only the IDs are bound.
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where ugyfelid=?"), {cel});
    // Without masolas the work ends after the delete, so the target is left with no rows of its
    // own. With it, the source's rows are inserted under the target's ID: for source 5 and target
    // 9 the bound values are 9 for the new ugyfelid and 5 for the filter.
    if (masolas)
      q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (ugyfelid,") + oszlopok +
                    QStringLiteral(") select ?,") + oszlopok + QStringLiteral(" from ") + tabla +
                    QStringLiteral(" where ugyfelid=?"),
                {cel, forras});
  });
}

}  // namespace

// Checks a right for the current company and user with the last argument set to true.
// PartnerAtvetel uses it to test two rights in a row and then gives a single message of its own.
// The code has to be Latin-1 text.
bool CsendesJog(const char* kod) {
  return JogosultsagEllenorzesCegFelhasznalo(QString::fromLatin1(kod), Foablak().CegID, Foablak().FelhasznaloID,
                                             true);
}

// Sort orders for the discount list, which are also the values stored in the priority setting.
// Their positions must match the items of KedvPriorCombo: index 2, "KEDVEZMENY DESC", belongs to
// the largest discount. The texts go straight into an "order by", so they may hold only a column
// of ugyfel_egyedikedv and a direction.
const QStringList& KedvezmenyPrioritasok() {
  static const QStringList ertekek{QStringLiteral("CSOPORTTIPUS DESC"), QStringLiteral("CSOPORTTIPUS"),
                                   QStringLiteral("KEDVEZMENY DESC"), QStringLiteral("KEDVEZMENY")};
  return ertekek;
}

// The two models are created before felepites runs because the grids built there are attached to
// them. The partner's data is not known yet at this point; ElsoMegjelenes puts it on the screen.
TPartneregyediarakForm::TPartneregyediarakForm(QWidget* parent)
    : TParbeszedKeret(parent), m_arak(new QStandardItemModel(this)), m_kedvezmenyek(new QStandardItemModel(this)) {
  setObjectName(kAblakNev);
  ListaAblak(708);
  felepites();
}

// Builds the widgets and their connections without reading the lists. HivoForm is still unset
// here, so nothing that depends on the caller can be decided in this method.
void TPartneregyediarakForm::felepites() {
  setWindowTitle(QStringLiteral("Partner egyedi árai, kedvezményei"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());

  auto* fej = new QGroupBox(QStringLiteral("Partner neve, alapértelmezett árbeállításai"), this);
  auto* fg = new QGridLayout(fej);
  NevLabel = new QLabel(fej);
  NevLabel->setStyleSheet(QStringLiteral("font-weight: bold"));
  ArkategLabel = new QLabel(fej);
  KedvezmenyLabel = new QLabel(fej);
  const QString sugo = QStringLiteral("Ez a beállítás a partner adatlapján adható meg!");
  fg->addWidget(NevLabel, 0, 0, 1, 4);
  fg->addWidget(new QLabel(QStringLiteral("Alapértelmezett árkategória:"), fej), 1, 0);
  fg->addWidget(ArkategLabel, 1, 1);
  fg->addWidget(new QLabel(QStringLiteral("Alapértelmezett kedvezmény:"), fej), 1, 2);
  fg->addWidget(KedvezmenyLabel, 1, 3);
  for (QLabel* l : {ArkategLabel, KedvezmenyLabel})
    l->setToolTip(sugo);
  fg->setColumnStretch(1, 1);
  fg->setColumnStretch(3, 1);
  fo->addWidget(fej);

  Lapok = new QTabWidget(this);
  auto* arLap = new QWidget(Lapok);
  auto* al = new QVBoxLayout(arLap);
  auto* keresoSor = new QHBoxLayout;
  ArakCimke = new QLabel(arLap);
  KeresoMezo = new QLineEdit(arLap);
  KeresoMezo->setObjectName(QStringLiteral("KeresoMezo"));
  KeresoMezo->setToolTip(QStringLiteral("(A kereséshez kezdjen el gépelni a táblázat kívánt oszlopában!)"));
  keresoSor->addWidget(ArakCimke);
  keresoSor->addWidget(KeresoMezo, 1);
  al->addLayout(keresoSor);
  GridArak = EgyediArRacs(arLap, QStringLiteral("GridArak"), m_arak);
  al->addWidget(GridArak, 1);
  connect(KeresoMezo, &QLineEdit::textEdited, this, &TPartneregyediarakForm::kereses);
  Lapok->addTab(arLap, QStringLiteral("Partner egyedi árai [ Alt+A ]"));

  auto* kedvLap = new QWidget(Lapok);
  auto* kl = new QVBoxLayout(kedvLap);
  auto* priorSor = new QHBoxLayout;
  priorSor->addWidget(new QLabel(QStringLiteral("Adott termékcsoportokra vonatkozó egyedi kedvezmények:"), kedvLap), 1);
  priorSor->addWidget(new QLabel(QStringLiteral("Prioritás:"), kedvLap));
  KedvPriorCombo = new QComboBox(kedvLap);
  KedvPriorCombo->setObjectName(QStringLiteral("KedvPriorCombo"));
  // The order of these items is the order of KedvezmenyPrioritasok(); the combo's index is used
  // directly as the index into that list.
  KedvPriorCombo->addItems({QStringLiteral("alcsoportok kedvezményének preferálása"),
                            QStringLiteral("főcsoportok kedvezményének preferálása"),
                            QStringLiteral("maximális kedvezmény preferelása"),
                            QStringLiteral("minimális kedvezmény preferelása")});
  // The activated signal comes only from a choice by the user, not from setCurrentIndex. Setting
  // the combo from the stored value therefore does not bring up the question about saving.
  connect(KedvPriorCombo, &QComboBox::activated, this, [this] { KedvPriorComboValtozas(true); });
  priorSor->addWidget(KedvPriorCombo);
  kl->addLayout(priorSor);
  GridKedvezmenyek = EgyediArRacs(kedvLap, QStringLiteral("GridKedvezmenyek"), m_kedvezmenyek);
  kl->addWidget(GridKedvezmenyek, 1);
  Lapok->addTab(kedvLap, QStringLiteral("Partner egyedi kedvezményei [ Alt+K ]"));
  fo->addWidget(Lapok, 1);
  // Connected after both addTab calls, since adding the first tab already emits currentChanged and
  // the menu actions used in the handler are created only further down. Discounts are queried on
  // the first visit to their tab. The mass actions show only on their own tab and only when the
  // window was opened from the partner list, whose rows they work on.
  connect(Lapok, &QTabWidget::currentChanged, this, [this](int lap) {
    if (lap == 1 && !m_kedvBetoltve)
      GenerateQueryKedv();
    TomegesArAct->setVisible(lap == 0 && HivoForm == QLatin1String("PartnernyilvForm"));
    TomegesKedvAct->setVisible(lap == 1 && HivoForm == QLatin1String("PartnernyilvForm"));
    ImportAct->setVisible(lap == 0);
  });
  // The shortcuts go through setCurrentIndex, so they also trigger the handler above with its
  // first loading and its menu changes. The letters are repeated in the tab titles.
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this, [this] { Lapok->setCurrentIndex(0); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_K), this, [this] { Lapok->setCurrentIndex(1); });

  EgyediArGombsor(this, fo, {&UjBtn, &ModositBtn, &MasolBtn, &TorolBtn, &FrissitBtn, &ExcelBtn, &EgyebBtn, &BezarBtn},
                  {[this](char muvelet) { Szerkesztes(muvelet); }, [this] { Torles(); }, [this] { Frissites(); }, {},
                   [this] { EgyebMenuMutatas(); }});
  // Enter on a row of either grid acts as modification; Szerkesztes finds out from the active tab
  // which list is meant.
  for (QTableView* g : {GridArak, GridKedvezmenyek})
    RacsEnterParancs(g, [this] { Szerkesztes('M'); });

  EgyebMenu = new QMenu(this);
  AtvetelAct = EgyebMenu->addAction(QStringLiteral("Árak/kedvezmények átvétele másik partner adatlapjáról"));
  TomegesArAct =
      EgyebMenu->addAction(QStringLiteral("Itt megadott árak alkalmazása a beszűrt partnerlista partnereihez"));
  TomegesKedvAct =
      EgyebMenu->addAction(QStringLiteral("Itt megadott kedvezmények alkalmazása a beszűrt partnerlista partnereihez"));
  ImportAct = EgyebMenu->addAction(QStringLiteral("Egyedi árak beemelése Excel fájlból"));
  // The price list is read again after the import returns, whatever its outcome.
  connect(ImportAct, &QAction::triggered, this, [this] {
    EgyediArImportMeghivas(UgyfelID, this);
    GenerateQueryArak();
  });
  EgyebMenu->setToolTipsVisible(true);
  connect(AtvetelAct, &QAction::triggered, this, &TPartneregyediarakForm::PartnerAtvetel);
  connect(TomegesArAct, &QAction::triggered, this, [this] { TomegesAdatAtvetel('A'); });
  connect(TomegesKedvAct, &QAction::triggered, this, [this] { TomegesAdatAtvetel('K'); });
  SugoBillentyu(this, QStringLiteral("partner_egyediarak.htm"));
  resize(760, 520);
}

// Runs once the caller has filled in the public fields. Tab 0 is normally current already, in
// which case setCurrentIndex emits no signal, so the visibility of the mass actions is set here
// explicitly as well.
void TPartneregyediarakForm::ElsoMegjelenes() {
  NevLabel->setText(PartnerNev);
  ArkategLabel->setText(ArkategoriaNev);
  KedvezmenyLabel->setText(kedvezmenySzoveg(Kedvezmeny));
  Lapok->setCurrentIndex(0);
  TomegesArAct->setVisible(HivoForm == QLatin1String("PartnernyilvForm"));
  TomegesKedvAct->setVisible(false);
  GenerateQueryArak();
}

int TPartneregyediarakForm::AktualisID(const QTableView* grid) const { return EgyediArAktualisID(grid); }

// Rebuilds the price list from the database and returns to the row that was current before. The ID
// must be read first, because clearing the model drops the rows together with the selection.
void TPartneregyediarakForm::GenerateQueryArak() {
  const int aktualis = AktualisID(GridArak);
  // clear() also removes the header labels and columns, which is why the headers are set again on
  // each load.
  m_arak->clear();
  Lekerdezes q(MainConnection);
  // The join leaves out prices whose product is not found in termek. Ordering by t.ID after the
  // name keeps products with the same name in a fixed order between reloads.
  q.Open(QStringLiteral("select ea.ID,ea.BUILDNO,ea.TERMEKID,ea.DEVIZANEM,ea.ELADASIAR,ea.ARTIPUS,t.MEGNEVEZES,t.TERMEKKOD,"
                        "t.CIKKSZAM from ugyfel_egyediarak ea, termek t where ea.ugyfelid=? and ea.termekid=t.id "
                        "order by t.MEGNEVEZES,t.ID"),
         {UgyfelID});
  QString deviza;
  bool netto;
  if (!q.Eof()) {
    deviza = q.AsString(QStringLiteral("DEVIZANEM"));
    netto = q.AsString(QStringLiteral("ARTIPUS")) == QLatin1String("N");
  } else {
    // With an empty list the header still needs a price type, so currency and net or gross come
    // from the general settings; a gross price setting of "0" means net. The value received in t
    // is not used, as the decimals are looked up below.
    quint8 t;
    DevizaEgysegarTizedesEsNev(1, t, deviza, true);
    netto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
  }
  // The number of decimals depends on the currency, so this can only follow the branch above.
  const quint8 tizedes = DevizaTizedesBeallitas(0, deviza, QStringLiteral("tizedesear"));
  m_arak->setHorizontalHeaderLabels({QStringLiteral("Megnevezés"), QStringLiteral("Termékkód"),
                                     QStringLiteral("Cikkszám"),
                                     netto ? QStringLiteral("Nettó egységár") : QStringLiteral("Bruttó egységár")});
  for (; !q.Eof(); q.Next()) {
    // ID and BUILDNO have no column of their own; the first cell is given the query itself, while
    // the others get only their display text.
    m_arak->appendRow({EgyediArListazottCella(q.AsString(QStringLiteral("MEGNEVEZES")), q), EgyediArCella(q.AsString(QStringLiteral("TERMEKKOD"))),
                       EgyediArCella(q.AsString(QStringLiteral("CIKKSZAM"))),
                       EgyediArCella(SzamFormazas(q.AsFloat(QStringLiteral("ELADASIAR")), tizedes) + QLatin1Char(' ') + deviza,
                             {}, Qt::AlignRight)});
  }
  q.Close();
  // Searching makes sense from two rows up. With none or one the field is hidden and its label
  // turns into a plain description of the list.
  const bool tobb = m_arak->rowCount() > 1;
  KeresoMezo->setVisible(tobb);
  ArakCimke->setText(tobb ? QStringLiteral("Keresés:")
                          : QStringLiteral("Adott termékekre/szolgáltatásokra vonatkozó egyedi árak:"));
  GridArak->resizeColumnsToContents();
  EgyediArSorraAllas(GridArak, aktualis);
}

// First load of the discounts: sets the combo from the stored priority, then fills the grid. Later
// reloads call KedvPriorComboValtozas(false) instead, because coming through here would put the
// combo back to the stored value and lose an order chosen but not saved.
void TPartneregyediarakForm::GenerateQueryKedv() {
  m_kedvBetoltve = true;
  // The stored text is trimmed and upper-cased before the lookup, so " kedvezmeny desc" gives
  // index 2. An unknown text gives -1, which the max turns into 0, the same entry as the default.
  const int index = int(std::max<qsizetype>(
      0, KedvezmenyPrioritasok().indexOf(
             BeallitasOlvas(QStringLiteral("Csoport kedvezmény prioritás"), QStringLiteral("CSOPORTTIPUS DESC"))
                 .trimmed()
                 .toUpper())));
  KedvPriorCombo->setCurrentIndex(index);
  KedvPriorComboValtozas(false);
}

// Reloads the discounts in the order selected in the combo. With felhasznalo true it then asks
// whether to store that order; the grid is already sorted the new way by then, and a refusal
// leaves it so for this window.
void TPartneregyediarakForm::KedvPriorComboValtozas(bool felhasznalo) {
  const int aktualis = AktualisID(GridKedvezmenyek);
  const QString rendezes = KedvezmenyPrioritasok().value(KedvPriorCombo->currentIndex());
  // Display name of group level i from the settings, or for example "1. csoport" when none is set.
  // The name becomes part of the SQL text, so it has to pass through SQLIdezet; an apostrophe in
  // it would otherwise end the literal.
  const auto csoportNev = [](int i) {
    return SQLIdezet(BeallitasOlvas(QString::number(i) + QStringLiteral(". termékcsoport név"),
                                    QString::number(i) + QStringLiteral(". csoport")));
  };
  m_kedvezmenyek->clear();
  m_kedvezmenyek->setHorizontalHeaderLabels(
      {QStringLiteral("Csoport kategória"), QStringLiteral("Csoport megnevezés"), QStringLiteral("Kedvezmény")});
  Lekerdezes q(MainConnection);
  // T1 and T2 get the first and second level's name, any other type the third's. For "KEDVEZMENY
  // DESC" the text ends in "order by ek.KEDVEZMENY DESC,cs.megnevezes": the direction applies to
  // the discount only, and equal discounts follow by name ascending.
  q.Open(QStringLiteral("select ek.ID,ek.BUILDNO,ek.CSOPORTTIPUS,ek.CSOPORTID,ek.KEDVEZMENY,cs.MEGNEVEZES,"
                        "case when ek.csoporttipus='T1' then ") +
             csoportNev(1) + QStringLiteral(" when ek.csoporttipus='T2' then ") + csoportNev(2) +
             QStringLiteral(" else ") + csoportNev(3) +
             QStringLiteral(" end as CSOPORTTIPUSNEV from ugyfel_egyedikedv ek, csoportok cs where ek.ugyfelid=? and "
                            "ek.csoportid=cs.id order by ek.") +
             rendezes + QStringLiteral(",cs.megnevezes"),
         {UgyfelID});
  for (; !q.Eof(); q.Next())
    m_kedvezmenyek->appendRow({EgyediArListazottCella(q.AsString(QStringLiteral("CSOPORTTIPUSNEV")), q),
                               EgyediArCella(q.AsString(QStringLiteral("MEGNEVEZES"))),
                               EgyediArCella(kedvezmenySzoveg(q.AsFloat(QStringLiteral("KEDVEZMENY"))), {}, Qt::AlignRight)});
  q.Close();
  GridKedvezmenyek->resizeColumnsToContents();
  EgyediArSorraAllas(GridKedvezmenyek, aktualis);
  // Reloads started by the program end here. Only a choice by the user goes on to the question,
  // since the setting applies to all partners and not just to this one.
  if (!felhasznalo)
    return;
  if (IgenNemKerdes(QStringLiteral("A prioritás módjának megváltoztatása az összes csoportkedvezmény kezelésére "
                                   "kihatással lesz, nem partnerfüggő beállítás!\rBiztos benne, hogy szeretné "
                                   "elmenteni ezt a beállítást?"),
                    QStringLiteral("Kérdés")))
    BeallitasIr(QStringLiteral("Csoport kedvezmény prioritás"), rendezes);
  else
    FigyelmeztetoUzenet(QStringLiteral("A prioritás módját érintő beállítás nem lett elmentve!"));
}

// Jumps to the first row whose displayed text starts with the typed text, ignoring case, in the
// column of the current cell or in the first column if there is none. Keeping the column lets the
// next keystroke search in the same place. Without a match the current row stays; clearing the
// field leads to the first row.
void TPartneregyediarakForm::kereses(const QString& szoveg) {
  const QModelIndex aktualis = GridArak->currentIndex();
  const int oszlop = aktualis.isValid() ? aktualis.column() : 0;
  for (int sor = 0; sor < m_arak->rowCount(); ++sor)
    if (m_arak->index(sor, oszlop).data().toString().startsWith(szoveg, Qt::CaseInsensitive)) {
      GridArak->setCurrentIndex(m_arak->index(sor, oszlop));
      return;
    }
}

// Two rights are needed: the general one for partner prices and the one belonging to the active
// tab. If the first is refused, the second is not checked.
bool TPartneregyediarakForm::jogok() const {
  return JogosultsagEllenorzes(QStringLiteral("PARTNER_EGYEDIAR_SZERK")) &&
         JogosultsagEllenorzes(Lapok->currentIndex() == 0 ? QStringLiteral("ARMODOSITAS")
                                                          : QStringLiteral("KEDVEZMENYMODOSITAS"));
}

// Opens the editor for the active tab. 'M' passes the current row as the one to modify and 'C' as
// the one to copy; any other code leaves both IDs at 0, which is a new entry.
void TPartneregyediarakForm::Szerkesztes(char muvelet) {
  if (!jogok() || AblakHatterbenNyitva({QStringLiteral("PartneregyediarakSzerkForm")}))
    return;
  const bool arak = Lapok->currentIndex() == 0;
  QTableView* grid = arak ? GridArak : GridKedvezmenyek;
  const int aktualis = AktualisID(grid);
  TPartneregyediarakSzerkForm szerk(this);
  szerk.UgyfelID = UgyfelID;
  szerk.Funkcio = arak ? QChar(u'Á') : QChar(u'K');
  szerk.ModositandoID = muvelet == 'M' ? aktualis : 0;
  szerk.MasolandoID = muvelet == 'C' ? aktualis : 0;
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  // The discounts are reloaded without the question and in the order now shown in the combo.
  if (arak)
    GenerateQueryArak();
  else
    KedvPriorComboValtozas(false);
  // The reload went back to the row that was current before editing; this moves on to the saved
  // one, which for a new or copied entry is a different row.
  EgyediArSorraAllas(grid, szerk.MentettID);
}

void TPartneregyediarakForm::Torles() {
  if (!jogok())
    return;
  const bool arak = Lapok->currentIndex() == 0;
  // An ID of 0 means there is no current row, so neither the question nor the delete takes place.
  const int id = AktualisID(arak ? GridArak : GridKedvezmenyek);
  if (id == 0)
    return;
  if (!IgenNemKerdes(arak ? QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt az egyedi árat?")
                          : QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt a kedvezményt?"),
                     QStringLiteral("Kérdés")))
    return;
  if (arak)
    EgyediArListazottTorles(GridArak, QStringLiteral("ugyfel_egyediarak"),
                            QStringLiteral("Nem sikerült az egyedi ár törlése!"));
  else
    EgyediArListazottTorles(GridKedvezmenyek, QStringLiteral("ugyfel_egyedikedv"),
                            QStringLiteral("Nem sikerült a kedvezmény törlése!"));
  // The list is read again whatever the delete's result, so the grid shows what the table really
  // holds.
  Frissites();
}

void TPartneregyediarakForm::Frissites() {
  if (Lapok->currentIndex() == 0)
    GenerateQueryArak();
  else
    KedvPriorComboValtozas(false);
}

void TPartneregyediarakForm::EgyebMenuMutatas() { MenuGombnal(EgyebMenu, EgyebBtn); }

// Takes over prices or discounts from another partner through the same editor, in mode 'P'.
// Besides the general right, either one of the two modification rights is enough here, unlike in
// jogok(), where the tab decides which is required.
void TPartneregyediarakForm::PartnerAtvetel() {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_EGYEDIAR_SZERK")))
    return;
  if (!CsendesJog("ARMODOSITAS") && !CsendesJog("KEDVEZMENYMODOSITAS")) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"));
    return;
  }
  if (AblakHatterbenNyitva({QStringLiteral("PartneregyediarakSzerkForm")}))
    return;
  TPartneregyediarakSzerkForm szerk(this);
  szerk.UgyfelID = UgyfelID;
  szerk.Funkcio = QLatin1Char('P');
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  // Either list may have changed. Discounts not loaded yet can be left alone, because the first
  // visit to their tab will query them anyway.
  GenerateQueryArak();
  if (m_kedvBetoltve)
    KedvPriorComboValtozas(false);
}

// Replaces the target's prices with the source's, or only deletes them when masolas is false. ID
// and BUILDNO are missing from the column list, so the copies do not take over those values from
// the source rows. A new column that should be copied must be added here.
bool UgyfelEgyediArakMasolasa(int forras, int cel, bool masolas) {
  return atvetel(QStringLiteral("ugyfel_egyediarak"), QStringLiteral("termekid,devizanem,eladasiar,artipus"), forras,
                 cel, masolas);
}

// The same for the group discounts, with the columns of ugyfel_egyedikedv.
bool UgyfelEgyediKedvMasolasa(int forras, int cel, bool masolas) {
  return atvetel(QStringLiteral("ugyfel_egyedikedv"), QStringLiteral("csoporttipus,csoportid,kedvezmeny"), forras,
                 cel, masolas);
}

// With csakListazott, an empty price list on the screen turns the copy into a plain delete at the
// target. The list belongs to UgyfelID, so forras has to be that partner in this case. The rows
// themselves are still copied from the table, not from the grid.
bool TPartneregyediarakForm::EgyediArakAtvetele(int forras, int cel, bool csakListazott) {
  return UgyfelEgyediArakMasolasa(forras, cel, !csakListazott || m_arak->rowCount() > 0);
}

// Works like the price version, except that a discount list not loaded yet counts as empty. With
// csakListazott the discounts must therefore have been loaded beforehand, or the target's are
// deleted without replacement.
bool TPartneregyediarakForm::EgyediKedvAtvetele(int forras, int cel, bool csakListazott) {
  return UgyfelEgyediKedvMasolasa(forras, cel, !csakListazott || (m_kedvBetoltve && m_kedvezmenyek->rowCount() > 0));
}

// Applies this partner's prices ('A') or discounts ('K') to the partners in the list behind the
// window. The szo1 to szo3 texts are the differently inflected forms of the same word needed by
// the messages.
void TPartneregyediarakForm::TomegesAdatAtvetel(char fajta) {
  const bool arak = fajta == 'A';
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_EGYEDIAR_SZERK")) ||
      !JogosultsagEllenorzes(arak ? QStringLiteral("ARMODOSITAS") : QStringLiteral("KEDVEZMENYMODOSITAS")))
    return;
  const QString szo1 = arak ? QStringLiteral("ár") : QStringLiteral("kedvezmény");
  const QString szo2 = arak ? QStringLiteral("árat") : QStringLiteral("kedvezményt");
  const QString szo3 = arak ? QStringLiteral("árait") : QStringLiteral("kedvezményeit");
  auto* nyilv = qobject_cast<TNyilvantartasKeret*>(NyitottAblak(QStringLiteral("PartnernyilvForm")));
  const int n = nyilv ? nyilv->SorDarab() : 0;
  // Covers both a partner list that is not open and one with a single row, where there would be no
  // group of partners to work on.
  if (n <= 1) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt zárja be ezt az ablakot és szűrje be a "
                                       "partnernyilvántartást azokra a partnerekre, melyek egyedi ") +
                        szo1 + QStringLiteral(" beállítását felül szeretné bírálni!"));
    return;
  }
  const QString darab = QString::number(n);
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy a háttérben látható partnerlistában szereplő ") + darab +
                         QStringLiteral(" partner egyedi ") + szo1 +
                         QStringLiteral(" beállítását felülbírálja az itt megadottal?"),
                     QStringLiteral("Kérdés")))
    return;
  // Counts what is on the screen by the same rule as the two copying methods. At 0 the run only
  // deletes: with 40 partners listed, the others among them would lose their own prices or
  // discounts, hence the second question.
  const int sajat = arak ? m_arak->rowCount() : (m_kedvBetoltve ? m_kedvezmenyek->rowCount() : 0);
  if (sajat == 0 && !IgenNemKerdes(QStringLiteral("Jelenleg nem adott meg egyetlen egyedi ") + szo2 +
                                       QStringLiteral(" sem a táblázatban!\nBiztos benne, hogy véglegesen törölni "
                                                      "szeretné a beszűrt ") +
                                       darab + QStringLiteral(" partner egyedi ") + szo3 + QStringLiteral("?"),
                                   QStringLiteral("Kérdés")))
    return;
  const QAbstractItemModel* lista = nyilv->wwDBGrid1->model();
  if (FolyamatbanForm) {
    FolyamatbanForm->Mutat(darab + QStringLiteral(" partnernél egyedi ") + szo1 + QStringLiteral(" beállítása"), this);
    FolyamatbanForm->ProgressBar1->setRange(0, n);
  }
  // Keeps the user from starting another operation in this window during the run. The partner
  // grid's repainting is stopped as well, since its current row moves with each step.
  setEnabled(false);
  nyilv->wwDBGrid1->setUpdatesEnabled(false);
  for (int sor = 0; sor < lista->rowCount(); ++sor) {
    // AktualisID() reads the partner from the grid's current row, so the row has to be made
    // current before the ID is asked for.
    nyilv->wwDBGrid1->setCurrentIndex(lista->index(sor, 0));
    const int cel = nyilv->AktualisID();
    // Rows without a valid ID and the source partner itself are passed over. Each target has its
    // own transaction, so a failure is reported by name and the loop goes on, while the partners
    // already done keep their new data.
    if (cel > 0 && cel != UgyfelID && !(arak ? EgyediArakAtvetele(UgyfelID, cel, true)
                                             : EgyediKedvAtvetele(UgyfelID, cel, true))) {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select szlanev from ugyfel where id=?"), {cel});
      FigyelmeztetoUzenet((q.Eof() ? QString() : q.AsString(QStringLiteral("SZLANEV"))) +
                          (arak ? QStringLiteral(" egyedi árainak beállítása nem sikerült!")
                                : QStringLiteral(" egyedi kedvezményeinek beállítása nem sikerült!")));
    }
    if (FolyamatbanForm)
      FolyamatbanForm->ProgressBar1->setValue(sor + 1);
  }
  // Puts the partner list back on the partner being edited, as the loop left it on its last row.
  // This happens before repainting is allowed again.
  nyilv->SorraAllas(UgyfelID);
  nyilv->wwDBGrid1->setUpdatesEnabled(true);
  setEnabled(true);
  if (FolyamatbanForm)
    FolyamatbanForm->Bezar();
  TajekoztatoUzenet(QStringLiteral("Az egyedi ") + szo1 + QStringLiteral(" beállítások átvétele befejeződött!"));
}

// Opens the window for one partner and returns when it is closed. An ID that is not positive, or a
// window of this kind already open, makes the call do nothing. The fields must be filled before
// ModalMutat, because the header, the menu and the first query depend on them.
void PartnerEgyediArakMegnyitasa(int ugyfelId, const QString& hivoForm, const QString& nev,
                                 const QString& arkategoria, double kedvezmeny) {
  if (ugyfelId <= 0 || AblakHatterbenNyitva({kAblakNev}))
    return;
  TPartneregyediarakForm ablak;
  ablak.UgyfelID = ugyfelId;
  ablak.HivoForm = hivoForm;
  ablak.PartnerNev = nev;
  ablak.ArkategoriaNev = arkategoria;
  ablak.Kedvezmeny = kedvezmeny;
  ModalMutat(&ablak);
}
