#include "projectfile/koppelingen.h"

ProjectbestandKoppelingen projectbestand_koppelingen;
