#pragma once
// A header of the tree in angle brackets is read as any other; one of the system's is not.
#include <QString>
#include <foundation/formate.h>
#include <books/buchen.h>
