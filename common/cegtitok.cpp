/*
 * Reads, encrypts and migrates the company's secret settings, tying each value to the company id
 * and the setting name. Reading and writing must use the same binding text, so both take it from
 * one function. The migration walks a fixed table of settings and then the secrets handed in by
 * the caller. Its registry mark also changes reading: once it is set, old-form values are refused.
 */
#include "common/cegtitok.h"

#include <QByteArray>

#include "common/beallitasok.h"
#include "common/qvik.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

namespace {

QString base64Visszaallitas(const QString& tarolt) { return QString::fromUtf8(QByteArray::fromBase64(tarolt.toLatin1())); }
QString valtozatlan(const QString& tarolt) { return tarolt; }

// The company settings that hold secrets, with the decoding of the form
// they had before encryption.
const std::vector<std::pair<QString, QString (*)(const QString&)>>& cegTitkok() {
  // A setting missing from this table is not migrated unless the caller hands it in, and its
  // old-form value is refused once the mark is set.
  static const std::vector<std::pair<QString, QString (*)(const QString&)>> titkok = {
      {QStringLiteral("NAVONLINE-USER"), base64Visszaallitas},
      {QStringLiteral("NAVONLINE-PASSWORD"), base64Visszaallitas},
      {QStringLiteral("NAVONLINE-XMLALAIRO"), base64Visszaallitas},
      {QStringLiteral("NAVONLINE-XMLCSERE"), base64Visszaallitas},
      {QStringLiteral("EDI_SZAMLAZAS-USER"), base64Visszaallitas},
      {QStringLiteral("EDI_SZAMLAZAS-PASSWORD"), base64Visszaallitas},
      {QvikTitokKulcs, valtozatlan},
      {QStringLiteral("Cashbook kulcs"), valtozatlan},
  };
  return titkok;
}

// The second mark: the first one converted the unencrypted values only.
QString atalakitasJel() { return QStringLiteral("Titkok kötése 2 CEG") + QString::number(Foablak().CegID); }

bool atalakitasKesz() {
  return RegistryOlvas(true, QStringLiteral("Beállítások"), atalakitasJel(), QStringLiteral("0")) == QLatin1String("1");
}

// Encrypts one unencrypted or unbound value with its binding; false when it
// could not.
bool atalakitas(const TitkositatlanTitok& t) {
  QString nyilt;
  // Three cases: an unencrypted value is decoded, an old encrypted form is opened first, and
  // anything else counts as done and is not rewritten.
  if (TitokTitkositatlan(t.tarolt)) {
    nyilt = t.visszaallitas(t.tarolt);
  } else if (TitokRegiForma(t.tarolt)) {
    const TitokEredmeny regi = TitokFeltaras(t.tarolt, t.kotes);
    if (!regi.sikeres)
      return false;
    nyilt = regi.ertek;
  } else {
    return true;
  }
  const TitokEredmeny e = TitokElrejtes(nyilt, t.kotes);
  if (!e.sikeres)
    return false;
  t.iras(e.ertek);
  return true;
}

}  // namespace

QString CegTitokKotes(const QString& kulcs) {
  return QStringLiteral("CEG") + QString::number(Foablak().CegID) + QLatin1Char('/') + kulcs;
}

TitokEredmeny CegTitokFeltaras(const QString& kulcs) {
  TitokEredmeny e = TitokFeltaras(BeallitasOlvas(kulcs, QString()), CegTitokKotes(kulcs));
  // After the migration an unbound value is one written since: it could
  // have been copied from any setting or company.
  if (e.sikeres && e.regiForma && atalakitasKesz()) {
    // The whole result is reset, so the opened value does not leave together with the error.
    e = {};
    e.hiba = QStringLiteral("A tárolt titkos adat régi, kötés nélküli formában van, ezért nem használható! Adja meg újra a "
                            "beállításoknál!");
  }
  return e;
}

bool CegTitokOlvasas(const QString& kulcs, QString& ertek, QString& hiba) {
  const TitokEredmeny e = CegTitokFeltaras(kulcs);
  if (!e.sikeres) {
    hiba = e.hiba;
    return false;
  }
  ertek = e.ertek;
  return true;
}

TitokEredmeny CegTitokElrejtes(const QString& kulcs, const QString& ertek) {
  return TitokElrejtes(ertek, CegTitokKotes(kulcs));
}

void CegTitkokAtalakitasa(const std::vector<TitkositatlanTitok>& tovabbiak) {
  if (atalakitasKesz())
    return;
  bool mind = true;
  for (const auto& [kulcs, visszaallitas] : cegTitkok()) {
    // Starts true because the writer runs only when a value is converted; a setting that needs no
    // writing must not count as failed.
    bool irva = true;
    // The conversion stands first in the condition, so an earlier failure does not keep later
    // secrets from being tried, and irva is read only after the writer has run.
    mind = atalakitas({BeallitasOlvas(kulcs, QString()), CegTitokKotes(kulcs), visszaallitas,
                       [&irva, kulcs = kulcs](const QString& ertek) { irva = BeallitasIr(kulcs, ertek); }}) &&
           irva && mind;
  }
  for (const TitkositatlanTitok& t : tovabbiak)
    mind = atalakitas(t) && mind;
  // One failure leaves the mark unset, so the next run tries again.
  if (mind)
    RegistryIr(true, QStringLiteral("Beállítások"), atalakitasJel(), QStringLiteral("1"));
}
