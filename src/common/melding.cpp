#include "melding.h"

#include "instellingen.h"
#include "presenter.h"
#include "register.h"
#include "schermmaat.h"
#include "woorden.h"

namespace {

struct Normalisatie {
  const char* woord;
  const char* knop;
};

// Upper-case words without "&" and the standard Dutch caption they stand for.
constexpr Normalisatie normalisaties[] = {
    {"OK", "&OK"},
    {"OKE", "&OK"},
    {"CANCEL", "&Annuleren"},
    {"ANNULEREN", "&Annuleren"},
    {"ANULEREN", "&Annuleren"},
    {"ANULEER", "&Annuleren"},
    {"ANNULEER", "&Annuleren"},
    {"AFBREKEN", "&Annuleren"},
    {"AANPASSEN", "&Aanpassen"},
    {"BEDANKT", "&Bedankt"},
    {"DOORGAAN", "&Doorgaan"},
    {"VERDER", "&Doorgaan"},
    {"GEZIEN", "&Gezien"},
    {"HERSTELLEN", "&Herstellen"},
    {"INSTELLEN", "&Instellen"},
    {"JA", "&Ja"},
    {"NEE", "&Nee"},
    {"NEGEREN", "&Negeren"},
    {"NIET MEER TONEN", "Niet meer &tonen"},
    {"OEPS", "&Oeps"},
    {"OPEN", "O&penen"},
    {"OPENEN", "O&penen"},
    {"OPSLAAN", "O&pslaan"},
    {"OVERSCHRIJVEN", "O&verschrijven"},
    {"SELECTEER", "&Selekteren"},
    {"SELEKTEER", "&Selekteren"},
    {"SELECTEREN", "&Selekteren"},
    {"SELEKTEREN", "&Selekteren"},
    {"START WIZARD", "Start &wizard"},
    {"STOP", "&Stop"},
    {"STOPPEN", "&Stop"},
    {"OPEN HELP", "Open &help"},
    {"OPEN INFO", "Open &info"},
    {"VERWIJDEREN", "&Verwijderen"},
    {"VERWIJDER", "&Verwijderen"},
    {"WIJZIGEN", "&Wijzigen"},
};

// Standard Dutch caption and its English, German, French, Spanish and sixth-language captions.
struct Vertaling {
  const char* nl;
  std::array<const char*, 5> talen;
};

constexpr Vertaling vertalingen[] = {
    {"&OK", {"&OK", "&OK", "&D'accord", "&Bueno", "&Va bene"}},
    {"&Aanpassen", {"&Adjust", "&Anpassen", "&Ajuster", "&Ajustar", "&Ajustar"}},
    {"&Annuleren", {"&Cancel", "&Abbrechen", "&Annuler", "&Cancelar", "&Cancelar"}},
    {"&Bedankt", {"&Thanks", "&Danke", "&Merci", "&Gracias", "&Gracias"}},
    {"&Gezien", {"&Viewed", "&Angesehen", "&Vu", "&Visto", "&Visto"}},
    {"&Herstellen", {"&Restore", "&Herstellen", "&Rétablir", "&Restablecer", "&Restaura"}},
    {"&Ja", {"&Yes", "&Ja", "&Oui", "&Sí", "&Sí"}},
    {"&Nee", {"&No", "&Nein", "&Non", "&No", "&No"}},
    {"&Negeren", {"&Ignore", "&Ignorieren", "&Ignorer", "&Ignorar", "&Ignorar"}},
    {"Niet meer &tonen",
     {"Not show &again", "Nicht mehr &zeigen", "Ne plus a&fficher", "No mostrar más", "No mostrar de nuevo"}},
    {"&Oeps", {"&Oops", "&Huch", "&Oups", "&Oups", "&Ups"}},
    {"O&penen", {"O&pen", "Ö&ffnen", "&Ouvert", "A&brir", "Abrir"}},
    {"Open &help", {"Open &help", "Öffnen &Hilfe", "&ouvrir l'&aide", "ayuda &abierta", "Abrir y ayudar"}},
    {"O&pslaan", {"&Save", "&Speichern", "&Sauver", "&Salvar", "Ahorrar"}},
    {"O&verschrijven", {"&Overwrite", "Ü&berschreiben", "É&craser", "&Sobrescribir", "Sobrescribir"}},
    {"&Selekteren", {"&Select", "&Selektieren", "&Sélectionnez", "&Seleccione", "&Seleccionar"}},
    {"Start &wizard",
     {"Start &wizard", "&Wizard Starten", "activer assistant", "empezar asistente", "Mago principiante"}},
    {"&Stop", {"&Stop", "&Stop", "&Arrêter", "&Parar", "&Detener"}},
    {"&Doorgaan", {"&Proceed", "&Weiter", "&Procéder", "&Proceder", "&Subirse"}},
    {"&Verwijderen", {"&Delete", "&Entfernen", "&Effacer", "&Borrar", "&Borrar"}},
    {"&Wijzigen", {"&Edit", "&Editieren", "&Modifier", "&Editar", "&Modificar"}},
    {"&Instellen", {"&Set", "&Einstellen", "&Ajuster", "&Ajustar", "&Configuración"}},
    {"Open &info", {"Open &info", "Öffnen &Info", "&ouvrir &info", "ayuda &info", "Abrir e información"}},
};

// Captions of one button position (0-based) in the five other languages, or nullptr when the
// Dutch caption is not standard for that position.
bool vertaal_knop(const QString& nl, int positie, std::array<QString, 5>& uit) {
  for (const Vertaling& v : vertalingen) {
    if (nl != QString::fromUtf8(v.nl)) continue;
    const QString naam = nl;
    if ((naam == QStringLiteral("&Instellen") || naam == QStringLiteral("Open &info")) && positie == 0)
      return false;
    for (int t = 0; t < 5; ++t) uit[t] = QString::fromUtf8(v.talen[t]);
    if (naam == QStringLiteral("&OK") && positie > 0) {
      uit[2] = QStringLiteral("&Accord");
      uit[3] = QStringLiteral("&Vale");
      uit[4] = QStringLiteral("&DE ACUERDO");
    } else if (naam == QStringLiteral("&Stop") && positie == 1) {
      uit[2] = QStringLiteral("Arrêter");
    } else if (naam == QStringLiteral("Open &info") && positie == 2) {
      uit[1] = QStringLiteral("Öffnen &Infos");
      uit[2] = QStringLiteral("&ouvrir info");
    }
    return true;
  }
  return false;
}

struct SoortTekst {
  int soort;
  const char* symbool;
  int grootte;
  int kleur;
  std::array<const char*, aantal_talen> titel;
};

const SoortTekst soorten[] = {
    {melding_info,
     "i",
     40,
     kleur_blauw,
     {"Ter informatie", "For information", "zur Information", "Pour information", "para información",
      "для информации"}},
    {melding_waarschuwing,
     "!",
     40,
     kleur_rgb(255, 128, 0),
     {"Waarschuwing", "Warning", "Warnung", "Avertissement", "Advertencia", "Предупреждение"}},
    {melding_fout, "χ", 55, kleur_rood, {"Fout", "Error", "Fehler", "Erreur", "Error", "ошибка"}},
    {melding_vraag, "?", 40, kleur_blauw, {"Vraag", "Question", "Frage", "Question", "Pregunta", "спрос"}},
    {melding_tip, "Tip", 30, kleur_blauw, {"Tip", "Tip", "Tip", "Conseil", "Consejo", "Совет"}},
    {melding_actie, "A", 40, kleur_blauw, {"Actie", "Action", "Aktion", "Action", "Acción", "Действие"}},
    {melding_tip_van_de_dag,
     "Tip",
     30,
     kleur_blauw,
     {"Tip van de dag", "Tip of the day", "Tip vom Tag", "Conseil du jour", "Punta del día", "Совет дня"}},
};

const SoortTekst& soort_tekst(int soort) {
  for (const SoortTekst& s : soorten)
    if (s.soort == soort) return s;
  return soorten[0];  // no caller uses other kinds; they show as information
}

constexpr std::array<const char*, aantal_talen> vd_dag1 = {"Tip", "Tip", "Tip", "Conseil", "Punta", "Совет"};
constexpr std::array<const char*, aantal_talen> vd_dag2 = {"van de dag", "of the day", "vom Tag",
                                                           "du jour",    "del día",    "дня"};

QString symbool_hint(int taal) {
  static QString laatste = QStringLiteral(
      " This symbol indicates the type of message:  \r  i = info         \r  ! = warning  \r"
      "  X = error          \r  ? = you are asked a question \r  Tip = a tip for your information ");
  if (taal == 0)
    laatste = QStringLiteral(
        " Dit symbool geeft het type van de boodschap weer:  \r  i = info         \r"
        "  ! = waarschuwing  \r  X = fout          \r  ? = er wordt u een vraag gesteld \r"
        "  Tip = een tip ter info ");
  else if (taal == 1)
    laatste = QStringLiteral(
        " This symbol indicates the type of message:  \r  i = info         \r  ! = warning  \r"
        "  X = error          \r  ? = you are asked a question \r  Tip = a tip for your information ");
  else if (taal == 2)
    laatste = QStringLiteral(
        " Dieses Symbol zeigt die Art der Nachricht an:  \r  i = Info         \r  ! = Warnung  \r"
        "  X = Fehler          \r  ? = Ihnen eine Frage gestellt wird \r"
        "  Tip = Ein Tipp zu Ihrer Information   ");
  return laatste;
}

// The plain message box of the focus checks, in Dutch, English or German only.
void meld_focusfout(int taal, bool verborgen, const QString& regel1) {
  static const char* leeg[3] = {"programma fout 23231, eigenschap aanroepfout, bij ",
                                "program error 23231, notification property call error, by ",
                                "Programmfehler 23231, Eigenschaft Anruffehler, bei "};
  static const char* weg[3] = {"melding, programma fout 23232, eigenschap aanroepfout, bij ",
                               "warning, program error 23232, notification property call error, by ",
                               "Meldung, Programmfehler 23232, Eigenschaft Anruffehler, bei "};
  if (taal < 0 || taal > 2) return;
  const char* tekst = verborgen ? weg[taal] : leeg[taal];
  presenter().eenvoudige_melding(QString::fromUtf8(tekst) + QLatin1Char('"') + regel1 + QLatin1Char('"'));
}

}  // namespace

