#include "store/commands/NetXiAmb.h"
