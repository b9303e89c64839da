#include "store/verification/TranslateurReference.h"

#include <vector>

namespace vsm {

// --- TAssociationReferences

TAssociationReferences::TAssociationReferences(bool AAvecBijection) : FAvecBijection(AAvecBijection) {}

bool TAssociationReferences::Ajouter(uint32_t ARefSrc, uint32_t ARefDest) {
    if (FDictDirect.count(ARefSrc) != 0)
        return false;
    if (FAvecBijection) {
        if (FDictReverse.count(ARefDest) != 0)
            return false;
        FDictReverse.emplace(ARefDest, ARefSrc);
    }
    FDictDirect.emplace(ARefSrc, ARefDest);
    return true;
}

bool TAssociationReferences::Modifier(uint32_t ARefSrc, uint32_t ARefDestOld, uint32_t ARefDestNew) {
    auto direct = FDictDirect.find(ARefSrc);
    if (direct == FDictDirect.end() || direct->second != ARefDestOld)
        return false;
    if (FAvecBijection) {
        auto reverse = FDictReverse.find(ARefDestOld);
        if (reverse == FDictReverse.end() || reverse->second != ARefSrc)
            return false;
        if (FDictReverse.count(ARefDestNew) != 0)
            return false;
        FDictReverse.erase(reverse);
        FDictReverse.emplace(ARefDestNew, ARefSrc);
    }
    direct->second = ARefDestNew;
    return true;
}

bool TAssociationReferences::ModifierDest(uint32_t ARefDestOld, uint32_t ARefDestNew) {
    if (FAvecBijection) {
        auto reverse = FDictReverse.find(ARefDestOld);
        if (reverse == FDictReverse.end())
            return false;
        return Modifier(reverse->second, ARefDestOld, ARefDestNew);
    }
    // The sources are gathered first: Modifier changes the map being walked.
    std::vector<uint32_t> sources;
    for (const auto& [source, destination] : FDictDirect)
        if (destination == ARefDestOld)
            sources.push_back(source);
    bool toutes = true;
    for (const uint32_t source : sources)
        toutes = Modifier(source, ARefDestOld, ARefDestNew) && toutes;
    return toutes;
}

bool TAssociationReferences::Destination(uint32_t ARefSrc, uint32_t& ARefDest) const {
    auto direct = FDictDirect.find(ARefSrc);
    if (direct == FDictDirect.end()) {
        ARefDest = 0;
        return false;
    }
    ARefDest = direct->second;
    return true;
}

// --- TTranslateurReference

TTranslateurReference::TTranslateurReference(bool AAvecBijection) : FAvecBijection(AAvecBijection) {}

TTranslateurReference::~TTranslateurReference() = default;

void TTranslateurReference::Clear() { FDict.clear(); }

bool TTranslateurReference::AjouterReference(std::type_index AClass, uint32_t ARefSrc, uint32_t ARefDest) {
    std::unique_ptr<TAssociationReferences>& association = FDict[AClass];
    if (!association)
        association = std::make_unique<TAssociationReferences>(FAvecBijection);
    return association->Ajouter(ARefSrc, ARefDest);
}

bool TTranslateurReference::ModifierReference(std::type_index AClass, uint32_t ARefSrc, uint32_t ARefDestNew,
                                              uint32_t ARefDestOld) {
    auto it = FDict.find(AClass);
    return it != FDict.end() && it->second->Modifier(ARefSrc, ARefDestOld, ARefDestNew);
}

bool TTranslateurReference::ModifierDest(std::type_index AClass, uint32_t ARefDestOld, uint32_t ARefDestNew) {
    auto it = FDict.find(AClass);
    return it != FDict.end() && it->second->ModifierDest(ARefDestOld, ARefDestNew);
}

bool TTranslateurReference::GetReference(std::type_index AClass, uint32_t ARefSrc, uint32_t& ARefDest) const {
    auto it = FDict.find(AClass);
    if (it == FDict.end()) {
        ARefDest = 0;
        return false;
    }
    return it->second->Destination(ARefSrc, ARefDest);
}

const TAssociationReferences* TTranslateurReference::Association(std::type_index AClass) const {
    auto it = FDict.find(AClass);
    return it == FDict.end() ? nullptr : it->second.get();
}

} // namespace vsm
