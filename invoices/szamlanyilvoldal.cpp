// The invoice register's side actions (labels, envelopes, the stock switch,
// delivery notes, letters, the reporting log, bank settlements, products,
// warranty letters, the invoice group, the partner's record) and its two
// menus, whose items follow the selected invoice's kind and state.
#include <QAction>
#include <QMenu>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "finance/felszolitas.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlanyilv_p.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/partneretikett.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "taxauthority/navonlineszamlalog.h"

namespace {

// The invoice's kind letter in the shared line table biztetel, whose rows are told apart by
// fejtipus and fejid together.
const QString kS = QStringLiteral("S");

bool jog(const char* kod) { return JogosultsagEllenorzes(QString::fromLatin1(kod)); }
bool sajatJog(const char* kod, const TSzamlaSor& s) {
  return SajatBizonylatJogosultsag(QString::fromLatin1(kod), s.tulajdonos, false);
}
// Works from the invoice's stored lines in biztetel, not from the listed row, so s only has to
// carry a valid id.
bool raktarJog(const TSzamlaSor& s) {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), kS, s.id);
}
QString szamlaszamCim(const TSzamlaSor& s) { return QStringLiteral("Számlaszám (") + s.szam + QLatin1Char(')'); }

// The partners of the listed invoices (or of the current one) that exist in
// the partner table, one row each, for the label window.
class TSzamlaEtikettLista : public TNyilvantartasKeret {
 public:
  // An id of 0 (or below) means the whole list; a positive id narrows the labels to that invoice's
  // partner.
  TSzamlaEtikettLista(int szamlaId, QWidget* szulo) : TNyilvantartasKeret(beallitas(), nullptr, szulo), m_id(szamlaId) {}

 protected:
  // Selects from ugyfel with an "in" over the register's tempszamlak, so a partner gives one row
  // however many invoices it has: invoices of partners 5, 5 and 9 give two labels. An invoice
  // whose partner is not in ugyfel adds nothing, which is how the list can end up empty.
  QStringList ListaSQL(QStringList&) override {
    return {QStringLiteral("create temp table tempszamlaboletikett as select u.id,u.posnev,u.posorszag,u.posirsz,"
                           "u.posvaros,u.poscim from ugyfel u where u.id in (select sz.ugyfelid from tempszamlak sz") +
            (m_id > 0 ? QStringLiteral(" where sz.id=") + QString::number(m_id) : QString()) + QLatin1Char(')')};
  }
  QList<TNyilvOszlop> Oszlopok() const override {
    return {{QStringLiteral("POSNEV"), QStringLiteral("Név"), 40}};
  }

 private:
  // Static because the constructor calls it to feed the base class, before this object's own
  // members exist; it must not touch m_id.
  static TNyilvantartasBeallitas beallitas() {
    TNyilvantartasBeallitas b;
    b.AblakNev = QStringLiteral("SzamlaEtikettLista");
    // Has to stay the same name that ListaSQL creates.
    b.TempTabla = QStringLiteral("tempszamlaboletikett");
    b.KezdoRendezoMezo = QStringLiteral("POSNEV");
    return b;
  }
  // Filter for ListaSQL: above 0 one invoice, otherwise none.
  int m_id;
};

// Builds the partner list as a register that is never shown and hands it to the label window as
// its data source.
void etikettNyomtatas(TSzamlanyilvForm& nyilv, bool mind) {
  if (!jog("PARTNER_ETIKETT"))
    return;
  TSzamlaEtikettLista lista(mind ? 0 : nyilv.AktualisID(), &nyilv);
  // Fills the temp table; the row count below means nothing until this has succeeded.
  if (!lista.GenerateQuery())
    return;
  // Reached when the invoices' partners are absent from the partner table, so the message says
  // that rather than opening an empty label window.
  if (lista.SorDarab() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Az etikett nyomtatáshoz nincs elérhető adat! Etikett csak olyan partnernek "
                                       "nyomtatható, aki szerepel a partnernyilvántartásban!"));
    return;
  }
  // The window holds a pointer to lista, so it is declared after it and destroyed before it;
  // showing it modally keeps both alive while it is in use.
  TPartnerEtikettForm ablak(&lista, &nyilv);
  ablak.TeljesLista = 1;
  ModalMutat(&ablak);
}

