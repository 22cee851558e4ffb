/*
 * Asks for the issuer profile, two languages, a note template and whether to show the order's
 * comment, then turns one order into a confirmation, either previewed on screen or made into a PDF
 * for an e-mail. The OK button leads through the rights check to Nyomtatas, which has munkaTablak
 * copy the order's header and lines into two temporary tables and then hands these to the shared
 * service report. The report calls back into the small helpers here for the reference, header box
 * and currency text, so they depend on columns munkaTablak has filled. The tables live until the
 * dialog closes or the next attempt rebuilds them.
 */
#include "orders/megrendelesnyomt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSqlRecord>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bizonylatvalasztok.h"
#include "common/cimblokk.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "sales/szolgbizonylat.h"
#include "sales/szolgriport.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Base names of the two work tables. SQL written here must go through MunkaTablaNev to get the
// real name, while the report takes these base names as they are.
const QString kFej = QStringLiteral("#tempmegrendelesnyomt");
const QString kTetel = QStringLiteral("#tempmegrendelesnyomttetel");
const QString kMegjegyzesErtek = QStringLiteral("Megrendeles_vevoi_megjegyzes");

// Keys are upper case because munkaTablak upper-cases the column names. A missing or NULL field
// comes back as an empty string.
QString szoveg(const QVariantMap& fej, const char* mezo) { return fej.value(QString::fromLatin1(mezo)).toString(); }

// A null date prints as nothing; otherwise 5 March 2024 becomes "2024.03.05.", with the closing
// dot.
QString datumSzoveg(const QVariant& v) {
  return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("yyyy.MM.dd."));
}

// Outer spaces and letter case do not count, so " Budapest" and "BUDAPEST" are the same address
// part.
bool kulonbozik(const QString& a, const QString& b) { return a.trimmed().toUpper() != b.trimmed().toUpper(); }

// The reference: the field named by "Megrendelés hivatkozás feltüntetése",
// the id when that is empty on the order.
std::pair<int, QString> hivatkozas(const QVariantMap& fej) {
  // The setting holds a column name, upper-cased to match the keys of the map. A name that is no
  // column of the order finds nothing and so ends at the ID as well.
  const QString mezo = BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID")).toUpper();
  const QString ertek = fej.value(mezo).toString().trimmed();
  if (ertek.isEmpty())
    return {101, szoveg(fej, "ID")};
  // Only IKTATOSZAM has its own number, 157; every other field shares 101 with the ID. With the
  // setting "iktatoszam" an order filed as "R-12" gives {157, "R-12"}, and one with a blank file
  // number gives {101, its ID}.
  return {mezo == QLatin1String("IKTATOSZAM") ? 157 : 101, ertek};
}

// The box gets four cells in every case. The last one is chosen in order: the deadline if there is
// one, else the coupon code, else an empty cell that keeps the count.
QList<std::pair<int, QString>> fejDoboz(const QVariantMap& fej) {
  QList<std::pair<int, QString>> cellak{{301, datumSzoveg(fej.value(QStringLiteral("KELT")))},
                                        {4, szoveg(fej, "FIZMODNYOMT")},
                                        {302, szoveg(fej, "SZALLMODNYOMT")}};
  if (!fej.value(QStringLiteral("HATARIDO")).isNull())
    cellak.append({305, datumSzoveg(fej.value(QStringLiteral("HATARIDO")))});
  else if (!szoveg(fej, "KUPONKOD").trimmed().isEmpty())
    cellak.append({303, szoveg(fej, "KUPONKOD")});
  else
    cellak.append({0, QString()});
  return cellak;
}

// "Ft" for a forint order when issuer and customer are both in Hungary.
QString devizaSzoveg(const QVariantMap& fej) {
  // A foreign currency, or any currency while the setting is not "1", is returned exactly as
  // stored. KIALLORSZAG is not a field of the order: munkaTablak writes it, so the header must be
  // read after its update.
  const QString deviza = szoveg(fej, "DEVIZANEM");
  if (!DevizanemForint(deviza) ||
      BeallitasOlvas(QStringLiteral("Intelligens HUF formátum"), QStringLiteral("1")) != QLatin1String("1"))
    return deviza;
  return MagyarorszagE(szoveg(fej, "KIALLORSZAG")) && MagyarorszagE(szoveg(fej, "SZLAORSZAG")) ? QStringLiteral("Ft")
                                                                                             : QStringLiteral("HUF");
}

