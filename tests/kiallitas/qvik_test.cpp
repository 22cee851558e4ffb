// QVik payment requests: the request values, the files and the command line
// of the companion (a script standing in for it), the answers, making and
// withdrawing requests on documents, the real companion against a loopback
// HTTPS relay with a throwaway CA, and the QR picture.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/qvik.h"
#include "documents/qvik.h"
#include "platform/registry/registry.h"
#include "tests/common/cegteszt.h"

namespace {

const QString kTitok = QStringLiteral("Titkos-Kulcs-42");
const QString kSzolgaltatasok = QStringLiteral("Szolgaltatasok");
const QString kFajlHiba = QStringLiteral("QVik hívás során a fájl megnyitása nem sikerült: ");
const QByteArray kSiker = R"j({"success":true,"status":"RECEIVED","paymentReference":"REF123",)j"
                          R"j("paymentUrl":"[Fizetés](https:\/\/pay.example\/r\/REF123)"})j";

QByteArray fajlTartalom(const QString& fajl) {
  QFile f(fajl);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void fajlIras(const QString& fajl, const QByteArray& tartalom) {
  QFile f(fajl);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(tartalom);
}

QStringList qvikFajlok(const QString& mappa) {
  return QDir(mappa).entryList({QStringLiteral("qvik-*"), QStringLiteral("lomvara-qvik-*")},
                               QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

class QvikTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    ASSERT_TRUE(naplo.isValid() && tmp.isValid());
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    RegistryIr(false, kSzolgaltatasok, QStringLiteral("QVik"), QStringLiteral("https://relay.invalid/"));
    Azonositok(QStringLiteral("QV-PARTNER-1"), kTitok);
    Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ-2026/7")}});
    szamla = SqlSzam(MainConnection, QStringLiteral("select max(ID) from SZAMLA"));
  }
  void TearDown() override {
    qunsetenv("TMPDIR");
    CegTeszt::TearDown();
  }
  void Azonositok(const QString& tid, const QString& titok) {
    ASSERT_TRUE(BeallitasIr(QStringLiteral("QVIK Payment TID"), tid));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("QVIK Payment SECRET"), CegTitokElrejtes(QvikTitokKulcs, titok).ertek));
  }
  // A script in place of the companion: it records its arguments, the
  // permissions of the request file and of its folder, and the request, and
  // answers with the file "valasz" (when there is one) and the exit code.
  void HamisKisegito(int kilepes = 0) {
    const QString ssl = naplo.filePath(QStringLiteral("SSL"));
    ASSERT_TRUE(QDir().mkpath(ssl));
    const QString n = naplo.path();
    QFile f(ssl + QStringLiteral("/cbcomm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("#!/bin/sh\nf=\"${3#file:}\"\nprintf '%s\\n' \"$@\" > '%1/parancs'\n"
                           "stat -c %a \"$f\" \"$(dirname \"$f\")\" > '%1/jogok'\ncp \"$f\" '%1/keres'\n"
                           "[ -f '%1/valasz' ] && cp '%1/valasz' \"$(dirname \"$f\")/$(basename \"$f\" .xml)-ok.xml\"\n"
                           "exit %2\n")
                .arg(n)
                .arg(kilepes)
                .toUtf8());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Foablak().ProgramUtvonal = n;
  }
  void Valasz(const QByteArray& valasz) { fajlIras(naplo.filePath(QStringLiteral("valasz")), valasz); }
  QByteArray Naplo(const char* nev) { return fajlTartalom(naplo.filePath(QLatin1String(nev))); }
  QString Szamla(const char* oszlop) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from SZAMLA where ID=?"), {szamla});
    return q.AsString(QLatin1String(oszlop));
  }

  QTemporaryDir naplo;
  QTemporaryDir tmp;
  int szamla = 0;
};

}  // namespace

