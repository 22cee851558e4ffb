#include "invoices/szamlalistanyomt.h"

#include <QAction>
#include <QCheckBox>

#include "common/megjelenites.h"
#include "common/szamok.h"
#include "invoices/szamlanyilv.h"

namespace {

const QString kElotag = QStringLiteral("Számlanyilvántartás_");
constexpr double kSor = 4.5;
constexpr double kMargo = 8;
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO", "KINTLEVOSEG"};

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Számlaszám", 24, "SZAMLASZAM", 's'}, {"Partner neve", 55, "UGYFELNEV", 's'}, {"Fizetési mód", 24, "FIZETESIMOD", 's'},
    {"Kelt", 17, "KELT", 'd'},             {"Teljesítés", 17, "TELJESITES", 'd'},  {"Fiz. hat.", 17, "ESEDEKESSEG", 'd'},
    {"Kiegy.", 17, "KIEGYENLITES", 'd'},   {"Pénzn.", 10, "DEVIZANEM", 'c'},       {"Nettó", 25, "NETTO", 'n'},
    {"ÁFA", 22, "AFA", 'n'},               {"Bruttó", 25, "BRUTTO", 'n'},          {"Kintlévőség", 25, "KINTLEVOSEG", 'n'}};

}  // namespace

TSzamlalistanyomtForm::TSzamlalistanyomtForm(TSzamlanyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzamlalistanyomtForm"), QStringLiteral("Számlák lista nyomtatása"),
                       QStringLiteral("szamlaklista_nyomtatas.htm"), kElotag, nyilvantartas, parent),
      m_szamlak(nyilvantartas) {
  CBSzamlaallapot = Opcio(QStringLiteral("CBSzamlaallapot"),
                          QStringLiteral("Megjegyzés megjelenítése (pl. lejárt kintlévőség, helyesbített számla, stb.) "),
                          kElotag + QStringLiteral("számla_állapot"), QStringLiteral("0"));
  TDevizaBlokk blokk;
  blokk.TempTabla = QStringLiteral("tempszamlak");
  for (const char* mezo : kOsszegMezok)
    blokk.OsszegMezok << QString::fromLatin1(mezo);
  blokk.Tizedes = nyilvantartas->OsszegTizedesek;
  blokk.VegosszegTizedes = nyilvantartas->OsszegTizedesek;
  blokk.AlapOsszegek = [nyilvantartas] {
    return QList<double>{nyilvantartas->OsszesenNettoBase, nyilvantartas->OsszesenAfaBase,
                         nyilvantartas->OsszesenBruttoBase, nyilvantartas->OsszesenKintlevosegBase};
  };
  blokk.Devizanem = nyilvantartas->OsszesenDevizanem;
  blokk.OpcioErtek = kElotag + QStringLiteral("számla_alapvaluta");
  DevizaBlokkBeallitas(blokk);
}

std::unique_ptr<Riport> TSzamlalistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(QStringLiteral("Számlák listája"), true);
  riport->MargoBal = riport->MargoJobb = riport->MargoFelso = riport->MargoAlso = kMargo;
  riport->Adatok = Sorok();
  const QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(m_szamlak->OsszegTizedesek));
  ListaRiportFelepites(*riport, Fej(QStringLiteral("Számlák listája"), QStringLiteral("számla")), oszlopok, Stilus());
  // The extra lines of a row carry its shading on.
  auto szamlalo = std::make_shared<TOldalSorSzamlalo>();
  DevizaBlokkRiport(*riport, oszlopok, szamlalo);
  RiportSav& allapotSor = riport->Reszlet.Regio(kSor);
  const auto allapot = [](const RiportKornyezet& k) {
    return SzamlaAllapotSzoveg(TSzamlanyilvForm::AllapotAdatok([&k](const QString& mezo) { return k.Mezo(mezo); }));
  };
  allapotSor.lathato = CBSzamlaallapot->isChecked();
  allapotSor.feltetel = [allapot](const RiportKornyezet& k) { return !allapot(k).trimmed().isEmpty(); };
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(allapotSor, ListaOldalSzelesseg(*riport), szamlalo);
  allapotSor.Kifejezes(ListaOszlopCella(*riport, oszlopok, 1, 11), allapot).Nev(QStringLiteral("Allapot")).Meret(8).Dolt();
  return riport;
}

void SzamlaListaNyomtatasBekotes(TSzamlanyilvForm* nyilvantartas) {
  ListaNyomtatasParancs(nyilvantartas, QStringLiteral("SZAMLALISTA_NYOMTATAS"),
                        [nyilvantartas] { return std::make_unique<TSzamlalistanyomtForm>(nyilvantartas, nyilvantartas); });
}