// Built once, on first use, from a copy of the shared kind, so whatever is not overridden here
// follows DijbekeroFajta.
const TSzolgFajta& megrendelesFajta() {
  static const TSzolgFajta f = [] {
    TSzolgFajta m = DijbekeroFajta();
    m.Tabla = QStringLiteral("MEGRENDELESNYOMT");
    m.Ezt = QStringLiteral("Ezt a megrendelést");
    m.Nyomtatas = nullptr;
    return m;
  }();
  return f;
}

const TSzolgRiportValtozat& megrendelesValtozat() {
  static const TSzolgRiportValtozat v = [] {
    TSzolgRiportValtozat m;
    m.CimTag = 310;
    m.EgysegarModBeallitas = QStringLiteral("Megrendelés eredeti egységár feltüntetése");
    m.PeldanyszamBeallitas = QStringLiteral("Megrendelés példányszáma");
    m.NyomtatasNev = QStringLiteral("Megrendelés");
    m.Hivatkozas = hivatkozas;
    m.FejDobozCellak = fejDoboz;
    m.DevizaSzoveg = devizaSzoveg;
    // Must match the column munkaTablak creates and fills; it stays empty when the comment is
    // switched off or blank.
    m.ZaroMegjegyzesMezo = QStringLiteral("VEVOMEGJEGYZES");
    return m;
  }();
  return v;
}

// The order's comment under its bold heading, as rich text.
QString vevoMegjegyzes(const QString& cim, const QString& megjegyzes) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat felkover;
  felkover.setFontWeight(QFont::Bold);
  c.insertText(cim + QLatin1Char(':'), felkover);
  c.insertBlock();
  // The stored comment may be rich or plain text. Rich text is loaded into a document of its own
  // and inserted as a fragment, which brings its own formatting in below the heading.
  if (RTFSzovegE(megjegyzes)) {
    QTextDocument tartalom;
    RTFBetoltes(tartalom, megjegyzes);
    c.insertFragment(QTextDocumentFragment(&tartalom));
  } else {
    // The explicit empty format is needed, since the cursor would otherwise carry the heading's
    // bold into the comment.
    c.insertText(megjegyzes, QTextCharFormat());
  }
  return RTFMentes(doc);
}

}  // namespace

