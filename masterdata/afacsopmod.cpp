/*
 * Moves products from one VAT key to another and recalculates their four price levels, keeping
 * either the net or the gross price. The window fills its key lists when it first appears, and
 * SzurtLista must be set before that because it decides the preselected scope. RendbenActExecute
 * checks the choice, lets modositas do the work in the database as one unit, then reports the
 * products left out. Products whose new prices would fall out of range keep their old key and
 * prices.
 */
#include "masterdata/afacsopmod.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/sugobillentyu.h"
#include "masterdata/termekarszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

TAfacsopmodForm::TAfacsopmodForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("AfacsopmodForm"));
  setWindowTitle(QStringLiteral("ÁFA kulcs csoportos módosítása"));
  felepites();
  // Has to follow felepites, which creates RendbenBtn.
  BeviteliAblak(RendbenBtn);
}

void TAfacsopmodForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* g = new QGridLayout;
  Afakulcsrol = new QComboBox(this);
  Afakulcsrol->setObjectName(QStringLiteral("Afakulcsrol"));
  Afakulcsra = new QComboBox(this);
  Afakulcsra->setObjectName(QStringLiteral("Afakulcsra"));
  OsszesRadio = new QRadioButton(QStringLiteral("Összes tétel"), this);
  OsszesRadio->setObjectName(QStringLiteral("OsszesRadio"));
  SzurtRadio = new QRadioButton(QStringLiteral("Csak a jelenleg beszűrt listában"), this);
  SzurtRadio->setObjectName(QStringLiteral("SzurtRadio"));
  ArModCombo = new QComboBox(this);
  ArModCombo->setObjectName(QStringLiteral("ArModCombo"));
  // The order matters: modositas takes index 1 as keeping the gross price and anything else as
  // keeping the net price.
  ArModCombo->addItems({QStringLiteral("Nettó ár maradjon változatlan"), QStringLiteral("Bruttó ár maradjon változatlan")});
  g->addWidget(new QLabel(QStringLiteral("Ezt az ÁFA kulcsot szeretném módosítani...:"), this), 0, 0);
  g->addWidget(Afakulcsrol, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("...erre az ÁFA kulcsra:"), this), 1, 0);
  g->addWidget(Afakulcsra, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Módosítás hatásköre:"), this), 2, 0);
  auto* hataskor = new QVBoxLayout;
  hataskor->addWidget(OsszesRadio);
  hataskor->addWidget(SzurtRadio);
  g->addLayout(hataskor, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Árak újraszámításának módja:"), this), 3, 0);
  g->addWidget(ArModCombo, 3, 1);
  g->setColumnStretch(1, 1);
  fo->addLayout(g);
  fo->addStretch(1);
  // Creates the two buttons, so the caption and the click connection can only come after it.
  MentesMegseSor(this, fo, RendbenBtn, MegseBtn);
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TAfacsopmodForm::RendbenActExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  SugoBillentyu(this, QStringLiteral("termek_csopafakulcs.htm"));
}

void TAfacsopmodForm::ElsoMegjelenes() {
  kulcsokBetoltese();
  ArModCombo->setCurrentIndex(0);
  (SzurtLista ? SzurtRadio : OsszesRadio)->setChecked(true);
  Afakulcsrol->setFocus();
  Elhelyezes();
}

// Active keys only; a key deleted meanwhile drops out of the choice.
void TAfacsopmodForm::kulcsokBetoltese() {
  for (QComboBox* c : {Afakulcsrol, Afakulcsra}) {
    // The choice is remembered by id, since its position can shift when the list is reloaded.
    const int aktualis = c->currentData().toInt();
    c->clear();
    c->addItem(QString(), 0);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from afakulcs where torolt is null order by kulcs desc, hosszunev"));
    for (; !q.Eof(); q.Next())
      c->addItem(q.AsString(QStringLiteral("hosszunev")), q.AsInteger(QStringLiteral("id")));
    // findData gives -1 for a key that is gone; max turns this into 0, the blank first item with
    // id 0, which EllenorzesOK refuses.
    c->setCurrentIndex(std::max(0, c->findData(aktualis)));
  }
}

bool TAfacsopmodForm::EllenorzesOK() {
  // Reloading first catches a key deleted while the window was open: its list falls back to the
  // blank item and the checks below stop the change.
  kulcsokBetoltese();
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    mezo->setFocus();
    return false;
  };
  const int rol = Afakulcsrol->currentData().toInt();
  const int ra = Afakulcsra->currentData().toInt();
  if (rol == 0)
    return hiba(Afakulcsrol, QStringLiteral("Kérem, adja meg az ÁFA kulcsot!"));
  if (ra == 0)
    return hiba(Afakulcsra, QStringLiteral("Kérem, adja meg az ÁFA kulcsot!"));
  if (rol == ra)
    return hiba(Afakulcsra,
                QStringLiteral("A két ÁFA kulcs nem lehet azonos! Kérem, adjon meg egy másik ÁFA kulcsot!"));
  return true;
}

