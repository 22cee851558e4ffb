/*
 * Edits one stock correction in a modal window built on the shared issuing frame TKiallitasKeret.
 * LeltarKiallitas sets the correction's id, the frame's loading hooks fill the warehouse list and
 * the header fields, and user edits go straight back to the working header through FejIras. Lines
 * come from one reused line window or from a count sheet; after either one the grid is re-read and
 * the totals recomputed. Saving and preview share mentesMuvelet, where the save function reports
 * through a TLeltarFokusz which control should get the focus.
 */
#include "stockdocs/leltarkiallit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

#include "common/kiallitasmezok.h"
#include "common/sorimport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "stockdocs/leltarimport.h"
#include "stockdocs/leltarkiallittetel.h"

namespace {

const QString kAblakNev = QStringLiteral("LeltarKiallitForm");

// A free function, because its result is an argument of the base constructor and so is needed
// before any member of the form exists.
TKiallitasBeallitas leltarBeallitas() {
  TKiallitasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Leltárkorrekció rögzítése");
  b.FejTabla = LeltarFejMunkaTabla;
  b.TetelTabla = LeltarTetelMunkaTabla;
  b.FejTipus = QStringLiteral("L");
  b.GridKulcs = QStringLiteral("Keszletkorrekcio_tetelek");
  b.SugoLap = QStringLiteral("leltarkiallit.htm");
  b.MinSzelesseg = 811;
  b.MinMagassag = 600;
  b.KiallitoBlokk = false;
  b.ArfolyamMezo = false;
  b.Nyelvek = false;
  b.UgyfelAdatokMezo = false;
  b.FelsoMegjegyzesFelirat = QStringLiteral("Megjegyzés:");
  b.FelsoMegjegyzesMezo = QStringLiteral("MEGJEGYZES");
  b.AlsoMegjegyzesMezo = QString();
  b.MegjegyzesRtf = false;
  b.Mentes = LeltarMentesLeiras();
  TSorImportBeallitas import;
  import.AdatgyujtoTipus = QStringLiteral("L");
  import.FejTipus = QStringLiteral("L");
  import.RaktarValaszthato = false;
  import.RaktarMezo = QStringLiteral("RAKTARID");
  import.PartnerMezo.clear();
  SorImportBeallitas(kAblakNev, import);
  b.XLSCim = QStringLiteral("Leltárkorrekció");
  // MEGJEGYZES is in this list although the grid of TetelOszlopok has no such column.
  b.XLSOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,MENNYISEG,MEE,MEGJEGYZES");
  b.XLSSzamOszlop = QStringLiteral("ID");
  return b;
}

}  // namespace

TLeltarKiallitForm::TLeltarKiallitForm(QWidget* parent)
    : TKiallitasKeret(leltarBeallitas(), parent), m_tetelSzerkeszto(std::make_unique<TLeltarKiallitTetelForm>()) {
  // The order matters: fejKapcsolatok connects DBKelt, DBRaktar and DBCim, which hold no widgets
  // until fejMezok has created them.
  fejMezok();
  keretIgazitas();
  fejKapcsolatok();
}

// Defined here and not in the header: the unique_ptr's deleter needs the complete
// TLeltarKiallitTetelForm, which the header only forward-declares.
TLeltarKiallitForm::~TLeltarKiallitForm() = default;

void TLeltarKiallitForm::fejMezok() {
  SorszamFelirat = KiallitasSzamFelirat(this, QStringLiteral("SorszamFelirat"));
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBRaktar = new QComboBox(this);
  DBRaktar->setObjectName(QStringLiteral("DBRaktar"));
  DBRaktar->setMaxVisibleItems(12);
  DBRaktar->setMinimumContentsLength(30);
  DBCim = new QLineEdit(this);
  DBCim->setObjectName(QStringLiteral("DBCim"));
  DBCim->setMaxLength(50);
  DBCim->setMinimumWidth(DBCim->fontMetrics().averageCharWidth() * 50);
  DokumentumMezok->addRow(QStringLiteral("Sorszám:"), SorszamFelirat);
  DokumentumMezok->addRow(QStringLiteral("Korrekció dátuma:"), DBKelt);
  DokumentumMezok->addRow(QStringLiteral("Raktár:"), DBRaktar);
  DokumentumMezok->addRow(QStringLiteral("Cím, megnevezés:"), DBCim);
  KilepoMezok = {DBKelt};
}

