/*
 * Builds the window that edits one user account and writes it to the database, with the checks on
 * its names and password. Showing the window loads the account and keeps its login name and
 * buildno as they were read. A save then runs in a fixed order: the right to save, the typed
 * input, the account's row, and last the password-change right. The row is written by a function
 * that uses no window state, and it asks again under a lock whether the name is free.
 */
#include "app/felhasznalokmod.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/jelszo.h"
#include "app/jogkodok.h"
#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "platform/db/script.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Compared with trimmed, upper-cased text, so it has to stay in capitals.
const QString kRendszergazda = QStringLiteral("RENDSZERGAZDA");

QLineEdit* mezo(QWidget* szulo, const char* nev, int hossz) {
  auto* e = new QLineEdit(szulo);
  e->setObjectName(QString::fromLatin1(nev));
  e->setMaxLength(hossz);
  return e;
}

// Shared by the early check and the write: fiokMentes compares the refusal with this text to
// decide whether the cursor goes back to the login name.
const QString kFoglaltNev = QStringLiteral("Ilyen felhasználónév már szerepel a nyilvántartásban!");

// Names stored before they were trimmed are taken alike; the save asks
// again under this lock, so two editors cannot give one name twice.
void nevekZarolasa(Lekerdezes& q) {
  // PostgreSQL holds this lock until the transaction ends, so it has to be taken inside the unit
  // that writes the name. It holds back only code that asks for the same key.
  q.Open(QStringLiteral("select pg_advisory_xact_lock(hashtext('FELHASZNALOK.LOGINNAME'))"));
  q.Close();
}

// Another account (not a deleted one, whose name was renamed free) has the
// name.
bool nevFoglalt(Lekerdezes& q, const QString& login, int felhasznaloId) {
  // The values follow the order of the placeholders: the id first, then the login name for the one
  // that LoginNevFeltetel adds. A new account passes 0 as the id.
  q.Open(QStringLiteral("select 1 from felhasznalok where id <> ? and ") + LoginNevFeltetel(QStringLiteral("loginname")) +
             QStringLiteral(" limit 1"),
         {felhasznaloId, login});
  const bool foglalt = !q.Eof();
  q.Close();
  return foglalt;
}

// Refused inside the save's unit: its message shows after the rollback.
struct TFiokElutasitas {
  QString uzenet;
};

// The result is false in every case, so a check can show its message, set the focus and fail in
// one return statement.
bool hiba(const QString& uzenet, QWidget* mezo) {
  FigyelmeztetoUzenet(uzenet);
  mezo->setFocus();
  return false;
}

// Whether documents of the company on the connection carry the login name
// (trimmed, in any letter case) as their owner.
bool nevetViselik(const QString& kapcsolat, const QString& login) {
  // One select is built for each table or view that has the column, with one copy of the login
  // name for its placeholder. Two tables give two selects joined by "union all" and two values;
  // "limit 1" ends the search at the first match.
  QStringList reszek;
  QVariantList ertekek;
  Lekerdezes t(kapcsolat);
  t.Open(QStringLiteral("select table_name from information_schema.columns where table_schema = 'public' "
                        "and column_name = 'felhasznalonev' order by table_name"));
  for (; !t.Eof(); t.Next()) {
    reszek << QStringLiteral("select 1 from ") + t.AsString(QStringLiteral("table_name")) +
                  QStringLiteral(" where upper(btrim(felhasznalonev::text)) = upper(?)");
    ertekek << login;
  }
  // With no such table the statement would be only " limit 1", which is not valid SQL; no document
  // can carry the name then.
  if (reszek.isEmpty())
    return false;
  t.Open(reszek.join(QStringLiteral(" union all ")) + QStringLiteral(" limit 1"), ertekek);
  return !t.Eof();
}

