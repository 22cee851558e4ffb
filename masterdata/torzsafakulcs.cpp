/*
 * Edits one VAT key record. Betoltes fills the fields and remembers the loaded names, letter and
 * rate; Ellenorzes normalises the texts and stops at the first broken rule, and for an existing
 * record hasznalatbanEllenorzes compares the fields with the remembered values. An existing record
 * must therefore be loaded before it is checked. Oszlopok turns the fields into column values
 * without any check of its own.
 */
#include "masterdata/torzsafakulcs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "common/afacase.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// The short name reserved for domestic reverse charge; Ellenorzes ties it to a 0% rate and to the
// matching exemption reason.
const QString kFad = QStringLiteral("FAD");
const QString kDokumentumTablak =
    QStringLiteral("arajanlattetel,biztetel,dijbekerotetel,teljigazolastetel");

// Tells whether another record has the same value. The record's own row is left out by id, so
// saving it unchanged is no duplicate. mezo becomes part of the SQL text and must be a column name
// fixed in the code; only ertek is bound.
bool masikSorral(const QString& mezo, const QString& ertek, int torzsId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from AFAKULCS where ") + mezo + QStringLiteral("=? and id<>?"),
         {ertek, torzsId});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

}  // namespace

TAfakulcsPanel::TAfakulcsPanel(QWidget* szulo) : TTorzsPanel(szulo) {
  setObjectName(QStringLiteral("AfakulcsPanel"));
  auto* f = new QFormLayout(this);
  DBAfakulcsHOSSZUNEV = new QLineEdit(this);
  DBAfakulcsHOSSZUNEV->setObjectName(QStringLiteral("DBAfakulcsHOSSZUNEV"));
  DBAfakulcsHOSSZUNEV->setMaxLength(20);
  DBAfakulcsROVIDNEV = new QLineEdit(this);
  DBAfakulcsROVIDNEV->setObjectName(QStringLiteral("DBAfakulcsROVIDNEV"));
  DBAfakulcsROVIDNEV->setMaxLength(3);
  EditAfakulcs = new QDoubleSpinBox(this);
  EditAfakulcs->setObjectName(QStringLiteral("EditAfakulcs"));
  EditAfakulcs->setRange(0, 100);
  EditAfakulcs->setDecimals(2);
  EditAfakulcs->setSuffix(QStringLiteral(" %"));
  DBAfakulcsPGEPGYUJTO = new QLineEdit(this);
  DBAfakulcsPGEPGYUJTO->setObjectName(QStringLiteral("DBAfakulcsPGEPGYUJTO"));
  DBAfakulcsPGEPGYUJTO->setMaxLength(1);
  DBAfakulcsPGEPGYUJTO->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]?")), DBAfakulcsPGEPGYUJTO));
  // textEdited fires for the user's typing only, so the setText inside does not call the handler
  // again.
  connect(DBAfakulcsPGEPGYUJTO, &QLineEdit::textEdited, this,
          [this](const QString& s) { DBAfakulcsPGEPGYUJTO->setText(s.toUpper()); });
  NAVCaseCombo = new QComboBox(this);
  NAVCaseCombo->setObjectName(QStringLiteral("NAVCaseCombo"));
  // The ID travels as item data: Betoltes finds the entry by it and Oszlopok stores it.
  for (const TAfaCaseValasztas& v : AfaCaseValasztek())
    NAVCaseCombo->addItem(v.Felirat, v.ID);
  Alapertelmezett = new QCheckBox(QStringLiteral("Alapértelmezett felajánlásnak kijelöl"), this);
  Alapertelmezett->setObjectName(QStringLiteral("CBAfakulcsAlapertelmezett"));
  Torolt = new QCheckBox(QStringLiteral("Inaktív (rejtett) állapot"), this);
  Torolt->setObjectName(QStringLiteral("CBAfakulcsTorolt"));

  f->addRow(QStringLiteral("ÁFA kulcs neve:"), DBAfakulcsHOSSZUNEV);
  f->addRow(QStringLiteral("Rövidített név:"), DBAfakulcsROVIDNEV);
  f->addRow(QStringLiteral("ÁFA kulcs:"), EditAfakulcs);
  auto* gyujto = new QHBoxLayout;
  gyujto->addWidget(DBAfakulcsPGEPGYUJTO);
  gyujto->addWidget(new QLabel(QStringLiteral("(pénztárgép használata esetén)"), this), 1);
  f->addRow(QStringLiteral("Pénztárgép gyűjtő:"), gyujto);
  m_navCaseCimke = new QLabel(QStringLiteral("Adómentesség oka:"), this);
  f->addRow(m_navCaseCimke, NAVCaseCombo);
  f->addRow(Alapertelmezett);
  f->addRow(Torolt);
  connect(EditAfakulcs, &QDoubleSpinBox::valueChanged, this, &TAfakulcsPanel::kulcsValtozas);
}

