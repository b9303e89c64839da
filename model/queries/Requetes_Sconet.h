#pragma once
// The export identifiers (IdPrv) of guardians and students. A value below
// 100000 is valid; all 32 bits set means none; 100000 or more is a high form,
// whose low form is the value modulo 100000 (the high form of v is v + 100000).
// The identifiers are computed here and stored by the caller.

#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TXiEleve;
class TXiResponsable;

class TRequetesSconet : public TRequetesXi {
public:
    static constexpr uint32_t cIdentifiantAucun = 0xFFFFFFFF;
    static constexpr uint32_t cLimiteIdentifiant = 100000;

    TRequetesSconet(TBaseXi* ABase, TXiResponsable* AXiResponsable, TXiEleve* AXiEleve);

    static bool EstIdentifiantValide(uint32_t AValeur) { return AValeur < cLimiteIdentifiant; }
    static bool EstIdentifiantAbsent(uint32_t AValeur) { return AValeur == cIdentifiantAucun; }
    static bool EstIdentifiantHaut(uint32_t AValeur) {
        return !EstIdentifiantAbsent(AValeur) && AValeur >= cLimiteIdentifiant;
    }
    static uint32_t IdentifiantHaut(uint32_t AValeur);
    static uint32_t IdentifiantBascule(uint32_t AValeur);

    // Free for that guardian: neither the value nor, for a low value, its
    // high form belongs to another guardian. With AVerifierValidite, a high
    // value is not free.
    bool IdentifiantResponsableLibre(uint32_t AValeur, uint32_t AResponsable, bool AVerifierValidite) const;
    // His valid identifier (ADejaAffecte); else his Ident, or the low form of
    // his high identifier, when free; else a free value drawn at random; the
    // none value when none is free or the guardian does not exist.
    uint32_t GetIdentifiantResponsable(uint32_t AResponsable, bool& ADejaAffecte) const;
    bool IdentifiantEleveLibre(uint32_t AValeur, uint32_t AEleve, bool AVerifierValidite) const;
    uint32_t GetIdentifiantEleve(uint32_t AEleve, bool& ADejaAffecte) const;

private:
    enum class TypePorteur : uint8_t { Responsable, Eleve };
    bool EstLibre(TypePorteur APorteur, uint32_t AValeur, uint32_t ANumero, bool AVerifierValidite) const;
    uint32_t GetIdentifiant(TypePorteur APorteur, uint32_t ANumero, bool& ADejaAffecte) const;
    // The articles that carry the value, none or all.
    TCardinalDynArray Porteurs(TypePorteur APorteur, uint32_t AValeur) const;

    TXiResponsable* FXiResponsable;
    TXiEleve* FXiEleve;
};

} // namespace vsm
