/*
 * Builds the printed partner list in a simple or a detailed form. The dialog adds the list type
 * and one option to the common print dialog, and RiportFelepites turns them into a set of columns.
 * A column holds a function, not a value: it is evaluated later against the report's current row,
 * so whatever it captures must remain valid until then.
 */
#include "masterdata/partnernyomt.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "masterdata/partnernyilv.h"

namespace {

const QString kElotag = QStringLiteral("Partnernyilvántartás_");
// A complete key of its own, outside kElotag; it goes to Opcio together with its default, and
// BeallitasokMentese does not write it.
const QString kAzonosCim = QStringLiteral("Partnernyilvántartás azonos cím rejtése");

QString mezo(const RiportKornyezet& k, const char* nev) { return k.Mezo(QString::fromLatin1(nev)).toString(); }

QString szamlazasiCim(const RiportKornyezet& k) {
  return PartnerCimSzoveg(mezo(k, "SZLAIRSZ"), mezo(k, "SZLAVAROS"), mezo(k, "SZLACIM"));
}

TListaOszlop oszlop(const QString& felirat, double szelesseg, RiportErtek ertek, bool sortores = false) {
  TListaOszlop o;
  o.Felirat = felirat;
  o.Szelesseg = szelesseg;
  o.Ertek = std::move(ertek);
  o.Sortores = sortores;
  return o;
}

// Captures the pointer, not the text, so the name must outlive the report. String literals do; a
// temporary buffer would not.
RiportErtek mezoErtek(const char* nev) {
  return [nev](const RiportKornyezet& k) { return mezo(k, nev); };
}

}  // namespace

// With all parts blank the joined text is only spaces around a comma, which the trim reduces to
// ",", and that becomes empty. "1011", "Budapest" and "Fő u. 1." give "1011 Budapest, Fő u. 1.".
QString PartnerCimSzoveg(const QString& irsz, const QString& varos, const QString& cim) {
  const QString szoveg = irsz + QLatin1Char(' ') + varos + QStringLiteral(", ") + cim;
  return szoveg.trimmed() == QLatin1String(",") ? QString() : szoveg;
}

// The numbers count as equal only when they match character for character. A phone of "123" with
// no fax gives "Tel: 123", the last trim removing the separator space; two blanks give an empty
// text.
QString PartnerTelefonSzoveg(const QString& telefon, const QString& fax) {
  if (!telefon.trimmed().isEmpty() && telefon == fax)
    return QStringLiteral("Tel/Fax: ") + telefon;
  QString szoveg;
  if (!telefon.trimmed().isEmpty())
    szoveg = QStringLiteral("Tel: ") + telefon + QLatin1Char(' ');
  if (!fax.trimmed().isEmpty())
    szoveg += QStringLiteral("Fax: ") + fax;
  return szoveg.trimmed();
}

TPartnernyomtForm::TPartnernyomtForm(TPartnernyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("PartnernyomtForm"), QStringLiteral("Partnernyilvántartás nyomtatása"),
                       QStringLiteral("partner_nyomtatas.htm"), kElotag, nyilvantartas, parent) {
  auto* tipusok = new QVBoxLayout(TipusDoboz);
  RB1 = new QRadioButton(QStringLiteral("Egyszerű partner lista (álló)"), TipusDoboz);
  RB1->setObjectName(QStringLiteral("RB1"));
  RB2 = new QRadioButton(QStringLiteral("Részletes partner lista (fekvő)"), TipusDoboz);
  RB2->setObjectName(QStringLiteral("RB2"));
  tipusok->addWidget(RB1);
  tipusok->addWidget(RB2);
  TipusDoboz->show();
  CBAzonosCimRejt = Opcio(QStringLiteral("CBAzonosCimRejt"),
                          QStringLiteral("Postázási (szállítási) cím elrejtése, ha a számlázási címmel azonos"), kAzonosCim,
                          QStringLiteral("1"), QStringLiteral("Csak a részletes partner listára van hatással!"));
}

// Only a stored "1" selects the simple list; another value selects the detailed one. Both buttons
// share a parent, so checking one clears the other.
void TPartnernyomtForm::BeallitasokBetoltese() {
  (Ertek(kElotag + QStringLiteral("lista"), QStringLiteral("1")) == QLatin1String("1") ? RB1 : RB2)->setChecked(true);
}

void TPartnernyomtForm::BeallitasokMentese() {
  ErtekIras(kElotag + QStringLiteral("lista"), RB1->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
}

// The first three columns are common to both lists. Their widths add up to 147 in the simple
// portrait list and 296 in the detailed landscape one, so widening a column has to be weighed
// against the page it goes on.
std::unique_ptr<Riport> TPartnernyomtForm::RiportFelepites() {
  const bool reszletes = RB2->isChecked();
  const TListaOszlop kod = oszlop(QStringLiteral("Kód"), 12, mezoErtek("ID"));
  const TListaOszlop nev = oszlop(QStringLiteral("Név"), 50, mezoErtek("SZLANEV"), true);
  const TListaOszlop cim = oszlop(QStringLiteral("Számlázási cím"), 55, szamlazasiCim, true);
  QList<TListaOszlop> oszlopok;
  if (!reszletes) {
    oszlopok = {kod, nev, cim, oszlop(QStringLiteral("Telefon"), 30, mezoErtek("TELEFON"), true)};
  } else {
    // Copied into a bool so that the column function does not touch the check box when the report
    // is drawn.
    const bool azonosRejt = CBAzonosCimRejt->isChecked();
    const auto postazasi = [azonosRejt](const RiportKornyezet& k) {
      // Both addresses go through PartnerCimSzoveg, so they are compared as finished texts: a
      // difference in any part, even in spacing, keeps the mailing address visible.
      const QString pos = PartnerCimSzoveg(mezo(k, "POSIRSZ"), mezo(k, "POSVAROS"), mezo(k, "POSCIM"));
      return azonosRejt && pos == szamlazasiCim(k) ? QString() : pos;
    };
    const auto telefon = [](const RiportKornyezet& k) { return PartnerTelefonSzoveg(mezo(k, "TELEFON"), mezo(k, "FAX")); };
    oszlopok = {kod,
                nev,
                cim,
                oszlop(QStringLiteral("Postázási (szállítási cím)"), 45, postazasi, true),
                oszlop(QStringLiteral("Adószám"), 22, mezoErtek("ADOSZAM")),
                oszlop(QStringLiteral("EU adószám"), 20, mezoErtek("EUADOSZAM")),
                oszlop(QStringLiteral("Kapcsolattartó"), 28, mezoErtek("KAPCSOLATTARTO"), true),
                oszlop(QStringLiteral("Telefon / Fax"), 32, telefon, true),
                oszlop(QStringLiteral("E-mail cím"), 32, mezoErtek("EMAIL"), true)};
  }
  // The same flag that chose the columns is passed on here, which keeps column set and page form
  // in step.
  auto riport = UjRiport(QStringLiteral("Partnernyilvántartás"), reszletes);
  riport->Adatok = Sorok();
  ListaRiportFelepites(*riport, Fej(QStringLiteral("Partnernyilvántartás"), QStringLiteral("partner")), oszlopok, Stilus());
  return riport;
}

// The function creates a new dialog on each call and hands ownership to the caller, so no state is
// carried over except through the stored settings.
void PartnerListaNyomtatasBekotes(TPartnernyilvForm* nyilvantartas) {
  ListaNyomtatasParancs(nyilvantartas, QStringLiteral("PARTNERLISTA_NYOMTATAS"),
                        [nyilvantartas] { return std::make_unique<TPartnernyomtForm>(nyilvantartas, nyilvantartas); });
}
