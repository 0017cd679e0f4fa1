#include "help/tovuhelp.h"

#include <QFile>
#include <algorithm>

#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/opstart.h"
#include "common/platform.h"
#include "common/register.h"
#include "common/shell.h"
#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "help/helptekst.h"

HelpVenster tovuhelp_form;
HelpZieOokVenster tovuhelpzieook_form;
int help_teller = 0;

namespace {
HelpWeergave geen_weergave;
HelpWeergave* weergave = nullptr;

int standaard_breedte = 1266;
int smalle_breedte = 1014;
int plaatjes_hint_teller = 0;

QString per_taal(const char* nl, const char* en, const char* de) {
  switch (taal_index) {
    case 0: return QString::fromUtf8(nl);
    case 2: return QString::fromUtf8(de);
    default: return QString::fromUtf8(en);
  }
}

int lees_fontgrootte() {
  return lees_registry_string(registersleutel, QStringLiteral("Helptextfontsize")).trimmed().toInt();
}

void zet_fontgrootte(int grootte) {
  tovuhelp_form.font_grootte = std::clamp(grootte, help_min_fontgrootte, help_max_fontgrootte);
  tovuhelp_form.L_fontsize_Visible = true;
}

// Step 8: every set picture must be readable; a missing one is reported once and dropped.
void controleer_plaatjes(lijstinfoHelp& h) {
  for (int k = 1; k <= help_max_plaatjes; ++k) {
    if (!help_gezet(h.image_filenaam[k])) continue;
    const QString pad = helpbestand(h.image_filenaam[k]);
    if (is_bestand_leesbaar(pad) && lees_plaatjesgrootte(pad).isValid()) continue;
    toon_melding(melding_fout, QString(), QStringLiteral("Het plaatje bij deze helptekst is niet aanwezig."),
                 QStringLiteral("(Bestand: ") + pad + QStringLiteral(")"),
                 QStringLiteral("The picture belonging to this help text, is not present."),
                 QStringLiteral("(File: ") + pad + QStringLiteral(")"),
                 QStringLiteral("Das Bild bei dieser Hilfetexte ist nicht vorhanden."),
                 QStringLiteral("(Datei: ") + pad + QStringLiteral(")"));
    kopieer_naar_klembord(pad);
    h.image_filenaam[k].clear();
  }
  if (help_gezet(h.image_filenaam[1]) && plaatjes_hint_teller <= 1) {
    ++plaatjes_hint_teller;
    tovuhelp_form.L_terinfo_klikken_op_plaatjes_Visible = true;
  }
}

// Step 15: the header of a followed related topic.
void kop_zie_ook(HelpVenster& f, const QString& omschr) {
  if (taal_index <= 2)
    f.Caption = QString(15, QLatin1Char(' ')) + per_taal("Zie ook voor: ", "See als for: ", "Siehe auch für: ") + omschr;
  const QString prefix(omschr.size() <= 92 ? 34 : 6, QLatin1Char(' '));
  if (taal_index <= 2)
    f.Memo1 << prefix + per_taal("Zie ook voor: ", "See also for: ", "Siehe auch für: ") + QLatin1Char('"') +
                   omschr + QLatin1Char('"');
  const QString streep(rond_even(omschr.size() * 1.15) + 17, QChar(0x2550));
  f.Memo1 << knip_string(prefix + streep, 86);
  f.Memo1 << QStringLiteral(" ");
}

QStringList niet_gevonden(const QString& tag) {
  return {QString(),
          per_taal("Bij dit onderdeel hoort nog geen helptekst (", "There is no help text for this item yet (",
                   "Zu diesem Element gibt es noch keinen Hilfetext (") +
              tag + QStringLiteral(")."),
          QStringLiteral(" ")};
}

// Step 18: the picture column and the window's size and place. Each picture takes its own size
// within the column's limits; hidden slots take no room.
void schik_venster(const lijstinfoHelp& h, QSize scherm) {
  HelpVenster& f = tovuhelp_form;
  verberg_helpplaatjes();
  if (!help_gezet(h.image_filenaam[1])) {
    f.P_panel_image_Width = schaal(30);
    f.Width = smalle_breedte;
  } else {
    f.P_panel_image_Width = schaal(272);
    f.Width = standaard_breedte;
    const int max_b = schaal(220), max_h = schaal(174), tussen = schaal(10);
    int boven = 0;
    for (int k = 1; k <= help_max_plaatjes; ++k) {
      if (!help_gezet(h.image_filenaam[k])) continue;
      const QSize maat = lees_plaatjesgrootte(helpbestand(h.image_filenaam[k]));
      if (!maat.isValid() || maat.width() <= 0) continue;  // unreadable: skipped, never fatal
      HelpBeeld& b = f.Image[k];
      b.Width = max_b;
      b.Height = rond_even(static_cast<double>(b.Width) * maat.height() / maat.width());
      if (b.Height > max_h) {
        b.Width = rond_even(static_cast<double>(max_b) * max_h / b.Height);
        b.Height = max_h;
      }
      b.Left = schaal(11);
      b.Top = boven;
      b.Visible = true;
      boven += b.Height + tussen;
    }
  }
  f.Left = std::max(1, rond_even(scherm.width() / 2.0 - f.Width / 2.0) - schaal(40));
  f.Height = std::min(schaal(880), rond_even(scherm.height() * 0.9));
  f.SelStart = 0;
  f.SelLength = 0;
}
}  // namespace

