#pragma once
// The stored table of a base with transactions: it announces every change of
// an article to the store's publisher (before and after, on the path
// "XICS"/table/kind/number), records each change as an article command "MA"
// while the base keeps its command journal, and applies "MA" commands read
// back.

#include "store/net/NetXi.h"

namespace vsm {

class TNetXiTrans : public TNetXi {
public:
    using TNetXi::TNetXi;

    // Applies an "MA" aimed at this table; a failure of the Exception family
    // comes back as an error result, anything else goes on to the caller.
    void AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) override;
    // "AvantCreation" (no number, the new record), "AvantModification" (the
    // number, the new record), "AvantSuppression" (the number, the record
    // being deleted), published before the inherited hook.
    void AvantChangement(int32_t AGenre, uint32_t ANumero, const void* AEnregistrement) override;
    // "ApresCreation" (the new number), "ApresModification" (the number),
    // "ApresSuppression" (no number), with a pointer to a 32-bit 0, published
    // after the inherited hook.
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override;
    // Records an "MA" for the article when the base's first control flag and
    // EcritureDirecteEtDiffusionActives are set and it journals commands.
    void EnregistrerModification(int32_t AGenre, uint32_t ANumero) override;
};

} // namespace vsm
