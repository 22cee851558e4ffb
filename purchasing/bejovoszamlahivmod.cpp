/*
 * Rewrites the folder at the start of attachment links. OK first brings both fields to the form
 * that HivatkozasMappa gives, then asks for confirmation, and with RBOsszes checked updates the
 * database before the window is accepted; with RBCsakEz nothing is written here. After acceptance
 * a caller can hand its own list to ListBoxCsere, which reads the two folders back from the
 * fields. RegiUtvonal has to be set before the window is shown, and TablaNev, FejTipus and
 * BizonylatID before OK, because showEvent and osszesAtirasa read them at those points.
 */
#include "purchasing/bejovoszamlahivmod.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

const QString kSugoOldal = QStringLiteral("hivmod.htm");
constexpr int kUtvonalHossz = 150;

QLineEdit* utvonalMezo(QWidget* szulo, const char* nev) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(QLatin1String(nev));
  m->setMaxLength(kUtvonalHossz);
  m->setMinimumWidth(m->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('W'))));
  return m;
}

}  // namespace

QString HivatkozasMappa(const QString& utvonal) {
  const QString u = utvonal.trimmed();
  // The size test comes first so that u[0] is not read from an empty string. "C:\" is the shortest
  // drive form that passes; "C:" and "C:docs" give an empty result.
  const bool meghajto = u.size() >= 3 && u[0].isLetter() && u.mid(1, 2) == QLatin1String(":\\");
  const bool megosztas = u.startsWith(QLatin1String("\\\\")) && u.size() > 2;
  if (u.startsWith(QLatin1Char('/')))
    return u.endsWith(QLatin1Char('/')) ? u : u + QLatin1Char('/');
  // The closing separator makes the result usable as a prefix: "C:\Docs\" does not match the start
  // of "C:\Docs2\a.pdf", while "C:\Docs" would.
  if (meghajto || megosztas)
    return u.endsWith(QLatin1Char('\\')) ? u : u + QLatin1Char('\\');
  return {};
}

QStringList HivatkozasokCsereje(const QStringList& hivatkozasok, const QString& regi, const QString& uj) {
  QStringList eredmeny;
  // With "C:\A\" replaced by "D:\B\", "c:\a\x.pdf" becomes "D:\B\x.pdf". An empty old folder is
  // excluded because every string starts with an empty one, and the new folder would then be put
  // before all the links.
  for (const QString& h : hivatkozasok)
    eredmeny << (!regi.isEmpty() && h.startsWith(regi, Qt::CaseInsensitive) ? uj + h.mid(regi.size()) : h);
  return eredmeny;
}