HelpWeergave& helpweergave() {
  return weergave ? *weergave : geen_weergave;
}

void installeer_helpweergave(HelpWeergave* w) {
  weergave = w;
}

QString helpbestand(const QString& naam) {
  return helpmap + QLatin1Char('/') + naam;
}

void verberg_helpplaatjes() {
  for (HelpBeeld& b : tovuhelp_form.Image) b.Visible = false;
}

void init_helpform() {
  HelpVenster& f = tovuhelp_form;
  f.B_zoek_Left = help_zoekknop_links;
  plaatjes_hint_teller = 0;
  help_teller = 0;
  const double zoom = geef_zoomfactor();
  standaard_breedte = rond_even(schermfactor * 1266 * zoom);
  smalle_breedte = standaard_breedte - rond_even(schermfactor * 252 * zoom);

  f.CbB_font_Items.clear();
  if (taal_index <= 2) f.CbB_font_Items << per_taal("- Wijzigen font -", "- Change font -", "- Ändern Font -");
  f.CbB_font_Items << QStringLiteral("Linux Libertine G") << QStringLiteral("Calibri") << QStringLiteral("MS Sans Serif")
                   << QStringLiteral("Times New Roman");
  f.CbB_font_ItemIndex = 0;

  const QString naam = lees_registry_string(registersleutel, QStringLiteral("Helptextfontname"));
  int i = 0;
  while (i < f.CbB_font_Items.size() - 1 && maak_hoofdletters(f.CbB_font_Items[i]) != maak_hoofdletters(naam)) ++i;
  if (maak_hoofdletters(f.CbB_font_Items[i]) == maak_hoofdletters(naam)) {
    f.font_naam = naam;
  } else {
    f.CbB_font_ItemIndex = static_cast<int>(f.CbB_font_Items.size()) - 1;
    f.font_naam = QStringLiteral("Times New Roman");
  }
  zet_fontgrootte(geef_zoom_fontgrootte(lees_fontgrootte()));
}

void toon_help(int toets) {
  if (toets != helptoets_f1) return;
  HelpVenster& f = tovuhelp_form;
  lijstinfoHelp& h = helpinfo;
  platform().zet_wachtcursor(true);
  f.B_alles_Visible = true;
  f.B_Abbreviations_Visible = true;
  if (taal_index <= 2) f.Caption = QString(33, QLatin1Char(' ')) + (taal_index == 2 ? QStringLiteral("Hilfe") : QStringLiteral("Help"));
  if (!f.Visible) helpinfo_terug = h;
  f.B_terug_Visible = h.eerste_vertoning_geweest;
  if (h.eerste_vertoning_geweest) h.zie_ook[1].visible.clear();
  h.eerste_vertoning_geweest = true;
  f.L_terinfo_klikken_op_plaatjes_Visible = false;

  const QSize scherm = helpweergave().schermgrootte();
  if (help_gezet(h.image_filenaam[1]) && scherm.width() > standaard_breedte + 1) controleer_plaatjes(h);

  QStringList regels;
  int cursor = -1;
  if (!laad_bestand_in_lijst(regels, helptekst_bestand(taal_index), cursor)) {
    platform().zet_wachtcursor(false);
    return;
  }
  QStringList tekst;
  const bool gevonden = zoek_helpitem(regels, h.item_tag, tekst);
  vrij_lijst(regels);

  f.Memo1.clear();
  f.Memo1 << QString();
  f.B_zie_ook_Visible = help_gezet(h.zie_ook[1].visible);
  if (f.B_zie_ook_Visible) {
    tovuhelpzieook_form.ListBox1_Visible = true;
    tovuhelpzieook_form.ListBox1.clear();
    for (int n = 1; n <= help_max_zie_ook; ++n)
      if (help_gezet(h.zie_ook[n].visible)) tovuhelpzieook_form.ListBox1 << QLatin1Char(' ') + h.zie_ook[n].visible;
  }
  if (!h.item_omschr.isEmpty()) kop_zie_ook(f, h.item_omschr);
  f.Memo1 << (gevonden ? tekst : niet_gevonden(h.item_tag));
  f.Memo1 << QStringLiteral(" ");
  f.Memo1_Visible = true;
  f.P_kantlijnmarge_Visible = true;

  schik_venster(h, scherm);
  platform().zet_wachtcursor(false);

  if (h.item_tag == QStringLiteral("waitforall")) help_B_allesClick();
  if (!f.Visible) {
    f.focus = HelpFocus::memo;
    f.Visible = true;
    helpweergave().toon_modaal();
    f.Visible = false;
  } else {
    helpweergave().bijwerken();
  }
}

