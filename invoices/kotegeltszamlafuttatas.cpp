// The OK action of the batch window and the walk over its orders.
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/keszletellenorzes.h"
#include "invoices/kotegeltszamlazas.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/folyamatban.h"
#include "taxauthority/edikuldes.h"
#include "taxauthority/navunit.h"

namespace {

const QString kKerdes = QStringLiteral("Kérdés");
const QString kKiallitas = QStringLiteral("Számlák kiállítása folyamatban");
const QString kNyomtatas = QStringLiteral("Számlák nyomtatása folyamatban");

// Does nothing when the progress window does not exist, so callers need no check of their own. The
// position and total are appended to the text: position 3 of 12 ends in " (3/12)".
void folyamatSzoveg(const QString& szoveg, int pozicio, int maximum) {
  if (!FolyamatbanForm)
    return;
  FolyamatbanForm->ProgressBar1->setValue(pozicio);
  StatuszKiiras(FolyamatbanForm->UzenetLabel,
                szoveg + QStringLiteral(" (") + QString::number(pozicio) + QLatin1Char('/') + QString::number(maximum) +
                    QLatin1Char(')'));
}

// Drops one trailing comma, so "12,15," becomes "12,15"; an empty list stays as it is.
void utolsoVesszoLevagasa(QString& lista) {
  if (lista.endsWith(QLatin1Char(',')))
    lista.chop(1);
}

// The window disabled, the hourglass and the progress window for the run.
class Futas {
 public:
  // Sets the caller's flag through a reference, so that flag must outlive this object. A maximum
  // of 0 is possible when there are no orders to walk.
  Futas(QWidget* ablak, bool& jelzo, int maximum) : m_ablak(ablak), m_jelzo(jelzo) {
    m_jelzo = true;
    if (FolyamatbanForm) {
      FolyamatbanForm->ProgressBar1->setRange(0, maximum);
      FolyamatbanForm->ProgressBar1->setValue(0);
      FolyamatbanForm->ProgressBar1->setVisible(true);
      FolyamatbanForm->Mutat(kKiallitas);
    }
    m_ablak->setEnabled(false);
  }
  // Runs on every way out of the scope, exceptions included, so the window cannot stay disabled or
  // the flag stay set. The cursor member is destroyed after this body.
  ~Futas() {
    m_ablak->setEnabled(true);
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
    m_jelzo = false;
  }

 private:
  HomokoraKurzor m_kurzor;
  QWidget* m_ablak;
  bool& m_jelzo;
};

}  // namespace

