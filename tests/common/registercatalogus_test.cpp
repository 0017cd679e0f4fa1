#include "common/registercatalogus.h"

#include <gtest/gtest.h>

#include <QFile>

#include "common/instellingen.h"
#include "common/register.h"

namespace {

TEST(Registercatalogus, NamesAreFoundInAnyCaseAndSeriesOnlyWithinTheirBounds) {
  EXPECT_EQ(catalogus_naam(QStringLiteral("voltage_ls")), QStringLiteral("Voltage_LS"));
  EXPECT_EQ(catalogus_naam(QStringLiteral("FAVO_KABEL_40")), QStringLiteral("favo_kabel_40"));
  EXPECT_EQ(catalogus_naam(QStringLiteral("aanvraagformulier_leverancier")),
            QStringLiteral("aanvraagformulier_leverancier"));
  EXPECT_EQ(catalogus_naam(QStringLiteral("aanvraagformulier_leverancier6")),
            QStringLiteral("aanvraagformulier_leverancier6"));
  for (const char* onbekend :
       {"favo_kabel_41", "favo_kabel_0", "favo_kabel_01", "favo_kabel_", "menu_path_20",
        "aanvraagformulier_leverancier7", "Voltage_LSX", "", "HKEY_CURRENT_USER"})
    EXPECT_EQ(zoek_registerwaarde(QLatin1String(onbekend)), nullptr) << onbekend;
}

TEST(Registercatalogus, EachValueHasTheFormOfItsSetting) {
  const struct {
    const char* naam;
    const char* tekst;
    bool geldig;
  } gevallen[] = {
      {"kabel_parallel_max", "3", true},
      {"kabel_parallel_max", "30", true},
      {"kabel_parallel_max", "2", false},
      {"kabel_parallel_max", "31", false},
      {"kabel_parallel_max", "5.5", false},
      {"country", "99", true},
      {"country", "7", false},
      {"gradenCF", "TrUe", true},
      {"gradenCF", "ja", false},
      {"updatemelden", "nee", true},
      {"updatemelden", "Nee", false},
      {"ACDC", "DC", true},
      {"ACDC", "dc", false},
      {"logo_hor_scale", "0,25", true},
      {"logo_hor_scale", "1.5", false},
      {"prijs_kg_cu", "-1", false},
      {"prijs_kg_cu", "1e300", false},
      {"prijs_kg_cu", "0", true},
      {"prijs_kg_cu", "-0.0005", false},
      {"prijs_kg_cu", "0.001", true},
      {"kwh_tarief", "0,25", true},
      {"prijskorting", "-100", true},
      {"prijskorting", "101", false},
      {"cvsseperator", "TAB", true},
      {"cvsseperator", ";", true},
      {"cvsseperator", ";;", false},
      {"language", "5", true},
      {"language", "99", false},
      {"printerletterfont", "courier new", true},
      {"printerletterfont", "x\ny", false},
      {"mydocs_alternatief_path", "", true},
      {"update_versielijst_adres", "https://updates.example/versies.txt", true},
      {"update_versielijst_adres", "http://updates.example/versies.txt", false},
      {"update_versielijst_adres", "http://127.0.0.1:8080/v.txt", true},
      {"update_versielijst_adres", "https://gebruiker:geheim@updates.example/v.txt", false},
      {"update_versielijst_adres", "file:///etc/passwd", false},
      {"onbekende_naam", "1", false},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(is_geldige_registerwaarde(QLatin1String(g.naam), QString::fromUtf8(g.tekst)), g.geldig)
        << g.naam << " = " << g.tekst;
}

TEST(Registercatalogus, BackupListHoldsTheSettingsThenFortyDevicesAndFortyCables) {
  const QStringList namen = geef_backup_namen();
  ASSERT_EQ(namen.size(), 128);  // 1 + 2 x 128 = 257 lines in the file
  EXPECT_EQ(namen.first(), QStringLiteral("logo_hor_pos"));
  EXPECT_EQ(namen[47], QStringLiteral("kabel_parallel_max"));
  EXPECT_EQ(namen[48], QStringLiteral("favo_veiligheid_1"));
  EXPECT_EQ(namen.last(), QStringLiteral("favo_kabel_40"));
  for (const QString& n : namen) EXPECT_EQ(catalogus_naam(n), n) << n.toStdString();

  const QStringList gecombineerd = geef_backup_namen(true);
  ASSERT_EQ(gecombineerd.size(), 129);
  EXPECT_EQ(gecombineerd[39], QStringLiteral("favo_kabel_1"));
  EXPECT_EQ(gecombineerd[38], QStringLiteral("mydocs_alternatief_path"));
  EXPECT_EQ(gecombineerd.count(QStringLiteral("favo_kabel_1")), 2);

  // The update addresses are settings a backup file must never reach.
  EXPECT_FALSE(is_backup_waarde(QStringLiteral("update_versielijst_adres")));
  EXPECT_FALSE(is_backup_waarde(QStringLiteral("menu_path_1")));
  EXPECT_TRUE(is_backup_waarde(QStringLiteral("VOLTAGE_ls")));
}

TEST(Registercatalogus, ADamagedStoredValueReadsAsAbsent) {
  const auto wis = [] {
    registry_synchroniseer();
    QFile::remove(registry_map() + QStringLiteral("/ampora.ini"));
  };
  wis();
  schrijf_registry_string(registersleutel, QStringLiteral("kabel_parallel_max"), QStringLiteral("500"));
  EXPECT_TRUE(lees_geldige_registry_string(QStringLiteral("kabel_parallel_max")).isEmpty());
  schrijf_registry_string(registersleutel, QStringLiteral("kabel_parallel_max"), QStringLiteral("12"));
  EXPECT_EQ(lees_geldige_registry_string(QStringLiteral("Kabel_Parallel_Max")), QStringLiteral("12"));
  wis();
}

}  // namespace
