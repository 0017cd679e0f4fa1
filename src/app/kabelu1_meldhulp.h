#pragma once
// The calculation form's notices: two lines in Dutch, English and German, shown without a subject
// line, most of them with "niet meer tonen" behind a flag.
#include <QString>
#include <initializer_list>

#include "common/melding.h"

struct Drietalig {
  QString nl1, nl2, en1, en2, de1, de2;
};

// Shows the notice; the buttons are Dutch standard captions (the dialog translates them).
int meld(int soort, const Drietalig& t, const QString& knop1 = QStringLiteral("OK"),
         const QString& knop2 = QString(), const QString& knop3 = QString(), int focus = 1);

// Shows the notice only while `vlag` is 0, with "OK" and "niet meer tonen"; the second button sets the
// flag to 1. Returns the answer, or 0 when the notice was not shown.
int meld_tenzij_gezien(int& vlag, int soort, const Drietalig& t, int focus = 1);

// A help topic for a notice's "open help" button: its tag, pictures and related topics (link and caption
// in Dutch, English and German).
struct ZieOokTopic {
  const char* link;
  const char *nl, *en, *de;
};
void zet_helpcontext(const QString& tag, std::initializer_list<const char*> plaatjes,
                     std::initializer_list<ZieOokTopic> zie_ook);
