#pragma once
// The kinds of teaching of the school record booklet: their captions, the
// lookup of a kind by caption, and a set of kinds (one bit per kind).

#include "model/tables/decl/LivretScolaire.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr int32_t cNbGenresEnseignement = 8;

// The caption of a kind ("Commun", "Spécifique commun" ...); empty out of range.
QString LibelleGenreEnseignement(TypeGenreEnseignement AGenre);
// True with the first kind whose caption equals ALibelle exactly (case and
// accents included); False otherwise, AGenre then unchanged.
bool GenreEnseignementDeLibelle(const QString& ALibelle, TypeGenreEnseignement& AGenre);

struct TypeEnsembleGenresEnseignement {
    uint8_t Bits = 0;

    bool Contient(TypeGenreEnseignement AGenre) const {
        return uint32_t(AGenre) < uint32_t(cNbGenresEnseignement) && (Bits >> uint32_t(AGenre) & 1u) != 0;
    }
    void Ajouter(TypeGenreEnseignement AGenre) {
        if (uint32_t(AGenre) < uint32_t(cNbGenresEnseignement))
            Bits = uint8_t(Bits | 1u << uint32_t(AGenre));
    }
    void Vider() { Bits = 0; }
    bool EstVide() const { return Bits == 0; }
    bool operator==(const TypeEnsembleGenresEnseignement&) const = default;
};

} // namespace vsm
