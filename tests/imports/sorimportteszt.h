/*
 * Prepares the database for imports that write document lines and drives such a wizard through its
 * pages. SetUp builds the temp tables and master data and keeps the product id and currency name,
 * Szamla describes those tables to an import form, and Beemeles plays the user's clicks. Derived
 * fixtures call SetUp first, since their own data and expected texts build on these values.
 */
#pragma once
// The line imports' fixture: an invoice's working line and fee tables on
// the connection, a product with a fee pairing, and the wizards without a
// preview driven to their write.
#include <QComboBox>
#include <QStackedWidget>

#include "common/sorimport.h"
#include "documents/termekdijtetel.h"
#include "platform/db/lekerdezes.h"
#include "tests/imports/importteszt.h"

class SorImportTeszt : public ImportTeszt {
 protected:
  void SetUp() override {
    ImportTeszt::SetUp();
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("create temp table tempszamlatetel (like BIZTETEL including defaults including identity)"));
    // The copied table inherits the not-null rule, which would reject a line inserted without a
    // date.
    q.ExecSQL(QStringLiteral("alter table tempszamlatetel alter column DATUM drop not null"));
    TermekdijMunkaTablaLetrehozas(QStringLiteral("#tempszamlatetel_termekdij"));
    csavar = SqlSzam(MainConnection, QStringLiteral("select id from termek where megnevezes='Csavar'"));
    // The id is forced to 1 despite the identity column, and an existing row 1 is left as it is.
    q.ExecSQL(QStringLiteral("insert into afakulcs (id, rovidnev, hosszunev, alapertelmezett, kulcs) overriding system "
                             "value select 1, '27%', '27%-os ÁFA', 'T', 27 where not exists (select 1 from afakulcs "
                             "where id=1)"));
    // The home currency (id 1) prices the products' levels.
    q.ExecSQL(QStringLiteral("insert into devizanem (id, megnevezes, tizedesear, alapertelmezett) overriding system "
                             "value select 1, 'Ft', 2, 'T' where not exists (select 1 from devizanem where id=1)"));
    // Read back instead of assuming 'Ft', because a currency already stored under id 1 keeps its
    // own name.
    q.Open(QStringLiteral("select megnevezes from devizanem where id=1"));
    forint = q.AsString(QStringLiteral("megnevezes"));
    const int dij = Beszuras(QStringLiteral("termekdij_torzs"),
                             {{QStringLiteral("TIPUS"), QStringLiteral("C")}, {QStringLiteral("KTKOD"), QStringLiteral("K1")},
                              {QStringLiteral("MEGNEVEZES"), QStringLiteral("Csomagolás")},
                              {QStringLiteral("DIJTETEL"), 19}, {QStringLiteral("MEE"), QStringLiteral("kg")}});
    // Pairs the product with the fee made above, whose new id is needed here.
    Beszuras(QStringLiteral("termekdij_parositas"), {{QStringLiteral("TERMEKID"), csavar},
                                                     {QStringLiteral("TERMEKDIJID"), dij},
                                                     {QStringLiteral("MENNYISEG"), 0.125}});
  }
  // An invoice's contract.
  TSorImportHivas Szamla() const {
    // Valid only after SetUp, which fills forint. The contract writes the working tables with a
    // leading "#", while the SQL above uses the name without it.
    TSorImportHivas h;
    h.BizonylatNev = QStringLiteral("Számla");
    h.FejTipus = QStringLiteral("S");
    h.AdatgyujtoTipus = QStringLiteral("S");
    h.DevizaNev = forint;
    h.TempTablaNev = QStringLiteral("#tempszamlatetel");
    h.TermekdijTablaNev = QStringLiteral("#tempszamlatetel_termekdij");
    h.TizedesEar = 2;
    h.TizedesResz = 0;
    return h;
  }
  // Step 1 and 2 as a user fills them, then Next; a log is answered Yes.
  // True when the wizard closed with the lines written.
  bool Beemeles(TImportVarazsloKeret& w, const QString& fajl, int elso, int utolso,
                const QList<std::pair<QString, QString>>& oszlopok) {
    w.show();
    w.FajlNev->setText(fajl);
    w.EditInduloSor->setText(QString::number(elso));
    w.EditZaroSor->setText(QString::number(utolso));
    w.TovabbBtnClick();
    // The first Next can be refused, for instance over the file or the row range; the columns are
    // then out of reach and the import counts as failed.
    if (w.PageControl1->currentIndex() != 1)
      return false;
    // Fields are found by name and set by column letter; those not listed keep their initial
    // choice.
    for (const auto& [mezo, betu] : oszlopok)
      w.Oszlop(mezo)->setCurrentText(betu);
    w.TovabbBtnClick();
    // With an empty log the second Next already finishes, so Yes is queued only when a question
    // will come; an unused answer would otherwise wait for a later one.
    if (w.isVisible() && w.PageControl1->currentIndex() == 2 && !w.EllenorNaplo->toPlainText().isEmpty()) {
      Ui().valaszok.push_back(QMessageBox::Yes);
      w.TovabbBtnClick();
    }
    return w.result() == QDialog::Accepted;
  }
  int csavar = 0;
  QString forint;
};