// Own-document rights follow the login name that documents carry, so a name
// that documents of any company still carry is never given to another
// account: the refusal, or empty when the name is free.
QString bizonylatNevFoglalt(const QString& login) {
  const TMainFormAdatok& f = Foablak();
  const QString kapcsolat = QStringLiteral("NevEllenorzesConnection");
  Lekerdezes cegek(RendszerConnection);
  // A company whose database does not exist on the server is left out here, so it cannot block a
  // name as unreachable.
  cegek.Open(QStringLiteral("select c.cegnev, c.adatbazis from cegek c where exists (select 1 from pg_database d "
                            "where d.datname::text = c.adatbazis::text) order by c.cegnev"));
  for (; !cegek.Eof(); cegek.Next()) {
    const QString cegnev = cegek.AsString(QStringLiteral("cegnev"));
    bool viselik = true;
    // The query runs only once the connection stands. If either step gives false, the company
    // counts as unchecked, whatever viselik holds.
    const bool ellenorizve =
        AdatbazisKapcsolodas(kapcsolat, f.SQLJelszo, f.SQLFelhasznalo, cegek.AsString(QStringLiteral("adatbazis")),
                             f.Adatforras, true) &&
        HibaNelkulFut(kapcsolat, [&](Lekerdezes&) { viselik = nevetViselik(kapcsolat, login); });
    // Closed before either return and before the next pass, because each company is opened under
    // the same connection name.
    KapcsolatBontas(kapcsolat);
    // An unchecked company refuses the name rather than being skipped. If the second of three
    // cannot be reached, the refusal names it and the third is not asked.
    if (!ellenorizve)
      return QStringLiteral("A(z) ") + cegnev +
             QStringLiteral(" cég adatbázisa nem érhető el, így nem ellenőrizhető, hogy bizonylatok viselik-e ezt a "
                            "bejelentkezési nevet!");
    if (viselik)
      return QStringLiteral("Ezt a bejelentkezési nevet a(z) ") + cegnev +
             QStringLiteral(" cég bizonylatai egy korábbi felhasználói fiók neveként viselik, ezért másik fiók nem "
                            "kaphatja meg!");
  }
  return QString();
}

}  // namespace

TFelhasznalokModForm::TFelhasznalokModForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FelhasznalokModForm"));
  auto* layout = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, layout);

  auto* form = new QFormLayout;
  EditLoginName = mezo(this, "EditLoginName", 30);
  EditFullName = mezo(this, "EditFullName", 50);
  EditPassword = mezo(this, "EditPassword", 30);
  EditPassword->setEchoMode(QLineEdit::Password);
  IsmetPassword = mezo(this, "IsmetPassword", 30);
  IsmetPassword->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Bejelentkezési név:"), EditLoginName);
  form->addRow(QStringLiteral("Teljes név:"), EditFullName);
  form->addRow(QStringLiteral("Jelszó:"), EditPassword);
  form->addRow(QStringLiteral("Jelszó még egyszer:"), IsmetPassword);
  layout->addLayout(form);
  CBJelszoMod = new QCheckBox(QStringLiteral("A jelszót a felhasználó szabadon módosíthatja"), this);
  CBJelszoMod->setObjectName(QStringLiteral("CBJelszoMod"));
  layout->addWidget(CBJelszoMod);

  MentesMegseSor(this, layout, OKBtn, MegseBtn);
  connect(OKBtn, &QPushButton::clicked, this, &TFelhasznalokModForm::MentesActExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { MentesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("felhasznalok_rogzites.htm")); });
}

// The account is loaded here and not in the constructor, because callers set FelhasznaloID after
// they create the window.
void TFelhasznalokModForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Login and full name, and the password right, are edited only by the
// administrator, and never on the administrator's own account.
bool TFelhasznalokModForm::nevekSzerkeszthetok() const {
  // Uses the name as loaded, not the text being typed, so the answer stays the same during editing
  // and after the write. A new account has an empty name here, which leaves only the administrator
  // test.
  return m_loginName.trimmed().toUpper() != kRendszergazda && Foablak().Rendszergazda();
}

void TFelhasznalokModForm::FormShow() {
  MentettID = 0;
  QString cim;
  // An empty password means "keep the stored one", so text left from an earlier showing must not
  // remain.
  EditPassword->clear();
  IsmetPassword->clear();
  if (FelhasznaloID != 0) {
    cim = QStringLiteral("Felhasználói fiók módosítása");
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select loginname, fullname, buildno from felhasznalok "
                          "where id=? and loginname not like '%-DELETED-%'"),
           {FelhasznaloID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a felhasználói fiókot egy másik felhasználó törölte a rendszerből!"));
      // The show event is still running here, so the closing is queued and happens once control is
      // back in the event loop.
      QTimer::singleShot(0, this, &QDialog::reject);
      return;
    }
    m_loginName = q.AsString(QStringLiteral("loginname"));
    // The update compares this number. If 4 is read here and another editor's save raises it to 5,
    // an update asking for 4 finds no row.
    m_buildno = q.AsInteger(QStringLiteral("buildno"));
    EditLoginName->setText(m_loginName);
    EditFullName->setText(q.AsString(QStringLiteral("fullname")));
    q.Close();
    CBJelszoMod->setChecked(JogosultsagEllenorzesCegFelhasznalo(JelszoModositasJog, 0, FelhasznaloID, true));
    EditPassword->setPlaceholderText(QStringLiteral("(változatlan)"));
    IsmetPassword->setPlaceholderText(QStringLiteral("(változatlan)"));
  } else {
    cim = QStringLiteral("Új felhasználói fiók rögzítése");
    m_loginName.clear();
    m_buildno = 0;
    EditLoginName->clear();
    EditFullName->clear();
    CBJelszoMod->setChecked(true);
  }
  // Has to come after both branches, since the answer depends on the m_loginName they set.
  const bool nevek = nevekSzerkeszthetok();
  EditLoginName->setEnabled(nevek);
  EditFullName->setEnabled(nevek);
  CBJelszoMod->setVisible(nevek);
  setWindowTitle(cim);
  FejFelirat->setText(cim);
  const bool enterNav = Foablak().EnterNavigacio;
  // When Enter moves between the fields, OK must not be the default button, or Enter would save.
  // Auto-default is switched off as well, because such a button becomes the default when it gets
  // the focus.
  OKBtn->setDefault(!enterNav);
  OKBtn->setAutoDefault(false);
  MegseBtn->setAutoDefault(false);
  EnterNavigacioBeallitas(this, enterNav);
  (nevek ? EditLoginName : EditPassword)->setFocus();
}