// A list of a single invoice is treated as one partner's envelope: with one row, lista=true is
// passed on as false. The hook is called without a test because the command is wired to this
// function only when the hook is set.
void boritek(TSzamlanyilvForm& nyilv, bool lista) {
  if (jog("BORITEK_CIMZESE"))
    SzamlanyilvHivasok().Boritek(nyilv, lista && nyilv.SorDarab() > 1);
}

// Whether the invoice moves stock: the head's mark and every line's stock
// change (minus its quantity, or 0) in one listed change.
void keszletMozgas(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id > 0)
    nyilv.KeszletmozgasValtas(QStringLiteral("számla"), szamlaszamCim(s));
}

// Issues a delivery note from the selected invoice after the checks of warehouse, rights and
// decimal settings, and refreshes the list only when a note was saved.
void szamlabolSzallitolevel(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  // The tests stop at the first that fails, so without a selected invoice no right is asked and no
  // query runs.
  if (s.id <= 0 || !raktarJog(s) || !jog("SZALLITOLEVEL_UJ") || !sajatJog("USER_OWNVIEW", s) ||
      !TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(s.id, QStringLiteral("SZAMLA")), s.deviza, false))
    return;
  // Asks the szamla table instead of the listed row, so a note made since the list was filled
  // counts too. An earlier note does not forbid another; it only needs a confirmation.
  if (RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("szamla"),
                 QStringLiteral("szallitokeszult is not null and id=") + QString::number(s.id)) > 0 &&
      !IgenNemKerdes(QStringLiteral("Ebből a számlából már készült szállítólevél!\rBiztos benne, hogy egy másik "
                                    "szállítólevelet szeretne ez alapján kiállítani?"),
                     QStringLiteral("Figyelem")))
    return;
  if (SzamlanyilvHivasok().SzallitolevelSzamlabol(s.id)) {
    // Set ahead of the refresh, so that the reloaded list can return to the same invoice.
    nyilv.PozicioID = s.id;
    nyilv.Frissites();
  }
}

// Trimming turns a blank-padded note number into an empty one, and the hook picks between the
// note's number and the invoice's by that.
void kapcsolodoSzallitolevelek(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id > 0 && jog("SZALLITOLEVEL_BELEP"))
    SzamlanyilvHivasok().KapcsolodoSzallitolevelek(s.szallitokeszult.trimmed(), s.szam);
}

// Sends one of three letters: "E" goes without a question, while "1" and "F" ask first when the
// invoice does not seem to need them.
void felszolitas(TSzamlanyilvForm& nyilv, const QString& fajta, bool email) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id <= 0 || !sajatJog("USER_OWNVIEW", s))
    return;
  // The right depends on the kind of letter, so it is looked up from fajta.
  if (!JogosultsagEllenorzes(FelszolitasJog(fajta)))
    return;
  QString kerdes;
  // "1" asks only when nothing is outstanding; "F" also asks while the debt is not yet due. With
  // 5000 outstanding and due tomorrow, "1" goes out at once and "F" asks; due today already counts
  // as due.
  if (fajta == QLatin1String("1") && s.kintlevoseg <= 0)
    kerdes = QStringLiteral("Kiegyenlített vagy túlfizetett számlák esetén nincs szükség fizetési emlékeztető "
                            "küldésére!\rBiztosan folytatni kívánja?");
  else if (fajta == QLatin1String("F") && !(s.kintlevoseg > 0 && s.esedekesseg <= QDate::currentDate()))
    kerdes = QStringLiteral("Kiegyenlített, túlfizetett, illetve még nem lejárt kintlévőségű számlák esetén nincs "
                            "szükség fizetési felszólítás küldésére!\rBiztosan folytatni kívánja?");
  // The question is a warning only: answering yes sends the letter all the same.
  if (!kerdes.isEmpty() && !IgenNemKerdes(kerdes, QStringLiteral("Kérdés")))
    return;
  SzamlanyilvHivasok().Felszolitas(s.id, s.ugyfelid, fajta, email);
}

