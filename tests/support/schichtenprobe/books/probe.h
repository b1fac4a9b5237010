#pragma once
#include "books/buchen.h"
#include "foundation/windows/gitter.h"
