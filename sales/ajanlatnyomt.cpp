#include "sales/ajanlatnyomt.h"

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/report/riport.h"
#include "sales/szallitolevelnyomt_p.h"

namespace {

bool igaz(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap)) == QLatin1String("1");
}

TSzallitolevelNyomtLeiras ajanlatLeiras(const QString& osszesenValasztas) {
  TSzallitolevelNyomtLeiras l;
  l.EgysegarMod = BeallitasOlvas(QStringLiteral("Árajánlat eredeti egységár feltüntetése"), QStringLiteral("1"));
  l.Termekkod = igaz("Termékkód nyomtatása ajánlaton", "0");
  l.Cikkszam = igaz("Cikkszám nyomtatása ajánlaton", "0");
  l.Kep = igaz("Kép nyomtatása ajánlaton", "0");
  l.KepMeret = qBound(0, EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Árajánlat kép max méret"), QStringLiteral("50"))),
                      255);
  l.OsszesenRejtett = osszesenValasztas.isEmpty() ? igaz("Árajánlat végösszesen elrejtése", "0")
                                                  : osszesenValasztas != QLatin1String("0");
  l.Peldanyszam = EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Árajánlat példányszáma"), QStringLiteral("1")));
  l.Nev = l.NevPartnerNelkul = QStringLiteral("Árajánlat");
  l.CimTag = l.CimTagPartnerNelkul = 100;
  l.CimEgySorban = true;
  l.SzamTag = 101;
  l.SzamMezo = QStringLiteral("ID");
  l.PartnerTag = 3;
  l.Datumok = {{104, QStringLiteral("KELT")}, {105, QStringLiteral("ESEDEKESSEG")}};
  l.FejTipus = QStringLiteral("A");
  l.TaroltFej = QStringLiteral("arajanlat");
  l.TaroltTetel = QStringLiteral("arajanlattetel");
  l.MunkaFej = QStringLiteral("#temparajanlat");
  l.MunkaTetel = QStringLiteral("#temparajanlattetel");
  l.SajatTetelTabla = true;
  l.TablaHiba = QStringLiteral("Az árajánlat nem nyomtatható: ismeretlen adattábla!");
  l.HianyUzenet = QStringLiteral("Ezt az ajánlatot egy másik felhasználó törölte a rendszerből!");
  return l;
}

}  // namespace

TAjanlatNyomtForm::TAjanlatNyomtForm() = default;
TAjanlatNyomtForm::~TAjanlatNyomtForm() = default;

std::function<void(Riport&)>& TAjanlatNyomtForm::NyomtatoElott() {
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TAjanlatNyomtForm::Nyomtatas(int bizonylatId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                                  const QString& tetelTabla, const QString& osszesenValasztas) {
  return SzallitolevelTipusuNyomtatas(ajanlatLeiras(osszesenValasztas), bizonylatId, eszkoz, elonezetMod, fejTabla,
                                      tetelTabla, NyomtatoElott(), m_report);
}
