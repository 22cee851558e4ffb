// Preparing, saving and deleting a transfer: the mirror rows built from the
// source rows in one statement, up to three save attempts, each one
// transaction that checks what binds under its locks; what follows the
// commit reports its own failure.
#include <QDate>
#include <QHash>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszletbizonylattorles.h"
#include "common/cimbontas.h"
#include "common/keszlet.h"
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
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/atadas.h"
#include "stockdocs/atadasnyomt.h"

namespace {

// The rows' columns as written.
const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,"
    "EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,"
    "DATUM,ARKATEGID,SULY,TERFOGAT,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

// The totals of the source rows into the header; the source rows take the
// header and their stock change, every other row goes, and each source row
// is appended again, in line order, as its mirror in the target warehouse.
void elokeszites(Lekerdezes& q) {
  // The left join keeps the header's row even when the source has no lines, with sums of 0. Mirror
  // rows left from an earlier run are outside the join, so they do not count twice.
  q.Open(QStringLiteral("select h.ID, h.FORRASRAKTAR, h.CELRAKTAR, h.TIZEDESBEALLITASOK, coalesce(sum(t.NETTO), 0) as "
                        "NETTO, coalesce(sum(t.AFA), 0) as AFA from tempatadas h left join tempatadasbiztetel t on "
                        "t.RAKTARID = h.FORRASRAKTAR group by h.ID, h.FORRASRAKTAR, h.CELRAKTAR, h.TIZEDESBEALLITASOK"));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), menny, ear, resz, veg);
  const int id = q.AsInteger(QStringLiteral("ID"));
  const int forras = q.AsInteger(QStringLiteral("FORRASRAKTAR"));
  const int cel = q.AsInteger(QStringLiteral("CELRAKTAR"));
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  // The gross is made from the two rounded parts so that the printed figures add up. With no
  // decimals, net 100.4 and VAT 27.4 become 100 and 27, gross 127, where rounding 127.8 directly
  // would give 128.
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  q.Close();
  q.ExecSQL(QStringLiteral("update tempatadas set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  // This has to come before the mirroring, which copies FEJID and FEJTIPUS from these rows.
  q.ExecSQL(QStringLiteral("update tempatadasbiztetel set FEJID = ?, FEJTIPUS = 'W', KESZLETVALTOZAS = 0 - MENNYISEG "
                           "where RAKTARID = ?"),
            {id, forras});
  // Makes the preparation repeatable: the insert below copies every row still in the table, so
  // leftover mirrors would be mirrored again.
  q.ExecSQL(QStringLiteral("delete from tempatadasbiztetel where RAKTARID <> ?"), {forras});
  // The mirror uses the same column list with two names replaced: the warehouse by the bound
  // target id, the stock change by the plain quantity. A quantity of 5 is stored as -5 in the
  // source and +5 in the target, which sum to 0. The replacement is textual, so no other column
  // name may contain either of these names.
  QString tukor = kTetelOszlopok;
  tukor.replace(QStringLiteral("RAKTARID"), QStringLiteral("?::integer"))
      .replace(QStringLiteral("KESZLETVALTOZAS"), QStringLiteral("MENNYISEG"));
  q.ExecSQL(QStringLiteral("insert into tempatadasbiztetel (") + kTetelOszlopok + QStringLiteral(") select ") + tukor +
                QStringLiteral(" from tempatadasbiztetel order by ID"),
            {cel});
}

// The warehouses of the header are there and stay till the end.
void raktarakMegvannak(Lekerdezes& q) {
  // The key share lock keeps other users from deleting the two rows until the transaction ends,
  // yet allows ordinary changes to them. Locking in ID order keeps two transfers with swapped
  // warehouses from waiting on each other. The inner select is needed because PostgreSQL does not
  // allow a locking clause next to an aggregate. Anything but 2 rows means that a warehouse is
  // gone.
  q.Open(QStringLiteral("select count(*) as db from (select ID from RAKTAR where ID in (select FORRASRAKTAR from "
                        "tempatadas union select CELRAKTAR from tempatadas) order by ID for key share) r"));
  const bool megvan = q.AsInteger(QStringLiteral("db")) == 2;
  q.Close();
  if (!megvan)
    KiallitasElutasitas(QStringLiteral("A kiválasztott raktárt egy másik felhasználó kitörölte!"), TAtadasMezo::ForrasRaktar);
}

// Describes how the work rows become stored rows; built once, at first use. The line columns are
// the list the mirroring uses, so both warehouses' rows are stored with the same fields. The line
// date is KELT cut to the day.
const TTaroltBizonylat& tarolt() {
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = QStringLiteral("KIALLITONEV,KIALLITOADATOK,FORRASRAKTAR,CELRAKTAR,KELT,NETTO,AFA,BRUTTO,"
                                   "FELSOMEGJEGYZES,ALSOMEGJEGYZES,PELDANYSZAM,TIZEDESBEALLITASOK,LOGOID,"
                                   "HIVATKOZASISZAM,CSOPORT1,FELHASZNALONEV")
                        .split(QLatin1Char(','));
    b.FejTipus = QStringLiteral("W");
    b.TetelMunkaTabla = QStringLiteral("tempatadasbiztetel");
    b.TetelTabla = QStringLiteral("BIZTETEL");
    b.TetelOszlopok = kTetelOszlopok;
    b.TetelDatum = QStringLiteral("date_trunc('day', KELT)");
    b.CimbontasMunkaTabla = QStringLiteral("#tempatadascimbontas");
    return b;
  }();
  return t;
}

