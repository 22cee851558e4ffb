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
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/devizavaltas.h"
#include "common/kozos.h"
#include "documents/arfolyammegad.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamlakiallit.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

QDateEdit* datumMezo(QWidget* szulo, const QString& nev) {
  auto* m = new QDateEdit(szulo);
  m->setObjectName(nev);
  m->setDisplayFormat(QStringLiteral("yyyy.MM.dd."));
  m->setCalendarPopup(true);
  m->setMinimumDate(QDate(1980, 1, 1));
  m->setMaximumDate(QDate(2099, 12, 31));
  m->installEventFilter(szulo);
  m->setMinimumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("2000.00.00.")) + 42);
  return m;
}

}  // namespace

void TSzamlaKiallitForm::fejMezok() {
  DBKelt = datumMezo(this, QStringLiteral("DBKelt"));
  DBTeljesites = datumMezo(this, QStringLiteral("DBTeljesites"));
  DBEsedekesseg = datumMezo(this, QStringLiteral("DBEsedekesseg"));
  DBFizmodkod = new QComboBox(this);
  DBFizmodkod->setObjectName(QStringLiteral("DBFizmodkod"));
  ComboSzamlazasiMod = new QComboBox(this);
  ComboSzamlazasiMod->setObjectName(QStringLiteral("ComboSzamlazasiMod"));
  ComboSzamlazasiMod->addItems({QStringLiteral("Papír"), QStringLiteral("NAV e-számla"), QStringLiteral("EDI e-számla")});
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
  DokumentumMezok->addRow(QStringLiteral("Számla típusa:"), ComboSzamlazasiMod);
  BizonylattombMenu = new QMenu(this);
  BizonylattombMenu->setObjectName(QStringLiteral("BizonylattombMenu"));
  KilepoMezok = {DBKelt, DBTeljesites, DBEsedekesseg, EditArfolyam};
  DBDevizanem->installEventFilter(this);
}

void TSzamlaKiallitForm::fejKapcsolatok() {
  connect(DBKelt, &QDateEdit::dateChanged, this, [this] { datumIras(DBKelt, QStringLiteral("KELT")); });
  connect(DBTeljesites, &QDateEdit::dateChanged, this, [this] { datumIras(DBTeljesites, QStringLiteral("TELJESITES")); });
  connect(DBEsedekesseg, &QDateEdit::dateChanged, this,
          [this] { datumIras(DBEsedekesseg, QStringLiteral("ESEDEKESSEG")); });
  connect(DBFizmodkod, &QComboBox::currentIndexChanged, this, [this] {
    if (Betoltes || DBFizmodkod->currentIndex() < 0)
      return;
    FejIras(QStringLiteral("FIZMODKOD"), DBFizmodkod->currentData());
    DBFizmodkodChange();
  });
  connect(ComboSzamlazasiMod, &QComboBox::currentTextChanged, this, [this] { szamlazasiModIras(); });
  connect(BizonylattombFelirat, &QLabel::linkActivated, this,
          [this] { BizonylattombMenu->popup(BizonylattombFelirat->mapToGlobal(QPoint(0, BizonylattombFelirat->height()))); });
}

void TSzamlaKiallitForm::arfolyamMenu() {
  const std::pair<const char*, const char*> elemek[] = {
      {"Árfolyam a számla kelte szerint", "KELT"},
      {"Árfolyam a számla teljesítés dátuma szerint", "TELJESITES"},
      {"Árfolyam a számla kelte vagy azelőtti utolsó ismert árfolyam szerint", "KELT-ELOTTI"},
      {"Árfolyam a számla teljesítése vagy azelőtti utolsó ismert árfolyam szerint", "TELJESITES-ELOTTI"}};
  for (const auto& [felirat, mod] : elemek) {
    const QString m = QString::fromLatin1(mod);
    PopupArfolyam->addAction(QString::fromUtf8(felirat), this, [this, m] { ArfolyamDatumModValasztas(m); });
  }
}

