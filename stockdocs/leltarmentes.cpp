// Preparing, saving and deleting a stock correction: up to three save
// attempts, each one transaction that checks what binds under its locks;
// what follows the commit reports its own failure.
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/keszletbizonylattorles.h"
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
#include "session/adatmodul.h"
#include "stockdocs/leltar.h"
#include "stockdocs/leltarnyomt.h"

namespace {

// The rows' columns as written: the working lines carry every one of them,
// the prices and VAT key emptied by the preparation.
const QString kTetelOszlopok = QStringLiteral(
    "FEJID,FEJTIPUS,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,MENNYISEG,MEE,MEGJEGYZES,GYARISZAM,LOTAZONOSITO,"
    "SZAVATOSSAGIDO,KESZLETVALTOZAS,VTSZ,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,"
    "ORIGEGYSEGARBRUTTO,AFAKOD,KEDVEZMENY,DATUM,ARKATEGID");

// Built at the first call and shared by later saves, so it may hold nothing that belongs to one
// correction; the id is passed beside it when the rows are written.
const TTaroltBizonylat& tarolt() {
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = QStringLiteral("KELT,CIM,MEGJEGYZES,TIZEDESBEALLITASOK,RAKTARID,FELHASZNALONEV").split(QLatin1Char(','));
    b.FejTipus = QStringLiteral("L");
    b.TetelMunkaTabla = QStringLiteral("templeltartetel");
    b.TetelTabla = QStringLiteral("BIZTETEL");
    b.TetelOszlopok = kTetelOszlopok;
    // The line's date is the day without the time: a KELT of 14:30 gives midnight of the same day.
    b.TetelDatum = QStringLiteral("date_trunc('day', KELT)");
    return b;
  }();
  return t;
}

// The user into the header; every line takes the header, the warehouse and
// its difference as the stock change, without prices or VAT key.
void elokeszites(Lekerdezes& q) {
  // An empty user name is stored as NULL. No condition is needed because the working header table
  // holds one row; the subselects of the next statement rely on that too.
  q.ExecSQL(QStringLiteral("update templeltarfej set FELHASZNALONEV = nullif(?, '')"), {SzamlaFelhasznaloNev()});
  // The sign of the quantity is kept: a line with MENNYISEG -3 gets KESZLETVALTOZAS -3 and lowers
  // the stock, one with 3 raises it.
  q.ExecSQL(QStringLiteral("update templeltartetel set FEJTIPUS = 'L', FEJID = (select ID from templeltarfej), "
                           "RAKTARID = (select RAKTARID from templeltarfej), KESZLETVALTOZAS = MENNYISEG, VTSZ = NULL, "
                           "EGYSEGARNETTO = 0, EGYSEGARBRUTTO = 0, NETTO = 0, AFA = 0, BRUTTO = 0, ORIGEGYSEGARNETTO = 0, "
                           "ORIGEGYSEGARBRUTTO = 0, AFAKOD = 0, KEDVEZMENY = 0, ARKATEGID = 0"));
}

// The warehouse of the header and the lines' products are there and stay
// till the end.
void torzsadatokMegvannak(Lekerdezes& q) {
  // The key share lock holds off deletion of the warehouse until the transaction ends, yet lets
  // others change its non-key data. PostgreSQL refuses row locks beside an aggregate, hence the
  // inner select. A count of 0 means the warehouse is gone.
  q.Open(QStringLiteral("select count(*) as db from (select ID from RAKTAR where ID = (select RAKTARID from "
                        "templeltarfej) for key share) r"));
  const bool raktar = q.AsInteger(QStringLiteral("db")) == 1;
  q.Close();
  if (!raktar)
    KiallitasElutasitas(QStringLiteral("A kiválasztott raktárat egy másik felhasználó kitörölte!"), TLeltarMezo::Raktar);
  // Locking comes before the search for missing products, so a product found there cannot vanish
  // afterwards. The fixed ID order keeps two saves with common products from locking them
  // crosswise and deadlocking.
  q.ExecSQL(QStringLiteral("select ID from TERMEK where ID in (select TERMEKID from templeltartetel) order by ID for "
                           "key share"));
  // Only the first missing product, in line order, is named in the message.
  q.Open(QStringLiteral("select tmp.TERMEKNEV, tmp.ID from templeltartetel tmp where tmp.TERMEKID not in (select ID from "
                        "TERMEK) order by tmp.ID limit 1"));
  if (!q.Eof())
    KiallitasElutasitas(QStringLiteral("A mentés nem lehetséges mert a(z) ") + q.AsString(QStringLiteral("TERMEKNEV")) +
                            QStringLiteral(" nevű terméket egy másik felhasználó kitörölte!"),
                        TLeltarMezo::Tetelek);
  q.Close();
}

