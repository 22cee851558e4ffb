// The customer of the order window: choosing one, its addresses in the
// address editor, the marks of a web-shop order's values that differ from
// the partner's master data, and the e-mail button.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/foablakhivasok.h"
#include "common/kintlevoseg.h"
#include "documents/cimmodositascommon.h"
#include "masterdata/nyilvantartasok.h"
#include "orders/megrendelesrogzit.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// The partner's columns the marks compare.
const QStringList kTorzsOszlopok =
    MegrendelesCimOszlopok() + QStringList{QStringLiteral("KAPCSOLATTARTO"), QStringLiteral("TELEFON"),
                                           QStringLiteral("FAX"), QStringLiteral("EMAIL"), QStringLiteral("FIZMODKOD")};

}  // namespace

void TMegrendelesRogzitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNERNYILV_BELEP")))
    return;
  const int ugyfel = FejErtek(QStringLiteral("UGYFELID")).toInt();
  TPartnerValasztas v;
  v.KivalasztasID = ugyfel;
  v.KeresoSzoveg = keresoSzoveg;
  if (ugyfel <= 0)
    v.KeresettNev = DBUgyfelnev->text();
  // A web-shop buyer not identified keeps the shop's addresses and contact.
  if (PartnerValasztas(v))
    ugyfelAtvetel(v.ID, Megrendeles.Modositas() && ugyfel == 0);
  AdatOsszehasonlitas();
}

void TMegrendelesRogzitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId, false); }

void TMegrendelesRogzitForm::ugyfelAtvetel(int ugyfelId, bool csakNev) {
  if (!MegrendelesUgyfelAdatokBeallitasa(ugyfelId, csakNev))
    return;
  DBUgyfelnev->setPalette(QPalette());
  FejMegjelenites();
  const QString devizanem = MegrendelesDevizaFelajanlas(Megrendeles, ugyfelId);
  if (!devizanem.isEmpty())
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(devizanem, Qt::MatchFixedString));
  VevoKintlevosegFigyelmeztetes(ugyfelId, 0);
  AdatOsszehasonlitas();
  if (!csakNev)
    DBFizmodkod->setFocus();
}

void TMegrendelesRogzitForm::CimAdatokModositasMeghivas(const QString& cimTipus) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  if (q.Eof())
    return;
  TCimModositasForm ablak(this);
  ablak.PartnerID = q.AsInteger(QStringLiteral("UGYFELID"));
  ablak.WebshopRendeles = q.AsInteger(QStringLiteral("WEBSHOPBOL")) > 0;
  ablak.CimTipus = cimTipus;
  ablak.setUgyfelNev(DBUgyfelnev->text());
  const QList<QLineEdit*> mezok = ablak.CimMezok();
  const QStringList& oszlopok = MegrendelesCimOszlopok();
  for (qsizetype i = 0; i < mezok.size(); ++i)
    mezok[i]->setText(q.AsString(oszlopok[i]));
  q.Close();
  if (ModalMutat(&ablak) == QDialog::Accepted) {
    for (qsizetype i = 0; i < mezok.size(); ++i)
      FejIras(oszlopok[i], mezok[i]->text());
    if (DBUgyfelnev->text().trimmed().isEmpty() && !ablak.UgyfelNev().trimmed().isEmpty() &&
        ablak.UgyfelNev() != QLatin1String("-"))
      FejIras(QStringLiteral("UGYFELNEV"), ablak.UgyfelNev().trimmed());
    FejMegjelenites();
    AdatOsszehasonlitas();
  }
  DBKapcsolattarto->setFocus();
}

void TMegrendelesRogzitForm::AdatOsszehasonlitas() {
  for (QWidget* w : std::initializer_list<QWidget*>{SzamlazasiCimEdit, SzallitasiCimEdit, DBKapcsolattarto, DBTelefon,
                                                     DBFax, DBEmail, DBFizmodkod})
    AdatJeloles(w, false);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  const int ugyfel = q.Eof() ? 0 : q.AsInteger(QStringLiteral("UGYFELID"));
  if (ugyfel <= 0 || q.AsInteger(QStringLiteral("WEBSHOPBOL")) <= 0 || !m_torzs.Olvasas(ugyfel, kTorzsOszlopok))
    return;
  const auto elter = [&](const QString& oszlop) {
    const QString ertek = q.AsString(oszlop).trimmed();
    return !ertek.isEmpty() && AdatMezoOsszeHasonlitasElter(ertek, m_torzs.Ertek(oszlop), oszlop);
  };
  const auto barmelyik = [&](qsizetype tol, qsizetype db) {
    for (const QString& oszlop : MegrendelesCimOszlopok().mid(tol, db))
      if (elter(oszlop))
        return true;
    return false;
  };
  AdatJeloles(SzamlazasiCimEdit, barmelyik(0, 6));
  AdatJeloles(SzallitasiCimEdit, barmelyik(6, 5));
  const std::pair<QWidget*, const char*> kapcsolatok[] = {
      {DBKapcsolattarto, "KAPCSOLATTARTO"}, {DBTelefon, "TELEFON"}, {DBFax, "FAX"}, {DBEmail, "EMAIL"}};
  for (const auto& [mezo, oszlop] : kapcsolatok)
    AdatJeloles(mezo, elter(QString::fromLatin1(oszlop)));
  const int fizmod = q.AsInteger(QStringLiteral("FIZMODKOD"));
  AdatJeloles(DBFizmodkod, fizmod > 0 && fizmod != m_torzs.Ertekek.value(QStringLiteral("FIZMODKOD")).toInt());
}

void TMegrendelesRogzitForm::EmailBtnClick() {
  if (!isEnabled())
    return;
  EmailBtn->setFocus();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID, EMAIL, KAPCSOLATTARTO, UGYFELNEV, IKTATOSZAM from tempmegrendeles"));
  if (q.Eof())
    return;
  const QString iktatoszam = q.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
  EmailKuldes(0, q.AsString(QStringLiteral("EMAIL")), q.AsString(QStringLiteral("KAPCSOLATTARTO")),
              q.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Megrendelés adatlap"), QString(), QString(),
              iktatoszam.isEmpty() ? q.AsString(QStringLiteral("ID")) : iktatoszam, QString(), QString(), QString());
}