// The reporting log over the register's list: its previous and next
// buttons walk the list's rows.
void navNaplo(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  // Commands keep working by key while their menu item is hidden, so the status is tested here as
  // well as in menuLathatosag.
  if (s.id <= 0 || s.navstatus <= 0 || !jog("NAVBEKOTES"))
    return;
  QTableView* grid = nyilv.wwDBGrid1;
  // Lives on the stack and is passed by address, so the log window may use it only until
  // NAVOnlineszamlaLogMegnyitas returns. The callbacks ask the register anew at each call and
  // therefore follow the row the user has stepped to.
  TNavNaploLista lista;
  lista.Lepes = [grid](bool kovetkezo) {
    const QModelIndex most = grid->currentIndex();
    // With 10 rows, next from row 9 gives 10 and previous from row 0 gives -1, and both return
    // false. An invalid index has row -1, so next would yield a plausible 0; the isValid test
    // stops that.
    const int sor = most.row() + (kovetkezo ? 1 : -1);
    if (!most.isValid() || sor < 0 || sor >= grid->model()->rowCount())
      return false;
    // Keeps the column, so stepping moves the selection only vertically.
    grid->setCurrentIndex(grid->model()->index(sor, most.column()));
    return true;
  };
  lista.AktualisID = [&nyilv] { return nyilv.AktualisID(); };
  lista.AktualisNavStatus = [&nyilv] { return nyilv.AktualisErtek(QStringLiteral("navstatus")).toInt(); };
  lista.SorraAllas = [&nyilv](int id) { nyilv.SorraAllas(id); };
  lista.Engedelyezes = [grid](bool engedelyezve) { grid->setEnabled(engedelyezve); };
  if (!NAVOnlineszamlaLogMegnyitas(s.id, &lista))
    return;
  // Takes the row reached by stepping, which may differ from s, the invoice the log was opened on.
  nyilv.PozicioID = nyilv.AktualisID();
  nyilv.Frissites();
  // The first call fetches the stored function, which may be empty; the second pair of parentheses
  // runs it.
  if (TSzamlanyilvForm::NavInfoFrissites())
    TSzamlanyilvForm::NavInfoFrissites()();
}

// Uses no invoice data beyond the position to return to, which is what lets it run on an empty
// list.
void bankiKiegyenlitesek(TSzamlanyilvForm& nyilv) {
  if (jog("KIEGY_KEZELES") && SzamlanyilvHivasok().KiegyenlitesImport()) {
    nyilv.PozicioID = nyilv.AktualisID();
    nyilv.Frissites();
  }
}

// Passes the product register one string: a select of the product ids, a '|', then a caption.
// Invoice 42 numbered A-7 gives "select termekid from biztetel where fejtipus='S' and fejid=42|A-7
// számla". The fejtipus condition keeps out the lines of other document kinds with the same id.
void erintettTermekek(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  FoablakAblakok().TermeknyilvantartasMegnyitasa(
      QString(), QStringLiteral("select termekid from biztetel where fejtipus='S' and fejid=") + QString::number(s.id) +
                     QLatin1Char('|') + s.szam + QStringLiteral(" számla"));
}

void garancialevel(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (jog("GARANCIALEVEL_NYOMTATAS") && sajatJog("USER_OWNVIEW", s))
    GarancialevelMeghivas(kS, s.id, s.kelt, s.teljesites, false);
}

void csoportModositas(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  // Only the kinds "G" and "E" pass. The menus hide this item for a "K" invoice, but the command's
  // Alt+C still arrives here, so the kind is tested again.
  if ((s.tipus != QLatin1String("G") && s.tipus != QLatin1String("E")) || !jog("SZAMLACSOP_MODOSITAS") ||
      !sajatJog("USER_OWNEDIT", s))
    return;
  // The head is handed over as the register listed it, so the dialog can notice a change made by
  // someone else in the meantime.
  if (SzamlanyilvHivasok().CsoportModositas(s.id, nyilv.ListazottFej())) {
    nyilv.PozicioID = s.id;
    nyilv.Frissites();
  }
}

