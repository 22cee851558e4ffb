/*
 * Gives the product lists of the stock reports their common behaviour over the register frame. A
 * derived list obtains its settings from the static helper and passes them to the constructor,
 * which hides the editing buttons and connects the data sheet, export and print commands. After
 * filling its table, the list can have the shared unit worked out, and its export goes through one
 * routine that checks, asks for a file and writes.
 */
#include "reports/keszletlistakeret.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"

TNyilvantartasBeallitas TKeszletListaKeret::TermekListaBeallitas(const QString& ablakNev, const QString& cim,
                                                                 const QString& darabSzo, const QString& tabla,
                                                                 const QString& gridKulcs, const QString& sugoLap,
                                                                 const QString& rendezoMezo) {
  TNyilvantartasBeallitas b;
  b.AblakNev = ablakNev;
  b.Cim = cim;
  b.DarabSzo = darabSzo;
  b.TempTabla = tabla;
  b.GridKulcs = gridKulcs;
  b.SugoLap = sugoLap;
  b.KezdoRendezoMezo = rendezoMezo;
  b.NevMezo = QStringLiteral("TERMEKNEV");
  b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
  b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
  b.OszlopLablec = true;
  return b;
}

TKeszletListaKeret::TKeszletListaKeret(const TNyilvantartasBeallitas& beallitas, TSzuresAblakKeret* szuro,
                                       const QString& nyomtatasJog,
                                       const std::function<std::unique_ptr<TListanyomtKeret>()>& nyomtatas,
                                       QWidget* parent)
    : TNyilvantartasKeret(beallitas, szuro, parent), NyomtatasJog(nyomtatasJog), Tabla(beallitas.TempTabla) {
  // The setting calls the product's name MEGNEVEZES, while the list's column is TERMEKNEV; other
  // values are taken as column names unchanged.
  const QString felajanlas = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  SzerkesztoGombokElrejtese();
  for (const char* nev : {"ModositBtn", "ModositBtnBillentyu"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nev)))
      w->hide();
  TermekAdatlapAct = Parancs(QStringLiteral("TermekAdatlapAct"), QStringLiteral("Termék adatlapjának megtekintése"),
                             Qt::CTRL | Qt::Key_A);
  // The right is checked when the command runs, not when it is created, so the menu items are
  // there without it too.
  SorosParancs(TermekAdatlapAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
      TermekAdatlapMeghivas(objectName(), AktualisID(), 0);
  });
  MenuCim(EgyebMenu, QStringLiteral("Egyéb funkciók:"));
  EgyebMenu->addAction(TermekAdatlapAct);
  MenuCim(Jobbgombosmenu, QStringLiteral("Tételhez kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(TermekAdatlapAct);
  // ExcelExport is pure virtual, so it may be reached from the constructor solely through a call
  // made later, when the derived list is complete.
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ListaNyomtatasParancs(this, nyomtatasJog, nyomtatas);
}

void TKeszletListaKeret::KozosMeeSzamitas() {
  // Cleared first, so that a list with mixed units does not keep the unit of the previous one.
  // Case and outer spaces do not matter: "db" and " DB" count as one unit, but a missing unit
  // beside "db" makes two.
  KozosMee.clear();
  Lekerdezes lek(MainConnection);
  lek.Open(QStringLiteral("select count(distinct upper(trim(coalesce(mee,'')))) as meek from ") + Tabla +
           QStringLiteral(" where id>0"));
  if (lek.AsInteger(QStringLiteral("meek")) != 1 || SorDarab() == 0)
    return;
  // The unit is taken from the grid's first row, in that row's spelling; its column is found by
  // the field name in the header, wherever it stands.
  auto* m = wwDBGrid1->model();
  for (int o = 0; o < m->columnCount(); ++o)
    if (m->headerData(o, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("MEE"))
      KozosMee = m->index(0, o).data().toString().trimmed();
}

void TKeszletListaKeret::Exportalas(const QString& alapNev, const std::function<TExportTabla()>& tabla) {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(NyomtatasJog))
    return;
  // The table is put together after a file has been chosen, so a cancelled choice costs no work.
  const QString fajl = ExportFajlValasztas(alapNev);
  if (fajl.isEmpty())
    return;
  ExportIras(tabla(), fajl);
  // Goes back to the first row in the same column; a column of -1, when no cell is current,
  // becomes 0.
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}
