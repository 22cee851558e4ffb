#include "finance/felszolitas.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/datumido.h"
#include "common/foablakhivasok.h"
#include "common/gridbeallitas.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/szamformatum.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kRacsKulcs = QStringLiteral("Fizetesi felszolitas V2");

// The captions of the tags in the two languages.
class TForditasok {
 public:
  TForditasok(int elso, int masod) : m_elso(elso), m_masod(masod) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select NYELVID, MEGNEVEZES, TAG from FORDITAS where NYELVID in (?, ?) order by NYELVID, TAG"),
           {elso, masod});
    for (; !q.Eof(); q.Next())
      (q.AsInteger(QStringLiteral("NYELVID")) == elso ? m_elsok : m_masodok)[q.AsInteger(QStringLiteral("TAG"))] =
          q.AsString(QStringLiteral("MEGNEVEZES"));
    if (elso == masod)
      m_masodok = m_elsok;
  }
  bool KetNyelv() const { return m_masod > 0 && m_masod != m_elso; }
  QString Elso(int tag) const { return m_elsok.value(tag); }
  QString Masod(int tag) const { return KetNyelv() ? m_masodok.value(tag) : QString(); }
  // The primary text, then " / " and the secondary one with two languages.
  QString Felirat(int tag) const {
    return KetNyelv() ? Elso(tag) + QStringLiteral(" / ") + Masod(tag) : Elso(tag);
  }

 private:
  int m_elso, m_masod;
  QHash<int, QString> m_elsok, m_masodok;
};

QString datumSzoveg(const QVariant& v) { return v.toDateTime().date().toString(QStringLiteral("yyyy.MM.dd.")); }

void rtfBetoltes(QTextEdit* e, const QString& rtf) {
  RTFBetutipusBeallitas(e, rtf);
  RTFBetoltes(*e->document(), rtf);
}

}  // namespace

TFelszolitasForm::TFelszolitasForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("FelszolitasForm"));
  felepites();
  ListaAblak(781);
}

void TFelszolitasForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  int sor = 0;
  const auto cimke = [&](const QString& szoveg, QWidget* mezo, const char* nev) {
    auto* l = new QLabel(szoveg, this);
    l->setObjectName(QString::fromLatin1(nev));
    l->setBuddy(mezo);
    return l;
  };
  SablonCombo = new QComboBox(this);
  SablonCombo->setObjectName(QStringLiteral("SablonCombo"));
  SablonCombo->setToolTip(
      QStringLiteral("A felkínált sablonokat a Főképernyő Törzsadatok funkcióján keresztül tudja beállítani!"));
  g->addWidget(cimke(QString(), SablonCombo, "SablonLabel"), sor, 0);
  g->addWidget(SablonCombo, sor++, 1, 1, 3);
  KeltEdit = UjDatumMezo(this, QStringLiteral("KeltEdit"), true);
  g->addWidget(cimke(QStringLiteral("Kelt dátuma:"), KeltEdit, "KeltLabel"), sor, 0);
  g->addWidget(KeltEdit, sor++, 1);
  NyelvElsoCombo = new QComboBox(this);
  NyelvElsoCombo->setObjectName(QStringLiteral("NyelvElsoCombo"));
  NyelvElsoCombo->setToolTip(QStringLiteral("Elsődleges nyelv"));
  NyelvMasodCombo = new QComboBox(this);
  NyelvMasodCombo->setObjectName(QStringLiteral("NyelvMasodCombo"));
  NyelvMasodCombo->setToolTip(QStringLiteral("Másodlagos nyelv"));
  g->addWidget(cimke(QStringLiteral("Fejléc feliratok nyelve:"), NyelvElsoCombo, "NyelvLabel"), sor, 0);
  g->addWidget(NyelvElsoCombo, sor, 1);
  g->addWidget(NyelvMasodCombo, sor++, 2);
  KiallitoCombo = new QComboBox(this);
  KiallitoCombo->setObjectName(QStringLiteral("KiallitoCombo"));
  g->addWidget(cimke(QStringLiteral("Kiállító adatai:"), KiallitoCombo, "KiallitoLabel"), sor, 0);
  g->addWidget(KiallitoCombo, sor++, 1, 1, 3);
  ForduloEdit = UjDatumMezo(this, QStringLiteral("ForduloEdit"), true);
  ForduloModCombo = new QComboBox(this);
  ForduloModCombo->setObjectName(QStringLiteral("ForduloModCombo"));
  ForduloModCombo->addItems({QStringLiteral("Számla kelte alapján"), QStringLiteral("Számla teljesítés alapján")});
  g->addWidget(cimke(QStringLiteral("Fordulónap:"), ForduloEdit, "ForduloLabel"), sor, 0);
  g->addWidget(ForduloEdit, sor, 1);
  g->addWidget(ForduloModCombo, sor++, 2);
  g->setColumnStretch(3, 1);
  fo->addLayout(g);
  const auto szoveg = [&](const char* nev, const char* cimkeNev) {
    auto* e = new QTextEdit(this);
    e->setObjectName(QString::fromLatin1(nev));
    e->setAcceptRichText(true);
    e->setMinimumHeight(70);
    e->viewport()->installEventFilter(this);
    e->installEventFilter(this);
    auto* l = cimke(QString(), e, cimkeNev);
    l->setWordWrap(true);
    fo->addWidget(l);
    fo->addWidget(e, 1);
    return e;
  };
  FelsoSzoveg = szoveg("FelsoSzoveg", "FelsoLabel");
  Racs = new QTableView(this);
  Racs->setObjectName(QStringLiteral("Racs"));
  m_modell = new QStandardItemModel(this);
  Racs->setModel(m_modell);
  Racs->setSelectionBehavior(QAbstractItemView::SelectRows);
  Racs->setSelectionMode(QAbstractItemView::SingleSelection);
  Racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Racs->verticalHeader()->hide();
  Racs->setMinimumHeight(110);
  fo->addWidget(Racs, 2);
  OsszesenLabel = new QLabel(this);
  OsszesenLabel->setObjectName(QStringLiteral("OsszesenLabel"));
  OsszesenLabel->setAlignment(Qt::AlignRight);
  fo->addWidget(OsszesenLabel);
  AlsoSzoveg = szoveg("AlsoSzoveg", "AlsoLabel");

  auto* gombok = new QHBoxLayout;
  SzuresBtn = ParancsGomb(this, gombok, "SzuresBtn", QStringLiteral("Szűrés"), "Szures", QKeySequence(Qt::Key_F4),
                          [this] { SzuresMenu->popup(SzuresBtn->mapToGlobal(QPoint(0, SzuresBtn->height()))); });
  TorlesBtn = ParancsGomb(this, gombok, "TorlesBtn", QStringLiteral("Törlés"), "Torles",
                          QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Torles(); });
  gombok->addStretch(1);
  TovabbBtn = ParancsGomb(this, gombok, "TovabbBtn", QStringLiteral("&Tovább"), "Rendben", QKeySequence(Qt::Key_F10),
                          [this] { RendbenActExecute(); });
  MegseBtn = ParancsGomb(this, gombok, "MegseBtn", QStringLiteral("Mégse"), "Megse", QKeySequence(Qt::Key_Escape),
                         [this] { reject(); });
  fo->addLayout(gombok);
  SzuresMenu = new QMenu(this);
  SzuresMenu->setObjectName(QStringLiteral("SzuresMenu"));
  connect(ForduloEdit, &QDateEdit::dateChanged, this, [this] {
    Kizartak.clear();
    ListaFrissites();
  });
  connect(ForduloModCombo, &QComboBox::currentIndexChanged, this, [this] {
    Kizartak.clear();
    ListaFrissites();
  });
  connect(SablonCombo, &QComboBox::currentIndexChanged, this, [this] { sablonValasztas(); });
}

QString TFelszolitasForm::szo() const {
  return LevelTipus == QLatin1String("E")   ? QStringLiteral("Egyenlegközlő")
         : LevelTipus == QLatin1String("1") ? QStringLiteral("Emlékeztető")
                                            : QStringLiteral("Felszólítás");
}

bool TFelszolitasForm::teljesitesAlapjan() const {
  return LevelTipus == QLatin1String("E") && ForduloModCombo->currentIndex() == 1;
}

bool TFelszolitasForm::szuresElerheto() const { return LevelTipus != QLatin1String("E") && PartnerID > 0; }