void partnerAdatlap(TSzamlanyilvForm& nyilv) {
  if (jog("PARTNER_MEGTEKINT"))
    PartnerAdatlapMeghivas(QStringLiteral("SzamlanyilvForm"), AktualisSzamlaSor(nyilv).ugyfelid, 0);
}

// ---- the menus ----

// A menu item of its own caption that runs the command, enabled with it.
QAction* menuPont(QMenu* menu, const QString& felirat, QAction* parancs) {
  // A separate action, not the command itself: hiding a QAction also disables its shortcut, so the
  // menus hide this item and leave the command and its key alone. It carries no shortcut, which
  // avoids two actions claiming one key.
  QAction* a = menu->addAction(felirat, parancs, &QAction::trigger);
  const auto igazitas = [a, parancs] {
    a->setEnabled(parancs->isEnabled());
    a->setToolTip(parancs->isEnabled() ? QString() : QStringLiteral("Hamarosan"));
  };
  // The item is the context object, so the connection ends with it. Only the enabled state and the
  // hint follow the command; its caption does not.
  QObject::connect(parancs, &QAction::changed, a, igazitas);
  // The signal reports later changes only, so the present state is copied once by hand.
  igazitas();
  return a;
}

// Creates a command that acts on the selected invoice. With mukodik false the work is dropped and
// the command becomes a disabled one with a hint, so munka may call its hook untested.
QAction* menuParancs(TSzamlanyilvForm& nyilv, const char* nev, const char* felirat, const QKeySequence& billentyu,
                     bool mukodik, std::function<void()> munka) {
  QAction* a = nyilv.Parancs(QString::fromLatin1(nev), QString::fromUtf8(felirat), billentyu);
  if (mukodik)
    nyilv.SorosParancs(a, std::move(munka));
  else
    TNyilvantartasKeret::KesobbiParancs(a);
  return a;
}

QMenu* almenu(QMenu* menu, const char* felirat) {
  QMenu* al = menu->addMenu(QString::fromUtf8(felirat));
  // QMenu shows no tooltips by default, and without this the hint of a disabled item would stay
  // invisible.
  al->setToolTipsVisible(true);
  return al;
}

// Looks a command up by object name and gives null when there is none; the callers use the result
// directly, so the commands must have been created before.
QAction* parancs(const TSzamlanyilvForm& nyilv, const char* nev) {
  return nyilv.findChild<QAction*>(QString::fromLatin1(nev));
}

// Menu items shown by the selected invoice's kind and state; the commands
// themselves stay, with their keys.
struct TMenuLathatosag {
  QList<QAction*> nemKezi;  // offset, group, correction, view
  QList<QAction*> gepi;     // e-mail, e-mailed mark
  QList<QAction*> navos;    // reporting log
  // Shown by a setting, not by the selected invoice.
  QAction* ujKezi = nullptr;
  // Its caption switches between setting and withdrawing the e-mailed mark; it is in gepi as well,
  // for its visibility.
  QAction* kikuldveSor = nullptr;
};

// The row menu names the storno and the correction of a pad invoice by
// what they do with it.
void menuLathatosag(TSzamlanyilvForm& n, const TMenuLathatosag& m, bool sorMenu) {
  // Runs each time one of the two menus is about to open, so the items match the row selected at
  // that moment.
  const TSzamlaSor s = AktualisSzamlaSor(n);
  const bool kezi = s.tipus == QLatin1String("K");
  for (QAction* a : m.nemKezi)
    a->setVisible(!kezi);
  for (QAction* a : m.gepi)
    a->setVisible(s.tipus == QLatin1String("G"));
  for (QAction* a : m.navos)
    a->setVisible(s.navstatus > 0);
  // Read at each opening, with "0" (hidden) when the setting is missing.
  m.ujKezi->setVisible(BeallitasOlvas(QStringLiteral("Kézi számlák rögzítése"), QStringLiteral("0")) ==
                       QLatin1String("1"));
  // ToroltAct and HelyesbitAct are shared commands, so both captions are written at every opening,
  // either way; otherwise the wording for a pad invoice would stay on for the next invoice.
  const bool keziFelirat = sorMenu && kezi;
  n.ToroltAct->setText(keziFelirat ? QStringLiteral("Számla törlése")
                                   : QStringLiteral("Számla érvénytelenítése (stornózás)"));
  n.HelyesbitAct->setText(keziFelirat ? QStringLiteral("Számla módosítása")
                                      : QStringLiteral("Módosító (helyesbítő) számla kiállítása"));
  m.kikuldveSor->setText(s.kikuldve == QLatin1String("T") ? QStringLiteral("E-mailben küldöttnek jelölés visszavonása")
                                                          : QStringLiteral("E-mailben küldöttnek jelölés"));
}

}  // namespace

