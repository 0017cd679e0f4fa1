#include "model/projektinfo.h"

lijst110 projektinfo;
