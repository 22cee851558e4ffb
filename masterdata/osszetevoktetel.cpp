#include "masterdata/osszetevoktetel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <functional>

#include "common/ablakelemek.h"
#include "common/keszlet.h"
#include "common/kereses.h"
#include "common/sugobillentyu.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

constexpr int kMeeSzerep = Qt::UserRole + 1;
constexpr int kKodSzerep = Qt::UserRole + 2;
constexpr int kCikkszamSzerep = Qt::UserRole + 3;

// Calls the work when the field loses the focus.
class KilepesFigyelo : public QObject {
 public:
  KilepesFigyelo(QObject* szulo, std::function<void()> belepes, std::function<void()> kilepes)
      : QObject(szulo), m_belepes(std::move(belepes)), m_kilepes(std::move(kilepes)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn)
      m_belepes();
    else if (e->type() == QEvent::FocusOut)
      m_kilepes();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> m_belepes;
  std::function<void()> m_kilepes;
};

}  // namespace

QString OsszetevoKorUzenet(const QString& nev) {
  return nev + QStringLiteral(" nevű összetevő tartalmazza ezt a terméket, így nem lehet az összetevője!");
}

int OsszetevoKorTetel(int termekId) {
  if (termekId <= 0)
    return 0;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("with recursive alatta(tetel,termek) as ("
                        "select o.id,o.altermekid from temposszetevok o "
                        "union select a.tetel,s.altermekid from osszetevok s join alatta a on s.fotermekid=a.termek) "
                        "select tetel from alatta where termek=? order by tetel limit 1"),
         {termekId});
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("tetel"));
}

TOsszetevokTetelForm::TOsszetevokTetelForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("OsszetevokTetelForm"));
  setWindowTitle(QStringLiteral("Összetevő megadása"));
  felepites();
  BeviteliAblak(RendbenBtn);
}

void TOsszetevokTetelForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  DBTermeknev = new QComboBox(this);
  DBTermeknev->setObjectName(QStringLiteral("DBTermeknev"));
  DBTermeknev->setEditable(false);
  DBTermeknev->setMinimumContentsLength(40);
  DBTermeknev->setPlaceholderText(QStringLiteral("<Kérem, válasszon ki egy összetevőt!>"));
  TermekkodEdit = new QLineEdit(this);
  TermekkodEdit->setObjectName(QStringLiteral("TermekkodEdit"));
  CikkszamEdit = new QLineEdit(this);
  CikkszamEdit->setObjectName(QStringLiteral("CikkszamEdit"));
  MennyisegEdit = new TSzamMezo(this, Foablak().MennyisegTizedes);
  MennyisegEdit->setObjectName(QStringLiteral("MennyisegEdit"));
  RaktarCombo = new QComboBox(this);
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  RaktarCimke = new QLabel(QStringLiteral("Érintett raktár:"), this);
  RaktarCimke->setBuddy(RaktarCombo);
  const auto sor = [&](int i, const QString& felirat, QWidget* mezo) {
    auto* c = new QLabel(felirat, this);
    c->setBuddy(mezo);
    g->addWidget(c, i, 0);
    g->addWidget(mezo, i, 1);
  };
  sor(0, QStringLiteral("&Megnevezés:"), DBTermeknev);
  sor(1, QStringLiteral("Termék&kód:"), TermekkodEdit);
  sor(2, QStringLiteral("&Cikkszám:"), CikkszamEdit);
  sor(3, QStringLiteral("M&ennyiség:"), MennyisegEdit);
  g->addWidget(RaktarCimke, 4, 0);
  g->addWidget(RaktarCombo, 4, 1);
  g->setColumnStretch(1, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  MentesMegseSor(this, fo, RendbenBtn, MegseBtn);
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TOsszetevokTetelForm::ActRendbenExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { ActRendbenExecute(); });
  SugoBillentyu(this, QStringLiteral("osszetevok_tetel.htm"));
  connect(DBTermeknev, &QComboBox::currentIndexChanged, this, &TOsszetevokTetelForm::DBTermeknevChange);
  TermekkodEdit->installEventFilter(new KilepesFigyelo(
      this, [this] { m_kodBelepeskor = TermekkodEdit->text(); },
      [this] {
        if (TermekkodEdit->text() != m_kodBelepeskor)
          TermekkodCikkszamKereses(QStringLiteral("TERMEKKOD"));
      }));
  CikkszamEdit->installEventFilter(new KilepesFigyelo(
      this, [this] { m_cikkszamBelepeskor = CikkszamEdit->text(); },
      [this] {
        if (CikkszamEdit->text() != m_cikkszamBelepeskor)
          TermekkodCikkszamKereses(QStringLiteral("CIKKSZAM"));
      }));
}

