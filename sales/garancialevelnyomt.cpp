/*
 * Copies the warranty lines of one document into a temporary table and lets the user work on that
 * copy until the letter is printed. The first show event runs Betoltes, which reads the header
 * into m_fej, offers a first day, fills the table and has SorokOlvasasa build the grid. Each edit
 * goes to the table first and the grid is then reread from it, so the table is the source for both
 * grid and report. OszlopokBeallitasa must run after the lines are in, since it measures them. The
 * destructor drops the table.
 */
#include "sales/garancialevelnyomt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/datumido.h"
#include "common/gridbeallitas.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "sales/garanciaidoszerk.h"
#include "sales/garancialevelriport.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/jogkorlat.h"
#include "session/kapcsolatvesztes.h"

namespace {

// The constructor does not create this table; Betoltes does. Reading lines, editing, deleting and
// printing need it to exist.
const QString kTabla = QStringLiteral("tempgarido");
const QString kGridKulcs = QStringLiteral("GarancialisTermekek");
// The order must match kOszlopok and the list of texts in SorokOlvasasa, because these values
// index both.
enum Oszlop { ONev, OKod, OCikkszam, OMennyiseg, OMee, OGarancia, OErvenyesseg, OEgysegar };
// The grid's columns: field, title, width in characters.
struct TOszlop {
  // The field name goes into the header's UserRole and is what a saved layout is matched by, so
  // renaming one loses its saved place.
  const char* mezo;
  const char* cim;
  int szelesseg;
};
constexpr TOszlop kOszlopok[] = {{"TERMEKNEV", "Termék neve", 40},       {"TERMEKKOD", "Termékkód", 13},
                                 {"CIKKSZAM", "Cikkszám", 13},           {"MENNYISEG", "Mennyiség", 10},
                                 {"MEE", "Mee.", 5},                     {"CALCGARANCIA", "Garancia", 9},
                                 {"CALCERVENYESSEG", "Érvényesség", 12}, {"EGYSEGARBRUTTO", "Bruttó egységár", 12}};

// The template combo tells where templates are made when it has none to
// drop down.
class TSablonCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  // The first item is the empty "no template" one that sablonok() adds, so a count of 1 already
  // means there is nothing to choose.
  void showPopup() override {
    if (count() <= 1) {
      FigyelmeztetoUzenet(QStringLiteral(
          "A Törzsadatok karbantartásánál vihet fel sablonszövegeket, melyet majd itt tud kiválasztani!"));
      return;
    }
    QComboBox::showPopup();
  }
};

// The header statement of the kind: the kind picks the table, the id is
// bound.
QString fejSQL(const QString& tipus) {
  const QString kozos = QStringLiteral(
      "select id,kiallitonev,kiallitoadatok,ugyfelid,ugyfelnev,ugyfeladatok,tizedesbeallitasok,devizanem,nyelvelso,"
      "nyelvmasod,logoid,");
  // Each kind yields the same field names, so Betoltes can read one fixed list. A delivery note
  // and a work sheet have "-" for tipusinfo, and a work sheet's number is its id as text.
  if (tipus == QLatin1String("S"))
    return kozos + QStringLiteral("szamlaszam as bizonylatszam,tipusinfo from szamla where id=?");
  if (tipus == QLatin1String("Z"))
    return kozos + QStringLiteral("bizonylatszam,'-' as tipusinfo from szallitolevel where id=?");
  return kozos + QStringLiteral("id::text as bizonylatszam,'-' as tipusinfo from munkalap where id=?");
}

// The keys hold accented letters, hence the conversion from UTF-8.
QString beallitas(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap));
}

}  // namespace

// "N30" gives "30 nap" and "H12" gives "12 hó". A letter other than N or E reads as months, in
// either case of the letter.
QString TGarancialevelnyomtForm::GaranciaSzoveg(const QString& garancia) {
  const QString betu = garancia.left(1).toUpper();
  return garancia.mid(1) + QLatin1Char(' ') +
         (betu == QLatin1String("N")   ? QStringLiteral("nap")
          : betu == QLatin1String("E") ? QStringLiteral("év")
                                       : QStringLiteral("hó"));
}