void TSzamlaKiallitForm::FizmodLista() {
  const QSignalBlocker tilt(DBFizmodkod);
  DBFizmodkod->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from FIZMOD order by MEGNEVEZES")); !q.Eof(); q.Next())
    DBFizmodkod->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

void TSzamlaKiallitForm::keltBeallitas() {
  const bool nav = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
  const bool zart =
      nav || BeallitasOlvas(QStringLiteral("Számla kelte állítható"), QStringLiteral("1")) != QLatin1String("1");
  DBKelt->setReadOnly(zart);
  DBKelt->setButtonSymbols(zart ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
  DBKelt->setCalendarPopup(!zart);
  DBKelt->setFocusPolicy(zart ? Qt::NoFocus : Qt::StrongFocus);
  DBKelt->setStyleSheet(zart ? QStringLiteral("QDateEdit { background: silver; }") : QString());
  DBKelt->setMaximumDate(QDate::currentDate());
}

void TSzamlaKiallitForm::FejMegjelenites() {
  TKiallitasKeret::FejMegjelenites();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select KELT, TELJESITES, ESEDEKESSEG, FIZMODKOD from tempszamla"));
  if (q.Eof())
    return;
  if (Allapot.LegkorabbiKelt.isValid())
    DBKelt->setMinimumDate(Allapot.LegkorabbiKelt);
  const std::pair<QDateEdit*, const char*> datumok[] = {
      {DBKelt, "KELT"}, {DBTeljesites, "TELJESITES"}, {DBEsedekesseg, "ESEDEKESSEG"}};
  for (const auto& [mezo, oszlop] : datumok) {
    const QSignalBlocker tilt(mezo);
    const QDate d = q.AsDateTime(QString::fromLatin1(oszlop)).date();
    mezo->setDate(d.isValid() ? d : mezo->minimumDate());
  }
  {
    const QSignalBlocker tilt(DBFizmodkod);
    DBFizmodkod->setCurrentIndex(DBFizmodkod->findData(q.AsInteger(QStringLiteral("FIZMODKOD"))));
    m_fizmodIndex = DBFizmodkod->currentIndex();
  }
  {
    const QSignalBlocker tilt(ComboSzamlazasiMod);
    ComboSzamlazasiMod->setCurrentText(Allapot.SzamlazasiMod);
  }
}

void TSzamlaKiallitForm::datumIras(QDateEdit* mezo, const QString& oszlop) {
  if (!Betoltes)
    FejIras(oszlop, mezo->date().startOfDay());
}

void TSzamlaKiallitForm::szamlazasiModIras() {
  Allapot.SzamlazasiMod = ComboSzamlazasiMod->currentText();
}

bool TSzamlaKiallitForm::eventFilter(QObject* o, QEvent* e) {
  auto* datum = qobject_cast<QDateEdit*>(o);
  if (datum && (datum == DBKelt || datum == DBTeljesites || datum == DBEsedekesseg)) {
    if (e->type() == QEvent::FocusIn)
      Allapot.BelepesiDatum = datum->date();
    if (e->type() == QEvent::FocusOut) {
      if (datum == DBKelt)
        DBKeltExit();
      else if (datum == DBTeljesites)
        DBTeljesitesExit();
      else
        DBEsedekessegExit();
    }
    if (e->type() == QEvent::MouseButtonPress && datum == DBKelt && DBKelt->isReadOnly()) {
      const bool nav = !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty();
      FigyelmeztetoUzenet(nav ? QStringLiteral("A NAV online kapcsolat miatt a számla kelte módosítása nem engedélyezett!")
                              : QStringLiteral("A számla kelte módosítása nincs engedélyezve!"));
      return true;
    }
  }
  if (o == DBDevizanem && e->type() == QEvent::FocusIn)
    Allapot.ElozoDevizanem = DBDevizanem->currentText();
  return TKiallitasKeret::eventFilter(o, e);
}

// ---- dates and payment ----

int TSzamlaKiallitForm::FizmodEsedekesseg() const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ESEDEKESSEG from FIZMOD where ID = ?"), {FejErtek(QStringLiteral("FIZMODKOD")).toInt()});
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ESEDEKESSEG"));
}

void TSzamlaKiallitForm::SzamlaEsedekessegBealitas() {
  const QDate kelt = FejErtek(QStringLiteral("KELT")).toDate();
  if (!kelt.isValid() || Allapot.KiallitasMod == KiallitasStorno || Allapot.KiallitasMod == KiallitasHelyesbites)
    return;
  const int napok = FizmodEsedekesseg();
  if (Allapot.TeljesitesDatumMod == QLatin1String("TELJBOLFIZHAT")) {
    FejIras(QStringLiteral("ESEDEKESSEG"), FejErtek(QStringLiteral("TELJESITES")).toDate().addDays(napok).startOfDay());
  } else {
    const QDate esedekesseg = kelt.addDays(napok);
    FejIras(QStringLiteral("ESEDEKESSEG"), esedekesseg.startOfDay());
    if (!(Allapot.TeljesitesDatumMod.trimmed().isEmpty() && FejErtek(QStringLiteral("TELJESITES")).toDate().isValid())) {
      FejIras(QStringLiteral("TELJESITES"),
              (Allapot.TeljesitesDatumMod == QLatin1String("ESEDEKESSEG") ? esedekesseg : kelt).startOfDay());
      if (Allapot.ArfolyamDatumMod.contains(QLatin1String("TELJESITES")))
        ArfolyamErtekadasa(Allapot.ArfolyamDatumMod);
    }
  }
  FejMegjelenites();
}

void TSzamlaKiallitForm::DBKeltExit() {
  const QDate kelt = DBKelt->date();
  if (kelt == Allapot.BelepesiDatum && kelt.isValid())
    return;
  Allapot.BelepesiDatum = kelt;
  if (Allapot.TeljesitesDatumMod != QLatin1String("TELJBOLFIZHAT"))
    SzamlaEsedekessegBealitas();
  if (Allapot.ArfolyamDatumMod.contains(QLatin1String("KELT")))
    ArfolyamErtekadasa(Allapot.ArfolyamDatumMod);
}

void TSzamlaKiallitForm::DBTeljesitesExit() {
  const QDate teljesites = DBTeljesites->date();
  if (teljesites == Allapot.BelepesiDatum && teljesites.isValid())
    return;
  Allapot.BelepesiDatum = teljesites;
  if (Allapot.TeljesitesDatumMod == QLatin1String("TELJBOLFIZHAT"))
    SzamlaEsedekessegBealitas();
  if (Allapot.ArfolyamDatumMod.contains(QLatin1String("TELJESITES")))
    ArfolyamErtekadasa(Allapot.ArfolyamDatumMod);
}

void TSzamlaKiallitForm::DBEsedekessegExit() {
  if (FejErtek(QStringLiteral("ESEDEKESSEG")).toDate().isValid())
    return;
  const QString alap =
      Allapot.TeljesitesDatumMod == QLatin1String("TELJBOLFIZHAT") ? QStringLiteral("TELJESITES") : QStringLiteral("KELT");
  FejIras(QStringLiteral("ESEDEKESSEG"), FejErtek(alap).toDate().addDays(FizmodEsedekesseg()).startOfDay());
  FejMegjelenites();
}

void TSzamlaKiallitForm::DBFizmodkodChange() {
  m_fizmodIndex = DBFizmodkod->currentIndex();
  SzamlaEsedekessegBealitas();
}

// ---- currency and rate ----

QDate TSzamlaKiallitForm::arfolyamDatum() const {
  return FejErtek(Allapot.ArfolyamDatumMod.contains(QLatin1String("TELJESITES")) ? QStringLiteral("TELJESITES")
                                                                                   : QStringLiteral("KELT"))
      .toDate();
}

void TSzamlaKiallitForm::ArfolyamErtekadasa(const QString& datumMod) {
  if (!Allapot.DevizaCsoportEngedelyezve)
    return;
  const QString deviza = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  double ertek = 1;
  if (deviza.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) != 0) {
    const QDate datum = FejErtek(datumMod.contains(QLatin1String("TELJESITES")) ? QStringLiteral("TELJESITES")
                                                                               : QStringLiteral("KELT"))
                            .toDate();
    ertek = ArfolyamLekerdezes(deviza, datum, datumMod.contains(QLatin1String("ELOTTI")));
  }
  setArfolyam(ertek);
  Allapot.Arfolyam = ertek;
}

