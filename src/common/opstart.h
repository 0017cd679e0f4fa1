#pragma once
// Start-up: the installation set-up with its first-start settings, the command line, the
// single-instance question, the F1 tip and the zoom factor.
#include <QString>
#include <QStringList>

// The words of the command line after the program file (parameter 1 is the first). Also sets
// `schakelaar_R`.
void zet_parameters(const QStringList& woorden);
const QStringList& geef_parameters();

bool heeft_parameter_r();
bool is_normale_start();
// Joins the words from parameter `eerste` on that are not switches into the path of a project
// file and puts it into `bestand_map` and `bestand_naam`. False when no such word exists.
bool haal_bestand_uit_parameters(int eerste);

// Runs once per process with the key "Software\Ampora"; a second call is a programming error.
void initialize_install(const QString& sleutel);
// The steps of the installation without the once-only guard.
void installatie_instellen(const QString& sleutel);

// True when another instance holds the lock `naam` (or it cannot be taken).
bool bestaat_mutex(const QString& naam);
// False when the user chose not to start a second instance; the program is then asked to end.
bool check_tweede_instantie(const QString& titel);

void toon_tip_f1_toets();

double geef_zoomfactor();
int geef_zoom_fontgrootte(int grootte);