// Checks and questions come first, then the run, then the follow-up work. Each early return leaves
// the window open; accept() is reached only once the run is over, even if it produced no invoice.
void TKotegeltSzamlazasForm::RendbenActExecute() {
  RendbenBtn->setFocus();
  m_hivatkozasMod = BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID"));
  m_megjegyzesAtvetel =
      BeallitasOlvas(QStringLiteral("Megrendeles megjegyzesenek atvetele"), QStringLiteral("0")) == QLatin1String("1");
  // This mode and the LOT mode below are handed to the product checks of every order in
  // rendelesMentese, so they must be set before the run starts.
  GyariszamKezelesMod = BeallitasOlvas(QStringLiteral("Gyári szám kezelése"), QStringLiteral("OPC"));
  LotKezelesMod = BeallitasOlvas(QStringLiteral("LOT kezelése"), QStringLiteral("OPC"));
  MinuszKeszletTiltva = BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1");
  AutomataGyartasBe = BeallitasOlvas(QStringLiteral("Automata gyartas"), QStringLiteral("0")) == QLatin1String("1");
  m_betuTipus = BeallitasOlvas(QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS"));
  m_logoId = LogoAzonositoLekerdezes();
  if (!EllenorzesOK(0))
    return;
  // Index 0, 1 or 2 stores P, E or D; with nothing selected the index is -1 and value() falls back
  // to P. The choice is stored before the confirmation, so it is kept even if the user then
  // answers no.
  BeallitasIr(QStringLiteral("Szamlazasi mod kotegeltszamlazas"),
              QStringList{QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("D")}.value(
                  ComboSzamlaTipus->currentIndex(), QStringLiteral("P")));
  // The short circuit matters: after a no to the question, the second check is not run at all.
  if (!IgenNemKerdes(QStringLiteral("Biztosan el kívánja indítani a számlák kötegelt kiállítását?"),
                     QStringLiteral("Figyelmeztetés")) ||
      !OnlineKovSorszamEllenorzesMehet())
    return;
  // Stays true without asking unless there are paper invoices to make and the setting is "1"; in
  // the other cases paper invoices are printed straight away.
  bool nyomtatas = true;
  if (PapirSzamlaDarab > 0 &&
      BeallitasOlvas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("1")) == QLatin1String("1"))
    nyomtatas = IgenNemKerdes(QStringLiteral("Szeretné most kinyomtatni a papír alapú számlákat?"), kKerdes);
  // Offered only if paper invoices will be printed or there are invoices counted in
  // NavEszamlaDarab. With 3 paper invoices, printing declined and a NavEszamlaDarab of 0, the
  // question is skipped and nothing is mailed.
  const bool email = ((PapirSzamlaDarab > 0 && nyomtatas) || NavEszamlaDarab > 0) &&
                     IgenNemKerdes(QStringLiteral("Szeretné most e-mailben elküldeni a számlákat a vevőknek?"), kKerdes);
  KotegeltBizonylatMentes(nyomtatas);
  // An empty list means that no order was saved, so there is no status to set and nothing to mail.
  // The list goes straight into the "in (...)" of the mail query, which needs it without a
  // trailing comma. That query tests for a null eszamlafile separately because in SQL null <>
  // 'EDI-INVOICE' is not true and would drop those rows.
  if (!SzamlaIDLista.isEmpty()) {
    rendelesAllapotBeallitas();
    if (email)
      KotegeltEmailKuldes(
          false, false, 0,
          QStringLiteral("select sz.id, sz.szamlaszam as bizonylatszam, sz.eszamlafile, sz.fizetendo, sz.devizanem, "
                         "sz.tizedesbeallitasok, sz.fizmodnyomt, sz.esedekesseg, sz.ugyfelid, sz.ugyfelnev, "
                         "sz.ugyfelnev as hibanaplo from szamla sz where sz.id in (") +
              SzamlaIDLista +
              QStringLiteral(") and (sz.eszamlafile is null or length(sz.eszamlafile)=0 or "
                             "sz.eszamlafile<>'EDI-INVOICE') order by sz.id"),
          QStringLiteral("SZAMLA"));
  }
  accept();
}

// Expects the lists as KotegeltBizonylatMentes leaves them. The status stays K unless the user
// holds the right and answers yes, which makes it E.
void TKotegeltSzamlazasForm::rendelesAllapotBeallitas() {
  QString statusz = QStringLiteral("K");
  if (JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("V_MEGRENDELES_STATUSZ"), Foablak().CegID,
                                          Foablak().FelhasznaloID, true)) {
    if (IgenNemKerdes(QStringLiteral("A számlák kiállítása befejeződött!\rKívánja elintézettre állítani a megrendelések "
                                     "állapotát?"),
                      kKerdes))
      statusz = QStringLiteral("E");
  } else {
    TajekoztatoUzenet(QStringLiteral("A számlák kiállítása befejeződött!"));
  }
  // With K the orders are still written when KeszletMozgatas is set; without it there is nothing
  // to do.
  if (statusz == QLatin1String("K") && !KeszletMozgatas)
    return;
  QList<int> rendelesek;
  for (const QString& id : SzamlazottRendelesIDLista.split(QLatin1Char(','), Qt::SkipEmptyParts))
    rendelesek << id.toInt();
  // An unset handler is treated like a failed write: the user is told to set the statuses by hand,
  // and the webshop and minimum stock steps below are skipped.
  if (!MegrendelesekStatuszIras || !MegrendelesekStatuszIras(rendelesek, statusz)) {
    FigyelmeztetoUzenet(QStringLiteral("A megrendelések állapotának tömeges átállítása nem sikerült! Kézi beállítás "
                                       "szükséges!"));
    return;
  }
  if (statusz == QLatin1String("E") && WebshopRendelesSzamlazva)
    WebshopRendelesSzamlazva(SzamlazottRendelesIDLista);
  if (KeszletMozgatas &&
      BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1"))
    MinimumKeszletFigyelmeztetes(QStringLiteral("S"), SzamlaIDLista, QString());
}