void TFelszolitasForm::feliratok() {
  const QString w = szo();
  if (LevelTipus == QLatin1String("E"))
    setWindowTitle(Emailben ? QStringLiteral("Egyenlegközlő küldése") : QStringLiteral("Egyenlegközlő nyomtatása"));
  else
    setWindowTitle(QStringLiteral("Fizetési ") + w.toLower() +
                   (szamlak() ? QStringLiteral(" számla alapján") : QStringLiteral(" díjbekérő alapján")));
  findChild<QLabel*>(QStringLiteral("SablonLabel"))->setText(w + QStringLiteral(" sablon:"));
  findChild<QLabel*>(QStringLiteral("FelsoLabel"))
      ->setText(w + QStringLiteral(" szövege a tételek felsorolása &előtt (formázás dupla kattintással!)"));
  findChild<QLabel*>(QStringLiteral("AlsoLabel"))
      ->setText(w + QStringLiteral(" szövege a tételek felsorolása &után (formázás dupla kattintással!)"));
  const bool e = LevelTipus == QLatin1String("E");
  for (QWidget* w2 : {static_cast<QWidget*>(ForduloEdit), static_cast<QWidget*>(ForduloModCombo),
                      static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("ForduloLabel")))})
    w2->setVisible(e);
  SzuresMenu->clear();
  const QStringList elemek{szamlak() ? QStringLiteral("Számlák áttekintése ablakban kiválasztott számla")
                                     : QStringLiteral("Díjbekérők áttekintése ablakban kiválasztott díjbekérő"),
                           QStringLiteral("Partner összes lejárt kintlévősége"),
                           QStringLiteral("Partner összes még nem lejárt kintlévősége"),
                           QStringLiteral("Partner összes kintlévősége")};
  for (int i = 0; i < elemek.size(); ++i) {
    QAction* a = SzuresMenu->addAction(elemek[i], this, [this, i] { SzuresValasztas(i); });
    a->setCheckable(true);
    a->setChecked(i == Szures);
  }
  SzuresBtn->setEnabled(szuresElerheto());
}

void TFelszolitasForm::ElsoMegjelenes() {
  const QString betu = BeallitasOlvas(QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS"));
  for (QTextEdit* e : {FelsoSzoveg, AlsoSzoveg})
    e->setFont(QFont(betu, 10));
  feliratok();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id, megnevezes, alsosablon, felsosablon, alapertelmezett from megjegysablon "
                        "where tipus=? order by megnevezes"),
         {LevelTipus});
  int alap = 0;
  for (; !q.Eof(); q.Next()) {
    if (q.AsString(QStringLiteral("alapertelmezett")) == QLatin1String("T") && alap == 0)
      alap = SablonCombo->count();
    SablonCombo->addItem(q.AsString(QStringLiteral("megnevezes")),
                         QStringList{q.AsString(QStringLiteral("felsosablon")), q.AsString(QStringLiteral("alsosablon"))});
  }
  if (SablonCombo->count() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használatához vigyen fel legalább 1 sablont a Törzsadatok\\Megjegyzés "
                                       "sablonok ablakban!"));
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  SablonCombo->setCurrentIndex(alap);
  sablonValasztas();
  KeltEdit->setDate(QDate::currentDate());
  Lekerdezes n(MainConnection);
  n.Open(QStringLiteral("select ID, MEGNEVEZES FROM NYELVEK order by sorrend, megnevezes"));
  for (; !n.Eof(); n.Next())
    for (QComboBox* c : {NyelvElsoCombo, NyelvMasodCombo})
      c->addItem(n.AsString(QStringLiteral("MEGNEVEZES")), n.AsInteger(QStringLiteral("ID")));
  KiallitoCombo->addItems({QStringLiteral("Eredeti bizonylat alapján"),
                           QStringLiteral("Alapbeállítás (Céges címadatok) szerint")});
  Lekerdezes p(MainConnection);
  p.Open(QStringLiteral("select id, megnevezes from szallitoiprofil order by megnevezes"));
  for (; !p.Eof(); p.Next())
    KiallitoCombo->addItem(p.AsString(QStringLiteral("megnevezes")), p.AsInteger(QStringLiteral("id")));
  if (LevelTipus == QLatin1String("E")) {
    const QSignalBlocker b1(ForduloEdit), b2(ForduloModCombo);
    const int nap = RegistryOlvas(true, kBeallitasok, QStringLiteral("Egyenlegkozlo fordulonap"), QString()).toInt();
    ForduloEdit->setDate(nap > 0 ? DatumNapszambol(nap).date() : QDate::currentDate());
    ForduloModCombo->setCurrentIndex(
        RegistryOlvas(true, kBeallitasok, QStringLiteral("Egyenlegkozlo fordulonapmode"), QStringLiteral("KELT")) ==
                QLatin1String("KELT")
            ? 0
            : 1);
  }
  ListaFrissites();
  Racs->resizeColumnsToContents();
  GridOszlopokBetoltese(*Racs, kRacsKulcs);
  if (LevelTipus != QLatin1String("E") && SorDarab() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!"));
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  nyelvekBeallitasa();
  TovabbBtn->setFocus();
}

