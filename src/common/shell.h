#pragma once
// The program's surroundings: opening documents, web pages and mail links with the desktop,
// the calculator, downloads, the clipboard and waiting without freezing the windows.
#include <QString>
#include <QStringList>

// Opens a file, a web address ("http...", "www.") or a mail link ("mailto:") with the desktop's
// handler; with `afdrukken` a file goes to the print system instead. Reports a failure itself.
bool open_document(const QString& doel, bool afdrukken, bool alleen_lezen_wissen);

// An address the desktop may open as a web page: a valid http or https address with a host. Settings
// and data files never start a program or open a local file through it.
bool is_webpagina(const QString& adres);

void start_windows_rekenmachine();

// Fetches `url` and saves the body to `bestand`. False, and nothing written, when the request
// fails or the server answers with anything but success.
bool download_naar_bestand(const QString& url, const QString& bestand);
// Fetches a text list; every line of it is delivered. `ontcijferen` is kept for the callers: the
// lists are plain text.
bool download_tekstbestand(const QString& url, bool ontcijferen, bool melden, QStringList& regels);

void kopieer_naar_klembord(const QString& tekst);

// Waits in steps of 10 ms (ms / 10, halves to even), processing pending window events after
// each step on the user-interface thread.
void wacht_ms(int ms);