QString vertaal_knoptekst(const QString& knop, bool leeg_is_ok) {
  QString woord = knop;
  woord.remove(QLatin1Char('&'));
  woord = maak_hoofdletters(woord);
  if (leeg_is_ok && (woord.isEmpty() || woord == QStringLiteral(" ") || woord == QStringLiteral("  ")))
    return QStringLiteral("&OK");
  for (const Normalisatie& n : normalisaties)
    if (woord == QLatin1String(n.woord)) return QString::fromUtf8(n.knop);
  return knop;
}

void vertaal_standaardknoppen(MeldingArgs& args) {
  for (int k = 0; k < 3; ++k) {
    std::array<QString, 5> andere;
    if (!vertaal_knop(args.knop[0][k], k, andere)) continue;
    for (int t = 1; t < aantal_talen; ++t) args.knop[t][k] = andere[t - 1];
  }
}

MeldingOpmaak bereken_meldingopmaak(const MeldingArgs& args, int taal) {
  if (taal < 0 || taal >= aantal_talen) taal = 1;
  MeldingOpmaak m;
  const double f = schermfactor;
  const SoortTekst& s = soort_tekst(args.soort);
  m.symbool = QString::fromUtf8(s.symbool);
  m.symbool_grootte = s.grootte;
  m.symbool_kleur = s.kleur;
  m.symbool_hint = symbool_hint(taal);
  m.titel = QStringLiteral("  ") + QString::fromUtf8(s.titel[taal]);
  if (args.soort == melding_tip_van_de_dag) {
    m.vd_dag1 = QString::fromUtf8(vd_dag1[taal]);
    m.vd_dag2 = QString::fromUtf8(vd_dag2[taal]);
  }
  m.regel1 = args.tekst[taal][0];
  m.regel2 = args.tekst[taal][1];
  m.regel_breedte = schaal(500);
  m.regel_hoogte = schaal(49);

  for (int k = 0; k < 3; ++k) {
    m.knop_zichtbaar[k] = !args.knop[0][k].isEmpty();
    m.knop_tekst[k] = args.knop[taal][k];
  }
  m.knop_zichtbaar[0] = true;

  // A subject of fewer than three characters does not count: the text block moves up.
  int s_px = 30;
  m.onderwerp = args.onderwerp;
  if (args.onderwerp.size() >= 3) {
    m.onderwerp_vet = args.onderwerp.endsWith(QLatin1Char('B'));
    m.onderwerp.chop(1);
    s_px = 0;
  }

  const int a = schaal(165), h = schaal(240), d = schaal(20);
  m.regel1_top = rond_even(50 * f - s_px);
  m.regel2_top = rond_even(100 * f - s_px);
  m.symbool_top = m.regel1_top;
  m.vd_dag1_top = m.regel1_top + schaal(52);
  m.vd_dag2_top = m.regel1_top + schaal(70);
  const int lengte2 = static_cast<int>(m.regel2.size());
  int stappen = lengte2 == 0 ? 2 : (lengte2 < 40 ? 1 : 0);
  m.venster_hoogte = h - stappen * d - s_px;
  m.knop_top = a - stappen * d - s_px;
  m.client_hoogte = m.venster_hoogte - schaal(39);  // the design's title bar and borders
  m.breedte = schaal(615);

  std::array<int, 3> breedte = {150, 150, 150};
  if (taal <= 2) {
    auto alle_korter = [&](int grens) {
      for (int k = 0; k < 3; ++k)
        if (m.knop_zichtbaar[k] && m.knop_tekst[k].size() >= grens) return false;
      return true;
    };
    for (int grens_breedte : {130, 90}) {
      const int grens = grens_breedte == 130 ? 20 : 12;
      if (!alle_korter(grens)) break;
      for (int k = 0; k < 3; ++k)
        if (m.knop_zichtbaar[k]) breedte[k] = grens_breedte;
    }
  }
  for (int k = 0; k < 3; ++k) m.knop_breedte[k] = schaal(breedte[k]);
  if (m.knop_breedte[0] == schaal(90))
    m.knop_links[0] = rond_even(m.breedte / 4.0);
  else if (m.knop_breedte[0] == schaal(130))
    m.knop_links[0] = rond_even(m.breedte / 5.0);
  else
    m.knop_links[0] = rond_even(m.breedte / 7.0);
  m.knop_links[1] = m.knop_links[0] + m.knop_breedte[0] + 10;
  m.knop_links[2] = m.knop_links[1] + m.knop_breedte[1] + 10;
  m.knop_hoogte = schaal(22);

  if (args.focus >= 1 && args.focus <= 3 && m.knop_zichtbaar[args.focus - 1]) m.focus = args.focus;
  return m;
}

