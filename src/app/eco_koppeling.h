#pragma once
// Links the economic sizing to the calculation run: each step runs the whole calculation and prices
// the cost of the losses the run found.
void koppel_eco_berekening();
