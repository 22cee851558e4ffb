#pragma once
// A stored secret in a settings window, tied to the fields of the host it was
// saved for (host, port, user, link): once one of them is edited, the stored
// secret leaves its field, so that it is never sent to another host; it has
// to be typed again. A secret typed in the window stays.
#include <QList>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// Ties the secret's field to the host fields (line edits and combo boxes);
// tovabbi runs at every host edit too (a window's own copy of the secret).
void TitokKiszolgalohozKotes(QLineEdit* titok, const QList<QWidget*>& kiszolgaloMezok,
                             const std::function<void()>& tovabbi = {});
// The stored secret left the field at a host edit and none was typed since.
bool TitokUjraKell(const QLineEdit* titok);
inline const QString TitokUjraKellUzenet =
    QStringLiteral("A kiszolgáló adatai megváltoztak, ezért kérem, adja meg újra a jelszót!");
