#include "CardSet.h"