// A period that cannot be dated leaves the cell empty instead of showing a wrong day.
QString TGarancialevelnyomtForm::ErvenyessegSzoveg(const QString& garancia, const QDate& elsoNap) {
  const QDate d = Ervenyesseg(garancia, elsoNap);
  return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd.")) : QString();
}

// The letter is cut off and the rest must be a whole number: "H12" passes 12 and "H" on to
// IdotartamVegDatum, while "H" alone or "H1,5" gives an invalid date. An invalid first day does
// the same.
QDate TGarancialevelnyomtForm::Ervenyesseg(const QString& garancia, const QDate& elsoNap) {
  bool szam = false;
  const int darab = garancia.mid(1).toInt(&szam);
  if (!szam || !elsoNap.isValid())
    return {};
  return IdotartamVegDatum(darab, garancia.left(1).toUpper(), elsoNap);
}

// Builds the controls and reads settings, but touches no document: header and lines wait for the
// first show, when a failed load can still close the window.
TGarancialevelnyomtForm::TGarancialevelnyomtForm(const TGarancialevelAdatok& adatok, QWidget* parent)
    : QDialog(parent),
      FejTipus(adatok.Fajta),
      FejID(adatok.BizonylatID),
      BizonylatKelte(adatok.Kelt),
      BizonylatTeljesites(adatok.MasodikDatum) {
  setObjectName(QStringLiteral("GarancialevelnyomtForm"));
  setWindowTitle(QStringLiteral("Garancialevél nyomtatása"));
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 800);
  GaranciaKelte = UjDatumMezo(this, QStringLiteral("GaranciaKelte"));
  SablonValasztasCombo = new TSablonCombo(this);
  SablonValasztasCombo->setObjectName(QStringLiteral("SablonValasztasCombo"));
  auto* torles = new QPushButton(QStringLiteral("Kiválasztás törlése"), this);
  // Index 0 is the empty item, whose id 0 goes to the report as the choice of no template.
  connect(torles, &QPushButton::clicked, this, [this] { SablonValasztasCombo->setCurrentIndex(0); });
  m_modell = new QStandardItemModel(0, int(std::size(kOszlopok)), this);
  for (int o = 0; o < m_modell->columnCount(); ++o) {
    m_modell->setHeaderData(o, Qt::Horizontal, QString::fromUtf8(kOszlopok[o].cim));
    m_modell->setHeaderData(o, Qt::Horizontal, QString::fromLatin1(kOszlopok[o].mezo), Qt::UserRole);
  }
  GridGarido = new QTableView(this);
  GridGarido->setObjectName(QStringLiteral("GridGarido"));
  GridGarido->setModel(m_modell);
  GridGarido->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridGarido->setSelectionMode(QAbstractItemView::SingleSelection);
  GridGarido->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The two code columns stay hidden unless their setting is "1". OszlopokBeallitasa reads this
  // hidden state later, so it has to be set before that runs.
  GridGarido->setColumnHidden(OKod, beallitas("Termékkód nyomtatása garancialevélen", "0") != QLatin1String("1"));
  GridGarido->setColumnHidden(OCikkszam, beallitas("Cikkszám nyomtatása garancialevélen", "0") != QLatin1String("1"));
  connect(GridGarido, &QTableView::activated, this, [this] { ActModosit(); });
  // This must come after setModel, which gives the view a new selection model; a connection made
  // to the earlier one would never fire.
  connect(GridGarido->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TGarancialevelnyomtForm::aktualisSorSzinezes);
  // With the widget context, Home and End jump between rows only while the grid has the focus, so
  // the date field keeps its own use of these keys.
  new QShortcut(QKeySequence(Qt::Key_Home), GridGarido, [this] { GridGarido->selectRow(0); }, Qt::WidgetShortcut);
  new QShortcut(QKeySequence(Qt::Key_End), GridGarido, [this] { GridGarido->selectRow(SorDarab() - 1); },
                Qt::WidgetShortcut);
  // The program's own resizing sends the same signals as the user's dragging. The flag keeps those
  // widths from being stored over the user's layout.
  const auto mentes = [this] {
    if (m_oszlopokKesz)
      GridOszlopokMentese(*GridGarido, kGridKulcs);
  };
  connect(GridGarido->horizontalHeader(), &QHeaderView::sectionResized, this, mentes);
  connect(GridGarido->horizontalHeader(), &QHeaderView::sectionMoved, this, mentes);

  auto* felso = new QHBoxLayout;
  felso->addWidget(new QLabel(QStringLiteral("Bizonylat kelte:"), this));
  felso->addWidget(GaranciaKelte);
  felso->addWidget(new QLabel(QStringLiteral("(garancia első napja)"), this));
  felso->addStretch();
  felso->addWidget(new QLabel(QStringLiteral("Megjegyzés sablon:"), this));
  felso->addWidget(SablonValasztasCombo);
  felso->addWidget(torles);
  const auto gomb = [this](const QString& nev, const QString& felirat, const QKeySequence& billentyu,
                           void (TGarancialevelnyomtForm::*munka)()) {
    auto* g = new QPushButton(felirat, this);
    g->setObjectName(nev);
    // Push buttons in a dialog are auto-default, so without this Enter in the grid or the date
    // field could press one of them.
    g->setAutoDefault(false);
    g->setShortcut(billentyu);
    connect(g, &QPushButton::clicked, this, munka);
    return g;
  };
  auto* also = new QHBoxLayout;
  const QString sugo = QStringLiteral("garancialevel_nyomtatas.htm");
  QPushButton* sugoGomb = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
  sugoGomb->setAutoDefault(false);
  connect(sugoGomb, &QPushButton::clicked, this, [sugo] { SugoMegnyitas(sugo); });
  SugoBillentyu(this, sugo);
  also->addWidget(sugoGomb);
  also->addWidget(gomb(QStringLiteral("ModositBtn"), QStringLiteral("Módosítás"), {},
                       &TGarancialevelnyomtForm::ActModosit));
  also->addWidget(gomb(QStringLiteral("TorlesBtn"), QStringLiteral("Törlés"), Qt::CTRL | Qt::Key_Delete,
                       &TGarancialevelnyomtForm::ActTorles));
  also->addStretch();
  also->addWidget(gomb(QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), Qt::Key_F10,
                       &TGarancialevelnyomtForm::RendbenActExecute));
  also->addWidget(gomb(QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), {}, &QDialog::reject));
  auto* oszlop = new QVBoxLayout(this);
  oszlop->addLayout(felso);
  oszlop->addWidget(GridGarido);
  oszlop->addLayout(also);
  // A new first day re-dates every line; an empty one is today.
  connect(GaranciaKelte, &QDateEdit::editingFinished, this, [this] {
    // editingFinished also comes when the field merely loses the focus. Comparing with the last
    // date used avoids a needless reread of the grid, and passing the current id keeps the user on
    // the same row.
    if (GaranciaKelte->date() != m_elozoKelt) {
      m_elozoKelt = GaranciaKelte->date();
      SorokOlvasasa(AktualisID());
    }
  });
}