void TFelszolitasForm::nyelvekBeallitasa() {
  // The first listed document's languages; a language it lacks comes from
  // the company settings.
  const auto nyelv = [this](QComboBox* c, const char* mezo, const QString& beallitas) {
    int i = SorDarab() > 0 ? c->findData(m_sorok->Ertek(0, QString::fromLatin1(mezo)).toInt()) : -1;
    if (i < 0)
      i = c->findData(BeallitasOlvas(beallitas, QStringLiteral("1")).toInt());
    c->setCurrentIndex(std::max(0, i));
  };
  nyelv(NyelvElsoCombo, "NYELVELSO", QStringLiteral("Elsődleges nyelv"));
  nyelv(NyelvMasodCombo, "NYELVMASOD", QStringLiteral("Másodlagos nyelv"));
}

void TFelszolitasForm::sablonValasztas() {
  const QStringList t = SablonCombo->currentData().toStringList();
  rtfBetoltes(FelsoSzoveg, t.value(0));
  rtfBetoltes(AlsoSzoveg, t.value(1));
}

QString TFelszolitasForm::GenerateQuery() const {
  const bool egyedul = LevelTipus != QLatin1String("E") && Szures == 0;
  const bool e = LevelTipus == QLatin1String("E") && !ForduloEdit->Ures();
  const QString utana = e ? SQLDatum(ForduloEdit->date().addDays(1)) : QString();  // the day after the cut-off
  const QString datumOszlop = teljesitesAlapjan() ? QStringLiteral("teljesites") : QStringLiteral("kelt");
  QString s = QStringLiteral("select b.id,");
  if (!szamlak()) {
    s += QStringLiteral("b.id::text as hivszam,b.kiallitonev,b.kiallitoadatok,b.ugyfelid,b.ugyfelnev,b.ugyfeladatok,"
                        "b.fizmodnyomt,b.kelt as datum,b.esedekesseg,b.devizanem,b.fizetendo,0::numeric as kiegyenlitve,"
                        "b.tizedesbeallitasok,b.nyelvelso,b.nyelvmasod from dijbekero b where b.id>0 ");
    if (!egyedul)
      s += QStringLiteral("and b.statusz is null ");
  } else {
    s += QStringLiteral("b.szamlaszam::text as hivszam,b.kiallitonev,b.kiallitoadatok,b.ugyfelid,b.ugyfelnev,"
                        "b.ugyfeladatok,b.fizmodnyomt,b.") +
         datumOszlop +
         QStringLiteral(" as datum,b.esedekesseg,b.devizanem,b.fizetendo,b.tizedesbeallitasok,b.nyelvelso,b.nyelvmasod,");
    s += e ? QStringLiteral("coalesce((select sum(pm.bevetel-pm.kiadas) from penzmozgasok pm where pm.szamlatipus='K' "
                            "and pm.szamlaid=b.id and pm.datum<") +
                 utana + QStringLiteral("),0)::numeric as kiegyenlitve ")
           : QStringLiteral("b.kiegyenlitve::numeric as kiegyenlitve ");
    s += QStringLiteral("from szamla b where b.tipusinfo in ('G','K','E') ");
    if (LevelTipus != QLatin1String("E") && !egyedul)
      s += QStringLiteral("and b.kiegyenlites is null ");
    if (e)
      s += QStringLiteral("and b.") + datumOszlop + QLatin1Char('<') + utana + QStringLiteral(" and (b.kiegyenlites>=") +
           utana + QStringLiteral(" or b.kiegyenlites is null) ");
  }
  if (!Kizartak.isEmpty()) {
    QStringList idk;
    for (int id : Kizartak)
      idk << QString::number(id);
    s += QStringLiteral("and b.id not in (") + idk.join(QLatin1Char(',')) + QStringLiteral(") ");
  }
  if (egyedul)
    s += QStringLiteral("and b.id=") + QString::number(BizonylatID) + QLatin1Char(' ');
  else
    s += QStringLiteral("and b.ugyfelid=") + QString::number(PartnerID) + QLatin1Char(' ');
  if (LevelTipus != QLatin1String("E") && (Szures == 1 || Szures == 2))
    s += QStringLiteral("and b.esedekesseg") + (Szures == 1 ? QStringLiteral("<") : QStringLiteral(">=")) +
         SQLDatum(QDate::currentDate()) + QLatin1Char(' ');
  return QStringLiteral("select x.*, x.fizetendo-x.kiegyenlitve as calctartozas from (") + s +
         QStringLiteral(") x order by x.datum, x.id");
}

int TFelszolitasForm::SorDarab() const { return m_sorok ? m_sorok->SorSzam() : 0; }

