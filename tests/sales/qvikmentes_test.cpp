// The QVik request that follows the save of a payment request, through a
// script standing in for the companion.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/qvik.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "tests/sales/szolgteszt.h"

namespace {

// Gives each test its own program directory holding a shell script at SSL/cbcomm and a canned JSON
// reply. The base SetUp runs first, then the settings and files are written, and ProgramUtvonal is
// pointed there last, so a save runs the script. A test sees the outcome in two places: the marker
// file the script leaves and the columns stored in dijbekero.
class QvikMentes : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    ASSERT_TRUE(naplo.isValid() && tmp.isValid());
    // Both directories were created with the fixture object, so neither lies inside this one.
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("QVik"),
               QStringLiteral("https://relay.invalid/"));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("QVIK Payment TID"), QStringLiteral("QV-PARTNER-1")));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("QVIK Payment SECRET"),
                            CegTitokElrejtes(QvikTitokKulcs, QStringLiteral("titok")).ertek));
    // The companion records that it was called and answers with a request.
    const QString ssl = naplo.filePath(QStringLiteral("SSL"));
    ASSERT_TRUE(QDir().mkpath(ssl));
    QFile valasz(naplo.filePath(QStringLiteral("valasz")));
    ASSERT_TRUE(valasz.open(QIODevice::WriteOnly));
    // The slashes are escaped as JSON allows; the test expects the link with plain ones, so the
    // reply has to be parsed, not cut out as text.
    valasz.write(
        R"j({"success":true,"status":"RECEIVED","paymentReference":"REF123","paymentUrl":"https:\/\/pay.example\/r\/REF123"})j");
    valasz.close();
    QFile f(ssl + QStringLiteral("/cbcomm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The third argument loses its "file:" prefix and the reply lands beside the request:
    // file:/t/a.xml gives /t/a-ok.xml. The marker is touched before the copy, so it shows the call
    // even if copying fails.
    f.write(QStringLiteral("#!/bin/sh\nf=\"${3#file:}\"\ntouch '%1/hivva'\n"
                           "cp '%1/valasz' \"$(dirname \"$f\")/$(basename \"$f\" .xml)-ok.xml\"\nexit 0\n")
                .arg(naplo.path())
                .toUtf8());
    // Without the execute bit the script could not be started. Its file closes when SetUp returns,
    // before a test body saves.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Foablak().ProgramUtvonal = naplo.path();
  }
  void TearDown() override {
    // The variable belongs to the whole process and would outlive the directory it names.
    qunsetenv("TMPDIR");
    SzolgTeszt::TearDown();
  }
  // Removing the marker both answers and resets: true only if the script ran since the last call,
  // so a second call in a row gives false.
  bool hivva() { return QFile::remove(naplo.filePath(QStringLiteral("hivva"))); }

  QTemporaryDir naplo;
  QTemporaryDir tmp;
};

}  // namespace

// A forint request with a QVik method and a gross above 0 gets its
// reference and link after saving; a zero total, another method or another
// currency gets none.
TEST_F(QvikMentes, ForintRequestWithQvikMethodGetsItsPaymentLink) {
  const struct {
    int fizmod;
    const char* deviza;
    double ar;
    // The first case is the one that qualifies; each of the others changes a single field of it.
    bool kerelem;
  } esetek[] = {{3, "HUF", 100, true}, {3, "HUF", 0, false}, {1, "HUF", 100, false}, {3, "EUR", 100, false}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::to_string(e.fizmod) + e.deviza + std::to_string(e.ar));
    TSzolgBizonylat b = Uj(DijbekeroFajta(), {{1, 1, e.ar}});
    SzolgFejIras(DijbekeroFajta(), QStringLiteral("FIZMODKOD"), e.fizmod);
    SzolgFejIras(DijbekeroFajta(), QStringLiteral("DEVIZANEM"), QString::fromLatin1(e.deviza));
    SzolgEsedekessegAllitas(DijbekeroFajta());
    ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hivva(), e.kerelem);
    // A null column also reads as an empty string here, so null and empty both pass as no
    // reference.
    EXPECT_EQ(Ertek(QStringLiteral("select paymentreference from dijbekero where id = ?"), {b.MentettID}).toString(),
              e.kerelem ? QStringLiteral("REF123") : QString());
    EXPECT_EQ(Ertek(QStringLiteral("select paymenturl from dijbekero where id = ?"), {b.MentettID}).toString(),
              e.kerelem ? QStringLiteral("https://pay.example/r/REF123") : QString());
  }
}