TGarancialevelnyomtForm::~TGarancialevelnyomtForm() {
  // An exception leaving a destructor would end the program, so a database error has to be caught
  // here.
  try {
    TempTablaTorles(MainConnection, kTabla);
  } catch (const AdatbazisHiba&) {
    // The connection is gone: so is its temporary table.
  }
}

void TGarancialevelnyomtForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. They must not load again, as that would throw away the user's edits and deletions.
  if (!m_betoltve && !e->spontaneous()) {
    m_betoltve = true;
    // The columns once the grid has its size.
    if (Betoltes()) {
      // Its lines go with a lost connection: the window closes then.
      MunkatablasAblak(this);
      QTimer::singleShot(0, this, &TGarancialevelnyomtForm::OszlopokBeallitasa);
    } else {
      // The window is still being shown at this point, so the closing is queued until the event
      // loop runs.
      QTimer::singleShot(0, this, &QDialog::reject);
    }
  }
}

// accept(), reject() and the window's close button end here, so the size is kept whichever way the
// window goes.
void TGarancialevelnyomtForm::done(int r) {
  AblakMeretMentes(this);
  QDialog::done(r);
}

void TGarancialevelnyomtForm::OszlopokBeallitasa() {
  // Switches saving off while the widths and positions below are set by the program; it is
  // switched on again at the very end.
  m_oszlopokKesz = false;
  const int betu = std::max(1, GridGarido->fontMetrics().averageCharWidth());
  QHeaderView* fejlec = GridGarido->horizontalHeader();
  // The width in characters, or what the title and the values need.
  for (int o = 0; o < m_modell->columnCount(); ++o) {
    GridGarido->resizeColumnToContents(o);
    // The larger of the two wins: 13 characters of 7 pixels are 91, but contents that need 120 get
    // 120.
    GridGarido->setColumnWidth(o, std::max(kOszlopok[o].szelesseg * betu, GridGarido->columnWidth(o)));
  }
  // Loaded after the default widths so that the user's layout overrides them. The text returned
  // holds entries parted by "|", each starting with the field name before a "&", and is empty when
  // nothing was saved.
  const QString mentett = GridOszlopokBetoltese(*GridGarido, kGridKulcs);
  // Codes shown but not named by the layout come right after the name.
  for (const int o : {OCikkszam, OKod}) {
    // The article number is moved first and the product code second, each to the place right after
    // the name. From name, code, article the first move gives name, article, code and the second
    // gives name, code, article again, so the code ends up next to the name.
    const QString mezo = QString::fromLatin1(kOszlopok[o].mezo);
    const bool nevezett = std::ranges::any_of(mentett.split(QLatin1Char('|')), [&mezo](const QString& bejegyzes) {
      return bejegyzes.section(QLatin1Char('&'), 0, 0).compare(mezo, Qt::CaseInsensitive) == 0;
    });
    if (!GridGarido->isColumnHidden(o) && !nevezett)
      fejlec->moveSection(fejlec->visualIndex(o), fejlec->visualIndex(ONev) + 1);
  }
  // Without a layout and codes the name takes the room the grid has, from
  // 100 characters down to 15.
  if (mentett.isEmpty() && GridGarido->isColumnHidden(OKod) && GridGarido->isColumnHidden(OCikkszam)) {
    // The vertical scroll bar the rows will need takes its room too.
    const bool fuggoleges = !GridGarido->verticalScrollBar()->isVisible() &&
                            GridGarido->verticalHeader()->length() > GridGarido->viewport()->height();
    // On the first run the scroll bar may not be visible yet although the rows are already taller
    // than the viewport, so its width is taken off in advance.
    const int szabad = GridGarido->viewport()->width() -
                       (fuggoleges ? GridGarido->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, GridGarido) : 0);
    // Stops at the widest name that fits. With 7 pixels a character, 400 for the other columns and
    // 1000 free, 86 characters need 1002 and 85 need 995, so 85 stays. When even 15 does not fit,
    // 15 remains and the grid is wider than its view.
    for (int szelesseg = 100; szelesseg >= 15; --szelesseg) {
      GridGarido->setColumnWidth(ONev, szelesseg * betu);
      if (fejlec->length() <= szabad)
        break;
    }
  }
  m_oszlopokKesz = true;
}