TBejovoszamlaHivModForm::TBejovoszamlaHivModForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BejovoszamlaHivModForm"));
  setWindowTitle(QStringLiteral("Elérési útvonalak módosítása"));
  auto* layout = new QVBoxLayout(this);
  FejFeliratKeszites(this, layout, windowTitle());
  auto* urlap = new QFormLayout;
  EditRegi = utvonalMezo(this, "EditRegi");
  EditUj = utvonalMezo(this, "EditUj");
  urlap->addRow(QStringLiteral("Régi elérési útvonal:"), EditRegi);
  urlap->addRow(QStringLiteral("Új elérési útvonal:"), EditUj);
  layout->addLayout(urlap);
  auto* hatokor = new QGroupBox(QStringLiteral("Módosítás hatásköre:"), this);
  auto* hl = new QVBoxLayout(hatokor);
  RBCsakEz = new QRadioButton(QStringLiteral("Csak a jelenleg szerkesztett bejövő számla"), hatokor);
  RBCsakEz->setObjectName(QStringLiteral("RBCsakEz"));
  RBOsszes = new QRadioButton(QStringLiteral("Összes bejövő számla"), hatokor);
  RBOsszes->setObjectName(QStringLiteral("RBOsszes"));
  hl->addWidget(RBCsakEz);
  hl->addWidget(RBOsszes);
  layout->addWidget(hatokor);
  // This call has to come before the two lines below it, since RendbenBtn has no value until the
  // button row is built.
  MentesMegseSugoSor(this, layout, RendbenBtn, MegseBtn, kSugoOldal, [this] { RendbenActExecute(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  RendbenBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Rendben")));
}

TBejovoszamlaHivModForm::~TBejovoszamlaHivModForm() = default;

void TBejovoszamlaHivModForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example on restoring a minimised window;
  // returning here keeps what the user has typed so far.
  if (e->spontaneous())
    return;
  AblakSzinezes(this);
  GombokFormazasa(this);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  // A dialog's default button reacts to Enter, so it is set only while the Enter navigation
  // setting is off.
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  EditRegi->setText(RegiUtvonal.left(kUtvonalHossz));
  EditUj->clear();
  RBCsakEz->setChecked(true);
  (RegiUtvonal.isEmpty() ? EditRegi : EditUj)->setFocus();
}

// Leaves the field holding the normalised folder, not just a verdict: Regi() and Uj() return the
// field text as it stands, so the rewriting relies on this having run for both fields.
bool TBejovoszamlaHivModForm::utvonalEllenorzes(QLineEdit* mezo) {
  const QString szoveg = mezo->text().trimmed();
  mezo->setText(szoveg);
  QString uzenet;
  if (szoveg.isEmpty())
    uzenet = QStringLiteral("Kérem, adja meg az elérési útvonalat!\r(például: C:\\)");
  else if (HivatkozasMappa(szoveg).isEmpty())
    uzenet = QStringLiteral("Az elérési utat az alábbi a formában adja meg:\r- helyi lemez esetén: C:\\KÖNYVTÁR\\ vagy "
                            "D:\\KÖNYVTÁR\\ stb.\r- hálózati megosztás esetén: \\\\GÉPNEVE\\KÖNYVTÁR\\");
  if (!uzenet.isEmpty()) {
    mezo->setFocus();
    FigyelmeztetoUzenet(uzenet);
    return false;
  }
  mezo->setText(HivatkozasMappa(szoveg));
  return true;
}

// Every other invoice with a link under the old folder counts as changed,
// so a window editing it refuses its save; then the links' starts.
bool TBejovoszamlaHivModForm::osszesAtirasa() {
  const QString regi = Regi();
  // These values fill the placeholders of the shared condition, so they go last in both
  // statements, after the values that belong to each statement alone.
  const QVariantList p{regi.size(), regi, FejTipus};
  const QString feltetel = QStringLiteral("lower(left(cs.FILEPATH, ?)) = lower(?) and cs.FEJTIPUS = ?");
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // BUILDNO has to be raised before the links change, because afterwards they no longer start
    // with the old folder and the subquery would not find their invoices. The invoice being edited
    // is left out, so its own BUILDNO stays as it was.
    q.ExecSQL(QStringLiteral("update ") + TablaNev +
                  QStringLiteral(" set BUILDNO = coalesce(BUILDNO, 0) + 1 where ID <> ? and ID in (select cs.FEJID from "
                                 "CSATOLMANYOK cs where ") +
                  feltetel + QLatin1Char(')'),
              QVariantList{BizonylatID} + p);
    // substr counts from 1, so the kept part begins one past the old folder: for "C:\A\", 5
    // characters long, it starts at 6. There is no ID filter here, so stored links of the edited
    // invoice change too.
    q.ExecSQL(QStringLiteral("update CSATOLMANYOK cs set FILEPATH = ? || substr(cs.FILEPATH, ?) where ") + feltetel,
              QVariantList{Uj(), regi.size() + 1} + p);
  });
}

void TBejovoszamlaHivModForm::RendbenActExecute() {
  RendbenBtn->setFocus();
  if (!utvonalEllenorzes(EditRegi) || !utvonalEllenorzes(EditUj))
    return;
  if (!IgenNemKerdes(QStringLiteral("FIGYELEM!\r\rAz elérési útvonal módosítása egy központi beállítás, mely a hálózat "
                                    "többi gépére is kihatással van!\rBiztos benne, hogy a megadott elérési útvonal a többi "
                                    "felhasználó gépén keresztül is elérhető?"),
                     QStringLiteral("Kérdés")))
    return;
  // The database is touched only for the wide scope. If that fails, the window stays open with
  // both folders in place for another try.
  if (RBOsszes->isChecked() && !osszesAtirasa()) {
    FigyelmeztetoUzenet(QStringLiteral("Az útvonalak módosítása nem sikerült! Próbálja újra!"));
    return;
  }
  accept();
}

// Changes the caller's list in place and saves nothing. It reads the fields, so the window must
// still exist when it is called.
void TBejovoszamlaHivModForm::ListBoxCsere(QStringList& hivatkozasok) const {
  hivatkozasok = HivatkozasokCsereje(hivatkozasok, Regi(), Uj());
}