// Creates the side commands and then fills both menus with them. The hooks are tested here, once:
// a hook set after this call leaves its command disabled.
void SzamlanyilvOldalMuveletek(TSzamlanyilvForm& nyilv) {
  using P = TNyilvantartasKeret;
  const TSzamlanyilvHivasok& h = SzamlanyilvHivasok();
  // The stored lambdas copy this pointer, so they do not depend on the locals of this function;
  // the register must outlive its commands.
  TSzamlanyilvForm* n = &nyilv;
  const auto p = [&nyilv](const char* nev, const char* felirat, const QKeySequence& billentyu, bool mukodik,
                          std::function<void()> munka) {
    return menuParancs(nyilv, nev, felirat, billentyu, mukodik, std::move(munka));
  };
  // Makes the work of one letter command. Only the pointer fajta is copied, which is enough
  // because the callers pass string literals.
  const auto level = [n](const char* fajta, bool email) {
    return [n, fajta, email] { felszolitas(*n, QString::fromLatin1(fajta), email); };
  };
  QAction* szallitoUj = p("SzamlabolSzallitolevelAct", "Számlából szállítólevél készítése", {},
                          bool(h.SzallitolevelSzamlabol), [n] { szamlabolSzallitolevel(*n); });
  QAction* szallitoKapcs = p("KapcsolodoSzallitolevelekAct", "Kapcsolódó szállítólevél megtekintése", {},
                             bool(h.KapcsolodoSzallitolevelek), [n] { kapcsolodoSzallitolevelek(*n); });
  const bool levelek = bool(h.Felszolitas);
  // The same three commands go into both menus; a QAction may belong to several menus at once.
  const QList<QAction*> levelNyomtatas{
      p("EgyenlegkozloAct", "Egyenlegközlő nyomtatása", Qt::CTRL | Qt::Key_Y, levelek, level("E", false)),
      p("FizEmlekeztetoAct", "Fizetési emlékeztető nyomtatása", Qt::CTRL | Qt::Key_M, levelek, level("1", false)),
      p("FelszolitasAct", "Fizetési felszólítás nyomtatása", Qt::CTRL | Qt::Key_F, levelek, level("F", false))};
  const QList<QAction*> levelEmail{
      p("EgyenlegkozloEmailAct", "Egyenlegközlő küldése", {}, levelek, level("E", true)),
      p("FizEmlekeztetoEmailAct", "Fizetési emlékeztető küldése", {}, levelek, level("1", true)),
      p("FelszolitasEmailAct", "Fizetési felszólítás küldése", {}, levelek, level("F", true))};
  QAction* garancia = p("GarancialevelAct", "Garancialevél nyomtatása", Qt::CTRL | Qt::Key_G, true, [n] { garancialevel(*n); });
  QAction* adatlap =
      p("UAdatlapAct", "Partner adatlapjának megtekintése", Qt::CTRL | Qt::Key_P, true, [n] { partnerAdatlap(*n); });
  QAction* termekek = p("ErintettTermekekAct", "Érintett termékek megtekintése", Qt::CTRL | Qt::Key_T,
                        bool(FoablakAblakok().TermeknyilvantartasMegnyitasa), [n] { erintettTermekek(*n); });
  QAction* boritekSolo =
      p("BoritekSoloAct", "Boríték címzése", Qt::CTRL | Qt::Key_B, bool(h.Boritek), [n] { boritek(*n, false); });
  QAction* boritekLista =
      p("Aktulistblzatalapjn1", "Aktuális táblázat alapján", {}, bool(h.Boritek), [n] { boritek(*n, true); });
  QAction* etikettSolo = p("SoloEtikettAct", "Etikett nyomtatása", {}, true, [n] { etikettNyomtatas(*n, false); });
  QAction* etikettLista =
      p("MenuEtikettTablazatbol", "Aktuális táblázat alapján", {}, true, [n] { etikettNyomtatas(*n, true); });
  // The statement needs no selected invoice: it runs on an empty list too.
  QAction* bank = nyilv.Parancs(QStringLiteral("Bankikiegyenltsekbeemelsefjlbl1"),
                                QStringLiteral("Banki kiegyenlítések beemelése fájlból"), {});
  // Wired through ParancsBekotes, where the other commands here use SorosParancs by way of
  // menuParancs.
  if (h.KiegyenlitesImport)
    TNyilvantartasKeret::ParancsBekotes(bank, [n] { bankiKiegyenlitesek(*n); });
  else
    TNyilvantartasKeret::KesobbiParancs(bank);
  QAction* csoport = p("CsopModAct", "Csoport besorolás módosítása", Qt::ALT | Qt::Key_C, bool(h.CsoportModositas),
                       [n] { csoportModositas(*n); });
  QAction* keszlet = p("KeszletMozgasAct", "Készletmozgás megváltoztatása", {}, true, [n] { keszletMozgas(*n); });
  QAction* nav = p("NAVStatusAct", "NAV bekötés eseménynapló", Qt::ALT | Qt::Key_N, true, [n] { navNaplo(*n); });
  QAction* email = parancs(nyilv, "EmailKuldSzamlaAct");

  // Copies the caption the command has now. A later setText does not reach the item, so captions
  // must be final before the menus are built.
  const auto pont = [](QMenu* menu, QAction* parancs) { return menuPont(menu, parancs->text(), parancs); };
  TMenuLathatosag m;
  QMenu* e = nyilv.EgyebMenu;
  m.ujKezi = pont(e, nyilv.UjKeziSzamlaAct);
  e->addAction(nyilv.FelretettSzamlaAct);
  // Own items, so they can vanish for a pad invoice; the row menu adds HelyesbitAct itself and
  // renames it instead.
  m.nemKezi << pont(e, nyilv.HelyesbitAct) << pont(e, nyilv.BeszamitasAct);
  e->addSeparator();
  e->addActions({szallitoUj, szallitoKapcs});
  e->addSeparator();
  e->addActions({parancs(nyilv, "KotegeltNyomtatasAct"), parancs(nyilv, "KotegeltEmailAct"),
                 parancs(nyilv, "KotegeltPDFAct"), garancia});
  almenu(e, "Pénzügyi levelezés")->addActions(levelNyomtatas);
  e->addSeparator();
  e->addActions({adatlap, termekek});
  QMenu* boritekMenu = almenu(e, "Boríték címzése");
  menuPont(boritekMenu, QStringLiteral("Kiválasztott partnernek"), boritekSolo);
  boritekMenu->addAction(boritekLista);
  QMenu* etikettMenu = almenu(e, "Etikett nyomtatás");
  menuPont(etikettMenu, QStringLiteral("Kiválasztott partnernek"), etikettSolo);
  etikettMenu->addAction(etikettLista);
  QMenu* emailMenu = almenu(e, "E-mail küldése");
  m.gepi << pont(emailMenu, email);
  QMenu* jeloles = almenu(emailMenu, "E-mailben küldöttnek jelölés");
  jeloles->addActions({parancs(nyilv, "Kivlasztottszmla1"), parancs(nyilv, "Mindenszmla1")});
  // A submenu is hidden through its menuAction, which takes its items along.
  m.gepi << jeloles->menuAction();
  emailMenu->addSeparator();
  emailMenu->addActions(levelEmail);
  e->addSeparator();
  e->addAction(bank);
  m.nemKezi << pont(e, csoport);
  e->addAction(keszlet);
  e->addSeparator();
  m.navos << pont(e, nav);

  QMenu* j = nyilv.Jobbgombosmenu;
  P::MenuCim(j, QStringLiteral("Számlához kapcsolódó műveletek:"));
  // The separator is in the same list as the view item, so a pad invoice's menu does not keep a
  // line with nothing above it.
  m.nemKezi << menuPont(j, QStringLiteral("Számla megtekintése"), nyilv.ModositAct) << j->addSeparator();
  j->addAction(nyilv.MasolasAct);
  m.nemKezi << pont(j, nyilv.BeszamitasAct);
  // Added directly and not through menuPont, because menuLathatosag changes the captions of these
  // commands and the row menu has to show them.
  j->addActions({nyilv.ToroltAct, nyilv.HelyesbitAct});
  j->addSeparator();
  j->addActions({szallitoUj, szallitoKapcs});
  j->addSeparator();
  j->addAction(nyilv.KiegyenlitesAct);
  almenu(j, "Pénzügyi levelezés")->addActions(levelNyomtatas);
  j->addAction(garancia);
  j->addSeparator();
  j->addActions({adatlap, termekek, boritekSolo});
  menuPont(j, QStringLiteral("Etikett nyomtatás a partnernek"), etikettSolo);
  QMenu* emailJ = almenu(j, "E-mail küldése");
  // Has to be set before the connections below, which copy m.
  m.kikuldveSor = parancs(nyilv, "KikuldveJelolesJobbGombMenu");
  m.gepi << pont(emailJ, email) << m.kikuldveSor;
  emailJ->addAction(m.kikuldveSor);
  emailJ->addSeparator();
  emailJ->addActions(levelEmail);
  j->addSeparator();
  m.nemKezi << pont(j, csoport);
  j->addAction(keszlet);
  m.navos << pont(j, nav);

  // Both lambdas hold their own copy of m, so the lists must be complete by now; an item added to
  // m later would not be shown or hidden.
  QObject::connect(e, &QMenu::aboutToShow, e, [n, m] { menuLathatosag(*n, m, false); });
  QObject::connect(j, &QMenu::aboutToShow, j, [n, m] { menuLathatosag(*n, m, true); });
}