int toon_melding(const MeldingArgs& args) {
  if (schermfactor == 0) schermfactor = 1.0;
  const int bewaard = taal_index;
  if (taal_index < 0 || taal_index > 2) {
    const int opgeslagen = lees_taal_uit_registry();
    // A stored number outside the known languages would index past the texts: treat it as missing.
    taal_index = (opgeslagen >= 0 && opgeslagen < aantal_talen) ? opgeslagen : 99;
  }
  if (taal_index == 99) {
    taal_index = 1;
    MeldingArgs taalmelding;
    taalmelding.soort = melding_info;
    for (int t = 0; t < 3; ++t)
      taalmelding.tekst[t][0] = QStringLiteral("Language not initialized, English assumed");
    toon_melding(taalmelding);
  }
  const int taal = taal_index;

  MeldingArgs klaar = args;
  for (int k = 0; k < 3; ++k) klaar.knop[0][k] = vertaal_knoptekst(args.knop[0][k], k == 0);
  vertaal_standaardknoppen(klaar);

  if (klaar.focus >= 1 && klaar.focus <= 3) {
    const int k = klaar.focus - 1;
    if (klaar.knop[taal][k].isEmpty()) meld_focusfout(taal, false, klaar.tekst[taal][0]);
    if (k > 0 && klaar.knop[0][k].isEmpty()) meld_focusfout(taal, true, klaar.tekst[taal][0]);
  }
  for (int k = 0; k < 3; ++k)
    if (klaar.knop[taal][k].size() > melding_max_knoptekst)
      klaar.knop[taal][k].truncate(melding_max_knoptekst);

  const int resultaat = presenter().melding_tonen(args, klaar, taal);
  taal_index = bewaard;
  return resultaat;
}

