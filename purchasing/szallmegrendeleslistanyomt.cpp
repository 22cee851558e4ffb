#include "purchasing/szallmegrendeleslistanyomt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendelesnyilv.h"

namespace {

const QString kCim = QStringLiteral("Szállítói megrendelések listája");
const QString kElotag = QStringLiteral("Szall_Megrendeles_lista_");

// The date columns to choose from: the item, the column and its head.
struct TDatumOszlop {
  const char* Elem;
  const char* Mezo;
  const char* Felirat;
};
constexpr TDatumOszlop kDatumok[] = {{"Beérkezés dátuma", "BEERKEZETT", "Beérkezett"},
                                     {"Feladás dátuma", "FELADVA", "Feladva"},
                                     {"Vállalási határidő", "VALLHATARIDO", "Váll. hat."}};

QComboBox* datumValaszto(QWidget* szulo, const QString& nev) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(nev);
  for (const TDatumOszlop& d : kDatumok)
    c->addItem(QString::fromUtf8(d.Elem), QString::fromLatin1(d.Mezo));
  return c;
}

// A stored column other than the arrival or the sending selects the
// promised date.
void datumBetoltes(QComboBox* c, const QString& mezo) {
  const int i = c->findData(mezo);
  c->setCurrentIndex(i >= 0 ? i : 2);
}

}  // namespace

TSzallMegrendeleslistanyomtForm::TSzallMegrendeleslistanyomtForm(TSzallMegrendelesnyilvForm* nyilvantartas,
                                                                 QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzallMegrendeleslistanyomtForm"), QStringLiteral("Megrendelés lista nyomtatása"),
                       QStringLiteral("szmegrendeles_listanyomtatas.htm"), kElotag, nyilvantartas, parent),
      m_nyilvantartas(nyilvantartas) {
  auto* sorok = new QFormLayout;
  MasodikDatum = datumValaszto(TartalmiDoboz, QStringLiteral("MasodikDatum"));
  HarmadikDatum = datumValaszto(TartalmiDoboz, QStringLiteral("HarmadikDatum"));
  sorok->addRow(QStringLiteral("Másodlagos dátum mező a listán:"), MasodikDatum);
  sorok->addRow(QStringLiteral("Harmadlagos dátum mező a listán:"), HarmadikDatum);
  TartalmiSorok->addLayout(sorok);
}

void TSzallMegrendeleslistanyomtForm::BeallitasokBetoltese() {
  datumBetoltes(MasodikDatum, Ertek(kElotag + QStringLiteral("2nddate"), QStringLiteral("FELADVA")));
  datumBetoltes(HarmadikDatum, Ertek(kElotag + QStringLiteral("3rddate"), QStringLiteral("BEERKEZETT")));
}

void TSzallMegrendeleslistanyomtForm::BeallitasokMentese() {
  ErtekIras(kElotag + QStringLiteral("2nddate"), MasodikDatum->currentData().toString());
  ErtekIras(kElotag + QStringLiteral("3rddate"), HarmadikDatum->currentData().toString());
}

bool TSzallMegrendeleslistanyomtForm::EllenorzesOk() {
  for (QComboBox* c : {MasodikDatum, HarmadikDatum})
    if (c->currentIndex() < 0) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, hogy adja meg a dátum mező nevét!"));
      c->setFocus();
      return false;
    }
  if (MasodikDatum->currentIndex() == HarmadikDatum->currentIndex()) {
    FigyelmeztetoUzenet(QStringLiteral("A két dátum mező tartalma nem lehet azonos!"));
    MasodikDatum->setFocus();
    return false;
  }
  return true;
}

std::unique_ptr<Riport> TSzallMegrendeleslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TSzallMegrendelesnyilvForm& n = *m_nyilvantartas;
  const QByteArray masodik = kDatumok[MasodikDatum->currentIndex()].Mezo;
  const QByteArray harmadik = kDatumok[HarmadikDatum->currentIndex()].Mezo;
  const TListaOszlopTerv tervek[] = {{"Sorsz.", 12, "ID", 'c'},
                                     {"Partner neve", 60, "SZLANEV", 's'},
                                     {"Kelt", 18, "KELT", 'd'},
                                     {kDatumok[MasodikDatum->currentIndex()].Felirat, 18, masodik.constData(), 'd'},
                                     {kDatumok[HarmadikDatum->currentIndex()].Felirat, 18, harmadik.constData(), 'd'},
                                     {"Fizetési mód", 26, "FIZETESIMOD", 's'},
                                     {"Szállítási mód", 26, "SZALLITASIMOD", 's'},
                                     {"Iktatószám", 24, "IKTATOSZAM", 's'},
                                     {"Nettó", 25, "NETTO", 'n'},
                                     {"ÁFA", 22, "AFA", 'n'},
                                     {"Bruttó", 25, "BRUTTO", 'n'},
                                     {"Pénzn.", 10, "DEVIZANEM", 'c'}};
  const QList<TListaOszlop> oszlopok = ListaOszlopok(tervek, SzamMaszk(n.OsszegTizedes));
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("db")), oszlopok, Stilus());
  DevizankentiOsszesen(*riport, oszlopok,
                       {QStringLiteral("tempszmegrendelesek"),
                        {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                        n.OsszegTizedes,
                        {n.OsszNetto, n.OsszAfa, n.OsszBrutto}});
  return riport;
}