// Builds and saves the invoice of one order; false when the user chose to
// stop the run after a failed save. A refused order is named in the run's
// log and the run goes on.
bool TKotegeltSzamlazasForm::rendelesMentese(int rendelesId, QString& papirLista, bool& navFeladando, bool cashBook,
                                             bool& cashBookJelezve) {
  // The same product check runs twice, once with the serial number mode and once with the LOT
  // mode. If either fails, or the template cannot be loaded, nothing is saved and true lets the
  // run go on to the next order.
  if (!MegrendelesGyariszamosTermekekOK(rendelesId, false, GyariszamKezelesMod) ||
      !MegrendelesGyariszamosTermekekOK(rendelesId, true, LotKezelesMod) || !BizonylatMintaBetolteseSikeres(rendelesId))
    return true;
  QString elutasitas;
  // The text tells two failures apart. No id with a reason is a refusal, which is logged and
  // passed over; no id without a reason is a failed save, and the user decides whether to go on.
  const int id = VeglegesMentes(&elutasitas);
  if (id <= 0 && !elutasitas.isEmpty()) {
    KihagyottRendelesek << QString::number(rendelesId) + QStringLiteral(". sorszámú megrendelés: ") + elutasitas;
    return true;
  }
  // The answer is negated because yes means stop, while false is what stops the caller's loop.
  if (id <= 0)
    return !IgenNemKerdes(QStringLiteral("Szeretné megszakítani a kötegelt kiállítás folyamatát?"), kKerdes);
  const QString idSzoveg = QString::number(id);
  // Both lists grow together, one entry per saved invoice, and keep a trailing comma until the end
  // of the run.
  SzamlaIDLista += idSzoveg + QLatin1Char(',');
  SzamlazottRendelesIDLista += QString::number(rendelesId) + QLatin1Char(',');
  const QString eszamla = Fej.value(QStringLiteral("ESZAMLAFILE")).toString().trimmed();
  const QString szamlaszam = Fej.value(QStringLiteral("SZAMLASZAM")).toString();
  // A blank file name marks a paper invoice, and only these reach the printing step.
  if (eszamla.isEmpty())
    papirLista += idSzoveg + QLatin1Char(',');
  // A positive status takes precedence: it only raises the flag for a single submission after the
  // loop. The EDI sending happens here, invoice by invoice, and only for those without such a
  // status.
  const int navStatus = Fej.value(QStringLiteral("NAVSTATUS")).toInt();
  if (navStatus > 0)
    navFeladando = true;
  else if (eszamla == QLatin1String("EDI-INVOICE"))
    EDISzamlaKuldes(id, szamlaszam, eszamla, false, false, false);
  if (!cashBook)
    return true;
  if (const auto& feladas = KotegeltSzamlazasSzolgaltatasok().CashBookFeladas) {
    feladas(id, szamlaszam);
  } else if (!cashBookJelezve) {
    // The flag lives in the caller for the whole run, so the message appears once and not for
    // every invoice.
    cashBookJelezve = true;
    FigyelmeztetoUzenet(QStringLiteral("A Cashbook könyvelési feladás ebben a programváltozatban még nem érhető el, a "
                                       "számlákat később adja fel!"));
  }
  return true;
}

// The run's log, once at its end: the orders skipped and why.
void TKotegeltSzamlazasForm::kihagyottRendelesek() {
  if (!KihagyottRendelesek.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("Az alábbi megrendelésekből nem készült számla:\r") +
                        KihagyottRendelesek.join(QStringLiteral("\r")));
}

