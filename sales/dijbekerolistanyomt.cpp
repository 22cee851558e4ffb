#include "sales/dijbekerolistanyomt.h"

#include "sales/dijbekeronyilv.h"

namespace {

const QString kCim = QStringLiteral("Díjbekérők listája");

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Sorsz.", 12, "ID", 's'},          {"Partner neve", 60, "UGYFELNEV", 's'}, {"Fizetési mód", 26, "FIZETESIMOD", 's'},
    {"Kelt", 17, "KELT", 'd'},          {"Fiz. hat.", 17, "ESEDEKESSEG", 'd'},  {"Pénzn.", 10, "DEVIZANEM", 'c'},
    {"Nettó", 25, "NETTO", 'n'},        {"ÁFA", 22, "AFA", 'n'},                {"Bruttó", 25, "BRUTTO", 'n'},
    {"Csoport", 26, "CSOPORT1NEV", 's'}, {"Állapot", 18, "CALCSTATUSZNEV", 's'}};

}  // namespace

TDijbekerolistanyomtForm::TDijbekerolistanyomtForm(TDijbekeronyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("DijbekerolistanyomtForm"), QStringLiteral("Díjbekérő lista nyomtatása"),
                       QStringLiteral("dijbekero_listanyomtatas.htm"), QStringLiteral("Dijbekero_lista_"), nyilvantartas,
                       parent),
      m_dijbekerok(nyilvantartas) {}

std::unique_ptr<Riport> TDijbekerolistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TDijbekeronyilvForm& n = *m_dijbekerok;
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(n.OsszegTizedes));
  // The calculated column is the register's, not the list table's.
  oszlopok.last().Ertek = [](const RiportKornyezet& k) -> QVariant {
    return DijbekeroStatuszNev(k.Mezo(QStringLiteral("STATUSZ")));
  };
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("db")), oszlopok, Stilus());
  DevizankentiOsszesen(*riport, oszlopok, n.Osszesen());
  return riport;
}
