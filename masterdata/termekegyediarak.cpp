/*
 * Shows the special prices partners have for one product and changes them singly or in bulk. The
 * opener fills the public fields first, then the first display copies them to the header and loads
 * the grid through GenerateQueryArak, which the editing paths call again after a change. Row ids
 * come from the grid, while edits go through the entry dialog. Bulk copies are a delete followed
 * by an insert in one transaction, and the one over many products also depends on the register's
 * temptermekek list.
 */
#include "masterdata/termekegyediarak.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/kozos.h"
#include "common/nyilvantartaskeret.h"
#include "common/sugobillentyu.h"
#include "masterdata/egyediarlista.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/partneregyediarakszerk.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("TermekegyediarakForm");
const QString kSzerkNev = QStringLiteral("PartneregyediarakSzerkForm");
const QString kTermeknyilv = QStringLiteral("TermeknyilvForm");
const QString kKerdes = QStringLiteral("Kérdés");
// One constant serves as both the insert's column list and the select's, so the two cannot drift
// apart. The id is left out, since copied rows must get their own.
const QString kOszlopok = QStringLiteral("ugyfelid,devizanem,eladasiar,artipus");

}  // namespace

bool TermekEgyediArakMasolasa(int forras, int cel, bool masolas) {
  // Without this exit, copying a product onto itself would delete its rows before the insert could
  // read them.
  if (forras == cel)
    return true;
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from ugyfel_egyediarak where termekid=?"), {cel});
    // With masolas the source's rows are inserted in id order, so several prices of one partner
    // keep their relative order in the copy. A source without prices leaves the target empty, the
    // same result as masolas being false.
    if (masolas)
      q.ExecSQL(QStringLiteral("insert into ugyfel_egyediarak (termekid,") + kOszlopok + QStringLiteral(") select ?,") +
                    kOszlopok + QStringLiteral(" from ugyfel_egyediarak where termekid=? order by id"),
                {cel, forras});
  });
}

TTermekegyediarakForm::TTermekegyediarakForm(QWidget* parent)
    : TParbeszedKeret(parent), m_arak(new QStandardItemModel(this)) {
  // The object name is the same string that TermekEgyediArakMegnyitasa passes to its check for an
  // already open window, so the two must stay equal.
  setObjectName(kAblakNev);
  ListaAblak(708);
  felepites();
}

