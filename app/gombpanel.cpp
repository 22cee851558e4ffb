/*
 * Builds the button panel from the command table: each "GombPanel" entry becomes a tool button
 * with a shortcut label beneath it. The command name is the key that ties everything together: it
 * finds the picture, the button and the label, and a click passes it to FoParancsFuttatas, which
 * checks the rights.
 */
#include "app/gombpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "app/foparancsok.h"
#include "session/keptar.h"

namespace {

const int kOszlopok = 3;

// Picture of each button in the picture store.
QString gombKep(const QString& nev) {
  // A button missing from this table gets an empty picture name, so a new panel command needs an
  // entry here.
  static const QHash<QString, QString> kepek = {
      {QStringLiteral("PartnerekBtn"), QStringLiteral("Partnerek")},
      {QStringLiteral("TermekekBtn"), QStringLiteral("Termekek")},
      {QStringLiteral("ErtekesitesBtn"), QStringLiteral("Ertekesites")},
      {QStringLiteral("BevetelezesBtn"), QStringLiteral("bevetelezes")},
      {QStringLiteral("UjBizonylatBtn"), QStringLiteral("UjBizonylat")},
      {QStringLiteral("LeltarBtn"), QStringLiteral("Leltar")},
      {QStringLiteral("KimutatBtn"), QStringLiteral("ForgalmiKimut")},
      {QStringLiteral("HazipenztarBtn"), QStringLiteral("safe")},
      {QStringLiteral("TorzsBtn"), QStringLiteral("TorzsKarb")},
      {QStringLiteral("BeallBtn"), QStringLiteral("beallitasok")},
      {QStringLiteral("KilepBtn"), QStringLiteral("Kilep")},
  };
  return kepek.value(nev);
}

// "[ Alt+X ]" from the "&" of the caption; "Kilépés" has Esc.
QString gyorsbillentyuSzoveg(const QString& felirat) {
  // "Be&vétel" gives "[ Alt+V ]". A caption with no "&", or with one as its last character, falls
  // to Esc.
  const int i = felirat.indexOf(QLatin1Char('&'));
  if (i < 0 || i + 1 >= felirat.size())
    return QStringLiteral("[ Esc ]");
  return QStringLiteral("[ Alt+") + felirat.at(i + 1).toUpper() + QStringLiteral(" ]");
}

}  // namespace

TGombPanel::TGombPanel(QWidget* szulo) : QFrame(szulo) {
  setObjectName(QStringLiteral("GombPanel"));
  auto* racs = new QGridLayout(this);
  racs->setContentsMargins(6, 6, 6, 6);
  racs->setHorizontalSpacing(6);
  racs->setVerticalSpacing(0);
  int i = 0;
  for (const TFoParancs& c : FoParancsok()) {
    if (c.Hely != QLatin1String("GombPanel"))
      continue;
    auto* gomb = new QToolButton(this);
    gomb->setObjectName(c.Nev);
    gomb->setText(c.Felirat);
    gomb->setFixedSize(88, 70);
    gomb->setIcon(TKepTarForm::Ikon(gombKep(c.Nev)));
    gomb->setIconSize(QSize(32, 32));
    gomb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The click handler keeps its own copy of the name and does not depend on the loop's
    // reference.
    const QString nev = c.Nev;
    connect(gomb, &QToolButton::clicked, this, [nev] { FoParancsFuttatas(nev); });
    auto* cimke = new QLabel(gyorsbillentyuSzoveg(c.Felirat), this);
    cimke->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Each button takes two grid rows, the lower for its label: with three columns, i = 4 puts the
    // button in row 2, column 1 and the label in row 3.
    racs->addWidget(gomb, (i / kOszlopok) * 2, i % kOszlopok, Qt::AlignHCenter);
    racs->addWidget(cimke, (i / kOszlopok) * 2 + 1, i % kOszlopok);
    m_gombok.insert(c.Nev, gomb);
    m_cimkek.insert(c.Nev, cimke);
    ++i;
  }
  // The empty row after the last one takes the spare height, which keeps the buttons together at
  // the top.
  racs->setRowStretch(racs->rowCount(), 1);
  EngedelyezesFrissites();
}

QToolButton* TGombPanel::Gomb(const QString& nev) const { return m_gombok.value(nev); }

QLabel* TGombPanel::Gyorsbillentyu(const QString& nev) const { return m_cimkek.value(nev); }

void TGombPanel::GombLathatosag(const QString& nev, bool lathato) {
  // The name must belong to a button of this panel: value() returns null for others, and the
  // pointer is used unchecked.
  m_gombok.value(nev)->setVisible(lathato);
  m_cimkek.value(nev)->setVisible(lathato);
}

// Work installed after the panel was built has no effect on its button until this runs again.
void TGombPanel::EngedelyezesFrissites() {
  for (auto it = m_gombok.cbegin(); it != m_gombok.cend(); ++it)
    ParancsEngedelyezes(it.value(), it.key());
}
