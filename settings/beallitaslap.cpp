#include "settings/beallitaslap.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "common/beallitasiras.h"
#include "common/beallitasok.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/registry/registryiras.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

struct RegiErtek {
  QString szekcio;
  QString kulcs;
  QString ertek;
};

}  // namespace

TBeallitasLap::TBeallitasLap(const QString& nev, const QString& jog, const QString& sugo, QWidget* szulo)
    : QFrame(szulo), Jog(jog), Sugo(sugo) {
  setObjectName(nev);
  hide();
}

void TBeallitasLap::Betoltes() {
  for (const TBeallitasKulcs& k : Kulcsok) {
    if (k.ErvenyesErtek)
      k.Betolt(k.ErvenyesErtek());
    else if (k.Tarolo == TBeallitasTarolo::Ceg)
      k.Betolt(BeallitasOlvas(k.Kulcs, k.Alap));
    else
      k.Betolt(RegistryOlvas(true, k.Szekcio, k.Kulcs, k.Alap));
  }
}

bool TBeallitasLap::Mentes() {
  if (Ellenorzes && !Ellenorzes())
    return false;
  QString hibasKulcs;
  if (!kulcsokIrasa(hibasKulcs)) {
    FigyelmeztetoUzenet(QStringLiteral("A beállítást (") + hibasKulcs + QStringLiteral(") nem sikerült elmenteni!"));
    return false;
  }
  if (Utomunka)
    Utomunka();
  return true;
}

bool TBeallitasLap::kulcsokIrasa(QString& hibasKulcs) {
  std::vector<RegiErtek> regiek;
  const auto felhasznaloiak = [&] {
    for (const TBeallitasKulcs& k : Kulcsok) {
      if (k.Tarolo != TBeallitasTarolo::Felhasznalo)
        continue;
      hibasKulcs = k.Kulcs;
      regiek.push_back({k.Szekcio, k.Kulcs, RegistryOlvas(true, k.Szekcio, k.Kulcs, k.Alap)});
      if (!RegistryIrSikeres(true, k.Szekcio, k.Kulcs, k.Ertek()))
        throw AdatbazisHiba(QStringLiteral("A beállítások fájlja nem írható."), QString(), false);
    }
  };
  const auto visszaallitas = [&regiek] {
    for (const RegiErtek& r : regiek)
      RegistryIr(true, r.szekcio, r.kulcs, r.ertek);
  };
  try {
    // Company rows first, so a refused row leaves the user hive untouched.
    const bool kesz = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      for (const TBeallitasKulcs& k : Kulcsok) {
        if (k.Tarolo != TBeallitasTarolo::Ceg)
          continue;
        hibasKulcs = k.Kulcs;
        BeallitasIr(q, k.Kulcs, k.Ertek());
      }
      felhasznaloiak();
    });
    if (!kesz)
      visszaallitas();
    return kesz;
  } catch (...) {
    visszaallitas();
    throw;
  }
}

void TBeallitasLap::Jelolo(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
                           QCheckBox* doboz, bool negalt) {
  Kulcsok.push_back({tarolo, szekcio, kulcs, alap,
                     [doboz, negalt](const QString& v) { doboz->setChecked((v == QLatin1String("1")) != negalt); },
                     [doboz, negalt] { return doboz->isChecked() != negalt ? QStringLiteral("1") : QStringLiteral("0"); },
                     {}});
}

void TBeallitasLap::Szam(TBeallitasTarolo tarolo, const QString& szekcio, const QString& kulcs, const QString& alap,
                         QLineEdit* mezo) {
  Kulcsok.push_back({tarolo, szekcio, kulcs, alap, [mezo](const QString& v) { mezo->setText(v); },
                     [mezo] { return SzamMezoErtek(mezo); }, {}});
}

void SzamMezo(QLineEdit* mezo, int hossz) {
  mezo->setMaxLength(hossz);
  mezo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), mezo));
  QObject::connect(mezo, &QLineEdit::editingFinished, mezo, [mezo] { SzamMezoErtek(mezo); });
}

QString SzamMezoErtek(QLineEdit* mezo) {
  if (mezo->text().trimmed().isEmpty())
    mezo->setText(QStringLiteral("0"));
  return mezo->text().trimmed();
}
