// The order window's lines: the grid's columns, the line editor with the
// deposit-fee lines, the discount on all lines, the warehouse of lines made
// from quotes and the spreadsheet export.
#include <QAction>
#include <QTableView>

#include "common/betetdij.h"
#include "common/keszlet.h"
#include "common/nyomtatas.h"
#include "documents/bizonylatatarazas.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamlatetel.h"
#include "orders/megrendelesrogzit.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportadatok.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

bool alapDeviza(const QString& devizanem) { return devizanem.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0; }

}  // namespace

QList<TTetelOszlop> TMegrendelesRogzitForm::TetelOszlopok() const {
  return {{QStringLiteral("TERMEKNEV"), QStringLiteral("Megnevezés"), 69},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 7},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedv."), 8},
          {QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), 14},
          {QStringLiteral("EGYSEGARBRUTTO"), QStringLiteral("Br. egységár"), 14},
          {QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA%"), 3},
          {QStringLiteral("NETTO"), QStringLiteral("Nettó"), 14},
          {QStringLiteral("AFA"), QStringLiteral("ÁFA"), 14},
          {QStringLiteral("BRUTTO"), QStringLiteral("Bruttó"), 14},
          {QStringLiteral("RAKTARNEVE"), QStringLiteral("Raktár"), 30}};
}

void TMegrendelesRogzitForm::TetelMeghivas(bool uj, int masolandoId) {
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.BizonylatID = Megrendeles.BizonylatID;
  h.Arfolyam = alapDeviza(h.Devizanem) ? 1.0 : 0.0;
  if (SzamlaTetelSzerkesztes(m_tetelSzerkeszto, h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, m_tetelSzerkeszto.Hivas.TetelID);
}

bool TMegrendelesRogzitForm::Betetdijszamitasmeghivasa(int termekId) { return MegrendelesBetetdijTetelek(termekId); }

int TMegrendelesRogzitForm::BetetdijTermekID() const {
  return MegrendelesBetetdijMod() == QLatin1String("0") ? 0 : BetetdijTermekAzonosito(false, false, true);
}

bool TMegrendelesRogzitForm::AtarazasAblak() {
  const QString devizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  return KedvezmenyOsszesTetelre(this, MegrendelesTetelMunkaTabla, TizedesEar(), TizedesResz(),
                                 FejErtek(QStringLiteral("KELT")).toDate(), alapDeviza(devizanem) ? 1.0 : 0.0);
}

bool TMegrendelesRogzitForm::RaktarValasztas() { return RaktarvalasztasMunkaTablara(MegrendelesTetelMunkaTabla); }

void TMegrendelesRogzitForm::ExcelbeMentExecute() {
  if (!isEnabled() || TetelSzam() == 0)
    return;
  setEnabled(false);
  const QString devizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  const bool brutto = !wwDBGrid1->isColumnHidden(
      static_cast<QSqlQueryModel*>(wwDBGrid1->model())->record().indexOf(QStringLiteral("egysegarbrutto")));
  const bool raktar = TobbRaktarVan(true);
  BizonylatTetelekXLS b;
  b.tipusFelirat = QStringLiteral("Vevői megrendelés");
  b.bizonylatSzam = FejErtek(QStringLiteral("ID")).toString();
  b.ujBizonylat = Megrendeles.BizonylatID == 0;
  b.kedvezmenyesAr = true;
  b.devizanem = devizanem;
  b.osszegOszlopok = QStringLiteral("MENNYISEG,NETTO,AFA,BRUTTO");
  b.mertekegysegOszlop = QStringLiteral("MEE");
  b.mennyisegOszlop = QStringLiteral("MENNYISEG");
  b.exportOszlopok = QStringLiteral("TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MENNYISEG,MEE,") +
                     (brutto ? QStringLiteral("ORIGEGYSEGARBRUTTO,KEDVEZMENY,EGYSEGARBRUTTO")
                             : QStringLiteral("ORIGEGYSEGARNETTO,KEDVEZMENY,EGYSEGARNETTO")) +
                     QStringLiteral(",AFAKULCS,NETTO,AFA,BRUTTO,MEGJEGYZES") +
                     (raktar ? QStringLiteral(",RAKTARNEVE") : QString());
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select bt.*, (select a.ROVIDNEV from AFAKULCS a where a.ID = bt.AFAKOD) as afakulcs, "
                        "(select r.MEGNEVEZES from RAKTAR r where r.ID = bt.RAKTARID) as raktarneve "
                        "from tempmegrendelestetel bt order by bt.ID"));
  const auto szam = [](int tizedes, const QString& utotag) {
    return QStringLiteral("#,##0") + (tizedes > 0 ? QStringLiteral(".") + QString(tizedes, QLatin1Char('0')) : QString()) +
           utotag;
  };
  const QString deviza = QLatin1Char(' ') + devizanem;
  QList<MezoMegjelenes> mezok;
  for (const TTetelOszlop& o : TetelOszlopok())
    mezok.append({o.Mezo, o.Felirat, QString(), Qt::AlignLeft});
  mezok.append({QStringLiteral("TERMEKID"), QStringLiteral("Termék azonosító"), QString(), Qt::AlignRight});
  mezok.append({QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), QString(), Qt::AlignLeft});
  mezok.append({QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés"), QString(), Qt::AlignLeft});
  for (const char* ar : {"ORIGEGYSEGARNETTO", "ORIGEGYSEGARBRUTTO"})
    mezok.append({QString::fromLatin1(ar), QStringLiteral("Listaár"), QString(), Qt::AlignRight});
  for (MezoMegjelenes& m : mezok) {
    if (m.mezo == QLatin1String("MENNYISEG"))
      m.formatum = szam(Foablak().MennyisegTizedes, QString());
    else if (m.mezo == QLatin1String("KEDVEZMENY"))
      m.formatum = QStringLiteral("#,##0.00%");
    else if (m.mezo.contains(QLatin1String("EGYSEGAR")))
      m.formatum = szam(TizedesEar(), deviza);
    else if (m.mezo == QLatin1String("NETTO") || m.mezo == QLatin1String("AFA") || m.mezo == QLatin1String("BRUTTO"))
      m.formatum = szam(TizedesResz(), deviza);
    if (!m.formatum.isEmpty())
      m.igazitas = Qt::AlignRight;
  }
  BizonylatTetelekXLSExport(b, RiportAdatok::Lekerdezesbol(q), mezok);
  setEnabled(true);
}
