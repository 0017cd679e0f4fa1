#pragma once
// The end of the cable data section: the route block with the laying of each route, the losses and
// voltage drops, the load profile that the sizing used and the price indication.
struct KabelSectie;

void print_kabel_route_en_verliezen(KabelSectie& s);
