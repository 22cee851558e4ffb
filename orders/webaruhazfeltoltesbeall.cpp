#include "orders/webaruhazfeltoltesbeall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/titokmezo.h"
#include "orders/unas.h"
#include "orders/unasmuveletek.h"
#include "orders/webaruhazfeladas.h"
#include "orders/webshopkapcsolat.h"
#include "orders/webshopmezok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"

namespace {

constexpr int kRaktarOszlopMax = 10;
const QString kUzemmodKodok[] = {QString(), QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("1")};
const QString kAtvitelKodok[] = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")};

QString kulcs(const char* nev, const QString& utotag) { return QString::fromUtf8(nev) + utotag; }




QCheckBox* jelolo(QWidget* szulo, const char* nev, const QString& felirat) {
  auto* c = new QCheckBox(felirat, szulo);
  c->setObjectName(QLatin1String(nev));
  return c;
}


// "ftp://user:password@host:port/..." split as the order link gives it.
void ftpLinkBontas(const QString& link, QString& host, QString& felhasznalo, QString& jelszo) {
  const QString resz = link.mid(6);
  const qsizetype kukac = resz.indexOf(QLatin1Char('@'));
  const QString azonosito = kukac < 0 ? QString() : resz.left(kukac);
  const QString cim = kukac < 0 ? resz : resz.mid(kukac + 1);
  const qsizetype ketto = azonosito.indexOf(QLatin1Char(':'));
  felhasznalo = ketto < 0 ? QString() : azonosito.left(ketto);
  jelszo = ketto < 0 ? azonosito : azonosito.mid(ketto + 1);
  const qsizetype per = cim.indexOf(QLatin1Char('/'));
  host = per < 0 ? QString() : cim.left(per);
  host = host.section(QLatin1Char(':'), 0, 0);
}

}  // namespace

void WebshopRaktarakBetoltese(QComboBox& combo, int taroltId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes,alapertelmezett from raktar where torolt is null or id=? "
                        "order by megnevezes"),
         {taroltId});
  combo.clear();
  int alap = -1, valasztott = -1;
  for (; !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("ID"));
    if (id == taroltId && taroltId != 0)
      valasztott = combo.count();
    if (alap < 0 && q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      alap = combo.count();
    combo.addItem(q.AsString(QStringLiteral("MEGNEVEZES")), id);
  }
  combo.setCurrentIndex(valasztott >= 0 ? valasztott : qMax(0, alap));
}

