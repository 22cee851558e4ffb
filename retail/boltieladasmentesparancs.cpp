// The counter sale's save command and what follows the save: the
// confirmation by the printer set-up, the save, the receipt printout, the
// fiscal cash register, then the steps it shares with the invoice
// (reporting, accounting hand-over, change calculator, warranty letters,
// minimum stock); and the preview of the working copy.
#include "common/beallitasok.h"
#include "common/mentesutaninyomtatas.h"
#include "documents/szamlamentes.h"
#include "documents/szamlamentesutan.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "retail/blokknyomt.h"
#include "retail/boltieladas.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kKerdes = QStringLiteral("Kérdés");
const QString kElment = QStringLiteral("Biztos elmenti a bizonylatot?");

bool nyugta(const TBoltieladas& b) {
  return BoltieladasFejErtek(QStringLiteral("TIPUSINFO")).toString().toUpper() != QLatin1String("E");
}

// The receipt printout of the working copy in the preview (mode 1 the
// preview command's, 2 the "&Tovább" decision's); true on its OK.
bool munkapeldanyElonezet(int elonezetMod) {
  TBlokkNyomtForm nyomtatas;
  return nyomtatas.Nyomtatas(BoltieladasFejErtek(QStringLiteral("ID")).toInt(), true, QString(), elonezetMod,
                             BoltieladasFejMunkaTabla, BoltieladasTetelMunkaTabla);
}

// The receipt printer can print: a graphic one needs an installed printer,
// the raw ones write to their device.
bool blokkNyomtathato(const TBoltieladas& b) {
  return b.BlokknyomtatoUzemmod != QLatin1String("Grafikus") || NyomtatoVan();
}

// The question before the save by the printer set-up; false saves nothing.
// nyomtatas: the receipt printout (or without a printer its preview)
// follows the save. The cashier pressed save: Enter answers yes.
bool megerosites(const TBoltieladas& b, bool tovabbGomb, bool& nyomtatas) {
  nyomtatas = false;
  if (tovabbGomb)
    return nyomtatas = munkapeldanyElonezet(2);
  if (b.BlokknyomtatoUzemmod.isEmpty() || (!b.PenztargepTipus.isEmpty() && nyugta(b)))
    return IgenNemKerdes(kElment, kKerdes, QMessageBox::Yes);
  const bool nyomtathato = blokkNyomtathato(b);
  if (nyomtathato &&
      BeallitasOlvas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("1")) == QLatin1String("0"))
    return nyomtatas = IgenNemKerdes(QStringLiteral("Biztos elmenti és kinyomtatja a bizonylatot?"), kKerdes,
                                     QMessageBox::Yes);
  return MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a bizonylatot?"), nyomtatas, nyomtathato);
}

void mentesUtaniLepesek(TKiallitasMentes& m, const TBoltieladas& b, bool nyomtatas) {
  const int id = b.MentettID;
  if (nyomtatas)
    MentesUtaniNyomtatasLepes(
        m, QStringLiteral("A bizonylat"), QStringLiteral("a bizonylatot"),
        [id](bool kepernyo) {
          TBlokkNyomtForm f;
          return f.Nyomtatas(id, kepernyo, QString(), 0, QStringLiteral("szamla"), QStringLiteral("biztetel"));
        },
        blokkNyomtathato(b));
  // The register takes receipt sales only; the steps below that report or
  // post take anything else only: their order between them is free.
  if (!b.Modositas() && !b.PenztargepTipus.isEmpty() && nyugta(b))
    m.Lepes(QStringLiteral("A nyugta nyomtatása nem sikerült! Üsse be kézzel az eladást a pénztárgépbe (többféle ÁFA "
                           "kulcs esetén ÁFA-gyűjtők szerint)!"),
            [&b] {
              PenztargepNyugtaNyomtatas(BoltieladasPenztargepNyugta(b), b.PenztargepNelkul);
              return true;
            });
  SzamlaMentesUtaniLepesek(m, {id, QStringLiteral("bizonylat"), !b.Modositas()});
}

}  // namespace

bool BoltieladasTovabbGomb(const TBoltieladas& b) {
  return b.BlokknyomtatoUzemmod == QLatin1String("Grafikus") && NyomtatoVan() &&
         BeallitasOlvas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("1")) == QLatin1String("0");
}

TPenztargepNyugta BoltieladasPenztargepNyugta(const TBoltieladas& b) {
  Lekerdezes f(MainConnection);
  f.Open(QStringLiteral("select fm.MEGNEVEZES from tempboltieladas t join FIZMOD fm on fm.ID = t.FIZMODKOD"));
  return {b.PenztargepTipus, QStringLiteral("tempboltieladastetel"),
          f.Eof() ? QString() : f.AsString(QStringLiteral("MEGNEVEZES")), BoltieladasOsszesites().Fizetendo,
          quint8(Foablak().MennyisegTizedes)};
}

QString BoltieladasKiallitasJog(const QString& tipusinfo) {
  return tipusinfo.toUpper() == QLatin1String("E") ? QStringLiteral("SZAMLA_UJ") : QStringLiteral("NYUGTA_UJ");
}

// A modification takes the right and the own-document right on the sale as
// stored, a cancellation or correction the invoice register's rights on the
// simplified invoice, a new sale the right of its kind.
TKiallitasJog TBoltieladasFajta::MentesJog() const {
  if (m_b.Modositas())
    return {{QStringLiteral("NYUGTA_MODOSIT")}, QStringLiteral("SZAMLA"), m_b.BizonylatID,
            {QStringLiteral("USER_OWNEDIT")}};
  if (m_b.Storno() || m_b.KiallitasMod == BoltiHelyesbites)
    return SzamlaErvenytelenitesJog(m_b.Storno(), m_b.ForrasID);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select TIPUSINFO from tempboltieladas"));
  return {{BoltieladasKiallitasJog(q.Eof() ? QString() : q.AsString(QStringLiteral("TIPUSINFO")))}};
}

bool TBoltieladasFajta::MentesElott() { return megerosites(m_b, m_tovabbGomb, m_nyomtatas); }

void TBoltieladasFajta::MentesUtan(TKiallitasMentes& m) { mentesUtaniLepesek(m, m_b, m_nyomtatas); }

bool BoltieladasMentes(TBoltieladas& b, bool tovabbGomb, TBoltieladasFokusz& fokusz) {
  fokusz = TBoltieladasFokusz();
  TBoltieladasFajta fajta(b, tovabbGomb, fokusz);
  return KiallitasMentes(fajta);
}

bool BoltieladasElonezet(TBoltieladas& b, TBoltieladasFokusz& fokusz) {
  fokusz = TBoltieladasFokusz();
  if (!b.PenztargepTipus.isEmpty() && nyugta(b)) {
    FigyelmeztetoUzenet(QStringLiteral("Pénztárgépkapcsolat esetén a nyomtatási előkép funkció csak számla kiállítása "
                                       "esetén érhető el, mivel a nyugtát közvetlen a pénztárgép fogja nyomtatni és nem "
                                       "a blokknyomtató!"));
    return false;
  }
  TBoltieladasFajta fajta(b, false, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  munkapeldanyElonezet(1);
  return true;
}