void help_B_terugClick() {
  helpinfo = helpinfo_terug;
  helpinfo.eerste_vertoning_geweest = false;
  toon_help(helptoets_f1);
}

void help_ImageClick(int k) {
  if (k < 1 || k > help_max_plaatjes) return;
  static const char* const bijschrift[help_max_plaatjes + 1][3] = {
      {"", "", ""},
      {"help bovenste plaatje", "help upper picture", "Hilfe oberste Illustration"},
      {"help 2de plaatje", "help 2nd picture", "Hilfe 2. Illustration"},
      {"help 3de plaatje", "help 3rd picture", "Hilfe 3. Illustration"},
      {"help 4de plaatje", "help 4th picture", "Hilfe 4. Illustration"},
      {"help 5de plaatje", "help 5th picture", "Hilfe 5. Illustration"},
      {"help onderste plaatje", "help bottom picture", "Hilfe untere Illustration"}};
  tovuhelp_form.L_terinfo_klikken_op_plaatjes_Visible = false;
  toon_plaatje(QString::fromUtf8(bijschrift[k][0]), QString::fromUtf8(bijschrift[k][1]),
               QString::fromUtf8(bijschrift[k][2]), helpbestand(helpinfo.image_filenaam[k]), false);
}

void help_CbB_fontChange(int index) {
  HelpVenster& f = tovuhelp_form;
  if (index < 1 || index >= f.CbB_font_Items.size()) return;
  f.CbB_font_ItemIndex = index;
  f.font_naam = f.CbB_font_Items[index];
  schrijf_registry_string(registersleutel, QStringLiteral("Helptextfontname"), f.font_naam);
}

// The stored size is the size before zoom; it moves with the shown size only inside the limits.
void help_SPIN_fontsizeUpClick() {
  if (tovuhelp_form.font_grootte >= help_max_fontgrootte) return;
  zet_fontgrootte(tovuhelp_form.font_grootte + 1);
  schrijf_registry_string(registersleutel, QStringLiteral("Helptextfontsize"), QString::number(lees_fontgrootte() + 1));
}

void help_SPIN_fontsizeDownClick() {
  if (tovuhelp_form.font_grootte <= help_min_fontgrootte) return;
  zet_fontgrootte(tovuhelp_form.font_grootte - 1);
  schrijf_registry_string(registersleutel, QStringLiteral("Helptextfontsize"), QString::number(lees_fontgrootte() - 1));
}

HelpToetsActie help_FormKeyDown(int toets, bool ctrl_alleen) {
  constexpr int toets_esc = 27, toets_f3 = 114, toets_f4 = 115;
  if (ctrl_alleen && (toets == 65 || toets == 97)) return HelpToetsActie::alles_selecteren;
  if (ctrl_alleen && toets == toets_f4) return HelpToetsActie::sluit_plaatje;
  if (toets == toets_f3 && !ctrl_alleen) {
    help_B_zoeknextClick();
    return HelpToetsActie::geen;
  }
  if (ctrl_alleen && (toets == 70 || toets == 102)) {
    if (!tovuhelp_form.CbB_zoek_Visible) help_B_zoekClick();
    tovuhelp_form.focus = HelpFocus::zoekvak;
    return HelpToetsActie::geen;
  }
  if (toets == toets_esc) return HelpToetsActie::sluit_venster;
  return HelpToetsActie::geen;
}

namespace {
quint32 big_endian(const QByteArray& b, int i, int n) {
  quint32 v = 0;
  for (int k = 0; k < n; ++k) v = (v << 8) | static_cast<quint8>(b[i + k]);
  return v;
}
quint32 little_endian(const QByteArray& b, int i, int n) {
  quint32 v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | static_cast<quint8>(b[i + k]);
  return v;
}
}  // namespace

QSize lees_plaatjesgrootte(const QString& pad) {
  QFile f(pad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray kop = f.read(64 * 1024);
  if (kop.size() >= 24 && kop.startsWith("\x89PNG\r\n\x1a\n"))
    return {static_cast<int>(big_endian(kop, 16, 4)), static_cast<int>(big_endian(kop, 20, 4))};
  if (kop.size() >= 26 && kop.startsWith("BM"))
    return {static_cast<int>(little_endian(kop, 18, 4)),
            std::abs(static_cast<qint32>(little_endian(kop, 22, 4)))};
  if (kop.size() >= 4 && kop.startsWith("\xFF\xD8")) {
    // Walk the JPEG segments to the first start-of-frame.
    int i = 2;
    while (i + 9 < kop.size()) {
      if (static_cast<quint8>(kop[i]) != 0xFF) return {};
      const quint8 soort = static_cast<quint8>(kop[i + 1]);
      const int lengte = static_cast<int>(big_endian(kop, i + 2, 2));
      const bool frame = soort >= 0xC0 && soort <= 0xCF && soort != 0xC4 && soort != 0xC8 && soort != 0xCC;
      if (frame) return {static_cast<int>(big_endian(kop, i + 7, 2)), static_cast<int>(big_endian(kop, i + 5, 2))};
      i += 2 + lengte;
    }
  }
  return {};
}
