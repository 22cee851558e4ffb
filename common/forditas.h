#pragma once
// The document languages: captions of printed documents (FORDITAS) and the
// translated texts of master data (FORDITASTORZS). Language 1 (Hungarian)
// is never stored as a translation: it is the record's own text.
#include <QString>
#include <array>

// The caption of the tag in the first language (empty when missing), then
// " / " and the second language's caption when that language is above 0,
// differs from the first and has the caption ("Adószám / Tax number").
QString ForditasLekerdezes(int tag, int elsoNyelv, int masodikNyelv);

// Translations of one record, one per language id 1 to 10 at index id - 1;
// index 0 (language 1) is not stored.
using TForditasTomb = std::array<QString, 10>;

// The text of the record (type "T" product, "F" payment method, "Z"
// shipping method, "B" a settings text by number) in the document's
// languages: each part trimmed, language 1 being the own text; the second
// part joins after " / " when it differs from the first language and is not
// empty. Source id 0, both languages 1, or an empty result give the own
// text.
QString TorzsadatForditas(const QString& tipus, const QString& sajatSzoveg, int forrasId, int elsoNyelv,
                          int masodikNyelv);
// Puts the stored translations of the record into their places; the other
// entries stay as the caller set them.
void TorzsadatForditasokBetoltese(TForditasTomb& forditasok, const QString& tipus, int forrasId);
// Replaces the record's translations with the non-blank texts of languages
// 2 to 10. A failed row gets a warning and makes the result false; the other
// languages are still saved.
bool TorzsadatForditasokMentese(const TForditasTomb& forditasok, const QString& tipus, int forrasId);