void TSzamlaKiallitForm::ArfolyamDatumModValasztas(const QString& mod) {
  Allapot.ArfolyamDatumMod = mod;
  ArfolyamErtekadasa(mod);
}

void TSzamlaKiallitForm::ArfolyamBelepes() { Allapot.BelepesiArfolyam = Arfolyam(); }

void TSzamlaKiallitForm::ArfolyamKilepes() {
  const double uj = Arfolyam();
  Allapot.Arfolyam = uj;
  if (Allapot.ArfolyamRogzitesTiltva || Allapot.BelepesiArfolyam != 0 || uj == Allapot.BelepesiArfolyam ||
      arfolyamDatum() > QDate::currentDate())
    return;
  Allapot.BelepesiArfolyam = uj;
  UjArfolyam();
}

void TSzamlaKiallitForm::UjArfolyam() {
  double ertek = Arfolyam();
  if (UjArfolyamRogzitese(arfolyamDatum(), FejErtek(QStringLiteral("DEVIZANEM")).toString(), ertek)) {
    setArfolyam(ertek);
    Allapot.Arfolyam = ertek;
  }
}

void TSzamlaKiallitForm::devizaAllapot() {
  const QString deviza = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  const bool alap = deviza.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0;
  EditArfolyam->setEnabled(!alap && Allapot.DevizaCsoportEngedelyezve);
  UjArfolyamBtn->setEnabled(!alap && Allapot.DevizaCsoportEngedelyezve);
  if (alap && Allapot.DevizaCsoportEngedelyezve) {
    setArfolyam(1);
    Allapot.Arfolyam = 1;
  }
  const quint8 ear = DevizaTizedesBeallitas(0, deviza, QStringLiteral("TIZEDESEAR"));
  const quint8 resz = DevizaTizedesBeallitas(0, deviza, QStringLiteral("TIZEDESRESZ"));
  const quint8 veg = DevizaTizedesBeallitas(0, deviza, QStringLiteral("TIZEDESVEG"));
  DevizaFormatumok(ear, resz, veg, deviza);
  FejIras(QStringLiteral("TIZEDESBEALLITASOK"), QString::number(Foablak().MennyisegTizedes) + QString::number(ear) +
                                                    QString::number(resz) + QString::number(veg));
}

