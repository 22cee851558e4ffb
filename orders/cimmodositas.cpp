/*
 * Runs the dialog that edits an order's billing and delivery address, marks values that differ
 * from the partner's master row and can write the result back to that row. The caller sets the
 * partner, the web-shop flag and the address texts before showing it, because the first show fills
 * defaults from them and runs the first comparison. Leaving a field may fill empty delivery fields
 * and compare again. Accepting cleans the texts, checks the tax number, writes back if chosen, and
 * then closes. Column list and edit list are paired by index throughout, so their orders must
 * agree.
 */
#include "orders/cimmodositas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/szovegek.h"
#include "documents/cimmodositascommon.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/kitoltottmezo.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

const QColor kJeloltSzin(255, 255, 191);
// The position in this list is the stored choice: 0 writes nothing, 1 the billing part, 2 the
// delivery part, 3 both. The write-back tests these indexes, so the entries must not be reordered.
const QStringList kPartnerUpdate{QStringLiteral("Kikapcsolva"), QStringLiteral("Csak a számlázási adatok frissítése"),
                                 QStringLiteral("Csak a postázási (szállítási) adatok frissítése"),
                                 QStringLiteral("Minden fenti adat (számlázási- és postázási adatok) frissítése")};

QString elvalasztokNelkul(QString s) {
  return s.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
}

QString pontra(const QString& s) { return s.endsWith(QLatin1Char('.')) ? s : s + QLatin1Char('.'); }

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid. CimMezok()
// must return its edits in this same order.
const QStringList& MegrendelesCimOszlopok() {
  static const QStringList oszlopok = TSzamlazasiCimMezok::Oszlopok() +
                                      QStringLiteral("POSNEV,POSORSZAG,POSIRSZ,POSVAROS,POSCIM").split(QLatin1Char(','));
  return oszlopok;
}

// Both values are brought to one form, then the order's value is searched for in the master value.
// The test is one-sided: an order's "Budapest" matches a master "Budapest XI", but the reverse
// counts as different.
bool AdatMezoOsszeHasonlitasElter(const QString& rendeles, const QString& torzs, const QString& oszlop) {
  QString v = rendeles.trimmed().toUpper();
  QString m = torzs.trimmed().toUpper();
  const QString c = oszlop.toUpper();
  const bool cim = c == QLatin1String("SZLACIM") || c == QLatin1String("POSCIM");
  if (c == QLatin1String("POSNEV")) {
    v.remove(QStringLiteral(" E.V."));
    m.remove(QStringLiteral(" E.V."));
  } else if (cim) {
    v.replace(QStringLiteral("U."), QStringLiteral("UTCA"));
    m.replace(QStringLiteral("U."), QStringLiteral("UTCA"));
  } else if (c == QLatin1String("ADOSZAM") || c == QLatin1String("EUADOSZAM")) {
    v = elvalasztokNelkul(v);
    m = elvalasztokNelkul(m);
  } else if (c == QLatin1String("TELEFON") || c == QLatin1String("FAX")) {
    // The order's number loses its prefix while the master keeps its own, since a search inside
    // the master is enough. "+36 30 123-4567" becomes "301234567", which is found in
    // "06301234567".
    v = elvalasztokNelkul(v).remove(QStringLiteral("+36"));
    m = elvalasztokNelkul(m);
    // Eleven characters starting with "06" are cut to the last nine: "06301234567" becomes
    // "301234567", so it is also found in a master number written with "+36".
    if (v.size() == 11 && v.startsWith(QLatin1String("06")))
      v = v.mid(2, 9);
  }
  // The closing dot marks where the value ends, so house number 5 does not match 51: "FŐ UTCA 5."
  // is not contained in "FŐ UTCA 51.", but it is in "FŐ UTCA 5. 2. EM.".
  if (cim || c == QLatin1String("POSNEV")) {
    v = pontra(v);
    m = pontra(m);
  }
  static const QStringList pontosan{QStringLiteral("ADOSZAM"), QStringLiteral("EUADOSZAM"), QStringLiteral("SZLAORSZAG"),
                                    QStringLiteral("SZLAIRSZ")};
  // A partial match would hide real differences here: postal code "101" would be found in "1011".
  if (pontosan.contains(c))
    return v != m;
  return !m.contains(v);
}

// The row is cached by partner alone. A second call for the same partner returns the kept values
// without looking at oszlopok, so one instance should be used with one column list.
bool TPartnerTorzsSor::Olvasas(int partnerId, const QStringList& oszlopok) {
  if (partnerId == PartnerID && !Ertekek.isEmpty())
    return true;
  // Emptied before the query, so a partner whose row is not found leaves no values of the previous
  // one, and the next call tries again.
  Ertekek.clear();
  PartnerID = partnerId;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + oszlopok.join(QLatin1Char(',')) + QStringLiteral(" from UGYFEL where ID = ?"),
         {partnerId});
  if (q.Eof())
    return false;
  for (const QString& oszlop : oszlopok)
    Ertekek.insert(oszlop, q.Ertek(oszlop));
  return true;
}

