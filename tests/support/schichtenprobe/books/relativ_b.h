#pragma once
#include "./relativ_a.h"