void TSzamlaKiallitForm::DevizanemValtozas() {
  if (!DBDevizanemChange()) {
    // Cancelled: the previous currency stays, the lines as they were.
    const QSignalBlocker tilt(DBDevizanem);
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(Allapot.ElozoDevizanem, Qt::MatchFixedString));
    FejIras(QStringLiteral("DEVIZANEM"), Allapot.ElozoDevizanem);
  }
}

bool TSzamlaKiallitForm::DBDevizanemChange() {
  if (m_devizaValtasFolyik)
    return true;
  m_devizaValtasFolyik = true;
  const auto vege = qScopeGuard([this] { m_devizaValtasFolyik = false; });
  const QString uj = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  bool arfolyamDontott = false;
  if (uj.compare(Allapot.ElozoDevizanem, Qt::CaseInsensitive) != 0 && TetelSzam() > 0 && !Allapot.ElozoDevizanem.isEmpty()) {
    double szorzo = 0;
    if (!DevizanemForint(Allapot.ElozoDevizanem) && DevizanemForint(uj) && Arfolyam() != 0) {
      szorzo = Arfolyam();
    } else {
      TArfolyammegadForm ablak(this);
      ablak.ArfolyamDatumMod = Allapot.ArfolyamDatumMod;
      ablak.ArfolyamDatum = arfolyamDatum();
      ablak.RegiDevizanem = Allapot.ElozoDevizanem;
      ablak.UjDevizanem = uj;
      if (!AtvaltasiSzorzoBekerese(ablak) || ablak.AtvaltasiSzorzo == 0)
        return false;
      szorzo = ablak.AtvaltasiSzorzo;
      const bool ketDeviza = !DevizanemForint(Allapot.ElozoDevizanem) && !DevizanemForint(uj);
      setArfolyam(ketDeviza ? ablak.EditArfolyam2->value() : ablak.EditArfolyam1->value());
      Allapot.Arfolyam = Arfolyam();
      arfolyamDontott = true;
    }
    const quint8 ear = DevizaTizedesBeallitas(0, uj, QStringLiteral("TIZEDESEAR"));
    const quint8 resz = DevizaTizedesBeallitas(0, uj, QStringLiteral("TIZEDESRESZ"));
    if (!TetelekDevizaAtvaltasa(QStringLiteral("BIZTETEL"), SzamlaTetelMunkaTabla, ear, szorzo, resz))
      return false;
    TeteladatokFrissitese();
  }
  Allapot.ElozoDevizanem = uj;
  devizaAllapot();
  if (!Betoltes && Allapot.SzallitoiProfilID == 0)
    KiallitoAdatokErtekadasa();
  if (!arfolyamDontott)
    ArfolyamErtekadasa(Allapot.ArfolyamDatumMod);
  CalcOsszesen();
  return true;
}

// ---- languages ----

void TSzamlaKiallitForm::NyelvValtozas() {
  if (!Betoltes && Allapot.SzallitoiProfilID >= 0)
    SzallitoiprofilBeallitasa(Allapot.SzallitoiProfilID);
  Ugyfelcimkijelzes();
  SzarmaztatasMegjelenitese(Allapot);
  FejMegjelenites();
}

void TSzamlaKiallitForm::FelsoMegjegyzesGepeles() {
  Allapot.ForrasHivatkozas.clear();
  Allapot.ForrasMegjegyzes.clear();
}
