#include "model/tables/Type_RessourceEx.h"

#include "core/containers/EnsembleGeneriqueImpl.h"
#include "core/containers/ListeGeneriqueImpl.h"

namespace vsm {

template class TListeGenerique<TypeRessourceEx>;
template class TEnsembleGenerique<TypeRessourceEx>;

TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
    TypeRessourceEx r;
    r.Init(AGenre, ANumero);
    return r;
}

TypeRessourceExDynArray RessourcesExDeNumeros(TypeGenreRessourceEx AGenre, std::span<const uint32_t> ANumeros) {
    TypeRessourceExDynArray r(int32_t(ANumeros.size()));
    for (std::size_t i = 0; i < ANumeros.size(); ++i)
        r[int32_t(i)] = RessourceEx(AGenre, ANumeros[i]);
    return r;
}

TypeRessourceExDynArray CopieRessourcesEx(std::span<const TypeRessourceEx> ARessources) {
    return TypeRessourceExDynArray(ARessources);
}

TCardinalDynArray NumerosDeRessourcesEx(std::span<const TypeRessourceEx> ARessources) {
    TCardinalDynArray r(int32_t(ARessources.size()));
    for (std::size_t i = 0; i < ARessources.size(); ++i)
        r[int32_t(i)] = ARessources[i].Numero;
    return r;
}

TypeEnsembleGenreRessourceEx GenresDeRessourcesEx(std::span<const TypeRessourceEx> ARessources) {
    TypeEnsembleGenreRessourceEx genres = 0;
    for (const TypeRessourceEx& r : ARessources)
        if (r.Numero != 0)
            genres |= TypeEnsembleGenreRessourceEx(1u << r.Genre);
    return genres;
}

} // namespace vsm
