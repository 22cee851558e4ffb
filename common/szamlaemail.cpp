/*
 * Sends a saved invoice by e-mail, prints it through a handler installed elsewhere, and works out
 * its paper copies. SzamlaEmailKuldes reads the invoice row, has the PDF made or downloaded, opens
 * the e-mail step and marks the invoice as sent only after that succeeds. The PDF's path travels
 * through the shared EmailPDFFajlNev, so the order of these steps matters.
 */
#include "common/szamlaemail.h"

#include <QDateTime>
#include <QLocale>

#include "common/beallitasok.h"
#include "common/eszamlapdf.h"
#include "common/foablakhivasok.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

// The reason the invoice cannot be attached; empty when its PDF is ready in
// EmailPDFFajlNev.
QString csatolmanyKeszites(int szamlaId, const Lekerdezes& q) {
  // Expects q to be open on the invoice's row already.
  if (q.Eof())
    return QStringLiteral("A számla nem található!");
  // This column also acts as a state: empty means a paper invoice, two marker words refuse the
  // sending, and other text leads to the download.
  const QString eszamla = q.AsString(QStringLiteral("ESZAMLAFILE")).trimmed();
  if (eszamla.toUpper() == QLatin1String("EDI-INVOICE"))
    return QStringLiteral("EDI e-számla közvetlenül a programból e-mailben nem küldhető!");
  if (eszamla.toUpper() == QLatin1String("ELECTRONIC"))
    return QStringLiteral("A kiválasztott elektronikus számla PDF letöltése még nem elérhető (feltöltés alatt)!");
  const bool kesz = eszamla.isEmpty() ? SzamlaNyomtatasMeghivas(szamlaId, QStringLiteral("PDFFile"), 0, QString())
                                      : EszamlaPDFLetoltesHivas(szamlaId, true, QString());
  // A failed attempt may have left a path behind; clearing it turns the failure into the error
  // text below.
  if (!kesz)
    EmailPDFFajlNev().clear();
  // Success without a path counts as a failure too.
  return EmailPDFFajlNev().trimmed().isEmpty() ? QStringLiteral("A PDF állomány csatolása nem sikerült!") : QString();
}

TEmailKuldesAdatok emailAdatok(const Lekerdezes& q) {
  const QString szo = q.AsString(QStringLiteral("ESZAMLAFILE")).trimmed().isEmpty() ? QStringLiteral("Számla")
                                                                                    : QStringLiteral("Elektronikus számla");
  TEmailKuldesAdatok a;
  a.PartnerID = q.AsInteger(QStringLiteral("UGYFELID"));
  a.PartnerNev = q.AsString(QStringLiteral("UGYFELNEV"));
  a.Cel = szo + QStringLiteral(" küldése");
  a.Targy = szo;
  // Valid only after csatolmanyKeszites has filled in the path.
  a.Csatolmanyok = QStringList{EmailPDFFajlNev()};
  a.Bizonylatszam = q.AsString(QStringLiteral("SZAMLASZAM"));
  a.Fizetendo = OsszegDevizanemmel(q.AsString(QStringLiteral("DEVIZANEM")),
                                   q.AsString(QStringLiteral("TIZEDESBEALLITASOK")),
                                   q.AsFloat(QStringLiteral("FIZETENDO")));
  a.Fizmod = q.AsString(QStringLiteral("FIZMODNYOMT"));
  a.Hatarido = DatumSzoveg(q.AsDateTime(QStringLiteral("ESEDEKESSEG")).date());
  return a;
}

void kikuldveJeloles(int szamlaId) {
  try {
    // Raising buildno makes a guarded save based on an earlier read of this invoice fail instead
    // of overwriting the mark.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update szamla set kikuldve = 'T', buildno = buildno + 1 where id = ?"),
                                     {szamlaId});
    return;
  } catch (const AdatbazisHiba& e) {
    // Only a lost connection is passed on. Other database errors end in a warning, because the
    // e-mail has already gone out and the caller still returns true.
    if (e.kapcsolatMegszakadt())
      throw;
  }
  FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a számlát kiküldött állapotra állítani!"));
}

}  // namespace

bool SzamlaEmailKuldes(int szamlaId, Lekerdezes& q) {
  // Removes the path of an earlier invoice, which could otherwise be attached to this one.
  EmailPDFFajlNev().clear();
  q.Open(QStringLiteral("select sz.id, sz.ugyfelid, sz.ugyfelnev, sz.szamlaszam, sz.eszamlafile, sz.fizetendo, "
                        "sz.tizedesbeallitasok, sz.esedekesseg, sz.devizanem, sz.fizmodnyomt from szamla sz where sz.id = ?"),
         {szamlaId});
  const QString hiba = csatolmanyKeszites(szamlaId, q);
  if (!hiba.isEmpty()) {
    q.Close();
    FigyelmeztetoUzenet(hiba);
    return false;
  }
  // Copies the values out while the row is still open; q is closed before the e-mail step.
  const TEmailKuldesAdatok adatok = emailAdatok(q);
  q.Close();
  if (!EmailKuldes(adatok.PartnerID, adatok.Cimzett, adatok.Kapcsolattarto, adatok.PartnerNev, adatok.Cel,
                   adatok.Targy, adatok.Csatolmanyok.value(0), adatok.Bizonylatszam, adatok.Fizetendo, adatok.Fizmod,
                   adatok.Hatarido))
    return false;
  kikuldveJeloles(szamlaId);
  return true;
}

bool SzamlaNyomtatasMeghivas(int szamlaId, const QString& eszkoz, int elonezetMod, const QString& mappa) {
  const auto& nyomtatas = FoablakAblakok().SzamlaNyomtatas;
  if (!nyomtatas)
    return false;
  try {
    TNyomtatasAdatok adatok = SzamlaNyomtatasAdatok(szamlaId, eszkoz, true);
    adatok.Mod = elonezetMod;
    adatok.Mappa = mappa;
    return nyomtatas(adatok);
  } catch (const AdatbazisHiba& e) {
    // A lost connection reaches the caller; other database errors and standard exceptions fall
    // through to the false at the end.
    if (e.kapcsolatMegszakadt())
      throw;
  } catch (const std::exception&) {
  }
  return false;
}

int SzamlaPeldanyszam(int fizmodId, bool egyPeldany) {
  if (egyPeldany)
    return 1;
  if (fizmodId > 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select szlapeldany from fizmod where id = ?"), {fizmodId});
    // A missing payment method counts as 0, and 0 means not set, so the general setting decides.
    const int peldany = q.Eof() ? 0 : q.AsInteger(QStringLiteral("SZLAPELDANY"));
    q.Close();
    if (peldany > 0)
      return peldany;
  }
  bool szam = false;
  const int beallitas = BeallitasOlvas(QStringLiteral("Számla példányszáma"), QStringLiteral("2")).trimmed().toInt(&szam);
  // A setting that is not a number gives 2, the same as a missing one.
  return szam ? beallitas : 2;
}
