/*
 * One discount percentage is applied to the lines of a document's working table, and their prices,
 * net, tax and gross are computed anew from the original unit prices. KedvezmenyOsszesTetelre
 * checks the right, fills in the table name and decimals and shows the dialog; OK leads to
 * AtarazasFunc, which lets Atarazas compute each line and writes the results together. Modositva
 * carries the outcome back, independent of how the dialog was closed.
 */
#include "documents/bizonylatatarazas.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "common/beallitasok.h"
#include "common/betetdij.h"
#include "common/keszlet.h"
#include "common/munkatablairas.h"
#include "common/szamok.h"
#include "common/tetelszabalyok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kBetetdijKedvezmeny = QStringLiteral("Betetdijnal ne szamoljon kedvezmenyt");
const QString kBoltiEladas = QStringLiteral("#tempboltieladastetel");
const QString kSzallitoiMegrendeles = QStringLiteral("#tempszmegrendelestetel");
// The order here must match the list returned by Atarazas::sor, because the values are paired with
// the columns by position.
const QStringList kOszlopok = {QStringLiteral("KEDVEZMENY"), QStringLiteral("EGYSEGARNETTO"), QStringLiteral("NETTO"),
                               QStringLiteral("AFA"),        QStringLiteral("BRUTTO"),        QStringLiteral("EGYSEGARBRUTTO")};

bool ugyanaz(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One line repriced: the values of kOszlopok.
struct Atarazas {
  // brutto chooses which unit price is the starting point and gets rounded; ear is the number of
  // decimals of unit prices, resz that of line amounts.
  bool brutto;
  bool boltiEladas;
  quint8 ear;
  quint8 resz;

  // Net example with 1000 per unit, quantity 3, 10 % discount, 27 % tax and no decimals: unit 900,
  // net 2700, tax 729, gross 3429, gross unit price 1143. The calculation starts from the ORIG
  // columns, so applying 10 % twice still gives 900, not 810.
  QList<double> sor(const Lekerdezes& q, double kedvezmeny) const {
    const double mennyiseg = q.AsFloat(QStringLiteral("MENNYISEG"));
    // Both branches divide by the quantity, so a zero or non-finite one stops the whole run.
    // Nothing has been written at that point, as writing begins after the last line is computed.
    if (mennyiseg == 0 || !std::isfinite(mennyiseg))
      throw AdatbazisHiba(QStringLiteral("A tétel mennyisége 0."), QString(), false);
    const double kulcs = q.AsFloat(QStringLiteral("TMPAFASZAZALEK"));
    // 10 gives 0.9, 100 gives 0, and a surcharge entered as -10 gives 1.1.
    const double f = 1 - kedvezmeny / 100;
    if (brutto) {
      const double egysegarBrutto = KerekitesTizedesre(q.AsFloat(QStringLiteral("ORIGEGYSEGARBRUTTO")) * f, ear);
      double bruttoOsszeg = KerekitesTizedesre(egysegarBrutto * mennyiseg, resz);
      const double netto = NettoBruttobol(bruttoOsszeg, kulcs, resz);
      // In whole amounts the gross is put together again from the net and its rounded tax, so that
      // the three agree. A gross of 7 at 27 % with net 6 has tax 1.62, rounded to 2, and becomes
      // 8. Shop sales keep the gross that follows from the unit price.
      if (resz == 0 && !boltiEladas)
        bruttoOsszeg = KerekitesTizedesre(netto + SzazalekErtek(netto, kulcs, 0), 0);
      // The tax is the difference, so net plus tax gives exactly the gross. The net unit price is
      // derived from the rounded line net and is not rounded itself.
      return {kedvezmeny, netto / mennyiseg, netto, bruttoOsszeg - netto, bruttoOsszeg, egysegarBrutto};
    }
    const double egysegarNetto = KerekitesTizedesre(q.AsFloat(QStringLiteral("ORIGEGYSEGARNETTO")) * f, ear);
    const double netto = KerekitesTizedesre(egysegarNetto * mennyiseg, resz);
    const double afa = SzazalekErtek(netto, kulcs, resz);
    return {kedvezmeny, egysegarNetto, netto, afa, netto + afa, (netto + afa) / mennyiseg};
  }
};

}  // namespace

