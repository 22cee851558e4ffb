#include "settings/emailkuldeskotegelt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/eszamlapdf.h"
#include "common/foablakhivasok.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/kapcsolatvesztes.h"
#include "settings/emailkuldesbeall.h"
#include "settings/emailkuldo.h"
#include "settings/emailsablon.h"
#include "settings/levelszoveg.h"

namespace {

const QString kTabla = QStringLiteral("tempkotegeltemailkuldes");

struct Oszlop {
  const char* felirat;
  const char* mezo;  // also the sort key
  const char* sql;
};
// The list's columns; the sort order only ever comes from this table.
const Oszlop kOszlopok[] = {
    {"Sorszám", "ID", "t.id"},
    {"Bizonylatszám", "BIZONYLATSZAM", "t.bizonylatszam"},
    {"Partner neve", "UGYFELNEV", "t.ugyfelnev"},
    {"E-mail cím", "EMAIL", "u.email"},
    {"Státusz", "HIBANAPLO", "t.hibanaplo"},
};
constexpr int kOszlopDb = sizeof(kOszlopok) / sizeof(kOszlopok[0]);

const QString kNincsPartner = QStringLiteral("Hiba: partner nem található");

QString rendezesSql(const QString& mezo, const QString& irany) {
  for (const Oszlop& o : kOszlopok)
    if (mezo == QLatin1String(o.mezo))
      return QString::fromLatin1(o.sql) + (irany == QLatin1String("DESC") ? QStringLiteral(" desc") : QStringLiteral(" asc")) +
             QStringLiteral(" nulls first, t.id");
  return QStringLiteral("t.id");
}

QPushButton* gomb(QWidget* szulo, const char* nev, const QString& felirat, const char* kep) {
  auto* b = KepesGomb(szulo, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
  b->setAutoDefault(false);
  return b;
}

QComboBox* lista(QWidget* szulo, const char* nev, const QStringList& elemek) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(QString::fromLatin1(nev));
  c->addItems(elemek);
  return c;
}

enum Mezo { mId = Qt::UserRole, mEszamla, mFizetendo, mDeviza, mTizedes, mFizmod, mEsedekesseg, mKapcsolattarto,
            mPartnerVan };

}  // namespace

// Read once per batch.
struct TKotegeltKozos {
  TEmailFiok fiok;
  QString cegnev;
  bool xml = false;
  int prioritas = 1;
  bool visszaigazolas = false;
  QString alairas;
};

QString KotegeltIdoBecsles(int kicsi, int nagy) {
  const int mp = kicsi * 4 + nagy * 12;
  if (mp < 60)
    return QString::number(mp) + QStringLiteral(" másodpercig");
  if (mp % 60 == 0)
    return QString::number(mp / 60) + QStringLiteral(" percig");
  return QString::number(mp / 60) + QStringLiteral(" perc ") + QString::number(mp % 60) + QStringLiteral(" másodpercig");
}

