#include "core/containers/AllocateurObjets.h"

#include <cstring>

namespace vsm {

namespace {
std::size_t Arrondir(std::size_t ATaille, std::size_t AAlignement) {
    return (ATaille + AAlignement - 1) & ~(AAlignement - 1);
}
} // namespace

TAllocateurParBloc::TAllocateurParBloc(std::size_t ATailleElement, int32_t ANbElementsPremierBloc,
                                       std::size_t AAlignement)
    : FTailleBloc(ATailleElement), FAlignement(AAlignement < alignof(void*) ? alignof(void*) : AAlignement),
      FNbElementsProchaineAlloc(ANbElementsPremierBloc < 1 ? 1 : ANbElementsPremierBloc) {
    if ((FAlignement & (FAlignement - 1)) != 0)
        throw EArgumentException(QStringLiteral("Alignement d'allocateur invalide : %1").arg(AAlignement));
}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

std::size_t TAllocateurParBloc::Pas() const {
    // Room for the recycling link at least.
    return Arrondir(FTailleBloc < sizeof(void*) ? sizeof(void*) : FTailleBloc, FAlignement);
}

void TAllocateurParBloc::VerifierAucunBloc() const {
    if (FDernierBloc)
        throw EInvalidOperation(QStringLiteral("Erreur interne : la taille des éléments change après une allocation."));
}

void* TAllocateurParBloc::LireProprietaire(const void* AElement) const {
    void* p;
    std::memcpy(&p, static_cast<const unsigned char*>(AElement) + FOffsetOwner, sizeof(p));
    return p;
}

void TAllocateurParBloc::EcrireProprietaire(void* AElement, const void* AValeur) const {
    std::memcpy(static_cast<unsigned char*>(AElement) + FOffsetOwner, &AValeur, sizeof(AValeur));
}

std::size_t TAllocateurParBloc::ReserverOctets(std::size_t ACount) {
    VerifierAucunBloc();
    const std::size_t avant = FTailleBloc;
    FTailleBloc += ACount;
    return avant;
}

std::size_t TAllocateurParBloc::ReserverSlotProprietaire() {
    VerifierAucunBloc();
    if (!FAvecProprietaire) {
        FOffsetOwner = Arrondir(FTailleBloc, alignof(void*));
        FTailleBloc = FOffsetOwner + sizeof(void*);
        FAvecProprietaire = true;
    }
    return FOffsetOwner;
}

void* TAllocateurParBloc::Allouer() {
    unsigned char* element;
    if (FAddrRecyclage) {
        element = static_cast<unsigned char*>(FAddrRecyclage);
        std::memcpy(&FAddrRecyclage, element, sizeof(void*));
    } else {
        if (FNbElemsAvantNouvelleAlloc == 0) {
            const int32_t n = FNbElementsProchaineAlloc;
            const std::size_t entete = Arrondir(sizeof(TypeBlocMemoire), FAlignement);
            void* memoire = ::operator new(entete + Pas() * std::size_t(n), std::align_val_t(FAlignement));
            auto* bloc = static_cast<TypeBlocMemoire*>(memoire);
            bloc->Adresse = static_cast<unsigned char*>(memoire) + entete;
            bloc->NbElems = n;
            bloc->BlocPrecedent = FDernierBloc;
            FDernierBloc = bloc;
            FAddrElementLibre = bloc->Adresse;
            FNbElemsAvantNouvelleAlloc = n;
            FNbElementsProchaineAlloc = n + n / 2 + 1;
        }
        element = FAddrElementLibre;
        FAddrElementLibre += Pas();
        --FNbElemsAvantNouvelleAlloc;
    }
    ++FNbElemsAlloues;
    if (FAvecProprietaire)
        EcrireProprietaire(element, this);
    return element;
}

bool TAllocateurParBloc::EstAlloue(const void* AElement) const {
    return FAvecProprietaire && AElement && LireProprietaire(AElement) == this;
}

void TAllocateurParBloc::LibererElement(void* AElement) {
    if (!AElement)
        return;
    if (FAvecProprietaire) {
        if (!EstAlloue(AElement))
            throw EInvalidOperation(
                QStringLiteral("Erreur interne : élément rendu à un allocateur qui ne l'a pas attribué."));
        EcrireProprietaire(AElement, nullptr);
    }
    std::memcpy(AElement, &FAddrRecyclage, sizeof(void*));
    FAddrRecyclage = AElement;
    --FNbElemsAlloues;
}

void TAllocateurParBloc::ParcourirElementsAlloues(void (*AVisiteur)(void*, void*), void* AContexte) {
    if (!FAvecProprietaire)
        return;
    for (TypeBlocMemoire* bloc = FDernierBloc; bloc; bloc = bloc->BlocPrecedent) {
        const int32_t utilises = bloc == FDernierBloc ? bloc->NbElems - FNbElemsAvantNouvelleAlloc : bloc->NbElems;
        for (int32_t i = 0; i < utilises; ++i) {
            void* element = bloc->Adresse + Pas() * std::size_t(i);
            if (LireProprietaire(element) == this)
                AVisiteur(AContexte, element);
        }
    }
}

void TAllocateurParBloc::Clear() {
    while (FDernierBloc) {
        TypeBlocMemoire* bloc = FDernierBloc;
        FDernierBloc = bloc->BlocPrecedent;
        FNbElementsProchaineAlloc = bloc->NbElems;
        ::operator delete(bloc, std::align_val_t(FAlignement));
    }
    FAddrRecyclage = nullptr;
    FAddrElementLibre = nullptr;
    FNbElemsAvantNouvelleAlloc = 0;
    FNbElemsAlloues = 0;
}

} // namespace vsm