void TAfakulcsPanel::kulcsValtozas() {
  // The exact comparison works because the spin box rounds to two decimals. The reason is shown
  // only for a 0% rate; hiding it keeps its selection.
  const bool nulla = EditAfakulcs->value() == 0;
  NAVCaseCombo->setVisible(nulla);
  m_navCaseCimke->setVisible(nulla);
}

void TAfakulcsPanel::Betoltes(const Lekerdezes& sor) {
  m_hosszunev = sor.AsString(QStringLiteral("HOSSZUNEV"));
  m_rovidnev = sor.AsString(QStringLiteral("ROVIDNEV"));
  m_pgepgyujto = sor.AsString(QStringLiteral("PGEPGYUJTO"));
  m_kulcs = sor.AsFloat(QStringLiteral("KULCS"));
  DBAfakulcsHOSSZUNEV->setText(m_hosszunev);
  DBAfakulcsROVIDNEV->setText(m_rovidnev);
  DBAfakulcsPGEPGYUJTO->setText(m_pgepgyujto);
  EditAfakulcs->setValue(m_kulcs);
  // An ID not among the choices gives -1 from findData, and the first entry is selected instead.
  NAVCaseCombo->setCurrentIndex(std::max(0, NAVCaseCombo->findData(sor.AsInteger(QStringLiteral("NAVCASEID")))));
  // Called directly because setValue sends no signal when the rate equals the one already shown.
  kulcsValtozas();
}

bool TAfakulcsPanel::Ellenorzes(int torzsId) {
  const QString nev = TorzsSzovegNormalizalas(DBAfakulcsHOSSZUNEV);
  const QString rovid = TorzsSzovegNormalizalas(DBAfakulcsROVIDNEV);
  TorzsSzovegNormalizalas(DBAfakulcsPGEPGYUJTO);
  const bool fad = rovid.toUpper() == kFad;
  const bool nulla = EditAfakulcs->value() == 0;
  // The reverse-charge reason is recognised by its caption, so the text of that choice has to keep
  // "(FAD)".
  const bool fadOk = NAVCaseCombo->currentText().contains(QLatin1String("(FAD)"));
  if (nev.isEmpty())
    return TorzsHiba(DBAfakulcsHOSSZUNEV, QStringLiteral("Kérem, adja meg az ÁFA kulcs nevét!"));
  if (rovid.isEmpty())
    return TorzsHiba(DBAfakulcsROVIDNEV, QStringLiteral("Kérem, adja meg az ÁFA kulcs rövidített nevét!"));
  if (fad) {
    // Any name other than "FORDÍTOTT ÁFA" needs a confirmation; answering no stops the save
    // without a further message.
    if (nev.toUpper() != QStringLiteral("FORDÍTOTT ÁFA") &&
        !IgenNemKerdes(QStringLiteral("Figyelem ez a rövidítés a fordított adózáshoz van fenntartva!\rBiztosan a "
                                      "fordított adózása hatálya alá eső kulcsot akar rögzíteni?"),
                       QStringLiteral("Figyelem")))
      return false;
    if (!nulla)
      return TorzsHiba(EditAfakulcs, QStringLiteral("Fordított adózás hatálya alá eső ÁFA kulcs értéke csak 0% lehet!"));
  }
  // The first entry counts as no choice. A reason is demanded only when the NAVONLINE-USER setting
  // is filled.
  if (nulla && NAVCaseCombo->currentIndex() <= 0 && !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty())
    return TorzsHiba(NAVCaseCombo, QStringLiteral("Kérem, adja meg az adómentesség okát!"));
  // This check and the next keep the short name and the reason together: at 0%, another short name
  // with the "(FAD)" reason stops here, and FAD with another reason stops below. At 27% a "(FAD)"
  // choice left in the hidden combo is let through, since Oszlopok stores 0 for it.
  if (nulla && !fad && fadOk)
    return TorzsHiba(DBAfakulcsROVIDNEV, QStringLiteral("A belföldi fordított adózáshoz használja a FAD rövidített nevet!"));
  if (fad && !fadOk)
    return TorzsHiba(NAVCaseCombo, QStringLiteral("A FAD rövidítés a belföldi fordított adózáshoz van fenntartva!\rAz "
                                             "adómentesség okánál válassza ki a belföldi fordított adózást!"));
  if (masikSorral(QStringLiteral("HOSSZUNEV"), nev, torzsId))
    return TorzsHiba(DBAfakulcsHOSSZUNEV, QStringLiteral("Ilyen nevű ÁFA kulcs már szerepel a nyilvántartásban!"));
  if (masikSorral(QStringLiteral("ROVIDNEV"), rovid, torzsId))
    return TorzsHiba(DBAfakulcsROVIDNEV, QStringLiteral("Ilyen nevű rövidítés már szerepel a nyilvántartásban!"));
  // A new record has id 0 and nothing can refer to it yet.
  return torzsId == 0 || hasznalatbanEllenorzes(torzsId);
}

