#include "documents/gyariszammegadas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

// The texts of a mode.
struct TListaSzovegek {
  QString Cim;
  QString TobbesTargy;
  QString Egyes;
  QString Alany;
  QString Val;
  int Minimum;
};

TListaSzovegek szovegek(const QString& tipus) {
  if (tipus == QLatin1String("T"))
    return {QStringLiteral("Alternatív termékkódok"), QStringLiteral("termékkódokat"), QStringLiteral("termékkód"),
            QStringLiteral("Az alternatív termékkód"), QStringLiteral("termékkóddal"), 5};
  if (tipus == QLatin1String("C"))
    return {QStringLiteral("Alternatív cikkszámok"), QStringLiteral("cikkszámokat"), QStringLiteral("cikkszám"),
            QStringLiteral("Az alternatív cikkszám"), QStringLiteral("cikkszámmal"), 5};
  return {QStringLiteral("Gyári számok"), QStringLiteral("gyári számokat"), QStringLiteral("gyári szám"),
          QStringLiteral("A gyári szám"), QStringLiteral("gyári számmal"), 0};
}

constexpr int kMaximum = 30;

// The uniqueness setting of the mode; empty for serial numbers.
QString tiltasKulcs(const QString& tipus) {
  if (tipus == QLatin1String("T"))
    return QStringLiteral("Azonos termékkód tiltás");
  if (tipus == QLatin1String("C"))
    return QStringLiteral("Azonos cikkszám tiltás");
  return QString();
}

}  // namespace

QString TermekAzonositoMasikTermeke(const QString& ertek, const QString& tipus, int termekId) {
  if (ertek.trimmed().isEmpty())
    return QString();
  QStringList where;
  QStringList leiras;
  const QString oszlop = tipus == QLatin1String("T") ? QStringLiteral("t.termekkod") : QStringLiteral("t.cikkszam");
  TermekKodSzures(where, leiras, ertek.trimmed(), 1, oszlop, QStringLiteral("t.id"), QString());
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select t.id,t.megnevezes from termek t where t.id<>? ") + where.join(QLatin1Char(' ')) +
             QStringLiteral(" order by t.id limit 1"),
         {termekId});
  return q.Eof() ? QString() : q.AsString(QStringLiteral("megnevezes"));
}

TGyariszammegadasForm::TGyariszammegadasForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GyariszammegadasForm"));
  setWindowTitle(QStringLiteral("Gyári számok megadása"));
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  Label2 = new QLabel(this);
  fo->addWidget(Label2);
  auto* kozep = new QHBoxLayout;
  fo->addLayout(kozep, 1);
  auto* bal = new QVBoxLayout;
  kozep->addLayout(bal, 1);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->installEventFilter(this);
  bal->addWidget(Memo1, 1);
  InfoLabel = new QLabel(this);
  InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
  bal->addWidget(InfoLabel);
  GBGyariszam = new QGroupBox(QStringLiteral("Felajánlott gyári számok"), this);
  GBGyariszam->setObjectName(QStringLiteral("GBGyariszam"));
  auto* gb = new QVBoxLayout(GBGyariszam);
  KivalasztBtn = new QPushButton(QStringLiteral("<< &Hozzáad"), GBGyariszam);
  KivalasztBtn->setObjectName(QStringLiteral("KivalasztBtn"));
  ListBox1 = new QListWidget(GBGyariszam);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  gb->addWidget(KivalasztBtn);
  gb->addWidget(ListBox1, 1);
  kozep->addWidget(GBGyariszam, 1);
  auto* gombok = new QHBoxLayout;
  fo->addLayout(gombok);
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  gombok->addWidget(HelpBtn);
  gombok->addStretch(1);
  gombok->addWidget(RendbenBtn);
  gombok->addWidget(MegseBtn);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TGyariszammegadasForm::InfoFrissites);
  connect(KivalasztBtn, &QPushButton::clicked, this, &TGyariszammegadasForm::KivalasztBtnClick);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) { sorHozzaadas(e->text()); });
  connect(RendbenBtn, &QPushButton::clicked, this, &TGyariszammegadasForm::RendbenActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  const auto sugo = [this] {
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(ListaTipus == QLatin1String("G") ? QStringLiteral("gyariszam_megadas.htm")
                                                                   : QStringLiteral("termek_azonositok.htm"));
  };
  connect(HelpBtn, &QPushButton::clicked, this, sugo);
  new QShortcut(QKeySequence(Qt::Key_F1), this, sugo);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
}

