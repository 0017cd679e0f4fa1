#pragma once
// The help viewer: the text of one help item with up to six pictures, its related topics, Back,
// search, all items, abbreviations and the text font. The core decides what the window shows; the
// window itself (src/ui) mirrors this state and passes its clicks back here.
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

#include "common/schermmaat.h"
#include "help/helpinfo.h"

// One picture slot of the picture column, in screen pixels.
struct HelpBeeld {
  bool Visible = false;
  int Left = 11, Top = 0, Width = 252, Height = 109;
};

// Which control should hold the keyboard focus after a handler ran.
enum class HelpFocus { geen, memo, zoekvak, zoekknop };

struct HelpVenster {
  QString Caption = QStringLiteral("Help");
  bool Visible = false;  // shown (modally) right now

  // The text, one entry per line; shown as plain text, never interpreted.
  QStringList Memo1;
  bool Memo1_Visible = true;
  bool P_kantlijnmarge_Visible = true;
  int SelStart = 0, SelLength = 0;  // selection in the joined text (lines joined by one character)
  HelpFocus focus = HelpFocus::geen;

  bool B_terug_Visible = false;
  bool B_zie_ook_Visible = false;
  bool B_alles_Visible = true;
  bool B_Abbreviations_Visible = true;
  bool CbB_zoek_Visible = false;
  bool B_zoeknext_Visible = false;
  bool L_terinfo_klikken_op_plaatjes_Visible = false;

  // The search row, in design pixels (the window scales them).
  QString CbB_zoek_Text;
  int CbB_zoek_Color = kleur_lichtgeel;
  int CbB_zoek_Width = 167, CbB_zoek_Left = 340;
  int B_zoek_Left = 512, B_zoek_Width = 63;  // designed left: help_zoekknop_links
  int B_zoeknext_Left = 580;

  // Text font.
  QStringList CbB_font_Items;
  int CbB_font_ItemIndex = 0;
  QString font_naam = QStringLiteral("Times New Roman");
  int font_grootte = 13;
  bool L_fontsize_Visible = false;

  // Window and picture column, screen pixels.
  int Left = 1, Top = 0, Width = 1266, Height = 804;
  int P_panel_image_Width = 272;
  std::array<HelpBeeld, help_max_plaatjes + 1> Image;  // [1..6]
};

// The related-topics picker.
struct HelpZieOokVenster {
  QStringList ListBox1;  // one blank and the caption per set related topic
  bool ListBox1_Visible = true;
  int font_grootte = 11;
  int Left = 0, Top = 0, Height = 554, ListBox1_Height = 494;
  int rijen = 0;  // visible rows
};

extern HelpVenster tovuhelp_form;
extern HelpZieOokVenster tovuhelpzieook_form;
extern int help_teller;  // notices shown once per initialisation by the cable and device dialogs

// The window on screen. The program installs the Qt one; without one nothing is shown.
class HelpWeergave {
 public:
  virtual ~HelpWeergave() = default;
  // Shows the help window modally; returns when the user closed it.
  virtual void toon_modaal() {}
  // Shows the changed state of the open window.
  virtual void bijwerken() {}
  // Shows the picker modally; the chosen line (0 first) or -1.
  virtual int kies_zie_ook() { return -1; }
  virtual QSize schermgrootte() { return {1920, 1080}; }
  // Shows the information notice (infotekst_al_form) modally; the result of its one button.
  virtual int toon_infotekst() { return 1; }
  // Screen top of the See-also button: the picker opens above it.
  virtual int zie_ook_knop_boven() { return tovuhelp_form.Top + tovuhelp_form.Height - schaal(36); }
};
HelpWeergave& helpweergave();
void installeer_helpweergave(HelpWeergave* w);  // nullptr: none

constexpr int help_zoekknop_links = 512;  // designed left of the Search button
constexpr int help_min_fontgrootte = 6;
constexpr int help_max_fontgrootte = 40;

// Set-up of the window: widths, counters, font list and font from the settings. At start-up,
// after a zoom change and at every language switch.
void init_helpform();
void verberg_helpplaatjes();

// F1: shows the help item of helpinfo.item_tag; the window opens or is updated in place.
void toon_help(int toets);

// Handlers of the window.
void help_B_terugClick();
void help_ImageClick(int k);
void help_CbB_fontChange(int index);
void help_SPIN_fontsizeUpClick();
void help_SPIN_fontsizeDownClick();
// Keys of the help window (virtual key codes; `ctrl_alleen`: Ctrl without Shift or Alt). Search keys
// run here; what only the window can do comes back as the action.
enum class HelpToetsActie { geen, alles_selecteren, sluit_plaatje, sluit_venster };
HelpToetsActie help_FormKeyDown(int toets, bool ctrl_alleen);

// Related topics (picker), search, all items and abbreviations.
void kies_zie_ook();
void zoek_in_helptekst();
void help_B_zoekClick();
void help_B_zoeknextClick();
void help_B_allesClick();
void help_B_AbbreviationsClick();

// The path of a help file or picture in the help folder.
QString helpbestand(const QString& naam);
// The width and height of a PNG, JPEG or BMP file from its header; invalid when unreadable.
QSize lees_plaatjesgrootte(const QString& pad);
