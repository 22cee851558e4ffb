/*
 * Asks for one value, or a pair of dates, in a dialog whose AdatmodMezo selects both the panel
 * shown and the check made on OK. The constructor builds every panel hidden, and FormShow fills
 * the chosen one from the public fields, so the caller must set those before showing the window.
 * RendbenAct is where the dialog gets accepted, once the check of the mode has passed. Only the
 * group mode writes to the database; in the other modes the entered value stays in the public
 * controls for the caller to read.
 */
#include "app/adatmod.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

// The warning in datumokRendben spells out the year 2010, so the two have to change together.
const QDate kLegkorabbiSzamla(2010, 1, 1);
constexpr int kTeljesitesTureshatar = 8;

QDateEdit* datumMezo(QWidget* szulo, const char* nev) { return UjDatumMezo(szulo, QString::fromLatin1(nev), true); }

QWidget* panel(QWidget* szulo, const char* nev) {
  auto* p = new QWidget(szulo);
  p->setObjectName(QString::fromLatin1(nev));
  // A child hidden explicitly stays hidden when the dialog appears, so nothing shows until
  // FormShow picks a panel.
  p->hide();
  return p;
}

}  // namespace

TAdatmodForm::TAdatmodForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AdatmodForm"));
  auto* layout = new QVBoxLayout(this);

  CsopPanel = panel(this, "CsopPanel");
  auto* csop = new QHBoxLayout(CsopPanel);
  DBCsoport1 = new QComboBox(CsopPanel);
  DBCsoport1->setObjectName(QStringLiteral("DBCsoport1"));
  Csoport1ClearBtn = KepesEszkozGomb(CsopPanel, QStringLiteral("Csoport1ClearBtn"), QStringLiteral("ComboClear"),
                                     QStringLiteral("Kiválasztás törlése"));
  csop->addWidget(new QLabel(QStringLiteral("Csoport neve:"), CsopPanel));
  csop->addWidget(DBCsoport1, 1);
  csop->addWidget(Csoport1ClearBtn);
  layout->addWidget(CsopPanel);

  DatumPanel = panel(this, "DatumPanel");
  auto* datumok = new QFormLayout(DatumPanel);
  Label2 = new QLabel(DatumPanel);
  Label2->setObjectName(QStringLiteral("Label2"));
  Kelt = datumMezo(DatumPanel, "Kelt");
  Label3 = new QLabel(QStringLiteral("Teljesítés dátuma:"), DatumPanel);
  Label3->setObjectName(QStringLiteral("Label3"));
  Teljesites = datumMezo(DatumPanel, "Teljesites");
  datumok->addRow(Label2, Kelt);
  datumok->addRow(Label3, Teljesites);
  layout->addWidget(DatumPanel);

  MennyisegPanel = panel(this, "MennyisegPanel");
  auto* mennyiseg = new QFormLayout(MennyisegPanel);
  EditMennyiseg = new QDoubleSpinBox(MennyisegPanel);
  EditMennyiseg->setObjectName(QStringLiteral("EditMennyiseg"));
  EditMennyiseg->setGroupSeparatorShown(true);
  mennyiseg->addRow(QStringLiteral("Termékdíj mennyisége:"), EditMennyiseg);
  layout->addWidget(MennyisegPanel);

  // OKBtn and MegseBtn are created here, so the lines that set up or connect OKBtn have to come
  // after this call.
  MentesMegseSor(this, layout, OKBtn, MegseBtn);
  OKBtn->setText(QStringLiteral("&Rendben"));

  Kelt->installEventFilter(this);
  // Leaving a date field fills it when it is empty: the issue date with today, the delivery date
  // with the issue date.
  DatumKilepesre(Kelt, this, [this] { KeltExit(); });
  DatumKilepesre(Teljesites, this, [this] { TeljesitesExit(); });
  // The blank entry that csoportBetoltes puts first carries the value 0, which stands for no
  // group.
  connect(Csoport1ClearBtn, &QToolButton::clicked, this, [this] { DBCsoport1->setCurrentIndex(DBCsoport1->findData(0)); });
  connect(OKBtn, &QPushButton::clicked, this, &TAdatmodForm::RendbenAct);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenAct(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QString()); });
}

bool TAdatmodForm::DatumUres(const QDateEdit* datum) { return datum->date() <= DatumMezo::UresDatum; }

void TAdatmodForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example after the window was
  // minimized. Loading again then would overwrite what the user has already entered.
  if (!e->spontaneous())
    FormShow();
}

