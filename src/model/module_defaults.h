#pragma once
// Spreading the default records over the modules. The defaults file is read record by record into
// one module record each (the "read into" record, read in place so that fields the file does not
// set keep their value); these routines then copy that record into the other records of its module,
// whole-record copies, so that a New or a Load resets the large tables by copying one prepared
// record per table rather than field by field.
//
// Default circuit records (section 2), nr 1..9, read into: 1 enkel_circuit, 2 trafo_circuit,
// 3 generator_circuits[1], 4 trafo_hs_circuit, 5 stamkabel_blok40_circuits[0],
// 6 stamkabel_blok41_circuits[0], 7 verdeelnet_voeding_circuit, 8 verdeelnet_circuits[1],
// 9 pv_blok80_circuit.
// Default cable records (section 3), nr 1..9, read into: 1 enkel_kabel, 2 trafo_kabel,
// 3 generator_kabels[1], 4 trafo_hs_kabel, 5 stamkabel_blok40_kabels[0], 6 stamkabel_blok41_kabels[0],
// 7 verdeelnet_voeding_kabel, 8 verdeelnet_kabels[1], 9 pv_blok80_kabel.
// Default device records (section 4), nr 1..10, read into: 1 enkel_veiligheid, 2 voorbeveiliging,
// 3 trafo_veiligheid, 4 generator_veiligheden[1], 5 trafo_hs_veiligheid,
// 6 stamkabel_blok40_veiligheden[0], 7 stamkabel_blok41_veiligheden[0], 8 verdeelnet_voeding_veiligheid,
// 9 verdeelnet_veiligheden[1], 10 pv_blok80_veiligheid.
// A number outside its range does nothing.
constexpr int aantal_default_circuits = 9;
constexpr int aantal_default_kabels = 9;
constexpr int aantal_default_veiligheden = 10;

void verspreid_default_circuit(int nr);
void verspreid_default_kabel(int nr);
void verspreid_default_veiligheid(int nr);
// After the tenth device record: the reserve segment tables take entry 0 of the trunk-cable blocks
// 40 (tables ending in _1) and 41 (tables ending in _2), for every index 0..2000.
void vul_reserve_segmenten();
// All of the above in the order of the defaults file, for when every record has been read.
void verspreid_alle_defaults();
