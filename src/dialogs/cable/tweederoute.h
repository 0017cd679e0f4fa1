#pragma once
// The second cable route.
// Until its window is built the routine does the least its caller needs.
#include "model/lijst1.h"
#include "model/lijst2.h"

void edit_tweederoute(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2);
