#include "settings/emailsablon.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/smtp/levelkuldes.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "settings/levelformazo.h"
#include "settings/levelszoveg.h"

namespace {

const std::pair<const char*, const char*> kMakrok[] = {
    {"Aktuális dátum", "#MAKRO.DATUM"},
    {"Aktuális dátum és idő", "#MAKRO.RENDSZERIDO"},
    {"Bizonylat sorszáma", "#MAKRO.BIZONYLATSZAM"},
    {"Cég neve", "#MAKRO.CEGNEV"},
    {"Címzett (kapcsolattartó) neve", "#MAKRO.CIMZETT"},
    {"Felhasználó neve", "#MAKRO.FELHASZNALO"},
    {"Fizetendő végösszeg", "#MAKRO.FIZETENDO"},
    {"Fizetési határidő", "#MAKRO.FIZHATARIDO"},
    {"Fizetési mód", "#MAKRO.FIZMOD"},
};

const QString kAlapKulcs = QStringLiteral("Emailsablon ");
const QString kMentve = QStringLiteral("A kívánt beállítás elmentésre került!");
// The BUILDNO a template list's item was read with.
constexpr int kSablonBuildnoSzerep = Qt::UserRole + 1;

int valasztott(const QComboBox* lista) { return lista->currentData().toInt(); }

// The chosen template, or the message that one is needed.
bool valasztottKell(QComboBox* lista) {
  if (valasztott(lista) > 0)
    return true;
  if (lista->count() > 1) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt válasszon ki egy sablont!"));
    lista->setFocus();
  } else {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt rögzítsen egy sablont!"));
  }
  return false;
}

bool szerkesztes(int sablonId, int masolandoId, QWidget* szulo) {
  TEmailSablonSzerkForm ablak(false, sablonId, masolandoId, szulo);
  if (ablak.Hianyzik)
    return false;
  return ModalMutat(&ablak) == QDialog::Accepted;
}

bool helynekVanAlapja(const QString& hely) {
  return BeallitasOlvas(kAlapKulcs + hely, QStringLiteral("0")).toInt() > 0;
}

}  // namespace

TEmailSablonSzerkForm::TEmailSablonSzerkForm(bool alairasMod, int sablonId, int masolandoId, QWidget* parent)
    : QDialog(parent), m_alairasMod(alairasMod), m_sablonId(alairasMod ? 0 : sablonId) {
  setObjectName(QStringLiteral("EmailSablonSzerkForm"));
  setSizeGripEnabled(true);
  auto* fo = new QVBoxLayout(this);
  auto* urlap = new QFormLayout;
  NevEdit = new QLineEdit(this);
  NevEdit->setObjectName(QStringLiteral("NevEdit"));
  NevEdit->setMaxLength(50);
  TargyEdit = new QLineEdit(this);
  TargyEdit->setObjectName(QStringLiteral("TargyEdit"));
  TargyEdit->setMaxLength(255);
  TargyEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  urlap->addRow(QStringLiteral("Megnevezés:"), NevEdit);
  urlap->addRow(QStringLiteral("Tárgy:"), TargyEdit);
  fo->addLayout(urlap);
  Szoveg = new QTextEdit(this);
  Szoveg->setObjectName(QStringLiteral("Szoveg"));
  Szoveg->setContextMenuPolicy(Qt::CustomContextMenu);
  FormazoSav = new TLevelFormazoSav(Szoveg, this);
  fo->addWidget(FormazoSav);
  fo->addWidget(Szoveg, 1);
  QPushButton* tmp = nullptr;
  MentesMegseSor(this, fo, tmp, MegseBtn);
  RendbenBtn = tmp;
  RendbenBtn->setText(QStringLiteral("Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TEmailSablonSzerkForm::RendbenBtnClick);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenBtnClick(); });
  connect(TargyEdit, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& p) { makroMenu(TargyEdit, p); });
  connect(Szoveg, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& p) { makroMenu(Szoveg, p); });
  connect(Szoveg->document(), &QTextDocument::contentsChange, this, [this](int, int, int hozzaadott) {
    if (hozzaadott > 0)
      LinkFelismerese(*Szoveg->document());
  });

  if (alairasMod) {
    setWindowTitle(QStringLiteral("Aláírás sablon beállítása"));
    for (QWidget* w : {static_cast<QWidget*>(NevEdit), static_cast<QWidget*>(TargyEdit)}) {
      w->hide();
      urlap->labelForField(w)->hide();
    }
    return;
  }
  const int forras = sablonId > 0 ? sablonId : masolandoId;
  setWindowTitle(sablonId > 0 ? QStringLiteral("Sablon módosítása") : QStringLiteral("Új sablon rögzítése"));
  if (forras <= 0) {
    AlapStilusBetoltese(Szoveg);
    return;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes, targy, szoveg, buildno from emailsablon where id=?"), {forras});
  if (q.Eof()) {
    if (sablonId > 0) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a sablont egy másik felhasználó törölte a rendszerből!"));
      Hianyzik = true;
    } else {
      AlapStilusBetoltese(Szoveg);
    }
    return;
  }
  NevEdit->setText(q.AsString(QStringLiteral("megnevezes")));
  TargyEdit->setText(q.AsString(QStringLiteral("targy")));
  AlapStilusBetoltese(Szoveg);
  RTFBetoltes(*Szoveg->document(), q.AsString(QStringLiteral("szoveg")).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  m_buildno = q.AsInteger(QStringLiteral("buildno"));
}

void TEmailSablonSzerkForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous())
    return;
  AblakSzinezes(this);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 600, 420);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  if (m_alairasMod) {
    if (!Alairas.isEmpty())
      RTFBetoltes(*Szoveg->document(), Alairas);
    else
      AlapStilusBetoltese(Szoveg);
    Szoveg->setFocus();
  } else {
    NevEdit->setFocus();
  }
  FormazoSav->Frissites();
}