// One statement computes the new prices of every product with the source
// key; the update writes those in range and raises their BUILDNO.
bool TAfacsopmodForm::modositas(QList<int>& kihagyottak) {
  const bool brutto = ArModCombo->currentIndex() == 1;
  QString sel = QStringLiteral("select t.id,") + ArszintOszlopok() +
                QStringLiteral(" from termek t join afakulcs k on k.id=?");
  // Each level gets its own computed source, l1 to l4, starting from the price to be kept and the
  // new rate k.kulcs. With net 1000 and gross 1050, a move to 27% gives gross 1270 when net is
  // kept, or net of about 826.77 when gross is kept, before rounding to the decimals of the
  // level's currency.
  for (int szint = 1; szint <= 4; ++szint)
    sel += ArszintLateral(QStringLiteral("l") + QString::number(szint),
                          (brutto ? QStringLiteral("t.bruttoar") : QStringLiteral("t.nettoar")) + ArszintUtotag(szint),
                          brutto, ArszintDeviza(szint).tizedes, QStringLiteral("k.kulcs"), false);
  sel += QStringLiteral(" where t.afakod=?");
  if (SzurtRadio->isChecked())
    sel += QStringLiteral(" and t.id in (select id from temptermekek)");
  const int rol = Afakulcsrol->currentData().toInt();
  const int ra = Afakulcsra->currentData().toInt();
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // Cleared inside the unit of work, so that ids would not pile up if the work were run again.
    kihagyottak.clear();
    // The parameters follow the question marks in the text: the new key in the join comes first,
    // the old key in the where clause second.
    q.Open(QStringLiteral("select u.id from (") + sel + QStringLiteral(") u where not ") +
               ArTartomanyban(QStringLiteral("u")) + QStringLiteral(" order by u.id"),
           {ra, rol});
    for (; !q.Eof(); q.Next())
      kihagyottak << q.AsInteger(QStringLiteral("id"));
    q.Close();
    // Reuses the same select with the opposite range condition, so what is written agrees with the
    // list of skipped products. The new key appears twice, first for the set clause. Raising
    // buildno makes a product sheet loaded earlier fail its guarded save instead of putting the
    // old key and prices back.
    q.ExecSQL(QStringLiteral("update termek t set afakod=?,") + ArszintBeallitas() +
                  QStringLiteral(",buildno=t.buildno+1 from (") + sel + QStringLiteral(") u where t.id=u.id and ") +
                  ArTartomanyban(QStringLiteral("u")),
              {ra, ra, rol});
  });
}

void TAfacsopmodForm::RendbenActExecute() {
  // F10 can arrive while a field still has the focus; moving it to the button makes that field
  // lose it before the values are read.
  RendbenBtn->setFocus();
  if (!MentesJogos() || !EllenorzesOK())
    return;
  QList<int> kihagyottak;
  bool sikerult;
  {
    // Lives only in this block, so the wait cursor ends before a message is shown.
    HomokoraKurzor kurzor;
    sikerult = modositas(kihagyottak);
  }
  // The window stays open with its settings, so the user can try again; the skipped list is not
  // reported in this case.
  if (!sikerult) {
    FigyelmeztetoUzenet(
        QStringLiteral("Hiba történt az ÁFA kulcs csoportos módosítása során! A módosítás félbeszakítva!"));
    return;
  }
  // Skipped products do not undo the rest: each gets its own message, then the success message
  // follows and the window closes as accepted.
  for (int id : kihagyottak)
    FigyelmeztetoUzenet(QStringLiteral("Az egyik tétel (sorszám: ") + QString::number(id) +
                        QStringLiteral(") áfakulcsának átállítása nem lehetséges, mert az egységár meghaladná a "
                                       "megengedett értéket!"));
  TajekoztatoUzenet(QStringLiteral("Az ÁFA kulcs csoportos módosítása sikeresen befejeződött!"));
  done(QDialog::Accepted);
}

// True when the change ran through, even if some products were skipped; false when the window was
// closed without it.
bool AfacsopmodMegnyitasa(bool szurtLista) {
  TAfacsopmodForm ablak;
  ablak.SzurtLista = szurtLista;
  return ModalMutat(&ablak) == QDialog::Accepted;
}
