// A program left out of the check: its page is not looked for.
void hilfe_zeigen(int kontext);

int main() {
    hilfe_zeigen(4711);
    return 0;
}
