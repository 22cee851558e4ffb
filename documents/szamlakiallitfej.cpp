// The invoice window's header fields: dates, payment method, invoice type,
// currency and rate, languages; each writes its header column as soon as it
// changes.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "common/beallitasok.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlakiallit.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

// Creates the header controls and lays them out in three rows of the frame's form. The later
// methods use them unchecked, so this has to run before anything touches the header.
void TSzamlaKiallitForm::fejMezok() {
  DBKelt = DatumMezo(QStringLiteral("DBKelt"));
  DBTeljesites = DatumMezo(QStringLiteral("DBTeljesites"));
  DBEsedekesseg = DatumMezo(QStringLiteral("DBEsedekesseg"));
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  ComboSzamlazasiMod = new QComboBox(this);
  ComboSzamlazasiMod->setObjectName(QStringLiteral("ComboSzamlazasiMod"));
  // These texts are values too: the handler stores the current text in Allapot.SzamlazasiMod and
  // FejMegjelenites selects by text. A stored value that differs from all three would leave the
  // selection as it was.
  ComboSzamlazasiMod->addItems({QStringLiteral("Papír"), QStringLiteral("NAV e-számla"), QStringLiteral("EDI e-számla")});
  DBSzamlaszam = new QLineEdit(this);
  DBSzamlaszam->setObjectName(QStringLiteral("DBSzamlaszam"));
  DBSzamlaszam->setReadOnly(true);
  DBSzamlaszam->setFocusPolicy(Qt::NoFocus);
  SzamlaszamFelirat = new QLabel(QStringLiteral("Számlaszám:"), this);
  auto* datumok = new QHBoxLayout;
  datumok->setSpacing(4);
  datumok->addWidget(DBKelt);
  datumok->addWidget(new QLabel(QStringLiteral("Teljesítés:"), this));
  datumok->addWidget(DBTeljesites);
  DokumentumMezok->addRow(QStringLiteral("Számla kelte:"), datumok);
  auto* fizetes = new QHBoxLayout;
  fizetes->setSpacing(4);
  fizetes->addWidget(DBEsedekesseg);
  fizetes->addWidget(new QLabel(QStringLiteral("Fizetési mód:"), this));
  fizetes->addWidget(DBFizmodkod, 1);
  DokumentumMezok->addRow(QStringLiteral("Fizetési határidő:"), fizetes);
  auto* tipus = new QHBoxLayout;
  tipus->setSpacing(4);
  tipus->addWidget(ComboSzamlazasiMod, 1);
  tipus->addWidget(SzamlaszamFelirat);
  tipus->addWidget(DBSzamlaszam, 1);
  DokumentumMezok->addRow(QStringLiteral("Számla típusa:"), tipus);
  BizonylattombMenu = new QMenu(this);
  BizonylattombMenu->setObjectName(QStringLiteral("BizonylattombMenu"));
  // The rate field is the frame's own control; it joins the three dates created here in the
  // frame's list.
  KilepoMezok = {DBKelt, DBTeljesites, DBEsedekesseg, EditArfolyam};
}

void TSzamlaKiallitForm::fejKapcsolatok() {
  // A date is handled once the field has taken what was typed.
  const std::pair<QDateEdit*, void (TSzamlaKiallitForm::*)()> datumok[] = {
      {DBKelt, &TSzamlaKiallitForm::DBKeltExit},
      {DBTeljesites, &TSzamlaKiallitForm::DBTeljesitesExit},
      {DBEsedekesseg, &TSzamlaKiallitForm::DBEsedekessegExit}};
  for (const auto& [mezo, kilepes] : datumok)
    DatumKilepesre(mezo, this, [this, kilepes] {
      // While a save runs the window is disabled, and a date field losing its focus then must not
      // rewrite the header row.
      if (isEnabled())
        (this->*kilepes)();
    });
  connect(DBFizmodkod, &QComboBox::currentIndexChanged, this, [this] {
    // Index -1 means no selection, as after clearing the list. Betoltes is the frame's flag here,
    // not the one of the same name in Allapot.
    if (!Betoltes && DBFizmodkod->currentIndex() >= 0)
      fizmodValasztas();
  });
  connect(ComboSzamlazasiMod, &QComboBox::currentTextChanged, this,
          [this] { Allapot.SzamlazasiMod = ComboSzamlazasiMod->currentText(); });
  connect(BizonylattombFelirat, &QLabel::linkActivated, this,
          [this] { BizonylattombMenu->popup(BizonylattombFelirat->mapToGlobal(QPoint(0, BizonylattombFelirat->height()))); });
  connect(BizonylattombMenu, &QMenu::aboutToShow, this, [this] {
    // The pad in use is ticked: with a fixed pad the one of the loaded prefix.
    int hasznalt = Allapot.BizonylattombID;
    if (Allapot.TombRogzitett) {
      Lekerdezes q(MainConnection);
      // A null prefix in the table counts as empty, letter case is ignored, and the lowest id wins
      // when several pads share the prefix. With no match hasznalt is 0 and no pad is ticked.
      q.Open(QStringLiteral("select id from bizonylattomb where tipus = 'S' and upper(coalesce(elotag, '')) = upper(?) "
                            "order by id limit 1"),
             {Allapot.BetoltottElotag});
      hasznalt = q.Eof() ? 0 : q.AsInteger(QStringLiteral("id"));
    }
    // Only entries carrying a positive id are pads. The ticks are set anew at each opening, so one
    // left from an earlier choice is cleared.
    for (QAction* a : BizonylattombMenu->actions())
      if (a->data().toInt() > 0) {
        a->setCheckable(true);
        a->setChecked(a->data().toInt() == hasznalt);
      }
  });
}