void TTermekegyediarakForm::felepites() {
  setWindowTitle(QStringLiteral("Partnerekhez rendelt egyedi árak"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());

  auto* fej = new QGroupBox(QStringLiteral("Termék/szolgáltatás neve, adatai"), this);
  auto* fg = new QGridLayout(fej);
  NevLabel = new QLabel(fej);
  NevLabel->setObjectName(QStringLiteral("NevLabel"));
  NevLabel->setStyleSheet(QStringLiteral("font-weight: bold"));
  KodLabel = new QLabel(fej);
  CikkszamLabel = new QLabel(fej);
  SorszamLabel = new QLabel(fej);
  fg->addWidget(NevLabel, 0, 0, 1, 6);
  fg->addWidget(new QLabel(QStringLiteral("Termékkód:"), fej), 1, 0);
  fg->addWidget(KodLabel, 1, 1);
  fg->addWidget(new QLabel(QStringLiteral("Cikkszám:"), fej), 1, 2);
  fg->addWidget(CikkszamLabel, 1, 3);
  fg->addWidget(new QLabel(QStringLiteral("Sorszám:"), fej), 1, 4);
  fg->addWidget(SorszamLabel, 1, 5);
  fg->setColumnStretch(1, 1);
  fg->setColumnStretch(3, 1);
  fo->addWidget(fej);

  fo->addWidget(new QLabel(QStringLiteral("Adott partnerekre vonatkozó egyedi árak:"), this));
  GridArak = EgyediArRacs(this, QStringLiteral("GridArak"), m_arak);
  fo->addWidget(GridArak, 1);

  // The handlers follow a fixed order that must fit the button list. EgyebMenu does not exist yet
  // at this point; its handler reads the member only when clicked, after felepites has created it.
  EgyediArGombsor(this, fo, {&UjBtn, &ModositBtn, &MasolBtn, &TorolBtn, &FrissitBtn, &ExcelBtn, &EgyebBtn, &BezarBtn},
                  {[this](char muvelet) { Szerkesztes(muvelet); }, [this] { Torles(); }, [this] { Frissites(); },
                   [this] { ExcelExport(); }, [this] { EgyebMenu->popup(QCursor::pos()); }});
  RacsEnterParancs(GridArak, [this] { Szerkesztes('M'); });

  EgyebMenu = new QMenu(this);
  AtvetelAct = EgyebMenu->addAction(QStringLiteral("Árak átvétele másik termék adatlapjáról"));
  TomegesAct =
      EgyebMenu->addAction(QStringLiteral("Itt megadott árak alkalmazása a beszűrt terméklista termékeihez"));
  connect(AtvetelAct, &QAction::triggered, this, &TTermekegyediarakForm::TermekAtvetel);
  connect(TomegesAct, &QAction::triggered, this, &TTermekegyediarakForm::MenuArCsopAtvetClick);
  SugoBillentyu(this, QStringLiteral("termek_egyediarak.htm"));
  resize(760, 480);
}

void TTermekegyediarakForm::ElsoMegjelenes() {
  NevLabel->setText(TermekNev);
  KodLabel->setText(Termekkod);
  CikkszamLabel->setText(Cikkszam);
  SorszamLabel->setText(QString::number(TermekID));
  // The bulk command works on the register's filtered list, so it is offered only when the
  // register opened this window.
  TomegesAct->setVisible(HivoForm == kTermeknyilv);
  GenerateQueryArak();
  // With at least two rows, and when the setting names SZLANEV, the current cell moves to the name
  // column while its row stays. The literal 1 is Nev in the Oszlop enum.
  if (m_arak->rowCount() > 1 &&
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Partner felajánlás mező"),
                    QStringLiteral("SZLANEV")) == QLatin1String("SZLANEV"))
    GridArak->setCurrentIndex(m_arak->index(GridArak->currentIndex().row(), 1));
}

int TTermekegyediarakForm::SorDarab() const { return m_arak->rowCount(); }

void TTermekegyediarakForm::GenerateQueryArak() {
  // The current row's id must be read before clear, which drops the rows together with the current
  // index. The clear also removes the header labels, hence they are set again each time.
  const int aktualis = EgyediArAktualisID(GridArak);
  m_arak->clear();
  m_arak->setHorizontalHeaderLabels({QStringLiteral("Kód"), QStringLiteral("Név"), QStringLiteral("Ártípus"),
                                     QStringLiteral("Egységár"), QStringLiteral("Pénznem")});
  Lekerdezes q(MainConnection);
  // The inner join means that a price whose partner row does not exist is not listed. The id as
  // second sort key gives several prices of one partner a stable order.
  q.Open(QStringLiteral("select ea.ID,ea.BUILDNO,ea.UGYFELID,ea.DEVIZANEM,ea.ELADASIAR,ea.ARTIPUS,u.SZLANEV,"
                        "(case when ea.ARTIPUS='N' then 'Nettó' else 'Bruttó' end) as CALCARTIPUS "
                        "from ugyfel_egyediarak ea, ugyfel u where ea.termekid=? and ea.ugyfelid=u.id "
                        "order by u.SZLANEV,ea.ID"),
         {TermekID});
  // The list can mix currencies, so a filled one uses the largest decimal count of the currencies
  // and an empty one that of the home currency. If two currencies use 2 and 4 decimals, every
  // price is shown with 4. ExcelExport reuses the stored value.
  const int tizedes = q.Eof() ? Foablak().FoDevizaEgysegarTizedes : MaxDevizaTizedesjegy();
  m_arTizedes = tizedes;
  for (; !q.Eof(); q.Next())
    m_arak->appendRow(
        {EgyediArListazottCella(QString::number(q.AsInteger(QStringLiteral("UGYFELID"))), q, Qt::AlignRight),
         EgyediArCella(q.AsString(QStringLiteral("SZLANEV"))),
         EgyediArCella(q.AsString(QStringLiteral("CALCARTIPUS")), {}, Qt::AlignHCenter),
         EgyediArSzamCella(q.AsFloat(QStringLiteral("ELADASIAR")), tizedes),
         EgyediArCella(q.AsString(QStringLiteral("DEVIZANEM")), {}, Qt::AlignHCenter)});
  q.Close();
  GridArak->resizeColumnsToContents();
  EgyediArSorraAllas(GridArak, aktualis);
}

void TTermekegyediarakForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("TERMEKLISTA_NYOMTATAS")))
    return;
  // Dots are removed from the product name, so "M8.8" contributes "M88" to the suggested file
  // name. When nothing remains, the brackets are left out as well.
  const QString nev = FajlnevTisztitas(TermekNev).remove(QLatin1Char('.'));
  RacsExport(*GridArak,
             QStringLiteral("Partnerek egyedi árai") +
                 (nev.isEmpty() ? QString() : QStringLiteral(" (") + nev + QLatin1Char(')')),
             {{Egysegar, ExportSzamFormatum(m_arTizedes, QString())}});
}

bool TTermekegyediarakForm::jogok() const {
  // Both rights are needed, and the second is not checked when the first is missing.
  return JogosultsagEllenorzes(QStringLiteral("PARTNER_EGYEDIAR_SZERK")) &&
         JogosultsagEllenorzes(QStringLiteral("ARMODOSITAS"));
}

void TTermekegyediarakForm::Szerkesztes(char muvelet) {
  if (!jogok() || AblakHatterbenNyitva({kSzerkNev}))
    return;
  const int aktualis = EgyediArAktualisID(GridArak);
  TPartneregyediarakSzerkForm szerk(this);
  szerk.TermekID = TermekID;
  // The letter is a char16_t literal because in UTF-8 source a plain 'Á' takes more than one byte.
  szerk.Funkcio = QChar(u'Á');
  // At most one of the two ids is set: 'M' passes the current row for modifying, 'C' passes it as
  // the pattern of a copy, and with 'U' both stay 0.
  szerk.ModositandoID = muvelet == 'M' ? aktualis : 0;
  szerk.MasolandoID = muvelet == 'C' ? aktualis : 0;
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  GenerateQueryArak();
  // GenerateQueryArak has already returned to the previously current row; this second positioning
  // moves on to the saved one, which for a new or copied price has a different id.
  EgyediArSorraAllas(GridArak, szerk.MentettID);
}