TEST(QvikErtekek, RequestValuesKeepTheirCharactersAndByteLimits) {
  const QString a40 = QString(40, QChar(0xE1));  // "á" is two bytes
  struct Eset {
    QString ertek, mezo, vart;
  };
  const Eset esetek[] = {
      {"  SZ-2026/7 ", "invoiceNumber", "SZ-2026/7"},
      {"a\tb€c", "remittanceInfo", "abc"},
      {"ő Ű ñ", "customerId", "ő Ű "},
      {"a\"b\\c", "x", "a\\\"b\\\\c"},
      {"a\\\\b", "x", "a\\\\b"},
      {"0123456789ABCDEFG", "tid", "0123456789ABCDE"},
      {"Számla X" + a40, "remittanceInfo", "Számla X" + a40.left(30)},
      {"Számla " + a40, "REMITTANCEINFO", "Számla " + a40.left(31)},
      // An escape is never cut in two.
      {QString(69, QLatin1Char('x')) + "\"", "remittanceInfo", QString(69, QLatin1Char('x'))},
      {QString(100, QLatin1Char('y')), "amount", QString(100, QLatin1Char('y'))},
  };
  for (const Eset& e : esetek) {
    const QString kapott = QvikJSONErtekKeszites(e.ertek, e.mezo);
    EXPECT_EQ(kapott, e.vart) << e.ertek.toStdString();
    EXPECT_LE(kapott.toUtf8().size(), e.mezo.compare(QLatin1String("remittanceInfo"), Qt::CaseInsensitive) ? 100 : 70);
  }
}

TEST(QvikErtekek, PaymentUrlIsCleaned) {
  const std::pair<QString, QString> esetek[] = {
      {"https:\\/\\/qvik.example\\/p\\/1", "https://qvik.example/p/1"},
      {"[Fizetés](https:\\/\\/pay.example\\/a\\_b)", "https://pay.example/a_b"},
      {"  https://x.example/a\\*c\\\"d  ", "https://x.example/a*c\"d"},
      {"https://x.example/(z)", "https://x.example/(z)"},
      {"[a]([b](https://x.example/c))", "https://x.example/c"},
      {"](x) [a](https://x.example/d)", "](x) [a](https://x.example/d)"},
  };
  for (const auto& [be, vart] : esetek)
    EXPECT_EQ(QvikURLTisztitas(be), vart) << be.toStdString();
}