TWebaruhazFeltoltesBeallForm::TWebaruhazFeltoltesBeallForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("WebaruhazFeltoltesBeallForm"));
  setWindowTitle(QStringLiteral("Készlet-információ feltöltése webáruháznak"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* torzs = new QHBoxLayout;
  fo->addLayout(torzs, 1);

  auto* kapcsolat = new QGroupBox(QStringLiteral("Adatfeltöltéshez szükséges kapcsolat beállítása"), this);
  auto* g = new QGridLayout(kapcsolat);
  int sor = 0;
  const auto mezo = [&](const QString& felirat, QWidget* w, QWidget* utana = nullptr) {
    auto* l = new QLabel(felirat, kapcsolat);
    l->setBuddy(w);
    g->addWidget(l, sor, 0);
    if (utana) {
      auto* h = new QHBoxLayout;
      h->addWidget(w);
      h->addWidget(utana);
      h->addStretch(1);
      g->addLayout(h, sor, 1);
    } else {
      g->addWidget(w, sor, 1);
    }
    ++sor;
    return l;
  };
  LabelWebshopName = new QLabel(kapcsolat);
  LabelWebshopName->setObjectName(QStringLiteral("LabelWebshopName"));
  QFont vastag = LabelWebshopName->font();
  vastag.setBold(true);
  LabelWebshopName->setFont(vastag);
  mezo(QStringLiteral("Webáruház neve:"), LabelWebshopName);
  ComboUzemmod = WebshopValaszto(kapcsolat, "ComboUzemmod",
                          {QStringLiteral("Feltöltés inaktív"), QStringLiteral("Feltöltés API-n keresztül"),
                           QStringLiteral("Feltöltés FTP-n keresztül"), QStringLiteral("Exportálás CSV fájlba")});
  mezo(QStringLiteral("Üzemmód:"), ComboUzemmod);
  EditHost = WebshopSzovegMezo(kapcsolat, "EditHost", 255);
  mezo(QStringLiteral("Kiszolgáló elérhetősége:"), EditHost);
  EditFTPUser = WebshopSzovegMezo(kapcsolat, "EditFTPUser", 255);
  mezo(QStringLiteral("FTP felhasználó:"), EditFTPUser);
  EditFTPPass = WebshopSzovegMezo(kapcsolat, "EditFTPPass", 255);
  EditFTPPass->setEchoMode(QLineEdit::Password);
  mezo(QStringLiteral("FTP jelszó:"), EditFTPPass);
  EditFTPPort = WebshopSzamMezo(kapcsolat, "EditFTPPort", 5);
  comboFTPmode = WebshopValaszto(kapcsolat, "comboFTPmode",
                          {QStringLiteral("FTP (régi)"), QStringLiteral("FTP (normál)"), QStringLiteral("SFTP kapcsolat")});
  TitokKiszolgalohozKotes(EditFTPPass, {EditHost, EditFTPPort, comboFTPmode});
  auto* portSor = new QWidget(kapcsolat);
  auto* ps = new QHBoxLayout(portSor);
  ps->setContentsMargins(0, 0, 0, 0);
  CBPassive = jelolo(portSor, "CBPassive", QStringLiteral("Passzív üzemmód"));
  ps->addWidget(comboFTPmode);
  ps->addWidget(CBPassive);
  mezo(QStringLiteral("FTP port:"), EditFTPPort, portSor);
  EditFtpDir = WebshopSzovegMezo(kapcsolat, "EditFtpDir", 255);
  mezo(QStringLiteral("Feltöltés helye a kiszolgálón:"), EditFtpDir);
  g->addWidget(new QLabel(QStringLiteral("(pl.: /public_html/temp)"), kapcsolat), sor++, 1);
  EditFTPfajlnev = WebshopSzovegMezo(kapcsolat, "EditFTPfajlnev", 255);
  mezo(QStringLiteral("Fájl neve:"), EditFTPfajlnev);
  ComboArakkal = WebshopValaszto(kapcsolat, "ComboArakkal",
                          {QStringLiteral("Optimalizált (csak a készlettel rendelkező termékek készlete)"),
                           QStringLiteral("Aktív szolgáltatások/termékek készlete és ára"),
                           QStringLiteral("Aktív termékek készlete és ára"),
                           QStringLiteral("Teljes lista (inaktív termékek/szolgáltatások is)")});
  mezo(QStringLiteral("Fájl tartalma:"), ComboArakkal);
  ComboKodolas = WebshopValaszto(kapcsolat, "ComboKodolas", {QStringLiteral("Windows"), QStringLiteral("UTF-8")});
  mezo(QStringLiteral("Karakterkódolás:"), ComboKodolas);
  CBRaktarankentKulon = jelolo(kapcsolat, "CBRaktarankentKulon",
                               QStringLiteral("Készletadatok feladása raktáranként külön oszlopban (max. 10 raktár!)"));
  g->addWidget(CBRaktarankentKulon, sor++, 0, 1, 2);
  RaktarCombo = WebshopValaszto(kapcsolat, "RaktarCombo", {});
  LabelFoRaktar = mezo(QStringLiteral("Webáruház főraktára:"), RaktarCombo);
  CBNoNegativKeszlet =
      jelolo(kapcsolat, "CBNoNegativKeszlet", QStringLiteral("Negatív készlet esetén 0 db kerüljön feladásra"));
  g->addWidget(CBNoNegativKeszlet, sor++, 0, 1, 2);
  CBAPIsArfeltoltes = jelolo(kapcsolat, "CBAPIsArfeltoltes",
                             QStringLiteral("Alapadatok feltöltése (név, 1. egységár, ÁFA kulcs, mennyiségi egység)"));
  g->addWidget(CBAPIsArfeltoltes, sor++, 0, 1, 2);
  EditTimeOut = WebshopSzamMezo(kapcsolat, "EditTimeOut", 3);
  mezo(QStringLiteral("Max. várakozási idő:"), EditTimeOut, new QLabel(QStringLiteral("másodperc"), kapcsolat));
  BtnTeszt = KepesGomb(kapcsolat, QStringLiteral("BtnTeszt"), QStringLiteral("Kapcsolat tesztelése"),
                       QStringLiteral("Frissit"));
  g->addWidget(BtnTeszt, sor++, 1, Qt::AlignLeft);
  g->setRowStretch(sor, 1);
  torzs->addWidget(kapcsolat, 1);

  GBRaktar = new QGroupBox(QStringLiteral("Érintett raktárak"), this);
  GBRaktar->setObjectName(QStringLiteral("GBRaktar"));
  auto* r = new QVBoxLayout(GBRaktar);
  RaktarCLB = new QListWidget(GBRaktar);
  RaktarCLB->setObjectName(QStringLiteral("RaktarCLB"));
  r->addWidget(RaktarCLB, 1);
  auto* rg = new QHBoxLayout;
  auto* mind = KepesGomb(GBRaktar, QStringLiteral("MindKijelolBtn"), QStringLiteral("Mind kijelöl"),
                         QStringLiteral("MindKijelol"));
  auto* inverz = KepesGomb(GBRaktar, QStringLiteral("InverzBtn"), QStringLiteral("Inverz"), QStringLiteral("Inverz"));
  inverz->setToolTip(QStringLiteral("Fordított kijelölés"));
  rg->addWidget(mind);
  rg->addWidget(inverz);
  r->addLayout(rg);
  torzs->addWidget(GBRaktar);
  connect(mind, &QPushButton::clicked, this, [this] { MindetKijelol(*RaktarCLB); });
  connect(inverz, &QPushButton::clicked, this, [this] { KijelolesMegfordit(*RaktarCLB); });

  MentesMegseSugoSor(this, fo, OKBtn, MegseBtn, QStringLiteral("webaruhazfeltoltesbeall.htm"), [this] { MentesClick(); });
  connect(ComboUzemmod, &QComboBox::currentIndexChanged, this, [this] { UzemmodValtozas(); });
  connect(CBRaktarankentKulon, &QCheckBox::clicked, this, [this] { FoRaktarLathatosag(); });
  connect(BtnTeszt, &QPushButton::clicked, this, [this] { BtnTesztClick(); });
  BeviteliAblak(OKBtn);
}

TWebaruhazFeltoltesBeallForm::Uzemmod TWebaruhazFeltoltesBeallForm::mod() const {
  return Uzemmod(ComboUzemmod->currentIndex());
}

bool TWebaruhazFeltoltesBeallForm::unas() const { return m_tipus.toUpper() == QLatin1String("UNAS"); }

QString TWebaruhazFeltoltesBeallForm::alapIdokorlat() const {
  return mod() == Api ? QStringLiteral("60") : QStringLiteral("10");
}

bool TWebaruhazFeltoltesBeallForm::raktarankentAktiv() const {
  return !CBRaktarankentKulon->isHidden() && CBRaktarankentKulon->isEnabled() && CBRaktarankentKulon->isChecked();
}

void TWebaruhazFeltoltesBeallForm::ElsoMegjelenes() {
  const bool tobbRaktar = TobbRaktarVan(true);
  GBRaktar->setVisible(tobbRaktar);
  CBRaktarankentKulon->setVisible(tobbRaktar);
  m_utotag = WebshopUtotag(WebaruhazKulcs);
  const QString& u = m_utotag;
  LabelWebshopName->setText(BeallitasOlvas(kulcs("RendXML webshopname", u), QString()));
  m_tipus = BeallitasOlvas(kulcs("RendXML webshoptype", u), QString());
  QString jelszo, hibaSzoveg;
  if (!WebshopTitokOlvasas(QStringLiteral("Webáruház upload FTP password"), u, jelszo, hibaSzoveg))
    FigyelmeztetoUzenet(hibaSzoveg);
  EditHost->setText(BeallitasOlvas(kulcs("Webáruház upload FTP host", u), QString()));
  EditFTPUser->setText(BeallitasOlvas(kulcs("Webáruház upload FTP userid", u), QString()));
  EditFTPPass->setText(jelszo);
  EditFTPPort->setText(WebshopBeallitas(QStringLiteral("Webáruház upload FTP port"), u));
  const QString atvitel = WebshopBeallitas(QStringLiteral("Webáruház upload FTP sFTP"), u);
  comboFTPmode->setCurrentIndex(atvitel == QLatin1String("1") ? 2 : atvitel == QLatin1String("0") ? 0 : 1);
  CBPassive->setChecked(
      RegistryOlvas(true, QStringLiteral("FTP upload"), QStringLiteral("Passive") + u, QStringLiteral("0")) ==
          QLatin1String("1") ||
      BeallitasOlvas(kulcs("Webáruház upload FTP passive", u), QString()) == QLatin1String("1"));
  EditFtpDir->setText(BeallitasOlvas(kulcs("Webáruház upload FTP directory", u), QString()));
  EditFTPfajlnev->setText(WebshopBeallitas(QStringLiteral("Webáruház upload filename"), u));
  const int tartalom = WebshopBeallitas(QStringLiteral("Webáruház upload árakkal"), u).toInt();
  ComboArakkal->setCurrentIndex(tartalom >= 0 && tartalom < ComboArakkal->count() ? tartalom : 0);
  ComboKodolas->setCurrentIndex(qMax(0, ComboKodolas->findText(WebshopBeallitas(QStringLiteral("Webaruhaz upload kodolas"), u))));
  const QString uzemmod = BeallitasOlvas(kulcs("Webáruház upload FTP disabled", u), QString());
  ComboUzemmod->blockSignals(true);
  ComboUzemmod->setCurrentIndex(uzemmod.isEmpty() ? Inaktiv : uzemmod == QLatin1String("A") ? Api
                                                          : uzemmod == QLatin1String("0") ? Ftp
                                                                                          : Csv);
  ComboUzemmod->blockSignals(false);
  CBRaktarankentKulon->setChecked(WebshopBeallitas(QStringLiteral("Webáruház upload raktarankent"), u) == QLatin1String("1"));
  CBNoNegativKeszlet->setChecked(WebshopBeallitas(QStringLiteral("Webáruház upload negativ keszlet lehet"), u) !=
                                 QLatin1String("1"));
  CBAPIsArfeltoltes->setChecked(unas() && WebshopBeallitas(QStringLiteral("Webáruház upload UNAS arfeltoltes"), u) ==
                                              QLatin1String("1"));
  UzemmodValtozas();
  if (EditHost->text().trimmed().isEmpty() && EditFTPUser->text().trimmed().isEmpty() &&
      EditFTPPass->text().trimmed().isEmpty()) {
    QString link;
    if (WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), u, link, hibaSzoveg) &&
        link.startsWith(QLatin1String("FTP://"), Qt::CaseInsensitive)) {
      QString host, felhasznalo;
      ftpLinkBontas(link, host, felhasznalo, jelszo);
      EditHost->setText(host);
      EditFTPUser->setText(felhasznalo);
      EditFTPPass->setText(jelszo);
    }
  }
  const QString idokorlat = BeallitasOlvas(kulcs("Webáruház upload timeout", u), QStringLiteral("0"));
  EditTimeOut->setText(idokorlat == QLatin1String("0") ? alapIdokorlat() : idokorlat);
  if (tobbRaktar)
    raktarakBetoltese();
  FoRaktarLathatosag();
  ComboUzemmod->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