void TTermekegyediarakForm::Torles() {
  if (!jogok())
    return;
  const int id = EgyediArAktualisID(GridArak);
  // An id of 0 means there is no current row, and the confirmation is then not asked.
  if (id == 0 ||
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt az egyedi árat?"), kKerdes))
    return;
  EgyediArListazottTorles(GridArak, QStringLiteral("ugyfel_egyediarak"),
                          QStringLiteral("Nem sikerült az egyedi ár törlése!"));
  // The list is reread whether or not the delete succeeded, so the grid shows what the table holds
  // now.
  Frissites();
}

void TTermekegyediarakForm::Frissites() { GenerateQueryArak(); }

void TTermekegyediarakForm::TermekAtvetel() {
  if (!jogok() || AblakHatterbenNyitva({kSzerkNev}))
    return;
  TPartneregyediarakSzerkForm szerk(this);
  szerk.TermekID = TermekID;
  szerk.Funkcio = QLatin1Char('T');
  // The dialog supplies only the source product; the target is fixed to this one. Its existing
  // prices are replaced, not merged with the source's.
  szerk.TermekAtvetel = [this](int forras) { return TermekEgyediArakMasolasa(forras, TermekID, true); };
  if (ModalMutat(&szerk) == QDialog::Accepted)
    GenerateQueryArak();
}

// One statement pair over the register's list instead of a walk: every
// listed product but this one gets this product's rows, or loses its own
// when this list is empty; all of it or nothing.
void TTermekegyediarakForm::MenuArCsopAtvetClick() {
  if (!jogok())
    return;
  // The register is looked up among the open windows; if it is absent the count is 0 and the same
  // warning appears as for a list of one.
  auto* nyilv = qobject_cast<TNyilvantartasKeret*>(NyitottAblak(kTermeknyilv));
  const int n = nyilv ? nyilv->SorDarab() : 0;
  if (n <= 1) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt zárja be ezt az ablakot és szűrje be a "
                                       "terméknyilvántartást azokra a termékekre, melyek egyedi ár beállítását "
                                       "felül szeretné bírálni!"));
    return;
  }
  const QString darab = QString::number(n);
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy a háttérben látható terméklistában szereplő ") + darab +
                         QStringLiteral(" termék egyedi ár beállítását felülbírálja az itt megadottal?"),
                     kKerdes))
    return;
  // An empty grid turns the command into a pure delete, which is why it needs a second, separate
  // confirmation.
  const bool masolas = m_arak->rowCount() > 0;
  if (!masolas && !IgenNemKerdes(QStringLiteral("Jelenleg nem adott meg egyetlen egyedi árat sem a táblázatban!\n"
                                                "Biztos benne, hogy véglegesen törölni szeretné a beszűrt ") +
                                     darab + QStringLiteral(" termék egyedi árait?"),
                                 kKerdes))
    return;
  setEnabled(false);
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // Leaving out this product's id protects the source rows that the insert reads next. If
    // products 5, 7 and 9 are listed and this is 5 with two prices, the rows of 7 and 9 are
    // deleted and 2 x 2 = 4 rows are inserted.
    q.ExecSQL(QStringLiteral("delete from ugyfel_egyediarak where termekid<>? and termekid in "
                             "(select id from temptermekek)"),
              {TermekID});
    if (masolas)
      q.ExecSQL(QStringLiteral("insert into ugyfel_egyediarak (termekid,") + kOszlopok +
                    QStringLiteral(") select t.id,ea.ugyfelid,ea.devizanem,ea.eladasiar,ea.artipus from "
                                   "(select distinct id from temptermekek where id<>?) t cross join "
                                   "ugyfel_egyediarak ea where ea.termekid=? order by t.id,ea.id"),
                {TermekID, TermekID});
  });
  // The register is positioned on this product and the window enabled again before the outcome is
  // examined, so a failure does not leave the window disabled.
  nyilv->SorraAllas(TermekID);
  setEnabled(true);
  if (!sikerult) {
    FigyelmeztetoUzenet(QStringLiteral("A beszűrt termékek egyedi árainak beállítása nem sikerült!"));
    return;
  }
  TajekoztatoUzenet(QStringLiteral("Az egyedi ár beállítások átvétele befejeződött!"));
}

void TermekEgyediArakMegnyitasa(int termekId, const QString& hivoForm, const QString& nev, const QString& termekkod,
                                const QString& cikkszam) {
  // An id of 0 or less, such as TermekID's default, opens nothing.
  if (termekId <= 0 || AblakHatterbenNyitva({kAblakNev}))
    return;
  TTermekegyediarakForm ablak;
  // The fields have to be set before ModalMutat, because ElsoMegjelenes reads them for the header
  // and the query.
  ablak.TermekID = termekId;
  ablak.HivoForm = hivoForm;
  ablak.TermekNev = nev;
  ablak.Termekkod = termekkod;
  ablak.Cikkszam = cikkszam;
  ModalMutat(&ablak);
}