// Entry point of the wiring. Captions and shared commands come first because the menus copy the
// texts and refer to the commands.
void SzamlanyilvMuveletekBekotese(TSzamlanyilvForm& nyilv) {
  nyilv.UjAction->setText(QStringLiteral("Új számla kiállítása"));
  nyilv.ModositAct->setText(QStringLiteral("Megtekintés (Nyomtatási előkép)"));
  nyilv.MasolasAct->setText(QStringLiteral("Meglévő alapján új számla (másolás)"));
  nyilv.ToroltAct->setText(QStringLiteral("Számla érvénytelenítése (stornózás)"));
  nyilv.HelyesbitAct = nyilv.Parancs(QStringLiteral("HelyesbitAct"), QStringLiteral("Módosító (helyesbítő) számla kiállítása"),
                                     Qt::ALT | Qt::Key_H);
  nyilv.BeszamitasAct =
      nyilv.Parancs(QStringLiteral("BeszamitasAct"), QStringLiteral("Számla beszámítása (pl. előleg)"), Qt::CTRL | Qt::Key_E);
  nyilv.UjKeziSzamlaAct = nyilv.Parancs(QStringLiteral("UjKeziSzamlaAct"),
                                        QStringLiteral("Új kézi (számlatömbös) számla rögzítése"), Qt::SHIFT | Qt::Key_Insert);
  nyilv.FelretettSzamlaAct = nyilv.Parancs(QStringLiteral("FelretettSzamlaMenu"), QStringLiteral("Félretett számla folytatása"));
  // Read once, when the register is wired, and shown unless the setting says otherwise; a change
  // needs a new register window.
  nyilv.FelretettSzamlaAct->setVisible(
      BeallitasOlvas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("1")) == QLatin1String("1"));
  SzamlanyilvDokumentumMuveletek(nyilv);
  SzamlanyilvKotegeltMuveletek(nyilv);
  // Has to be last: it finds commands by name and puts them into the menus, so they must exist
  // already.
  SzamlanyilvOldalMuveletek(nyilv);
}
