/*
 * Adds items to the product register's menus and ties each to a tool working on the current row or
 * list. The two bulk tools share tomegesEszkoz, which gets the required right and the opening
 * function as arguments. The window is the context object of the connections, so they end with it.
 */
#include "masterdata/termekarmenu.h"

#include <QMenu>
#include <QTableView>

#include "masterdata/afacsopmod.h"
#include "masterdata/atarazas.h"
#include "masterdata/termekegyediarak.h"
#include "masterdata/termeknyilv.h"
#include "session/adatmodul.h"

namespace {

// A bulk tool over the non-empty list after its rights; a run rebuilds the
// list.
void tomegesEszkoz(TTermeknyilvForm* nyilv, const char* jog, bool (*megnyitas)(bool)) {
  // An empty list returns before any rights check; otherwise both the tool's own right and
  // ARMODOSITAS are required.
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(QString::fromLatin1(jog)) ||
      !JogosultsagEllenorzes(QStringLiteral("ARMODOSITAS")))
    return;
  // Passes on whether the filter indicator is shown; false from the tool leaves the list and its
  // position untouched.
  if (!megnyitas(!nyilv->szurtlistajelzo->isHidden()))
    return;
  nyilv->PozicioID = 0;
  nyilv->GenerateQuery();
  nyilv->wwDBGrid1->setFocus();
}

void egyediArak(TTermeknyilvForm* nyilv) {
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
    return;
  TermekEgyediArakMegnyitasa(nyilv->AktualisID(), QStringLiteral("TermeknyilvForm"),
                             nyilv->AktualisErtek(QStringLiteral("MEGNEVEZES")).toString(),
                             nyilv->AktualisErtek(QStringLiteral("TERMEKKOD")).toString(),
                             nyilv->AktualisErtek(QStringLiteral("CIKKSZAM")).toString());
}

}  // namespace

void TermekArMenupontokBekotese(TTermeknyilvForm* nyilv) {
  // Each menu gets its own action under the same object name, so a search by name has to start
  // from the menu meant.
  for (QMenu* menu : {nyilv->Jobbgombosmenu, nyilv->EgyebMenu}) {
    QAction* a = menu->addAction(QStringLiteral("Partnerekhez rendelt egyedi árak"));
    a->setObjectName(QStringLiteral("PartnerArakAct"));
    QObject::connect(a, &QAction::triggered, nyilv, [nyilv] { egyediArak(nyilv); });
  }
  QAction* atarazas = nyilv->EgyebMenu->addAction(QStringLiteral("Tömeges átárazás"));
  atarazas->setObjectName(QStringLiteral("AtarazasAct"));
  QObject::connect(atarazas, &QAction::triggered, nyilv,
                   [nyilv] { tomegesEszkoz(nyilv, "TOMEGES_ATARAZAS", AtarazasMegnyitasa); });
  QAction* afa = nyilv->EgyebMenu->addAction(QStringLiteral("ÁFA kulcs csoportos módosítása"));
  afa->setObjectName(QStringLiteral("AfacsopmodAct"));
  QObject::connect(afa, &QAction::triggered, nyilv,
                   [nyilv] { tomegesEszkoz(nyilv, "AFAKULCS_CSOPMOD", AfacsopmodMegnyitasa); });
}