void TAdatmodForm::FormShow() {
  AblakSzinezes(this);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  // QDialog lets Enter press an auto-default or default button. With Enter navigation on, the key
  // is needed for moving between fields, so OK gives up both roles.
  OKBtn->setAutoDefault(false);
  OKBtn->setDefault(!enterNavigacio);
  QString fejlec;
  if (AdatmodMezo == QLatin1String("CSOPORT")) {
    fejlec = QStringLiteral("Csoport besorolás módosítása");
    CsopPanel->show();
    csoportBetoltes();
    DBCsoport1->setFocus();
  } else if (AdatmodMezo == QLatin1String("TELJESITES")) {
    fejlec = QStringLiteral("Számla dátumok megadása");
    Label2->setText(QStringLiteral("Számla kelte:"));
    DatumPanel->show();
    Kelt->setDate(SzamlaKelte);
    Teljesites->setDate(SzamlaTeljesites);
    // A stored NAV online user locks the issue date whatever the setting says; without one, any
    // setting other than "1" locks it.
    const bool navOnline = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
    keltCsakOlvashato(navOnline ||
                      BeallitasOlvas(QStringLiteral("Számla kelte állítható"), QStringLiteral("1")) != QLatin1String("1"));
    (keltCsakOlvashato_ ? Teljesites : Kelt)->setFocus();
  } else if (AdatmodMezo == QLatin1String("KELT")) {
    fejlec = QStringLiteral("Dátum megadása");
    Label2->setText(QStringLiteral("Kelte dátuma:"));
    DatumPanel->show();
    Kelt->setDate(SzamlaKelte);
    Label3->hide();
    Teljesites->hide();
    Kelt->setFocus();
  } else if (AdatmodMezo == QLatin1String("MENNYISEG")) {
    fejlec = QStringLiteral("Mennyiség megadása");
    MennyisegPanel->show();
    // The number of decimals is set first because the spin box rounds its range and value to it.
    // The starting 0 is refused by mennyisegRendben, so the user has to enter a quantity.
    EditMennyiseg->setDecimals(Foablak().MennyisegTizedes);
    EditMennyiseg->setRange(0, 99999);
    EditMennyiseg->setValue(0);
    EditMennyiseg->setSuffix(QStringLiteral(" ") + AdatmodMertekegyseg);
    EditMennyiseg->setFocus();
  }
  setWindowTitle(fejlec);
}

void TAdatmodForm::csoportBetoltes() {
  Lekerdezes q;
  // Deleted groups are left out, except the one this invoice already has. Without that exception
  // the list would fall back to the blank entry, and OK would overwrite the stored group with 0.
  q.Open(QStringLiteral("select ID, MEGNEVEZES from CSOPORTOK where TIPUS = 'K' and (coalesce(TOROLT, '') <> 'T' "
                        "or ID in (select CSOPORT1 from SZAMLA where ID = ?)) order by MEGNEVEZES"),
         {AdatmodID});
  DBCsoport1->clear();
  DBCsoport1->addItem(QString(), 0);
  for (; !q.Eof(); q.Next())
    DBCsoport1->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  q.Open(QStringLiteral("select CSOPORT1 from SZAMLA where ID = ?"), {AdatmodID});
  const int idx = DBCsoport1->findData(q.Eof() ? 0 : q.AsInteger(QStringLiteral("CSOPORT1")));
  // A group that is not in the list gives -1, which becomes 0, the blank entry.
  DBCsoport1->setCurrentIndex(qMax(0, idx));
}

// The flag is kept beside the widget's state because FormShow chooses the focus by it and
// KeltClick decides by it whether to explain the lock.
void TAdatmodForm::keltCsakOlvashato(bool csakOlvashato) {
  keltCsakOlvashato_ = csakOlvashato;
  Kelt->setReadOnly(csakOlvashato);
  Kelt->setFocusPolicy(csakOlvashato ? Qt::NoFocus : Qt::StrongFocus);
  QPalette p = Kelt->palette();
  // The normal background is taken from the dialog's palette, since the field's own may already
  // have been turned grey.
  p.setColor(QPalette::Base, csakOlvashato ? QColor(Qt::lightGray) : palette().color(QPalette::Base));
  Kelt->setPalette(p);
}

