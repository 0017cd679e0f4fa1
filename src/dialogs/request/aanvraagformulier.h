#pragma once
// The request for a cable quotation: the form's state, its opening and OK, the completeness questions,
// the request text that the e-mail and the printout share, the e-mail link and the printout.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// What the form shows, control by control; the records are the form's working copies.
struct AanvraagVenster {
  lijst1 circuit;
  lijst2 kabel;
  lijst5 veiligheid;

  // Calculation data: recomputed at each opening, never stored.
  QString E_doorsnede, L_doorsnede2, E_parallel, E_enkeladerig, E_lengteafstand, E_lengtetotaal, E_Unet,
      L_Unet2;
  QString L_lengteafstand2 = QStringLiteral("m   "), L_lengtetotaal2 = QStringLiteral("m    ");
  bool L_Unet2_vet = false;
  QString E_materiaalgeleider, E_materiaalisolatie, E_materiaalafscherming, E_flexibel, E_brand_en_rookklasse;
  bool afscherming_accent = false;  // the screen field shows the type's screen material
  bool mantel_uit_kabeltype = false;
  bool CB_millikencompensatie = false, CB_is_fb = false;
  int RG_is_fb = -1;

  // The environment lists: the index of the selected item (-1 none).
  int CbB_UV = 0, CbB_water = 0, CbB_indegrond = 0, CbB_Chemisch = 0, CbB_mechbelasting = 0, CbB_trilling = 0,
      CbB_dieren = 0, CbB_buigstraal = 0;
  QString E_chemischestoffen, E_materiaalarmering, E_materiaalmantel;
  bool CB_is_tbv_motor = false, CB_is_tbv_instrument = false, schermvakken_zichtbaar = false;
  QString E_kleurfasen, E_kleurnul, E_kleuraarde, E_kleurschakel, E_kleurmantel;
  QString E_leverdatum, E_leveradres, E_nadereinfo1, E_nadereinfo2;
  QString E_uwnaam, E_uwemail, E_uwtel, E_leverancier;
  std::array<QString, 7> E_leverancier_n;  // 1 to 6
  std::array<bool, 7> CB_leverancier_n{};  // 1 to 6
  bool P_leverancier_zichtbaar = false;

  QStringList Memo1;  // the request text of the last e-mail command
  QString focus;      // the field a "Nee" to a completeness question sends the user to
};
extern AanvraagVenster aanvraag_venster;

// The form. `toon` shows it modally on `v` and gives 1 for OK, 2 otherwise; `zet_focus` puts the cursor in a
// field while it is open.
class AanvraagScherm {
 public:
  virtual ~AanvraagScherm() = default;
  virtual int toon(AanvraagVenster& v) = 0;
};
void installeer_aanvraag_scherm(AanvraagScherm* scherm);

// Opens the request form for the cable; OK copies the form's cable record back into `kabel`.
void edit_aanvraagformulier(lijst1 circuit, lijst2& kabel, lijst5 veiligheid);

// The opening steps that fill the state from the records, the cable-type table and the settings.
void vul_aanvraag_venster(AanvraagVenster& v, const lijst1& circuit, const lijst2& kabel,
                          const lijst5& veiligheid);
// OK: the entries into the working cable record and the settings.
void aanvraag_B_closeClick(AanvraagVenster& v);
// Ticking supplier k (1 to 6) clears the other ticks and takes its address.
void aanvraag_CB_leverancierClick(AanvraagVenster& v, int k);
void zet_leverancier_vinkjes(AanvraagVenster& v, int k);
void aanvraag_Button1Click(AanvraagVenster& v);

// The text of item `index` of list `control` in the current language (empty for none).
QString aanvraag_lijsttekst(const QString& control, int index);

// Asks what looks incomplete; 0 when the request may go out, else the code of the question the user
// answered "Nee" (v.focus then names the field).
int check_aanvraag_volledig(AanvraagVenster& v);

// One line of the request text: its number in the request, its label and its value.
struct Aanvraagregel {
  QString nr;
  QString label;
  QString waarde;
};
// The request lines whose conditions hold, in the current language.
std::vector<Aanvraagregel> aanvraag_regels(const AanvraagVenster& v);

// The e-mail link: every part percent-encoded, so that no field can add a header to the message.
QString aanvraag_mailto(const AanvraagVenster& v);
// B_emailClick: questions, request text into Memo1, the link to the shell.
void aanvraag_B_emailClick(AanvraagVenster& v);

// The printed lines of the body (label columns) and the print command.
QStringList aanvraag_printregels(const AanvraagVenster& v);
void aanvraag_B_printClick(AanvraagVenster& v);
