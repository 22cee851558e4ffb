#include "sales/ajanlatnyilv.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>

#include "common/beallitasok.h"
#include "platform/ui/uzenetek.h"
#include "sales/ajanlatkiallit.h"
#include "sales/ajanlatlistanyomt.h"
#include "sales/ajanlatszures.h"
#include "sales/szolgbizonylat.h"

namespace {

const QString kAblakNev = QStringLiteral("AjanlatnyilvForm");
const QString kSzuroNev = QStringLiteral("AjanlatSzuresForm");

TSzolgNyilvLeiras leiras() {
  TSzolgNyilvLeiras l;
  l.Fajta = &AjanlatFajta();
  l.TempTabla = QStringLiteral("temparajanlatok");
  l.JogElotag = QStringLiteral("ARAJANLAT");
  l.Szo = QStringLiteral("árajánlat");
  l.Oszlopok = QStringLiteral(
      "d.id,d.ugyfelid,d.ugyfelnev,d.kelt,d.esedekesseg,d.devizanem,d.arfolyam,d.felhasznalonev,"
      "d.netto,d.afa,d.brutto,d.buildno,d.tizedesbeallitasok,d.statusz, "
      "(select cs.megnevezes from csoportok cs where cs.id=d.csoport1) csoport1nev");
  l.TetelListaCim = QStringLiteral("Árajánlat-tételek listája");
  l.ListaCim = QStringLiteral("Árajánlatok listája");
  l.UjFelirat = QStringLiteral("Új ajánlat");
  l.BizNyomtatasFelirat = QStringLiteral("Árajánlat nyomtatása");
  l.EmailFelirat = QStringLiteral("Árajánlat küldése e-mailben");
  l.TorlesKerdes = QStringLiteral("Biztos benne, hogy törölni szeretné ezt az árajánlatot?");
  l.TorlesHiba = QStringLiteral("Az árajánlat törlése nem sikerült! Próbálja újra!");
  l.TermekekFelirat = QStringLiteral(". sorszámú árajánlat");
  return l;
}

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b = TSzolgNyilvKeret::Beallitas(kAblakNev, QStringLiteral("Árajánlatok áttekintése"),
                                                          QStringLiteral("temparajanlatok"), QStringLiteral("Arajanlatok"),
                                                          QStringLiteral("arajanlat.htm"));
  b.DarabSzo = QStringLiteral("ajánlat");
  return b;
}

}  // namespace

TAjanlatnyilvForm::TAjanlatnyilvForm(TAjanlatSzuresForm* szuro, QWidget* parent)
    : TSzolgNyilvKeret(beallitas(), leiras(), szuro, parent), SzuresForm(szuro) {
  EmailKuldAct->setObjectName(QStringLiteral("EmailKuldAjanlatAct"));
  setMinimumWidth(1024);
  parancsok();
  atalakitasParancsok();
  menuk();
}

TSzovegMezo* TAjanlatnyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TAjanlatnyilvForm::InduloElsoalaphelyzet() {
  if (SzurtBizonylatID > 0)
    return;
  SzuresForm->CBElfogadva->setChecked(false);
  SzuresForm->CBElutasitva->setChecked(false);
  SzuresForm->CBFolyamatban->setChecked(true);
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

bool TAjanlatnyilvForm::FejFeltetelek(QStringList& where, QStringList& leiras) const {
  return SzuresForm->Feltetelek(where, leiras, QStringLiteral("d"));
}

QList<TNyilvOszlop> TAjanlatnyilvForm::Oszlopok() const {
  return {Oszlop("ID", "Sorszám", 6),
          Oszlop("UGYFELNEV", "Partner neve", 40),
          Oszlop("KELT", "Kelt", 12, true, Qt::AlignHCenter),
          Oszlop("ESEDEKESSEG", "Érvényesség", 12, true, Qt::AlignHCenter),
          Oszlop("DEVIZANEM", "Pénzn.", 3, true, Qt::AlignHCenter),
          OsszegOszlop("NETTO", "Nettó", 13),
          OsszegOszlop("AFA", "ÁFA", 13),
          OsszegOszlop("BRUTTO", "Bruttó", 13),
          Oszlop("CSOPORT1NEV", "Csoport", 27),
          Oszlop("CALCSTATUSZNEV", "Állapot", 11),
          Oszlop("UGYFELID", "UGYFELID", 8, false),
          Oszlop("BUILDNO", "BUILDNO", 5, false),
          Oszlop("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false),
          Oszlop("ARFOLYAM", "Árfolyam", 10, false),
          Oszlop("STATUSZ", "STATUSZ", 1, false),
          Oszlop("FELHASZNALONEV", "FELHASZNALONEV", 30, false)};
}

QVariant TAjanlatnyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCSTATUSZNEV"))
    return SzolgStatuszNev(sor.value(QStringLiteral("statusz")));
  return {};
}

int TAjanlatnyilvForm::Kiallitas(int bizonylatId, int forrasId) {
  return AjanlatKiallitas(bizonylatId, forrasId, QString(), QString());
}

std::unique_ptr<TListanyomtKeret> TAjanlatnyilvForm::ListaNyomtatoAblak() {
  return std::make_unique<TAjanlatlistanyomtForm>(this, this);
}

void TAjanlatnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új árajánlat kiállítása"));
  MasolasAct->setText(QStringLiteral("Meglévő alapján új árajánlat (másolás)"));
  ToroltAct->setText(QStringLiteral("Árajánlat törlése"));
  AllapotKezeles(QStringLiteral("Az árajánlat állapotát nem sikerült átállítani!"), QStringLiteral("Allapot"), 4);
}