TEmailKuldesKotegeltForm::TEmailKuldesKotegeltForm(const QString& bizonylatTipus, QWidget* parent)
    : QDialog(parent), m_tipus(bizonylatTipus) {
  setObjectName(QStringLiteral("EmailKuldesKotegeltForm"));
  setWindowTitle(QStringLiteral("Kötegelt e-mail küldés"));
  setSizeGripEnabled(true);
  const bool szamla = m_tipus == QLatin1String("SZAMLA");
  m_hely1 = szamla ? QStringLiteral("Számla küldése") : QStringLiteral("Díjbekérő küldése");
  m_hely2 = QStringLiteral("Elektronikus számla küldése");
  if (!szamla)
    m_rendezes = QStringLiteral("ID");
  auto* fo = new QVBoxLayout(this);
  FejLabel = FejFeliratKeszites(this, fo);
  SorrendLabel = new QLabel(this);
  SorrendLabel->setObjectName(QStringLiteral("SorrendLabel"));
  fo->addWidget(SorrendLabel);
  Lista = new QTableWidget(0, kOszlopDb, this);
  Lista->setObjectName(QStringLiteral("Lista"));
  Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
  Lista->setSelectionMode(QAbstractItemView::SingleSelection);
  Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lista->verticalHeader()->hide();
  Lista->horizontalHeader()->setStretchLastSection(true);
  for (int i = 0; i < kOszlopDb; ++i)
    Lista->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(kOszlopok[i].felirat)));
  Lista->setColumnHidden(0, szamla);
  Lista->setColumnHidden(1, !szamla);
  fo->addWidget(Lista, 1);

  auto* beall = new QGridLayout;
  SablonLabel1 = new QLabel(QStringLiteral("Sablonszöveg kiválasztása:"), this);
  SablonLabel2 = new QLabel(QStringLiteral("Sablonszöveg (e-számla):"), this);
  SablonCombo1 = lista(this, "SablonCombo1", {});
  SablonCombo2 = lista(this, "SablonCombo2", {});
  SablonFunkciok1 = gomb(this, "SablonFunkciok1", QStringLiteral("Sablon funkciók"), "MenuKep");
  SablonFunkciok2 = gomb(this, "SablonFunkciok2", QStringLiteral("Sablon funkciók"), "MenuKep");
  PdfMeretCombo = lista(this, "PdfMeretCombo",
                        {QStringLiteral("Beágyazott betűk nélkül (kis fájlméret)"),
                         QStringLiteral("Beágyazott betűkkel (nagy fájlméret)")});
  PdfMeretLabel2 = new QLabel(QStringLiteral("PDF melléklet mérete: Nem állítható (eredeti, hitelesített, NAV-hoz "
                                             "beküldött méret)"),
                              this);
  FontossagCombo = lista(this, "FontossagCombo",
                         {QStringLiteral("Nem sürgős"), QStringLiteral("Átlagos"), QStringLiteral("Sürgős")});
  VisszaigazolasCB = new QCheckBox(QStringLiteral("Az üzenet olvasásának visszaigazolása"), this);
  VisszaigazolasCB->setObjectName(QStringLiteral("VisszaigazolasCB"));
  beall->addWidget(SablonLabel1, 0, 0);
  beall->addWidget(SablonCombo1, 0, 1);
  beall->addWidget(SablonFunkciok1, 0, 2);
  beall->addWidget(SablonLabel2, 1, 0);
  beall->addWidget(SablonCombo2, 1, 1);
  beall->addWidget(SablonFunkciok2, 1, 2);
  beall->addWidget(new QLabel(QStringLiteral("PDF melléklet mérete:"), this), 2, 0);
  beall->addWidget(PdfMeretCombo, 2, 1);
  beall->addWidget(PdfMeretLabel2, 3, 0, 1, 3);
  beall->addWidget(new QLabel(QStringLiteral("Fontosság:"), this), 4, 0);
  beall->addWidget(FontossagCombo, 4, 1);
  beall->addWidget(VisszaigazolasCB, 5, 0, 1, 3);
  beall->setColumnStretch(1, 1);
  fo->addLayout(beall);

  auto* gombok = new QHBoxLayout;
  KuldesBtn = gomb(this, "KuldesBtn", QStringLiteral("Küldés"), "Rendben");
  EmailCimBtn = gomb(this, "EmailCimBtn", QStringLiteral("E-mail cím"), "Partnerek");
  EltavolitasBtn = gomb(this, "EltavolitasBtn", QStringLiteral("Eltávolítás"), "Torles");
  FrissitesBtn = gomb(this, "FrissitesBtn", QStringLiteral("Frissítés"), "Frissit");
  BeallitasokBtn = gomb(this, "BeallitasokBtn", QStringLiteral("&Beállítások"), "beallitasok");
  MegseBtn = gomb(this, "MegseBtn", QStringLiteral("Mégse"), "Megse");
  for (QPushButton* b : {EmailCimBtn, EltavolitasBtn, FrissitesBtn, BeallitasokBtn})
    gombok->addWidget(b);
  gombok->addStretch();
  gombok->addWidget(KuldesBtn);
  gombok->addWidget(MegseBtn);
  fo->addLayout(gombok);
  m_menu1 = new QMenu(this);
  m_menu2 = new QMenu(this);

  connect(KuldesBtn, &QPushButton::clicked, this, &TEmailKuldesKotegeltForm::KuldesBtnClick);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(FrissitesBtn, &QPushButton::clicked, this, &TEmailKuldesKotegeltForm::Frissites);
  connect(EltavolitasBtn, &QPushButton::clicked, this, &TEmailKuldesKotegeltForm::EltavolitasBtnClick);
  connect(EmailCimBtn, &QPushButton::clicked, this, &TEmailKuldesKotegeltForm::EmailCimBtnClick);
  connect(Lista, &QTableWidget::cellDoubleClicked, this, &TEmailKuldesKotegeltForm::EmailCimBtnClick);
  connect(Lista->horizontalHeader(), &QHeaderView::sectionClicked, this, &TEmailKuldesKotegeltForm::Rendezes);
  connect(BeallitasokBtn, &QPushButton::clicked, this, [this] {
    if (AblakHatterbenNyitva({QStringLiteral("EmailKuldesBeallForm")}))
      return;
    TEmailKuldesBeallForm ablak(EmailUtotag(), true, this);
    ModalMutat(&ablak);
  });
  const auto menuGomb = [this](QPushButton* b, QMenu* menu, QComboBox* combo, const QString& hely) {
    connect(b, &QPushButton::clicked, this, [=] {
      SablonMenuFeltoltes(menu, combo, hely, this, [this](bool) { sablonokBetoltese(); });
      menu->popup(QCursor::pos());
    });
  };
  menuGomb(SablonFunkciok1, m_menu1, SablonCombo1, m_hely1);
  menuGomb(SablonFunkciok2, m_menu2, SablonCombo2, m_hely2);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { KuldesBtnClick(); });
  new QShortcut(QKeySequence(Qt::Key_F5), this, [this] { Frissites(); });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { EltavolitasBtnClick(); });
}

void TEmailKuldesKotegeltForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous())
    return;
  AblakSzinezes(this);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 1000, 560);
  const bool e2 = eszamlaVan();
  for (QWidget* w : {static_cast<QWidget*>(SablonLabel2), static_cast<QWidget*>(SablonCombo2),
                     static_cast<QWidget*>(SablonFunkciok2), static_cast<QWidget*>(PdfMeretLabel2)})
    w->setVisible(e2);
  SablonLabel1->setText(e2 ? QStringLiteral("Sablonszöveg (papír számla):") : QStringLiteral("Sablonszöveg kiválasztása:"));
  const QString u = EmailUtotag();
  const int prioritas = EmailErtek(QStringLiteral("Kotegelt prioritás"), u, QStringLiteral("1")).toInt();
  FontossagCombo->setCurrentIndex(prioritas >= 0 && prioritas <= 2 ? prioritas : 1);
  VisszaigazolasCB->setChecked(EmailErtek(QStringLiteral("Kotegelt olvasási visszaigazolás"), u, QStringLiteral("0")) ==
                               QLatin1String("1"));
  sablonokBetoltese();
  const int pdf = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Kotegelt PDF AutoEmbedFonts"),
                                QStringLiteral("0"))
                      .toInt();
  PdfMeretCombo->setCurrentIndex(pdf == 1 ? 1 : 0);
  // The list to send goes with a lost connection: the window closes then.
  MunkatablasAblak(this);
  Frissites();
}

bool TEmailKuldesKotegeltForm::eszamlaVan() const {
  if (m_tipus != QLatin1String("SZAMLA"))
    return false;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from ") + kTabla +
         QStringLiteral(" where length(coalesce(eszamlafile,''))>0"));
  return q.AsInteger(QStringLiteral("db")) > 0;
}

void TEmailKuldesKotegeltForm::sablonokBetoltese() {
  for (auto [combo, hely] : {std::pair{SablonCombo1, m_hely1}, std::pair{SablonCombo2, m_hely2}}) {
    const int valasztott = combo->count() ? combo->currentData().toInt()
                                          : BeallitasOlvas(QStringLiteral("Emailsablon ") + hely, QStringLiteral("0")).toInt();
    SablonListaBetoltes(combo, valasztott);
  }
}

int TEmailKuldesKotegeltForm::aktualisId() const {
  const int sor = Lista->currentRow();
  return sor < 0 ? 0 : Lista->item(sor, 0)->data(mId).toInt();
}

