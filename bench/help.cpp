#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "help/tovuhelp.h"
#include "eigen_instellingen.h"
#include "stille_diensten.h"

namespace {
// No windows and no desktop: the help viewer's own work is measured, from reading the help file
// to the filled window state.
void omgeving() {
  static StillePresenter presenter;
  static StillePlatform platform;
  static EigenInstellingen instellingen;
  installeer_presenter(&presenter);
  installeer_platform(&platform);
  QString data = qEnvironmentVariable("AMPORA_DATA_DIR");
  if (data.isEmpty())
    data = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
  helpmap = data + QStringLiteral("/Help");
  schermfactor = 1.0;
  taal_index = 1;
  init_helpform();
}

// F1 on a control whose item is near the end of the file, with two pictures and related topics.
void BM_F1_help_gevuld(benchmark::State& state) {
  omgeving();
  for (auto _ : state) {
    wis_helpinfo();
    helpinfo.item_tag = QStringLiteral("tovuprinterlogo.B_reset");
    helpinfo.image_filenaam[1] = QStringLiteral("Legwijzen-en.png");
    helpinfo.image_filenaam[2] = QStringLiteral("TN-CS.png");
    for (int n = 1; n <= 40; ++n) {
      helpinfo.zie_ook[n].visible = QStringLiteral("topic %1").arg(n);
      helpinfo.zie_ook[n].link = QStringLiteral("general.normen");
    }
    toon_help(helptoets_f1);
    benchmark::DoNotOptimize(tovuhelp_form.Memo1.size());
  }
}
BENCHMARK(BM_F1_help_gevuld)->Unit(benchmark::kMillisecond);

// One search step over all help items, for a word that stands only at the very end.
void BM_zoeken_hele_helptekst(benchmark::State& state) {
  omgeving();
  helpinfo.item_tag = QStringLiteral("waitforall");
  help_B_allesClick();
  tovuhelp_form.Memo1 << QStringLiteral("zzzeinde");
  tovuhelp_form.CbB_zoek_Text = QStringLiteral("ZZZEINDE");
  tovuhelp_form.CbB_zoek_Visible = true;
  for (auto _ : state) {
    help_B_zoekClick();
    benchmark::DoNotOptimize(tovuhelp_form.SelStart);
  }
}
BENCHMARK(BM_zoeken_hele_helptekst)->Unit(benchmark::kMillisecond);
}  // namespace
