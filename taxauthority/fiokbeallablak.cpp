/*
 * Gives account set-up windows their common closing, saving and secret handling. A derived window
 * creates its buttons with gombsorKeszites, lists its secret fields in m_titkok and supplies the
 * check and the store, which RendbenActExecute calls in turn. It sets m_foglalt around long work;
 * while that is set, neither closing nor a second run gets through.
 */
#include "taxauthority/fiokbeallablak.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/cegtitok.h"
#include "common/megjelenites.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/keptar.h"

// accept, reject and Escape all end here, so this one test holds the window open.
void TFiokBeallAblak::done(int r) {
  if (m_foglalt)
    return;
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

void TFiokBeallAblak::closeEvent(QCloseEvent* e) {
  if (m_foglalt)
    e->ignore();
  else
    QDialog::closeEvent(e);
}

void TFiokBeallAblak::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    FormPozicioVisszaallitas(this);
}

QLineEdit* TFiokBeallAblak::szovegMezo(QWidget* szulo, const char* nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(QLatin1String(nev));
  m->setMaxLength(hossz);
  return m;
}

void TFiokBeallAblak::sugoGombKeszites(QBoxLayout* fej, const QString& sugoOldal) {
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
  HelpBtn->setAutoDefault(false);
  fej->addWidget(HelpBtn, 0, Qt::AlignTop);
  const auto sugo = [sugoOldal] {
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(sugoOldal);
  };
  connect(HelpBtn, &QPushButton::clicked, this, sugo);
  new QShortcut(QKeySequence(Qt::Key_F1), this, sugo);
}

void TFiokBeallAblak::gombsorKeszites(QBoxLayout* layout) {
  MentesMegseSor(this, layout, RendbenBtn, MegseBtn);
  RendbenBtn->setObjectName(QStringLiteral("RendbenBtn"));
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  RendbenBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Rendben")));
  connect(RendbenBtn, &QPushButton::clicked, this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
}

void TFiokBeallAblak::RendbenActExecute() {
  if (m_foglalt)
    return;
  // F10 does not move the focus by itself; moving it ends the edit in progress, so editingFinished
  // handlers run before the values are read. The right, the checks and the store follow in that
  // order, the first false stopping the rest.
  RendbenBtn->setFocus();
  if (!IrasJogEllenorzes(MentesJog()) || !EllenorzesOK() || !mentes())
    return;
  Mentve();
  // m_foglalt must be clear again by now, or done would ignore the accept.
  accept();
}

void TFiokBeallAblak::megjelenesBeallitas() {
  AblakSzinezes(this);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  RendbenBtn->setDefault(!enterNavigacio);
}

void TFiokBeallAblak::titkokBetoltese(bool uresen) {
  QString hiba;
  for (const TitkosMezo& t : m_titkok) {
    QString ertek;
    // A secret that cannot be read leaves its field empty and the loop goes on; hiba is shown once
    // at the end.
    if (uresen || !CegTitokOlvasas(QLatin1String(t.kulcs), ertek, hiba))
      ertek.clear();
    t.mezo->setText(ertek);
  }
  if (!hiba.isEmpty())
    FigyelmeztetoUzenet(hiba);
}

// Pairs added before a failure stay in ertekek, so the caller must drop the list on false.
bool TFiokBeallAblak::titkokTitkositasa(std::vector<std::pair<QString, QString>>& ertekek) const {
  for (const TitkosMezo& t : m_titkok) {
    const TitokEredmeny e = CegTitokElrejtes(QLatin1String(t.kulcs), t.mezo->text());
    if (!e.sikeres) {
      FigyelmeztetoUzenet(e.hiba);
      return false;
    }
    ertekek.emplace_back(QLatin1String(t.kulcs), e.ertek);
  }
  return true;
}
