#include "dialogs/cable/tweederoute.h"

void edit_tweederoute(int, lijst1&, lijst2&, lijst2&) {}