QDoubleSpinBox* KedvezmenySzazalekMezo(QWidget* szulo) {
  auto* mezo = new QDoubleSpinBox(szulo);
  mezo->setObjectName(QStringLiteral("EditKedvezmeny"));
  mezo->setRange(-10000, 100);
  mezo->setDecimals(2);
  mezo->setSuffix(QStringLiteral(" %"));
  mezo->setButtonSymbols(QAbstractSpinBox::NoButtons);
  mezo->setAlignment(Qt::AlignRight);
  return mezo;
}

TBizonylatAtarazasForm::TBizonylatAtarazasForm(QWidget* parent)
    : TKisAblak(QStringLiteral("BizonylatAtarazasForm"), QStringLiteral("Kedvezmény az összes tételre"),
                QStringLiteral("bizonylatatarazas.htm"), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* figyelem = new QLabel(QStringLiteral("FIGYELMEZTETÉS!"), this);
  QFont vastag = figyelem->font();
  vastag.setBold(true);
  figyelem->setFont(vastag);
  layout->addWidget(figyelem);
  auto* szoveg = new QLabel(QStringLiteral("Ezt a funkciót akkor használja, ha a bizonylatra már minden tételt "
                                           "felrögzített és utólag minden bizonylatsorhoz azonos kedvezményt kíván "
                                           "rendelni!"),
                            this);
  szoveg->setWordWrap(true);
  szoveg->setMinimumWidth(380);
  layout->addWidget(szoveg);
  CBBetetdij = new QCheckBox(QStringLiteral("Ne alkalmazza a kedvezményt az automatikusan számolt betétdíjnál"), this);
  CBBetetdij->setObjectName(QStringLiteral("CBBetetdij"));
  layout->addWidget(CBBetetdij);
  auto* urlap = new QFormLayout;
  EditKedvezmeny = KedvezmenySzazalekMezo(this);
  urlap->addRow(QStringLiteral("Kedvezmény %-os mértéke:"), EditKedvezmeny);
  urlap->addRow(QString(), new QLabel(QStringLiteral("(Felár megadásához használjon mínusz előjelet!)"), this));
  layout->addLayout(urlap);
  layout->addStretch();
  GombSor(layout);
}