void TWebaruhazFeltoltesBeallForm::raktarakBetoltese() {
  const QString tarolt = BeallitasOlvas(kulcs("Webáruház upload raktárak", m_utotag), QString());
  m_raktarak.clear();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes from raktar where torolt is null or position('[' || id || ']' in ?)>0 "
                        "order by megnevezes"),
         {tarolt});
  for (; !q.Eof(); q.Next()) {
    const QString id = q.AsString(QStringLiteral("ID"));
    m_raktarak.append({id, q.AsString(QStringLiteral("MEGNEVEZES")),
                       tarolt.isEmpty() || tarolt.contains(QLatin1Char('[') + id + QLatin1Char(']'))});
  }
  CsoportListaMegjelenites(m_raktarak, *RaktarCLB);
  CsoportKijelolesBeallitas(m_raktarak, *RaktarCLB);
  if (!unas())
    return;
  WebshopRaktarakBetoltese(*RaktarCombo,
                           BeallitasOlvas(kulcs("Webáruház upload UNAS API foraktar", m_utotag), QString()).toInt());
}

void TWebaruhazFeltoltesBeallForm::UzemmodValtozas() {
  const Uzemmod m = mod();
  for (QWidget* w : std::initializer_list<QWidget*>{EditHost, EditFTPUser, EditFTPPass, EditFTPPort, CBPassive,
                                                    comboFTPmode, EditFtpDir})
    w->setEnabled(m == Ftp);
  for (QWidget* w : std::initializer_list<QWidget*>{BtnTeszt, EditTimeOut})
    w->setEnabled(m == Api || m == Ftp);
  for (QWidget* w : std::initializer_list<QWidget*>{EditFTPfajlnev, ComboArakkal, ComboKodolas})
    w->setEnabled(m == Ftp || m == Csv);
  CBRaktarankentKulon->setEnabled(m == Ftp || m == Csv || (m == Api && unas()));
  GBRaktar->setEnabled(m != Inaktiv);
  EditTimeOut->setText(alapIdokorlat());
  FoRaktarLathatosag();
}