bool TGarancialevelnyomtForm::Betoltes() {
  // Set here too, so that a direct call before the window is shown is not followed by a second
  // load. In that case showEvent also skips the column setup.
  m_betoltve = true;
  Lekerdezes q(MainConnection);
  q.Open(fejSQL(FejTipus), {FejID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  m_fej.clear();
  // These keys are what the report receives, and SorokOlvasasa takes the decimals from here, so
  // the map must be filled before the lines are read.
  for (const char* mezo : {"kiallitonev", "kiallitoadatok", "ugyfelnev", "ugyfeladatok", "tizedesbeallitasok",
                           "devizanem", "nyelvelso", "nyelvmasod", "logoid", "bizonylatszam", "tipusinfo"})
    m_fej.insert(QString::fromLatin1(mezo), q.Ertek(QString::fromLatin1(mezo)));
  q.Close();
  // "KELT", the default, offers the document's date and "TELJESITES" the second date; other values
  // offer today. An invalid date falls back to today as well.
  const QString felajanlas = beallitas("Garancia felajánlás dátuma", "KELT");
  const QDate elso = felajanlas == QLatin1String("KELT")         ? BizonylatKelte
                     : felajanlas == QLatin1String("TELJESITES") ? BizonylatTeljesites
                                                                 : QDate::currentDate();
  GaranciaKelte->setDate(elso.isValid() ? elso : QDate::currentDate());
  // Remembered so that leaving the field without a change does not reread the lines.
  m_elozoKelt = GaranciaKelte->date();
  TempTablaTorles(MainConnection, kTabla);
  // The "limit 0" makes an empty table that takes its column types from the select. The insert
  // below names no columns, so both select lists must keep the same fields in the same order.
  q.ExecSQL(QStringLiteral("create temp table ") + kTabla +
            QStringLiteral(" as select szt.id,szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,szt.mee,"
                           "szt.mennyiseg,szt.egysegarbrutto,szt.gyariszam,szt.lotazonosito,szt.megjegyzes,"
                           "coalesce(szt.termeknevnyomt,szt.termeknev) as calctermeknev,t.garancia "
                           "from biztetel szt join termek t on t.id=szt.termekid limit 0"));
  // The period comes from the product's current data, not from the document's line. Products
  // without a period and lines with zero or negative quantity stay out.
  q.ExecSQL(QStringLiteral("insert into ") + kTabla +
                QStringLiteral(" select szt.id,szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,szt.mee,"
                               "szt.mennyiseg,szt.egysegarbrutto,szt.gyariszam,szt.lotazonosito,szt.megjegyzes,"
                               "coalesce(szt.termeknevnyomt,szt.termeknev),t.garancia from biztetel szt "
                               "join termek t on t.id=szt.termekid where t.garancia is not null and szt.fejtipus=? "
                               "and szt.fejid=? and szt.mennyiseg>0"),
            {FejTipus, FejID});
  SorokOlvasasa();
  // SorDarab() counts the rows of the grid's model, so this check is valid only after
  // SorokOlvasasa.
  if (SorDarab() == 0) {
    FigyelmeztetoUzenet(
        QStringLiteral("Ez a bizonylat nem tartalmaz garancialevélen megjeleníthető tételeket!\r\rEllenőrizze, hogy a "
                       "termék(ek) adatlapján megadta-e a garanciális időt,\rilletve vegye figyelembe, hogy a negatív "
                       "mennyiségek nem kerülnek feltüntetésre a garancialevélen!"));
    return false;
  }
  sablonok();
  GaranciaKelte->setFocus();
  return true;
}

// Fills the combo with the empty choice and then the templates by name, each carrying its id as
// item data for Riportkeszites. If several are marked as default, the last one by name is
// selected.
void TGarancialevelnyomtForm::sablonok() {
  SablonValasztasCombo->clear();
  SablonValasztasCombo->addItem(QString(), 0);
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select id, megnevezes, alapertelmezett from megjegysablon where tipus='R' "
                             "order by megnevezes"));
       !q.Eof(); q.Next()) {
    SablonValasztasCombo->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
    if (q.AsString(QStringLiteral("alapertelmezett")) == QLatin1String("T"))
      SablonValasztasCombo->setCurrentIndex(SablonValasztasCombo->count() - 1);
  }
}

