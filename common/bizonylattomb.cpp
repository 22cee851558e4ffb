/*
 * Offers the number blocks of a document kind, as a menu to choose from or as a single suggestion.
 * The menu filler leaves its query open on the block to preselect, so the caller can read that row
 * afterwards; the suggestion uses a query of its own and returns only an id.
 */
#include "common/bizonylattomb.h"

#include <QAction>
#include <QMenu>

#include "platform/db/lekerdezes.h"

namespace {

// "A előtag (note)", "Előtag nélkül".
QString felirat(const QString& elotag, const QString& megjegyzes) {
  QString s = elotag.trimmed().isEmpty() ? QStringLiteral("Előtag nélkül") : elotag + QStringLiteral(" előtag");
  if (!megjegyzes.isEmpty())
    s += QStringLiteral(" (") + megjegyzes + QLatin1Char(')');
  return s;
}

}  // namespace

void BizonylattombMenuFeltoltes(QMenu& menu, Lekerdezes& q, const QString& tipus,
                                const std::function<void(int)>& kattintas) {
  menu.clear();
  QAction* cim = menu.addAction(tipus == QLatin1String("S") ? QStringLiteral("Választható számlatömbök:")
                                                            : QStringLiteral("Választható bizonylattömbök:"));
  // The title carries 0 in place of a block id and has no click handler.
  cim->setData(0);
  QFont felkover = cim->font();
  felkover.setBold(true);
  cim->setFont(felkover);
  menu.setDefaultAction(cim);

  q.Open(QStringLiteral("select * from bizonylattomb where tipus = ? order by elotag nulls first"), {tipus});
  for (; !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("ID"));
    QAction* elem = menu.addAction(felirat(q.AsString(QStringLiteral("ELOTAG")),
                                                        q.AsString(QStringLiteral("MEGJEGYZES"))));
    elem->setData(id);
    QObject::connect(elem, &QAction::triggered, elem, [kattintas, id] { kattintas(id); });
  }
  // Moves back from the end to the default block, or to the first one when none is marked.
  if (!q.Locate(QStringLiteral("ALAPERTELMEZETT"), QStringLiteral("T")))
    q.First();
}

int BizonylattombFelajanlas(const QString& tipus, const QString& kotesFajta, int azonosito) {
  QString sql = QStringLiteral("select id from bizonylattomb where felajanlastipus = ? and felajanlasidk like ? ");
  // The id is searched with a comma on both sides, so the stored list must begin and end with one:
  // 5 is found in ",3,5," but not in ",15,".
  QVariantList ertekek{kotesFajta, QStringLiteral("%,") + QString::number(azonosito) + QStringLiteral(",%")};
  if (!tipus.isEmpty()) {
    sql += QStringLiteral("and tipus = ? ");
    ertekek << tipus;
  }
  Lekerdezes q(MainConnection);
  q.Open(sql + QStringLiteral("order by elotag nulls first limit 1"), ertekek);
  // 0 means that no block is suggested.
  const int id = q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  q.Close();
  return id;
}