bool TFelhasznalokModForm::EllenorzesOK() {
  const QString login = EditLoginName->text();
  const QString teljesNev = EditFullName->text();
  if (login.trimmed().isEmpty())
    return hiba(QStringLiteral("Kérem, adja meg a felhasználó bejelentkezési nevét!"), EditLoginName);
  // This mark is how the queries here recognise deleted accounts, so an account named with it
  // would be hidden from them.
  if (login.contains(QStringLiteral("-DELETED-"), Qt::CaseInsensitive))
    return hiba(QStringLiteral("A megadott felhasználónév nem megengedett!"), EditLoginName);
  if (teljesNev.trimmed().isEmpty())
    return hiba(QStringLiteral("Kérem, adja meg a felhasználó teljes nevét (vezeték- és keresztnév)!"), EditFullName);
  if (login.trimmed().toUpper() != kRendszergazda && teljesNev.trimmed().toUpper() == kRendszergazda)
    return hiba(QStringLiteral("A teljes névhez nem adhatja meg a Rendszergazda szót!"), EditFullName);
  if (IsmetPassword->text() != EditPassword->text())
    return hiba(QStringLiteral("A két jelszó mező tartalma nem egyezik!"), IsmetPassword);
  // An early answer while the window is open, taken without the lock. A user editing only the own
  // password skips it, as the names are not written then.
  if (nevekSzerkeszthetok() || FelhasznaloID == 0) {
    Lekerdezes q(RendszerConnection);
    if (nevFoglalt(q, login, FelhasznaloID))
      return hiba(kFoglaltNev, EditLoginName);
  }
  // Only a real change of name is checked: "Kiss" to " KISS " counts as the same, so an account's
  // own documents do not block it. It comes last because it connects to the companies' databases
  // one after another.
  if (nevekSzerkeszthetok() && login.trimmed().compare(m_loginName.trimmed(), Qt::CaseInsensitive) != 0) {
    const QString foglalt = bizonylatNevFoglalt(login.trimmed());
    if (!foglalt.isEmpty())
      return hiba(foglalt, EditLoginName);
  }
  return true;
}

int FelhasznaloFiokIras(const QString& kapcsolat, const TFelhasznaloFiok& fiok, QString& elutasitas) {
  QString hash = JelszoHash(fiok.Jelszo);
  if (hash.isNull()) hash = QStringLiteral("");  // no password: an empty text, never NULL
  const QString login = fiok.LoginNev.trimmed();
  elutasitas.clear();
  try {
    int mentett = 0;
    const bool kesz = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
      if (fiok.Nevek) {
        // The lock must come before the question, otherwise two saves could both find the name
        // free.
        nevekZarolasa(q);
        if (nevFoglalt(q, login, fiok.FelhasznaloID)) throw TFiokElutasitas{kFoglaltNev};
      }
      if (fiok.FelhasznaloID == 0) {
        q.Open(QStringLiteral("insert into felhasznalok (loginname, password, fullname) values (?, ?, ?) returning id"),
               {login, hash, fiok.TeljesNev});
        mentett = q.AsInteger(QStringLiteral("id"));
        q.Close();
        return;
      }
      // The field list and the values grow in step, since placeholders are matched by position.
      // With only a password typed, the update sets buildno and password, and its values are the
      // hash, the id and the buildno.
      QStringList mezok{QStringLiteral("buildno = buildno + 1")};
      QVariantList ertekek;
      if (fiok.Nevek) {
        mezok << QStringLiteral("loginname = ?") << QStringLiteral("fullname = ?");
        ertekek << login << fiok.TeljesNev;
      }
      if (!fiok.Jelszo.isEmpty()) {
        mezok << QStringLiteral("password = ?");
        ertekek << hash;
      }
      ertekek << fiok.FelhasznaloID << fiok.Buildno;
      if (q.ExecSQL(QStringLiteral("update felhasznalok set ") + mezok.join(QStringLiteral(", ")) +
                        QStringLiteral(" where id = ? and buildno = ? and loginname not like '%-DELETED-%'"),
                    ertekek) == 1) {
        mentett = fiok.FelhasznaloID;
        return;
      }
      // No row was updated, so this asks why: if the account is still there, its buildno has
      // changed; if not, it was deleted.
      q.Open(QStringLiteral("select id from felhasznalok where id=? and loginname not like '%-DELETED-%'"),
             {fiok.FelhasznaloID});
      throw TFiokElutasitas{
          q.Eof() ? QStringLiteral("Ezt a felhasználói fiókot egy másik felhasználó kitörölte, így a mentés nem "
                                   "lehetséges!")
                  : QStringLiteral("A felhasználói fiók adatait egy másik felhasználó módosította, így a mentés nem "
                                   "lehetséges!")};
    });
    // The id is set inside the unit, before its end is known, so it counts only when the whole
    // unit succeeded.
    return kesz ? mentett : 0;
  } catch (const TFiokElutasitas& e) {
    elutasitas = e.uzenet;
    return 0;
  }
}