void TWebaruhazFeltoltesBeallForm::FoRaktarLathatosag() {
  const bool unasApi = mod() == Api && unas();
  const bool fo = unasApi && !CBRaktarankentKulon->isHidden() && CBRaktarankentKulon->isChecked();
  LabelFoRaktar->setVisible(fo);
  RaktarCombo->setVisible(fo);
  CBAPIsArfeltoltes->setVisible(unasApi);
}

bool TWebaruhazFeltoltesBeallForm::raktarLista(QString& lista) {
  CsoportKijelolesOlvasas(m_raktarak, *RaktarCLB);
  lista.clear();
  int db = 0;
  for (const TSzuresCsopRecord& r : std::as_const(m_raktarak))
    if (r.Kijelolve) {
      lista += QLatin1Char('[') + r.Ertek + QLatin1Char(']');
      ++db;
    }
  const bool kulon = raktarankentAktiv();
  if (kulon && db == 0)
    return WebshopMezoHiba(RaktarCLB, QStringLiteral("A készletadatok feladása raktáranként külön oszlopban funkció használata "
                                          "esetén legalább 1 raktárt jelöljön ki!"));
  if (kulon && db > kRaktarOszlopMax)
    return WebshopMezoHiba(RaktarCLB, QStringLiteral("A készletadatok feladása raktáranként külön oszlopban funkció használata "
                                          "esetén maximum 10 raktárt jelölhet ki!"));
  if (!kulon && db == m_raktarak.size())
    lista.clear();
  if (lista.size() >= 256)
    return WebshopMezoHiba(RaktarCLB, QStringLiteral("Túl sok különböző raktárt adott meg szűrőfeltételnek!\rHasználja a Mind "
                                          "kijelöl funkciót az összes raktár kijelöléséhez!"));
  return true;
}