void TOsszetevokTetelForm::ElsoMegjelenes() {
  {
    const QSignalBlocker csend(DBTermeknev);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id,megnevezes,termekkod,cikkszam,mee from termek where id<>? and torolt is null "
                          "order by megnevezes,id"),
           {FoTermekID});
    for (; !q.Eof(); q.Next()) {
      DBTermeknev->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
      const int i = DBTermeknev->count() - 1;
      DBTermeknev->setItemData(i, q.AsString(QStringLiteral("mee")), kMeeSzerep);
      DBTermeknev->setItemData(i, q.AsString(QStringLiteral("termekkod")), kKodSzerep);
      DBTermeknev->setItemData(i, q.AsString(QStringLiteral("cikkszam")), kCikkszamSzerep);
    }
    DBTermeknev->setCurrentIndex(-1);
  }
  Lekerdezes r(MainConnection);
  TorzsadatListaSQL(r, QStringLiteral("select ID,MEGNEVEZES,ALAPERTELMEZETT from raktar"),
                    QStringLiteral("id in (select raktarid from temposszetevok where id=[paramid])"),
                    QStringLiteral("order by megnevezes"), TetelID, 0, QString(), QStringLiteral("raktar"),
                    EngedelyezettRaktarakLekerdezes());
  r.Open();
  RaktarCombo->addItem(QString(), 0);
  for (; !r.Eof(); r.Next())
    RaktarCombo->addItem(r.AsString(QStringLiteral("MEGNEVEZES")), r.AsInteger(QStringLiteral("ID")));
  r.Close();
  const bool tobbRaktar = TobbRaktarVan(true);
  RaktarCombo->setVisible(tobbRaktar);
  RaktarCimke->setVisible(tobbRaktar);
  MennyisegEdit->setErtek(1);
  Adatokbetoltese();
  FejFelirat->setText(windowTitle());
  const QString felajanlas = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  (felajanlas == QLatin1String("TERMEKKOD")  ? static_cast<QWidget*>(TermekkodEdit)
   : felajanlas == QLatin1String("CIKKSZAM") ? static_cast<QWidget*>(CikkszamEdit)
                                             : static_cast<QWidget*>(DBTermeknev))
      ->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

void TOsszetevokTetelForm::Adatokbetoltese() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from temposszetevok where id=?"), {TetelID});
  if (q.Eof()) {
    TetelID = 0;
    setWindowTitle(QStringLiteral("Új összetevő rögzítése"));
    return;
  }
  setWindowTitle(QStringLiteral("Összetevő módosítása"));
  DBTermeknev->setCurrentIndex(DBTermeknev->findData(q.AsInteger(QStringLiteral("altermekid"))));
  MennyisegEdit->setErtek(q.AsFloat(QStringLiteral("mennyiseg")));
  RaktarCombo->setCurrentIndex(std::max(0, RaktarCombo->findData(q.AsInteger(QStringLiteral("raktarid")))));
}

int TOsszetevokTetelForm::valasztottTermek() const {
  return DBTermeknev->currentIndex() < 0 ? 0 : DBTermeknev->currentData().toInt();
}

void TOsszetevokTetelForm::DBTermeknevChange() {
  const int i = DBTermeknev->currentIndex();
  TermekkodEdit->setText(i < 0 ? QString() : DBTermeknev->itemData(i, kKodSzerep).toString());
  CikkszamEdit->setText(i < 0 ? QString() : DBTermeknev->itemData(i, kCikkszamSzerep).toString());
  m_kodBelepeskor = TermekkodEdit->text();
  m_cikkszamBelepeskor = CikkszamEdit->text();
  MennyisegEdit->setUtotag(i < 0 ? QString() : DBTermeknev->itemData(i, kMeeSzerep).toString());
}

