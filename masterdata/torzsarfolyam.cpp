/*
 * Lets the user enter or change an exchange rate, and opens the same editor with a proposed rate
 * on behalf of other windows. Elokeszites fills the currency list and has to run before Betoltes,
 * because it selects the default currency and would otherwise replace the loaded one. Ellenorzes
 * tests the controls against the database, and Oszlopok turns the same controls into column
 * values. UjArfolyamRogzitese hands its proposal over in the fields of the editor window and reads
 * the accepted rate back from the panel.
 */
#include "masterdata/torzsarfolyam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <algorithm>

#include "masterdata/torzsellenorzes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

TArfolyamPanel::TArfolyamPanel(QWidget* szulo) : TTorzsPanel(szulo) {
  setObjectName(QStringLiteral("ArfolyamPanel"));
  auto* f = new QFormLayout(this);
  DBArfolyamDatum = UjDatumMezo(this, QStringLiteral("DBArfolyamDatum"));
  DBArfolyamDatum->setDateRange(QDate(1980, 1, 1), QDate::currentDate());
  DBArfolyamDevizanem = new QComboBox(this);
  DBArfolyamDevizanem->setObjectName(QStringLiteral("DBArfolyamDevizanem"));
  EditArfolyam = new QDoubleSpinBox(this);
  EditArfolyam->setObjectName(QStringLiteral("EditArfolyam"));
  EditArfolyam->setDecimals(4);
  EditArfolyam->setRange(0, 999999);
  EditArfolyam->setGroupSeparatorShown(true);
  EditArfolyam->setButtonSymbols(QAbstractSpinBox::NoButtons);
  f->addRow(QStringLiteral("Dátum:"), DBArfolyamDatum);
  f->addRow(QStringLiteral("Pénznem:"), DBArfolyamDevizanem);
  f->addRow(QStringLiteral("Árfolyam:"), EditArfolyam);
}

// The foreign currencies; without one the editor closes at once.
bool TArfolyamPanel::Elokeszites(const TTorzsModForm& ablak) {
  // The constructor's limit is the day on which the panel was built, so the limit is renewed at
  // each preparation.
  DBArfolyamDatum->setMaximumDate(QDate::currentDate());
  Lekerdezes q(MainConnection);
  // Row 1 is the home currency, which takes no exchange rate.
  q.Open(QStringLiteral("select id, megnevezes, alapertelmezett from devizanem where id<>1 order by megnevezes"));
  int alap = 0;
  for (; !q.Eof(); q.Next()) {
    // The count before addItem is the index this row is about to get: with two currencies already
    // listed, a default one gets index 2.
    if (q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T") && alap == 0)
      alap = DBArfolyamDevizanem->count();
    DBArfolyamDevizanem->addItem(q.AsString(QStringLiteral("MEGNEVEZES")));
  }
  if (DBArfolyamDevizanem->count() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Árfolyam rögzítése előtt vigyen fel legalább egy külföldi pénznemet!"));
    return false;
  }
  DBArfolyamDevizanem->setCurrentIndex(alap);
  if (ablak.TorzsID == 0)
    ujTetel(ablak);
  return true;
}

void TArfolyamPanel::ujTetel(const TTorzsModForm& ablak) {
  if (!ablak.ArfolyamAtadas) {
    DBArfolyamDatum->setDate(QDate::currentDate());
    EditArfolyam->setValue(0);
    return;
  }
  EditArfolyam->setValue(ablak.ArfolyamErtek);
  // The search ignores case. An unknown currency gives -1, which max turns into 0, so the first
  // entry is selected rather than none.
  DBArfolyamDevizanem->setCurrentIndex(std::max(0, DBArfolyamDevizanem->findText(ablak.ArfolyamDeviza, Qt::MatchFixedString)));
  DBArfolyamDatum->setDate(ablak.ArfolyamDatum);
  // A proposed rate needs just a confirmation, so the focus goes to the save button; with 0 the
  // rate still has to be typed.
  if (ablak.ArfolyamErtek != 0)
    ablak.MentesBtn->setFocus();
  else
    EditArfolyam->setFocus();
}

void TArfolyamPanel::Betoltes(const Lekerdezes& sor) {
  DBArfolyamDatum->setDate(sor.AsDateTime(QStringLiteral("DATUM")).date());
  const QString deviza = sor.AsString(QStringLiteral("DEVIZANEM"));
  // A stored rate may name a currency that the list lacks. It is added so that the row shows its
  // own currency; Ellenorzes still refuses it if devizanem has no such name.
  if (DBArfolyamDevizanem->findText(deviza, Qt::MatchFixedString) < 0)
    DBArfolyamDevizanem->addItem(deviza);
  DBArfolyamDevizanem->setCurrentIndex(DBArfolyamDevizanem->findText(deviza, Qt::MatchFixedString));
  EditArfolyam->setValue(sor.AsFloat(QStringLiteral("ERTEK")));
}

bool TArfolyamPanel::Ellenorzes(int torzsId) {
  if (EditArfolyam->value() <= 0)
    return TorzsHiba(EditArfolyam, QStringLiteral("Kérem, adja meg az árfolyamot!"));
  const QString deviza = DBArfolyamDevizanem->currentText();
  Lekerdezes q(MainConnection);
  // One rate is allowed for a currency and day. The date is bound as the start of the day, the
  // same value Oszlopok writes, so equality finds it; the id test leaves out the row being edited.
  q.Open(QStringLiteral("select count(*) as db from arfolyam where devizanem=? and datum=? and id<>?"),
         {deviza, DBArfolyamDatum->date().startOfDay(), torzsId});
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return TorzsHiba(DBArfolyamDatum, QStringLiteral("A megadott dátummal ehhez a pénznemhez már rendelt árfolyamot!"));
  // The list was filled when the editor opened, so the currency may have been deleted since.
  q.Open(QStringLiteral("select count(*) as db from devizanem where megnevezes=?"), {deviza});
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return TorzsHiba(DBArfolyamDevizanem,
                     QStringLiteral("Ezt a pénznemet időközben egy másik felhasználó törölte a rendszerből!"));
  return true;
}

QVariantMap TArfolyamPanel::Oszlopok() const {
  return {{QStringLiteral("DATUM"), DBArfolyamDatum->date().startOfDay()},
          {QStringLiteral("DEVIZANEM"), DBArfolyamDevizanem->currentText()},
          {QStringLiteral("ERTEK"), EditArfolyam->value()}};
}

bool UjArfolyamRogzitese(const QDate& datum, const QString& devizanem, double& ertek, const QDate& ma) {
  if (!JogosultsagEllenorzes(QStringLiteral("ARFOLYAM_UJ")))
    return false;
  if (datum > ma) {
    FigyelmeztetoUzenet(QStringLiteral("Az árfolyamtörzsben jővőbeli dátumra nem rögzíthető árfolyam!"));
    return false;
  }
  TTorzsModForm ablak;
  ablak.TorzsTabla = QStringLiteral("Arfolyam");
  ablak.TorzsFelirat = QStringLiteral("árfolyam");
  ablak.ArfolyamAtadas = true;
  ablak.ArfolyamDatum = datum;
  ablak.ArfolyamDeviza = devizanem;
  ablak.ArfolyamErtek = ertek;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  // The cast relies on the editor having built a TArfolyamPanel for the table name set above, and
  // the value has to be read while ablak still exists.
  ertek = static_cast<TArfolyamPanel*>(ablak.Panel)->EditArfolyam->value();
  return true;
}
