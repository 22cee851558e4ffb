/*
 * Carries the foreign-language names of one code-list item from the load of its editor to its
 * save. Betoltes fills the slots and clears the change flag, Szerkesztes passes a copy through the
 * dictionary dialog and raises the flag on a difference, and Mentes writes only under that flag.
 * Gomb has to run before Szerkesztes, which returns at once without the name field it hands over.
 */
#include "masterdata/torzsforditas.h"

#include <QLineEdit>
#include <QPushButton>

#include "masterdata/torzsellenorzes.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/db/lekerdezes.h"

namespace {

constexpr int kMaxHossz = 20;

}  // namespace

TTorzsForditasok::TTorzsForditasok(QString tipus, QString uresNevUzenet)
    : m_tipus(std::move(tipus)), m_uresNevUzenet(std::move(uresNevUzenet)) {}

QPushButton* TTorzsForditasok::Gomb(QWidget* szulo, QLineEdit* nev) {
  m_nev = nev;
  auto* gomb = new QPushButton(QStringLiteral("&Idegen nyelven"), szulo);
  gomb->setObjectName(QStringLiteral("NyelvBtn"));
  const bool van = bool(TorzsSzolgaltatasok().SzotarSzerkesztes);
  gomb->setEnabled(van);
  gomb->setToolTip(van ? QString() : QStringLiteral("Hamarosan"));
  // The slot captures this object, which must therefore outlive the button.
  QObject::connect(gomb, &QPushButton::clicked, gomb, [this] { Szerkesztes(); });
  return gomb;
}

void TTorzsForditasok::Betoltes(int torzsId) {
  Forditasok = {};
  Valtozott = false;
  if (torzsId != 0)
    TorzsadatForditasokBetoltese(Forditasok, m_tipus, torzsId);
}

void TTorzsForditasok::Szerkesztes() {
  const auto& szotar = TorzsSzolgaltatasok().SzotarSzerkesztes;
  if (!szotar || !m_nev)
    return;
  if (m_nev->text().trimmed().isEmpty()) {
    TorzsHiba(m_nev, m_uresNevUzenet);
    return;
  }
  // The dialog's array is indexed by language id, the stored one by id - 1: language 2 travels
  // from Forditasok[1] to szovegek[2] and back. Working on a copy leaves the slots as they were
  // when the dialog returns false.
  std::array<QString, 11> szovegek;
  for (int nyelv = 2; nyelv <= 10; ++nyelv)
    szovegek[nyelv] = Forditasok[nyelv - 1];
  if (!szotar(m_nev->text().trimmed(), kMaxHossz, szovegek))
    return;
  for (int nyelv = 2; nyelv <= 10; ++nyelv) {
    // An earlier change stays flagged when the dialog is opened again and nothing more is altered.
    Valtozott = Valtozott || Forditasok[nyelv - 1] != szovegek[nyelv];
    Forditasok[nyelv - 1] = szovegek[nyelv];
  }
}

void TTorzsForditasok::Mentes(int mentettId) {
  if (Valtozott)
    TorzsadatForditasokMentese(Forditasok, m_tipus, mentettId);
  Valtozott = false;
}

void TorzsForditasokTorlese(Lekerdezes& q, const QString& tipus, int torzsId) {
  q.ExecSQL(QStringLiteral("delete from forditastorzs where tipus=? and forrasid=?"), {tipus, torzsId});
}