void AdatJeloles(QWidget* mezo, bool elter) {
  // Starting from the widget's own palette keeps its other colour roles; unmarking takes the two
  // background roles from the style's standard palette.
  QPalette p = mezo->palette();
  const QPalette alap = mezo->style()->standardPalette();
  for (const QPalette::ColorRole szerep : {QPalette::Base, QPalette::Button})
    p.setColor(szerep, elter ? kJeloltSzin : alap.color(szerep));
  mezo->setPalette(p);
}

TCimModositasForm::TCimModositasForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CimModositasForm"));
  setWindowTitle(QStringLiteral("Megrendelésnél megadott címek"));
  auto* l = new QVBoxLayout(this);
  FejFeliratKeszites(this, l, windowTitle());
  auto* csoportok = new QHBoxLayout;
  auto* szamlazasi = new QGroupBox(QStringLiteral("Számlázási cím"), this);
  szamlazasi->setObjectName(QStringLiteral("SzamlazasiCimPanel"));
  auto* szf = new QFormLayout(szamlazasi);
  Cim = new TSzamlazasiCimMezok(this, szf);
  szf->addRow(Cim->CBMaganszemely);
  CimAtvetelBtn = new QPushButton(QStringLiteral("Számlázási &cím átvétele >>"), this);
  CimAtvetelBtn->setObjectName(QStringLiteral("CimAtvetelBtn"));
  // Push buttons in a QDialog are auto-default, so without this Enter could press the copy button
  // and overwrite the delivery address.
  CimAtvetelBtn->setAutoDefault(false);
  auto* szallitasi = new QGroupBox(QStringLiteral("Postázási (szállítási) cím"), this);
  szallitasi->setObjectName(QStringLiteral("SzallitasiCimPanel"));
  auto* pof = new QFormLayout(szallitasi);
  const auto mezo = [&](const char* nev, const QString& felirat, int hossz) {
    auto* m = new QLineEdit(szallitasi);
    m->setObjectName(QString::fromLatin1(nev));
    m->setMaxLength(hossz);
    pof->addRow(felirat, m);
    return m;
  };
  EditPOSNEV = mezo("EditPOSNEV", QStringLiteral("Név:"), 100);
  EditPOSORSZAG = mezo("EditPOSORSZAG", QStringLiteral("Ország:"), 40);
  EditPOSIRSZ = mezo("EditPOSIRSZ", QStringLiteral("Irányítószám:"), 10);
  EditPOSVAROS = mezo("EditPOSVAROS", QStringLiteral("Város:"), 40);
  EditPOSCIM = mezo("EditPOSCIM", QStringLiteral("Cím:"), 100);
  for (QLineEdit* m : {Cim->EditSZLACIM, EditPOSCIM, EditPOSNEV})
    m->setMinimumWidth(300);
  csoportok->addWidget(szamlazasi, 1);
  auto* kozep = new QVBoxLayout;
  kozep->addStretch();
  kozep->addWidget(CimAtvetelBtn);
  kozep->addStretch();
  csoportok->addLayout(kozep);
  csoportok->addWidget(szallitasi, 1);
  l->addLayout(csoportok);
  l->addWidget(new QLabel(QStringLiteral("Partnernyilvántartásban szereplő adatok frissítése a fenti adatok alapján:"), this));
  PartnerUpdateCombo = new QComboBox(this);
  PartnerUpdateCombo->setObjectName(QStringLiteral("PartnerUpdateCombo"));
  PartnerUpdateCombo->addItems(kPartnerUpdate);
  l->addWidget(PartnerUpdateCombo);
  MentesMegseSor(this, l, RendbenBtn, MegseBtn);
  RendbenBtn->setObjectName(QStringLiteral("RendbenBtn"));
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TCimModositasForm::RendbenActExecute);
  connect(CimAtvetelBtn, &QPushButton::clicked, this, &TCimModositasForm::CimAtvetelBtnClick);
  auto* figyelo = new TMezoValtozasFigyelo(this);
  for (QLineEdit* m : {EditPOSNEV, EditPOSORSZAG, EditPOSIRSZ, EditPOSVAROS, EditPOSCIM})
    figyelo->Figyeles(m, m == EditPOSIRSZ);
  connect(figyelo, &TMezoValtozasFigyelo::Elhagyva, this, &TCimModositasForm::szallitasiElhagyva);
  connect(Cim, &TSzamlazasiCimMezok::Elhagyva, this, &TCimModositasForm::szamlazasiElhagyva);
  connect(Cim, &TSzamlazasiCimMezok::MaganszemelyBejelolve, this, [this] { EditPOSNEV->setFocus(); });
  // The country is left out of the emptiness test because FormShow() has normally filled it
  // already. One filled field among the other four prevents the copy.
  connect(Cim, &TSzamlazasiCimMezok::AdozoAtveve, this, [this] {
    if (EditPOSNEV->text().isEmpty() && EditPOSIRSZ->text().isEmpty() && EditPOSVAROS->text().isEmpty() &&
        EditPOSCIM->text().isEmpty())
      CimAtvetelBtnClick();
  });
  // clicked is not emitted by setChecked(), so FormShow() can set the box without triggering this
  // and compares by itself at its end.
  connect(Cim->CBMaganszemely, &QCheckBox::clicked, this, [this] { AdatOsszehasonlitas(); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] {
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(QStringLiteral("cimmodositas.htm"));
  });
}

