#include "common/etikettlap.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "platform/registry/registry.h"

namespace {

const QString kNyomtatas = QStringLiteral("Nyomtatás");

// A whole number of the registry within its range, else the default.
int tartomanyban(const QString& nev, int alap, int tol, int ig) {
  bool ok = false;
  const int v = RegistryOlvas(true, kNyomtatas, nev, QString::number(alap)).trimmed().toInt(&ok);
  return ok && v >= tol && v <= ig ? v : alap;
}

QSpinBox* egesz(QWidget* szulo, const QString& nev, int tol, int ig) {
  auto* mezo = new QSpinBox(szulo);
  mezo->setObjectName(nev);
  mezo->setRange(tol, ig);
  return mezo;
}

QDoubleSpinBox* tizedes(QWidget* szulo, const QString& nev, double tol) {
  auto* mezo = new QDoubleSpinBox(szulo);
  mezo->setObjectName(nev);
  mezo->setDecimals(1);
  mezo->setRange(tol, 999);
  mezo->setSuffix(QStringLiteral(" mm"));
  return mezo;
}

int ezred(double mm) { return static_cast<int>(std::lround(mm * 1000)); }

}  // namespace

int TEtikettLap::EtikettMagassag() const { return Sorok > 0 ? (Hosszusag - MargoFelso - MargoAlso) / Sorok : 0; }

int TEtikettLap::EtikettSzelesseg() const { return Oszlopok > 0 ? (Szelesseg - MargoBal - MargoJobb) / Oszlopok : 0; }

int TEtikettLap::ElsoPozicio() const { return (ElsoOszlop - 1) * Sorok + ElsoSor; }

int TEtikettLap::SzovegSzelesseg() const { return EtikettSzelesseg() - 1000 - EtikettMargoBal - EtikettMargoJobb; }

int TEtikettLap::SzovegMagassag() const { return EtikettMagassag() - 1000 - EtikettMargoFelso - EtikettMargoAlso; }

std::unique_ptr<Riport> EtikettRiport(const TEtikettLap& lap, int darab, const TEtikettElhelyezes& elhelyezes) {
  auto riport = std::make_unique<Riport>();
  riport->EgyediPapir = QSizeF(Mm(lap.Szelesseg), Mm(lap.Hosszusag));
  riport->MargoFelso = Mm(lap.MargoFelso);
  riport->MargoAlso = Mm(lap.MargoAlso);
  riport->MargoBal = Mm(lap.MargoBal);
  riport->MargoJobb = Mm(lap.MargoJobb);
  QStringList mezok{QStringLiteral("LAP")};
  for (int c = 1; c <= lap.Oszlopok; ++c)
    mezok << QStringLiteral("E") + QString::number(c);
  auto adatok = std::make_shared<RiportAdatok>(mezok);
  const int lapon = lap.Oszlopok * lap.Sorok;
  const int ures = lap.ElsoPozicio() - 1;
  const int lapok = std::max(1, (ures + darab + lapon - 1) / lapon);
  for (int l = 0; l < lapok; ++l)
    for (int sor = 0; sor < lap.Sorok; ++sor) {
      QVariantList ertekek{l};
      for (int c = 0; c < lap.Oszlopok; ++c) {
        const int etikett = l * lapon + c * lap.Sorok + sor - ures;
        ertekek << (etikett >= 0 && etikett < darab ? QVariant(etikett) : QVariant());
      }
      adatok->Hozzaad(ertekek);
    }
  riport->Adatok = adatok;
  riport->CsoportHozzaadas(QStringLiteral("LAP")).ujOldal = true;
  riport->Reszlet.magassag = Mm(lap.EtikettMagassag());
  for (int c = 0; c < lap.Oszlopok; ++c)
    elhelyezes(riport->Reszlet, Mm(c * lap.EtikettSzelesseg()), mezok[c + 1]);
  return riport;
}

