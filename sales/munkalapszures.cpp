#include "sales/munkalapszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "common/ablakelemek.h"
#include "common/megjelenites.h"
#include "masterdata/nyilvantartasok.h"

TMunkalapSzuresForm::TMunkalapSzuresForm(QWidget* parent)
    : TSzolgSzuresKeret(QStringLiteral("MunkalapSzuresForm"), QStringLiteral("Munkalapok szűrése"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Munkalap szerint [ Alt+S ]"));
  SorszamSor(lap);
  PartnerSor(lap);
  eszkozazonosito =
      SzovegSor(lap, QStringLiteral("Eszköz azonosító:"), QStringLiteral("eszkozazonosito"), 30, SzurModok);
  eszkozneve = SzovegSor(lap, QStringLiteral("Eszköz neve:"), QStringLiteral("eszkozneve"), 100, TorzsSzurModok);
  eszkozneve->Mod->setObjectName(QStringLiteral("eszkozneveszurmod"));
  EszkozTallozBtn = KepesGomb(this, QStringLiteral("EszkozTallozBtn"), QStringLiteral("Keresés [F4]"),
                              QStringLiteral("SMKereses"));
  EszkozTallozBtn->setAutoDefault(false);
  eszkozneve->Szoveg->parentWidget()->layout()->addWidget(EszkozTallozBtn);
  connect(eszkozneve->Mod, &QComboBox::currentIndexChanged, this, [this] { eszkozneve->TorzsID = 0; });
  const auto eszkozKereses = [this] { TermekMezoValasztas(*eszkozneve); };
  connect(EszkozTallozBtn, &QPushButton::clicked, this, eszkozKereses);
  new QShortcut(QKeySequence(Qt::Key_F4), this, [this, eszkozKereses] {
    if (Lapok->currentIndex() == 0)
      eszkozKereses();
  });
  tartozekok = SzovegSor(lap, QStringLiteral("Átvett tartozékok:"), QStringLiteral("tartozekok"), 255, SzurModok, 2);
  munkaleirasa = SzovegSor(lap, QStringLiteral("Munka megnevezése:"), QStringLiteral("munkaleirasa"), 80, SzurModok);
  kelt = DatumTartomanySor(lap, QStringLiteral("Munkalap kelte:"), QStringLiteral("kelt"));
  hatarido = DatumTartomanySor(lap, QStringLiteral("Vállalási határidő:"), QStringLiteral("hatarido"));
  elkeszult = DatumTartomanySor(lap, QStringLiteral("Elkészülés napja:"), QStringLiteral("elkeszult"));
  atadva = DatumTartomanySor(lap, QStringLiteral("Átadás napja:"), QStringLiteral("atadva"));
  OsszegSorok(lap);
  felsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Hiba/munka leírása:"), QStringLiteral("felsomegjegyzes"));
  alsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Nyilvános megjegyzés:"), QStringLiteral("alsomegjegyzes"));
  belsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Belső megjegyzés:"), QStringLiteral("belsomegjegyzes"));
  QGridLayout* jobb = JobbOszlop(lap);
  DevizanemCheckLista(jobb, 0, 0, DevizanemLista);
  CheckLista(jobb, 1, 0, QStringLiteral("Prioritás"), QStringLiteral("PrioritasCLB"), PrioritasLista,
             &TMunkalapSzuresForm::PrioritasCheckBoxFeltoltes);
  const QList<QCheckBox*> allapotok = AllapotCsoport(
      jobb, 2, QStringLiteral("Munkalap állapota szerint"),
      {{"CBUj", "Új munkalap"}, {"CBFolyamatban", "Folyamatban"}, {"CBElkeszult", "Elkészült"}, {"CBLezart", "Lezárt"}},
      QStringLiteral("Kérem, határozza meg a munkalap állapotát legalább 1 szempont szerint!"));
  CBUj = allapotok[0];
  CBFolyamatban = allapotok[1];
  CBElkeszult = allapotok[2];
  CBLezart = allapotok[3];
  TetelLap(QStringLiteral("Munkalapon lévő &tételek szerint [ Alt+T ]"), QStringLiteral("U"), 0);
  CsoportLap(QStringLiteral("Munkalapcsoport"), QStringLiteral("Munkalapcsop1CLB"), QStringLiteral("U"));
  TLapSorok kollegak = Lap(QStringLiteral("&Kollégák szerint [ Alt+K ]"));
  atvette = SzovegSor(kollegak, QStringLiteral("Partnertől átvette:"), QStringLiteral("atvette"), 50, SzurModok);
  atadta = SzovegSor(kollegak, QStringLiteral("Partnernek átadta:"), QStringLiteral("atadta"), 50, SzurModok);
  szerelo = SzovegSor(kollegak, QStringLiteral("Felelős szerelő:"), QStringLiteral("szerelo"), 50, SzurModok);
  SzuresTorlese();
}

QWidget* TMunkalapSzuresForm::ElsoDatumMezo() const { return kelt.Tol; }

void TMunkalapSzuresForm::PrioritasCheckBoxFeltoltes(TSzuresCsopLista& lista, QListWidget& box) {
  lista.clear();
  for (int p = 1; p <= 5; ++p)
    lista.append({QString::number(p), PrioritasNeve(p), false});
  CsoportListaMegjelenites(lista, box);
}