void TFelszolitasForm::ListaFrissites() {
  m_sorok = std::make_shared<RiportAdatok>(RiportLekerdezes(GenerateQuery()));
  m_tizedes = 0;
  bool egyDeviza = true;
  const QString deviza0 = SorDarab() > 0 ? m_sorok->Ertek(0, QStringLiteral("DEVIZANEM")).toString() : QString();
  double osszesen[3] = {0, 0, 0};
  for (int s = 0; s < SorDarab(); ++s) {
    const QString deviza = m_sorok->Ertek(s, QStringLiteral("DEVIZANEM")).toString();
    const QString t = m_sorok->Ertek(s, QStringLiteral("TIZEDESBEALLITASOK")).toString();
    m_tizedes = std::max(m_tizedes, DevizaTizedesSzam(t.size() >= 4 ? t.mid(3, 1).toInt() : 0, deviza));
    egyDeviza = egyDeviza && deviza.compare(deviza0, Qt::CaseInsensitive) == 0;
    int i = 0;
    for (const char* mezo : {"FIZETENDO", "KIEGYENLITVE", "CALCTARTOZAS"})
      osszesen[i++] += m_sorok->Ertek(s, QString::fromLatin1(mezo)).toDouble();
  }
  const QString maszk = SzamMaszk(m_tizedes);
  m_modell->setRowCount(0);
  m_modell->setHorizontalHeaderLabels(
      {szamlak() ? QStringLiteral("Számlaszám") : QStringLiteral("Sorszám"),
       teljesitesAlapjan() ? QStringLiteral("Teljesítés") : QStringLiteral("Kelt"), QStringLiteral("Fizetési határidő"),
       QStringLiteral("Pénznem"), QStringLiteral("Végösszeg"), QStringLiteral("Kiegyenlítve"), QStringLiteral("Tartozás")});
  for (int s = 0; s < SorDarab(); ++s) {
    const auto ertek = [&](const char* mezo) { return m_sorok->Ertek(s, QString::fromLatin1(mezo)); };
    QList<QStandardItem*> sor{new QStandardItem(ertek("HIVSZAM").toString()), new QStandardItem(datumSzoveg(ertek("DATUM"))),
                              new QStandardItem(datumSzoveg(ertek("ESEDEKESSEG"))),
                              new QStandardItem(ertek("DEVIZANEM").toString())};
    for (const char* mezo : {"FIZETENDO", "KIEGYENLITVE", "CALCTARTOZAS"}) {
      auto* elem = new QStandardItem(SzamMaszkkal(ertek(mezo).toDouble(), maszk));
      elem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      sor << elem;
    }
    m_modell->appendRow(sor);
  }
  OsszesenLabel->setText(SorDarab() > 0 && egyDeviza
                             ? QStringLiteral("Összesen (") + deviza0 + QStringLiteral("):   ") +
                                   SzamMaszkkal(osszesen[0], maszk) + QStringLiteral("   ") +
                                   SzamMaszkkal(osszesen[1], maszk) + QStringLiteral("   ") +
                                   SzamMaszkkal(osszesen[2], maszk)
                             : QString());
  TorlesBtn->setEnabled(szuresElerheto() && SorDarab() > 1);
  if (SorDarab() > 0)
    Racs->selectRow(0);
}

void TFelszolitasForm::SzuresValasztas(int elem) {
  Szures = elem;
  for (int i = 0; i < SzuresMenu->actions().size(); ++i)
    SzuresMenu->actions()[i]->setChecked(i == elem);
  Kizartak.clear();
  ListaFrissites();
}

void TFelszolitasForm::Torles() {
  const int sor = Racs->currentIndex().row();
  if (!TorlesBtn->isEnabled() || sor < 0 || sor >= SorDarab())
    return;
  const QString cim = m_modell->horizontalHeaderItem(0)->text() + QStringLiteral(" (") +
                      m_sorok->Ertek(sor, QStringLiteral("HIVSZAM")).toString() + QLatin1Char(')');
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem szeretné szerepeltetni a táblázatban ezt a ") +
                         (szamlak() ? QStringLiteral("számlát") : QStringLiteral("díjbekérőt")) + QLatin1Char('?'),
                     cim))
    return;
  Kizartak << m_sorok->Ertek(sor, QStringLiteral("ID")).toInt();
  ListaFrissites();
}

bool TFelszolitasForm::EllenorzesOk() {
  const QString cim = QStringLiteral("Figyelmeztetés");
  if (SorDarab() == 0) {
    FigyelmeztetoUzenet(szuresElerheto()
                            ? QStringLiteral("A Szűrés gomb segítségével szűrjön be legalább egy tételt a táblázatba!")
                            : QStringLiteral("A táblázatban egyetlen tétel sem található!"),
                        cim);
    return false;
  }
  if (KeltEdit->Ures()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a kelt dátumát!"), cim);
    KeltEdit->setFocus();
    return false;
  }
  if (LevelTipus == QLatin1String("E")) {
    if (ForduloEdit->Ures()) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a fordulónapot!"), cim);
      ForduloEdit->setFocus();
      return false;
    }
    if (ForduloEdit->date() > KeltEdit->date()) {
      FigyelmeztetoUzenet(QStringLiteral("A fordulónap nem lehet későbbi, mint az egyenlegközlő kelte!"), cim);
      ForduloEdit->setFocus();
      return false;
    }
  }
  return true;
}

