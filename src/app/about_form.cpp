#include "app/about_form.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "app/about.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/schermmaat.h"
#include "app/plaatsing_qt.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

QPixmap merk(int px) {
  const QPixmap p(programmamap + QStringLiteral("/Pictures/Ampora.png"));
  return p.isNull() ? QPixmap() : p.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

Tabout_AL_form::Tabout_AL_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tabout_AL_form"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_achtergrond(this, 0x00EFEFEF);
  setFixedWidth(schaal(640));

  Image1 = maak_op<QLabel>(this, "Image1", 12, 12, 96, 96);
  Image1->setPixmap(merk(schaal(96)));
  Panel1 = maak_op<QFrame>(this, "Panel1", 120, 12, 508, 132);
  zet_achtergrond(Panel1, 13760762);
  Panel1->setFrameShape(QFrame::StyledPanel);
  Image2 = maak_op<QLabel>(Panel1, "Image2", 8, 8, 40, 40);
  Image2->setPixmap(merk(schaal(40)));
  L_programsoort = maak_op<QLabel>(Panel1, "L_programsoort", 56, 8, 444, 18);
  L_programsoort->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  L_Version = maak_op<QLabel>(Panel1, "L_Version", 56, 30, 444, 16);
  L_Copyright = maak_op<QLabel>(Panel1, "L_Copyright", 8, 54, 492, 32);
  L_Copyright->setWordWrap(true);
  // The system's own description can be long: it wraps onto a second line.
  L_windows_versie = maak_op<QLabel>(Panel1, "L_windows_versie", 8, 86, 492, 28);
  L_windows_versie->setWordWrap(true);
  L_RAM = maak_op<QLabel>(Panel1, "L_RAM", 8, 114, 492, 16);
  L_gebruiker = maak_op<QLabel>(this, "L_gebruiker", 120, 152, 508, 16);
  L_company = maak_op<QLabel>(this, "L_company", 120, 170, 508, 34);
  for (QLabel* l : {L_gebruiker, L_company}) l->setFont(qt_font(QStringLiteral("Arial"), 9, true));
  L_company->setWordWrap(true);
  Panel2 = maak_op<QFrame>(this, "Panel2", 12, 212, 616, 2);
  Panel2->setFrameShape(QFrame::HLine);
  Panel2->setFrameShadow(QFrame::Sunken);
  B_close = maak_op<QPushButton>(this, "B_close", 160, 226, 100, 27);
  B_copyright = maak_op<QPushButton>(this, "B_copyright", 270, 226, 100, 27);
  B_kleur = maak_op<QPushButton>(this, "B_kleur", 380, 226, 130, 27);
  B_close->setDefault(true);
  Memo1 = maak_op<QPlainTextEdit>(this, "Memo1", 12, 330, 616, 260);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // It opens folded: the conditions lie below the first visible height.
  const AboutMaat kort = about_voorwaarden_maat(std::numeric_limits<int>::max() / 2, B_close->geometry().bottom() + 1,
                                                Memo1->geometry().bottom() + 1, schermfactor);
  resize(width(), kort.hoogte);

  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_copyright, &QPushButton::clicked, this, &Tabout_AL_form::B_copyrightClick);
  connect(B_kleur, &QPushButton::clicked, this, &Tabout_AL_form::B_kleurClick);
  meld_schermtekst_form_aan(this);
}

void Tabout_AL_form::vul(bool bij_start) {
  qint64 totaal = 0, vrij = 0;
  lees_geheugen(totaal, vrij);
  const AboutTeksten t = maak_about_teksten(bij_start, totaal, vrij);
  L_Version->setText(t.versie);
  L_company->setText(t.bedrijf);
  L_Copyright->setText(t.programma);
  L_windows_versie->setText(t.systeem);
  L_RAM->setText(t.geheugen);
  if (!t.sluiten.isEmpty()) B_close->setText(t.sluiten);
}

void Tabout_AL_form::B_copyrightClick() {
  const AboutMaat m = about_voorwaarden_maat(height(), B_close->geometry().bottom() + 1,
                                             Memo1->geometry().bottom() + 1, schermfactor);
  setMinimumHeight(0);
  resize(width(), m.hoogte);
  move(x(), m.top);
  if (m.focus_sluiten) B_close->setFocus();
  Memo1->setPlainText(lees_voorwaarden());
}

void Tabout_AL_form::B_kleurClick() {
  toon_melding(melding_info, QString(),
               QStringLiteral("Lichtgrijze velden zijn invoer: hier vult u de gegevens van de kabel in."),
               QStringLiteral("Donkergrijze velden tonen het resultaat van de berekening."),
               QStringLiteral("Light grey fields are input: here you enter the data of the cable."),
               QStringLiteral("Dark grey fields show the result of the calculation."),
               QStringLiteral("Hellgraue Felder sind Eingaben: hier geben Sie die Daten des Kabels ein."),
               QStringLiteral("Dunkelgraue Felder zeigen das Ergebnis der Berechnung."));
}

Tabout_AL_form& about_AL_form() {
  static Tabout_AL_form* form = new Tabout_AL_form;
  return *form;
}

void toon_about(bool bij_start) {
  Tabout_AL_form& f = about_AL_form();
  f.vul(bij_start);
  if (QScreen* s = QGuiApplication::primaryScreen()) f.move(s->availableGeometry().center() - f.rect().center());
  f.exec();
}
