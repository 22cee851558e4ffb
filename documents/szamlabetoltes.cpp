#include "documents/szamlabetoltes.h"

#include "common/beallitasok.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/termekdijtetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/adatbazis.h"

// Placeholder until the full loading lands: an empty new invoice.
bool SzamlaAdatokBetoltese(TSzamlaKiallitAllapot& allapot) {
  SzamlaMunkaTablakTorlese();
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table tempszamla (like SZAMLA including defaults including identity)"));
  q.ExecSQL(QStringLiteral("create temp table tempszamlacimbontas (like CIMBONTAS including defaults including identity)"));
  SzamlaTetelMunkaTablaLetrehozas(SzamlaTetelMunkaTabla, QStringLiteral("BIZTETEL"));
  TermekdijMunkaTablaLetrehozas(SzamlaTermekdijMunkaTabla);
  q.ExecSQL(QStringLiteral("insert into tempszamla (KELT, TELJESITES, ESEDEKESSEG, TIPUSINFO) "
                           "values (current_date, current_date, current_date, 'G')"));
  allapot.Felirat = QStringLiteral("Új számla kiállítása");
  return true;
}

void SzarmaztatasMegjelenitese(TSzamlaKiallitAllapot&) {}

void SzamlaMunkaTablakTorlese() {
  for (const QString& tabla : {SzamlaFejMunkaTabla, SzamlaTetelMunkaTabla, SzamlaCimbontasMunkaTabla,
                               SzamlaTermekdijMunkaTabla})
    TempTablaTorles(MainConnection, tabla);
}