// What a correction does not have: partner, currency, group, templates,
// parking, line copies and the discount on all lines.
void TLeltarKiallitForm::keretIgazitas() {
  for (QAction* a : {ActPartnerTalloz, ActUjPartner, ActPartnerAdatlap, ActFelretesz, ActMasolas})
    ParancsLathato(a, false);
  PartnerPanel->hide();
  DevizaPanel->hide();
  for (QWidget* w : {static_cast<QWidget*>(DBCsoport1), static_cast<QWidget*>(Csoport1ClearBtn)})
    w->hide();
  // The caption is looked up by its object name, and a frame without such a label is tolerated.
  if (auto* felirat = findChild<QLabel*>(QStringLiteral("Csoport1Felirat")))
    felirat->hide();
  KedvezmenyAct->setVisible(false);
  SorrendFelAct->setShortcut(Qt::CTRL | Qt::Key_PageUp);
  SorrendLeAct->setShortcut(Qt::CTRL | Qt::Key_PageDown);
  ExcelImportAct->setShortcut(Qt::CTRL | Qt::Key_E);
  // Four text lines plus 12 pixels: with a line spacing of 16 the height is 76.
  DBFelsoMemo->setFixedHeight(DBFelsoMemo->fontMetrics().lineSpacing() * 4 + 12);
}

void TLeltarKiallitForm::fejKapcsolatok() {
  connect(DBKelt, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
    // dateChanged also fires when code sets the date, so nothing is written while the frame is
    // loading. An invalid date is stored as today's, and the time part is the start of the day.
    if (!Betoltes)
      FejIras(QStringLiteral("KELT"), (datum.isValid() ? datum : QDate::currentDate()).startOfDay());
  });
  // activated and textEdited come from user actions alone, so filling the combo or the title from
  // code does not write back to the header.
  connect(DBRaktar, &QComboBox::activated, this,
          [this] { FejIras(QStringLiteral("RAKTARID"), DBRaktar->currentData().toInt()); });
  connect(DBCim, &QLineEdit::textEdited, this, [this](const QString& szoveg) { FejIras(QStringLiteral("CIM"), szoveg); });
  ParancsBekotes(ActMentes, [this] {
    mentesMuvelet([this](TLeltarFokusz& f) { return LeltarMentes(Leltar, f); }, true);
  });
  ParancsBekotes(ActElonezet, [this] {
    mentesMuvelet([this](TLeltarFokusz& f) { return LeltarElonezet(Leltar, f); }, false);
  });
  ParancsBekotes(ExcelImportAct, [this] {
    if (isEnabled())
      ExcelImportActExecute();
  });
}

// ---- showing ----

void TLeltarKiallitForm::raktarLista() {
  // Without the blocker, clearing and refilling would signal index changes that no user made.
  const QSignalBlocker tilt(DBRaktar);
  DBRaktar->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(LeltarRaktarListaSQL(Leltar.BizonylatID)); !q.Eof(); q.Next())
    DBRaktar->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

// The date editor refuses days after today; the limit is set anew before each load.
void TLeltarKiallitForm::BetoltesElott() { DBKelt->setMaximumDate(QDate::currentDate()); }

bool TLeltarKiallitForm::BizonylatAdatokBetoltese() {
  // A failed load stops here, before the warehouse list is queried.
  if (!LeltarBetoltese(Leltar))
    return false;
  raktarLista();
  DevizaFormatumok(0, 0, 0, QString());
  return true;
}

void TLeltarKiallitForm::BetoltesUtan() {
  setWindowTitle(Leltar.Felirat);
  AblakFejFelirat->setText(Leltar.Felirat);
  RaktarComboTiltasVizsgalat();
  DBKelt->setFocus();
}

void TLeltarKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  SorszamFelirat->setText(FejErtek(QStringLiteral("ID")).toString());
  {
    // The date is blocked while it is shown, so displaying the header does not write KELT again.
    // The title needs no blocker, since setText does not emit textEdited.
    const QSignalBlocker tilt(DBKelt);
    DBKelt->setDate(FejErtek(QStringLiteral("KELT")).toDate());
  }
  const QSignalBlocker tilt(DBRaktar);
  // A warehouse that is not in the list gives index -1, which leaves the combo without a
  // selection.
  DBRaktar->setCurrentIndex(DBRaktar->findData(FejErtek(QStringLiteral("RAKTARID")).toInt()));
  DBCim->setText(FejErtek(QStringLiteral("CIM")).toString());
}

// OsszesitesUtan calls this too, so the lock follows the lines: on a new correction the first line
// disables the combo and deleting the last one enables it again. A modified correction stays
// locked even with no lines.
void TLeltarKiallitForm::RaktarComboTiltasVizsgalat() { DBRaktar->setEnabled(TetelSzam() == 0 && !Leltar.Modositas()); }

void TLeltarKiallitForm::done(int r) {
  // The flag is raised before the base class handles the closing, and only when a modification is
  // being cancelled.
  if (r == QDialog::Rejected && Leltar.Modositas())
    AzonnaliBezarasKert = true;
  TKiallitasKeret::done(r);
}