// The request file: a private folder and an owner-only file holding the
// JSON object in CR LF lines, the command line of four parts, and nothing
// left behind; the answers read as JSON by their success and status.
TEST_F(QvikTeszt, CallWritesThePrivateRequestAndReadsTheAnswer) {
  struct Eset {
    QByteArray valasz;  // empty: none written
    int kilepes;
    QString url, referencia;
    bool hibaUzenet;
  };
  const Eset esetek[] = {
      {kSiker, 0, "https://pay.example/r/REF123", "REF123", false},
      {R"({"success": true, "status": "RECEIVED", "paymentReference": "R1", "paymentUrl": "https://a.example"})", 0,
       "https://a.example", "R1", false},
      {R"({"success":true,"status":"REJECTED"})", 0, "", "", false},
      {R"({"success":true,"status":"RECEIVED","paymentReference":"R2","paymentUrl":""})", 0, "", "", false},
      {kSiker, 3, "", "", true},
      {"<html>hiba</html>", 0, "", "", true},
      {"", 0, "", "", true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.valasz.toStdString());
    Ui().torles();
    QFile::remove(naplo.filePath(QStringLiteral("valasz")));
    if (!e.valasz.isEmpty())
      Valasz(e.valasz);
    HamisKisegito(e.kilepes);
    TQvikHivas h;
    h.Akcio = QStringLiteral("generate_eam");
    h.Tid = QStringLiteral("QV-PARTNER-1");
    h.Titok = kTitok;
    h.Kozlemeny = QStringLiteral("Számla SZ-2026/7");
    h.Bizonylatszam = QStringLiteral("SZ-2026/7");
    h.UgyfelId = QStringLiteral("42");
    h.Osszeg = 12700;
    EXPECT_EQ(QvikHivas(h), e.url);
    EXPECT_EQ(h.PaymentReference, e.referencia);
    ASSERT_EQ(Ui().uzenetek.size(), e.hibaUzenet ? 1u : 0u);
    if (e.hibaUzenet)
      EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(kFajlHiba)) << Ui().uzenetek[0].szoveg.toStdString();

    const QStringList parancs = QString::fromUtf8(Naplo("parancs")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(parancs.size(), 4);
    EXPECT_EQ(parancs[0], QStringLiteral("method:POST"));
    EXPECT_EQ(parancs[1], QStringLiteral("bearer:*QVIK-JSON*"));
    EXPECT_TRUE(parancs[2].startsWith(QStringLiteral("file:") + tmp.path() + QStringLiteral("/lomvara-qvik-")));
    EXPECT_TRUE(parancs[2].endsWith(QStringLiteral(".xml")));
    EXPECT_EQ(parancs[3], QStringLiteral("url:https://relay.invalid/qvik/qvik-eles.php"));
    EXPECT_EQ(Naplo("jogok"), QByteArray("600\n700\n"));
    EXPECT_EQ(Naplo("keres"), QStringLiteral("{\r\n\"action\": \"generate_eam\",\r\n\"tid\": \"QV-PARTNER-1\",\r\n"
                                             "\"secret\": \"%1\",\r\n\"amount\": 12700,\r\n"
                                             "\"remittanceInfo\": \"Számla SZ-2026/7\",\r\n"
                                             "\"invoiceNumber\": \"SZ-2026/7\",\r\n\"customerId\": \"42\"\r\n}\r\n")
                                  .arg(kTitok)
                                  .toUtf8());
    EXPECT_EQ(qvikFajlok(tmp.path()), QStringList());
    EXPECT_EQ(qvikFajlok(naplo.filePath(QStringLiteral("SSL"))), QStringList());
    for (const RogzitettUzenet& u : Ui().uzenetek)
      EXPECT_FALSE(u.szoveg.contains(kTitok));
  }
  // "QVIK files delete" at "0" keeps the answer, never the request.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("QVIK files delete"), QStringLiteral("0"));
  Valasz(kSiker);
  TQvikHivas h;
  h.Akcio = QStringLiteral("eam_status");
  h.PaymentReference = QStringLiteral("REF123");
  EXPECT_EQ(QvikHivas(h), QStringLiteral("RECEIVED"));
  const QStringList megtartott = qvikFajlok(naplo.filePath(QStringLiteral("SSL")));
  ASSERT_EQ(megtartott.size(), 1);
  EXPECT_TRUE(megtartott[0].endsWith(QStringLiteral("-ok.xml")));
  EXPECT_EQ(fajlTartalom(naplo.filePath(QStringLiteral("SSL/")) + megtartott[0]), kSiker);
  EXPECT_EQ(qvikFajlok(tmp.path()), QStringList());
}

// A request is made only with both settings and a whole-forint amount above
// 0, and stored on the document with its change counter raised.
TEST_F(QvikTeszt, RequestIsMadeAndStoredOnTheDocument) {
  HamisKisegito();
  Valasz(kSiker);
  struct Eset {
    QString tid, titok;
    double osszeg;
    bool hivas;
  };
  const Eset esetek[] = {
      {"", kTitok, 100, false},
      {"QV-PARTNER-1", "", 100, false},
      {"QV-PARTNER-1", kTitok, 0.49, false},
      {"QV-PARTNER-1", kTitok, 0.5, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.osszeg);
    QFile::remove(naplo.filePath(QStringLiteral("parancs")));
    Azonositok(e.tid, e.titok);
    const bool sikerult = QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), QStringLiteral("SZ-2026/7"),
                                                       QStringLiteral("42"), e.osszeg, szamla, false);
    EXPECT_EQ(sikerult, e.hivas);
    EXPECT_EQ(QFile::exists(naplo.filePath(QStringLiteral("parancs"))), e.hivas);
    EXPECT_EQ(qvikFajlok(tmp.path()), QStringList());
  }
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_TRUE(QString::fromUtf8(Naplo("keres")).contains(QStringLiteral("\"amount\": 1,")));
  EXPECT_EQ(Szamla("PAYMENTREFERENCE"), QStringLiteral("REF123"));
  EXPECT_EQ(Szamla("PAYMENTURL"), QStringLiteral("https://pay.example/r/REF123"));
  EXPECT_EQ(Szamla("BUILDNO"), QStringLiteral("1"));
  // A document with a request gets no second one.
  QFile::remove(naplo.filePath(QStringLiteral("parancs")));
  EXPECT_FALSE(QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), QStringLiteral("SZ-2026/7"), QStringLiteral("42"),
                                            100, szamla, false));
  EXPECT_FALSE(QFile::exists(naplo.filePath(QStringLiteral("parancs"))));
}

