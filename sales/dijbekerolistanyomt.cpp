/*
 * Prints the payment-request register with a fixed table of columns, leaving the work to
 * TSzolgListanyomtKeret.
 */
#include "sales/dijbekerolistanyomt.h"

#include "sales/dijbekeronyilv.h"

namespace {

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Sorsz.", 12, "ID", 's'},          {"Partner neve", 60, "UGYFELNEV", 's'}, {"Fizetési mód", 26, "FIZETESIMOD", 's'},
    {"Kelt", 17, "KELT", 'd'},          {"Fiz. hat.", 17, "ESEDEKESSEG", 'd'},  {"Pénzn.", 10, "DEVIZANEM", 'c'},
    {"Nettó", 25, "NETTO", 'n'},        {"ÁFA", 22, "AFA", 'n'},                {"Bruttó", 25, "BRUTTO", 'n'},
    {"Csoport", 26, "CSOPORT1NEV", 's'}, {"Állapot", 18, "CALCSTATUSZNEV", 's'}};

}  // namespace

// The fields in kOszlopok are names from the register's list. CALCSTATUSZNEV is not in its query:
// the register computes it from the status, so renaming it there means renaming it here too.
TDijbekerolistanyomtForm::TDijbekerolistanyomtForm(TDijbekeronyilvForm* nyilvantartas, QWidget* parent)
    : TSzolgListanyomtKeret({QStringLiteral("DijbekerolistanyomtForm"), QStringLiteral("Díjbekérő lista nyomtatása"),
                             QStringLiteral("dijbekero_listanyomtatas.htm"), QStringLiteral("Dijbekero_lista_"),
                             QStringLiteral("Díjbekérők listája"), QStringLiteral("db"), kOszlopok},
                            nyilvantartas, parent) {}