int toon_melding(int soort, const QString& onderwerp, const QString& nl1, const QString& nl2,
                 const QString& en1, const QString& en2, const QString& de1, const QString& de2,
                 const QString& knop1, const QString& knop2, const QString& knop3, int focus) {
  MeldingArgs a;
  a.soort = soort;
  a.onderwerp = onderwerp;
  a.tekst[0] = {nl1, nl2};
  a.tekst[1] = {en1, en2};
  a.tekst[2] = {de1, de2};
  a.knop[0] = {knop1, knop2, knop3};
  a.focus = focus;
  return toon_melding(a);
}

bool vraag_overschrijven(const QString& pad) {
  MeldingArgs m;
  m.soort = melding_vraag;
  m.tekst[0] = {QStringLiteral("Het doelbestand bestaat reeds.   Overschrijven?"),
                QLatin1Char('[') + pad + QLatin1Char(']')};
  m.tekst[1] = {QStringLiteral("Destinationfile exists.   Overwrite?"), m.tekst[0][1]};
  m.tekst[2] = {QStringLiteral("Zieldatei existiert.   Überschreiben?"), m.tekst[0][1]};
  m.knop[0] = {QStringLiteral("Ja"), QStringLiteral("Nee"), QString()};
  m.focus = 2;
  return toon_melding(m) == melding_knop1;
}
