#include "sfntbuilder.h"
