#pragma once
// Small fixtures of the protective-side tests: catalogue entries made on the spot, the program folder
// pointed at the data of the source tree or at a folder of the test's own, and the globals restored.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "engine/karakteristiek_bestand.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "test_omgeving.h"

// Catalogue entries above the ones the data files fill.
constexpr int test_type = 1990;
constexpr int test_type_2 = 1991;

inline void zet_type(int volgnr, int soort, const QString& links = QString(),
                     const QString& rechts = QString()) {
  veiligheidstypen.soort[volgnr] = soort;
  veiligheidstypen.filename_l[volgnr] = links;
  veiligheidstypen.filename_r[volgnr] = rechts;
  veiligheidstypen.magnetisch[volgnr] = 0;
  veiligheidstypen.vaste_waarde[volgnr] = 0;
  veiligheidstypen.thermisch[volgnr] = 0;
  veiligheidstypen.aardlek[volgnr] = 0;
  veiligheidstypen.calibratietemp_veiligheid[volgnr] = 30;
  veiligheidstypen.serienr[volgnr] = 900000 + volgnr;
  for (auto& o : veiligheidstypen.omschr[volgnr]) o = QStringLiteral("testtype");
}

// The engine constants the defaults file would give.
inline void zet_engine_constanten() {
  veiligheid_parallel_max = 10;
  frequentie_min = 45;
  frequentie_max = 65;
  dc_factor_1 = dc_factor_2 = dc_factor_3 = 1.0;
  temperatuurfactor_beveiliging_b = 1.0;
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
}

inline lijst5 apparaat(int volgnr, double zekering) {
  zet_engine_constanten();
  lijst5 v;
  v.veiligheidtype_volgnr = volgnr;
  v.veiligheidtype_serienr = veiligheidstypen.serienr[volgnr];
  v.zekering = zekering;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  v.magnetische_instelling = 1000;
  v.temp_panel = 99;
  v.tijd_magn_vanaf = 0.01;
  v.tijd_thermisch_vanaf = 25;
  v.stepup.overzet = 1;
  return v;
}

inline lijst1 circuit_400V(double Ib = 10) {
  lijst1 c;
  c.Unet = 400;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.freq = 50;
  c.nom_stroom = Ib;
  c.cosphi = 0.9;
  c.stelsel = 1;
  c.keuze_kortsluitvermogen_voeding = 1;
  return c;
}

// Points the program folder at a folder of the test with its own characteristic files.
class EigenProgrammamap {
 public:
  EigenProgrammamap() : oud_(programmamap) {
    QDir(map_.path()).mkpath(QStringLiteral("Protectiontypes"));
    programmamap = map_.path();
    wis_karakteristiek_bestanden();
  }
  ~EigenProgrammamap() {
    programmamap = oud_;
    wis_karakteristiek_bestanden();
  }
  void schrijf(const QString& naam, const QByteArray& inhoud) {
    QFile f(map_.path() + QStringLiteral("/Protectiontypes/") + naam);
    f.open(QIODevice::WriteOnly);
    f.write(inhoud);
  }

 private:
  QTemporaryDir map_;
  QString oud_;
};

// Points the program folder at the data of the source tree.
class DataProgrammamap {
 public:
  DataProgrammamap() : oud_(programmamap) {
    programmamap = test_data_map();
    wis_karakteristiek_bestanden();
  }
  ~DataProgrammamap() {
    programmamap = oud_;
    wis_karakteristiek_bestanden();
  }

 private:
  QString oud_;
};