// The product of the list with the exact code (article number); past 4
// characters also by an alternative identifier, the one equal to the text
// (ignoring case) first. -1 when none is in the list.
int TOsszetevokTetelForm::talalat(const QString& mezo, const QString& szoveg) const {
  const int szerep = mezo == QLatin1String("TERMEKKOD") ? kKodSzerep : kCikkszamSzerep;
  for (int i = 0; i < DBTermeknev->count(); ++i)
    if (DBTermeknev->itemData(i, szerep).toString() == szoveg)
      return i;
  if (szoveg.size() <= 4)
    return -1;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select t.id from termek t where t.id>0 and (t.") + mezo +
             QStringLiteral("=? or t.id in (select termekid from termek_azonositok where tipus=? and adat=?)) "
                            "order by (lower(t.") +
             mezo + QStringLiteral("::text)=lower(?)) desc, t.id limit 1"),
         {szoveg, mezo == QLatin1String("TERMEKKOD") ? QStringLiteral("T") : QStringLiteral("C"), szoveg, szoveg});
  return q.Eof() ? -1 : DBTermeknev->findData(q.AsInteger(QStringLiteral("id")));
}

void TOsszetevokTetelForm::TermekkodCikkszamKereses(const QString& mezo) {
  QLineEdit* mezoEdit = mezo == QLatin1String("TERMEKKOD") ? TermekkodEdit : CikkszamEdit;
  const QString szoveg = mezoEdit->text().trimmed();
  if (szoveg.isEmpty())
    return;
  const int i = talalat(mezo, szoveg);
  if (i >= 0) {
    DBTermeknev->setCurrentIndex(i);
    MennyisegEdit->setFocus();
    return;
  }
  DBTermeknev->setCurrentIndex(-1);
  mezoEdit->setText(szoveg);
  (mezo == QLatin1String("TERMEKKOD") ? m_kodBelepeskor : m_cikkszamBelepeskor) = szoveg;
  mezoEdit->setFocus();
  FigyelmeztetoUzenet(mezo == QLatin1String("TERMEKKOD")
                          ? QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!")
                          : QStringLiteral("Ilyen cikkszám nem található a terméknyilvántartásban!"));
}

bool TOsszetevokTetelForm::Ellenorzesok() {
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    mezo->setFocus();
    return false;
  };
  if (valasztottTermek() == 0)
    return hiba(DBTermeknev, QStringLiteral("Kérem, válasszon ki egy összetevőt!"));
  if (MennyisegEdit->Ertek() == 0)
    return hiba(MennyisegEdit, QStringLiteral("Kérem, adja meg a mennyiséget!"));
  if (MennyisegEdit->Ertek() < 0)
    return hiba(MennyisegEdit, QStringLiteral("A mennyiség nem lehet negatív szám!"));
  if (MennyisegEdit->Ertek() > 99999999)
    return hiba(MennyisegEdit, QStringLiteral("A megadott szám túl nagy!"));
  if (FoTermekID > 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("with recursive alatta(termek) as (select ?::integer union "
                          "select s.altermekid from osszetevok s join alatta a on s.fotermekid=a.termek) "
                          "select 1 from alatta where termek=? limit 1"),
           {valasztottTermek(), FoTermekID});
    if (!q.Eof())
      return hiba(DBTermeknev, OsszetevoKorUzenet(DBTermeknev->currentText()));
  }
  return true;
}

bool TOsszetevokTetelForm::Adatmentes() {
  try {
    Lekerdezes q(MainConnection);
    const QVariantList ertekek{valasztottTermek(), MennyisegEdit->Ertek(), RaktarCombo->currentData().toInt()};
    if (TetelID > 0)
      q.ExecSQL(QStringLiteral("update temposszetevok set fotermekid=0,altermekid=?,mennyiseg=?,raktarid=? where id=?"),
                ertekek + QVariantList{TetelID});
    else
      q.ExecSQL(QStringLiteral("insert into temposszetevok (fotermekid,altermekid,mennyiseg,raktarid) "
                               "values (0,?,?,?)"),
                ertekek);
    return true;
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(
        QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
}

void TOsszetevokTetelForm::ActRendbenExecute() {
  RendbenBtn->setFocus();
  if (Ellenorzesok() && Adatmentes())
    done(QDialog::Accepted);
}
