// The entry window's attachment links: added through the file dialog,
// opened when they are documents, removed, and their folder rewritten.
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamlahivmod.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "session/adatmodul.h"

namespace {

// Keeps the attachment links of the invoice being edited as a list of file paths in
// Bejovoszamla.Csatolmanyok. The list widget mirrors it row by row, so a row number serves as the
// index into the paths, and every change must be followed by csatolmanyokMegjelenitese. A click in
// the list reaches the commands through the event filter and the menu, which csatolmanyParancsok
// sets up. The commands change the paths in memory; the files themselves are neither copied nor
// deleted.
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kMappaErtek = QStringLiteral("Bejovo szamla melleklet path");

// What a link may open: documents, never programs or scripts.
bool dokumentum(const QFileInfo& f) {
  // The entries are in lower case because the suffix is lowered before the comparison: "Scan.PDF"
  // passes. Only the part after the last dot counts, so "szamla.pdf.exe" is refused, as is a name
  // without a suffix.
  static const QStringList kiterjesztesek = {
      QStringLiteral("pdf"),  QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"),
      QStringLiteral("png"),  QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("xls"), QStringLiteral("xlsx"),
      QStringLiteral("ods"),  QStringLiteral("csv"), QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("odt"),
      QStringLiteral("rtf"),  QStringLiteral("txt")};
  return kiterjesztesek.contains(f.suffix().toLower());
}

// Opens the link when it is an existing document; the reason otherwise.
void megnyitas(const QString& ut) {
  const QFileInfo f(ut);
  QString ok;
  // The folder is checked as well, to give one message when just the file is missing and another
  // when its folder is missing too.
  if (!f.exists())
    ok = ShellExecuteHibaSzoveg(f.absoluteDir().exists() ? 2 : 3);
  else if (!f.isFile() || !dokumentum(f))
    ok = QStringLiteral("Csak dokumentum (PDF, kép, táblázat vagy szöveg) nyitható meg, program nem!");
  else
    try {
      // An exception becomes a message instead of leaving the function, so when several links are
      // opened one failure does not stop the rest.
      FajlMegnyitas(ut);
      return;
    } catch (const std::exception&) {
      ok = ShellExecuteHibaSzoveg(31);
    }
  FigyelmeztetoUzenet(QStringLiteral("A hivatkozás (") + ut + QStringLiteral(") megnyitása nem sikerült!\r") + ok);
}

// A click on the list: the empty list adds at once, a filled one shows the
// menu where the mouse is.
class ListaKattintas : public QObject {
 public:
  // The window is also the QObject parent, so it deletes the filter and m_ablak stays valid as
  // long as the filter lives.
  ListaKattintas(TBejovoszamlaRogzitForm* ablak) : QObject(ablak), m_ablak(ablak) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress)
      return false;
    // The position is read now because the event no longer exists when the timer fires.
    const QPoint hely = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    TBejovoszamlaRogzitForm* a = m_ablak;
    // The zero timer lets the list handle this press first, which is why the filter returns false.
    // The row clicked is then already selected when a menu command asks for the selection.
    if (a->CsatolmanyLista->count() == 0)
      QTimer::singleShot(0, a, [a] { a->UjMellekletMenuClick(); });
    else
      QTimer::singleShot(0, a, [a, hely] { a->CsatolmanyMenu->popup(hely); });
    return false;
  }

 private:
  TBejovoszamlaRogzitForm* m_ablak;
};

}  // namespace

