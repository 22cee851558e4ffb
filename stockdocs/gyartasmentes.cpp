// Preparing and saving a production document: the product row completed
// from the header in one statement, up to three save attempts, each one
// transaction that checks what binds under its locks; what follows the
// commit reports its own failure.
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/eladasiar.h"
#include "common/keszletbizonylattorles.h"
#include "common/gyariszam.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"
#include "common/mentesutaninyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/gyartas.h"
#include "stockdocs/gyartasnyomt.h"

namespace {

// The rows' columns as written.
const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,"
    "EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,"
    "DATUM,ARKATEGID,SULY,TERFOGAT,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

// The components' totals into the header; the components take the header
// and the stock change of the kind; the product row is appended from the
// header, valued at the components' totals.
void elokeszites(Lekerdezes& q, const TGyartas& g) {
  // The left join on true keeps the header's row even when there are no components, and coalesce
  // then turns the missing sums into 0. The product row must not be in tempgyartasbiztetel yet, or
  // its own amounts would be added to the components'.
  q.Open(QStringLiteral("select h.TIZEDESBEALLITASOK, coalesce(sum(t.NETTO), 0) as NETTO, coalesce(sum(t.AFA), 0) as "
                        "AFA from tempgyartasbizonylat h left join tempgyartasbiztetel t on true group by "
                        "h.TIZEDESBEALLITASOK"));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), menny, ear, resz, veg);
  // The gross is built from the two rounded sums, so net plus VAT equals gross on the stored
  // header. With veg = 0, 100.4 and 27.4 give 100 and 27, and so 127, where rounding their raw sum
  // 127.8 would give 128.
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  q.Close();
  q.ExecSQL(QStringLiteral("update tempgyartasbizonylat set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, "
                           "FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  // The sign of the product's stock change; the components get the opposite. An assembly of 2
  // pieces from 6 parts writes +2 and -6, its disassembly -2 and +6.
  const int be = g.Szetszereles() ? -1 : 1;
  // This update has no where clause, so it has to run before the product row is inserted;
  // afterwards it would give that row the components' sign too.
  q.ExecSQL(QStringLiteral("update tempgyartasbiztetel set FEJID = (select ID from tempgyartasbizonylat), FEJTIPUS = ?, "
                           "KESZLETVALTOZAS = ? * MENNYISEG"),
            {g.FejTipus, -be});
  // It reads the totals written to the header above, so it must come after that update. The ORIG
  // prices are rounded to the unit price decimals and the plain ones keep the full quotient: 100
  // over 3 pieces with ear = 2 gives 33.33 beside 33.333... The quantity must not be zero here, as
  // the division would fail. Blank serial and lot numbers are stored as null.
  q.ExecSQL(QStringLiteral(
                "insert into tempgyartasbiztetel (FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,"
                "MEE,MENNYISEG,KESZLETVALTOZAS,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,EGYSEGARNETTO,"
                "EGYSEGARBRUTTO,AFAKOD,KEDVEZMENY,ARKATEGID,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO) select ?,ID,RAKTARID,"
                "TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,? * MENNYISEG,NETTO,AFA,BRUTTO,"
                "round((NETTO / MENNYISEG::numeric), ?),round((BRUTTO / MENNYISEG::numeric), ?),NETTO / "
                "MENNYISEG::numeric,BRUTTO / MENNYISEG::numeric,AFAKOD,0,0,nullif(trim(GYARISZAM), ''),"
                "nullif(trim(LOTAZONOSITO), ''),SZAVATOSSAGIDO from tempgyartasbizonylat"),
            {g.FejTipus, be, int(ear), int(ear)});
}

// The production's rows as they will replace its stored rows of either
// kind; a quantity refused on the product names its quantity.
void keszletDontes(Lekerdezes& q, const TGyartas& g) {
  // The product's ID is read before the decision and captured by value, because q is handed on to
  // the shared check for its own queries.
  q.Open(QStringLiteral("select TERMEKID from tempgyartasbizonylat"));
  const int termek = q.AsInteger(QStringLiteral("TERMEKID"));
  q.Close();
  TKeszletUtokep u = MunkaTablaUtokep(g.FejTipus, g.BizonylatID, GyartasTetelMunkaTabla);
  u.TaroltTipusok = {QStringLiteral("G"), QStringLiteral("Y")};
  // The callback picks the field a shortage is reported on. With product 12, a shortage on 12
  // points to the quantity, one on component 15 to the rows. The product itself can run short in a
  // disassembly, which takes it out of stock.
  KiallitasKeszletDontes(q, u, static_cast<int>(TGyartasMezo::Tetelek), [termek](const KeszletElegendosegSor& sor) {
    return static_cast<int>(sor.termekId == termek ? TGyartasMezo::Mennyiseg : TGyartasMezo::Tetelek);
  });
}

// The rows go in with the product row first, then the components in line
// order; a modification's rows of either kind go.
TTaroltBizonylat tarolt(const TGyartas& g) {
  TTaroltBizonylat b;
  // The working header also holds the product's name, quantity, unit and lot. They are not listed
  // here because they are stored through the product row in BIZTETEL, from where the register
  // reads them back.
  b.FejOszlopok = QStringLiteral("KIALLITONEV,KIALLITOADATOK,TERMEKID,KELT,NETTO,AFA,BRUTTO,FELSOMEGJEGYZES,"
                                 "ALSOMEGJEGYZES,HIVATKOZASISZAM,TIZEDESBEALLITASOK,LOGOID,CSOPORT1,FELHASZNALONEV")
                      .split(QLatin1Char(','));
  b.FejTipus = g.FejTipus;
  b.RegiFejTipusok = {QStringLiteral("G"), QStringLiteral("Y")};
  b.TetelMunkaTabla = QStringLiteral("tempgyartasbiztetel");
  b.TetelTabla = QStringLiteral("BIZTETEL");
  b.TetelOszlopok = kTetelOszlopok;
  b.TetelDatum = QStringLiteral("date_trunc('day', KELT)");
  // PostgreSQL sorts true after false, so desc brings the product's row to the front; ID then
  // keeps the components in their own order.
  b.TetelRendezes = QStringLiteral("TERMEKID = (select TERMEKID from tempgyartasbizonylat) desc, ID");
  b.CimbontasMunkaTabla = GyartasCimbontasMunkaTabla;
  return b;
}

// Supplies the production document's part of the shared issuing routine, which both the save and
// the preview run through. The hooks work on the working tables and on the document in m_b, and
// leave the place of a refused entry in m_fokusz.
class TGyartasFajta : public TKiallitasBizonylatFajta<TGyartas, TGyartasFokusz> {
 public:
  TGyartasFajta(TGyartas& g, TGyartasFokusz& fokusz) : TKiallitasBizonylatFajta(g, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return GyartasMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("GYARTASBIZONYLAT"), QStringLiteral("GYARTASBIZONYLAT"), m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override { return GyartasEllenorzesok(m_b, fazis, m_fokusz); }
  // A product row left from an earlier attempt is removed first. Without that, components worth
  // 300 net and the old product row of 300 would be summed to 600, and a second product row would
  // be added.
  void Elokeszites(Lekerdezes& q) override {
    GyartasTermekSorTorlese();
    elokeszites(q, m_b);
  }
  bool MentesElott() override {
    return MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a gyártási bizonylatot?"),
                                      m_nyomtatas);
  }
  void KotoEllenorzes(Lekerdezes& q) override {
    keszletDontes(q, m_b);
  }
  int Iras(Lekerdezes& q) override { return TaroltBizonylatIras(q, Leiras(), tarolt(m_b), m_b.BizonylatID); }
  // Everything here works on the stored document by its MentettID, which the save has to have set
  // by now. The steps are separate, each with its own message.
  void MentesUtan(TKiallitasMentes& m) override {
    const int id = m_b.MentettID;
    if (m_nyomtatas)
      MentesUtaniNyomtatasLepes(
          m, QStringLiteral("A bizonylat"), QStringLiteral("a gyártási bizonylatot"), [id](bool kepernyo) {
            TGyartasNyomtForm nyomtatas;
            return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("gyartasbizonylat"), QStringLiteral("biztetel"));
          });
    // Read from the working header now and captured by value, so the step does not depend on the
    // working table when it runs.
    const QString termek = GyartasFejErtek(QStringLiteral("TERMEKID")).toString();
    m.Lepes(QStringLiteral("A gyártási bizonylat sikeresen el lett mentve, de a termék eladási árainak újraszámítása nem "
                           "sikerült!"),
            [termek] {
              HaszonkulcsArazas(termek, true, false);
              return true;
            });
    m.MinimumKeszletLepes(m_b.FejTipus, id);
  }
  // Takes the product row out again, so that the working table holds the components alone, as it
  // did before the preparation.
  void MentesNelkul() override { GyartasTermekSorTorlese(); }

 private:
  bool m_nyomtatas = false;
};

}  // namespace