void TEmailSablonSzerkForm::makroMenu(QWidget* hol, const QPoint& pont) {
  QMenu m(this);
  m.addSection(QStringLiteral("Makró beillesztése:"));
  for (const auto& [felirat, makro] : kMakrok) {
    const QString mit = QString::fromLatin1(makro);
    m.addAction(QString::fromUtf8(felirat), this, [this, hol, mit] {
      hol->setFocus();
      MakroBeszuras(mit);
    });
  }
  m.exec(hol->mapToGlobal(pont));
}

void TEmailSablonSzerkForm::MakroBeszuras(const QString& makro) {
  if (TargyEdit->hasFocus())
    TargyEdit->insert(makro);
  else
    Szoveg->textCursor().insertText(makro);
}

bool TEmailSablonSzerkForm::EllenorzesOk() {
  if (m_alairasMod)
    return true;
  NevEdit->setText(EgySoros(NevEdit->text()));
  TargyEdit->setText(EgySoros(TargyEdit->text()));
  if (NevEdit->text().trimmed().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a sablon nevét!"));
    NevEdit->setFocus();
    return false;
  }
  if (Szoveg->toPlainText().trimmed().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a sablon szövegét!"));
    Szoveg->setFocus();
    return false;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from emailsablon where id<>? and megnevezes=?"),
         {m_sablonId, NevEdit->text().trimmed()});
  if (q.AsInteger(QStringLiteral("db")) > 0) {
    FigyelmeztetoUzenet(QStringLiteral("Ilyen nevű sablon megnevezés már szerepel a nyilvántartásban!"));
    NevEdit->setFocus();
    return false;
  }
  return true;
}

// An edited template is written only over the version it was read as.
bool TEmailSablonSzerkForm::mentes() {
  const QString rtf = RTFMentes(*Szoveg->document());
  if (m_alairasMod) {
    Alairas = rtf;
    return true;
  }
  const QString nev = NevEdit->text().trimmed();
  const QVariant targy = TargyEdit->text().isEmpty() ? QVariant() : QVariant(TargyEdit->text());
  try {
    Lekerdezes q(MainConnection);
    if (m_sablonId <= 0) {
      q.ExecSQL(QStringLiteral("insert into emailsablon (megnevezes,targy,szoveg,buildno) values (?,?,?,0)"),
                {nev, targy, rtf});
      return true;
    }
    if (q.ExecSQL(QStringLiteral("update emailsablon set megnevezes=?,targy=?,szoveg=?,buildno=buildno+1 where id=? "
                                 "and buildno=?"),
                  {nev, targy, rtf, m_sablonId, m_buildno}) == 1)
      return true;
    FigyelmeztetoUzenet(BuildnoLekerdezes(MainConnection, m_sablonId, QStringLiteral("emailsablon")) < 0
                            ? QStringLiteral("Ezt a sablont egy másik felhasználó kitörölte, így a mentés nem lehetséges!")
                            : QStringLiteral("A sablon adatait egy másik felhasználó módosította, így a mentés nem "
                                             "lehetséges!"));
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
  }
  return false;
}

void TEmailSablonSzerkForm::RendbenBtnClick() {
  LinkFelismerese(*Szoveg->document());
  RendbenBtn->setFocus();
  // A template is stored with its right as the save runs; the signature
  // goes back to its opener.
  const TIrasJog jog = m_alairasMod ? TIrasJog{{}, true}
                                    : TIrasJog{{m_sablonId == 0 ? QStringLiteral("MEGJEGYSABLON_UJ")
                                                                : QStringLiteral("MEGJEGYSABLON_MODOSIT")}};
  if (IrasJogEllenorzes(jog) && EllenorzesOk() && mentes())
    accept();
}

