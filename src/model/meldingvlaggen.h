#pragma once
// One-time notices and tips: one flag per notice or tip, 0 = shows when its case arises, 1 = not
// again; switching all notices or tips off gives a few of them 99, and getoond_tip_009 also takes 2.

#include <array>
#include <vector>

constexpr int aantal_getoond_meldingen = 176;
constexpr int aantal_getoond_tips = 82;

extern bool meldingen_tonen;  // notices are shown
extern bool tips_tonen;       // tips are shown

extern int getoond_melding_001, getoond_melding_002, getoond_melding_003, getoond_melding_004,
    getoond_melding_005, getoond_melding_006, getoond_melding_007, getoond_melding_008;
extern int getoond_melding_009, getoond_melding_010, getoond_melding_011, getoond_melding_012,
    getoond_melding_013, getoond_melding_014, getoond_melding_015, getoond_melding_016;
extern int getoond_melding_017, getoond_melding_018, getoond_melding_019, getoond_melding_020,
    getoond_melding_021, getoond_melding_022, getoond_melding_023, getoond_melding_024;
extern int getoond_melding_025, getoond_melding_026, getoond_melding_027, getoond_melding_028,
    getoond_melding_029, getoond_melding_030, getoond_melding_031, getoond_melding_032;
extern int getoond_melding_033, getoond_melding_034, getoond_melding_035, getoond_melding_036,
    getoond_melding_037, getoond_melding_038, getoond_melding_039, getoond_melding_040;
extern int getoond_melding_041, getoond_melding_042, getoond_melding_043, getoond_melding_044,
    getoond_melding_045, getoond_melding_046, getoond_melding_047, getoond_melding_048;
extern int getoond_melding_049, getoond_melding_050, getoond_melding_051, getoond_melding_052,
    getoond_melding_053, getoond_melding_054, getoond_melding_055, getoond_melding_056;
extern int getoond_melding_057, getoond_melding_058, getoond_melding_059, getoond_melding_060,
    getoond_melding_061, getoond_melding_062, getoond_melding_063, getoond_melding_064;
extern int getoond_melding_065, getoond_melding_066, getoond_melding_067, getoond_melding_068,
    getoond_melding_069, getoond_melding_070, getoond_melding_071, getoond_melding_072;
extern int getoond_melding_073, getoond_melding_074, getoond_melding_075, getoond_melding_076,
    getoond_melding_077, getoond_melding_078, getoond_melding_079, getoond_melding_080;
extern int getoond_melding_081, getoond_melding_082, getoond_melding_083, getoond_melding_084,
    getoond_melding_085, getoond_melding_086, getoond_melding_087, getoond_melding_088;
extern int getoond_melding_089, getoond_melding_090, getoond_melding_091, getoond_melding_092,
    getoond_melding_093, getoond_melding_094, getoond_melding_095, getoond_melding_096;
extern int getoond_melding_097, getoond_melding_098, getoond_melding_099, getoond_melding_100,
    getoond_melding_101, getoond_melding_102, getoond_melding_103, getoond_melding_104;
extern int getoond_melding_105, getoond_melding_106, getoond_melding_107, getoond_melding_108,
    getoond_melding_109, getoond_melding_110, getoond_melding_111, getoond_melding_112;
extern int getoond_melding_113, getoond_melding_114, getoond_melding_115, getoond_melding_116,
    getoond_melding_117, getoond_melding_118, getoond_melding_119, getoond_melding_120;
extern int getoond_melding_121, getoond_melding_122, getoond_melding_123, getoond_melding_124,
    getoond_melding_125, getoond_melding_126, getoond_melding_127, getoond_melding_128;
extern int getoond_melding_129, getoond_melding_130, getoond_melding_131, getoond_melding_132,
    getoond_melding_133, getoond_melding_134, getoond_melding_135, getoond_melding_136;
extern int getoond_melding_137, getoond_melding_138, getoond_melding_139, getoond_melding_140,
    getoond_melding_141, getoond_melding_142, getoond_melding_143, getoond_melding_144;
extern int getoond_melding_145, getoond_melding_146, getoond_melding_147, getoond_melding_148,
    getoond_melding_149, getoond_melding_150, getoond_melding_151, getoond_melding_152;
extern int getoond_melding_153, getoond_melding_154, getoond_melding_155, getoond_melding_156,
    getoond_melding_157, getoond_melding_158, getoond_melding_159, getoond_melding_160;
extern int getoond_melding_161, getoond_melding_162, getoond_melding_163, getoond_melding_164,
    getoond_melding_165, getoond_melding_166, getoond_melding_167, getoond_melding_168;
extern int getoond_melding_169, getoond_melding_170, getoond_melding_171, getoond_melding_172,
    getoond_melding_173, getoond_melding_174, getoond_melding_175, getoond_melding_176;

extern int getoond_tip_001, getoond_tip_002, getoond_tip_003, getoond_tip_004, getoond_tip_005,
    getoond_tip_006, getoond_tip_007, getoond_tip_008;
extern int getoond_tip_009, getoond_tip_010, getoond_tip_011, getoond_tip_012, getoond_tip_013,
    getoond_tip_014, getoond_tip_015, getoond_tip_016;
extern int getoond_tip_017, getoond_tip_018, getoond_tip_019, getoond_tip_020, getoond_tip_021,
    getoond_tip_022, getoond_tip_023, getoond_tip_024;
extern int getoond_tip_025, getoond_tip_026, getoond_tip_027, getoond_tip_028, getoond_tip_030,
    getoond_tip_031, getoond_tip_032;
// The tip on a low voltage for the cable length is kept per module 1..8 (element 0 is not used):
// switching it off in one module leaves it on in the others.
extern std::array<int, 9> getoond_tip_029;
extern int getoond_tip_033, getoond_tip_034, getoond_tip_035, getoond_tip_036, getoond_tip_037,
    getoond_tip_038, getoond_tip_039, getoond_tip_040;
extern int getoond_tip_041, getoond_tip_042, getoond_tip_043, getoond_tip_044, getoond_tip_045,
    getoond_tip_046, getoond_tip_047, getoond_tip_048;
extern int getoond_tip_049, getoond_tip_050, getoond_tip_051, getoond_tip_052, getoond_tip_053,
    getoond_tip_054, getoond_tip_055, getoond_tip_056;
extern int getoond_tip_057, getoond_tip_058, getoond_tip_059, getoond_tip_060, getoond_tip_061,
    getoond_tip_062, getoond_tip_063, getoond_tip_064;
extern int getoond_tip_065, getoond_tip_066, getoond_tip_067, getoond_tip_068, getoond_tip_069,
    getoond_tip_070, getoond_tip_071, getoond_tip_072;
extern int getoond_tip_073, getoond_tip_074, getoond_tip_075, getoond_tip_076, getoond_tip_077,
    getoond_tip_078, getoond_tip_079, getoond_tip_080;
extern int getoond_tip_081, getoond_tip_082;

// Named notice flags switched together with the numbered ones.
extern int getoond_melding_afscherming_uit;
extern int getoond_melding_land_norm;
extern int getoond_melding_land_info;

// The flag getoond_melding_NNN or getoond_tip_NNN by its number (1..176, 1..82), for the routines
// that switch them all; nullptr for a number outside the range.
int* getoond_melding_vlag(int nnn);
int* getoond_tip_vlag(int nnn);  // for 29 the flag of module 1
// Every tip flag, all modules' flags of getoond_tip_029 included, for the routines that switch them all.
std::vector<int*> alle_tipvlaggen();