void TAjanlatnyilvForm::menuk() {
  for (const TAjanlatCel& cel : AjanlatCelok()) {
    QMenu* menu = EgyebMenu->addMenu(cel.Felirat);
    menu->setToolTipsVisible(true);
    m_celMenuk.insert(cel.Szo, menu);
    QAction* egy = AtalakitasParancsok.value(cel.Szo);
    QAction* pont = menu->addAction(QStringLiteral("Kiválasztott árajánlat alapján"), egy, &QAction::trigger);
    connect(egy, &QAction::changed, pont, [pont, egy] { pont->setEnabled(egy->isEnabled()); });
    menu->addAction(QStringLiteral("Több kiválasztott árajánlat alapján"), this, [this, szo = cel.Szo] {
      ValasszonTetelt(szo);
    });
    menu->addAction(QStringLiteral("Aktuális táblázat alapján"), this, [this, szo = cel.Szo] {
      TobbBizonylatCel = szo;
      TobbAjanlatbolBizonylat(ListaAzonositok());
    });
  }
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct, EmailKuldAct});
  connect(EgyebMenu, &QMenu::aboutToShow, this, [this] { menuLathatosag(EgyebMenu); });

  MenuCim(Jobbgombosmenu, QStringLiteral("Árajánlathoz kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(QStringLiteral("Módosítás"), ModositAct, &QAction::trigger);
  Jobbgombosmenu->addAction(QStringLiteral("Másolás"), MasolasAct, &QAction::trigger);
  Jobbgombosmenu->addAction(QStringLiteral("Törlés"), ToroltAct, &QAction::trigger);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BizNyomtatasAct, EmailKuldAct});
  Jobbgombosmenu->addAction(QStringLiteral("Állapot megváltoztatása"), AllapotAct, &QAction::trigger);
  Jobbgombosmenu->addSeparator();
  for (const TAjanlatCel& cel : AjanlatCelok())
    Jobbgombosmenu->addAction(AtalakitasParancsok.value(cel.Szo));
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct, BoritekAct});
  connect(Jobbgombosmenu, &QMenu::aboutToShow, this, [this] { menuLathatosag(Jobbgombosmenu); });
}

// The work-sheet and receipt-sale entries follow their main menus.
void TAjanlatnyilvForm::menuLathatosag(QMenu* menu) {
  for (const TAjanlatCel& cel : AjanlatCelok()) {
    const bool lathato = cel.MenuBeallitas.isEmpty() ||
                         BeallitasOlvas(cel.MenuBeallitas, cel.MenuAlap) == QLatin1String("1");
    (menu == EgyebMenu ? m_celMenuk.value(cel.Szo)->menuAction() : AtalakitasParancsok.value(cel.Szo))
        ->setVisible(lathato);
  }
}

// ---- opening ----

namespace {

const TSzolgNyilvMegnyito<TAjanlatnyilvForm, TAjanlatSzuresForm> megnyito{QStringLiteral("ARAJANLATNYILV_BELEP"),
                                                                           kSzuroNev, kAblakNev};

}  // namespace

void AjanlatMegtekintes(int ajanlatId) {
  if (!JogosultsagEllenorzes(QStringLiteral("ARAJANLATNYILV_BELEP")) || AblakHatterbenNyitva({kAblakNev}))
    return;
  TAjanlatSzuresForm szuro;
  TAjanlatnyilvForm ablak(&szuro);
  ablak.SzurtBizonylatID = ajanlatId;
  ModalMutat(&ablak);
}

void AjanlatnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("rajnlatok1"), [] { megnyito.Menubol(); });
  // The expired quotes: in progress, valid until yesterday at the latest.
  parancsBeallitas(QStringLiteral("LabelDB3InfoPanel"), [] {
    megnyito([](TAjanlatnyilvForm&, TAjanlatSzuresForm& szuro) {
      szuro.CBElfogadva->setChecked(false);
      szuro.CBElutasitva->setChecked(false);
      TSzuresAblakKeret::DatumBeallitas(szuro.esedekesseg.Ig, QDate::currentDate().addDays(-1));
      return true;
    });
  });
  megnyito.TorzsMegnyitoTelepitese();
}