void TKotegeltSzamlazasForm::papirSzamlakNyomtatasa(const QString& papirLista, int maximum) {
  const auto& nyomtatas = FoablakAblakok().SzamlaNyomtatas;
  if (!nyomtatas)
    return;
  int pozicio = 0;
  // The list still ends in a comma here; skipping empty parts keeps "12,15," from yielding a
  // third, empty id.
  for (const QString& id : papirLista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    folyamatSzoveg(kNyomtatas, ++pozicio, maximum);
    TNyomtatasAdatok adatok;
    adatok.BizonylatID = id.toInt();
    adatok.Nyomtatas = true;
    adatok.Eszkoz = QStringLiteral("Printer");
    adatok.Mod = 0;
    adatok.FejTabla = QStringLiteral("szamla");
    adatok.TetelTabla = QStringLiteral("biztetel");
    adatok.TermekdijTabla = TermekdijTabla;
    nyomtatas(adatok);
  }
  // The maximum is the number of orders, not of paper invoices. With 10 orders and 4 paper
  // invoices the loop stops at 4, and this fills the bar.
  if (FolyamatbanForm)
    FolyamatbanForm->ProgressBar1->setValue(maximum);
}

// Saves order by order, then prints, submits to NAV and reports, leaving the id lists in members
// for RendbenActExecute. The ids are read into memory and the query closed before the first save,
// so the walk does not depend on an open cursor.
void TKotegeltSzamlazasForm::KotegeltBizonylatMentes(bool nyomtatas) {
  QList<int> rendelesek;
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select id from tempszamlazandorendelesek order by id")); !q.Eof(); q.Next())
    rendelesek << q.AsInteger(QStringLiteral("id"));
  q.Close();
  const int maximum = static_cast<int>(rendelesek.size());
  Futas futas(this, m_futas, maximum);
  const bool cashBook = !Foablak().HelpdeskGep &&
                        BeallitasOlvas(QStringLiteral("CBCashBookSingleFeladas"), QStringLiteral("0")) == QLatin1String("1");
  bool cashBookJelezve = false;
  // The lists are members, so results of an earlier run in the same window must be cleared before
  // anything is appended.
  SzamlaIDLista.clear();
  SzamlazottRendelesIDLista.clear();
  KihagyottRendelesek.clear();
  QString papirLista;
  bool navFeladando = false;
  bool megszakitva = false;
  int pozicio = 0;
  for (int rendelesId : rendelesek) {
    folyamatSzoveg(kKiallitas, ++pozicio, maximum);
    if (!rendelesMentese(rendelesId, papirLista, navFeladando, cashBook, cashBookJelezve)) {
      megszakitva = true;
      break;
    }
  }
  // A run stopped by the user prints nothing, but the invoices already saved are still submitted
  // below and stay in the lists.
  if (nyomtatas && !megszakitva && !papirLista.isEmpty())
    papirSzamlakNyomtatasa(papirLista, maximum);
  if (!Foablak().HelpdeskGep && navFeladando) {
    if (FolyamatbanForm) {
      FolyamatbanForm->ProgressBar1->setVisible(false);
      StatuszKiiras(FolyamatbanForm->UzenetLabel, QStringLiteral("Számlák küldése a NAV-nak..."));
    }
    // The invoices are already saved by now, so a failed submission becomes a warning and the
    // lists are still trimmed and the skipped orders reported. An exception from the submission
    // also skips the panel refresh.
    try {
      if (const auto& feladas = KotegeltSzamlazasSzolgaltatasok().NavFeladas)
        feladas();
      else
        SzamlaFeladas(0, false);
      if (const auto& frissites = FoablakFrissitok().InfoPanelFrissites)
        frissites();
    } catch (const std::exception&) {
      FigyelmeztetoUzenet(QStringLiteral("Hiba történt a számla NAV-nak történő feladása kapcsán!"));
    }
  }
  // Has to come after printing and before returning, as the caller builds SQL from the first list
  // and passes the second to the webshop handler.
  utolsoVesszoLevagasa(SzamlaIDLista);
  utolsoVesszoLevagasa(SzamlazottRendelesIDLista);
  kihagyottRendelesek();
}
