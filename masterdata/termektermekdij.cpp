/*
 * Keeps a product's fee pairings on an editor page built over the base list page. leiras() tells
 * the base which tables, columns and texts to use, and listaToltes fills the grid from the working
 * table joined to termekdij_torzs. Line editing goes out through the TermekdijTetelSzerkesztes
 * hook. On save, Ellenorzes looks for pairings whose fee item has vanished, and Mentes then copies
 * the working table over the stored rows.
 */
#include "masterdata/termektermekdij.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "common/szamok.h"
#include "masterdata/egyediarlista.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

TTermekTetelLap::Leiras leiras() {
  TTermekTetelLap::Leiras l;
  l.nev = QStringLiteral("TermekdijLap");
  l.tabla = QStringLiteral("temptermekdijparositas");
  l.forrasTabla = QStringLiteral("termekdij_parositas");
  l.kulcs = QStringLiteral("termekid");
  // The id is left out, so each copied row gets a new one from the table it goes into.
  l.oszlopok = QStringLiteral("termekdijid,mennyiseg");
  l.ujFelirat = QStringLiteral("Új termékdíj");
  l.atvetelFelirat = QStringLiteral("Termékdíjak átvétele másik termék adatlapjáról");
  l.atvetelFunkcio = QLatin1Char('E');
  l.torlesKerdes = QStringLiteral("Biztos benne, hogy eltávolítja ezt a tételt a listából?");
  l.nevOszlop = TTermekTermekdijLap::Megnevezes;
  l.cimke = QStringLiteral("1 %1 mennyiségre jutó termékdíj tételek:");
  return l;
}

}  // namespace

std::function<bool(int, int, QWidget*)>& TermekdijTetelSzerkesztes() {
  // Created on the first call and shared by reference: what a caller assigns here is what all
  // pages use.
  static std::function<bool(int, int, QWidget*)> f;
  return f;
}

TTermekTermekdijLap::TTermekTermekdijLap(QWidget* parent) : TTermekTetelLap(leiras(), parent) {
  // The hook is tested once, at construction; setting it later does not enable the buttons of an
  // existing page.
  if (!TermekdijTetelSzerkesztes())
    for (QPushButton* b : {UjBtn, ModositBtn}) {
      b->setEnabled(false);
      b->setToolTip(QStringLiteral("Hamarosan"));
    }
}

void TTermekTermekdijLap::listaToltes(QStandardItemModel* m) {
  m->setHorizontalHeaderLabels({QStringLiteral("Díjkód"), QStringLiteral("Megnevezés"), QStringLiteral("Mennyiség"),
                                QStringLiteral("Mee."), QStringLiteral("Díjtétel"), QStringLiteral("Termékdíj")});
  const int tizedes = Foablak().SulyTizedes;
  const QString deviza = QLatin1Char(' ') + Foablak().FoDevizanem;
  TMennyisegOsszeg osszeg;
  double dij = 0;
  Lekerdezes q(MainConnection);
  // Each fee is rounded before it is added up, so the footer matches the rows shown: two lines of
  // 0.333 × 8 = 2.664 count as 2.66 each and give 5.32, not 5.33. The inner join leaves out
  // pairings whose fee item no longer exists.
  q.Open(QStringLiteral("select tp.*,tt.KTKOD,tt.MEGNEVEZES,tt.DIJTETEL,tt.MEE,"
                        "round((tp.MENNYISEG*tt.DIJTETEL)::numeric,2) as CALCTERMEKDIJ "
                        "from temptermekdijparositas tp, termekdij_torzs tt where tp.termekdijid=tt.id order by tp.id"));
  for (; !q.Eof(); q.Next()) {
    const double menny = q.AsFloat(QStringLiteral("MENNYISEG"));
    const double sorDij = q.AsFloat(QStringLiteral("CALCTERMEKDIJ"));
    const QString mee = q.AsString(QStringLiteral("MEE"));
    osszeg.Hozzaad(mee, menny);
    dij += sorDij;
    m->appendRow({EgyediArCella(q.AsString(QStringLiteral("KTKOD")), q.AsInteger(QStringLiteral("ID"))),
                  EgyediArCella(q.AsString(QStringLiteral("MEGNEVEZES"))),
                  EgyediArCella(SzamFormazas(menny, tizedes), {}, Qt::AlignRight), EgyediArCella(mee),
                  EgyediArCella(SzamFormazas(q.AsFloat(QStringLiteral("DIJTETEL")), 0) + deviza, {}, Qt::AlignRight),
                  EgyediArCella(SzamFormazas(sorDij, 2) + deviza, {}, Qt::AlignRight)});
  }
  q.Close();
  if (m->rowCount() == 0)
    return;
  // With mixed units only the fee total is shown.
  const QString mennyiseg = osszeg.Szoveg(tizedes);
  m_osszesen = (mennyiseg.isEmpty() ? QString() : mennyiseg + QStringLiteral("    ")) + SzamFormazas(dij, 2) + deviza;
}

bool TTermekTermekdijLap::sorSzerkesztes(int tetelId) {
  const auto& szerkeszto = TermekdijTetelSzerkesztes();
  // The hook is tested again because the Ins and Enter shortcuts get here even with the buttons
  // disabled.
  return szerkeszto && szerkeszto(TermekID, tetelId, this);
}

bool TTermekTermekdijLap::Ellenorzes() {
  // The reload drops vanished items from the grid, so hiba usually finds no such row and removes
  // the pairing from the working table. One pairing is handled per call.
  Megnyitas(0);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from temptermekdijparositas where termekdijid not in (select id from "
                        "termekdij_torzs) order by id limit 1"));
  if (q.Eof())
    return true;
  const int id = q.AsInteger(QStringLiteral("id"));
  q.Close();
  return hiba(id, cella(id, Megnevezes) + QStringLiteral(" nevű tételt egy másik felhasználó törölte a rendszerből!"));
}

void TTermekTermekdijLap::Mentes(Lekerdezes& q, int termekId, bool uj) {
  if (!uj)
    q.ExecSQL(QStringLiteral("delete from termekdij_parositas where termekid=?"), {termekId});
  if (!Nyitva())
    return;
  // The rows may still carry the product they were copied from, and a new product's id is known
  // only now.
  q.ExecSQL(QStringLiteral("update temptermekdijparositas set termekid=?"), {termekId});
  q.ExecSQL(QStringLiteral("insert into termekdij_parositas (termekid,termekdijid,mennyiseg) select termekid,"
                           "termekdijid,mennyiseg from temptermekdijparositas where termekdijid in "
                           "(select id from termekdij_torzs) order by id"));
}
