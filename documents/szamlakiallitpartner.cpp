// The invoice window's customer and issuer commands: the partner picker,
// the partner's data sheet, the document address editor and the supplier
// profile; the header routines fill the header row, the controls follow.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/foablakhivasok.h"
#include "common/kintlevoseg.h"
#include "documents/szamlakiallit.h"
#include "documents/szamlaugyfel.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

// ---- partner commands ----

void TSzamlaKiallitForm::ugyfelAtvetel(int ugyfelId, bool felajanlas) {
  if (!UgyfelAdatokBeallitasa(Allapot, ugyfelId, 0, true, true))
    return;
  if (felajanlas)
    IntelligensFelajanlasFunkcio(Allapot, ugyfelId);
  FejMegjelenites();
  DBFizmodkod->setFocus();
}

void TSzamlaKiallitForm::UgyfelTallozas(const QString& keresoSzoveg) {
  TPartnerValasztas v =
      DokumentumPartnerValasztas(FejErtek(QStringLiteral("UGYFELID")).toInt(), keresoSzoveg, DBUgyfelnev->text());
  if (!PartnerValasztas(v))
    return;
  ugyfelAtvetel(v.ID, true);
  VevoKintlevosegFigyelmeztetes(v.ID, Allapot.ForrasTipus == QLatin1String("DIJBEKERO") ? Allapot.ForrasID : 0);
}

void TSzamlaKiallitForm::UgyfelAtvetelAdatlapbol(int ugyfelId) { ugyfelAtvetel(ugyfelId, false); }

void TSzamlaKiallitForm::UgyfelcimSzerkesztes() {
  if (Allapot.KiallitasMod == KiallitasStorno || !UgyfelcimAblak())
    return;
  Ugyfelcimkijelzes(Allapot);
  FejMegjelenites();
  focusNextChild();
}

// ---- the issuer ----

void TSzamlaKiallitForm::SzallitoiprofilValasztas(int profilId) {
  if (Allapot.KiallitasMod == KiallitasStorno) {
    FigyelmeztetoUzenet(
        QStringLiteral("Érvénytelenítő számla kiállítása esetén a szállítói profil nem változtatható meg!"));
    return;
  }
  SzallitoiprofilBeallitasa(Allapot, profilId);
  szamozas();
  FejMegjelenites();
}