void TEmailKuldesKotegeltForm::Frissites() {
  const int elozo = aktualisId();
  Lista->setRowCount(0);
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select t.*, u.id as partnerid, u.email, u.kapcsolattarto from ") + kTabla +
           QStringLiteral(" t left join ugyfel u on t.ugyfelid=u.id order by ") + rendezesSql(m_rendezes, m_irany));
    for (; !q.Eof(); q.Next()) {
      const int sor = Lista->rowCount();
      Lista->insertRow(sor);
      const bool partner = !q.IsNull(QStringLiteral("partnerid"));
      const QString ertekek[] = {q.AsString(QStringLiteral("id")), q.AsString(QStringLiteral("bizonylatszam")),
                                 q.AsString(QStringLiteral("ugyfelnev")), q.AsString(QStringLiteral("email")),
                                 partner ? q.AsString(QStringLiteral("hibanaplo")) : kNincsPartner};
      for (int i = 0; i < kOszlopDb; ++i)
        Lista->setItem(sor, i, new QTableWidgetItem(ertekek[i]));
      QTableWidgetItem* e = Lista->item(sor, 0);
      e->setData(mId, q.AsInteger(QStringLiteral("id")));
      e->setData(mEszamla, q.AsString(QStringLiteral("eszamlafile")).trimmed());
      e->setData(mFizetendo, q.AsFloat(QStringLiteral("fizetendo")));
      e->setData(mDeviza, q.AsString(QStringLiteral("devizanem")));
      e->setData(mTizedes, q.AsString(QStringLiteral("tizedesbeallitasok")));
      e->setData(mFizmod, q.AsString(QStringLiteral("fizmodnyomt")).trimmed());
      e->setData(mEsedekesseg, q.AsDateTime(QStringLiteral("esedekesseg")).date().toString(QStringLiteral("yyyy.MM.dd.")));
      e->setData(mKapcsolattarto, q.AsString(QStringLiteral("kapcsolattarto")));
      e->setData(mPartnerVan, partner);
      if (e->data(mId).toInt() == elozo)
        Lista->setCurrentCell(sor, 1);
    }
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a kiküldendő elemek listájának frissítése!"));
  }
  Lista->resizeColumnsToContents();
  if (Lista->currentRow() < 0 && Lista->rowCount() > 0)
    Lista->setCurrentCell(0, 1);
  const bool szamla = m_tipus == QLatin1String("SZAMLA");
  FejLabel->setText((szamla ? QStringLiteral("E-mail küldésre váró számlák (") : QStringLiteral("E-mail küldésre váró díjbekérők (")) +
                    QString::number(Lista->rowCount()) + QStringLiteral(" db)"));
  for (int i = 0; i < kOszlopDb; ++i)
    if (m_rendezes == QLatin1String(kOszlopok[i].mezo))
      SorrendLabel->setText(QStringLiteral("Sorrend: ") + QString::fromUtf8(kOszlopok[i].felirat) +
                            QStringLiteral(" szerint ") +
                            (m_irany == QLatin1String("DESC") ? QStringLiteral("csökkenő") : QStringLiteral("növekvő")));
}

void TEmailKuldesKotegeltForm::Rendezes(int oszlop) {
  if (oszlop < 0 || oszlop >= kOszlopDb)
    return;
  const QString mezo = QString::fromLatin1(kOszlopok[oszlop].mezo);
  m_irany = mezo == m_rendezes && m_irany == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
  m_rendezes = mezo;
  Frissites();
}

void TEmailKuldesKotegeltForm::EltavolitasBtnClick() {
  const int sor = Lista->currentRow();
  if (sor < 0)
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy el kívánja távolítani ezt a bizonylatot a kiküldendő levelek "
                                    "listájáról?"),
                     QStringLiteral("Eltávolítás (Bizonylatszám: ") + Lista->item(sor, 1)->text() + QLatin1Char(')')))
    return;
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("delete from ") + kTabla + QStringLiteral(" where id=?"), {aktualisId()});
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A bizonylat eltávolítása a listáról nem sikerült, próbálja újra!"));
  }
  Frissites();
}

void TEmailKuldesKotegeltForm::EmailCimBtnClick() {
  const int sor = Lista->currentRow();
  if (sor < 0 || !JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")) ||
      !JogosultsagEllenorzes(QStringLiteral("PARTNER_MODOSIT")))
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ugyfelid from ") + kTabla + QStringLiteral(" where id=?"), {aktualisId()});
  if (q.Eof())
    return;
  Lista->setEnabled(false);
  const int mentett = PartnerAdatlapMeghivas(QStringLiteral("EmailKuldesKotegeltForm"), q.AsInteger(QStringLiteral("ugyfelid")), 0);
  Lista->setEnabled(true);
  if (mentett > 0)
    Frissites();
}

