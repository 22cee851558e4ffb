/*
 * Fills the description that the shared delivery-note printing works from with the work sheet's
 * settings, tags, field names and tables, then hands it over together with the caller's device and
 * preview mode. The layout and the reading of data happen in that shared code. The description is
 * built anew on every call, so changed settings apply to the next print.
 */
#include "sales/munkalapnyomt.h"

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/report/riport.h"
#include "sales/szallitolevelnyomt_p.h"

namespace {

TSzallitolevelNyomtLeiras munkalapLeiras(const QString& arValasztas) {
  TSzallitolevelNyomtLeiras l;
  SzallitolevelTipusuOpciok(l, arValasztas, QStringLiteral("a munkalapon"),
                            QStringLiteral("Munkalapon eredeti egységár feltüntetése"), QStringLiteral("1"),
                            QStringLiteral("Polchely nyomtatása a munkalapon"));
  l.Alairas1 = BeallitasOlvas(QStringLiteral("Munkalap aláírás1"), QString());
  l.Alairas2 = BeallitasOlvas(QStringLiteral("Munkalap aláírás2"), QString());
  l.AlairasForras1 = 41;
  l.AlairasForras2 = 42;
  // The setting is stored as text; without a stored value one copy is printed.
  l.Peldanyszam = EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Munkalap példányszáma"), QStringLiteral("1")));
  l.Nev = l.NevPartnerNelkul = QStringLiteral("Munkalap");
  l.CimTag = l.CimTagPartnerNelkul = 400;
  l.SzamTag = 101;
  l.SzamMezo = QStringLiteral("ID");
  l.PartnerTag = 156;
  l.Datumok = {{152, QStringLiteral("KELT")},
               {305, QStringLiteral("HATARIDO")},
               {401, QStringLiteral("ELKESZULT")},
               {402, QStringLiteral("ATADVA")}};
  l.Blokk = {{403, QStringLiteral("ESZKOZNEVE")},
             {404, QStringLiteral("ESZKOZAZONOSITO")},
             {405, QStringLiteral("TARTOZEKOK"), true},
             {406, QStringLiteral("MUNKALEIRASA")},
             {407, QStringLiteral("SZERELO"), true}};
  // Selects the sheet's own lines, since BIZTETEL also holds the lines of other document kinds.
  l.FejTipus = QStringLiteral("U");
  l.TaroltFej = QStringLiteral("munkalap");
  l.TaroltTetel = QStringLiteral("biztetel");
  l.MunkaFej = QStringLiteral("#tempmunkalap");
  l.MunkaTetel = QStringLiteral("#tempmunkalapbiztetel");
  l.TablaHiba = QStringLiteral("A munkalap nem nyomtatható: ismeretlen adattábla!");
  l.HianyUzenet = QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!");
  return l;
}

}  // namespace

// Defined here and not in the header, because destroying the unique_ptr needs the complete Riport
// type, which the header only declares.
TMunkalapNyomtForm::TMunkalapNyomtForm() = default;
TMunkalapNyomtForm::~TMunkalapNyomtForm() = default;

std::function<void(Riport&)>& TMunkalapNyomtForm::NyomtatoElott() {
  // One hook shared by all instances, empty until someone assigns it.
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TMunkalapNyomtForm::Nyomtatas(int bizonylatId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                                   const QString& tetelTabla, const QString& arValasztas) {
  return SzallitolevelTipusuNyomtatas(munkalapLeiras(arValasztas), bizonylatId, eszkoz, elonezetMod, fejTabla,
                                      tetelTabla, NyomtatoElott(), m_report);
}