std::unique_ptr<TKiallitasFajta> GyartasMentesFajta(TGyartas& g, TGyartasFokusz& fokusz) {
  return std::make_unique<TGyartasFajta>(g, fokusz);
}

// The product row is recognised by its TERMEKID alone, so a component must not be the product
// itself: it would be deleted as well. With no such row nothing happens, which lets the
// preparation call this every time.
void GyartasTermekSorTorlese() {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("delete from tempgyartasbiztetel where TERMEKID = (select TERMEKID from "
                              "tempgyartasbizonylat)"));
}

// Built on the first call and kept for the life of the program, so callers may hold on to the
// reference.
const TKiallitasMentesLeiras& GyartasMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("gyártási bizonylat");
    m.FejMunkaTabla = QStringLiteral("tempgyartasbizonylat");
    m.TetelMunkaTabla = QStringLiteral("tempgyartasbiztetel");
    m.Tabla = QStringLiteral("gyartasbizonylat");
    m.SzamOszlop = QStringLiteral("id");
    m.Ezt = QStringLiteral("Ezt a gyártási bizonylatot");
    m.HibaUzenet = QStringLiteral("A gyártási bizonylat mentése során hiba lépett fel! A művelet visszavonva!");
    m.TorzsadatUzenet = QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. raktár, "
                                       "termék, áfakulcs) egy másik felhasználó kitörölte!");
    return m;
  }();
  return l;
}

