// Preparing and saving a pad invoice: one transaction, no second attempt;
// a new one is settled after the commit.
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "common/automataosszeszereles.h"
#include "common/bizonylatkapcsolat.h"
#include "common/kiallitaslepesek.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/kiallitasmentes.h"
#include "common/kiegyenlites.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "common/sztornozas.h"
#include "documents/keziszamla.h"
#include "documents/szamlaellenorzes.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// The header columns a pad invoice writes besides ID, BUILDNO and the
// token; the id is the table's identity.
const TTaroltBizonylat& tarolt() {
  // Built on the first call and shared by all later saves.
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok = SzamlaFejOszlopok();
    b.Identitas = true;
    return b;
  }();
  return t;
}

// Reads the whole header before updating it, computes the totals from that reading and writes the
// results back, so the save only has to copy the working tables.
void fejElokeszites(Lekerdezes& q, const TKeziszamla& k) {
  Lekerdezes fej(MainConnection);
  SzamlaFejMegnyitas(fej);
  const TSzamlaVegosszegek v = SzamlaVegosszegek(fej);
  const QString szam = fej.AsString(QStringLiteral("szamlaszam")).trimmed();
  // The year comes from the issue date and not from the typed number: "2/15" issued in 2024 is
  // stored with year 2024 and serial 15. The fields set to null could otherwise carry a copied
  // invoice's values into the new one.
  q.ExecSQL(QStringLiteral("update tempszamla set arfolyam = ?, netto = ?, afa = ?, brutto = ?, fizetendo = ?, "
                           "logoid = 0, fizmodnyomt = ?, felhasznalonev = ?, szamlaev = ?, szamlasorszam = ?, "
                           "tipusinfo = 'K', egyebinfo = null, fizetvepecset = null, navstatus = null, "
                           "eszamlafile = null, kikuldve = null, paymenturl = null, paymentreference = null"),
            {k.Allapot.Arfolyam, v.Netto, v.Afa, v.Brutto, v.Fizetendo, fej.AsString(QStringLiteral("fmnev")).left(43),
             SzamlaFelhasznaloNev(), fej.AsDateTime(QStringLiteral("kelt")).date().year(), KeziszamlaSorszam(szam)});
  // A line of 3 pieces changes the stock by -3 and a line of -2 by +2; without stock movement
  // every line gets 0.
  q.ExecSQL(QStringLiteral("update tempszamlatetel set fejtipus = 'S', fejid = ?, termeknevnyomt = null, suly = default, "
                           "terfogat = default, navcaseid = null, keszletvaltozas = ") +
                (fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T") ? QStringLiteral("0 - mennyiseg")
                                                                                        : QStringLiteral("0")),
            {fej.AsInteger(QStringLiteral("id"))});
}

// Automatic assembly of a new stock-moving invoice; the list of documents
// made ("(1,2)") or empty.
QString gyartas(Lekerdezes& fej, const QString& kapcsolat) {
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("GYARTAS");
  p.tetelTabla = SzamlaTetelMunkaTabla;
  p.cimTabla = SzamlaCimbontasMunkaTabla;
  p.datum = fej.AsDateTime(QStringLiteral("kelt")).date();
  // The assembly works on the save's own connection, so it sees what the save has done so far.
  p.kapcsolat = kapcsolat;
  p.kiallitoNev = fej.AsString(QStringLiteral("kiallitonev"));
  p.kiallitoAdatok = fej.AsString(QStringLiteral("kiallitoadatok"));
  QString uzenet;
  // The assembly writes its reason into this local text, which is used only when the error mark
  // comes back.
  p.uzenet = &uzenet;
  const QString lista = AutomataGyartas(p);
  if (lista == AutomataGyartasHiba)
    KiallitasElutasitas(uzenet);
  return lista;
}

// A modification's money movements follow the number and the customer;
// its old fee rows, lines and address row go.
void modositas(Lekerdezes& q, int id) {
  // Takes the number and customer from the stored invoice, so the header must already be updated
  // when this runs.
  q.ExecSQL(QStringLiteral("update penzmozgasok pm set buildno = pm.buildno + 1, bizonylatszam = sz.szamlaszam, "
                           "ugyfelid = sz.ugyfelid, ugyfelnev = sz.ugyfelnev from szamla sz where pm.szamlatipus = 'K' "
                           "and pm.szamlaid = sz.id and sz.id = ?"),
            {id});
  // Follows the update of the movements; a failure here refuses the whole save.
  if (!SzamlaKiegyenlitesFrissites(q.kapcsolat(), QStringLiteral("K"), id, false))
    KiallitasElutasitas(QStringLiteral("A számla mentése során hiba lépett fel! A művelet visszavonva!"));
  // The fee rows are found through the invoice's old lines, so they must be deleted before those
  // lines.
  q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus = 'K' and tetelsorid in "
                           "(select id from biztetel where fejtipus = 'S' and fejid = ?)"),
            {id});
  q.ExecSQL(QStringLiteral("delete from biztetel where fejtipus = 'S' and fejid = ?"), {id});
  q.ExecSQL(QStringLiteral("delete from cimbontas where fejtipus = 'S' and fejid = ?"), {id});
}