// Plugs the stock correction into the shared save procedure, which calls these overrides. It works
// on the caller's correction and focus through references, and carries the printing answer from
// the question before the save to the steps after it.
class TLeltarFajta : public TKiallitasBizonylatFajta<TLeltar, TLeltarFokusz> {
 public:
  TLeltarFajta(TLeltar& l, TLeltarFokusz& fokusz) : TKiallitasBizonylatFajta(l, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return LeltarMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("LELTAR"), QStringLiteral("LELTAR"), m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override { return LeltarEllenorzesok(m_b, fazis, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { elokeszites(q); }
  bool MentesElott() override {
    return MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a korrekcióról készült jegyzőkönyvet?"),
                                      m_nyomtatas);
  }
  // The products are locked first, since the stock decision works from the same lines. It weighs
  // the stock as it would stand with the working lines in place of those stored under this
  // correction's id.
  void KotoEllenorzes(Lekerdezes& q) override {
    torzsadatokMegvannak(q);
    KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("L"), m_b.BizonylatID, LeltarTetelMunkaTabla),
                           static_cast<int>(TLeltarMezo::Tetelek));
  }
  int Iras(Lekerdezes& q) override { return TaroltBizonylatIras(q, Leiras(), tarolt(), m_b.BizonylatID); }
  void MentesUtan(TKiallitasMentes& m) override {
    // The id is copied so that the printing step captures a plain value and does not reach back
    // into the correction when it runs.
    const int id = m_b.MentettID;
    if (m_nyomtatas)
      MentesUtaniNyomtatasLepes(
          m, QStringLiteral("A leltárkorrekció"), QStringLiteral("a bizonylatot"), [id](bool kepernyo) {
            // Prints from the stored tables, unlike the preview, which reads the working ones.
            TLeltarNyomtForm nyomtatas;
            return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("leltar"), QStringLiteral("biztetel"));
          });
    // Added whether or not printing was asked for.
    m.MinimumKeszletLepes(QStringLiteral("L"), id);
  }

 private:
  bool m_nyomtatas = false;
};

}  // namespace

// The caller owns the returned object, but the correction and the focus are only referred to and
// must outlive it.
std::unique_ptr<TKiallitasFajta> LeltarMentesFajta(TLeltar& l, TLeltarFokusz& fokusz) {
  return std::make_unique<TLeltarFajta>(l, fokusz);
}

const TKiallitasMentesLeiras& LeltarMentesLeiras() {
  // The lines carry no VAT key and their warehouse is the header's: the
  // attempt checks the warehouse and the products with its own messages.
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("leltárkorrekció");
    m.FejMunkaTabla = QStringLiteral("templeltarfej");
    m.Tabla = QStringLiteral("leltar");
    // The id doubles as the correction's number, as in the printed list, where the "Sorszám"
    // column also shows ID.
    m.SzamOszlop = QStringLiteral("id");
    m.FejTipus = QStringLiteral("L");
    m.Ezt = QStringLiteral("Ezt a leltárkorrekciót");
    m.HibaUzenet = QStringLiteral("A leltárkorrekció mentése során hiba lépett fel! A művelet visszavonva!");
    return m;
  }();
  return l;
}

bool LeltarMentes(TLeltar& l, TLeltarFokusz& fokusz) {
  // Cleared first so that a focus left by an earlier refused attempt cannot be taken for the
  // result of this one.
  fokusz = TLeltarFokusz();
  TLeltarFajta fajta(l, fokusz);
  return KiallitasMentes(fajta);
}

// Runs the preparation without writing the correction to its stored tables, then shows the
// document from the working tables. False means the preparation was refused and nothing was shown.
bool LeltarElonezet(TLeltar& l, TLeltarFokusz& fokusz) {
  fokusz = TLeltarFokusz();
  TLeltarFajta fajta(l, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  TLeltarNyomtForm nyomtatas;
  // The id is read from the working header only after the preparation has run.
  nyomtatas.Nyomtatas(LeltarFejErtek(QStringLiteral("ID")).toInt(), true, 1, LeltarFejMunkaTabla,
                      LeltarTetelMunkaTabla);
  return true;
}

// Deletes only when the warehouse right check passes. The optional flag is cleared up front
// because a refused check skips the deletion call, which would otherwise leave the caller's old
// value standing.
bool LeltarTorles(int id, bool* megkiserelve, const TListazottFej& listazott) {
  if (megkiserelve)
    *megkiserelve = false;
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("L"), id) &&
         KeszletBizonylatTorles(QStringLiteral("L"), id, QStringLiteral("LELTAR"), {QStringLiteral("BIZTETEL")},
                                QStringLiteral("A leltárkorrekció törlése nem sikerült! Próbálja újra!"), megkiserelve,
                                listazott);
}