// The account as typed written; a refusal or failure shows its message.
bool TFelhasznalokModForm::fiokMentes() {
  QString elutasitas;
  const int mentett =
      FelhasznaloFiokIras(RendszerConnection,
                          {FelhasznaloID, m_buildno, EditLoginName->text(), EditFullName->text(), EditPassword->text(),
                           nevekSzerkeszthetok() || FelhasznaloID == 0},
                          elutasitas);
  if (mentett == 0) {
    FigyelmeztetoUzenet(!elutasitas.isEmpty()
                            ? elutasitas
                            : QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek "
                                             "elmentve!"));
    if (elutasitas == kFoglaltNev) EditLoginName->setFocus();
    return false;
  }
  MentettID = mentett;
  return true;
}

// The company-independent deny row: present exactly when the box is not
// ticked.
void TFelhasznalokModForm::jelszoJogMentes() {
  // FelhasznaloID is still 0 after a new account is saved, so the id comes from MentettID, which
  // fiokMentes must have set.
  const int id = MentettID;
  const bool tiltva = !CBJelszoMod->isChecked();
  const bool ok = TranzakcioHaromProbalkozas(RendszerConnection, [&] {
    Lekerdezes q(RendszerConnection);
    // Deleting first makes the result independent of what was stored: a ticked box ends with no
    // row, an unticked one with a single row, also when the block runs again.
    q.ExecSQL(QStringLiteral("DELETE FROM JOGOSULTSAGOK where cegid=0 and felhasznaloid=? and letiltottfunkcio=?"),
              {id, JelszoModositasJog});
    if (tiltva)
      q.ExecSQL(QStringLiteral("INSERT INTO JOGOSULTSAGOK (CEGID,FELHASZNALOID,LETILTOTTFUNKCIO) VALUES (0,?,?)"),
                {id, JelszoModositasJog});
  });
  // The account itself is already saved by now, so a failure here only warns and the save still
  // counts as done.
  if (!ok) FigyelmeztetoUzenet(QStringLiteral("A jelszó módosításra vonatkozó jogosultság elmentése nem sikerült!"));
}

// Checked by the save itself, whoever opened the window: a new or another
// user's account is the administrator's, and one's own password is changed
// only while JELSZO_MODOSITAS (company 0) is not denied.
bool TFelhasznalokModForm::mentesJogosult() const {
  const int sajat = Foablak().FelhasznaloID;
  if (FelhasznaloID == 0 || FelhasznaloID != sajat) return RendszergazdaJogosultsag();
  // An empty password field leaves the stored password alone, so it needs no right.
  return EditPassword->text().isEmpty() || JogosultsagEllenorzesCegFelhasznalo(JelszoModositasJog, 0, sajat, false);
}

bool TFelhasznalokModForm::Adatmentes() {
  // F10 can start the save while a field is still being edited; moving the focus ends that before
  // the values are read.
  OKBtn->setFocus();
  // Each step runs only if the one before it passed, so nothing is written without the right or
  // with bad input.
  if (!mentesJogosult() || !EllenorzesOK() || !fiokMentes()) return false;
  if (nevekSzerkeszthetok()) jelszoJogMentes();
  return true;
}

void TFelhasznalokModForm::MentesActExecute() {
  // After a refusal the window stays open with the typed data.
  if (Adatmentes()) accept();
}

void JelszoModositas() {
  const int felhasznaloId = Foablak().FelhasznaloID;
  if (!JogosultsagEllenorzesCegFelhasznalo(JelszoModositasJog, 0, felhasznaloId, false)) return;
  TFelhasznalokModForm ablak;
  // Must be set before the window is shown, because loading reads it; left at 0 the window would
  // open for a new account.
  ablak.FelhasznaloID = felhasznaloId;
  ModalMutat(&ablak);
}
