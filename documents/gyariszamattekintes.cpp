#include "documents/gyariszamattekintes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

TGyariszamInfoForm::TGyariszamInfoForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GyariszamInfoForm"));
  auto* fo = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, fo);
  auto* termek = new QGroupBox(QStringLiteral("Termék neve, adatai"), this);
  auto* termekSorok = new QFormLayout(termek);
  TermekNev = new QLabel(termek);
  TermekNev->setObjectName(QStringLiteral("TermekNev"));
  TermekNev->setWordWrap(true);
  QFont vastag = TermekNev->font();
  vastag.setBold(true);
  TermekNev->setFont(vastag);
  termekSorok->addRow(TermekNev);
  auto* adatok = new QHBoxLayout;
  const auto adat = [&](const QString& felirat, const char* nev) {
    auto* cimke = new QLabel(termek);
    cimke->setObjectName(QString::fromLatin1(nev));
    cimke->setTextInteractionFlags(Qt::TextSelectableByMouse);
    adatok->addWidget(new QLabel(felirat, termek));
    adatok->addWidget(cimke);
    adatok->addSpacing(16);
    return cimke;
  };
  Sorszam = adat(QStringLiteral("Sorszám:"), "Sorszam");
  Termekkod = adat(QStringLiteral("Termékkód:"), "Termekkod");
  Cikkszam = adat(QStringLiteral("Cikkszám:"), "Cikkszam");
  adatok->addStretch();
  termekSorok->addRow(adatok);
  fo->addWidget(termek);

  ListaCsoport = new QGroupBox(this);
  ListaCsoport->setObjectName(QStringLiteral("ListaCsoport"));
  auto* lista = new QVBoxLayout(ListaCsoport);
  auto* valasztok = new QHBoxLayout;
  RaktarCimke = new QLabel(QStringLiteral("Raktár:"), ListaCsoport);
  DBComboRaktar = new QComboBox(ListaCsoport);
  DBComboRaktar->setObjectName(QStringLiteral("DBComboRaktar"));
  DBComboRaktar->setMinimumContentsLength(18);
  RaktarCimke->setBuddy(DBComboRaktar);
  SzuresModCombo = new QComboBox(ListaCsoport);
  SzuresModCombo->setObjectName(QStringLiteral("SzuresModCombo"));
  valasztok->addWidget(RaktarCimke);
  valasztok->addWidget(DBComboRaktar);
  valasztok->addWidget(SzuresModCombo, 1);
  lista->addLayout(valasztok);
  Memo1 = new QPlainTextEdit(ListaCsoport);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  lista->addWidget(Memo1, 1);
  fo->addWidget(ListaCsoport, 1);

  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  BezarasBtn = KepesGomb(this, QStringLiteral("BezarasBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  BezarasBtn->setAutoDefault(false);
  gombok->addWidget(BezarasBtn);
  fo->addLayout(gombok);
  connect(BezarasBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(DBComboRaktar, &QComboBox::currentIndexChanged, this, [this] {
    if (m_betoltve)
      GenerateQuery();
  });
  connect(SzuresModCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (m_betoltve)
      GenerateQuery();
  });
}

void TGyariszamInfoForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_betoltve)
    return;
  resize(std::max(width(), 600), std::max(height(), 460));
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 540);
  AblakSzinezes(this);
  const QString cim = LOTNezet ? QStringLiteral("LOT azonosítók áttekintése") : QStringLiteral("Gyári számok áttekintése");
  setWindowTitle(cim);
  AblakFejFelirat->setText(cim + (KeszletDatum.isValid()
                                      ? QStringLiteral(" (") + KeszletDatum.toString(QStringLiteral("yyyy.MM.dd.")) +
                                            QLatin1Char(')')
                                      : QString()));
  SzuresModCombo->clear();
  SzuresModCombo->addItems(LOTNezet ? QStringList{QStringLiteral("Készleten lévő LOT azonosítók"),
                                                  QStringLiteral("Összes LOT azonosító megjelenítése")}
                                    : QStringList{QStringLiteral("Készleten lévő gyári számok"),
                                                  QStringLiteral("Összes gyári szám megjelenítése")});
  const bool tobbRaktar = TobbRaktarVan(true);
  RaktarCimke->setVisible(tobbRaktar);
  DBComboRaktar->setVisible(tobbRaktar);
  DBComboRaktar->clear();
  DBComboRaktar->addItem(QStringLiteral("Összes raktár"), 0);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes from raktar where torolt is null order by megnevezes"));
  for (; !q.Eof(); q.Next())
    DBComboRaktar->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
  DBComboRaktar->setCurrentIndex(std::max(0, DBComboRaktar->findData(tobbRaktar ? RaktarID : 0)));
  q.Open(QStringLiteral("select id,megnevezes,termekkod,cikkszam from termek where id=?"), {TermekID});
  if (q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a terméket egy másik felhasználó törölte a rendszerből!"));
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  TermekNev->setText(q.AsString(QStringLiteral("megnevezes")));
  TermekNev->setToolTip(TermekNev->text());
  Sorszam->setText(QString::number(TermekID));
  Termekkod->setText(q.AsString(QStringLiteral("termekkod")));
  Cikkszam->setText(q.AsString(QStringLiteral("cikkszam")));
  GenerateQuery();
  m_betoltve = true;
  (tobbRaktar ? static_cast<QWidget*>(DBComboRaktar) : SzuresModCombo)->setFocus();
}

void TGyariszamInfoForm::GenerateQuery() {
  const int raktar = DBComboRaktar->isHidden() ? 0 : DBComboRaktar->currentData().toInt();
  const bool osszes = SzuresModCombo->currentIndex() == 1;
  QStringList lista;
  if (LOTNezet)
    LOTKeszletLista(lista, QString(), 0, TermekID, raktar, QString(), KeszletDatum, osszes, true, false);
  else
    GyariszamKeszletLista(lista, TermekID, raktar, QString(), 0, KeszletDatum, osszes);
  Memo1->setPlainText(lista.join(QLatin1Char('\n')));
  Memo1->moveCursor(QTextCursor::Start);
  ListaCsoport->setTitle((LOTNezet ? QStringLiteral("LOT azonosítók listája (") : QStringLiteral("Gyári számok listája (")) +
                         QString::number(lista.size()) + QStringLiteral(" db)"));
}

void TGyariszamInfoForm::done(int r) {
  AblakMeretMentes(this);
  QDialog::done(r);
}

void GyariszamInfoMegnyitasa(int termekId, int raktarId, const QDate& keszletDatum, bool lot) {
  TGyariszamInfoForm ablak;
  ablak.TermekID = termekId;
  ablak.RaktarID = raktarId;
  ablak.KeszletDatum = keszletDatum;
  ablak.LOTNezet = lot;
  ModalMutat(&ablak);
}