void TGarancialevelnyomtForm::SorokOlvasasa(int aktualisId) {
  // Starting values for when the document's own setting cannot be parsed. Of the four only menny,
  // for the quantity, and ear, for the unit price, are used below.
  quint8 menny = 2, ear = 2, resz = 2, veg = 0;
  try {
    TizedesBeallitasokBontasa(m_fej.value(QStringLiteral("tizedesbeallitasok")).toString(), menny, ear, resz, veg);
  } catch (const std::invalid_argument&) {
    // The company's decimals stay.
  }
  const QDate elso = GaranciaKelte->date();
  // Removing the rows also clears the current index. That is why callers pass the wanted id by
  // value and why the first row is chosen below when the id is not found.
  m_modell->removeRows(0, m_modell->rowCount());
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select * from ") + kTabla + QStringLiteral(" order by id")); !q.Eof(); q.Next()) {
    const QString garancia = q.AsString(QStringLiteral("garancia"));
    QList<QStandardItem*> sor;
    // The texts follow the order of Oszlop. The validity is worked out anew from the first day at
    // each reread and is not stored in the table.
    for (const QString& szoveg :
         {q.AsString(QStringLiteral("termeknev")), q.AsString(QStringLiteral("termekkod")),
          q.AsString(QStringLiteral("cikkszam")), SzamFormazas(q.AsFloat(QStringLiteral("mennyiseg")), menny),
          q.AsString(QStringLiteral("mee")), GaranciaSzoveg(garancia), ErvenyessegSzoveg(garancia, elso),
          SzamFormazas(q.AsFloat(QStringLiteral("egysegarbrutto")), ear)})
      sor << new QStandardItem(szoveg);
    // The first cell carries the line's id and the raw period. AktualisID and AktualisGarancia
    // read them from there, since the grid shows "12 hó" while the editor needs "H12".
    sor[0]->setData(q.AsInteger(QStringLiteral("id")), Qt::UserRole);
    sor[0]->setData(garancia, Qt::UserRole + 1);
    for (int o : {OMennyiseg, OEgysegar})
      sor[o]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_modell->appendRow(sor);
    if (sor[0]->data(Qt::UserRole).toInt() == aktualisId)
      GridGarido->setCurrentIndex(m_modell->index(m_modell->rowCount() - 1, 0));
  }
  if (!GridGarido->currentIndex().isValid() && m_modell->rowCount() > 0)
    GridGarido->setCurrentIndex(m_modell->index(0, 0));
  aktualisSorSzinezes();
}

