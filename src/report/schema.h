#pragma once
// The single-line diagram of the circuit, drawn with text after the report sections.
#include "report/rapport.h"

// The diagram's heading, the page break and the diagram itself.
void print_schema(const RapportInvoer& invoer);