QStringList TGyariszammegadasForm::Lista() const {
  QStringList l = Memo1->toPlainText().split(QLatin1Char('\n'));
  if (!l.isEmpty() && l.last().isEmpty())
    l.removeLast();
  return l;
}

void TGyariszammegadasForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!m_megnyitva)
    FormShow();
  m_megnyitva = true;
}

void TGyariszammegadasForm::FormShow() {
  const TListaSzovegek sz = szovegek(ListaTipus);
  setWindowTitle(sz.Cim + QStringLiteral(" megadása"));
  FejFelirat->setText(windowTitle());
  Label2->setText(QStringLiteral("Kérem, adja meg a ") + sz.TobbesTargy + QStringLiteral(" külön sorban:"));
  const bool gyariszam = ListaTipus == QLatin1String("G");
  GBGyariszam->setVisible(gyariszam);
  if (gyariszam) {
    QStringList felajanlott;
    GyariszamKeszletLista(felajanlott, TermekID, RaktarID, KiegeszitoAdat, Mennyiseg, QDate(), false);
    ListBox1->addItems(felajanlott);
    m_szukseges = std::abs(Mennyiseg);
  }
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  RendbenBtn->setAutoDefault(false);
  if (Foablak().EnterNavigacio)
    KivalasztBtn->setFocusPolicy(Qt::ClickFocus);
  InfoFrissites();
  adjustSize();
  if (!gyariszam)
    resize(layout()->minimumSize().width(), height());
  FormPozicioVisszaallitas(this);
  Memo1->setFocus();
}

void TGyariszammegadasForm::InfoFrissites() {
  const int megadva = static_cast<int>(Lista().size());
  if (ListaTipus != QLatin1String("G")) {
    InfoLabel->setText(QStringLiteral("(Eddig megadva: ") + QString::number(megadva) + QStringLiteral(" db)"));
    InfoLabel->setStyleSheet(QString());
    return;
  }
  InfoLabel->setText(QStringLiteral("(Szükséges: ") + QString::number(m_szukseges) +
                     QStringLiteral(" db, eddig megadva: ") + QString::number(megadva) + QStringLiteral(" db)"));
  InfoLabel->setStyleSheet(megadva == m_szukseges ? QStringLiteral("color: green") : QStringLiteral("color: red"));
}

bool TGyariszammegadasForm::eventFilter(QObject* o, QEvent* e) {
  if (o == Memo1 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
      Memo1->insertPlainText(QStringLiteral("\n"));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TGyariszammegadasForm::sorHozzaadas(const QString& ertek) {
  QStringList sorok = Lista();
  if (sorok.contains(ertek))
    return;
  sorok.removeAll(QString());
  sorok << ertek;
  Memo1->setPlainText(sorok.join(QLatin1Char('\n')));
}

void TGyariszammegadasForm::KivalasztBtnClick() {
  if (ListBox1->count() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Jelenleg nincs listából kiválasztható gyári szám!\rAdja meg a beviteli mezőben "
                                       "a gyári számokat!"));
    Memo1->setFocus();
    return;
  }
  for (QListWidgetItem* e : ListBox1->selectedItems())
    sorHozzaadas(e->text());
}