bool TWebaruhazFeltoltesBeallForm::idokorlatEllenorzes() {
  if (!EditTimeOut->isEnabled())
    return true;
  bool szam = false;
  const int mp = EditTimeOut->text().trimmed().toInt(&szam);
  if (!szam) {
    EditTimeOut->setText(alapIdokorlat());
    return true;
  }
  const bool api = mod() == Api;
  const auto kerdes = [this](const QString& szoveg) {
    if (IgenNemKerdes(szoveg + QStringLiteral("\rBiztos benne, hogy ezt a beállítást kívánja megadni?"),
                      QStringLiteral("Figyelem!")))
      return true;
    EditTimeOut->setFocus();
    return false;
  };
  if (mp < (api ? 60 : 10) &&
      !kerdes(QStringLiteral("A max. várakozási idő túlzott lecsökkentése esetén a funkció lefuttatása nem minden "
                             "esetben biztosítható!")))
    return false;
  return mp <= (api ? 90 : 30) ||
         kerdes(QStringLiteral("A max. várakozási idő túlzott megnövelése esetén adott esetben a program hosszú ideig "
                               "nem válaszolhat!"));
}

bool TWebaruhazFeltoltesBeallForm::fajlnevUtkozes() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select cim from beallitasok where cim like 'Webáruház upload filename%' and cim<>? and ertek=?"),
         {kulcs("Webáruház upload filename", m_utotag), EditFTPfajlnev->text()});
  for (; !q.Eof(); q.Next()) {
    const QString u = WebshopUtotag(q.AsString(QStringLiteral("CIM")));
    const QString masikMod = BeallitasOlvas(kulcs("Webáruház upload FTP disabled", u), QString());
    if (mod() == Csv && masikMod == QLatin1String("1"))
      return WebshopMezoHiba(EditFTPfajlnev, QStringLiteral("Ilyen fájlnéven már történik exportálás másik webáruháznál!"));
    if (mod() == Ftp && masikMod == QLatin1String("0") &&
        BeallitasOlvas(kulcs("Webáruház upload FTP host", u), QString()).toUpper() == EditHost->text().toUpper() &&
        BeallitasOlvas(kulcs("Webáruház upload FTP directory", u), QString()).toUpper() == EditFtpDir->text().toUpper())
      return WebshopMezoHiba(EditFTPfajlnev, QStringLiteral("Ilyen könyvtárban és fájlnéven erre a kiszolgálóra már történik "
                                                 "feltöltés másik webáruháznál!"));
  }
  return true;
}