// A failed call asks to retry; No leaves the document without a request.
TEST_F(QvikTeszt, FailedCallAsksToRetryAndLeavesTheDocument) {
  HamisKisegito();
  Valasz(R"({"success":false,"status":"ERROR"})");
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::No};
  EXPECT_FALSE(QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), QStringLiteral("SZ-2026/7"), QStringLiteral("42"),
                                            100, szamla, false));
  EXPECT_EQ(Ui().kerdesek.size(), 2u);
  EXPECT_EQ(Ui().kerdesek[0],
            QStringLiteral("A Qvik hívás (online QR kód generálás) nem sikerült!\rSzeretné megpróbálni újra?"));
  EXPECT_EQ(Szamla("PAYMENTREFERENCE"), QString());
  EXPECT_EQ(Szamla("BUILDNO"), QStringLiteral("0"));
}

// Withdrawal by reason: "CANCELLED" and "EXPIRED" count as success and
// clear the columns (with the change counter before a deletion only); the
// cancelled invoice of a cancelling one keeps its data; a refusal warns or
// asks by reason.
TEST_F(QvikTeszt, WithdrawalByReason) {
  HamisKisegito();
  struct Eset {
    QString ok;
    QByteArray statusz;
    std::optional<QMessageBox::StandardButton> valasz;
    bool eredmeny;
    QString referenciaUtana;
    QString buildnoUtana;
    int uzenetek;
  };
  const Eset esetek[] = {
      {"BEFOREDELETE", "CANCELLED", {}, true, "", "1", 0},
      {"CANCELFORMODIFY", "EXPIRED", {}, true, "", "0", 0},
      {"STORNO", "CANCELLED", {}, true, "REF9", "0", 0},
      {"CANCELFORMODIFY", "RECEIVED", {}, false, "REF9", "0", 1},
      {"BEFOREDELETE", "RECEIVED", QMessageBox::Yes, true, "REF9", "0", 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.ok + QLatin1Char(' ') + QString::fromLatin1(e.statusz)).toStdString());
    Ui().torles();
    Sql(MainConnection, QStringLiteral("update SZAMLA set PAYMENTREFERENCE='REF9', PAYMENTURL='u', BUILDNO=0"));
    Valasz(R"({"success":true,"status":")" + e.statusz + "\"}");
    if (e.valasz)
      Ui().valaszok = {*e.valasz};
    const bool storno = e.ok == QLatin1String("STORNO");
    EXPECT_EQ(QvikFizetesiKerelemVisszavonas(e.ok, storno ? QStringLiteral("REF9") : QStringLiteral("szamla"), szamla,
                                             false),
              e.eredmeny);
    EXPECT_TRUE(QString::fromUtf8(Naplo("keres")).contains(QStringLiteral("\"paymentReference\": \"REF9\"\r\n}")));
    EXPECT_EQ(Szamla("PAYMENTREFERENCE"), e.referenciaUtana);
    EXPECT_EQ(Szamla("BUILDNO"), e.buildnoUtana);
    EXPECT_EQ(Ui().uzenetek.size(), static_cast<size_t>(e.uzenetek));
    EXPECT_EQ(Ui().kerdesek.size(), e.valasz ? 1u : 0u);
  }
  // Without the partner id nothing is called: a warning on modification.
  Ui().torles();
  QFile::remove(naplo.filePath(QStringLiteral("parancs")));
  Azonositok(QString(), kTitok);
  EXPECT_FALSE(QvikFizetesiKerelemVisszavonas(QStringLiteral("CANCELFORMODIFY"), QStringLiteral("SZAMLA"), szamla, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A Qvik fizetési azonosító visszahívása nem sikerült, mert a "
                                                        "Beállítások \\ Céges címadatok ablakban nincs beállítva a "
                                                        "Qvik azonosító!")});
  EXPECT_FALSE(QFile::exists(naplo.filePath(QStringLiteral("parancs"))));
}