// Trims every line and drops the empty ones; stops at the first line that
// fails, leaving the cleaned lines before it and that line.
bool TGyariszammegadasForm::sorokEllenorzese(QStringList& sorok) {
  const TListaSzovegek sz = szovegek(ListaTipus);
  const bool azonosito = ListaTipus != QLatin1String("G");
  for (const QString& nyers : Lista()) {
    const QString s = nyers.trimmed();
    if (s.isEmpty())
      continue;
    sorok << s;
    QString hiba;
    if (azonosito && s.compare(KiegeszitoAdat.trimmed(), Qt::CaseInsensitive) == 0)
      hiba = sz.Alany + QStringLiteral(" nem lehet azonos az elsődleges ") + sz.Val + QLatin1Char('!');
    else if (s.size() < sz.Minimum)
      hiba = sz.Alany + QStringLiteral(" hossza legalább ") + QString::number(sz.Minimum) +
             QStringLiteral(" karakter kell legyen!\r(") + s + QLatin1Char(')');
    else if (s.size() > kMaximum)
      hiba = sz.Alany + QStringLiteral(" hossza maximum ") + QString::number(kMaximum) +
             QStringLiteral(" karakter lehet!\r(") + s + QLatin1Char(')');
    if (!hiba.isEmpty()) {
      FigyelmeztetoUzenet(hiba);
      return false;
    }
  }
  return true;
}

bool TGyariszammegadasForm::MemoEllenor() {
  const TListaSzovegek sz = szovegek(ListaTipus);
  QStringList sorok;
  const bool jo = sorokEllenorzese(sorok);
  Memo1->setPlainText(sorok.join(QLatin1Char('\n')));
  if (!jo)
    return false;
  for (int i = 0; i < sorok.size(); ++i)
    for (int j = 0; j < i; ++j)
      if (sorok[i].compare(sorok[j], Qt::CaseInsensitive) == 0) {
        FigyelmeztetoUzenet(QStringLiteral("A ") + sz.Egyes + QStringLiteral(" többször szerepel a felsorolásban!\r(") +
                            sorok[i] + QLatin1Char(')'));
        return false;
      }
  const QString kulcs = tiltasKulcs(ListaTipus);
  if (kulcs.isEmpty() || BeallitasOlvas(kulcs, QStringLiteral("0")) != QLatin1String("1"))
    return true;
  for (const QString& s : sorok) {
    const QString masik = TermekAzonositoMasikTermeke(s, ListaTipus, TermekID);
    if (!masik.isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("A megadott ") + sz.Egyes + QStringLiteral(" (") + s +
                          QStringLiteral(") már hozzá van rendelve egy másik termékhez:\r") + masik);
      return false;
    }
  }
  return true;
}

void TGyariszammegadasForm::RendbenActExecute() {
  Memo1->setEnabled(false);
  const bool jo = MemoEllenor();
  Memo1->setEnabled(true);
  Memo1->setFocus();
  if (!jo)
    return;
  if (ListaTipus == QLatin1String("G")) {
    const int megadva = static_cast<int>(Lista().size());
    const bool kerdez = megadva == 0 && BeallitasOlvas(QStringLiteral("Gyári szám kezelése"), QStringLiteral("OPC")) ==
                                            QLatin1String("OPC_KERDEZ");
    if (kerdez && IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem szeretne megadni gyári számokat?"),
                                QStringLiteral("Figyelmeztetés"))) {
      FormPozicioMegjegyzes(this);
      accept();
      return;
    }
    if (megadva < m_szukseges) {
      FigyelmeztetoUzenet(QStringLiteral("Még ") + QString::number(m_szukseges - megadva) +
                          QStringLiteral(" db gyári szám megadása szükséges!"));
      return;
    }
    if (megadva > m_szukseges) {
      FigyelmeztetoUzenet(QString::number(megadva - m_szukseges) +
                          QStringLiteral(" darabbal több gyári számot adott meg, mint ami szükséges!"));
      return;
    }
  }
  FormPozicioMegjegyzes(this);
  accept();
}
