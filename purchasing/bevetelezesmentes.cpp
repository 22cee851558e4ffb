// Preparing and saving a goods receipt: up to three attempts, each one
// transaction that checks what binds under its locks and writes header,
// lines and address row; what follows the commit reports its own failure.
#include <QDate>
#include <QHash>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/eladasiar.h"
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
#include "purchasing/bevetelezes.h"
#include "purchasing/bevetelezesnyomt.h"

namespace {

// The columns written: the header's besides ID, BUILDNO and the token, and
// the lines'.
const TTaroltBizonylat& tarolt() {
  // Built at the first call and shared by all later saves, so it must hold nothing that belongs to
  // one receipt.
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = QStringLiteral("KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,KELT,NETTO,AFA,BRUTTO,"
                                   "FELSOMEGJEGYZES,ALSOMEGJEGYZES,PELDANYSZAM,HIVATKOZASISZAM,TIZEDESBEALLITASOK,"
                                   "LOGOID,CSOPORT1,BEJSZLAID,FELHASZNALONEV")
                        .split(QLatin1Char(','));
    b.FejTipus = QStringLiteral("+");
    b.TetelMunkaTabla = QStringLiteral("tempbevetbiztetel");
    b.TetelTabla = QStringLiteral("BIZTETEL");
    b.TetelOszlopok = QStringLiteral(
        "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,"
        "NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,DATUM,"
        "ARKATEGID,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");
    // The lines take their date from the receipt's KELT, cut to midnight.
    b.TetelDatum = QStringLiteral("date_trunc('day', KELT)");
    b.CimbontasMunkaTabla = QStringLiteral("#tempbevetbizonylatcimbontas");
    return b;
  }();
  return t;
}

void fejElokeszites(Lekerdezes& q) {
  // The totals are summed again from the lines, so the header cannot keep outdated ones. Joining
  // on true works because the header table holds a single receipt, and the left join still returns
  // its row, with zero sums, when there are no lines.
  q.Open(QStringLiteral("select h.ID, h.TIZEDESBEALLITASOK, coalesce(sum(t.NETTO), 0) as NETTO, "
                        "coalesce(sum(t.AFA), 0) as AFA from tempbevetbizonylat h left join tempbevetbiztetel t on true "
                        "group by h.ID, h.TIZEDESBEALLITASOK"));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), menny, ear, resz, veg);
  const int id = q.AsInteger(QStringLiteral("ID"));
  // Net and VAT are rounded first and the gross is made from the rounded values, so the three
  // printed figures add up. Without decimals, 100.4 and 27.4 give 100 + 27 = 127, while rounding
  // the raw sum 127.8 would give 128.
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  q.Close();
  q.ExecSQL(QStringLiteral("update tempbevetbizonylat set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  // A receipt raises the stock, so the stock change equals the quantity with its sign kept. Every
  // line also gets the header's id and type here.
  q.ExecSQL(QStringLiteral("update tempbevetbiztetel set FEJID = ?, FEJTIPUS = '+', KESZLETVALTOZAS = MENNYISEG"), {id});
}

// Forrasok and ujabbBevetelezes hang on this same condition, so the repeat question is asked only
// when the invoice is also given as a source to the save. A modification does not count as
// receiving the invoice again.
bool bejovoSzamlabol(const TBevetelezes& b) {
  return !b.Modositas() && b.ForrasTipus == BevetelezesForrasBejovoSzamla && b.ForrasID > 0;
}

// Another receipt of the incoming invoice stored since the receipt was
// loaded: asked again (under the invoice's lock, which the receipts of one
// invoice take in turn), Yes receives it once more.
void ujabbBevetelezes(Lekerdezes& q, const TBevetelezes& b, const TKiallitasFajta& f) {
  q.Open(QStringLiteral("select (select count(*) from BEVETBIZONYLAT where BEJSZLAID = s.ID) as db, s.SZAMLASZAM from "
                        "BEJOVOSZAMLA s where s.ID = ?"),
         {b.ForrasID});
  const int db = q.AsInteger(QStringLiteral("db"));
  const QString szam = q.AsString(QStringLiteral("SZAMLASZAM"));
  q.Close();
  // The key contains the current count, so a Yes is valid only for the situation the user saw. If
  // the receipt was loaded with 1 earlier receipt and there are now 2, the key for invoice 15 is
  // BEVETELEZES|15|2; a third one stored before the retry changes the key and the question comes
  // again.
  const QString engedely = QStringLiteral("BEVETELEZES|%1|%2").arg(b.ForrasID).arg(db);
  if (db <= b.ForrasBevetelezesek || f.Engedelyezett(engedely))
    return;
  // Thrown instead of asked here, so the attempt ends and the question does not wait for the user
  // while the invoice is locked.
  throw TMentesElutasitas{QString(), 0,
                          QStringLiteral("A bejövő számlához már tartozik bevételezés!\r\rBiztosan szeretne ismét a "
                                         "bejövő számlához bevételezést rögzíteni?"),
                          QStringLiteral("Bizonylatszám (") + szam + QLatin1Char(')'), engedely};
}

// Supplies the receipt's own steps to the shared save procedure, which decides when each one runs.
// Receipt and focus are held by reference, so the object must not outlive the call that made it.
class TBevetelezesFajta : public TKiallitasBizonylatFajta<TBevetelezes, TBevetelezesFokusz> {
 public:
  TBevetelezesFajta(TBevetelezes& b, TBevetelezesFokusz& fokusz) : TKiallitasBizonylatFajta(b, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return BevetelezesMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("BEVETBIZONYLAT"), m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override { return BevetelezesEllenorzesok(m_b, fazis, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { fejElokeszites(q); }
  bool MentesElott() override {
    // With the setting at "0" there is no question and m_nyomtatas stays false, so nothing is
    // printed after the save.
    if (BeallitasOlvas(QStringLiteral("Bevét mentés nyomtatás kérdés"), QStringLiteral("1")) == QLatin1String("0"))
      return true;
    return MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a bevételezési bizonylatot?"),
                                      m_nyomtatas);
  }
  QList<TKiallitasForras> Forrasok(Lekerdezes&) override {
    // An empty list means that the save depends on no source document.
    if (!bejovoSzamlabol(m_b))
      return {};
    TKiallitasForras f;
    f.Tabla = QStringLiteral("BEJOVOSZAMLA");
    f.Azonositok = {m_b.ForrasID};
    // The build number seen at loading; it is what lets the save notice that another user has
    // changed the invoice since.
    f.BuildNo = m_b.ForrasBuildNo;
    f.TorolveUzenet = QStringLiteral("A bevételezés nem menthető, mert a forrásul szolgáló bejövő számlát egy másik "
                                     "felhasználó törölte!");
    f.ValtozottUzenet = QStringLiteral("A bevételezés nem menthető, mert a forrásul szolgáló bejövő számlát egy másik "
                                       "felhasználó módosította!");
    return {f};
  }
  void KotoEllenorzes(Lekerdezes& q) override {
    // The repeated receipt is settled before the stock decision, so a refusal there spares the
    // stock check.
    if (bejovoSzamlabol(m_b))
      ujabbBevetelezes(q, m_b, *this);
    // The shared code works with plain numbers for fields, hence the cast; PartnerMezo in the
    // description is given the same way.
    KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("+"), m_b.BizonylatID, BevetelezesTetelMunkaTabla),
                           static_cast<int>(TBevetelezesMezo::Tetelek));
  }
  int Iras(Lekerdezes& q) override { return TaroltBizonylatIras(q, Leiras(), tarolt(), m_b.BizonylatID); }
  void MentesUtan(TKiallitasMentes& m) override {
    const int id = m_b.MentettID;
    // Read from the working table, which is still there because the window drops it only on
    // closing.
    m_b.MentettKelt = BevetelezesFejErtek(QStringLiteral("KELT")).toDate();
    // The receipt is already stored at this point, so the step has its own message saying that the
    // save succeeded and only the repricing failed.
    m.Lepes(QStringLiteral("A bevételezés sikeresen el lett mentve, de a termékek eladási árainak újraszámítása "
                           "nem sikerült!"),
            [] {
              // The products to reprice are selected from the working lines, so these must not be
              // cleared before this step.
              HaszonkulcsArazas(QStringLiteral("select tbt.termekid from tempbevetbiztetel tbt"), true, false);
              return true;
            });
    // Uses the answer given in MentesElott, before the save. The id is captured by value, so the
    // printing does not depend on the receipt object, and the stored tables are printed, not the
    // working ones.
    if (m_nyomtatas)
      MentesUtaniNyomtatasLepes(
          m, QStringLiteral("A bevételezés"), QStringLiteral("a bevételezési bizonylatot"), [id](bool kepernyo) {
            TBevetelezesNyomtForm nyomtatas;
            return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("bevetbizonylat"), QStringLiteral("biztetel"));
          });
    m.MinimumKeszletLepes(QStringLiteral("+"), id);
  }

 private:
  // Carries the answer from MentesElott to MentesUtan, so both must run on the same object.
  bool m_nyomtatas = false;
};

}  // namespace

