// The windows of the lists reach their own logic through a relative path.
#include "../probe.h"
