#include "lists/probe.h"
#include "books/buchen.h"
#include "planning/termin.h"
