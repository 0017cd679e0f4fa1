#pragma once
// The help references applied by the control the mouse enters: the nearest form around the control
// that has a table of references decides, by the control's objectName.
class QWidget;

// Lets the help references that a tag brings along read the single-cable module's records.
void installeer_helpomstandigheden();

// Runs the reference of `w` on its form, with the records of the single-cable module for the
// references that depend on them; false when no table names the control.
bool zet_helpverwijzing_bij_binnenkomst(const QWidget* w);
