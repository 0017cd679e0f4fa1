#pragma once
// The field hints on the calculation form.
class Tkabelu1_form;

// Rebuilds every hint of the form from the records and puts it on the controls. After an input
// (`resultaten_geldig` false) the results on show are marked stale first and the result buttons are
// disabled; at the end of a calculation run (true) the buttons are enabled.
void toon_veldhints(Tkabelu1_form& form, bool resultaten_geldig);