// The transfer's own steps for the shared save procedure, which calls them in its order. The
// object lives for one save or preview and carries the print answer from MentesElott to
// MentesUtan.
class TAtadasFajta : public TKiallitasBizonylatFajta<TAtadas, TAtadasFokusz> {
 public:
  TAtadasFajta(TAtadas& a, TAtadasFokusz& fokusz) : TKiallitasBizonylatFajta(a, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return AtadasMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("ATADAS"), QStringLiteral("ATADAS"), m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override { return AtadasEllenorzesok(m_b, fazis, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { elokeszites(q); }
  bool MentesElott() override {
    return MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni az átadásról készült bizonylatot?"),
                                      m_nyomtatas);
  }
  // Relies on elokeszites having added the mirror rows, since the stock decision looks at the
  // state after the transfer in both warehouses. The warehouses come first, so a deleted one gets
  // its own message and not one about stock.
  void KotoEllenorzes(Lekerdezes& q) override {
    raktarakMegvannak(q);
    KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("W"), m_b.BizonylatID, AtadasTetelMunkaTabla),
                           static_cast<int>(TAtadasMezo::Tetelek));
  }
  int Iras(Lekerdezes& q) override { return TaroltBizonylatIras(q, Leiras(), tarolt(), m_b.BizonylatID); }
  void MentesUtan(TKiallitasMentes& m) override {
    // The id is copied so that the print step holds its own value instead of reaching back into
    // this object. It prints from the stored tables, while the preview prints from the work
    // tables.
    const int id = m_b.MentettID;
    if (m_nyomtatas)
      MentesUtaniNyomtatasLepes(
          m, QStringLiteral("Az átadás"), QStringLiteral("a bizonylatot"), [id](bool kepernyo) {
            TAtadasNyomtForm nyomtatas;
            return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("atadas"), QStringLiteral("biztetel"));
          });
    // Outside the condition: the minimum stock step is added whether or not printing was asked
    // for.
    m.MinimumKeszletLepes(QStringLiteral("W"), id);
  }
  // After a save that did not happen the window goes on with the work table, where only the source
  // rows may stand as lines.
  void MentesNelkul() override { AtadasTukorSorokTorlese(); }

 private:
  bool m_nyomtatas = false;
};

}  // namespace

std::unique_ptr<TKiallitasFajta> AtadasMentesFajta(TAtadas& a, TAtadasFokusz& fokusz) {
  return std::make_unique<TAtadasFajta>(a, fokusz);
}

// The window's settings and the save both use this one description, so they cannot name different
// tables.
const TKiallitasMentesLeiras& AtadasMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("átadás");
    m.FejMunkaTabla = QStringLiteral("tempatadas");
    m.TetelMunkaTabla = QStringLiteral("tempatadasbiztetel");
    m.Tabla = QStringLiteral("atadas");
    m.SzamOszlop = QStringLiteral("id");
    m.FejTipus = QStringLiteral("W");
    m.Ezt = QStringLiteral("Ezt az átadást");
    m.HibaUzenet = QStringLiteral("Az átadás mentése során hiba lépett fel! A művelet visszavonva!");
    m.TorzsadatUzenet = QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. termék, "
                                       "áfakulcs) egy másik felhasználó kitörölte!");
    // The header names the warehouses; they are checked with their own message.
    m.TetelRaktar = false;
    return m;
  }();
  return l;
}

bool AtadasMentes(TAtadas& a, TAtadasFokusz& fokusz) {
  fokusz = TAtadasFokusz();
  TAtadasFajta fajta(a, fokusz);
  return KiallitasMentes(fajta);
}

bool AtadasElonezet(TAtadas& a, TAtadasFokusz& fokusz) {
  fokusz = TAtadasFokusz();
  TAtadasFajta fajta(a, fokusz);
  // Runs the checks and the preparation without storing. On a refusal the focus is already filled
  // in for the window.
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  TAtadasNyomtForm nyomtatas;
  // Nothing is stored yet, so the id comes from the work header and the print form is pointed at
  // the work tables.
  nyomtatas.Nyomtatas(AtadasFejErtek(QStringLiteral("ID")).toInt(), true, 1, AtadasFejMunkaTabla, AtadasTetelMunkaTabla);
  // Only after printing, which needs both sides; the window then shows the source lines alone
  // again.
  AtadasTukorSorokTorlese();
  return true;
}

bool AtadasTorles(int id, const TListazottFej& listazott) {
  // The rows of both warehouses share the type 'W' and the header's id, so deleting by these two
  // takes the outgoing and the incoming side together.
  return KeszletBizonylatTorles(QStringLiteral("W"), id, QStringLiteral("ATADAS"),
                                {QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS")},
                                QStringLiteral("Az átadás törlése nem sikerült! Próbálja újra!"), nullptr, listazott);
}
