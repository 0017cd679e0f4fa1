#include "report/printerinfo_teksten.h"

namespace {

// The file-name hint, shown by its label and its button.
constexpr const char16_t* hint_bestandsnaam_nl =
    u" Druk op deze knop waarop vervolgens Ampora een bestandsnaam samensteld aan de hand van de "
    u"opgeslagen berekening \r Handig bij afdrukken naar een PDF printer.\r Zodra om de bestandsnaam "
    u"wordt gevraagd gebruikt u Ctrl+A gevolgd door Ctrl+V ";
constexpr const char16_t* hint_bestandsnaam_en =
    u" Press this button and Ampora composes a file name from the saved calculation \r Useful when "
    u"printing to a PDF printer.\r When the file name is asked for, press Ctrl+A followed by Ctrl+V ";
constexpr const char16_t* hint_bestandsnaam_de =
    u" Drücken Sie diese Taste, dann stellt Ampora einen Dateinamen aus der gespeicherten Berechnung "
    u"zusammen \r Praktisch beim Drucken auf einen PDF-Drucker.\r Sobald nach dem Dateinamen gefragt "
    u"wird, drücken Sie Strg+A gefolgt von Strg+V ";

constexpr PrinterinfoSchermtekst rijen[] = {
    {"B_tagname_is_filename", "Caption",
     {u"File naam --> Omschrijving", u"File name --> Description", u"Dateiname --> Beschreibung"}},
    {"B_filename_is_tagname", "Caption",
     {u"Omschrijving --> File naam", u"Description --> File name", u"Beschreibung --> Dateiname"}},
    {"B_clipboard_is_tagname", "Caption",
     {u"Omschrijving --> Klembord", u"Description --> Clipboard", u"Beschreibung --> Zwischenablage"}},
    {"L_omschrijving", "Caption", {u"Omschrijving/Tagnaam", u"Description/Tagname", u"Beschreibung/Tagname"}},
    {"B_today", "Caption", {u"vandaag", u"Today", u"Heute"}},
    {"L_projectnaam", "Caption", {u"Projektnaam", u"Projectname", u"Projektbezeichnung"}},
    {"L_projectnr", "Caption", {u"Projektnummer", u"Projectnumber", u"Projektnummer"}},
    {"L_engineer", "Caption", {u"Engineer", u"Engineer", u"Erstellt von"}},
    {"L_checked", "Caption", {u"Gecontroleerd door", u"Checked by", u"Geprüft von"}},
    {"L_tagnr", "Caption", {u"Tagnr", u"Tagnr", u"Tagnr"}},
    {"L_kastnaam", "Caption", {u"Schakelkast", u"Switchboard", u"Schaltschrank"}},
    {"L_includetoelichting1", "Caption",
     {u"Inclusief toelichting 1", u"Including annotation 1", u"Inklusive Notiz 1"}},
    {"L_includetoelichting2", "Caption",
     {u"Inclusief toelichting 2", u"Including annotation 2", u"Inklusive Notiz 2"}},
    {"L_includecalc_info", "Caption", {u"Inclusief Kosten", u"Including costs", u"Inklusive Kosten"}},
    {"L_include_omschr", "Caption",
     {u"Inclusief omschrijvingen", u"Including descriptions", u"Inklusive Beschreibungen"}},
    {"L_knoplogoaanpassen", "Caption", {u"Logo aanpassen", u"Logo adjust", u"Logo anpassen"}},
    {"B_knoplogoaanpassen", "Caption", {u"Logo", u"Logo", u"Logo"}},
    {"L_printertaal", "Caption", {u"Taal bij het afdrukken", u"Printer language", u"Sprache beim Ausdrucken"}},
    {"L_filename2clipboard", "Caption",
     {u"Bestandsnaam tbv pdf printer:", u"Get filename for pdf printer:", u"Dateiname für pdf Drucker:"}},
    {"L_filename2clipboard", "Hint", {hint_bestandsnaam_nl, hint_bestandsnaam_en, hint_bestandsnaam_de}},
    {"B_filename2clipboard", "Caption",
     {u"&File naam+pad --> Klembord", u"&File name+path --> Clipboard", u"&Dateiname+Pad --> Zwischenablage"}},
    {"B_filename2clipboard", "Hint", {hint_bestandsnaam_nl, hint_bestandsnaam_en, hint_bestandsnaam_de}},
    {"CB_printer2pdf_incl_ext", "Caption",
     {u"filename incl. extensie .pdf", u"filename incl. extension .pdf", u"Dateiname inkl. Extension .pdf"}},
    {"CB_printer2pdf_incl_ext", "Hint",
     {u" Sommige PDF printers hebben 'pdf' als extensie nodig, sommige niet. ",
      u" Some PDF printers require 'pdf' as an extension, some do not. ",
      u" Einige PDF-Drucker benötigen 'pdf' als Erweiterung, andere nicht. "}},
    {"CB_printer2pdf_meteenopenen", "Caption",
     {u"PDF na aanmaken meteen openen", u"Open PDF immediately after creation",
      u"PDF sofort nach Erstellung öffnen"}},
    {"CB_printer2pdf_meteenopenen", "Hint",
     {u" Let op dat Ampora in de achtergrond een eventuele bestaande PDF bestand verwijderd alvorens de "
      u"nieuwe PDF aan te maken. ",
      u" Note that Ampora deletes the existing PDF file in the background before creating the new PDF. ",
      u" Beachten Sie, dass Ampora eine vorhandene PDF-Datei im Hintergrund löscht, bevor die neue "
      u"PDF-Datei erstellt wird. "}},
    {"RG_includetoelichting1", "Items", {u"ja\nnee", u"yes\nno", u"ja\nnein"}},
    {"RG_includetoelichting1", "ItemIndex", {u"1", u"1", u"1"}},
    {"RG_includetoelichting2", "Items", {u"ja\nnee", u"yes\nno", u"ja\nnein"}},
    {"RG_includetoelichting2", "ItemIndex", {u"1", u"1", u"1"}},
    {"RG_includecalc_info", "Items", {u"ja\nnee", u"yes\nno", u"ja\nnein"}},
    {"RG_includecalc_info", "ItemIndex", {u"1", u"1", u"1"}},
    {"B_back", "Caption", {u"&Stop", u"&Stop", u"&Zurück"}},
    {"B_next", "Caption", {u"&Volgende >", u"&Next >", u"&Weiter >"}},
};

}  // namespace

std::span<const PrinterinfoSchermtekst> printerinfo_schermteksten() {
  return rijen;
}

QString printerinfo_schermtekst(const PrinterinfoSchermtekst& rij, int taal) {
  const char16_t* t = rij.tekst[(taal >= 0 && taal <= 2) ? taal : 1];
  return t ? QString::fromUtf16(t) : QString();
}