QString TFelszolitasForm::kiallitoBlokk() const {
  const int utolso = SorDarab() - 1;
  if (KiallitoCombo->currentIndex() <= 0)
    return m_sorok->Ertek(utolso, QStringLiteral("KIALLITOADATOK")).toString();
  const int elso = NyelvElsoCombo->currentData().toInt();
  const int masod = NyelvMasodCombo->currentData().toInt();
  QString blokk;
  if (KiallitoCombo->currentIndex() == 1) {
    Lekerdezes d(MainConnection);
    d.Open(QStringLiteral("select bankszamlaszam, bankneve, swift from devizanem where megnevezes=?"),
           {m_sorok->Ertek(utolso, QStringLiteral("DEVIZANEM")).toString()});
    const auto bank = [&d](const char* mezo) { return d.Eof() ? QString() : d.AsString(QString::fromLatin1(mezo)); };
    KiallitoCimblokk(elso, masod, bank("bankszamlaszam"), bank("bankneve"), bank("swift"), nullptr, false, nullptr,
                     true, blokk);
    return blokk;
  }
  Lekerdezes p(MainConnection);
  p.Open(QStringLiteral("select * from szallitoiprofil where id=?"), {KiallitoCombo->currentData().toInt()});
  if (!p.Eof())
    KiallitoCimblokk(elso, masod, QString(), QString(), QString(), &p, true, nullptr, true, blokk);
  return blokk;
}

