#pragma once
// Ending the program: the exit question, the wait for a running file operation and the temporary files.

// Asks to exit, to save first or to cancel. True when the program is ending; false keeps it open.
bool do_vraag_afsluiten();
// Deletes the temporary files and asks the application to end.
void do_programma_beeindigen();
// Deletes the listed temporary copies of characteristic files; one already gone is skipped silently.
void verwijder_tijdelijke_bestanden();
