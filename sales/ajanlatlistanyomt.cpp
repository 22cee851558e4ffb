#include "sales/ajanlatlistanyomt.h"

#include "sales/ajanlatnyilv.h"

namespace {

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Sorsz.", 12, "ID", 's'},         {"Partner neve", 70, "UGYFELNEV", 's'}, {"Kelt", 17, "KELT", 'd'},
    {"Érvényes", 17, "ESEDEKESSEG", 'd'}, {"Pénzn.", 10, "DEVIZANEM", 'c'},   {"Nettó", 25, "NETTO", 'n'},
    {"ÁFA", 22, "AFA", 'n'},            {"Bruttó", 25, "BRUTTO", 'n'},         {"Csoport", 30, "CSOPORT1NEV", 's'},
    {"Állapot", 18, "CALCSTATUSZNEV", 's'}};

}  // namespace

TAjanlatlistanyomtForm::TAjanlatlistanyomtForm(TAjanlatnyilvForm* nyilvantartas, QWidget* parent)
    : TSzolgListanyomtKeret({QStringLiteral("AjanlatlistanyomtForm"), QStringLiteral("Árajánlat lista nyomtatása"),
                             QStringLiteral("ajanlatoklista_nyomtatas.htm"), QStringLiteral("Ajánlat_lista_"),
                             QStringLiteral("Árajánlatok listája"), QStringLiteral("ajánlat"), kOszlopok},
                            nyilvantartas, parent) {}