bool TWebaruhazFeltoltesBeallForm::Ellenorzes() {
  if (mod() == Api && !unas())
    return WebshopMezoHiba(ComboUzemmod,
                QStringLiteral("Ez az üzemmód jelenleg csak UNAS webáruház esetén támogatott!\rAmennyiben UNAS "
                               "webáruházat használ, úgy a Webáruház kapcsolat\\Részletes beállítás alatt adja meg a "
                               "webáruház típusát és a kommunikációhoz szükséges API kulcsot!"));
  for (QLineEdit* e : {EditHost, EditFTPUser, EditFTPPass, EditFtpDir})
    e->setText(e->text().trimmed());
  QString mappa = EditFtpDir->text();
  if (!mappa.isEmpty()) {
    mappa.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!mappa.startsWith(QLatin1Char('/')))
      mappa.prepend(QLatin1Char('/'));
    if (mappa.size() > 1 && mappa.endsWith(QLatin1Char('/')))
      mappa.chop(1);
    EditFtpDir->setText(mappa);
  }
  EditFTPfajlnev->setText(FajlnevTisztitas(EditFTPfajlnev->text().trimmed()));
  if (EditHost->isEnabled() && EditHost->text().isEmpty())
    return WebshopMezoHiba(EditHost, QStringLiteral("Kérem, adja meg a kiszolgálót vagy jelölje be \"A program nem töltse fel a "
                                         "fájlt\" opciót!"));
  if (EditFTPUser->isEnabled() && EditFTPUser->text().isEmpty())
    return WebshopMezoHiba(EditFTPUser, QStringLiteral("Kérem, adja meg az FTP felhasználó nevét!"));
  if (EditFTPPass->isEnabled() && TitokUjraKell(EditFTPPass))
    return WebshopMezoHiba(EditFTPPass, TitokUjraKellUzenet);
  if (EditFTPPort->isEnabled()) {
    if (EditFTPPort->text().trimmed().isEmpty())
      return WebshopMezoHiba(EditFTPPort, QStringLiteral("Kérem, adja meg az FTP port számát!"));
    if (EditFTPPort->text().trimmed().toInt() == 0)
      return WebshopMezoHiba(EditFTPPort, QStringLiteral("A megadott FTP port száma érvénytelen!"));
  }
  if (!idokorlatEllenorzes())
    return false;
  if (EditFTPfajlnev->isEnabled()) {
    if (EditFTPfajlnev->text().isEmpty())
      return WebshopMezoHiba(EditFTPfajlnev, QStringLiteral("Kérem, adja meg, hogy mi legyen a feltölteni kívánt fájl neve!"));
    if (EditFTPfajlnev->text().count(QLatin1Char('.')) != 1)
      return WebshopMezoHiba(EditFTPfajlnev, QStringLiteral("A fájl kiterjesztése hiányzik vagy nem megfelelő!"));
    if (!fajlnevUtkozes())
      return false;
  }
  if (raktarankentAktiv() && ComboArakkal->isEnabled() && ComboArakkal->currentIndex() == 0)
    return WebshopMezoHiba(CBRaktarankentKulon, QStringLiteral("A raktáranként külön oszlopban történő opció esetén nem "
                                                    "használható az Optimalizált lista formátum!"));
  QString lista;
  return GBRaktar->isHidden() || !GBRaktar->isEnabled() || raktarLista(lista);
}