void TEmailKuldesKotegeltForm::hibaIras(int id, const QString& szoveg) {
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("update ") + kTabla + QStringLiteral(" set hibanaplo=? where id=?"), {szoveg, id});
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
}

bool TEmailKuldesKotegeltForm::EllenorzesOk(int& kicsi, int& nagy) {
  kicsi = nagy = 0;
  if (Lista->rowCount() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("A lista nem tartalmaz kiküldendő leveleket!"));
    return false;
  }
  bool papir = false, eszamla = false;
  for (int sor = 0; sor < Lista->rowCount(); ++sor) {
    const QTableWidgetItem* elso = Lista->item(sor, 0);
    if (!elso->data(mPartnerVan).toBool() || m_elkuldve.contains(elso->data(mId).toInt()))
      continue;
    QString cim = Lista->item(sor, 3)->text().trimmed();
    const bool ures = cim.isEmpty();
    if (ures || !EmailCimEllenorzesOk(cim)) {
      Lista->setCurrentCell(sor, 3);
      FigyelmeztetoUzenet(ures ? QStringLiteral("A partnerhez nem adott meg e-mail címet!\rAz E-mail cím gombra "
                                                "kattintva adja meg a partner e-mail címét vagy az Eltávolítás gombra "
                                                "kattintva távolítsa el a bizonylatot a listáról!")
                               : QStringLiteral("A partnerhez megadott e-mail cím hibás!\rAz E-mail cím gombra "
                                                "kattintva adja meg a partner valós e-mail címét (több e-mail cím "
                                                "esetén vesszővel vagy pontosvesszővel elválasztva) vagy az Eltávolítás "
                                                "gombra kattintva távolítsa el a bizonylatot a listáról!"));
      return false;
    }
    const bool e = !Lista->item(sor, 0)->data(mEszamla).toString().isEmpty();
    (e ? eszamla : papir) = true;
    if (!e && PdfMeretCombo->currentIndex() == 1)
      ++nagy;
    else
      ++kicsi;
  }
  const bool ketLista = SablonCombo2->isVisible();
  std::vector<QComboBox*> kellenek;
  if (!ketLista || papir)
    kellenek.push_back(SablonCombo1);
  if (ketLista && eszamla)
    kellenek.push_back(SablonCombo2);
  for (QComboBox* c : kellenek) {
    const int id = c->currentData().toInt();
    if (id <= 0) {
      FigyelmeztetoUzenet(c->count() > 1 ? QStringLiteral("A funkció használata előtt válasszon ki egy sablont!")
                                         : QStringLiteral("A funkció használata előtt rögzítsen egy sablont!"));
      c->setFocus();
      return false;
    }
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select targy from emailsablon where id=?"), {id});
    if (q.Eof() || q.AsString(QStringLiteral("targy")).trimmed().isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("A Kiválasztott sablon módosítása menüponton keresztül adja meg a levél tárgyát!"));
      c->setFocus();
      return false;
    }
  }
  if (EmailFiokBetoltes(EmailUtotag()).Smtp.Kiszolgalo.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Az első levél elküldése előtt kérem, állítsa be a levelezési fiókot!"));
    TEmailKuldesBeallForm ablak(EmailUtotag(), true, this);
    ModalMutat(&ablak);
    return false;
  }
  return true;
}

