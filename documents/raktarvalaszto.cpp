/*
 * Asks which warehouse a document's lines belong to and writes the answer into the working table.
 * RaktarvalasztasMunkaTablara lets RaktarvalasztasKell decide whether the question is due, shows
 * the dialog, and updates the lines when a warehouse was accepted. The dialog and the check share
 * one registry value: ticking the box stores "0", and the question is put only while the value
 * reads "1", which is also its default.
 */
#include "documents/raktarvalaszto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/adatlekerdezesek.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kKerdesKell = QStringLiteral("Raktárválasztó ablak kérdés kell");

}  // namespace

TRaktarvalasztoForm::TRaktarvalasztoForm(QWidget* parent)
    : TKisAblak(QStringLiteral("RaktarvalasztoForm"), QStringLiteral("Raktár kiválasztása"), QString(), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* kerdes = new QLabel(QStringLiteral("Melyik raktárt érintse ez a bizonylat?"), this);
  QFont vastag = kerdes->font();
  vastag.setBold(true);
  kerdes->setFont(vastag);
  layout->addWidget(kerdes);
  RaktarCombo = new QComboBox(this);
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  RaktarCombo->setMinimumWidth(260);
  layout->addWidget(RaktarCombo);
  CBNeKerdezz = new QCheckBox(QStringLiteral("Ne tegye fel többet ezt a kérdést"), this);
  CBNeKerdezz->setObjectName(QStringLiteral("CBNeKerdezz"));
  layout->addWidget(CBNeKerdezz);
  layout->addWidget(new QLabel(QStringLiteral("(Mindig az alapértelmezett raktárt használja.)"), this));
  layout->addStretch();
  GombSor(layout);
}

void TRaktarvalasztoForm::FormShow() {
  CBNeKerdezz->setChecked(false);
  RaktarCombo->clear();
  Lekerdezes q(MainConnection);
  TorzsadatListaSQL(q, QStringLiteral("select ID, MEGNEVEZES, ALAPERTELMEZETT, BUILDNO from RAKTAR"),
                    QStringLiteral("1=0"), QStringLiteral("order by MEGNEVEZES"), 0, 0, QString(), QString(),
                    EngedelyezettRaktarakLekerdezes());
  q.Open();
  for (; !q.Eof(); q.Next())
    RaktarCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  q.Close();
  // findData gives -1 when the default warehouse is not in the permitted list; qMax then falls
  // back to the first entry. With an empty list nothing gets selected and RaktarID returns 0.
  RaktarCombo->setCurrentIndex(qMax(0, RaktarCombo->findData(AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR")))));
  RaktarCombo->setFocus();
}

int TRaktarvalasztoForm::RaktarID() const { return RaktarCombo->currentData().toInt(); }

// The tick is stored only on acceptance, so closing the dialog by cancelling keeps the question
// alive.
void TRaktarvalasztoForm::RendbenActExecute() {
  if (CBNeKerdezz->isChecked())
    RegistryIr(true, kBeallitasok, kKerdesKell, QStringLiteral("0"));
  accept();
}

bool RaktarvalasztasKell(const QString& munkaTabla) {
  if (RegistryOlvas(true, kBeallitasok, kKerdesKell, QStringLiteral("1")) != QLatin1String("1"))
    return false;
  if (RekordSzam(MainConnection, QStringLiteral("ID"), MunkaTablaNev(munkaTabla), QString()) == 0)
    return false;
  // An empty list passes as "no restriction" and "3,5" passes for its comma, while a single id
  // such as "3" leaves nothing to choose.
  const QString engedelyezett = EngedelyezettRaktarakLekerdezes().trimmed();
  return (engedelyezett.isEmpty() || engedelyezett.contains(QLatin1Char(','))) && TobbRaktarVan(false);
}

bool RaktarvalasztasMunkaTablara(const QString& munkaTabla) {
  if (!RaktarvalasztasKell(munkaTabla))
    return false;
  TRaktarvalasztoForm ablak;
  // Cancelling and an empty list end alike: the lines keep the warehouse they had.
  if (ModalMutat(&ablak) != QDialog::Accepted || ablak.RaktarID() <= 0)
    return false;
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("update ") + MunkaTablaNev(munkaTabla) + QStringLiteral(" set RAKTARID=?"), {ablak.RaktarID()});
  return true;
}