// Connects a pad invoice to the steps of the common save: checks and preparation on the working
// tables, then the binding checks and the writing on the connection of the query received, then
// the steps after the commit.
class TKeziszamlaFajta : public TKiallitasBizonylatFajta<TKeziszamla, TKeziszamlaFokusz> {
 public:
  TKeziszamlaFajta(TKeziszamla& k, TKeziszamlaFokusz& fokusz) : TKiallitasBizonylatFajta(k, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return KeziszamlaMentesLeiras(); }
  // A modification needs more than the general pad invoice right: it also names the stored invoice
  // and the right for editing it.
  TKiallitasJog MentesJog() const override {
    if (!m_b.Modositas())
      return {{QStringLiteral("KEZISZAMLA_KEZELESE")}};
    return {{QStringLiteral("KEZISZAMLA_KEZELESE")}, QStringLiteral("SZAMLA"), m_b.BizonylatID,
            {QStringLiteral("USER_OWNEDIT")}};
  }
  // Phase 0 runs the first-stage checks and every other phase the final ones.
  bool Ellenorzes(int fazis) override { return KeziszamlaEllenorzesok(m_b, fazis == 0 ? 0 : 1, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { fejElokeszites(q, m_b); }
  // Built from the same list of invoices that KotoEllenorzes tests again for validity.
  QList<TKiallitasForras> Forrasok(Lekerdezes& q) override {
    return {BeszamitottSzamlakForras(q, m_b.Allapot.BeszamitottSzamlak)};
  }
  // The order matters: the currency is refused before anything is assembled, and the stock
  // decision comes last so that it meets the state the assembly left. A modification never starts
  // an assembly.
  void KotoEllenorzes(Lekerdezes& q) override {
    BeszamitottSzamlakErvenyessege(q, m_b.Allapot.BeszamitottSzamlak);
    Lekerdezes fej(q.kapcsolat());
    fej.Open(QStringLiteral("select kelt, keszletkezeles, kiallitonev, kiallitoadatok, devizanem from tempszamla"));
    // Under the invoice's lock: a settlement saved since the checks keeps
    // the currency.
    const QString devizanemHiba = KeziszamlaDevizanemHiba(m_b, fej.AsString(QStringLiteral("devizanem")), q.kapcsolat());
    if (!devizanemHiba.isEmpty())
      KiallitasElutasitas(devizanemHiba, TKeziszamlaMezo::Devizanem);
    const bool keszlet = fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T");
    if (keszlet && !m_b.Modositas())
      m_gyartasok = gyartas(fej, q.kapcsolat());
    KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("S"), m_b.BizonylatID, SzamlaTetelMunkaTabla), 0);
  }
  // The header goes first because it yields the ID for the rest. For a modification the old rows
  // must be deleted before the insert: the new ones carry the same header ID and would be deleted
  // with them.
  int Iras(Lekerdezes& q) override {
    const int szamlaId = TaroltFejIras(q, Leiras(), tarolt(), m_b.BizonylatID);
    if (m_b.Modositas())
      modositas(q, szamlaId);
    SzamlaTetelekBeszurasa(q, szamlaId, m_b.Allapot.TermekdijTempTabla);
    SzamlaCimbontasBeszurasa(q, szamlaId);
    // The list is joined into the SQL text, so only the form "(1,2)" is let through. An empty
    // list, as after a save without assembly, does not match and the step is skipped.
    static const QRegularExpression lista(QStringLiteral("^\\([0-9]+(,[0-9]+)*\\)$"));
    if (lista.match(m_gyartasok).hasMatch())
      EgysegkentFut(q.kapcsolat(), [&](Lekerdezes& g) {
        // The assembly documents get the invoice's number here, since they were made before the
        // header was written.
        g.ExecSQL(QStringLiteral("update gyartasbizonylat set felsomegjegyzes = ?, hivatkozasiszam = (select "
                                 "szamlaszam from tempszamla) where id in ") +
                      m_gyartasok,
                  {AutomataGyartasMegjegyzes()});
      });
    return szamlaId;
  }
  // Only a new invoice is settled here; a modification had its settlement refreshed inside the
  // transaction by modositas. Both steps need MentettID to be set already.
  void MentesUtan(TKiallitasMentes& m) override {
    if (!m_b.Modositas())
      m.Lepes(SzamlaKiegyenlitesHiba(), [this] { return SzamlaKiegyenlitesMentesUtan(m_b.MentettID); });
    m.MinimumKeszletLepes(QStringLiteral("S"), m_b.MentettID);
  }

 private:
  // Filled in KotoEllenorzes and read in Iras of the same save; empty when nothing was assembled.
  QString m_gyartasok;
};

}  // namespace

// Starts from a copy of the invoice's description and changes only what differs. One attempt is
// enough because a typed number would be the same on the second. The control is stored as a plain
// int, so it has to be a TKeziszamlaMezo value.
const TKiallitasMentesLeiras& KeziszamlaMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras leiras = SzamlaMentesLeiras();
    leiras.Probalkozasok = 1;
    leiras.SzamFoglaltUzenet = KeziszamlaSzamFoglaltUzenet();
    leiras.SzamMezo = static_cast<int>(TKeziszamlaMezo::Szamlaszam);
    return leiras;
  }();
  return l;
}

// The caller must keep k and fokusz alive while the returned object is in use.
std::unique_ptr<TKiallitasFajta> KeziszamlaMentesFajta(TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  return std::make_unique<TKeziszamlaFajta>(k, fokusz);
}

bool KeziszamlaMentes(TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  // Cleared here as well as in the checks, so a save refused before the checks names no old
  // control.
  fokusz = TKeziszamlaFokusz();
  TKeziszamlaFajta fajta(k, fokusz);
  return KiallitasMentes(fajta);
}