void TBizonylatAtarazasForm::FormShow() {
  // Where deposit fees are not calculated the option has no meaning and is hidden; later steps
  // test its visibility before using its state.
  CBBetetdij->setVisible(BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")) != QLatin1String("0"));
  CBBetetdij->setChecked(RegistryOlvas(true, kBeallitasok, kBetetdijKedvezmeny, QStringLiteral("1")) ==
                         QLatin1String("1"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select min(KEDVEZMENY) as k, count(distinct KEDVEZMENY) as db from ") +
         MunkaTablaNev(TempTablaNev));
  // The common discount is offered only when the lines share a single one. With 5 and 10 mixed, or
  // with no lines, the field starts at 0.
  EditKedvezmeny->setValue(q.AsInteger(QStringLiteral("db")) == 1 ? q.AsFloat(QStringLiteral("k")) : 0);
  EditKedvezmeny->setFocus();
  EditKedvezmeny->selectAll();
}

void TBizonylatAtarazasForm::RendbenActExecute() {
  const double kedvezmeny = EditKedvezmeny->value();
  // 0 is allowed after a confirmation: it removes earlier discounts by bringing the lines back to
  // their original prices.
  if (kedvezmeny == 0 && !IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem ad meg kedvezményt?"),
                                        QStringLiteral("Kérdés")))
    return;
  int elutasitott = 0;
  {
    HomokoraKurzor kurzor;
    // The choice is remembered only when the user could see it, so a hidden checkbox doesn't
    // overwrite the stored value.
    if (CBBetetdij->isVisibleTo(this))
      RegistryIr(true, kBeallitasok, kBetetdijKedvezmeny, CBBetetdij->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    elutasitott = AtarazasFunc(kedvezmeny);
  }
  // After a failure the dialog stays open for another try; a count above 0 is only a notice and
  // the change stands.
  if (elutasitott < 0) {
    FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a kedvezmény tömeges beállítása! Próbálja újra!"));
    return;
  }
  if (elutasitott > 0)
    FigyelmeztetoUzenet(QStringLiteral("A bizonylat ") + QString::number(elutasitott) +
                        QStringLiteral(" olyan sort tartalmazott, ahol a kedvezményt nem lehetett alkalmazni, mivel az "
                                       "letiltásra került a tétel adatlapján!"));
  accept();
}

int TBizonylatAtarazasForm::AtarazasFunc(double kedvezmeny) {
  Modositva = true;
  const QString tabla = MunkaTablaNev(TempTablaNev);
  const bool boltiEladas = ugyanaz(TempTablaNev, kBoltiEladas);
  // Shop sales are priced from the gross whatever the setting says.
  const Atarazas atarazas{
      BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1") || boltiEladas,
      boltiEladas, TizedesEar, TizedesResz};
  // The product's refusal of discounts counts only for a real discount. A surcharge, a 0 and lines
  // of a supplier order pass over it.
  const bool tiltasErvenyes = kedvezmeny > 0 && !ugyanaz(TempTablaNev, kSzallitoiMegrendeles);
  const int betetdijTermek =
      CBBetetdij->isVisibleTo(this) && CBBetetdij->isChecked() ? BetetdijTermekAzonosito(false, false, true) : 0;
  int elutasitott = 0;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // The count is reset inside the unit, so that a repeated run would not add to the figures of
    // an earlier one.
    elutasitott = 0;
    QList<QVariantList> sorok;
    q.Open(QStringLiteral("select tmp.*, (select a.KULCS from AFAKULCS a where a.ID = tmp.AFAKOD) as TMPAFASZAZALEK, "
                          "(select t.NINCSKEDVEZMENY from TERMEK t where t.ID = tmp.TERMEKID) as TMPNINCSKEDVEZMENY "
                          "from ") +
               tabla + QStringLiteral(" tmp where tmp.TERMEKID <> ? order by tmp.ID"),
           {betetdijTermek > 0 ? betetdijTermek : -1});
    for (; !q.Eof(); q.Next()) {
      // A refusing line is not skipped but computed with 0, so it also loses a discount it had
      // before, and it is counted for the notice.
      const bool tiltott = tiltasErvenyes && q.AsString(QStringLiteral("TMPNINCSKEDVEZMENY")) == QLatin1String("T");
      elutasitott += tiltott ? 1 : 0;
      // The ID goes first to identify the row, followed by the new values in the order of
      // kOszlopok.
      QVariantList sor{q.AsInteger(QStringLiteral("ID"))};
      for (double e : atarazas.sor(q, tiltott ? 0 : kedvezmeny))
        sor << e;
      sorok << sor;
    }
    // The same query object does the writing, so reading must be finished first; this is why the
    // rows were gathered in sorok.
    q.Close();
    MunkaTablaSorokIrasa(q, tabla, kOszlopok, sorok);
  });
  return sikerult ? elutasitott : -1;
}

bool KedvezmenyOsszesTetelre(QWidget* szulo, const QString& tempTabla, quint8 tizedesEar, quint8 tizedesResz,
                             const QDate& kelt, double arfolyam) {
  if (!JogosultsagEllenorzes(QStringLiteral("KEDVEZMENYMODOSITAS")))
    return false;
  TBizonylatAtarazasForm ablak(szulo);
  ablak.TempTablaNev = tempTabla;
  ablak.TizedesEar = tizedesEar;
  ablak.TizedesResz = tizedesResz;
  // The dialog's result is not used: a failed attempt followed by Cancel must also make the caller
  // refresh, and only Modositva tells that.
  ModalMutat(&ablak);
  if (!ablak.Modositva)
    return false;
  BeszerzesiAralattiEladasFigyelmeztetes(tempTabla, 0, kelt, false, arfolyam);
  return true;
}