TMegrendelesnyomtForm::TMegrendelesnyomtForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MegrendelesnyomtForm"));
  setWindowTitle(QStringLiteral("Megrendelés visszaigazolás"));
  auto* elrendezes = new QVBoxLayout(this);
  FejFeliratKeszites(this, elrendezes, QStringLiteral("Megrendelés visszaigazolás"));
  auto* doboz = new QGroupBox(QStringLiteral("Bizonylat formátumának megadása:"), this);
  auto* urlap = new QFormLayout(doboz);
  const auto combo = [doboz](const char* nev) {
    auto* c = new QComboBox(doboz);
    c->setObjectName(QString::fromLatin1(nev));
    c->setMinimumWidth(260);
    return c;
  };
  ProfilCombo = combo("ProfilCombo");
  NyelvCombo1 = combo("NyelvCombo1");
  NyelvCombo1->setToolTip(QStringLiteral("Elsődleges nyelv"));
  NyelvCombo2 = combo("NyelvCombo2");
  NyelvCombo2->setToolTip(QStringLiteral("Másodlagos nyelv"));
  SablonValasztasCombo = combo("SablonValasztasCombo");
  auto* sablonSor = new QHBoxLayout;
  sablonSor->addWidget(SablonValasztasCombo, 1);
  auto* torles = new QToolButton(doboz);
  torles->setObjectName(QStringLiteral("SablonTorlesBtn"));
  torles->setText(QStringLiteral("X"));
  torles->setToolTip(QStringLiteral("Kiválasztás törlése"));
  // Index 0 stands for no template here; munkaTablak looks one up only for an id above 0.
  connect(torles, &QToolButton::clicked, this, [this] { SablonValasztasCombo->setCurrentIndex(0); });
  sablonSor->addWidget(torles);
  urlap->addRow(QStringLiteral("Szállítói profil:"), ProfilCombo);
  urlap->addRow(QStringLiteral("1. nyelv:"), NyelvCombo1);
  urlap->addRow(QStringLiteral("2. nyelv:"), NyelvCombo2);
  urlap->addRow(QStringLiteral("Megjegyzés sablon:"), sablonSor);
  CBVevomegjegyzes = new QCheckBox(QStringLiteral("Rendelés megjegyzésének megjelenítése"), doboz);
  CBVevomegjegyzes->setObjectName(QStringLiteral("CBVevomegjegyzes"));
  urlap->addRow(CBVevomegjegyzes);
  elrendezes->addWidget(doboz);
  // Has to be set before the first show event, which dereferences it.
  m_gombok = std::make_unique<TNyomtatasiGombok>(
      NyomtatasiGombsor(this, elrendezes, QStringLiteral("megrendeles_nyomtatas.htm"), [this] { RendbenActExecute(); }));

  ProfilListaFeltoltes(ProfilCombo, QString(QLatin1String("")));
  NyelvListakFeltoltese(NyelvCombo1, NyelvCombo2);
  SablonListaFeltoltes(SablonValasztasCombo, QStringLiteral("M"), QString(QLatin1String("")));
  // Ticked by default, as "1" is the fallback; RendbenActExecute stores the user's last choice
  // under the same name.
  CBVevomegjegyzes->setChecked(RegistryOlvas(true, QStringLiteral("Nyomtatás"), kMegjegyzesErtek, QStringLiteral("1")) ==
                               QLatin1String("1"));
}

TMegrendelesnyomtForm::~TMegrendelesnyomtForm() = default;

// A dialog can receive several show events, but the start-up must run once. The flag is set before
// the call, so a show event arriving during it does not start it again.
void TMegrendelesnyomtForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  NyomtatasiAblakIndulas(this, *m_gombok);
}

// Both accept and reject end here, so the work tables are dropped whether the user printed or
// cancelled.
void TMegrendelesnyomtForm::done(int r) {
  TempTablaTorles(MainConnection, MunkaTablaNev(kFej));
  TempTablaTorles(MainConnection, MunkaTablaNev(kTetel));
  QDialog::done(r);
}

