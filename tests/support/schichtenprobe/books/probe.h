#pragma once
#include "books/buchen.h"
#include "books/windows/gitter.h"