// Names, the cash-register letter and the rate of a key in use stay.
bool TAfakulcsPanel::hasznalatbanEllenorzes(int torzsId) {
  const QString id = QString::number(torzsId);
  // The texts are compared first, so the database is asked only when a name has really changed.
  // Names are looked up in the four document item tables of kDokumentumTablak.
  if ((DBAfakulcsROVIDNEV->text() != m_rovidnev || DBAfakulcsHOSSZUNEV->text() != m_hosszunev) &&
      ErtekHasznalatban(MainConnection, kDokumentumTablak, QStringLiteral("AFAKOD"), id, false))
    return TorzsHiba(DBAfakulcsHOSSZUNEV,
                QStringLiteral("A megnevezés nem módosítható, mert a rendszerben hivatkozás történik rá!"));
  // The letter is bound more loosely than the names: only biztetel lines with fejtipus 'S' count,
  // and only if their szamla row has tipusinfo 'E' or 'N'.
  if (DBAfakulcsPGEPGYUJTO->text() != m_pgepgyujto &&
      RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("biztetel"),
                 QStringLiteral("afakod=") + id +
                     QStringLiteral(" and fejtipus='S' and fejid in (select id from szamla where tipusinfo='E' or "
                                    "tipusinfo='N')")) > 0)
    return TorzsHiba(DBAfakulcsPGEPGYUJTO, QStringLiteral("A pénztárgép gyűjtő jele nem módosítható, mert a rendszerben "
                                                     "hivatkozás történik rá!"));
  // Changing 27 to 25 is refused as soon as a table in AfakulcsHivatkozoTablak uses the key; that
  // list is separate from the one used for the names.
  if (EditAfakulcs->value() != m_kulcs &&
      ErtekHasznalatban(MainConnection, AfakulcsHivatkozoTablak, QStringLiteral("AFAKOD"), id, false))
    return TorzsHiba(EditAfakulcs,
                QStringLiteral("Az ÁFA kulcs százaléka nem módosítható, mert a rendszerben hivatkozás történik rá!"));
  return true;
}

QVariantMap TAfakulcsPanel::Oszlopok() const {
  const double kulcs = EditAfakulcs->value();
  const QString gyujto = DBAfakulcsPGEPGYUJTO->text().trimmed();
  // An empty letter is passed as a null QString, which Qt tells apart from an empty one. For a
  // non-zero rate the reason becomes 0 whatever the hidden combo holds: a key changed from 0% to
  // 5% loses its old reason.
  return {{QStringLiteral("HOSSZUNEV"), DBAfakulcsHOSSZUNEV->text()},
          {QStringLiteral("ROVIDNEV"), DBAfakulcsROVIDNEV->text()},
          {QStringLiteral("KULCS"), kulcs},
          {QStringLiteral("PGEPGYUJTO"), gyujto.isEmpty() ? QString() : gyujto},
          {QStringLiteral("NAVCASEID"), kulcs != 0 ? 0 : NAVCaseCombo->currentData().toInt()}};
}
