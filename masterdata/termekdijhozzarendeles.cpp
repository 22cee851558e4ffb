/*
 * Attaches a product-fee item to many products at once, or detaches it, through one shared route.
 * A menu action fetches the current item's id, the product register opens as a picker, and the
 * products left in temptermekek are then written by tomegesIras in one transaction. Adding and
 * removing differ only in the filter preset and in what follows the common delete. The quantity
 * prompt is a slot that has to be filled before adding can work.
 */
#include "masterdata/termekdijhozzarendeles.h"

#include <QMenu>
#include <memory>

#include "common/beallitasok.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

const QString kTorolte = QStringLiteral("A kijelölt termékdíjtételt egy másik felhasználó időközben törölte!");

// The item's name and unit; empty name when it is gone.
std::pair<QString, QString> tetelAdatok(int termekdijId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes,mee from termekdij_torzs where id=?"), {termekdijId});
  if (q.Eof())
    return {};
  return {q.AsString(QStringLiteral("megnevezes")), q.AsString(QStringLiteral("mee"))};
}

// The product register in picker mode over the filter preset by the
// caller; the work runs on its list (temptermekek) after "Kiválasztás".
bool valasztottTermekeken(const QString& tajekoztatas, const std::function<void(TTermekSzuresForm&)>& szures,
                          const std::function<bool()>& munka) {
  // The rights and the check for an already open register come before any message, so a refused
  // call returns false without showing the instructions.
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEKNYILV_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("TERMEK_MODOSIT")) ||
      AblakHatterbenNyitva({QStringLiteral("TermeknyilvForm")}))
    return false;
  TajekoztatoUzenet(tajekoztatas);
  TTermekSzuresForm szuro;
  // The reset has to precede szures, otherwise it would wipe the caller's presets. szuro is
  // declared before nyilv because the register holds a pointer to it and locals are destroyed in
  // reverse order.
  szuro.SzuresTorlese();
  szuro.StatuszCombo->setCurrentIndex(0);
  szures(szuro);
  TTermeknyilvForm nyilv(&szuro);
  nyilv.KivalasztasID = 0;
  nyilv.RaktarID = 0;
  if (ModalMutat(&nyilv) != QDialog::Accepted)
    return false;
  // The work runs while the register and its filter still exist, and only after the picker was
  // accepted.
  return munka();
}

// The statements on the picked products in one transaction, then the
// message of the outcome ("hozzáadása" or "eltávolítása").
bool tomegesIras(int termekdijId, const QString& muvelet, const std::function<void(Lekerdezes&)>& munka) {
  // The item is looked up again here because the user may have spent a long time in the picker,
  // and another user can delete it meanwhile.
  if (tetelAdatok(termekdijId).first.isEmpty()) {
    FigyelmeztetoUzenet(kTorolte);
    return false;
  }
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // This delete serves both operations: for removal it is the whole job, for adding it prevents
    // a second row for the same pair. If product 10 has the item with quantity 2 and 3 is now
    // added to products 10 and 11, both end up with one row of 3.
    q.ExecSQL(QStringLiteral("delete from termekdij_parositas where termekdijid=? and termekid in "
                             "(select id from temptermekek)"),
              {termekdijId});
    munka(q);
  });
  if (sikerult)
    TajekoztatoUzenet(QStringLiteral("A termékdíj tömeges ") + muvelet + QStringLiteral(" sikeresen befejeződött!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("A termékdíj tömeges ") + muvelet +
                        QStringLiteral(" nem sikerült, próbálja újra!"));
  return sikerult;
}

}  // namespace

// The function-local static starts empty; the caller assigns through the returned reference. While
// it is empty, TermekdijTomegesHozzaadas returns false after the picking and writes nothing.
std::function<bool(const QString&, double&)>& TermekdijMennyisegBekeres() {
  static std::function<bool(const QString&, double&)> f;
  return f;
}

bool TermekdijTomegesHozzaadas(int termekdijId) {
  return valasztottTermekeken(
      QStringLiteral("A megnyíló ablakban a Szűrés gomb segítségével szűrje be azokat a termékeket, melyhez hozzá "
                     "kívánja rendelni a kiválasztott termékdíjtételt, majd kattintson a Kiválasztás gombra!"),
      [](TTermekSzuresForm&) {},
      [termekdijId] {
        double mennyiseg = 0;
        const auto& bekeres = TermekdijMennyisegBekeres();
        // The quantity is asked before the transaction starts, so no transaction stays open while
        // the dialog waits, and cancelling leaves existing rows untouched.
        if (!bekeres || !bekeres(tetelAdatok(termekdijId).second, mennyiseg))
          return false;
        return tomegesIras(termekdijId, QStringLiteral("hozzáadása"), [&](Lekerdezes& q) {
          // The distinct keeps a repeated id from giving two rows. The casts state the parameter
          // types, which the server would not take from the target columns in a select distinct.
          q.ExecSQL(QStringLiteral("insert into termekdij_parositas (termekid,termekdijid,mennyiseg) "
                                   "select distinct id,?::integer,?::float8 from temptermekek"),
                    {termekdijId, mennyiseg});
        });
      });
}

bool TermekdijTomegesEltavolitas(int termekdijId) {
  // The name only presets the filter; the delete goes by id, so picked products without this item
  // are simply unaffected.
  const QString nev = tetelAdatok(termekdijId).first;
  return valasztottTermekeken(
      QStringLiteral("A megnyíló ablakban a Szűrés gomb segítségével szűrje be azokat a termékeket, mely adatlapjáról "
                     "el kívánja távolítani a kiválasztott termékdíjtételt, majd kattintson a Kiválasztás gombra!"),
      [nev](TTermekSzuresForm& szuro) {
        szuro.TermekdijCombo->setCurrentIndex(0);
        szuro.termekdijnev->Mod->setCurrentIndex(1);
        szuro.termekdijnev->Szoveg->setText(nev);
      },
      [termekdijId] { return tomegesIras(termekdijId, QStringLiteral("eltávolítása"), [](Lekerdezes&) {}); });
}

QMenu* TermekdijBeallitasMenu(QWidget* szulo, const std::function<int()>& aktualisId,
                              const std::function<void()>& frissites) {
  auto* menu = new QMenu(szulo);
  menu->setObjectName(QStringLiteral("BeallitMenu"));
  const auto pont = [&](const QString& felirat, const char* nev, bool (*munka)(int)) {
    QAction* a = menu->addAction(felirat);
    a->setObjectName(QString::fromLatin1(nev));
    // The two callbacks are captured by value because clicks arrive after this function has
    // returned.
    QObject::connect(a, &QAction::triggered, menu, [aktualisId, frissites, munka] {
      const int id = aktualisId();
      if (id <= 0)
        return;
      munka(id);
      // The refresh runs whatever munka returned, so the list is also reread after a cancel or
      // when the item turned out to be deleted.
      frissites();
    });
  };
  pont(QStringLiteral("Termékdíj hozzáadása / módosítása a beszűrt termékekhez"), "TermekdijHozzaadasAct",
       TermekdijTomegesHozzaadas);
  pont(QStringLiteral("Termékdíj eltávolítása a beszűrt termékek adatlapjáról"), "TermekdijEltavolitasAct",
       TermekdijTomegesEltavolitas);
  return menu;
}