bool AlairasSzerkesztes(QString& alairas, QWidget* szulo) {
  TEmailSablonSzerkForm ablak(true, 0, 0, szulo);
  ablak.Alairas = alairas;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  alairas = ablak.Alairas;
  return true;
}

void SablonListaBetoltes(QComboBox* lista, int valasztott) {
  lista->clear();
  lista->addItem(QStringLiteral("<Sablon kiválasztása>"), 0);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id, megnevezes, buildno from emailsablon order by megnevezes"));
  for (; !q.Eof(); q.Next()) {
    lista->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
    lista->setItemData(lista->count() - 1, q.AsInteger(QStringLiteral("buildno")), kSablonBuildnoSzerep);
  }
  lista->setCurrentIndex(qMax(0, lista->findData(valasztott)));
}

// Only the template as listed; with it goes its place's default.
bool SablonTorles(QComboBox* lista, const QString& hely) {
  const int id = valasztott(lista);
  const int buildno = lista->currentData(kSablonBuildnoSzerep).toInt();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné a(z) ") + lista->currentText() +
                         QStringLiteral(" nevű sablont?"),
                     QStringLiteral("Törlés")))
    return false;
  TListazottModositas m;
  m.Torles = true;
  m.Munka = [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from beallitasok where cim=? and ertek=?"), {kAlapKulcs + hely, QString::number(id)});
  };
  m.Hiba = QStringLiteral("A sablon törlése nem sikerült!");
  const TListazottEredmeny e = ListazottSorModositas(QStringLiteral("emailsablon"), id, buildno, m);
  if (!e.Kesz())
    FigyelmeztetoUzenet(e.Uzenet);
  return e.Kesz();
}

bool SablonAlapertelmezett(QComboBox* lista, const QString& hely) {
  if (!BeallitasIr(kAlapKulcs + hely, QString::number(valasztott(lista))))
    return false;
  TajekoztatoUzenet(kMentve);
  return true;
}

bool SablonAlapertelmezettTorles(const QString& hely) {
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy megszünteti a menüponthoz (") + hely +
                         QStringLiteral(") tartozó sablon hozzárendelését?"),
                     QStringLiteral("Figyelem")))
    return false;
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("delete from beallitasok where cim=?"), {kAlapKulcs + hely});
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A beállítás eltávolítása nem sikerült!"));
    return false;
  }
  TajekoztatoUzenet(kMentve);
  return true;
}

void SablonMenuFeltoltes(QMenu* menu, QComboBox* lista, const QString& hely, QWidget* szulo,
                         std::function<void(bool modositott)> utana) {
  menu->clear();
  const auto elem = [&](const QString& felirat, const char* jog, bool valasztottKellE, std::function<bool()> munka,
                        bool modositas) {
    menu->addAction(felirat, szulo, [=] {
      if (!JogosultsagEllenorzes(QString::fromLatin1(jog)))
        return;
      if (valasztottKellE && !valasztottKell(lista))
        return;
      if (munka())
        utana(modositas);
    });
  };
  elem(QStringLiteral("Új sablon rögzítése"), "MEGJEGYSABLON_UJ", false, [=] { return szerkesztes(0, 0, szulo); }, false);
  elem(QStringLiteral("Kiválasztott sablon módosítása"), "MEGJEGYSABLON_MODOSIT", true,
       [=] { return szerkesztes(valasztott(lista), 0, szulo); }, true);
  elem(QStringLiteral("Kiválasztott sablon másolása"), "MEGJEGYSABLON_UJ", true,
       [=] { return szerkesztes(0, valasztott(lista), szulo); }, false);
  elem(QStringLiteral("Kiválasztott sablon törlése"), "MEGJEGYSABLON_TOROL", true,
       [=] { return SablonTorles(lista, hely); }, false);
  menu->addSeparator();
  elem(QStringLiteral("Kiválasztott sablon legyen alapértelmezett (Hely: ") + hely + QLatin1Char(')'),
       "MEGJEGYSABLON_MODOSIT", true, [=] { return SablonAlapertelmezett(lista, hely); }, false);
  if (helynekVanAlapja(hely))
    elem(QStringLiteral("Ne legyen alapértelmezett sablon itt (Hely: ") + hely + QLatin1Char(')'),
         "MEGJEGYSABLON_MODOSIT", false, [=] { return SablonAlapertelmezettTorles(hely); }, false);
}
