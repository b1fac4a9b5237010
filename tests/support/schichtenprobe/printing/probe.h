#pragma once
#include "foundation/formate.h"
#include "books/buchen.h"
