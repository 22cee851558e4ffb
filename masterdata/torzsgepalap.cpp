/*
 * Keeps a default item that holds for this workstation only, as a registry value whose name
 * carries the company id. Betoltes reads the stored id and sets up the two boxes; Mentes compares
 * with that id, so it must follow a Betoltes of the same item.
 */
#include "masterdata/torzsgepalap.h"

#include <QCheckBox>

#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

namespace {

const QString kSzekcio = QStringLiteral("Beállítások");

bool kiszolgaloGep() {
  const TMainFormAdatok& f = Foablak();
  return f.GepNev.compare(f.SzerverGep.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString GepAlapertelmezesErtekNev(const QString& torzsTabla) {
  const QString ceg = QString::number(Foablak().CegID);
  if (torzsTabla.compare(QLatin1String("Raktar"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Alapértelmezett raktár CÉGID") + ceg;
  if (torzsTabla.compare(QLatin1String("Szallitoiprofil"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Alapértelmezett profil CÉGID") + ceg;
  return QString();
}

int GepAlapertelmezettID(const QString& torzsTabla) {
  const QString nev = GepAlapertelmezesErtekNev(torzsTabla);
  // Lists without such a value name give 0 without a registry read, and so does a stored text that
  // is not a number.
  return nev.isEmpty() ? 0 : RegistryOlvas(true, kSzekcio, nev, QStringLiteral("0")).toInt();
}

TGepAlapertelmezes::TGepAlapertelmezes(QString torzsTabla, QCheckBox* kozponti, QCheckBox* aktGep)
    : m_tabla(std::move(torzsTabla)), m_kozponti(kozponti), m_aktGep(aktGep) {
  m_aktGep->setText(QStringLiteral("Alapértelmezett felajánlás erre a gépre vonatkozóan"));
}

void TGepAlapertelmezes::Betoltes(int torzsId) {
  m_tarolt = GepAlapertelmezettID(m_tabla);
  const bool latszik = !kiszolgaloGep();
  m_aktGep->setVisible(latszik);
  m_kozponti->setText(latszik ? QStringLiteral("Alapértelmezett felajánlás központi beállítás szerint")
                              : QStringLiteral("Alapértelmezett felajánlásnak kijelöl"));
  // On the server's machine the box is hidden and stays unticked, which leads Mentes to its
  // resetting branch.
  m_aktGep->setChecked(latszik && torzsId != 0 && m_tarolt == torzsId);
}

void TGepAlapertelmezes::Mentes(int mentettId) {
  const QString nev = GepAlapertelmezesErtekNev(m_tabla);
  // With 7 stored on a workstation, ticking the box on item 5 stores 5, unticking it on item 7
  // stores 0, and saving item 5 unticked leaves 7 alone. isHidden is true only after an explicit
  // hide, whereas isVisible would also depend on the window being shown.
  if (m_aktGep->isChecked())
    RegistryIr(true, kSzekcio, nev, QString::number(mentettId));
  else if (m_aktGep->isHidden() || m_tarolt == mentettId)
    RegistryIr(true, kSzekcio, nev, QStringLiteral("0"));
}