// The focus is reset first, so a field named by an earlier refused attempt does not linger after
// this one.
bool GyartasMentes(TGyartas& g, TGyartasFokusz& fokusz) {
  fokusz = TGyartasFokusz();
  TGyartasFajta fajta(g, fokusz);
  return KiallitasMentes(fajta);
}

// Runs the same preparation as a save but prints from the working tables, where the product row
// exists just for the printout and is deleted right after it. The result is true once the
// preparation succeeded, whether or not anything was printed.
bool GyartasElonezet(TGyartas& g, TGyartasFokusz& fokusz) {
  fokusz = TGyartasFokusz();
  TGyartasFajta fajta(g, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  TGyartasNyomtForm nyomtatas;
  nyomtatas.Nyomtatas(GyartasFejErtek(QStringLiteral("ID")).toInt(), true, 1, GyartasFejMunkaTabla,
                      GyartasTetelMunkaTabla);
  GyartasTermekSorTorlese();
  return true;
}

// The caller passes the product's ID because the stored document is gone by the time the prices
// are recalculated. A failed deletion returns before that, leaving the prices as they were.
bool GyartasTorles(const QString& fejTipus, int id, int termekId, const TListazottFej& listazott) {
  if (!KeszletBizonylatTorles(fejTipus, id, QStringLiteral("GYARTASBIZONYLAT"),
                              {QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS")},
                              QStringLiteral("A gyártási bizonylat törlése nem sikerült! Próbálja újra!"), nullptr,
                              listazott))
    return false;
  HaszonkulcsArazas(QString::number(termekId), true, false);
  return true;
}