QString TCimModositasForm::UgyfelNev() const { return Cim->AdozoNev; }
void TCimModositasForm::setUgyfelNev(const QString& nev) { Cim->AdozoNev = nev; }

// The position is restored at each show, but FormShow() runs at the first one, so showing the
// dialog again keeps the chosen write-back and the edited texts.
void TCimModositasForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormPozicioVisszaallitas(this);
  if (!m_megnyitva)
    FormShow();
  m_megnyitva = true;
}

void TCimModositasForm::FormShow() {
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // A default button is pressed by Enter from a line edit, so it is set only when Enter navigation
  // is off.
  RendbenBtn->setDefault(!enter);
  CimAtvetelBtn->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  PartnerUpdateCombo->setCurrentIndex(0);
  // With no partner the choice stays at 0 and cannot be changed, which keeps RendbenActExecute()
  // from starting a write-back.
  PartnerUpdateCombo->setEnabled(PartnerID > 0);
  // Read when the dialog opens and passed on at saving, so the write-back gets the number that
  // belonged to the row at opening.
  if (PartnerID > 0)
    m_partnerBuildno = BuildnoLekerdezes(MainConnection, PartnerID, QStringLiteral("UGYFEL"));
  // The billing country must be settled first, because an empty delivery country is copied from it
  // just below.
  if (Cim->EditSZLAORSZAG->text().trimmed().isEmpty())
    Cim->EditSZLAORSZAG->setText(BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")));
  if (EditPOSORSZAG->text().trimmed().isEmpty())
    EditPOSORSZAG->setText(Cim->EditSZLAORSZAG->text());
  // A lone "-" as tax number stands for a private person. The click handler is called by hand
  // since setChecked() does not emit clicked.
  Cim->CBMaganszemely->setChecked(Cim->EditADOSZAM->text().trimmed() == QLatin1String("-"));
  Cim->CBMaganszemelyClick();
  AdatOsszehasonlitas();
  (CimTipus == QLatin1String("POS") ? EditPOSIRSZ : Cim->EditSZLAIRSZ)->setFocus();
}

// accept() and reject() both end here, so the position is saved however the dialog is closed.
void TCimModositasForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

// Fills blanks and leaves any delivery text already entered untouched; a field holding just spaces
// counts as blank.
void TCimModositasForm::ureseketSzamlazasibol(std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> parok) {
  for (const auto& [szallitasi, szamlazasi] : parok)
    if (szallitasi->text().trimmed().isEmpty())
      szallitasi->setText(szamlazasi->text());
}

void TCimModositasForm::szamlazasiElhagyva(QLineEdit* mezo, bool valtozott) {
  bool frissit = valtozott;
  if (mezo == Cim->EditSZLAIRSZ && valtozott && !Cim->EditSZLAIRSZ->text().trimmed().isEmpty() &&
      MagyarorszagE(Cim->EditSZLAORSZAG->text()))
    ureseketSzamlazasibol({{EditPOSIRSZ, Cim->EditSZLAIRSZ}, {EditPOSVAROS, Cim->EditSZLAVAROS}});
  // Runs even when the city was not edited, and compares again because the copy may have changed
  // delivery fields.
  if (mezo == Cim->EditSZLAVAROS) {
    ureseketSzamlazasibol({{EditPOSIRSZ, Cim->EditSZLAIRSZ}, {EditPOSVAROS, Cim->EditSZLAVAROS}});
    frissit = true;
  }
  if (mezo == Cim->EditSZLACIM)
    ureseketSzamlazasibol({{EditPOSCIM, Cim->EditSZLACIM}});
  // Leaving the billing group.
  QWidget* kovetkezo = focusWidget();
  // The focus has moved on by now, so the country is copied when the next field lies outside the
  // group, not while stepping between billing fields.
  if (!kovetkezo || !mezo->parentWidget()->isAncestorOf(kovetkezo))
    ureseketSzamlazasibol({{EditPOSORSZAG, Cim->EditSZLAORSZAG}});
  if (frissit)
    AdatOsszehasonlitas();
}

void TCimModositasForm::szallitasiElhagyva(QLineEdit* mezo, bool valtozott) {
  const QString irsz = EditPOSIRSZ->text().trimmed();
  // A changed Hungarian postal code replaces the city even if one was entered; a code with no
  // known city leaves it alone.
  if (mezo == EditPOSIRSZ && valtozott && !irsz.isEmpty() && MagyarorszagE(EditPOSORSZAG->text())) {
    const QString varos = IranyitoszamVarosa(irsz);
    if (!varos.isEmpty())
      KitoltottSzoveg(EditPOSVAROS, varos);
  }
  // The reverse lookup, for a city with no postal code. irsz was read at the top and must be empty
  // here, so both lookups cannot run in one call.
  if (mezo == EditPOSVAROS && !EditPOSVAROS->text().trimmed().isEmpty() && irsz.isEmpty()) {
    EditPOSIRSZ->setText(VarosIranyitoszama(EditPOSVAROS->text().trimmed()));
    valtozott = true;
  }
  if (valtozott)
    AdatOsszehasonlitas();
}

// Unlike the filling on leaving a field, this overwrites all five delivery fields, including
// filled ones.
void TCimModositasForm::CimAtvetelBtnClick() {
  EditPOSNEV->setText(UgyfelNev());
  EditPOSORSZAG->setText(Cim->EditSZLAORSZAG->text());
  EditPOSIRSZ->setText(Cim->EditSZLAIRSZ->text());
  EditPOSVAROS->setText(Cim->EditSZLAVAROS->text());
  EditPOSCIM->setText(Cim->EditSZLACIM->text());
  EditPOSNEV->setFocus();
  AdatOsszehasonlitas();
}

QList<QLineEdit*> TCimModositasForm::CimMezok() const {
  return Cim->Mezok() + QList<QLineEdit*>{EditPOSNEV, EditPOSORSZAG, EditPOSIRSZ, EditPOSVAROS, EditPOSCIM};
}

void TCimModositasForm::AdatOsszehasonlitas() {
  const QList<QLineEdit*> mezok = CimMezok();
  const QStringList& oszlopok = MegrendelesCimOszlopok();
  // The order of the tests avoids a query for orders that are not compared. When the result is
  // false the loop still runs and clears earlier marks.
  const bool hasonlit = WebshopRendeles && PartnerID > 0 && m_torzs.Olvasas(PartnerID, oszlopok);
  for (qsizetype i = 0; i < mezok.size(); ++i) {
    // Disabled fields keep the colours they have.
    if (!mezok[i]->isEnabled())
      continue;
    const QString ertek = mezok[i]->text().trimmed();
    // An empty order value is left unmarked even if the master has one.
    AdatJeloles(mezok[i], hasonlit && !ertek.isEmpty() &&
                              AdatMezoOsszeHasonlitasElter(ertek, m_torzs.Ertek(oszlopok[i]), oszlopok[i]));
  }
}

bool TCimModositasForm::RendbenActExecute() {
  // F10 can arrive while an edit still has the focus. Moving it away first lets the leave handling
  // finish before the texts are cleaned and read.
  RendbenBtn->setFocus();
  Cim->Tisztitas();
  for (QLineEdit* m : {EditPOSNEV, EditPOSORSZAG, EditPOSIRSZ, EditPOSVAROS, EditPOSCIM})
    m->setText(SortoresekSzokozre(m->text()).trimmed());
  if (!Cim->AdoszamRendben(QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám "
                                          "mezőt!\rMagánszemély esetén jelölje be, hogy a vevő magánszemély!")))
    return false;
  // The write-back comes before accept(), so if it fails the dialog stays open with the entered
  // data.
  if (PartnerUpdateCombo->currentIndex() > 0 && !PartnerCimAdatokSzinkronizalasa())
    return false;
  accept();
  return true;
}

// The billing part (the first six) and the delivery part by the choice.
bool TCimModositasForm::PartnerCimAdatokSzinkronizalasa() {
  const int valasztas = PartnerUpdateCombo->currentIndex();
  const QList<QLineEdit*> mezok = CimMezok();
  QList<std::pair<QString, QString>> ertekek;
  // With 11 columns, choice 1 collects indexes 0 to 5, choice 2 collects 6 to 10, and choice 3 all
  // of them.
  for (qsizetype i = 0; i < mezok.size(); ++i)
    if ((i < 6 && valasztas != 2) || (i >= 6 && valasztas != 1))
      ertekek.append({MegrendelesCimOszlopok()[i], mezok[i]->text()});
  // The leading :: selects the free function; inside the class the bare name would find this
  // method instead.
  return ::PartnerCimAdatokSzinkronizalasa(PartnerID, m_partnerBuildno, ertekek);
}
