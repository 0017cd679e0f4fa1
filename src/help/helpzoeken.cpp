// Search, all items and abbreviations of the help window, and the related-topics picker.
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/tekstbestand.h"
#include "common/voortgang.h"
#include "help/helptekst.h"
#include "help/tovuhelp.h"

namespace {
int zoekpositie = 0;  // where the next search step starts; -1 after a step that found nothing

// One character as the search compares it: without accents ("e" for "ë", "u" for "Ü"), a superscript
// as its digit ("mm2" finds "mm²", "I2t" "I²t"), the minus and multiplication signs as typed ("-", "x"),
// then case-folded. One character stays one, so a hit's place and length hold in the text as shown.
QChar zoekteken(QChar c) {
  if (c == QChar(0x2212) || c == QChar(0x2013)) return QLatin1Char('-');
  if (c == QChar(0x00D7)) return QLatin1Char('x');
  for (;;) {
    const QChar::Decomposition soort = c.decompositionTag();
    if (soort != QChar::Canonical && soort != QChar::Super && soort != QChar::Sub) break;
    const QString delen = c.decomposition();
    if (delen.isEmpty() || delen[0].isSurrogate()) break;
    c = delen[0];
  }
  return c.toCaseFolded();
}

QString zoekvorm(const QString& s) {
  QString uit = s;
  for (QChar& c : uit) c = zoekteken(c);
  return uit;
}

// Adds the lines of a file to the text with a loading step after every s lines, s from the line
// count as the loading window has 20 steps for it.
void voeg_toe_met_voortgang(const QStringList& regels, qsizetype vanaf, QStringList& doel, qsizetype totaal) {
  const int s = rond_even(totaal / 20.0 - 0.5);
  stap_splash();
  for (qsizetype i = vanaf; i < regels.size(); ++i) {
    doel << regels[i];
    if (s > 0 && (i + 1) % s == 0) stap_splash();
  }
}

// The all-items and abbreviations views swap their buttons and clear the picture column.
void begin_volledige_weergave(bool alles) {
  HelpVenster& f = tovuhelp_form;
  platform().zet_wachtcursor(true);
  f.B_alles_Visible = !alles;
  f.B_Abbreviations_Visible = alles;
  f.L_terinfo_klikken_op_plaatjes_Visible = false;
  verberg_helpplaatjes();
}

void afronden_lading() {
  splash_stap = 21;
  stap_splash();
  HelpVenster& f = tovuhelp_form;
  f.SelStart = 0;
  f.SelLength = 0;
  f.Memo1_Visible = true;
  f.P_kantlijnmarge_Visible = true;
  stap_splash();
  sluit_splash();
}
}  // namespace

void zoek_in_helptekst() {
  HelpVenster& f = tovuhelp_form;
  const QString tekst = zoekvorm(f.Memo1.join(QLatin1Char('\n')));
  // A pasted word may carry its accents as separate marks: compose them first.
  const QString gezocht = zoekvorm(f.CbB_zoek_Text.normalized(QString::NormalizationForm_C));
  // A step past the end starts again from the top.
  const qsizetype van = zoekpositie < 0 ? 0 : std::min<qsizetype>(zoekpositie, tekst.size());
  const qsizetype treffer = gezocht.isEmpty() ? -1 : tekst.indexOf(gezocht, van);
  zoekpositie = treffer < 0 ? -1 : static_cast<int>(treffer + gezocht.size());
  f.focus = HelpFocus::memo;
  f.SelStart = treffer < 0 ? 0 : static_cast<int>(treffer);
  f.SelLength = treffer < 0 ? 0 : static_cast<int>(gezocht.size());
}

void help_B_zoekClick() {
  HelpVenster& f = tovuhelp_form;
  platform().zet_wachtcursor(true);
  // Box, button and Next fill the room between Close and All (designed places), never over either.
  constexpr int sluiten_rechts = 255 + 129, alles_links = 650, tussen = 5;
  f.B_zoeknext_Left = alles_links - tussen - 63;
  f.B_zoek_Left = f.B_zoeknext_Left - tussen - f.B_zoek_Width;
  f.CbB_zoek_Left = sluiten_rechts + tussen;
  f.CbB_zoek_Width = f.B_zoek_Left - tussen - f.CbB_zoek_Left;
  if (!f.CbB_zoek_Visible) {
    f.CbB_zoek_Visible = true;
    f.focus = HelpFocus::zoekvak;
  } else if (f.CbB_zoek_Text.trimmed().isEmpty()) {
    // Nothing to look for: say so and leave the box ready for a word, the text as it was.
    f.B_zoeknext_Visible = false;
    platform().zet_wachtcursor(false);
    toon_melding(melding_waarschuwing, QString(), QStringLiteral("Typ eerst een zoekwoord in het zoekvak"),
                 QString(), QStringLiteral("Type a word in the search box first"), QString(),
                 QStringLiteral("Geben Sie zuerst ein Suchwort in das Suchfeld ein"), QString());
    f.focus = HelpFocus::zoekvak;
  } else {
    zoekpositie = 0;
    zoek_in_helptekst();
    if (zoekpositie > 0) {
      f.B_zoeknext_Visible = true;
    } else if (!f.CbB_zoek_Text.trimmed().isEmpty()) {
      // Nothing on this page: say so, as Next does at the end of the text.
      f.B_zoeknext_Visible = false;
      f.CbB_zoek_Color = kleur_rood;
      helpweergave().bijwerken();
      platform().zet_wachtcursor(false);
      toon_melding(melding_waarschuwing, QString(), QStringLiteral("Niets gevonden op deze pagina"),
                   QStringLiteral("Met [Alles] kunt u in alle helpteksten zoeken."),
                   QStringLiteral("Nothing found on this page"),
                   QStringLiteral("With [All] you can search all help texts."),
                   QStringLiteral("Nichts gefunden auf dieser Seite"),
                   QStringLiteral("Mit [Alles] können Sie in allen Hilfetexten suchen."));
      f.CbB_zoek_Color = kleur_lichtgeel;
    }
  }
  platform().zet_wachtcursor(false);
}

