#include "model/tables/TableAmb_RegimeEleve.h"

#include "model/tables/RechercheParLibelle.h"

#include <vector>

namespace vsm {

uint32_t TXiRegimeEleve::GetNumeroParLibelleLong(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelleLong(), &TypeRegimeEleve::LibelleLong, ALibelle);
}

uint32_t TXiRegimeEleve::GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents) {
    return NumeroParTexte(*this, IndexLibelleLong(), &TypeRegimeEleve::LibelleLong, ALibelle, ASansCasseNiAccents);
}

// The set of meals holds one bit per meal, bit n for the meal of value n.
bool TXiRegimeEleve::AvecRepas(uint32_t ANumero, TypeGenreRepasEleve ARepas) const {
    const TypeRegimeEleve* r = Contenu(ANumero);
    const unsigned bit = unsigned(ARepas);
    return r && bit < 8 && (r->GenreRegime & (1u << bit)) != 0;
}

TCardinalDynArray TXiRegimeEleve::GetNumerosParLibelle() { return IndexLibelleLong()->Numeros(); }

template <class Filtre>
TCardinalDynArray TXiRegimeEleve::NumerosParLibelleSi(Filtre AFiltre) {
    std::vector<uint32_t> r;
    for (const uint32_t n : IndexLibelleLong()->Numeros())
        if (AFiltre(n))
            r.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

TCardinalDynArray TXiRegimeEleve::GetNumerosInternat() {
    return NumerosParLibelleSi([this](uint32_t n) { return GetInternat(n); });
}

TCardinalDynArray TXiRegimeEleve::GetNumerosAvecRepasMidi() {
    return NumerosParLibelleSi([this](uint32_t n) { return AvecRepasMidi(n); });
}

TCardinalDynArray TXiRegimeEleve::GetNumerosAvecRepasSoir() {
    return NumerosParLibelleSi([this](uint32_t n) { return AvecRepasSoir(n); });
}

} // namespace vsm