std::unique_ptr<TKiallitasFajta> BevetelezesMentesFajta(TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  return std::make_unique<TBevetelezesFajta>(b, fokusz);
}

// Returns a reference to one static object, which stays valid for the whole run; the window's
// settings and the save use the same description.
const TKiallitasMentesLeiras& BevetelezesMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("bevételezés");
    m.FejMunkaTabla = QStringLiteral("tempbevetbizonylat");
    m.TetelMunkaTabla = QStringLiteral("tempbevetbiztetel");
    m.Tabla = QStringLiteral("bevetbizonylat");
    m.SzamOszlop = QStringLiteral("id");
    m.FejTipus = QStringLiteral("+");
    m.Ezt = QStringLiteral("Ezt a bevételezést");
    m.HibaUzenet = QStringLiteral("A bevételezés mentése során hiba lépett fel! A művelet visszavonva!");
    m.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!");
    m.PartnerMezo = static_cast<int>(TBevetelezesMezo::UgyfelNev);
    return m;
  }();
  return l;
}

bool BevetelezesMentes(TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  // Clears the result of an earlier attempt, so that a refusal without a field does not send the
  // focus to an old place.
  fokusz = TBevetelezesFokusz();
  TBevetelezesFajta fajta(b, fokusz);
  return KiallitasMentes(fajta);
}

// Goes through the same preparation as a save but stops before the storing, so the preview shows
// checked data with recalculated totals.
bool BevetelezesElonezet(TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  fokusz = TBevetelezesFokusz();
  TBevetelezesFajta fajta(b, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  TBevetelezesNyomtForm nyomtatas;
  // The working tables are passed in place of the stored ones, because the receipt may not be
  // stored yet.
  nyomtatas.Nyomtatas(BevetelezesFejErtek(QStringLiteral("ID")).toInt(), true, 1, BevetelezesFejMunkaTabla,
                      BevetelezesTetelMunkaTabla);
  return true;
}
