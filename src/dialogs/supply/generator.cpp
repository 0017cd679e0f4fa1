#include "dialogs/supply/generator.h"

#include "common/getallen.h"
#include "common/melding.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "engine/generator_impedantie.h"
#include "helpers/omrekeningen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/referentie_hulp.h"

GeneratorVenster generator_venster;
lijst1 generatorform_circuit;
lijst2 generatorform_kabel;
lijst5 generatorform_veiligheid;
double generatorform_xd_procent = 0;
int generatorform_invoerveld = 0;

namespace {

GeneratorScherm* het_scherm = nullptr;

bool lees_getal(const QString& tekst, double& waarde) {
  double x = 0;
  if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x)) return false;
  waarde = x;
  return true;
}

void bereken_impedantie() {
  generatorform_invoerveld = 0;
  bereken_generator_impedantie(0, 0, QString(), generatorform_circuit, generatorform_veiligheid);
}

// A notice with "niet meer tonen" as second button, which switches it off for good.
void meld_tenzij_uit(int& vlag, const QString& nl1, const QString& nl2, const QString& en1, const QString& en2) {
  if (vlag != 0) return;
  if (toon_melding(melding_info, QString(), nl1, nl2, en1, en2, en1, en2, QStringLiteral("OK"),
                   QStringLiteral("niet meer tonen")) == melding_knop2)
    vlag = 1;
}

}  // namespace

void installeer_generator_scherm(GeneratorScherm* scherm) {
  het_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_generator"), scherm != nullptr);
}

void toon_generator_vermogen() {
  const lijst1& c = generatorform_circuit;
  if (c.cosphi <= 0.0001) return;
  generator_venster.E_kva = formatteer_waarde(c.kW / c.cosphi, false, false, 0, 1);
  generator_venster.E_cosphi = formatteer_waarde(c.cosphi, false, false, 0, 1);
}

void toon_generator_impedantie() {
  lijst1& c = generatorform_circuit;
  GeneratorVenster& v = generator_venster;
  v.CB_generatorXd_door_programma_berekend = c.generatorXd_door_programma_berekend;
  if (c.generatorXd_door_programma_berekend) {
    c.nom_stroom = bereken_stroom(c.kW * 1000.0, c.Unet, c.cosphi, c.fasen_is_3, c.acdc_is_ac, false, 2839);
    c.aanloopstroom = 0;
  }
  if (generatorform_invoerveld != 1) v.E_Xd_ohm = formatteer_getal_auto(c.generatorXd, 0, 1);
  if (generatorform_invoerveld != 2 && c.cosphi > 0.0001) {
    generatorform_xd_procent = bereken_xd_procent(c.Unet, c.kW / c.cosphi, c.generatorXd);
    v.E_xd_percentage = formatteer_waarde(generatorform_xd_procent, false, false, 0, 1);
  }
}

void edit_generator(int deelnummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid, int links, int boven) {
  if (!het_scherm) return;
  generatorform_circuit = circuit;
  generatorform_kabel = kabel;
  generatorform_veiligheid = veiligheid;
  generatorform_invoerveld = 0;
  GeneratorVenster& v = generator_venster;
  toon_generator_vermogen();
  toon_generator_impedantie();
  v.P_power_kleur = geef_invulform_kleur(0, 1);
  v.L_omschrijving.clear();
  if (deelnummer != 0) {
    const QString n = QString::number(deelnummer);
    if (taal_index == 0) v.L_omschrijving = QStringLiteral("Generator ") + n + QStringLiteral(" eigenschappen");
    if (taal_index == 1) v.L_omschrijving = QStringLiteral("Generator ") + n + QStringLiteral(" properties");
    if (taal_index == 2) v.L_omschrijving = QStringLiteral("Generator ") + n + QStringLiteral(" Eigenschaften ");
  }
  v.links = links;
  v.boven = boven;
  const int resultaat = het_scherm->toon(v);
  if (generatorform_circuit.generatorXd_door_programma_berekend)
    meld_tenzij_uit(getoond_melding_034,
                    QStringLiteral("U heeft ingesteld dat het programma de generatorkortsluitstroomsterkte zelf "
                                   "bepaald. Hij doet dat middels zijn 'aanloopstroom'."),
                    QStringLiteral("Deze 'Aanloopstroom' kunt aanpassen in het veld [Aanloopstroom]."),
                    QStringLiteral("You have set that the program estimates the generator short circuit current "
                                   "strength. It does that by means of it's 'starting current'."),
                    QStringLiteral("This 'Starting current' can be altered with the field [Starting current]."));
  if (resultaat == 1) {
    circuit = generatorform_circuit;
    kabel = generatorform_kabel;
    veiligheid = generatorform_veiligheid;
  }
  meld_tenzij_uit(getoond_tip_074,
                  QStringLiteral("Merk ook op dat een generator een kortsluitstroom kan leveren van -afhankelijk van "
                                 "de grootte- circa 6x I nominaal maximaal."),
                  QStringLiteral("Als de automaat magnetisch afschakelt bij 10x dan is het resultaat dat een "
                                 "kortsluiting niet wordt afgeschakeld, en u magnetisch in moet stellen op minder dan "
                                 "deze 6x en nog lager omdat de impedantie van de kabel erbij komt."),
                  QStringLiteral("Also note that a generator can supply a short-circuit current of -depending the "
                                 "size- about 6x I nominal maximum."),
                  QStringLiteral("If the circuit breaker switches off magnetically at 10x, the result is that a short "
                                 "circuit will not be disconnected, and you will have to set the magnetic setting to "
                                 "less than this 6x and even lower because the impedance of the cable is added."));
}

void generator_E_kvaChange() {
  lijst1& c = generatorform_circuit;
  double kva = 0;
  if (!lees_getal(generator_venster.E_kva, kva)) return;
  c.kW = kva * c.cosphi;
  bereken_impedantie();
  toon_generator_impedantie();
}

void generator_E_cosphiChange() {
  lijst1& c = generatorform_circuit;
  const double oud = c.cosphi;
  double nieuw = 0;
  if (!lees_getal(generator_venster.E_cosphi, nieuw) || nieuw <= 0.05 || oud <= 0.05) return;
  c.cosphi = nieuw;
  c.kW *= nieuw / oud;  // the apparent power stays as shown
  bereken_impedantie();
  toon_generator_impedantie();
}

void generator_E_Xd_ohmChange() {
  lijst1& c = generatorform_circuit;
  double Xd = 0;
  if (!lees_getal(generator_venster.E_Xd_ohm, Xd)) return;
  generatorform_invoerveld = 1;
  c.generatorXd = Xd;
  toon_generator_impedantie();
}

void generator_E_xd_percentageChange() {
  lijst1& c = generatorform_circuit;
  double xd = 0;
  if (!lees_getal(generator_venster.E_xd_percentage, xd) || c.cosphi <= 0.0001) return;
  generatorform_invoerveld = 2;
  generatorform_xd_procent = xd;
  c.generatorXd = bereken_Xd_ohm(c.Unet, c.kW / c.cosphi, xd);
  toon_generator_impedantie();
}

void generator_CB_generatorXd_door_programma_berekendClick() {
  generatorform_circuit.generatorXd_door_programma_berekend = generator_venster.CB_generatorXd_door_programma_berekend;
  bereken_impedantie();
  toon_generator_impedantie();
}
