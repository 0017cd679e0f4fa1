#pragma once
// The text builders that the calculation form's screen texts name: the words of the screen, laying,
// arrangement, sheath-colour and final-circuit lists ("{afscherming:20}", "{legwijze:3}",
// "{groepering:2}", "{zon:4}", "{vast:1}") and "{mbt}", each in the current language.
void registreer_kabelu1_tekstbouwers();