void TLeltarKiallitForm::FormClose() { LeltarMunkaTablakTorlese(); }

// ---- lines ----

QList<TTetelOszlop> TLeltarKiallitForm::TetelOszlopok() const {
  return {{QStringLiteral("TERMEKID"), QStringLiteral("Sorszám"), 9},
          {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 50},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 20},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 20},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Készletkorrekció"), 16},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5}};
}

void TLeltarKiallitForm::TetelMeghivas(bool uj, int) {
  // The same window object serves every call, so all its inputs are set again here before it is
  // shown.
  TLeltarKiallitTetelForm& f = *m_tetelSzerkeszto;
  f.UjTetel = uj;
  f.TetelID = uj ? 0 : AktualisTetelID();
  f.BizonylatID = Leltar.BizonylatID;
  // Continuous entry needs a new line and the registry value "1"; editing an existing line closes
  // the window after one save.
  f.FolyamatosRogzites = uj && RegistryOlvas(true, QStringLiteral("Beállítások"),
                                             QStringLiteral("Számlázás folyamatos rögzítéssel"),
                                             QStringLiteral("0")) == QLatin1String("1");
  // With continuous entry the user may store three lines and then cancel. The result is Rejected
  // but MentettSorok is 3, so the grid must still be refreshed.
  const bool rendben = ModalMutat(&f) == QDialog::Accepted;
  if (!rendben && f.MentettSorok == 0)
    return;
  TeteladatokFrissitese(f.MentettTetelID > 0 ? f.MentettTetelID : -1);
  CalcOsszesen();
}

void TLeltarKiallitForm::ExcelImportActExecute() {
  if (QPushButton* egyeb = findChild<QPushButton*>(QStringLiteral("EgyebBtn")))
    egyeb->setFocus();
  // The question is skipped when there are no lines. Answering no empties the whole working line
  // table, as the delete has no condition, and this happens before the import window opens.
  if (TetelSzam() > 0 &&
      !IgenNemKerdes(QStringLiteral("Szeretné megtartani a táblázatban jelenleg látható sorokat?"), QStringLiteral("Kérdés"))) {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from templeltartetel"));
    TeteladatokFrissitese(0);
    CalcOsszesen();
  }
  {
    TLeltarImportForm import;
    import.RaktarNev = DBRaktar->currentText();
    import.BizonylatID = Leltar.BizonylatID;
    // Totalling is paused while the import window is open; the refresh and CalcOsszesen below
    // catch up in one go, whatever the window's result was.
    OsszesitesSzunetel = true;
    ModalMutat(&import);
    OsszesitesSzunetel = false;
  }
  TeteladatokFrissitese(0);
  CalcOsszesen();
}

// ---- saving ----

void TLeltarKiallitForm::fokusz(const TLeltarFokusz& f) {
  const std::pair<TLeltarMezo, QWidget*> mezok[] = {{TLeltarMezo::Kelt, DBKelt},
                                                    {TLeltarMezo::Cim, DBCim},
                                                    {TLeltarMezo::Raktar, DBRaktar},
                                                    {TLeltarMezo::Tetelek, wwDBGrid1}};
  // The grid is moved to the line at fault first, so that the focus arrives on that row.
  if (f.Mezo == TLeltarMezo::Tetelek && f.TetelID > 0)
    SorraAllas(f.TetelID);
  for (const auto& [mezo, vezerlo] : mezok)
    if (mezo == f.Mezo && vezerlo->isVisible())
      vezerlo->setFocus();
}

void TLeltarKiallitForm::mentesMuvelet(const std::function<bool(TLeltarFokusz&)>& muvelet, bool bezaras) {
  // Moving the focus makes the field being edited finish its editing before the data is saved.
  MentesBtn->setFocus();
  // Shared by both lambdas: the save fills it and the focusing step reads it afterwards. It lives
  // on this stack frame, so neither lambda may be kept beyond the call.
  TLeltarFokusz f;
  MentesMuvelet([&] { return muvelet(f); }, bezaras, [&] { fokusz(f); });
}

// ---- openers ----

int LeltarKiallitas(int bizonylatId) {
  // Both window names are checked, since the correction window and its line window work on the
  // same working tables. The caller gets 0, the same as for a cancelled window.
  if (AblakHatterbenNyitva({kAblakNev, QStringLiteral("LeltarKiallitTetelForm")}))
    return 0;
  TLeltarKiallitForm ablak;
  // Must be set before the window is shown, because loading reads the correction by this id.
  ablak.Leltar.BizonylatID = bizonylatId;
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.Leltar.MentettID : 0;
}

void LeltarKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  beallitas(QStringLiteral("jleltrkorrekcirgztse1"), [] { LeltarKiallitas(0); });
}
