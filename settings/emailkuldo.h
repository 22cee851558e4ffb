#pragma once
// Sends one composed message through the account's transport: the
// in-process SMTP client, or the companion "i10" with a request file.
#include "settings/emailfiok.h"

// masolattal: the request file carries the copy list (single messages).
bool LevelElkuldese(const TEmailFiok& fiok, const TLevel& level, bool masolattal);