void TAdatmodForm::KeltClick() {
  if (!keltCsakOlvashato_)
    return;
  if (BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("A számla kelte módosítása nincs engedélyezve!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("A NAV online kapcsolat miatt a számla kelte módosítása nem engedélyezett!"));
}

void TAdatmodForm::KeltExit() {
  if (DatumUres(Kelt))
    Kelt->setDate(QDate::currentDate());
}

void TAdatmodForm::TeljesitesExit() {
  if (DatumUres(Teljesites))
    Teljesites->setDate(Kelt->date());
}

bool TAdatmodForm::eventFilter(QObject* o, QEvent* e) {
  if (o == Kelt && e->type() == QEvent::MouseButtonPress)
    KeltClick();
  // The click is only observed here; the field still gets it for its usual handling.
  return QDialog::eventFilter(o, e);
}

bool TAdatmodForm::csoportMentes() {
  TNyilvBizonylat szamla;
  szamla.Tabla = QStringLiteral("SZAMLA");
  TListazottModositas m;
  m.Beallitas = QStringLiteral("CSOPORT1 = ?");
  m.Ertekek = {DBCsoport1->currentData().toInt()};
  // The update is tied to the BUILDNO the register had read, so a change made by someone else in
  // the meantime is not overwritten.
  const TListazottEredmeny e = ListazottBizonylatModositas(szamla, AdatmodID, AdatmodListazott.Buildno, m);
  using A = TListazottEredmeny::TAllapot;
  if (e.Kesz())
    return true;
  // After a database error the window stays open, so the user can try again with the same choice.
  if (e.Allapot == A::Hiba) {
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt az adat elmentése közben!"));
    return false;
  }
  FigyelmeztetoUzenet(e.Allapot == A::Torolt ? AdatmodListazott.Torolt : AdatmodListazott.Valtozott);
  // The listed invoice is out of date, so another attempt could not succeed. The false result
  // keeps RendbenAct from accepting the dialog after this rejection.
  reject();
  return false;
}

bool TAdatmodForm::datumokRendben() {
  // The exit steps are repeated because OK can be reached without leaving a field. The issue date
  // goes first, since an empty delivery date copies it: with both empty, both become today.
  KeltExit();
  TeljesitesExit();
  for (QDateEdit* d : {Kelt, Teljesites})
    if (d->date() < kLegkorabbiSzamla) {
      d->setFocus();
      FigyelmeztetoUzenet(QStringLiteral("A megadott dátum nem lehet 2010-nél korábbi!"));
      return false;
    }
  const QDate kelt = Kelt->date();
  const QDate teljesites = Teljesites->date();
  // The exact limit is the same day five years later. For an issue date of 10 March 2020, a
  // delivery on 10 March 2025 passes and one on 11 March 2025 is refused.
  if (teljesites.year() - kelt.year() >= 5 && teljesites > kelt.addYears(5)) {
    FigyelmeztetoUzenet(QStringLiteral("A teljesítés dátuma nem lehet 5 évnél későbbi, mint a számla kelte!"));
    return false;
  }
  // This is a question and not a ban: only Yes returns to the field. With the limit of 8, an
  // invoice issued on 20 March passes silently with a delivery on 12 March, while 11 March, 9 days
  // earlier, brings up the question. The user's setting can turn it off.
  if (RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla 15 napos teljesítés ellenőrzése"),
                    QStringLiteral("1")) == QLatin1String("1") &&
      teljesites.daysTo(kelt) > kTeljesitesTureshatar &&
      Kerdes(QStringLiteral("A teljesítés napja %1 nappal korábbi, mint a számla kelte!\rSzeretné javítani a teljesítés "
                            "dátumát?")
                 .arg(kTeljesitesTureshatar),
             QStringLiteral("Figyelmeztetés")) == QMessageBox::Yes) {
    Teljesites->setFocus();
    return false;
  }
  return true;
}

bool TAdatmodForm::mennyisegRendben() {
  const double ertek = EditMennyiseg->value();
  if (ertek == 0 || ertek < 0) {
    EditMennyiseg->setFocus();
    FigyelmeztetoUzenet(ertek == 0 ? QStringLiteral("Kérem, adja meg a mennyiséget!")
                                   : QStringLiteral("A mennyiség nem lehet negatív szám!"));
    return false;
  }
  return true;
}

void TAdatmodForm::RendbenAct() {
  // F10 arrives while the cursor is still in a field. Moving the focus makes that field finish its
  // edit before the values are read.
  OKBtn->setFocus();
  bool rendben = true;
  if (AdatmodMezo == QLatin1String("CSOPORT"))
    rendben = csoportMentes();
  else if (AdatmodMezo == QLatin1String("KELT"))
    KeltExit();
  else if (AdatmodMezo == QLatin1String("TELJESITES"))
    rendben = datumokRendben();
  else if (AdatmodMezo == QLatin1String("MENNYISEG"))
    rendben = mennyisegRendben();
  if (rendben)
    accept();
}

void TAdatmodForm::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    FormPozicioVisszaallitas(this);
}

// Accepting, cancelling and closing the window all pass through done, so the position is stored
// here for each of them.
void TAdatmodForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}