bool TWebaruhazFeltoltesBeallForm::mentes() {
  if (!Ellenorzes())
    return false;
  const QString& u = m_utotag;
  const auto ir = [&u](const char* nev, const QString& ertek) { BeallitasIr(kulcs(nev, u), ertek); };
  ir("Webáruház upload FTP host", EditHost->text());
  ir("Webáruház upload FTP userid", EditFTPUser->text());
  WebshopTitokIras(QStringLiteral("Webáruház upload FTP password"), u, EditFTPPass->text());
  ir("Webáruház upload FTP port", EditFTPPort->text().trimmed());
  ir("Webáruház upload FTP sFTP", kAtvitelKodok[comboFTPmode->currentIndex()]);
  ir("Webáruház upload FTP passive", CBPassive->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ir("Webáruház upload FTP directory", EditFtpDir->text());
  ir("Webáruház upload filename", EditFTPfajlnev->text());
  ir("Webáruház upload FTP disabled", kUzemmodKodok[mod()]);
  ir("Webáruház upload árakkal", QString::number(ComboArakkal->currentIndex()));
  ir("Webaruhaz upload kodolas", ComboKodolas->currentText());
  ir("Webáruház upload raktarankent",
     !CBRaktarankentKulon->isHidden() && CBRaktarankentKulon->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ir("Webáruház upload negativ keszlet lehet", CBNoNegativKeszlet->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  if (!CBAPIsArfeltoltes->isHidden())
    ir("Webáruház upload UNAS arfeltoltes", CBAPIsArfeltoltes->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  if (EditTimeOut->isEnabled())
    ir("Webáruház upload timeout", EditTimeOut->text().trimmed());
  QString lista;
  if (!GBRaktar->isHidden() && GBRaktar->isEnabled() && !raktarLista(lista))
    return false;
  const bool rendben =
      BeallitasIr(kulcs("Webáruház upload raktárak", u), lista) &&
      (RaktarCombo->isHidden() ||
       BeallitasIr(kulcs("Webáruház upload UNAS API foraktar", u), RaktarCombo->currentData().toString()));
  if (!rendben)
    FigyelmeztetoUzenet(QStringLiteral("Nem sikerült az érintett raktárak beállítás elmentése!"));
  return rendben;
}

void TWebaruhazFeltoltesBeallForm::MentesClick() {
  if (mentes())
    done(QDialog::Accepted);
}

void TWebaruhazFeltoltesBeallForm::BtnTesztClick() {
  if (mod() == Ftp) {
    if (!IgenNemKerdes(QStringLiteral("A kapcsolat tesztelése előtt a jelenlegi beállítások mentésre kerülnek!\r"
                                      "Elmenthetők a jelenlegi beállítások?"),
                       QStringLiteral("Figyelmeztetés")) ||
        !mentes())
      return;
    WebaruhazFeltoltesSzunettel([this] { WebaruhazFeladasFajl(false, true, m_utotag); });
    return;
  }
  if (mod() != Api || (!unas() && !Ellenorzes()))
    return;
  QString apiKulcs, hibaSzoveg;
  if (!WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), m_utotag, apiKulcs, hibaSzoveg)) {
    FigyelmeztetoUzenet(hibaSzoveg);
    return;
  }
  if (!UnasBejelentkezes(m_utotag, apiKulcs, true))
    return;
  if (GBRaktar->isHidden() || !GBRaktar->isEnabled() || !raktarankentAktiv()) {
    TajekoztatoUzenet(QStringLiteral("A kapcsolat beállítása megfelelő, a kommunikáció lehetséges!"));
    return;
  }
  QString lista;
  if (!raktarLista(lista))
    return;
  QString unasLista;
  UnasRaktarLista(m_utotag, apiKulcs, unasLista, false);
  if (unasLista.startsWith(QLatin1String("*HIBA*"))) {
    FigyelmeztetoUzenet(unasLista.section(QLatin1Char('|'), 1));
    return;
  }
  const QString nagy = unasLista.toUpper();
  const auto megvan = [&nagy](const QString& nev) {
    return nagy.contains(QLatin1Char('"') + UnasNevTisztitas(nev.toUpper()) + QLatin1Char('"'));
  };
  if (!RaktarCombo->isHidden() && megvan(RaktarCombo->currentText())) {
    WebshopMezoHiba(RaktarCombo, QStringLiteral("Az UNAS főraktárként megadott raktár valójában nem főraktár a webáruházban!"));
    return;
  }
  QStringList hianyzo;
  for (const TSzuresCsopRecord& r : std::as_const(m_raktarak))
    if (r.Kijelolve && (RaktarCombo->isHidden() || r.Ertek != RaktarCombo->currentData().toString()) &&
        !megvan(r.Felirat))
      hianyzo << r.Felirat;
  if (hianyzo.isEmpty())
    TajekoztatoUzenet(QStringLiteral("A kapcsolat és a raktárak beállítása megfelelő, a kommunikáció lehetséges!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("A kijelölt raktárak közül a következők nem találhatók meg az UNAS "
                                       "webáruházban: \r\n\r\n") +
                        hianyzo.join(QStringLiteral("\r\n")));
}
