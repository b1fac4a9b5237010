/*
 * Builds the empty transfer record, its texts already padded with blanks to the widths the struct
 * declares for them.
 */
#include "payments/ueberweisungssatz.h"

UeberweisungSatz UeberweisungSatz::leer() {
    UeberweisungSatz s;
    s.AUFTR_BANK = s.EMPF_NAME = s.EMPF_BANK = s.VERW1 = s.VERW2 = s.VERW3 = s.VERW4 = s.AG = QString(27, u' ');
    s.AUFTR_BLZ = s.EMPF_BLZ = QString(8, u' ');
    s.EMPF_KONTO = s.KONTO = QString(10, u' ');
    s.BELEG = QString(9, u' ');
    s.SOLL = s.HABEN = QString(5, u' ');
    return s;
}
