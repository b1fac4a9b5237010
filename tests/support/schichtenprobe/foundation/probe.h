#pragma once
#include "platform/laufzeit.h"
