#pragma once
// Printing line by line on the printer canvas: one job at a time, a column step of 10 mm, page
// breaks seven text heights above the bottom, the user's logo and a page-number line at the top
// of every following page.
#include <QString>

#include "canvas.h"

// Printing state, valid from start_printen to stop_printen.
extern int print_paginanr;
extern bool print_nieuwe_pagina;
extern int print_ypositie;        // vertical position of the current line in printer dots
extern int& print_regelpositie;   // the same position under the name the report uses
extern int print_kolombreedte;    // 10 mm in horizontal printer dots
extern double print_regelhoogte;  // line advance = text height x this factor
extern int logo_melding_uit;      // 1: the logo file messages stay away until the program ends

// False when the job did not start: the printer does not print (warned), or the user kept an existing PDF.
bool start_printen(bool staand, int lettergrootte, double regelhoogte, const QString& lettertype);
bool print_regel(int kolom, bool staand, const QString& tekst);
void print_tekst_op_kolom(int kolom, int positie, const QString& tekst);
void start_nieuwe_pagina(int kolom, bool staand);
void print_paginanummer(int kolom, bool staand);
void print_logo(bool staand, bool forceer);
// False, after an error message, when the document could not be finished (a PDF not written whole
// keeps the file that was there).
bool stop_printen();
void verwijder_pdf_voor_printen();
void open_pdf_na_printen(const QString& tekst = QString());
void check_printerfont();

// Bold and underline of the printer font switched on or off, the rest of the style kept.
void print_vet(bool aan);
void print_onderstreept(bool aan);
