#include "app/opstart.h"

#include "app/bestandscommandos.h"
#include "app/hoofdvenster.h"
#include "app/zoom.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "model/initialisatie.h"

void initialiseer_variabelen_zonder_wachten(const QString& kabeldef_naam, double fractie) {
  initialisatie_voortgang_zonder_wachten = true;
  initialiseer_variabelen(kabeldef_naam, fractie);
  initialisatie_voortgang_zonder_wachten = false;
}

void laad_defaults_en_motoren(double fractie) {
  do_nieuwe_berekening(false, true, fractie, true);
  roep(vensterkoppelingen.laad_motorlijst);
}

bool schermvraag_nodig(int breedte_px, int hoogte_px, double ppi) {
  return (breedte_px > 1800 && hoogte_px > 1000 && ppi > 100) || breedte_px < 1400 || hoogte_px < 1000;
}

void check_schermgrootte(int breedte_px, int hoogte_px, double ppi) {
  bool ok = false;
  zoomstap = lees_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren")).trimmed().toInt(&ok);
  if (!ok) zoomstap = 0;
  if (zoomstap != 0) {
    zet_zoom_bij_start();
    return;
  }
  if (schermvraag_nodig(breedte_px, hoogte_px, ppi)) {
    MeldingArgs m;
    m.soort = melding_waarschuwing;
    m.tekst[0] = {QStringLiteral("Uw beeldschermresolutie is kleiner dan dit programma voor is ontworpen. Ook kan het "
                                 "zijn dat in Windows-instellingen-Beeldscherm de schaal op bijvoorbeeld 125% is "
                                 "ingesteld."),
                  QStringLiteral("In dat laatste geval hersteld u die eventueel naar 100%, voor nu kiest u nu voor "
                                 "verkleinen.")};
    m.tekst[1] = {QStringLiteral("Your screen resolution is narrower then the program is designed for. It may also be "
                                 "the case that in Windows-Settings-Display the scale is set to, for example, 125%."),
                  QStringLiteral("In the latter case, you may restore it to 100%, but for now choose reduce)")};
    m.tekst[2] = {QStringLiteral("Ihr Bildschirmauflösung ist kleiner dann dieses Programm für entwurfen ist. Es ist "
                                 "auch möglich, dass in Windows-Einstellungen-Bildschirm die Skalierung auf z.B. 125 % "
                                 "eingestellt ist."),
                  QStringLiteral("Im letzteren Fall können Sie ihn auf 100% wiederherstellen, im Moment wählen Sie "
                                 "reduzieren.")};
    m.knop[0] = {QStringLiteral("Inzoomen + &vastleggen"), QStringLiteral("Annuleren"), QString()};
    m.knop[1] = {QStringLiteral("Zoom + &remember"), QString(), QString()};
    m.knop[2] = {QStringLiteral("&Zoom + &festlegen"), QString(), QString()};
    m.focus = 1;
    if (toon_melding(m) == melding_knop1) {
      zoomstap = ppi > 130 ? -2 : -1;
      schrijf_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren"), QString::number(zoomstap));
    }
  }
  zet_zoom_bij_start();
}

void zet_bedrijfsnaam() {
  bedrijfsnaam = lees_registry_string(registersleutel, QStringLiteral("bedrijfsnaam"));
}