std::unique_ptr<Riport> EtikettRiport(const TEtikettLap& lap, const QStringList& szovegek) {
  return EtikettRiport(lap, static_cast<int>(szovegek.size()), [&lap, szovegek](RiportSav& sav, double bal, const QString& mezo) {
    const QRectF hely(bal + Mm(lap.EtikettMargoBal), Mm(lap.EtikettMargoFelso), Mm(lap.SzovegSzelesseg()),
                      Mm(lap.SzovegMagassag()));
    sav.Kifejezes(hely, [szovegek, mezo](const RiportKornyezet& k) {
         const QVariant i = k.Mezo(mezo);
         return i.isNull() ? QString() : szovegek.value(i.toInt());
       })
        .Nev(QStringLiteral("Etikett"))
        .Sortores();
  });
}

TEtikettLapMezok::TEtikettLapMezok(const QString& ertekElotag, double minSzelesseg, double minHosszusag, QWidget* parent)
    : QWidget(parent), m_elotag(ertekElotag) {
  lapszelesseg = tizedes(this, QStringLiteral("lapszelesseg"), minSzelesseg);
  laphosszusag = tizedes(this, QStringLiteral("laphosszusag"), minHosszusag);
  lapmargofelso = egesz(this, QStringLiteral("lapmargofelso"), 0, 50);
  lapmargoalso = egesz(this, QStringLiteral("lapmargoalso"), 0, 50);
  lapmargobal = egesz(this, QStringLiteral("lapmargobal"), 0, 50);
  lapmargojobb = egesz(this, QStringLiteral("lapmargojobb"), 0, 50);
  oszlopok = egesz(this, QStringLiteral("oszlopok"), 1, 9);
  sorok = egesz(this, QStringLiteral("sorok"), 1, 50);
  etikettmargofelso = egesz(this, QStringLiteral("etikettmargofelso"), 0, 10);
  etikettmargoalso = egesz(this, QStringLiteral("etikettmargoalso"), 0, 10);
  etikettmargobal = egesz(this, QStringLiteral("etikettmargobal"), 0, 10);
  etikettmargojobb = egesz(this, QStringLiteral("etikettmargojobb"), 0, 10);
  elsopozoszlop = egesz(this, QStringLiteral("elsopozoszlop"), 1, 9);
  elsopozsor = egesz(this, QStringLiteral("elsopozsor"), 1, 50);
  connect(oszlopok, &QSpinBox::valueChanged, elsopozoszlop, [this](int n) { elsopozoszlop->setMaximum(n); });
  connect(sorok, &QSpinBox::valueChanged, elsopozsor, [this](int n) { elsopozsor->setMaximum(n); });

  auto* racs = new QGridLayout(this);
  racs->setContentsMargins(0, 0, 0, 0);
  const auto doboz = [this, racs](const QString& cim, int sor, int oszlop,
                                  std::initializer_list<std::pair<const char*, QWidget*>> mezok) {
    auto* d = new QGroupBox(cim, this);
    auto* g = new QGridLayout(d);
    int i = 0;
    for (const auto& [felirat, mezo] : mezok) {
      auto* cimke = new QLabel(QString::fromUtf8(felirat), d);
      cimke->setBuddy(mezo);
      g->addWidget(cimke, i, 0);
      g->addWidget(mezo, i++, 1);
    }
    racs->addWidget(d, sor, oszlop);
  };
  doboz(QStringLiteral("Lapméret:"), 0, 0, {{"Szélesség:", lapszelesseg}, {"Hosszúság:", laphosszusag}});
  doboz(QStringLiteral("Lap margók (mm):"), 0, 1,
        {{"Felső:", lapmargofelso}, {"Alsó:", lapmargoalso}, {"Bal:", lapmargobal}, {"Jobb:", lapmargojobb}});
  doboz(QStringLiteral("Etikettek:"), 1, 0, {{"Oszlopok száma:", oszlopok}, {"Sorok száma:", sorok}});
  doboz(QStringLiteral("Etikett margók (mm):"), 1, 1,
        {{"Felső:", etikettmargofelso}, {"Alsó:", etikettmargoalso}, {"Bal:", etikettmargobal}, {"Jobb:", etikettmargojobb}});
  doboz(QStringLiteral("Első pozíció helye:"), 2, 0, {{"Oszlop:", elsopozoszlop}, {"Sor:", elsopozsor}});
}

