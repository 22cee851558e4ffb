/*
 * Sets up the printed list of completion certificates: a column table and the window's texts are
 * handed to TSzolgListanyomtKeret, which does the rest.
 */
#include "sales/tiglistanyomt.h"

#include "sales/tignyilv.h"

namespace {

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Sorsz.", 12, "ID", 's'},   {"Partner neve", 70, "UGYFELNEV", 's'}, {"Teljesítés", 17, "KELT", 'd'},
    {"Pénzn.", 10, "DEVIZANEM", 'c'}, {"Nettó", 25, "NETTO", 'n'},       {"ÁFA", 22, "AFA", 'n'},
    {"Bruttó", 25, "BRUTTO", 'n'},    {"Csoport", 30, "CSOPORT1NEV", 's'}, {"Számla készült", 24, "SZAMLAKESZULT", 's'}};

}  // namespace

// The fields in kOszlopok are all among the columns the register selects, CSOPORT1NEV by its
// alias, so a field renamed there must be renamed here too.
TTiglistanyomtForm::TTiglistanyomtForm(TTignyilvForm* nyilvantartas, QWidget* parent)
    : TSzolgListanyomtKeret({QStringLiteral("TiglistanyomtForm"), QStringLiteral("Teljesítési igazolások lista nyomtatása"),
                             QStringLiteral("tiglistanyomtatas.htm"), QStringLiteral("TIG_lista_"),
                             QStringLiteral("Teljesítési igazolások listája"), QStringLiteral("db"), kOszlopok},
                            nyilvantartas, parent) {}