void TEmailKuldesKotegeltForm::KuldesBtnClick() {
  if (m_fut)
    return;
  int kicsi = 0, nagy = 0;
  if (!EllenorzesOk(kicsi, nagy))
    return;
  const QString u = EmailUtotag();
  EmailErtekIras(QStringLiteral("Kotegelt prioritás"), u, QString::number(FontossagCombo->currentIndex()));
  EmailErtekIras(QStringLiteral("Kotegelt olvasási visszaigazolás"), u,
                 VisszaigazolasCB->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kotegelt PDF AutoEmbedFonts"),
             QString::number(PdfMeretCombo->currentIndex()));
  const QString kerdes = QStringLiteral("FIGYELEM!\r\rÖn ") + QString::number(Lista->rowCount()) +
                         QStringLiteral(" levél kiküldésére készül ") +
                         (nagy > 0 ? QStringLiteral("(nagy méretű PDF melléklettel)")
                                   : QStringLiteral("(kis méretű PDF melléklettel)")) +
                         QStringLiteral(", ami kb. ") + KotegeltIdoBecsles(kicsi, nagy) +
                         QStringLiteral(" tarthat!\rAmennyiben a levelek kiküldése alatt is szeretné használni a "
                                        "programot, úgy tegye le azt a Windows tálcára és indítsa el egy másik "
                                        "példányban a programot!\r\rBiztos benne, hogy el kívánja indítani a "
                                        "folyamatot?");
  if (!IgenNemKerdes(kerdes, QStringLiteral("Kérdés")))
    return;
  PDFBeallitasok& opciok = PDFOpciok();
  const bool beagyazas = opciok.betuBeagyazas;
  opciok.betuBeagyazas = PdfMeretCombo->currentIndex() == 1;
  bool kesz = false;
  try {
    kesz = KotegeltLevelKuldes();
  } catch (...) {
    opciok.betuBeagyazas = beagyazas;
    throw;
  }
  opciok.betuBeagyazas = beagyazas;
  if (kesz)
    accept();
}

bool TEmailKuldesKotegeltForm::sorKuldes(int sor, const TKotegeltKozos& k) {
  const QTableWidgetItem* e = Lista->item(sor, 0);
  const int id = e->data(mId).toInt();
  const QString bizonylatszam = Lista->item(sor, 1)->text().trimmed();
  const QString eszamla = e->data(mEszamla).toString();
  const bool szamla = m_tipus == QLatin1String("SZAMLA");
  QString& pdf = EmailPDFFajlNev();
  pdf.clear();
  if (szamla && !eszamla.isEmpty()) {
    EszamlaPDFLetoltesHivas(id, true, QString());
  } else if (szamla && FoablakAblakok().SzamlaNyomtatas) {
    try {
      FoablakAblakok().SzamlaNyomtatas(SzamlaNyomtatasAdatok(id, QStringLiteral("PDFFile"), true));
    } catch (const std::exception&) {
      pdf.clear();
      MegszakadtKapcsolatTovabb();
    }
  }
  if (pdf.isEmpty() || !QFile::exists(pdf)) {
    hibaIras(id, !eszamla.isEmpty() ? QStringLiteral("Hiba: Az e-számla PDF még nem elérhető, feltöltés alatt!")
                                    : QStringLiteral("Hiba: A PDF melléklet csatolása nem sikerült!"));
    return false;
  }
  TLevel l;
  l.Csatolmanyok << pdf;
  if (szamla && k.xml) {
    const QString xml = SzamlaAdatFajl(bizonylatszam);
    if (!xml.isEmpty())
      l.Csatolmanyok << xml;
  }
  TLevelMakrok m;
  m.CimzettNev = CimzettNevAlap(e->data(mKapcsolattarto).toString());
  m.PartnerNev = Lista->item(sor, 2)->text();
  m.Bizonylatszam = bizonylatszam;
  m.Fizetendo = OsszegDevizanemmel(e->data(mDeviza).toString(), e->data(mTizedes).toString(), e->data(mFizetendo).toDouble());
  m.FizetesiMod = e->data(mFizmod).toString();
  m.FizetesiHatarido = e->data(mEsedekesseg).toString();
  m.Felhasznalo = Foablak().FelhasznaloLoginNev;
  const QComboBox* sablon = (!eszamla.isEmpty() && SablonCombo2->isVisible()) ? SablonCombo2 : SablonCombo1;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select targy, szoveg from emailsablon where id=?"), {sablon->currentData().toInt()});
  if (q.Eof()) {
    hibaIras(id, QStringLiteral("Hiba: A levélküldés nem sikerült!"));
    return false;
  }
  QTextDocument torzs;
  AlairasMerge(torzs, q.AsString(QStringLiteral("szoveg")), k.alairas);
  MakrokFelismerese(torzs, m);
  LinkFelismerese(torzs);
  l.FeladoCim = k.fiok.FeladoCim;
  l.FeladoNev = k.fiok.FeladoNev;
  l.Szervezet = k.cegnev;
  l.Cimzett = Lista->item(sor, 3)->text().trimmed();
  EmailCimEllenorzesOk(l.Cimzett);
  l.TitkosMasolat = k.fiok.TitkosMasolat;
  l.Targy = MakrokFelismerese(q.AsString(QStringLiteral("targy")), m);
  l.Karakterkeszlet = k.fiok.Karakterkeszlet;
  l.Sima = SimaSzoveg(torzs);
  l.Html = RichEditToHtml(torzs);
  l.Prioritas = k.prioritas;
  l.Visszaigazolas = k.visszaigazolas;
  l.LevelezoProgram = LevelezoProgramNev();
  if (!LevelElkuldese(k.fiok, l, false)) {
    hibaIras(id, QStringLiteral("Hiba: A levélküldés nem sikerült!"));
    return false;
  }
  QSqlDatabase db = Kapcsolat(MainConnection);
  try {
    db.transaction();
    Lekerdezes w(MainConnection);
    if (szamla)
      w.ExecSQL(QStringLiteral("update szamla set kikuldve='T',buildno=buildno+1 where id=?"), {id});
    w.ExecSQL(QStringLiteral("delete from ") + kTabla + QStringLiteral(" where id=?"), {id});
    db.commit();
  } catch (const AdatbazisHiba& ex) {
    db.rollback();
    if (ex.kapcsolatMegszakadt())
      throw;
    m_elkuldve.insert(id);
    hibaIras(id, QStringLiteral("Elküldve, de a számla megjelölése nem sikerült!"));
  }
  return true;
}

