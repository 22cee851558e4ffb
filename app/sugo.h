#pragma once
#include <QString>

// The help pages of the program: "<program folder>/Lomvara Súgó/<page>".
QString SugoMappa();
// Opens the help page of a window (a page may carry an "#anchor").
void ShowHelpTopic(const QString& temakor);
