// The probe program: its window asks for the help pages below.
#include "probe/windows/fenster.h"

int main() {
    fenster_zeigen(true);
    return 0;
}