void TEtikettLapMezok::Betoltes() {
  const auto ertek = [this](const char* nev, int alap, int tol, int ig) {
    return tartomanyban(m_elotag + QString::fromUtf8(nev), alap, tol, ig);
  };
  lapszelesseg->setValue(ertek("lapméret_szélesség", 2100, ezred(lapszelesseg->minimum()) / 100, 9990) / 10.0);
  laphosszusag->setValue(ertek("lapméret_hosszúság", 2970, ezred(laphosszusag->minimum()) / 100, 9990) / 10.0);
  lapmargofelso->setValue(ertek("lapmargofelso", 0, 0, 50));
  lapmargoalso->setValue(ertek("lapmargoalso", 0, 0, 50));
  lapmargobal->setValue(ertek("lapmargobal", 0, 0, 50));
  lapmargojobb->setValue(ertek("lapmargojobb", 0, 0, 50));
  oszlopok->setValue(ertek("oszlopok", 3, 1, 9));
  sorok->setValue(ertek("sorok", 8, 1, 50));
  etikettmargofelso->setValue(ertek("margofelso", 6, 0, 10));
  etikettmargoalso->setValue(ertek("margoalso", 6, 0, 10));
  etikettmargobal->setValue(ertek("margobal", 6, 0, 10));
  etikettmargojobb->setValue(ertek("margojobb", 6, 0, 10));
  elsopozoszlop->setMaximum(oszlopok->value());
  elsopozsor->setMaximum(sorok->value());
  elsopozoszlop->setValue(ertek("elsooszlop", 1, 1, oszlopok->value()));
  elsopozsor->setValue(ertek("elsosor", 1, 1, sorok->value()));
}

void TEtikettLapMezok::Mentes() {
  if (laphosszusag->value() - lapmargofelso->value() - lapmargoalso->value() <= 0) {
    lapmargofelso->setValue(0);
    lapmargoalso->setValue(0);
  }
  const auto ir = [this](const char* nev, int ertek) {
    RegistryIr(true, kNyomtatas, m_elotag + QString::fromUtf8(nev), QString::number(ertek));
  };
  ir("lapméret_szélesség", static_cast<int>(std::lround(lapszelesseg->value() * 10)));
  ir("lapméret_hosszúság", static_cast<int>(std::lround(laphosszusag->value() * 10)));
  ir("lapmargofelso", lapmargofelso->value());
  ir("lapmargoalso", lapmargoalso->value());
  ir("lapmargobal", lapmargobal->value());
  ir("lapmargojobb", lapmargojobb->value());
  ir("oszlopok", oszlopok->value());
  ir("sorok", sorok->value());
  ir("margofelso", etikettmargofelso->value());
  ir("margoalso", etikettmargoalso->value());
  ir("margobal", etikettmargobal->value());
  ir("margojobb", etikettmargojobb->value());
  ir("elsooszlop", elsopozoszlop->value());
  ir("elsosor", elsopozsor->value());
}

TEtikettLap TEtikettLapMezok::Lap() const {
  TEtikettLap lap;
  lap.Szelesseg = ezred(lapszelesseg->value());
  lap.Hosszusag = ezred(laphosszusag->value());
  lap.MargoFelso = lapmargofelso->value() * 1000;
  lap.MargoAlso = lapmargoalso->value() * 1000;
  lap.MargoBal = lapmargobal->value() * 1000;
  lap.MargoJobb = lapmargojobb->value() * 1000;
  lap.Oszlopok = oszlopok->value();
  lap.Sorok = sorok->value();
  lap.EtikettMargoFelso = etikettmargofelso->value() * 1000;
  lap.EtikettMargoAlso = etikettmargoalso->value() * 1000;
  lap.EtikettMargoBal = etikettmargobal->value() * 1000;
  lap.EtikettMargoJobb = etikettmargojobb->value() * 1000;
  lap.ElsoOszlop = elsopozoszlop->value();
  lap.ElsoSor = elsopozsor->value();
  return lap;
}
