#include "model/queries/Requetes_Sconet.h"

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Responsable.h"

#include <random>

namespace vsm {

namespace {

// The draws need no secrecy, only spread.
std::mt19937& Generateur() {
    static std::mt19937 generateur{std::random_device{}()};
    return generateur;
}

} // namespace

TRequetesSconet::TRequetesSconet(TBaseXi* ABase, TXiResponsable* AXiResponsable, TXiEleve* AXiEleve)
    : TRequetesXi(ABase), FXiResponsable(AXiResponsable), FXiEleve(AXiEleve) {}

uint32_t TRequetesSconet::IdentifiantHaut(uint32_t AValeur) {
    if (EstIdentifiantAbsent(AValeur) || AValeur >= cLimiteIdentifiant)
        return AValeur;
    return AValeur + cLimiteIdentifiant;
}

uint32_t TRequetesSconet::IdentifiantBascule(uint32_t AValeur) {
    if (EstIdentifiantAbsent(AValeur))
        return AValeur;
    if (AValeur >= cLimiteIdentifiant)
        return AValeur % cLimiteIdentifiant;
    return AValeur + cLimiteIdentifiant;
}

TCardinalDynArray TRequetesSconet::Porteurs(TypePorteur APorteur, uint32_t AValeur) const {
    if (APorteur == TypePorteur::Responsable) {
        TypeResponsable cle{};
        cle.IdPrv = AValeur;
        return FXiResponsable->IndexIdPrv()->ChercherNumeros(cle, 1);
    }
    TypeEleve cle{};
    cle.IdPrv = AValeur;
    return FXiEleve->IndexIdPrv()->ChercherNumeros(cle, 1);
}

bool TRequetesSconet::EstLibre(TypePorteur APorteur, uint32_t AValeur, uint32_t ANumero,
                               bool AVerifierValidite) const {
    if (EstIdentifiantAbsent(AValeur) || (AVerifierValidite && !EstIdentifiantValide(AValeur)))
        return false;
    for (const uint32_t n : Porteurs(APorteur, AValeur))
        if (n != ANumero)
            return false;
    if (EstIdentifiantHaut(AValeur))
        return true;
    return EstLibre(APorteur, IdentifiantHaut(AValeur), ANumero, false);
}

bool TRequetesSconet::IdentifiantResponsableLibre(uint32_t AValeur, uint32_t AResponsable,
                                                  bool AVerifierValidite) const {
    return EstLibre(TypePorteur::Responsable, AValeur, AResponsable, AVerifierValidite);
}

bool TRequetesSconet::IdentifiantEleveLibre(uint32_t AValeur, uint32_t AEleve, bool AVerifierValidite) const {
    return EstLibre(TypePorteur::Eleve, AValeur, AEleve, AVerifierValidite);
}

uint32_t TRequetesSconet::GetIdentifiant(TypePorteur APorteur, uint32_t ANumero, bool& ADejaAffecte) const {
    ADejaAffecte = false;
    uint32_t idPrv = cIdentifiantAucun;
    uint32_t ident = 0;
    if (APorteur == TypePorteur::Responsable) {
        const TypeResponsable* r = FXiResponsable->Contenu(ANumero);
        if (!r)
            return cIdentifiantAucun;
        idPrv = r->IdPrv;
        ident = r->Ident;
    } else {
        const TypeEleve* e = FXiEleve->Contenu(ANumero);
        if (!e)
            return cIdentifiantAucun;
        idPrv = e->IdPrv;
        ident = e->Ident;
    }
    if (EstIdentifiantValide(idPrv)) {
        ADejaAffecte = true;
        return idPrv;
    }
    const uint32_t candidat = EstIdentifiantAbsent(idPrv) ? ident : idPrv % cLimiteIdentifiant;
    if (EstIdentifiantValide(candidat) && EstLibre(APorteur, candidat, ANumero, true))
        return candidat;
    std::uniform_int_distribution<uint32_t> tirage(0, cLimiteIdentifiant - 1);
    for (uint32_t essai = 0; essai < cLimiteIdentifiant; ++essai) {
        const uint32_t v = tirage(Generateur());
        if (EstLibre(APorteur, v, ANumero, true))
            return v;
    }
    // Random draws can miss the last free values of a nearly full range:
    // a final sweep finds one whenever there is one.
    for (uint32_t v = 0; v < cLimiteIdentifiant; ++v)
        if (EstLibre(APorteur, v, ANumero, true))
            return v;
    return cIdentifiantAucun;
}

uint32_t TRequetesSconet::GetIdentifiantResponsable(uint32_t AResponsable, bool& ADejaAffecte) const {
    return GetIdentifiant(TypePorteur::Responsable, AResponsable, ADejaAffecte);
}

uint32_t TRequetesSconet::GetIdentifiantEleve(uint32_t AEleve, bool& ADejaAffecte) const {
    return GetIdentifiant(TypePorteur::Eleve, AEleve, ADejaAffecte);
}

} // namespace vsm