// The preview warning: only for a forint document above 0 paid by a QVik
// method; a missing partner id is told, else the question, whose No stops
// both for this user.
TEST_F(QvikTeszt, PreviewWarning) {
  const QString kerdes = QStringLiteral(
      "Az előkép tördelése csak tájékoztató jellegű, mivel a QVik fizetéshez tartozó QR kód csak a bizonylat "
      "véglegesítésekor kerül megjelenítésre!\rSzeretné, hogy ez a figyelmeztetés a jövőben is megjelenjen?");
  struct Eset {
    QString tid, referencia, deviza, jelzo;
    double osszeg;
    int uzenetek, kerdesek;
  };
  const Eset esetek[] = {
      {"QV-1", "", "HUF", "T", 0.4, 0, 0}, {"QV-1", "", "EUR", "T", 100, 0, 0}, {"QV-1", "", "Ft", "F", 100, 0, 0},
      {"", "", "Ft", "T", 100, 1, 0},      {"QV-1", "R1", "Ft", "T", 100, 0, 0}, {"QV-1", "", "Ft", "T", 100, 0, 1},
      {"", "", "Ft", "T", 100, 0, 0},  // after No: nothing more
  };
  for (const Eset& e : esetek) {
    Ui().torles();
    Ui().valaszok = {QMessageBox::No};
    Azonositok(e.tid, kTitok);
    QvikElokepFigyelmeztetes(e.referencia, e.deviza, e.jelzo, e.osszeg);
    EXPECT_EQ(Ui().uzenetek.size(), static_cast<size_t>(e.uzenetek)) << e.tid.toStdString() << e.deviza.toStdString();
    EXPECT_EQ(Ui().kerdesek, e.kerdesek ? std::vector<QString>{kerdes} : std::vector<QString>{});
  }
}

namespace {

QByteArray qvikKorpusz(const char* nev) {
  return fajlTartalom(QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/qvik/") + QLatin1String(nev));
}

}  // namespace

// The relay's answers (tests/fuzz/korpusz/qvik) read as parsed JSON: blanks
// after the colons are a success; a string "true" is none; a URL longer
// than the document keeps makes no request, nor does a 1 MB answer, which
// is read in one pass.
TEST_F(QvikTeszt, AnswersAreReadAsJsonAndLongUrlsRefused) {
  HamisKisegito();
  const QByteArray megabajt = R"({"success":true,"status":"RECEIVED","paymentReference":"REF-M1","paymentUrl":")" +
                              QByteArray("[\\\\_](").repeated(170000) + R"("})";
  const struct {
    QByteArray valasz;
    QString url, referencia;
  } esetek[] = {
      {qvikKorpusz("szokozok.json"), "https://pay.example/r/REF-SZ1", "REF-SZ1"},
      {qvikKorpusz("linkek.json"), "https://pay.example/r/REF-L1", "REF-L1"},
      {qvikKorpusz("hosszu_url.json"), "", ""},
      {qvikKorpusz("siker_szoveg.json"), "", ""},
      {megabajt, "", ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.valasz.left(80).toStdString());
    Valasz(e.valasz);
    TQvikHivas h;
    h.Akcio = QStringLiteral("generate_eam");
    EXPECT_EQ(QvikHivas(h), e.url);
    EXPECT_EQ(h.PaymentReference, e.referencia);
  }
  EXPECT_TRUE(Ui().uzenetek.empty());

  // Such a success is stored at the first call: no retry, no second request.
  Valasz(qvikKorpusz("szokozok.json"));
  EXPECT_TRUE(QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), QStringLiteral("SZ-2026/7"), QStringLiteral("42"),
                                           100, szamla, false));
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(Szamla("PAYMENTREFERENCE"), QStringLiteral("REF-SZ1"));
  EXPECT_EQ(Szamla("PAYMENTURL"), QStringLiteral("https://pay.example/r/REF-SZ1"));
}