std::unique_ptr<Riport> TFelszolitasForm::Riportkeszites() {
  const int utolso = SorDarab() - 1;
  const auto utolsoErtek = [&](const char* mezo) { return m_sorok->Ertek(utolso, QString::fromLatin1(mezo)); };
  const TForditasok f(NyelvElsoCombo->currentData().toInt(), NyelvMasodCombo->currentData().toInt());
  auto r = std::make_unique<Riport>();
  const QString munka = LevelTipus == QLatin1String("E")   ? QStringLiteral("Egyenlegközlő - ")
                        : LevelTipus == QLatin1String("1") ? QStringLiteral("Fizetési emlékeztető - ")
                                                           : QStringLiteral("Fizetési felszólítás - ");
  r->DokumentumNev = munka + utolsoErtek("UGYFELNEV").toString().trimmed();
  NyomtatoBeallitasBetoltes(*r, true);
  NyomtatasiBetutipusBeallitas(*r, true);
  r->Adatok = m_sorok;
  const QColor szin = WinSzin(EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Bizonylat nyomtatás brush"),
                                                                QStringLiteral("16309203"))));
  const double w = ListaOldalSzelesseg(*r);
  const int cimTag = LevelTipus == QLatin1String("E") ? 240 : LevelTipus == QLatin1String("1") ? 245 : 250;
  const QString kettospont = QStringLiteral(":");
  // Title band: subject and dates, issuer and customer, the opening text.
  RiportSav& c = r->Cim;
  c.Doboz({0, 0, w, 14}).Hatter(szin).Vastagsag(0);
  c.Szoveg({2, 2, 25, 5}, f.Felirat(253) + kettospont).Nev(QStringLiteral("TargyCimke")).Meret(9);
  c.Szoveg({27, 1, w * 0.6 - 27, 12}, f.Felirat(cimTag)).Nev(QStringLiteral("Cim")).Meret(13).Felkover().Sortores();
  QString datumok = f.Felirat(251) + kettospont + QLatin1Char(' ') + KeltEdit->date().toString(QStringLiteral("yyyy.MM.dd."));
  if (LevelTipus == QLatin1String("E"))
    datumok += QLatin1Char('\n') + f.Felirat(241) + kettospont + QLatin1Char(' ') +
               ForduloEdit->date().toString(QStringLiteral("yyyy.MM.dd."));
  c.Szoveg({w * 0.6, 2, w * 0.4 - 2, 10}, datumok).Nev(QStringLiteral("Datumok")).Meret(9).Jobbra();
  c.Doboz({0, 16, w, 34}).Hatter(szin).Vastagsag(0);
  const double fel = w / 2;
  c.Szoveg({2, 17, fel - 4, 5}, f.Felirat(151) + kettospont).Nev(QStringLiteral("KiallitoCimke")).Meret(8).Felkover();
  c.Szoveg({2, 22, fel - 4, 27}, utolsoErtek("KIALLITONEV").toString() + QLatin1Char('\n') + kiallitoBlokk())
      .Nev(QStringLiteral("Kiallito"))
      .Meret(9)
      .Sortores();
  c.Szoveg({fel + 2, 17, fel - 4, 5}, f.Felirat(3) + kettospont).Nev(QStringLiteral("VevoCimke")).Meret(8).Felkover();
  c.Szoveg({fel + 2, 22, fel - 4, 27},
           utolsoErtek("UGYFELNEV").toString() + QLatin1Char('\n') + utolsoErtek("UGYFELADATOK").toString())
      .Nev(QStringLiteral("Vevo"))
      .Meret(9)
      .Sortores();
  MegjegyzesElem(c, {0, 53, w, 5}, RTFMentes(*FelsoSzoveg->document())).Nev(QStringLiteral("Felso"));
  c.magassag = 60;
  // Column heads, one row per language.
  const bool ket = f.KetNyelv();
  const int szamTag = szamlak() ? 1 : 101;
  QString datumFej = f.Elso(251);
  if (teljesitesAlapjan() && utolsoErtek("NYELVELSO").toInt() == 1)
    datumFej = ket ? QStringLiteral("Dátum") : QStringLiteral("Teljesítés");
  const QList<int> tagek{szamTag, 251, 7, 252, 254, 255, 256};
  const QStringList mezok{QStringLiteral("HIVSZAM"), QStringLiteral("DATUM"), QStringLiteral("ESEDEKESSEG"),
                          QStringLiteral("DEVIZANEM"), QStringLiteral("FIZETENDO"), QStringLiteral("KIEGYENLITVE"),
                          QStringLiteral("CALCTARTOZAS")};
  const QList<double> aranyok{0.2, 0.12, 0.14, 0.1, 0.15, 0.15, 0.14};
  const double fejMagassag = ket ? 9 : 5;
  RiportSav& h = r->OszlopFejlec;
  h.Doboz({0, 0, w, fejMagassag}).Hatter(szin).Vastagsag(0);
  h.magassag = fejMagassag + 0.5;
  RiportSav& d = r->Reszlet;
  d.magassag = 5;
  const QString maszk = SzamMaszk(m_tizedes);
  double x = 0;
  for (int i = 0; i < tagek.size(); ++i) {
    const double cw = w * aranyok[i];
    const Qt::Alignment ig = i >= 4 ? Qt::AlignRight : Qt::AlignLeft;
    h.Szoveg({x + 1, 0.5, cw - 2, 4}, i == 1 ? datumFej : f.Elso(tagek[i])).Nev(QStringLiteral("Fej")).Meret(8).Felkover().Igazitas(ig);
    if (ket)
      h.Szoveg({x + 1, 4.5, cw - 2, 4}, f.Masod(tagek[i])).Nev(QStringLiteral("Fej2")).Meret(8).Dolt().Igazitas(ig);
    RiportElem& e = d.Mezo({x + 1, 0.5, cw - 2, 4}, mezok[i]).Nev(mezok[i]).Meret(9).Igazitas(ig);
    if (i >= 4)
      e.Formatum(maszk);
    else if (i == 1 || i == 2)
      e.Formatum(QStringLiteral("yyyy.MM.dd."));
    x += cw;
  }
  RiportSav& o = r->Osszesito;
  o.Vonal({0, 0, w, 1}, VonalPozicio::Felso).Vastagsag(0.3);
  const bool egyDeviza = !OsszesenLabel->text().isEmpty();
  double y = 1;
  if (egyDeviza) {
    double tartozas = 0;
    for (int s = 0; s < SorDarab(); ++s)
      tartozas += m_sorok->Ertek(s, QStringLiteral("CALCTARTOZAS")).toDouble();
    o.Szoveg({0, 1, w * 0.86 - 1, 5},
             f.Felirat(22) + QStringLiteral(" (") + utolsoErtek("DEVIZANEM").toString() + QStringLiteral("):"))
        .Nev(QStringLiteral("OsszesenCimke"))
        .Meret(9)
        .Felkover()
        .Jobbra();
    o.Szoveg({w * 0.86, 1, w * 0.14 - 1, 5}, SzamMaszkkal(tartozas, maszk))
        .Nev(QStringLiteral("Osszesen"))
        .Meret(9)
        .Felkover()
        .Jobbra();
    y = 7;
  }
  MegjegyzesElem(o, {0, y + 2, w, 5}, RTFMentes(*AlsoSzoveg->document())).Nev(QStringLiteral("Also"));
  o.magassag = y + 8;
  RiportSav& l = r->OldalLablec;
  l.magassag = 6;
  const QString oldal = f.Felirat(19) + kettospont;
  l.Kifejezes({0, 1, w, 4.5}, [oldal](const RiportKornyezet& k) {
    return oldal + QLatin1Char(' ') + QString::number(k.oldalszam) + QStringLiteral(" / ") + QString::number(k.oldalOsszes);
  }).Nev(QStringLiteral("Oldal")).Meret(8).Jobbra();
  l.Valtozo({0, 0, 0, 0}, RendszerValtozo::OldalOsszes).lathato = false;
  return r;
}