void TBejovoszamlaRogzitForm::csatolmanyParancsok() {
  CsatolmanyMenu = new QMenu(this);
  CsatolmanyMenu->setObjectName(QStringLiteral("CsatolmanyMenu"));
  // The object name is set apart from the caption, so an action can be found whatever its text.
  const auto parancs = [this](const char* nev, const QString& felirat, void (TBejovoszamlaRogzitForm::*munka)()) {
    QAction* a = CsatolmanyMenu->addAction(felirat);
    a->setObjectName(QLatin1String(nev));
    connect(a, &QAction::triggered, this, munka);
    return a;
  };
  UjMellekletMenu = parancs("UjMellekletMenu", QStringLiteral("Új hivatkozás hozzáadása"),
                            &TBejovoszamlaRogzitForm::UjMellekletMenuClick);
  MellekletMegnyitMenu = parancs("MellekletMegnyitMenu", QStringLiteral("Hivatkozás megnyitása"),
                                 &TBejovoszamlaRogzitForm::MellekletMegnyitMenuClick);
  MellekletTorolMenu = parancs("MellekletTorolMenu", QStringLiteral("Hivatkozás eltávolítása"),
                               &TBejovoszamlaRogzitForm::MellekletTorolMenuClick);
  CsatolmanyMenu->addSeparator();
  Elrsitvonalakmdostsa1 = parancs("Elrsitvonalakmdostsa1", QStringLiteral("Elérési útvonalak módosítása"),
                                  &TBejovoszamlaRogzitForm::Elrsitvonalakmdostsa1Click);
  // The keys work in the list only.
  for (const auto& [a, billentyu] : {std::pair{UjMellekletMenu, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                                     std::pair{MellekletTorolMenu, QKeySequence(Qt::SHIFT | Qt::Key_Delete)}}) {
    a->setShortcut(billentyu);
    // A widget shortcut works only while a widget holding the action has the focus, hence the
    // addAction on the list below.
    a->setShortcutContext(Qt::WidgetShortcut);
    CsatolmanyLista->addAction(a);
  }
  // Decided at each opening, since links come and go while the window is open.
  connect(CsatolmanyMenu, &QMenu::aboutToShow, this, [this] {
    const bool van = !Bejovoszamla.Csatolmanyok.isEmpty();
    MellekletMegnyitMenu->setVisible(van);
    MellekletTorolMenu->setVisible(van);
  });
  CsatolmanyLista->setContextMenuPolicy(Qt::NoContextMenu);
  // Mouse presses in an item view arrive at its viewport, so a filter on the list itself would not
  // see them.
  CsatolmanyLista->viewport()->installEventFilter(new ListaKattintas(this));
}

void TBejovoszamlaRogzitForm::csatolmanyokMegjelenitese() {
  // Rebuilding the rows also drops the selection.
  CsatolmanyLista->clear();
  CsatolmanyLista->addItems(Bejovoszamla.Csatolmanyok);
}

void TBejovoszamlaRogzitForm::UjMellekletMenuClick() {
  const QString mappa = RegistryOlvas(true, kBeallitasok, kMappaErtek, QDir::homePath());
  const QString fajl = Felulet().fajlMegnyitas(
      this, QStringLiteral("Hivatkozás beillesztése"), mappa,
      QStringLiteral("Minden fájl (*.*);;PDF fájlok (*.pdf);;Képek (*.jpg *.gif *.bmp *.png);;Excel táblázatok (*.xls "
                     "*.xlsx);;Word dokumentumok (*.doc *.docx)"));
  if (fajl.isEmpty())
    return;
  // The folder is remembered only after a file was chosen; a cancelled dialog leaves it alone. The
  // next dialog starts there.
  RegistryIr(true, kBeallitasok, kMappaErtek, FajlKonyvtar(fajl));
  Bejovoszamla.Csatolmanyok << fajl;
  csatolmanyokMegjelenitese();
}

// The selected rows, or the only one.
static QList<int> kijeloltSorok(const QListWidget& lista) {
  QList<int> sorok;
  // A single row counts as selected even when it is not highlighted, so the commands work on it
  // without a click.
  for (int i = 0; i < lista.count(); ++i)
    if (lista.item(i)->isSelected() || lista.count() == 1)
      sorok << i;
  return sorok;
}

void TBejovoszamlaRogzitForm::MellekletMegnyitMenuClick() {
  const QList<int> sorok = kijeloltSorok(*CsatolmanyLista);
  if (sorok.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Az egér bal gombjával jelölje ki a megnyitni kívánt hivatkozást!"));
    return;
  }
  for (const int i : sorok)
    megnyitas(Bejovoszamla.Csatolmanyok.value(i));
}

void TBejovoszamlaRogzitForm::MellekletTorolMenuClick() {
  const QList<int> sorok = kijeloltSorok(*CsatolmanyLista);
  if (sorok.isEmpty() && CsatolmanyLista->count() > 1) {
    FigyelmeztetoUzenet(QStringLiteral("Az egér bal gombjával jelölje ki az eltávolítani kívánt hivatkozást!"));
    return;
  }
  // Goes from the last row to the first, because each removal shifts the rows behind it. With rows
  // 0 and 2 selected, 2 goes first and 0 still points at the right link.
  for (auto i = sorok.crbegin(); i != sorok.crend(); ++i)
    Bejovoszamla.Csatolmanyok.removeAt(*i);
  if (CsatolmanyLista->count() <= 1)
    Bejovoszamla.Csatolmanyok.clear();
  csatolmanyokMegjelenitese();
}

void TBejovoszamlaRogzitForm::Elrsitvonalakmdostsa1Click() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_PATHMODOSIT")))
    return;
  TBejovoszamlaHivModForm ablak;
  const QList<int> sorok = kijeloltSorok(*CsatolmanyLista);
  // The first selected link supplies the old folder; with no selection it starts empty.
  ablak.RegiUtvonal = sorok.isEmpty() ? QString() : FajlKonyvtar(Bejovoszamla.Csatolmanyok.value(sorok.first()));
  ablak.BizonylatID = Bejovoszamla.BizonylatID;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return;
  // The paths change only after the dialog was accepted, and the rows are then redrawn from them.
  ablak.ListBoxCsere(Bejovoszamla.Csatolmanyok);
  csatolmanyokMegjelenitese();
}
