/*
 * Builds the one shared notifier on first use and returns it.
 */
#include "foundation/benachrichtigung.h"

Benachrichtigung& benachrichtigung() {
    static Benachrichtigung b;
    return b;
}