void TFelszolitasForm::RendbenActExecute() {
  if (NyomtatasJogosan([this] { return levelKeszites(); }))
    accept();
}

bool TFelszolitasForm::levelKeszites() {
  if (!EllenorzesOk())
    return false;
  if (LevelTipus == QLatin1String("E")) {
    RegistryIr(true, kBeallitasok, QStringLiteral("Egyenlegkozlo fordulonap"),
               QString::number(int(std::floor(NapszamDatumbol(ForduloEdit->date().startOfDay())))));
    RegistryIr(true, kBeallitasok, QStringLiteral("Egyenlegkozlo fordulonapmode"),
               teljesitesAlapjan() ? QStringLiteral("TELJESITES") : QStringLiteral("KELT"));
  }
  GridOszlopokMentese(*Racs, kRacsKulcs);
  std::unique_ptr<Riport> r = Riportkeszites();
  if (!Emailben) {
    r->Eszkoz = RiportEszkoz::Kepernyo;
    return ElonezetMegjelenites(*r, 0);
  }
  EmailPDFFajlNev().clear();
  if (!PDFKeszitesEmailhez(*r, false, QString()))
    return false;
  const int utolso = SorDarab() - 1;
  const auto ertek = [&](const char* mezo) { return m_sorok->Ertek(utolso, QString::fromLatin1(mezo)); };
  const bool egy = SorDarab() == 1;
  const QString cel = LevelTipus == QLatin1String("E")   ? QStringLiteral("Egyenlegközlő")
                      : LevelTipus == QLatin1String("1") ? QStringLiteral("Fizetési emlékeztető")
                                                         : QStringLiteral("Fizetési felszólítás");
  const bool elkuldve = EmailKuldes(
      ertek("UGYFELID").toInt(), QString(), QString(), ertek("UGYFELNEV").toString(),
      LevelTipus == QLatin1String("E") ? QStringLiteral("Egyenlegközlő küldése") : cel + QStringLiteral(" küldése"), cel,
      EmailPDFFajlNev(), egy ? ertek("HIVSZAM").toString() : QString(),
      egy ? OsszegDevizanemmel(ertek("DEVIZANEM").toString(), ertek("TIZEDESBEALLITASOK").toString(),
                               ertek("FIZETENDO").toDouble())
          : QString(),
      egy ? ertek("FIZMODNYOMT").toString() : QString(), egy ? datumSzoveg(ertek("ESEDEKESSEG")) : QString());
  return elkuldve;
}

bool TFelszolitasForm::eventFilter(QObject* o, QEvent* e) {
  for (QTextEdit* t : {FelsoSzoveg, AlsoSzoveg}) {
    if (o != t && o != t->viewport())
      continue;
    if (e->type() == QEvent::MouseButtonDblClick && FoablakAblakok().MegjegyzesSzerkesztes) {
      FoablakAblakok().MegjegyzesSzerkesztes(t);
      return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return TParbeszedKeret::eventFilter(o, e);
}

QString FelszolitasJog(const QString& levelTipus) {
  return levelTipus == QLatin1String("E")   ? QStringLiteral("EGYENLEGKOZLO_UJ")
         : levelTipus == QLatin1String("1") ? QStringLiteral("FIZEMLEKEZTETO_UJ")
                                            : QStringLiteral("FIZETESIFELSZOLITAS_UJ");
}

void FelszolitasMeghivas(int bizonylatId, int partnerId, const QString& bizonylatTipus, const QString& levelTipus,
                         bool emailben) {
  TFelszolitasForm ablak;
  ablak.BizonylatID = bizonylatId;
  ablak.PartnerID = partnerId;
  ablak.BizonylatTipus = bizonylatTipus == QLatin1String("DIJBEKERO") ? QStringLiteral("DIJBEKERO") : QStringLiteral("SZAMLA");
  ablak.LevelTipus = levelTipus;
  ablak.Emailben = emailben;
  ModalMutat(&ablak);
}

void FelszolitasTelepitese() {
  SzamlanyilvHivasok().Felszolitas = [](int szamlaId, int partnerId, const QString& fajta, bool email) {
    FelszolitasMeghivas(szamlaId, partnerId, QStringLiteral("SZAMLA"), fajta, email);
  };
}
