#pragma once
// The calculation run of the single-cable module as the print command needs it: the engine's steps
// in the run's fixed order and, when printing, the report inside the running print job. It stands
// in until the calculation form brings the full run with its result display.
bool print_rekenrun(bool printen);