// The current row in the user's colour, unless that is white.
void TGarancialevelnyomtForm::aktualisSorSzinezes() {
  const QColor szin = WinSzin(Szinek().SzinAktualisSor);
  // -1 matches no row, so with white, or with no current row, the loop only clears the colours
  // left from before.
  const int aktualis = szin == QColor(Qt::white) ? -1 : GridGarido->currentIndex().row();
  for (int sor = 0; sor < m_modell->rowCount(); ++sor)
    for (int o = 0; o < m_modell->columnCount(); ++o) {
      QStandardItem* cella = m_modell->item(sor, o);
      // An empty QVariant removes the role, which gives a row that is no longer current the view's
      // own colours back. Setting white instead would fix the colour.
      cella->setData(sor == aktualis ? QVariant(szin) : QVariant(), Qt::BackgroundRole);
      cella->setData(sor == aktualis ? QVariant(QColor(Qt::black)) : QVariant(), Qt::ForegroundRole);
    }
}

int TGarancialevelnyomtForm::SorDarab() const { return m_modell->rowCount(); }

// 0 stands for no current row.
int TGarancialevelnyomtForm::AktualisID() const {
  const QModelIndex i = GridGarido->currentIndex();
  return i.isValid() ? m_modell->index(i.row(), 0).data(Qt::UserRole).toInt() : 0;
}

QString TGarancialevelnyomtForm::AktualisGarancia() const {
  const QModelIndex i = GridGarido->currentIndex();
  return i.isValid() ? m_modell->index(i.row(), 0).data(Qt::UserRole + 1).toString() : QString();
}

// Reads the working table instead of the grid, so fields without a column, such as calctermeknev,
// can be asked for too. The result is an invalid QVariant when no line has the id.
QVariant TGarancialevelnyomtForm::AktualisErtek(const QString& mezo) const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + kTabla + QStringLiteral(" where id=?"), {AktualisID()});
  return q.Eof() ? QVariant() : q.Ertek(mezo);
}