// The checkbox state is saved inside the permitted work, so it is not stored unless that work
// runs. On a false result the dialog stays open with its choices, ready for another try.
void TMegrendelesnyomtForm::RendbenActExecute() {
  const bool kesz = JogosNyomtatas(MegrendelesNyomtatasJogai, [this] {
    RegistryIr(true, QStringLiteral("Nyomtatás"), kMegjegyzesErtek,
               CBVevomegjegyzes->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return Nyomtatas(MegrendelesID);
  });
  if (kesz)
    accept();
}

// Builds the customer's address block from the order's own fields, skipping empty ones, with lines
// separated by carriage returns.
QString TMegrendelesnyomtForm::Ugyfeladatokbeallitasa(const QVariantMap& fej, int elso, int masodik) {
  const QString alapOrszag = BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  const auto m = [&fej](const char* mezo) { return szoveg(fej, mezo).trimmed(); };
  // The country is added only when it differs from the default one. With "Magyarország" as
  // default, "1010 Wien" with "Ausztria" becomes "1010 Wien, Ausztria", while "1051 Budapest" with
  // "Magyarország" stays as it is.
  const auto orszaggal = [&alapOrszag](QString sor, const QString& orszag) {
    if (!orszag.isEmpty() && orszag.compare(alapOrszag.trimmed(), Qt::CaseInsensitive) != 0)
      sor += QStringLiteral(", ") + orszag;
    return sor;
  };
  QStringList sorok;
  if (!m("SZLAIRSZ").isEmpty() || !m("SZLAVAROS").isEmpty())
    sorok << orszaggal(m("SZLAIRSZ") + QLatin1Char(' ') + m("SZLAVAROS"), m("SZLAORSZAG"));
  if (!m("SZLACIM").isEmpty())
    sorok << m("SZLACIM");
  if (!m("ADOSZAM").isEmpty())
    sorok << ForditasLekerdezes(34, elso, masodik) + QStringLiteral(": ") + m("ADOSZAM");
  if (!m("EUADOSZAM").isEmpty())
    sorok << ForditasLekerdezes(35, elso, masodik) + QStringLiteral(": ") + m("EUADOSZAM");
  // The partner's invoice note is read from the partner record at printing time, not from the
  // order. An order without a partner id skips it.
  if (fej.value(QStringLiteral("UGYFELID")).toInt() > 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select megjegyzesszla from ugyfel where id=?"), {fej.value(QStringLiteral("UGYFELID"))});
    if (!q.Eof() && !q.AsString(QStringLiteral("megjegyzesszla")).trimmed().isEmpty())
      sorok << q.AsString(QStringLiteral("megjegyzesszla")).trimmed();
  }
  // The delivery address is printed only when postcode, town and street are all filled, and when
  // at least one of name, country, postcode, town or street differs from the billing data.
  const bool szallitasi = !m("POSIRSZ").isEmpty() && !m("POSVAROS").isEmpty() && !m("POSCIM").isEmpty();
  const bool elter = kulonbozik(m("POSNEV"), m("UGYFELNEV")) || kulonbozik(m("POSORSZAG"), m("SZLAORSZAG")) ||
                     kulonbozik(m("POSIRSZ"), m("SZLAIRSZ")) || kulonbozik(m("POSVAROS"), m("SZLAVAROS")) ||
                     kulonbozik(m("POSCIM"), m("SZLACIM"));
  if (szallitasi && elter) {
    // The empty string makes a blank line between the billing and delivery parts.
    sorok << QString() << ForditasLekerdezes(159, elso, masodik) + QLatin1Char(':');
    if (!m("POSNEV").isEmpty() && kulonbozik(m("POSNEV"), m("UGYFELNEV")))
      sorok << m("POSNEV");
    sorok << orszaggal(m("POSIRSZ") + QLatin1Char(' ') + m("POSVAROS"), m("POSORSZAG")) << m("POSCIM");
  }
  if (!m("KAPCSOLATTARTO").isEmpty() && kulonbozik(m("KAPCSOLATTARTO"), m("UGYFELNEV")))
    sorok << m("KAPCSOLATTARTO");
  // Phone and fax share a line when both exist; a fax alone gets its own line.
  if (!m("TELEFON").isEmpty())
    sorok << m("TELEFON") + (m("FAX").isEmpty() ? QString() : QStringLiteral(", Fax: ") + m("FAX"));
  else if (!m("FAX").isEmpty())
    sorok << QStringLiteral("Fax: ") + m("FAX");
  if (!m("EMAIL").isEmpty())
    sorok << m("EMAIL");
  return sorok.join(QLatin1Char('\r'));
}

// The order's header prepared for the report (issuer, customer, languages,
// templates, translated names) and its lines; false when the order is gone.
bool TMegrendelesnyomtForm::munkaTablak(int id) {
  const QString fej = MunkaTablaNev(kFej), tetel = MunkaTablaNev(kTetel);
  const int elso = NyelvCombo1->currentData().toInt(), masodik = NyelvCombo2->currentData().toInt();
  const int profil = ProfilCombo->currentData().toInt(), sablon = SablonValasztasCombo->currentData().toInt();
  Lekerdezes q(MainConnection);
  // A retry in the same open dialog finds the tables of the previous attempt, and creating them
  // again would fail without this.
  TempTablaTorles(MainConnection, fej);
  TempTablaTorles(MainConnection, tetel);
  // Currency and payment method are inner joins, so an order yields a row only if both are found;
  // the shipping method is a subselect and may be missing. The constant columns are placeholders
  // for the update below, typed as text so they can take its values.
  q.ExecSQL(QStringLiteral("create temp table ") + fej +
            QStringLiteral(" as select m.*, d.bankszamlaszam,d.bankneve,d.swift, f.megnevezes as fizmodnyomt, "
                           "f.esedekesseg as fizmodesednapok, "
                           "(select szm.megnevezes from szallmod szm where szm.id=m.szallmodkod) as szallmodnyomt, "
                           "0 as nyelvelso, 0 as nyelvmasod, ''::text as kiallitonev, ''::text as kiallitoadatok, "
                           "''::text as kiallorszag, ''::text as ugyfeladatok, ''::text as felsomegjegyzes, "
                           "''::text as alsomegjegyzes, ''::text as vevomegjegyzes, 0 as logoid, "
                           "null::text as paymenturl, m.kelt as esedekesseg "
                           "from megrendeles m, devizanem d, fizmod f where m.id=") +
            QString::number(id) + QStringLiteral(" and m.devizanem=d.megnevezes and m.fizmodkod=f.id"));
  q.Open(QStringLiteral("select * from ") + fej);
  if (q.Eof())
    return false;
  QVariantMap f;
  const QSqlRecord rekord = q.Rekord();
  // The map is a snapshot taken before the update, so it keeps the untranslated payment and
  // shipping names that the translation starts from.
  for (int i = 0; i < rekord.count(); ++i)
    f.insert(rekord.fieldName(i).toUpper(), rekord.value(i));
  q.Close();

  QString blokk, orszag;
  // A chosen profile supplies the issuer's data and country through its own row, with no bank data
  // passed. Without one, the bank account comes from the order's currency and the country from the
  // company settings.
  if (profil > 0) {
    Lekerdezes p(MainConnection);
    p.Open(QStringLiteral("select * from SZALLITOIPROFIL where ID = ?"), {profil});
    if (!p.Eof()) {
      KiallitoCimblokk(elso, masodik, QString(), QString(), QString(), &p, true, nullptr, true, blokk);
      orszag = p.AsString(QStringLiteral("KIALL_ORSZAG"));
    }
  } else {
    KiallitoCimblokk(elso, masodik, szoveg(f, "BANKSZAMLASZAM"), szoveg(f, "BANKNEVE"), szoveg(f, "SWIFT"), nullptr,
                     false, nullptr, true, blokk);
    orszag = BeallitasOlvas(QStringLiteral("CEG_ORSZAG"), QStringLiteral("Magyarország"));
  }
  QString felso, also;
  if (sablon > 0) {
    q.Open(QStringLiteral("select felsosablon, alsosablon from megjegysablon where id=?"), {sablon});
    if (!q.Eof()) {
      felso = q.AsString(QStringLiteral("felsosablon"));
      also = q.AsString(QStringLiteral("alsosablon"));
    }
    q.Close();
  }
  const QString megjegyzes = szoveg(f, "MEGJEGYZES");
  // Rich text without any visible words still contains markup, so emptiness is judged on its plain
  // text. Otherwise the heading would be printed with nothing under it.
  const bool vanMegjegyzes = CBVevomegjegyzes->isChecked() &&
                             !(RTFSzovegE(megjegyzes) ? RTFbolSimaSzoveg(megjegyzes) : megjegyzes).trimmed().isEmpty();
  // The due date is the order date plus the payment method's days: 1 March with 8 days gives 9
  // March, and missing days count as 0. The comment heading is asked for with 0 as second language
  // when both choices are the same.
  q.ExecSQL(QStringLiteral("update ") + fej +
                QStringLiteral(" set nyelvelso=?, nyelvmasod=?, kiallitonev=?, kiallitoadatok=?, kiallorszag=?, "
                               "ugyfeladatok=?, felsomegjegyzes=?, alsomegjegyzes=?, vevomegjegyzes=?, logoid=?, "
                               "fizmodnyomt=?, szallmodnyomt=?, "
                               "esedekesseg=kelt + make_interval(days => coalesce(fizmodesednapok,0)::int)"),
            {elso, masodik, CegnevLekerdezes(Foablak().CegID), blokk, orszag, Ugyfeladatokbeallitasa(f, elso, masodik),
             felso, also,
             vanMegjegyzes ? vevoMegjegyzes(ForditasLekerdezes(304, elso, elso == masodik ? 0 : masodik), megjegyzes)
                           : QString(),
             LogoAzonositoLekerdezes(),
             TorzsadatForditas(QStringLiteral("F"), szoveg(f, "FIZMODNYOMT"), f.value(QStringLiteral("FIZMODKOD")).toInt(),
                               elso, masodik),
             TorzsadatForditas(QStringLiteral("Z"), szoveg(f, "SZALLMODNYOMT"),
                               f.value(QStringLiteral("SZALLMODKOD")).toInt(), elso, masodik)});

  q.ExecSQL(QStringLiteral("create temp table ") + tetel +
            QStringLiteral(" as select bt.* from megrendelestetel bt where bt.fejid=") + QString::number(id));
  // With language 1 chosen twice the translated names are cleared and the lookup for each line is
  // skipped.
  if (elso == 1 && masodik == 1) {
    q.ExecSQL(QStringLiteral("update ") + tetel + QStringLiteral(" set termeknevnyomt=null"));
    return true;
  }
  // Names are collected first and written afterwards, because the same query object runs the
  // updates and cannot do so while its result is being stepped through.
  QList<std::pair<int, QString>> nevek;
  for (q.Open(QStringLiteral("select id, termekid, termeknev from ") + tetel); !q.Eof(); q.Next())
    nevek.append({q.AsInteger(QStringLiteral("id")),
                  TorzsadatForditas(QStringLiteral("T"), q.AsString(QStringLiteral("termeknev")),
                                    q.AsInteger(QStringLiteral("termekid")), elso, masodik)});
  q.Close();
  for (const auto& [tetelId, nev] : nevek)
    q.ExecSQL(QStringLiteral("update ") + tetel + QStringLiteral(" set termeknevnyomt=? where id=?"), {nev, tetelId});
  return true;
}

bool TMegrendelesnyomtForm::Nyomtatas(int id) {
  // The preview and the PDF file need no printer.
  const QString eszkoz = EmailKuldesre ? QStringLiteral("PDFFile") : QStringLiteral("Screen");
  bool megvan = false;
  {
    // The inner block ends the hourglass before a warning or the report appears.
    HomokoraKurzor homokora;
    megvan = munkaTablak(id);
  }
  if (!megvan) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  if (!EmailKuldesre)
    return SzolgRiportNyomtatas(megrendelesFajta(), megrendelesValtozat(), id, eszkoz, 0, kFej, kTetel, m_riport);
  // Cleared first so that a file name left from an earlier run cannot be attached to this e-mail.
  EmailPDFFajlNev().clear();
  // A PDF that could not be written was told; the e-mail goes without it.
  SzolgRiportNyomtatas(megrendelesFajta(), megrendelesValtozat(), id, eszkoz, 0, kFej, kTetel, m_riport);
  Lekerdezes q(MainConnection);
  // Read back from the work table, not the order, to get the translated payment method, the
  // computed due date and the issuer's country.
  q.Open(QStringLiteral("select * from ") + MunkaTablaNev(kFej));
  const QString szam = q.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
  const QString deviza = devizaSzoveg({{QStringLiteral("DEVIZANEM"), q.Ertek(QStringLiteral("DEVIZANEM"))},
                                       {QStringLiteral("KIALLORSZAG"), q.Ertek(QStringLiteral("KIALLORSZAG"))},
                                       {QStringLiteral("SZLAORSZAG"), q.Ertek(QStringLiteral("SZLAORSZAG"))}});
  // The e-mail's reference is the file number if there is one, else the ID, whatever the reference
  // setting says. The result of sending, not of the PDF step, is what the caller gets.
  return EmailKuldes(0, q.AsString(QStringLiteral("EMAIL")), q.AsString(QStringLiteral("KAPCSOLATTARTO")),
                     q.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Megrendelés visszaigazolás küldése"),
                     QStringLiteral("Megrendelés visszaigazolás"), EmailPDFFajlNev(),
                     szam.isEmpty() ? q.AsString(QStringLiteral("ID")) : szam,
                     OsszegDevizanemmel(deviza, q.AsString(QStringLiteral("TIZEDESBEALLITASOK")),
                                        q.AsFloat(QStringLiteral("FIZETENDO"))),
                     q.AsString(QStringLiteral("FIZMODNYOMT")), datumSzoveg(q.Ertek(QStringLiteral("ESEDEKESSEG"))));
}
