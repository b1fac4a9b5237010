#pragma once
// The export structure editor "Export-Bilanzgliederung erstellen": edits the export copy
// of the structures and saves it as a structure file; the year's books are not touched.
#include "accounts/windows/gliederungsfenster.h"

namespace konten {

class form64a : public Gliederungsfenster {
    Q_OBJECT
public:
    explicit form64a(QWidget* eltern = nullptr);

    bool geaendert() const { return geaendert_; }

protected:
    Gliederung& gliederung() override;
    bool markieren() const override { return false; }
    void veraendert() override { geaendert_ = true; }
    void ok() override;
    void drucken() override;
    void original() override;
    void laden() override;
    void bilanzart_geklickt(int option) override;

private:
    // "Speichern" (text false) and "Code" (text true). True when a file was written.
    bool speichern(bool text);
    bool geaendert_ = false;
};

}  // namespace konten