bool TEmailKuldesKotegeltForm::KotegeltLevelKuldes() {
  if (m_fut)
    return false;
  m_fut = true;
  TKotegeltKozos k;
  const QString u = EmailUtotag();
  k.fiok = EmailFiokBetoltes(u);
  k.cegnev = CegnevLekerdezes(Foablak().CegID);
  k.xml = m_tipus == QLatin1String("SZAMLA") &&
          BeallitasOlvas(QStringLiteral("Szamla email kuldes formatum"), QStringLiteral("PDF")) == QLatin1String("PDF-XML");
  k.prioritas = FontossagCombo->currentIndex();
  k.visszaigazolas = VisszaigazolasCB->isChecked();
  k.alairas = EmailErtek(QStringLiteral("Feladó alairas"), u, QString());
  const int db = Lista->rowCount();
  int elkuldott = 0;
  {
    HomokoraKurzor homokora;
    TFolyamatbanForm folyamat(this);
    folyamat.ProgressBar1->setRange(0, db);
    folyamat.Mutat(QStringLiteral("E-mailek küldése folyamatban..."), this);
    for (int sor = 0; sor < db; ++sor) {
      folyamat.ProgressBar1->setValue(sor + 1);
      folyamat.Mutat(QStringLiteral("E-mailek küldése folyamatban (") + QString::number(sor + 1) + QLatin1Char('/') +
                         QString::number(db) + QLatin1Char(')'),
                     this);
      const int id = Lista->item(sor, 0)->data(mId).toInt();
      if (!Lista->item(sor, 0)->data(mPartnerVan).toBool() || m_elkuldve.contains(id))
        continue;
      if (sorKuldes(sor, k))
        ++elkuldott;
    }
    folyamat.Bezar();
  }
  m_fut = false;
  Frissites();
  int marad = 0;
  for (int sor = 0; sor < Lista->rowCount(); ++sor)
    if (!m_elkuldve.contains(Lista->item(sor, 0)->data(mId).toInt()))
      ++marad;
  if (marad > 0) {
    FigyelmeztetoUzenet(QString::number(marad) + QStringLiteral(" levél elküldése nem sikerült!\r") +
                        (elkuldott == 0 ? QStringLiteral("Ellenőrizze az Internet kapcsolatot, illetve a Beállítások "
                                                         "gombra kattintva a levélfiók beállítását, majd a Küldés "
                                                         "gombra kattintva próbálja ismét elküldeni a leveleket!")
                                        : QStringLiteral("Ellenőrizze a táblázatban látható e-mail címeket, majd a "
                                                         "Küldés gombra kattintva próbálja elküldeni a még el nem "
                                                         "küldött leveleket!")));
    return false;
  }
  TajekoztatoUzenet(QStringLiteral("A levelek elküldése sikeresen befejeződött!"));
  return true;
}