void TSzamlaKiallitForm::arfolyamMenu() {
  const std::pair<const char*, const char*> elemek[] = {
      {"Árfolyam a számla kelte szerint", "KELT"},
      {"Árfolyam a számla teljesítés dátuma szerint", "TELJESITES"},
      {"Árfolyam a számla kelte vagy azelőtti utolsó ismert árfolyam szerint", "KELT-ELOTTI"},
      {"Árfolyam a számla teljesítése vagy azelőtti utolsó ismert árfolyam szerint", "TELJESITES-ELOTTI"}};
  for (const auto& [felirat, mod] : elemek) {
    // The code is copied into a string of its own that the lambda keeps by value, since the action
    // is triggered long after this loop has ended. Codes are plain ASCII; the accented captions
    // need fromUtf8.
    const QString m = QString::fromLatin1(mod);
    PopupArfolyam->addAction(QString::fromUtf8(felirat), this, [this, m] { ArfolyamDatumModValasztas(m); });
  }
}

void TSzamlaKiallitForm::FizmodLista() {
  // Without the blocker, clearing and refilling would move the current index and could write the
  // first payment method of the list into the header row. The FIZMOD id travels as item data,
  // which fizmodValasztas reads back.
  const QSignalBlocker tilt(DBFizmodkod);
  DBFizmodkod->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from FIZMOD order by MEGNEVEZES")); !q.Eof(); q.Next())
    DBFizmodkod->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

void TSzamlaKiallitForm::keltBeallitas() {
  // The answer is kept in Allapot for the other routines as well. A closed field loses its
  // buttons, calendar and keyboard focus, but still gets mouse presses, which eventFilter answers
  // with the reason.
  Allapot.KeltModosithato = SzamlaKeltSzerkesztheto();
  const bool zart = !Allapot.KeltModosithato;
  DBKelt->setReadOnly(zart);
  DBKelt->setButtonSymbols(zart ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
  DBKelt->setCalendarPopup(!zart);
  DBKelt->setFocusPolicy(zart ? Qt::NoFocus : Qt::StrongFocus);
  // The date stays legible while the whole window is greyed (a closing panel is open).
  DBKelt->setStyleSheet(zart ? QStringLiteral("QDateEdit { background: silver; color: black; }") : QString());
  // The upper limit holds for an editable field and a closed one alike; the lower one comes from
  // LegkorabbiKelt when the header is shown.
  DBKelt->setMaximumDate(QDate::currentDate());
}

// The controls show the header row, the rate, the invoice type and number.
void TSzamlaKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  if (Allapot.LegkorabbiKelt.isValid())
    DBKelt->setMinimumDate(Allapot.LegkorabbiKelt);
  // When this returns false, the invoice type, the rate and the number keep what they showed
  // before.
  if (!DatumokMegjelenitese(DBKelt, DBTeljesites, DBEsedekesseg, DBFizmodkod))
    return;
  {
    // Showing the state must not count as a choice by the user, so the combo's handler is kept
    // from writing back.
    const QSignalBlocker tilt(ComboSzamlazasiMod);
    ComboSzamlazasiMod->setCurrentText(Allapot.SzamlazasiMod);
  }
  devizaAllapot();
  szamlaszamMegjelenites();
}

void TSzamlaKiallitForm::szamlaszamMegjelenites() {
  const QString szam = FejErtek(QStringLiteral("SZAMLASZAM")).toString();
  // A number such as "FELRE-12" is still written into the field, but the field and its label are
  // hidden. An empty number stays visible as an empty field.
  const bool lathato = !szam.startsWith(QLatin1String("FELRE-"));
  DBSzamlaszam->setText(szam);
  DBSzamlaszam->setVisible(lathato);
  SzamlaszamFelirat->setVisible(lathato);
}

// The rate field and the currency's formats.
void TSzamlaKiallitForm::devizaAllapot() {
  // The rate comes from Allapot and not from the header row, while the currency is read from the
  // row. The currency decides the decimals of unit price, partial amounts and total.
  const bool arfolyam = ArfolyamMezoEngedelyezett(Allapot);
  EditArfolyam->setEnabled(arfolyam);
  UjArfolyamBtn->setEnabled(arfolyam);
  setArfolyam(Allapot.Arfolyam);
  const QString deviza = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  const TSzamlaTizedesek t = SzamlaTizedesek(deviza);
  DevizaFormatumok(t.Egysegar, t.Resz, t.Veg, deviza);
}

bool TSzamlaKiallitForm::eventFilter(QObject* o, QEvent* e) {
  auto* datum = qobject_cast<QDateEdit*>(o);
  if (datum && (datum == DBKelt || datum == DBTeljesites || datum == DBEsedekesseg)) {
    const bool felugro =
        e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason;
    // Remembers the date held on entering the field. Focus coming back from the calendar popup is
    // left out, because by then the field may hold the newly picked date and the one from before
    // the edit would be lost.
    if (e->type() == QEvent::FocusIn && !felugro)
      Allapot.BelepesiDatum = datum->date();
    if (e->type() == QEvent::MouseButtonPress && datum == DBKelt && DBKelt->isReadOnly()) {
      const bool nav = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
      FigyelmeztetoUzenet(nav ? QStringLiteral("A NAV online kapcsolat miatt a számla kelte módosítása nem engedélyezett!")
                              : QStringLiteral("A számla kelte módosítása nincs engedélyezve!"));
      // The press is consumed here, so the closed field does not handle it after the message.
      return true;
    }
  }
  return TKiallitasKeret::eventFilter(o, e);
}

// ---- dates and payment ----

void TSzamlaKiallitForm::DBKeltExit() {
  // A closed issue date never reaches the rule. The header is shown again in either case, so the
  // field returns to what the row holds if the rule did not take the typed date.
  if (!DBKelt->isReadOnly())
    KeltValtozas(Allapot, DBKelt->date());
  FejMegjelenites();
}

void TSzamlaKiallitForm::DBTeljesitesExit() {
  TeljesitesValtozas(Allapot, DBTeljesites->date());
  FejMegjelenites();
}

void TSzamlaKiallitForm::DBEsedekessegExit() {
  EsedekessegValtozas(Allapot, DBEsedekesseg->date());
  FejMegjelenites();
}

void TSzamlaKiallitForm::fizmodValasztas() {
  // The argument is the FIZMOD id stored with the item, not its place in the list, which is sorted
  // by name.
  FizmodValtozas(Allapot, DBFizmodkod->currentData().toInt());
  FejMegjelenites();
}

// ---- currency and rate ----

void TSzamlaKiallitForm::ArfolyamDatumModValasztas(const QString& mod) {
  ArfolyamDatumModBeallitas(Allapot, mod);
  setArfolyam(Allapot.Arfolyam);
}

void TSzamlaKiallitForm::ArfolyamBelepes() { Allapot.BelepesiArfolyam = Arfolyam(); }

// Three outcomes: a refused rate puts the last accepted one back into the field; an accepted one
// with rogzites false ends here; with rogzites true the recording follows.
void TSzamlaKiallitForm::ArfolyamKilepes() {
  bool rogzites = false;
  if (!ArfolyamBeiras(Allapot, Arfolyam(), &rogzites)) {
    setArfolyam(Allapot.Arfolyam);
    return;
  }
  if (!rogzites)
    return;
  // The entry value is moved up to the accepted rate before the recording starts, so the older
  // rate no longer stands as the starting point if the field is left again.
  Allapot.BelepesiArfolyam = Allapot.Arfolyam;
  UjArfolyam();
}

void TSzamlaKiallitForm::UjArfolyam() {
  QDate datum;
  if (!ArfolyamRogzitesDatum(Allapot, datum))
    return;
  // Starts from the rate in the field. Only a successful recording carries ertek into both the
  // state and the field; otherwise the two stay as they were.
  double ertek = Arfolyam();
  if (UjArfolyamRogzitese(datum, FejErtek(QStringLiteral("DEVIZANEM")).toString(), ertek)) {
    Allapot.Arfolyam = ertek;
    setArfolyam(ertek);
  }
}

// The frame wrote the chosen code; the routine takes the previous one from
// ElozoDevizanem, and a refused or cancelled change puts it back.
void TSzamlaKiallitForm::DevizanemValtozas() {
  // The leading :: reaches the free function, which the method of the same name hides. Example:
  // with ElozoDevizanem "EUR" and "USD" chosen, a refusal writes "EUR" back, and the refresh below
  // then shows it again. The totals are recomputed after a refusal too.
  if (!::DevizanemValtozas(Allapot, DBDevizanem->currentText()))
    FejIras(QStringLiteral("DEVIZANEM"), Allapot.ElozoDevizanem);
  FejMegjelenites();
  CalcOsszesen();
}

// ---- languages ----

void TSzamlaKiallitForm::NyelvValtozas() {
  ::NyelvValtozas(Allapot, FejErtek(QStringLiteral("NYELVELSO")).toInt(), FejErtek(QStringLiteral("NYELVMASOD")).toInt());
  // Runs after the free function of the same name has worked with both language ids of the header
  // row, so the controls show what it left there.
  FejMegjelenites();
}

void TSzamlaKiallitForm::FelsoMegjegyzesGepeles() {
  // Typing in the upper note drops the remembered reference and note of the source, so routines
  // that run later find both empty and the user's own text stands alone.
  Allapot.ForrasHivatkozas.clear();
  Allapot.ForrasMegjegyzes.clear();
}
