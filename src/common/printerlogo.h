#pragma once
// The user's logo on printouts: its settings in the registry, the settings form and its test page.
#include <QString>
#include <array>

// Company name of the user, printed on the test page, in the report header and on the request.
extern QString bedrijfsnaam;

// The logo settings as the form shows them: numbers as typed, check boxes, file name.
struct LogoInstellingen {
  QString hor_pos, ver_pos, hor_scale, ver_scale, hor_land_pos;
  bool repeatlogo = false;
  bool emptylines = false;
  QString bestandsnaam;
};

// The registry value "logo_filename", or Logo.jpg in the program folder when it is empty.
QString opvragen_logo_bestandsnaam();
QString standaard_logo_bestandsnaam();

LogoInstellingen laad_logo_instellingen();
void bewaar_logo_instellingen(const LogoInstellingen& instellingen);
void reset_logo_instellingen();

// Shows the size note and the printer-logo form; `liggend` shows the landscape row.
void edit_printerlogo(bool liggend);

// Captions of the form in the screen language, printed beside the values on the test page.
struct LogoTestTeksten {
  std::array<QString, 5> rij;  // horizontal, vertical position, scales, landscape position
  QString repeatlogo, emptylines, bestandsnaam;
};

// Prints the test page of the logo settings on the current printer (the caller has checked that
// the file is readable and the user confirmed the print dialog). False when the job did not start.
bool print_logo_testpagina(const LogoInstellingen& instellingen, const LogoTestTeksten& teksten);
