#pragma once
// Captions of printed documents in the document's languages.
#include <QString>

// The caption of the tag in the first language (empty when missing), then
// " / " and the second language's caption when that language is above 0,
// differs from the first and has the caption ("Adószám / Tax number").
QString ForditasLekerdezes(int tag, int elsoNyelv, int masodikNyelv);
