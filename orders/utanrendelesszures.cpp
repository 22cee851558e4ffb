#include "orders/utanrendelesszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "masterdata/nyilvantartasok.h"

TUtanrendelesSzuresForm::TUtanrendelesSzuresForm(QWidget* parent)
    : TKeszletTermekSzures(QStringLiteral("UtanrendelesSzuresForm"), parent) {
  TLapSorok lap = TermekLap();
  TermekSorok(lap, false);
  potlas = TartomanySor(lap, QStringLiteral("Pótlás mennyisége:"), QStringLiteral("potlas"), 14, false);
  potlasar = TartomanySor(lap, QStringLiteral("Várható összege:"), QStringLiteral("potlasar"), 14, false);
  potlasarbr = TartomanySor(lap, QStringLiteral("Várható br. összege:"), QStringLiteral("potlasarbr"), 14, false);
  auto* megjegyzes = new QLabel(QStringLiteral("Az összegek a szállítói rendelés devizanemében értendők!"),
                                lap.Racs->parentWidget());
  lap.Racs->addWidget(megjegyzes, lap.Sor++, lap.Oszlop + 1);
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Szállító neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn,
                        [this] { PartnerMezoValasztas(*ugyfelnev); });
  // A picked supplier holds only until its name or mode is changed.
  connect(ugyfelnev->Mod, &QComboBox::currentIndexChanged, this, [this] { ugyfelnev->TorzsID = 0; });
  const int sorok = lap.Sor;
  RaktarEsCsoportLapok(lap);
  // The warehouses over the upper half of the rows, the currencies under.
  QWidget* raktarDoboz = RaktarCLB->Lista->parentWidget();
  lap.Racs->removeWidget(raktarDoboz);
  lap.Racs->addWidget(raktarDoboz, 0, lap.Oszlop, sorok / 2, 2);
  DevizanemCLB = DevizanemCheckLista(lap.Racs, sorok / 2, lap.Oszlop, Devizanemek);
  QWidget* devizaDoboz = DevizanemCLB->Lista->parentWidget();
  lap.Racs->removeWidget(devizaDoboz);
  lap.Racs->addWidget(devizaDoboz, sorok / 2, lap.Oszlop, sorok - sorok / 2, 2);
  static_cast<QGroupBox*>(devizaDoboz)->setTitle(QStringLiteral("Ut. szállítói rendelés pénzneme"));
}

void TUtanrendelesSzuresForm::showEvent(QShowEvent* e) {
  TKeszletTermekSzures::showEvent(e);
  RaktarCLB->Lista->parentWidget()->setVisible(RaktarLista().size() >= 2 && Raktarankent && Raktarankent());
}

void TUtanrendelesSzuresForm::TermekRaktarFeltetelek(QStringList& where, QStringList& leiras, bool raktarankent) const {
  TermekFeltetelek(where, leiras);
  CsoportFeltetelek(where, leiras);
  if (raktarankent)
    CsoportSzures(where, leiras, Raktarak, QStringLiteral("r.id"), QStringLiteral("érintett raktár"));
}

void TUtanrendelesSzuresForm::EredmenyFeltetelek(QStringList& where, QStringList& leiras, int osszegTizedes) const {
  if (!TorzsAzonositoFeltetel(where, leiras, *ugyfelnev, QStringLiteral("szm.ugyfelid"),
                              QStringLiteral("az utolsó szállító kódja: ")) &&
      !ugyfelnev->Szoveg->text().isEmpty()) {
    where << QStringLiteral("and szm.ugyfelid in (select u2.id from ugyfel u2 where u2.id>0 ");
    SzovegSzures(where, leiras, ugyfelnev->Szoveg->text(), quint8(std::max(0, ugyfelnev->Mod->currentIndex())),
                 QStringLiteral("u2.szlanev"), QStringLiteral("az utolsó szállító neve"));
    where << QStringLiteral(") ");
  }
  TartomanyFeltetel(where, leiras, *potlas, QStringLiteral("tmp.potlas"), QStringLiteral("pótolni szükséges mennyiség"));
  const QString tizedes = QString::number(osszegTizedes);
  TartomanyFeltetel(where, leiras, *potlasar, QStringLiteral("round(tmp.utrendar*tmp.potlas,") + tizedes + QLatin1Char(')'),
                    QStringLiteral("pótlás várható összege"));
  TartomanyFeltetel(where, leiras, *potlasarbr,
                    QStringLiteral("round(tmp.utrendarbr*tmp.potlas,") + tizedes + QLatin1Char(')'),
                    QStringLiteral("pótlás várható br. összege"));
  CsoportSzures(where, leiras, Devizanemek, QStringLiteral("szm.devizanem"),
                QStringLiteral("ut. szállítói rendelés pénzneme"));
}
