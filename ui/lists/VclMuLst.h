#pragma once
// The list control of a stacked list: it knows how many of its rows its
// owner shows, and answers the Delete key and its creation through two
// operations that the kind of owner decides.

#include "ui/lists/TevStringList.h"

#include <cstdint>

namespace vsm {

class TMListe : public TTevStringList {
public:
    explicit TMListe(vcl::TCustomControl* AOwner = nullptr);
    ~TMListe() override;

    // The number of rows its owner shows.
    int32_t NbLignesAffichees = 0;

    // After the list's own Delete handling (which deletes the selected lines).
    virtual void SupprimerParTouche() = 0;
    // The end of the creation, once the owner is known.
    virtual void InitialiserProprietaire() = 0;

protected:
    // Delete without Ctrl runs SupprimerParTouche after the list's own keys.
    void KeyDown(uint16_t& AKey, vcl::TShiftState AShift) override;
};

} // namespace vsm