void TGarancialevelnyomtForm::ActModosit() {
  if (SorDarab() == 0)
    return;
  // Taken once, before the editor opens: the update and the return to the row both use this same
  // line.
  const int id = AktualisID();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select calctermeknev,termekkod,cikkszam,lotazonosito,gyariszam from ") + kTabla +
             QStringLiteral(" where id=?"),
         {id});
  // The editor shows the print name where the line has one, otherwise the product name; the grid
  // shows the product name.
  TGaranciaidoszerkForm szerk({q.AsString(QStringLiteral("calctermeknev")), q.AsString(QStringLiteral("termekkod")),
                               q.AsString(QStringLiteral("cikkszam")), q.AsString(QStringLiteral("lotazonosito")),
                               SorokOsszefuzeseVesszovel(q.AsString(QStringLiteral("gyariszam"))), AktualisGarancia()},
                              this);
  q.Close();
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("update ") + kTabla + QStringLiteral(" set garancia=? where id=?"), {szerk.Garancia(), id});
  } catch (const AdatbazisHiba&) {
    FigyelmeztetoUzenet(
        QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return;
  }
  // Rereading recalculates the validity: a change from "H12" to "H24" moves its last day too.
  // After a failed update this is skipped and the grid keeps the old period.
  SorokOlvasasa(id);
}

void TGarancialevelnyomtForm::ActTorles() {
  if (SorDarab() == 0)
    return;
  // Keeps the rule that the letter has at least one line, which Betoltes also demands at loading.
  if (SorDarab() == 1) {
    FigyelmeztetoUzenet(QStringLiteral(
        "Ez a termék nem törölhető, mert a garancialevélen legalább 1 terméknek szerepelnie kell!"));
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy eltávolítja ezt a terméket a garancialevélről?"),
                     QStringLiteral("Törlés (") + AktualisErtek(QStringLiteral("calctermeknev")).toString() +
                         QLatin1Char(')')))
    return;
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("delete from ") + kTabla + QStringLiteral(" where id=?"), {AktualisID()});
  // The deleted id no longer exists, so no id is passed and the first row becomes current.
  SorokOlvasasa();
}

void TGarancialevelnyomtForm::RendbenActExecute() {
  // The checks, the report and the output run inside the function handed to JogosNyomtatas
  // together with the name of the right. Returning false from it means nothing was printed.
  const bool nyomtatva = JogosNyomtatas({QStringLiteral("GARANCIALEVEL_NYOMTATAS")}, [this] {
    if (!GaranciaKelte->date().isValid()) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a garancia első napját!"));
      GaranciaKelte->setFocus();
      return false;
    }
    // Today passes without a question; a later day needs a yes, and a no leaves the window open.
    if (GaranciaKelte->date() > QDate::currentDate() &&
        !IgenNemKerdes(QStringLiteral("A garancia első napja nagyobb a mai dátumnál!\rBiztos benne, hogy jövőbeli "
                                      "dátumtól kívánja indítani a garanciát?"),
                       QStringLiteral("Kérdés")))
      return false;
    // Built anew at each attempt, so it takes up the first day, template and lines as they are
    // now.
    const std::unique_ptr<Riport> riport = Riportkeszites();
    // The copies are at least one: a setting of 0 or a negative number still prints a single
    // letter.
    BizonylatNyomtatoBeallitas(*riport, BeallitasOlvas(QStringLiteral("Keret megjelenitese"), QStringLiteral("0")) ==
                                            QLatin1String("1"),
                               std::max(1, EgeszSzamSzovegbol(beallitas("Garancialevél példányszáma", "1"))));
    return BizonylatNyomtatasKiadas(*riport, true, 0, {});
  });
  // The window closes only after printing. Otherwise it stays open with the edited lines, and the
  // user can try again.
  if (nyomtatva)
    accept();
}

// The name of the working table is passed on, not its rows, so the table must still exist when the
// report reads it.
std::unique_ptr<Riport> TGarancialevelnyomtForm::Riportkeszites() const {
  return GarancialevelRiport(
      {FejTipus, FejID, m_fej, kTabla, GaranciaKelte->date(), SablonValasztasCombo->currentData().toInt()});
}

// Must run before the main window's entry is first used. The caller owns the dialog it gets, which
// has no parent widget.
void GarancialevelTelepitese() {
  FoablakAblakok().GarancialevelnyomtForm = [](const TGarancialevelAdatok& a) -> std::unique_ptr<QDialog> {
    return std::make_unique<TGarancialevelnyomtForm>(a);
  };
}
