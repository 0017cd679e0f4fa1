#pragma once
// Progress of a long operation on the program's task-bar button. The desktops this program runs
// on show no such thing, so only the state is kept; the routines keep their place for the callers.
enum class TaakbalkStatus { geen, normaal, fout };

// The scale of the running progress: a shown value is offset + percentage x scale.
extern int taakbalk_voortgang_factor;

void start_taakbalk_voortgang(int offset, int schaal, int pauze_ms);
void zet_taakbalk_voortgang(int procent);
void stop_taakbalk_voortgang(bool afmaken, bool fout);
// Puts the button into its error state (a calculation that failed).
void zet_taakbalk_foutstatus();

int geef_taakbalk_waarde();
TaakbalkStatus geef_taakbalk_status();
