/*
 * Manages the component list of a product on a tab page. The list is worked on in the table
 * temposszetevok; Ellenorzes checks this working copy and Mentes writes it to osszetevok, so the
 * check belongs before the save, which leaves out unfit rows without a message. The grid is filled
 * by listaToltes, which stores ids behind its cells, and the permission check and the export read
 * them back from there. Editing a row and importing run in modal windows of their own.
 */
#include "masterdata/termekosszetevok.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "common/ablakelemek.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "imports/osszetevokimport.h"
#include "masterdata/egyediarlista.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/osszetevoktetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

// The column list leaves out the key column; Mentes copies the same columns plus the key, so a new
// column has to be added in both places.
TTermekTetelLap::Leiras leiras() {
  TTermekTetelLap::Leiras l;
  l.nev = QStringLiteral("OsszetevokLap");
  l.tabla = QStringLiteral("temposszetevok");
  l.forrasTabla = QStringLiteral("osszetevok");
  l.kulcs = QStringLiteral("fotermekid");
  l.oszlopok = QStringLiteral("altermekid,mennyiseg,raktarid");
  l.ujFelirat = QStringLiteral("Új összetevő");
  l.atvetelFelirat = QStringLiteral("Összetevők átvétele másik termék adatlapjáról");
  l.atvetelFunkcio = QLatin1Char('O');
  l.torlesKerdes = QStringLiteral("Biztos benne, hogy eltávolítja ezt a terméket az összetevők listájából?");
  l.cimke = QStringLiteral("1 %1 mennyiségre jutó összetevők:");
  return l;
}

}  // namespace

TTermekOsszetevokLap::TTermekOsszetevokLap(QWidget* parent) : TTermekTetelLap(leiras(), parent) {
  ImportAct = EgyebMenu->addAction(QStringLiteral("Összetevők beolvasása Excel fájlból"));
  connect(ImportAct, &QAction::triggered, this, &TTermekOsszetevokLap::Importalas);
  ExcelBtn = KepesGomb(this, QStringLiteral("OTExcelExportBtn"), QStringLiteral("Excelbe ment"),
                       QStringLiteral("Xlskep"));
  connect(ExcelBtn, &QPushButton::clicked, this, &TTermekOsszetevokLap::ExcelExport);
  m_gombok->insertWidget(m_gombok->indexOf(EgyebBtn), ExcelBtn);
}

void TTermekOsszetevokLap::Importalas() {
  if (AblakHatterbenNyitva({QStringLiteral("OsszetevokImportForm")}))
    return;
  if (SorDarab() > 0 && !IgenNemKerdes(QStringLiteral("Szeretné megtartani a táblázatban jelenleg látható összetevőket?"),
                                       QStringLiteral("Kérdés"))) {
    // The rows are deleted before the import window opens, so the change is reported here and not
    // just after an accepted import. For the same reason the list is reloaded at the end even when
    // the import is cancelled.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from temposszetevok"));
    if (Modositas)
      Modositas();
  }
  TOsszetevokImportForm ablak(this);
  if (ModalMutat(&ablak) == QDialog::Accepted && Modositas)
    Modositas();
  Megnyitas();
}

void TTermekOsszetevokLap::ExcelExport() {
  // The name is cut to 50 characters before cleaning, and the bracketed part is left out when
  // nothing remains or no TermekNev is set.
  const QString nev = FajlnevTisztitas((TermekNev ? TermekNev() : QString()).left(50));
  const QString alapNev = QStringLiteral("Összetevők listája") +
                          (nev.isEmpty() ? QString() : QStringLiteral(" (") + nev + QLatin1Char(')'));
  // This column is not in the grid: its value is the component's product id, taken from behind the
  // product-code cell, where listaToltes put it.
  TExportOszlop id;
  id.Mezo = QStringLiteral("ALTERMEKID");
  id.Felirat = QStringLiteral("Sorszám");
  id.Formatum = ExportSzamFormatum(0, QString());
  id.Igazitas = kXlsIgazitasJobb;
  RacsExport(*Grid, alapNev, {{Mennyiseg, ExportSzamFormatum(Foablak().MennyisegTizedes, QString())}},
             {{id, [this](int sor) { return m_modell->index(sor, Termekkod).data(Qt::UserRole); }}});
}