void help_B_zoeknextClick() {
  HelpVenster& f = tovuhelp_form;
  zoek_in_helptekst();
  if (zoekpositie != -1) return;
  f.B_zoeknext_Visible = false;
  f.CbB_zoek_Color = kleur_rood;
  helpweergave().bijwerken();
  toon_melding(melding_waarschuwing, QString(), QStringLiteral("Niets meer te vinden"), QString(),
               QStringLiteral("Nothing more to be found"), QString(), QStringLiteral("Nichts mehr zu finden"), QString());
  f.CbB_zoek_Color = kleur_lichtgeel;
}

void help_B_allesClick() {
  HelpVenster& f = tovuhelp_form;
  begin_volledige_weergave(true);
  QStringList regels;
  int cursor = -1;
  if (laad_bestand_in_lijst(regels, helptekst_bestand(taal_index), cursor)) {
    toon_splash(QStringLiteral("Samenstellen teksten"), QStringLiteral("Combine texts"),
                QStringLiteral("Texte zusammenstellen"), 20 + 2, -1);
    f.Memo1_Visible = false;
    f.P_kantlijnmarge_Visible = false;
    f.Memo1 = QStringList(10, QString());
    const QString ruimte(taal_index == 2 ? 67 : 69, QLatin1Char(' '));
    if (taal_index == 0)
      f.Memo1 << ruimte + QStringLiteral("Alle helpitems zijn nu samengevoegd     ") << QString()
              << ruimte + QStringLiteral("U kunt nu middels de [Zoek] knop alles door zoeken.");
    else if (taal_index == 1)
      f.Memo1 << ruimte + QStringLiteral("All helpitems are now collected together    ") << QString()
              << ruimte + QStringLiteral("you can now search all via the [Search] button.");
    else if (taal_index == 2)
      f.Memo1 << ruimte + QStringLiteral("Alle Hilfe items sind jetzt zusammen gefüght.  ") << QString()
              << ruimte + QStringLiteral("Sie können jetzt alles durchsuchen mit der Schaltfläche [Suchen].");
    f.Memo1 << QStringList(18, QString());
    f.focus = HelpFocus::zoekknop;
    voeg_toe_met_voortgang(alle_helpitems(regels), 0, f.Memo1, regels.size());
    vrij_lijst(regels);
    afronden_lading();
    if (helpinfo.item_tag != QStringLiteral("waitforall")) f.B_terug_Visible = true;
  }
  platform().zet_wachtcursor(false);
}

void help_B_AbbreviationsClick() {
  HelpVenster& f = tovuhelp_form;
  begin_volledige_weergave(false);
  toon_splash(QStringLiteral("Inladen afkortingen"), QStringLiteral("Loading abbreviations"),
              QStringLiteral("Einladen Abkurzungen"), 20 + 2, -1);
  QStringList regels;
  int cursor = -1;
  if (laad_bestand_in_lijst(regels, helpbestand(QStringLiteral("abbreviations.dat")), cursor)) {
    f.Memo1_Visible = false;
    f.Memo1.clear();
    voeg_toe_met_voortgang(regels, 1, f.Memo1, regels.size());
    vrij_lijst(regels);
    afronden_lading();
  } else {
    sluit_splash();
  }
  f.B_terug_Visible = true;
  platform().zet_wachtcursor(false);
}

void kies_zie_ook() {
  HelpZieOokVenster& p = tovuhelpzieook_form;
  const int n = static_cast<int>(p.ListBox1.size());
  const int f = p.font_grootte;
  int r = n;
  if (f >= 13 && n > 20)
    r = 20;
  else if (f == 12 && n > 25)
    r = 25;
  else if (f == 11 && n > 30)
    r = 30;
  else if (f <= 10 && n > 40)
    r = 40;
  p.rijen = r;
  p.Left = tovuhelp_form.Left + schaal(200);
  if (f >= 13)
    p.Height = schaal(19 * r + 100);
  else if (f == 12)
    p.Height = schaal(18 * r + 100);
  else if (f == 11)
    p.Height = schaal(17 * r + 80);
  else
    p.Height = schaal(16 * r + 80);
  p.Top = std::max(2, helpweergave().zie_ook_knop_boven() - p.Height + schaal(45));
  p.ListBox1_Height = p.Height - schaal(60);
  p.ListBox1_Visible = true;

  const int regel = helpweergave().kies_zie_ook();
  if (regel < 0 || regel >= help_max_zie_ook) return;
  lijstinfoHelp& h = helpinfo;
  // The list holds only the topics with a caption: its line is the regel-th of those, whatever gaps lie
  // between them.
  int plaats = 1;
  for (int gezien = -1; plaats <= help_max_zie_ook; ++plaats)
    if (help_gezet(h.zie_ook[plaats].visible) && ++gezien == regel) break;
  if (plaats > help_max_zie_ook || h.zie_ook[plaats].link.isEmpty()) return;
  const ZieOok gekozen = h.zie_ook[plaats];
  h.item_tag = gekozen.link;
  h.item_omschr = gekozen.visible;
  for (ZieOok& z : h.zie_ook) z.visible.clear();
  h.image_filenaam = gekozen.link_image_filenaam;
  toon_help(helptoets_f1);
}