void TTermekOsszetevokLap::listaToltes(QStandardItemModel* m) {
  m->setHorizontalHeaderLabels({QStringLiteral("Megnevezés"), QStringLiteral("Termékkód"), QStringLiteral("Cikkszám"),
                                QStringLiteral("Mennyiség"), QStringLiteral("Mee."), QStringLiteral("Érintett raktár")});
  const int tizedes = Foablak().MennyisegTizedes;
  TMennyisegOsszeg osszeg;
  Lekerdezes q(MainConnection);
  // A component whose product no longer exists drops out through the join, so the grid can show
  // fewer rows than the table holds. Warehouse 0 stands for the automatic choice and is shown as
  // 'Automatikus'.
  q.Open(QStringLiteral("select o.*,t.MEE,t.MEGNEVEZES,t.TERMEKKOD,t.CIKKSZAM,"
                        "coalesce((select r.MEGNEVEZES from raktar r where o.raktarid=r.id),'Automatikus') as RAKTARNEVE "
                        "from temposszetevok o, termek t where o.altermekid=t.id order by o.id"));
  for (; !q.Eof(); q.Next()) {
    const double menny = q.AsFloat(QStringLiteral("MENNYISEG"));
    const QString sorMee = q.AsString(QStringLiteral("MEE"));
    osszeg.Hozzaad(sorMee, menny);
    m->appendRow({EgyediArCella(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID"))),
                  EgyediArCella(q.AsString(QStringLiteral("TERMEKKOD")), q.AsInteger(QStringLiteral("ALTERMEKID"))),
                  EgyediArCella(q.AsString(QStringLiteral("CIKKSZAM"))), EgyediArSzamCella(menny, tizedes),
                  EgyediArCella(sorMee),
                  EgyediArCella(q.AsString(QStringLiteral("RAKTARNEVE")), q.AsInteger(QStringLiteral("RAKTARID")))});
  }
  q.Close();
  Grid->setColumnHidden(Raktar, !TobbRaktarVan(true));
  m_osszesen = osszeg.Szoveg(tizedes);
}

bool TTermekOsszetevokLap::sorJog(int sor) const {
  const int raktar = m_modell->index(sor, Raktar).data(Qt::UserRole).toInt();
  if (raktar <= 0 || RaktarEngedelyezett(raktar))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
  return false;
}

bool TTermekOsszetevokLap::sorSzerkesztes(int tetelId) {
  TOsszetevokTetelForm ablak(this);
  ablak.FoTermekID = TermekID;
  ablak.TetelID = tetelId;
  return ModalMutat(&ablak) == QDialog::Accepted;
}

bool TTermekOsszetevokLap::Ellenorzes() {
  Megnyitas(0);
  // An empty grid alone does not prove an empty list, since rows of deleted products are missing
  // from it; the table is counted too, and such rows are left to the query further down.
  if (SorDarab() == 0 && RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("temposszetevok"), QString()) == 0) {
    if (Megmutatas)
      Megmutatas();
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a termék összetevőit!"));
    return false;
  }
  Lekerdezes q(MainConnection);
  // This query accepts a component in several rows with named warehouses, but not mixed with an
  // automatic row: product 7 with warehouses 0 and 3 is refused, and the row with 0 is the one
  // reported.
  q.Open(QStringLiteral("select o1.id from temposszetevok o1 where o1.raktarid=0 and o1.altermekid in "
                        "(select o2.altermekid from temposszetevok o2 where o2.raktarid<>0) order by o1.id limit 1"));
  if (!q.Eof()) {
    const int id = q.AsInteger(QStringLiteral("id"));
    return hiba(id, cella(id, Megnevezes) + QStringLiteral(" nevű összetevő nem szerepelhet a listában konkrét és "
                                                           "automatikus raktár meghatározással együtt!"));
  }
  // One problem is reported at a time, missing products before missing warehouses, then by lowest
  // id. The condition raktarid>0 spares the automatic rows, whose 0 refers to no warehouse.
  q.Open(QStringLiteral("select 1 as tipus,id from temposszetevok where altermekid not in (select id from termek) "
                        "union select 2 as tipus,id from temposszetevok where raktarid>0 and raktarid not in "
                        "(select id from raktar) order by tipus,id limit 1"));
  if (!q.Eof()) {
    const int id = q.AsInteger(QStringLiteral("id"));
    return q.AsInteger(QStringLiteral("tipus")) == 1
               ? hiba(id, cella(id, Megnevezes) +
                              QStringLiteral(" nevű összetevőt egy másik felhasználó törölte a rendszerből!"))
               : hiba(id, cella(id, Raktar) +
                              QStringLiteral(" nevű raktárat egy másik felhasználó törölte a rendszerből!"));
  }
  q.Close();
  // A non-zero result is taken as the id of the offending row and 0 as no circle found.
  if (const int kor = OsszetevoKorTetel(TermekID))
    return hiba(kor, OsszetevoKorUzenet(cella(kor, Megnevezes)));
  return true;
}

void TTermekOsszetevokLap::Mentes(Lekerdezes& q, int termekId, bool uj, bool osszetevokbol) {
  // A new product has no stored rows to remove. For an existing one the old rows go first, and
  // with osszetevokbol false nothing replaces them.
  if (!uj)
    q.ExecSQL(QStringLiteral("delete from osszetevok where fotermekid=?"), {termekId});
  if (!osszetevokbol || !Nyitva())
    return;
  // The working rows get the final product id first, because the insert below copies it and
  // compares it with altermekid to leave out a product listed as its own component.
  q.ExecSQL(QStringLiteral("update temposszetevok set fotermekid=?"), {termekId});
  q.ExecSQL(QStringLiteral("insert into osszetevok (fotermekid,altermekid,mennyiseg,raktarid) "
                           "select fotermekid,altermekid,mennyiseg,raktarid from temposszetevok "
                           "where fotermekid<>altermekid and altermekid in (select id from termek) and "
                           "((raktarid=0) or (raktarid in (select id from raktar))) order by id"));
}
